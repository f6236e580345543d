#pragma once
// The working half of the graph plotter, without a window: the coefficient boxes' key filter and
// reading, the search for points of A X + B Y = C on the sheet, the end points the line is drawn
// between, the table and description texts, and the random equation.
// Graph points are in centimetres from the origin, y upwards.
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace kestrova {

// ---- the coefficient boxes ----

// Key filter of a coefficient box holding `text`: sets KeyAscii to 0 for a key it refuses.
void filterCoefficientKey(const QString& text, int& KeyAscii);
// Form check: a number, or a fraction a/b of two numbers, made only of the characters the key
// filter lets through.
bool NoValB(const QString& txt);
// Value: the leading number, or the quotient of the two leading numbers of a fraction; a zero
// denominator sets BadDenominator and gives 0.
double NoVal(const QString& txt, bool& BadDenominator);

// ---- texts ----

QString graphIntroduction();
QString graphDrawnDescription();
// The description once points of the line (B not 0) or of the vertical line x = x0 are found.
QString lineDescription(double A, double B, double C);
QString verticalDescription(double x0);

inline const QString kZeroDenominatorMessage = QStringLiteral("The denominator of x cannot be zero");
inline const QString kBothZeroMessage = QStringLiteral("Both the co-efficients of x and y cannot be zero.");
inline const QString kTimeOutMessage =
    QStringLiteral("Sorry, but the computations for this graph are taking too long. Maybe the equation is "
                   "out of scope of this graph sheet. The points could not be generated.");
inline const QString kOutOfRangeMessage =
    QStringLiteral("The co-efficients of this equation are too large or too small for this graph sheet. "
                   "The points could not be generated.");

// ---- generation ----

struct GraphPoint {
    double x = 0, y = 0;
};
struct GraphSegment {
    GraphPoint from, to;
};

enum class GraphOutcome {
    Generated,       // every point found
    ZeroDenominator, // a fraction with a zero denominator: nothing changes
    BothZero,        // A = B = 0: nothing changes
    OutOfRange,      // a coefficient, the slope, the intercept or x0 beyond the number range
    TimedOut,        // no acceptable point within the attempts; the columns written stay
};

// One column of the table of points: the X, Y and "(X, Y)" texts.
struct GraphColumn {
    int col = 0;
    QString x, y, xy;
};

struct GraphGeneration {
    GraphOutcome outcome = GraphOutcome::Generated;
    bool vertical = false;
    QString message; // what to tell the student, for every outcome but Generated
    // The table columns written, in order; in the vertical case columns 9 and 10 are emptied.
    std::vector<GraphColumn> columns;
    std::vector<int> emptiedColumns;
    // The description at the end; null when no point on the sheet was found.
    QString description;
    // The point the search was at last (the table's current column); 0 when no search ran.
    int lastPoint = 0;
};

class GraphPlotter {
public:
    // The most attempts one point may take.
    static constexpr int kAttempts = 20000;
    // Points 1 to 6 lie within |x| <= 8 and |y| <= 6; the end points on the square |x|, |y| = 10.
    static constexpr double kSheetX = 8, kSheetY = 6, kEnd = 10;

    // Entries 1 to 10; they keep their values from one generation to the next.
    std::array<double, 11> PointX{}, PointY{};

    // `rnd` gives the next random number, 0 <= r < 1.
    GraphGeneration generate(const QString& textA, const QString& textB, const QString& textC,
                             const std::function<float()>& rnd);

    // What drawing shows of the last generation that searched: the points marked, in order, and
    // the lines joining the end points (one for a vertical line).
    std::vector<GraphPoint> markedPoints() const;
    std::vector<GraphSegment> drawnLines() const;

private:
    bool searchLine(int i, double m, double k, double A, double B, double C,
                    const std::function<float()>& rnd, GraphGeneration& result);
    bool searchVertical(int i, double x0, const std::function<float()>& rnd, GraphGeneration& result);
    void writeColumn(int i, GraphGeneration& result) const;

    bool vertical_ = false;
    double m_ = 0, k_ = 0;
};

// Three coefficient texts, none zero: whole numbers 1 to 49, or one-decimal numbers 1 to 50
// (one draw in ten), each with a random sign.
std::array<QString, 3> randomEquation(const std::function<float()>& rnd);

} // namespace kestrova
