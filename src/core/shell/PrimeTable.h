#pragma once
// The table of primes the reducing routines divide by: the first 200, from 2 to 1223, indexed from 1.
// The program keeps one (Class1::PrimeTable, built at start-up); the engines are handed a table and
// never read the program's own.
#include "core/shell/Table.h"

#include <cstdint>

namespace kestrova {

using PrimeTable = Table1<std::int16_t, 1, 200>;

// The fixed list, built on first use.
const PrimeTable& fixedPrimeTable();

// Whether every entry can be divided by: a table that was never built holds zeros, which would
// fault on the first remainder, and a 1 would never stop dividing.
bool isBuilt(const PrimeTable& primes);
// Throws std::logic_error when the table is not built: running on it would give wrong answers
// instead of an error.
void requireBuilt(const PrimeTable& primes);

} // namespace kestrova
