#pragma once
// The shared code module: the program-wide tables and variables, and the routines the windows share.
#include "core/shell/PrimeTable.h"
#include "core/shell/Table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace Class1 {

using kestrova::Table1;
using kestrova::Table2;

// Program-wide tables, built once at start-up and only read afterwards. The windows hand them to
// the engines.
extern kestrova::PrimeTable PrimeTable;
extern Table1<std::int16_t, 1, 12> ScrambleKey;
extern Table2<float, 10, 99, 0, 99> LogTable;
extern Table2<float, 0, 99, 0, 99> AntilogTable;
using RatioTable = Table2<QString, 0, 89, 0, 59>;
extern RatioTable SinTable, CosTable, TanTable, CotTable, SecTable, CosecTable;

// The program's folder with a trailing "/".
extern QString ProgramFolder;
// The tips of the reductions: ReduceTriple appends to it, and the solvers' windows set it or add
// to it from what the solvers hand back.
extern QString TipMessage;
// The quadratic solver's step counter: its window hands it to the solver and takes it back after each
// press; the simultaneous-equation solver's reset sets it to 0.
extern std::int16_t QuadStep;

// The fixed offset the scrambler adds with each key entry.
std::int16_t scrambleOffset();

// Table building, in the order start-up runs it. `step` is called at the start of each outer pass
// (the splash bar's + 1).
void BuildPrimeTable();
void FillScrambleKey();
void BuildLogTable(const std::function<void()>& step = {});
void BuildAntilogTable(const std::function<void()>& step = {});
void BuildRatioTables(const std::function<void()>& step = {});

// Shared routines.
QString SignText(double x);
QString CoefText(double x);
// The reducing routines take the primes they divide by; each has an overload that takes the
// program's PrimeTable. A table that is not built throws std::logic_error (see PrimeTable.h).
//
// Divide a and b in place by their common primes; gives the product taken out.
std::int32_t ReducePair(double& a, double& b, const kestrova::PrimeTable& primes);
std::int32_t ReducePair(float& a, float& b, const kestrova::PrimeTable& primes);
std::int32_t ReducePair(std::int32_t& a, std::int32_t& b, const kestrova::PrimeTable& primes);
std::int32_t ReducePair(std::int16_t& a, std::int16_t& b, const kestrova::PrimeTable& primes);
std::int32_t ReducePair(double& a, double& b);
std::int32_t ReducePair(float& a, float& b);
std::int32_t ReducePair(std::int32_t& a, std::int32_t& b);
std::int32_t ReducePair(std::int16_t& a, std::int16_t& b);
// The same for three numbers; gives the tip that says what was taken out (empty when nothing was).
QString ReduceTriple(std::int32_t& a, std::int32_t& b, std::int32_t& c, const kestrova::PrimeTable& primes);
// With the program's PrimeTable, appending the tip to TipMessage.
void ReduceTriple(std::int32_t& a, std::int32_t& b, std::int32_t& c);
double LeastCommonMultiple(double x, double y, const kestrova::PrimeTable& primes);
double LeastCommonMultiple(double x, double y);
QStringList SplitOnCommas(const QString& s);
QString ChapterNumber(const QString& s);

// The position-keyed scrambler of book and diary lines, over byte codes 0..255.
QByteArray ScrambleText(const QByteArray& s);
QByteArray UnscrambleText(const QByteArray& s);
// The same over texts, through Windows-1252.
QString ScrambleText(const QString& s);
QString UnscrambleText(const QString& s);

} // namespace Class1
