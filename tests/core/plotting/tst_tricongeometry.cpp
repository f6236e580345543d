// The triangle constructor's geometry without a window: C for every model checked against an
// independent computation of the triangle (sides by Pythagoras, angles by atan2 of the cross and
// dot products, and the laws of sines and cosines from the data), the square window, the refusals in their
// order, the counted loops' end positions, the pause counts, the arccosine and the step texts.
#include "core/plotting/TriconGeometry.h"
#include "core/plotting/TriconPacing.h"
#include "core/shell/NumberText.h"

#include <QTest>
#include <cmath>
#include <random>

using namespace kestrova::tricon;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The triangle A = (0, 0), B = (AB, 0), C as measured from its corners.
struct Measured {
    // Lengths are unsigned, so a negative AB is measured by its size.
    double ab, ac, bc;
    double angleA, angleB; // degrees
};
// Works from the coordinates alone, so it can contradict the plan under test. With AB = 4 and C =
// (0, 3) it gives AC = 3, BC = 5, 90 degrees at A and 36.87 degrees at B.
Measured measure(double AB, double Cx, double Cy) {
    auto angle = [](double ux, double uy, double vx, double vy) {
        // Taking the absolute cross product keeps the angle between 0 and 180 and loses the side
        // of AB on which C lies, which is why the callers test Cy > 0 separately. atan2 also copes
        // with a dot product of 0 and keeps its precision near 0 and 180 degrees, where an
        // arccosine would lose digits.
        return std::atan2(std::abs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / kPi;
    };
    return {std::abs(AB), std::hypot(Cx, Cy), std::hypot(Cx - AB, Cy), angle(AB, 0, Cx, Cy),
            angle(-AB, 0, Cx - AB, Cy)};
}

// The tolerance is absolute up to a wanted value of 1 and relative above it: at 1e-9, a wanted
// 1000 may be off by 1e-6, a wanted 0.1 by 1e-9. A NaN result compares false and so fails the
// check.
bool near(double got, double want, double tolerance = 1e-9) {
    return std::abs(got - want) <= tolerance * std::max(1.0, std::abs(want));
}

// A, B and C lie inside the window with at least one unit to spare, and the window is square.
void checkWindow(const Plan& p) {
    // A QVERIFY that fails in here records the failure and leaves this helper only; the calling
    // test carries on with its next statement.
    const Window& w = p.window;
    QVERIFY2(near(w.right - w.left, w.top - w.bottom), "square");
    for (auto [x, y] : {std::pair{0.0, 0.0}, {p.AB, 0.0}, {p.Cx, p.Cy}}) {
        // The 1e-9 lets a corner that sits exactly on the one-unit margin pass in spite of
        // rounding.
        QVERIFY(x >= w.left + 1 - 1e-9 && x <= w.right - 1 + 1e-9);
        QVERIFY(y >= w.bottom + 1 - 1e-9 && y <= w.top - 1 + 1e-9);
    }
}

const QString kNoTriangle = QStringLiteral("Sorry, no triangle exists having the given parameters.");
const QString kSum180 =
    QStringLiteral("The sum of the two angles is already 180. They cannot form a triangle.");
const QString kSyllabus = QStringLiteral("Sorry, This is out of bounds of the SSC syllabus. Contact us for a "
                                         "better program to handle such problems.");
const QString kSides = QStringLiteral("Invalid Data. No triangle with values of these three sides exists.");

// What each refusal says is wrong.
RefusalKind kindOf(const QString& message) {
    if (message == kNoTriangle || message == kSides) return RefusalKind::NoTriangle;
    if (message == kSum180) return RefusalKind::AnglesMake180;
    if (message == kSyllabus) return RefusalKind::FullTurn;
    if (message == boundsText()) return RefusalKind::OutOfBounds;
    return RefusalKind::NoHeight;
}

} // namespace

class TriconGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void constructedTrianglesMatchTheirData() {
        // The fixed seed repeats the same draws on each run with the same standard library, so a
        // failing triangle can be reproduced from its message.
        std::mt19937 rng(20261226);
        std::uniform_real_distribution<double> unit(0, 1);
        // The exponent is drawn evenly from -1 to 3, so small and large sides come up equally
        // often; a draw of 0.5 gives 10.
        auto length = [&] { return std::pow(10.0, -1 + 4 * unit(rng)); }; // 0.1 to 1000
        for (int i = 0; i < 400; ++i) {
            // Angle-side-angle: two angles whose sum stays below 180.
            const double A = 0.5 + 178 * unit(rng);
            // The sum A + B stays below 179.9, leaving at least about 0.1 degree at C. For A =
            // 100, B runs from 0.5 to 79.9.
            const double B = 0.5 + (179.4 - A) * unit(rng);
            const double AB = length();
            const AsaPlan asa = planAngleSideAngle(A, AB, B);
            QVERIFY(!asa.refusal);
            const Measured m = measure(AB, asa.Cx, asa.Cy);
            QVERIFY2(asa.Cy > 0, qPrintable(QStringLiteral("ASA %1 %2 %3").arg(A).arg(AB).arg(B)));
            QVERIFY2(near(m.angleA, A) && near(m.angleB, B),
                     qPrintable(QStringLiteral("ASA %1 %2").arg(A).arg(B)));
            QVERIFY(near(asa.AC, m.ac) && near(asa.BC, m.bc));
            // The law of sines gives the two other sides from the data alone.
            const double sinC = std::sin((A + B) * kPi / 180);
            QVERIFY(near(m.ac, AB * std::sin(B * kPi / 180) / sinC, 1e-8));
            QVERIFY(near(m.bc, AB * std::sin(A * kPi / 180) / sinC, 1e-8));
            checkWindow(asa);

            // Side-angle-side, C above AB.
            const double sasA = 0.5 + 179 * unit(rng);
            const double AC = length();
            const SasPlan sas = planSideAngleSide(AB, sasA, AC);
            QVERIFY(!sas.refusal);
            const Measured n = measure(AB, sas.Cx, sas.Cy);
            QVERIFY(sas.Cy > 0);
            // Only the data entered are checked here, the side AC and the angle at A; BC and the
            // angle at B follow from them.
            QVERIFY2(near(n.ac, AC) && near(n.angleA, sasA, 1e-8),
                     qPrintable(QStringLiteral("SAS %1").arg(sasA)));
            checkWindow(sas);

            // Side-side-side: two sides, the third strictly between their difference and sum.
            const double s1 = length(), s2 = length();
            // Stays 2 percent of the range away from both flat limits. Sides 3 and 5 allow a third
            // between 2 and 8, and the draw gives 2.12 to 7.88.
            const double s3 = std::abs(s1 - s2) + (s1 + s2 - std::abs(s1 - s2)) * (0.02 + 0.96 * unit(rng));
            const SssPlan sss = planSideSideSide(s1, s2, s3);
            QVERIFY2(!sss.refusal, qPrintable(QStringLiteral("SSS %1 %2 %3").arg(s1).arg(s2).arg(s3)));
            const Measured k = measure(s1, sss.Cx, sss.Cy);
            QVERIFY(sss.Cy > 0);
            QVERIFY2(near(k.ac, s2, 1e-8) && near(k.bc, s3, 1e-8),
                     qPrintable(QStringLiteral("SSS %1 %2 %3").arg(s1).arg(s2).arg(s3)));
            // The law of cosines gives the angle at A.
            QVERIFY(
                near(k.angleA, std::acos((s1 * s1 + s2 * s2 - s3 * s3) / (2 * s1 * s2)) * 180 / kPi, 1e-7));
            // The two dotted arcs are centred on the directions of C from A and from B.
            QVERIFY(near(sss.angA, std::atan2(sss.Cy, sss.Cx) * 180 / kPi, 1e-8));
            // angB is the direction from B counted from the positive x axis, not the angle inside
            // the triangle. For sides 5, 4 and 3, C is (3.2, 2.4), the direction is 126.87 degrees
            // and the inner angle 53.13.
            QVERIFY(near(sss.angB, std::atan2(sss.Cy, sss.Cx - s1) * 180 / kPi, 1e-8));
            checkWindow(sss);
        }
    }

    // Accepted data whose C does not lie above AB still gets a window holding the whole figure.
    void unusualAcceptedDataStaysOnTheBoard_data() {
        QTest::addColumn<double>("AB");
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("AC");
        QTest::newRow("reflex angle") << 4.0 << 270.0 << 20.0;
        QTest::newRow("negative angle") << 4.0 << -30.0 << 3.0;
        QTest::newRow("negative side") << -4.0 << 60.0 << 3.0;
        QTest::newRow("both negative") << -4.0 << 200.0 << -3.0;
        // All three points fall on one line here, so the figure has no height and the square must
        // take its size from the width.
        QTest::newRow("straight angle") << 5.0 << 180.0 << 2.0;
    }
    void unusualAcceptedDataStaysOnTheBoard() {
        QFETCH(double, AB);
        QFETCH(double, A);
        QFETCH(double, AC);
        // Only the window is checked. measure() returns angles from 0 to 180 and could not confirm
        // an entered 270 or -30.
        const SasPlan p = planSideAngleSide(AB, A, AC);
        QVERIFY(!p.refusal);
        checkWindow(p);
    }

    void windowsOfTheWorkedExamples_data() {
        QTest::addColumn<double>("Cx");
        QTest::addColumn<double>("Cy");
        QTest::addColumn<double>("AB");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("bottom");
        // The width 4 plus two margins gives a side of 6. The height 3 plus two margins takes 5,
        // and the spare unit is split evenly, so top is 3 + 1 + 0.5 = 4.5 and bottom is -1.5.
        QTest::newRow("wider than high") << 2.0 << 3.0 << 4.0 << -1.0 << 4.5 << 5.0 << -1.5;
        QTest::newRow("equilateral 5")
            << 2.5 << 5 * std::sqrt(3.0) / 2 << 5.0 << -1.0 << 5.665064 << 6.0 << -1.334936;
        // The left edge follows C instead of A: -1 - 1 = -2.
        QTest::newRow("C left of A") << -1.0 << std::sqrt(3.0) << 4.0 << -2.0 << 4.366025 << 5.0 << -2.633975;
        QTest::newRow("3 4 5") << 3.2 << 2.4 << 5.0 << -1.0 << 4.7 << 6.0 << -2.3;
        // Here the height decides: 6 + 2 = 8. The width needs only 4, so 2 more units go to each
        // side, giving -3 and 5.
        QTest::newRow("higher than wide") << 1.0 << 6.0 << 2.0 << -3.0 << 7.0 << 5.0 << -1.0;
    }
    void windowsOfTheWorkedExamples() {
        QFETCH(double, Cx);
        QFETCH(double, Cy);
        QFETCH(double, AB);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, right);
        QFETCH(double, bottom);
        const Window w = fitSquareWindow(Cx, Cy, AB, 0.03); // a small figure keeps the one-unit margin
        // The wanted values are written with six decimals, hence 1e-6 in place of the default
        // tolerance.
        QVERIFY(near(w.left, left, 1e-6) && near(w.top, top, 1e-6));
        QVERIFY(near(w.right, right, 1e-6) && near(w.bottom, bottom, 1e-6));
    }

    void windowGrowsForLabelsOnLargeFigures() {
        // A tall thin triangle of 50 units: one unit would be a few pixels, less than a letter.
        const double share = 0.03;
        // A one-unit margin would make the side 142, of which the share is 4.26 units, so one unit
        // is not enough. Because the margin also enlarges the side it is a share of, the smallest
        // fitting side is 140 / (1 - 2 * 0.03), about 148.9, with margins of about 4.47.
        const Window w = fitSquareWindow(25, 140, 50, share);
        const double side = w.top - w.bottom;
        QVERIFY(w.top - 140 >= share * side - 1e-9);
        QVERIFY(0 - w.bottom >= share * side - 1e-9);
        QVERIFY(0 - w.left >= share * side - 1e-9);
    }

    void refusals_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::addColumn<QString>("t3");
        QTest::addColumn<QString>("message"); // empty: drawn
        const QString none;
        const QString both90 = kNoTriangle, sum180 = kSum180, syllabus = kSyllabus, sides = kSides;
        const QString bounds = boundsText();
        // Angle-side-angle: A, AB, B.
        QTest::newRow("asa both 100") << 0 << "100"
                                      << "5"
                                      << "100" << both90;
        QTest::newRow("asa both 90") << 0 << "90"
                                     << "5"
                                     << "90" << both90;
        QTest::newRow("asa 100 80") << 0 << "100"
                                    << "5"
                                    << "80" << sum180;
        QTest::newRow("asa 89 91") << 0 << "89"
                                   << "5"
                                   << "91" << sum180;
        QTest::newRow("asa 90 89") << 0 << "90"
                                   << "5"
                                   << "89" << none;
        QTest::newRow("asa 180 and more") << 0 << "200"
                                          << "5"
                                          << "10" << sum180;
        QTest::newRow("asa parallel arms") << 0 << "30"
                                           << "5"
                                           << "-30" << both90;
        QTest::newRow("asa negative angle") << 0 << "-20"
                                            << "5"
                                            << "60" << both90;
        QTest::newRow("asa tiny angle") << 0 << "60"
                                        << "5"
                                        << "1e-14" << bounds;
        QTest::newRow("asa tiny side") << 0 << "60"
                                       << "2e-321"
                                       << "60" << bounds;
        QTest::newRow("asa huge side") << 0 << "60"
                                       << "1e999"
                                       << "60" << bounds;
        QTest::newRow("asa huge angle") << 0 << "1e999"
                                        << "5"
                                        << "60" << sum180;
        QTest::newRow("asa blanks inside") << 0 << "3 0"
                                           << "5cm"
                                           << "6 0" << none;
        QTest::newRow("asa negative side") << 0 << "60"
                                           << "-5"
                                           << "60" << none;
        // Side-angle-side: AB, A, AC.
        QTest::newRow("sas 360") << 1 << "4"
                                 << "360"
                                 << "2" << syllabus;
        QTest::newRow("sas 359") << 1 << "4"
                                 << "359"
                                 << "2" << none;
        QTest::newRow("sas huge negative angle") << 1 << "4"
                                                 << "-1e15"
                                                 << "2" << bounds;
        QTest::newRow("sas full turn back") << 1 << "4"
                                            << "-360"
                                            << "2" << bounds;
        QTest::newRow("sas huge angle") << 1 << "4"
                                        << "1e999"
                                        << "2" << syllabus;
        QTest::newRow("sas huge side") << 1 << "1e7"
                                       << "60"
                                       << "2" << bounds;
        QTest::newRow("sas largest side") << 1 << "1000000"
                                          << "60"
                                          << "2" << none;
        QTest::newRow("sas smallest side") << 1 << ".01"
                                           << "60"
                                           << "2" << none;
        QTest::newRow("sas too small side") << 1 << ".009"
                                            << "60"
                                            << "2" << bounds;
        QTest::newRow("sas negative side") << 1 << "-4"
                                           << "60"
                                           << "3" << none;
        QTest::newRow("sas 3 4 reads 34") << 1 << "3 4"
                                          << "60"
                                          << "5cm" << none;
        // Side-side-side: AB, AC, BC.
        QTest::newRow("sss flat") << 2 << "1"
                                  << "2"
                                  << "3" << sides;
        QTest::newRow("sss impossible") << 2 << "1"
                                        << "2"
                                        << "10" << sides;
        QTest::newRow("sss negative") << 2 << "5"
                                      << "-4"
                                      << "3" << sides;
        QTest::newRow("sss huge") << 2 << "1e200"
                                  << "1e200"
                                  << "1e200" << bounds;
        QTest::newRow("sss overflowing") << 2 << "1e999"
                                         << "1e999"
                                         << "1e999" << bounds;
        QTest::newRow("sss tiny") << 2 << "1e-300"
                                  << "1e-300"
                                  << "1e-300" << bounds;
        // A hair above the sum: thin, but a triangle.
        QTest::newRow("sss almost flat") << 2 << "1000000"
                                         << ".5"
                                         << "999999.5000000001" << none;
        QTest::newRow("sss 5 4 3") << 2 << "5"
                                   << "4"
                                   << "3" << none;
    }
    void refusals() {
        QFETCH(int, model);
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        QFETCH(QString, t3);
        QFETCH(QString, message);
        auto r = [](const QString& t) { return kestrova::readLeading(kestrova::trimBlanks(t)); };
        const Plan* plan = nullptr;
        AsaPlan asa;
        SasPlan sas;
        SssPlan sss;
        if (model == 0) {
            asa = planAngleSideAngle(r(t1), r(t2), r(t3));
            plan = &asa;
        } else if (model == 1) {
            sas = planSideAngleSide(r(t1), r(t2), r(t3));
            plan = &sas;
        } else {
            sss = planSideSideSide(r(t1), r(t2), r(t3));
            plan = &sss;
        }
        const std::optional<Refusal>& refusal = plan->refusal;
        QCOMPARE(refusal ? refusal->text : QString(), message);
        if (refusal) {
            QCOMPARE(refusal->kind, kindOf(message));
            // Only the flat triangle of three sides is refused after the board was cleared.
            QCOMPARE(refusal->afterClear, refusal->kind == RefusalKind::NoHeight);
            // The first two models show their steps before the checks, the third only when drawn.
            QCOMPARE(plan->steps.isEmpty(), model == 2);
            return;
        }
        QVERIFY(std::isfinite(plan->Cx) && std::isfinite(plan->Cy));
        QVERIFY(!plan->steps.isEmpty());
        checkWindow(*plan);
        // Every loop of an accepted plan ends.
        QVERIFY(runEmpty(plan->ab).passes <= 1001);
        if (model == 0) {
            QVERIFY(runEmpty(asa.armA).passes <= 1001);
            QVERIFY(runEmpty(asa.armB).passes <= 1001);
        } else if (model == 1) {
            QVERIFY(runEmpty(sas.armA).passes <= 1001);
            QVERIFY(runEmpty(sas.compass).passes <= 241);
        }
    }

    void loopEnds_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("step");
        QTest::addColumn<qlonglong>("passes");
        QTest::addColumn<double>("end");
        // Adding 0.005 a thousand times ends slightly below 5, so one more pass runs and the
        // position overshoots to about 5.005. For AB 4 the same sum ends slightly above 4 and the
        // loop stops after 1000 passes.
        QTest::newRow("AB 5") << 0.0 << 5.0 << 5.0 / 1000 << 1001LL << 5.0049999999999155;
        QTest::newRow("AB 4") << 0.0 << 4.0 << 4.0 / 1000 << 1000LL << 4.000000000000003;
        QTest::newRow("arm at B for 70")
            << 180.0 << 110.0 << (110.0 - 180) / 1000 << 1001LL << 109.93000000000683;
        QTest::newRow("arm at B for 60")
            << 180.0 << 120.0 << (120.0 - 180) / 1000 << 1000LL << 119.99999999999773;
        QTest::newRow("1 to 1000") << 1.0 << 1000.0 << 1.0 << 1000LL << 1001.0;
        // A step that cannot change the position gives one pass and leaves the position where it
        // was, instead of looping forever. The next two rows reach the same outcome through
        // rounding.
        QTest::newRow("step rounds to 0") << 180.0 << 180.0 << 0.0 << 1LL << 180.0;
        QTest::newRow("step too small to move") << -1e15 << -1e15 + 12 << 0.05 << 1LL << -1e15;
        QTest::newRow("denormal step") << 0.0 << 2e-321 << 2e-321 / 1000 << 1LL << 0.0;
        // The start is already past the end in the direction of the step, so no pass runs and the
        // position is unchanged.
        QTest::newRow("empty") << 5.0 << 4.0 << 1.0 << 0LL << 5.0;
    }
    void loopEnds() {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, step);
        QFETCH(qlonglong, passes);
        QFETCH(double, end);
        const LoopEnd e = runEmpty({from, to, step});
        QCOMPARE(e.passes, passes);
        // QCOMPARE on doubles accepts a relative difference of about 1e-12, so the pass count
        // above is the sharper test of where rounding ends the loop.
        QCOMPARE(e.position, end);
    }

    // For an angle of 70 at B the arm turns from 180 down to 110 and its last position is one step
    // of 0.07 further. The labels come from the entered numbers instead, so AB is still written as
    // 5.
    void planLoopsUseTheLastPosition() {
        const AsaPlan p = planAngleSideAngle(60, 5, 70);
        QCOMPARE(runEmpty(p.ab).position, 5.0049999999999155);
        QCOMPARE(runEmpty(p.armB).position, 109.93000000000683);
        QCOMPARE(p.abText, QStringLiteral("5"));
        // The label at B is the text of 180 - (180 - B), not of B.
        QCOMPARE(planAngleSideAngle(60, 5, 0.3).bText, QStringLiteral(".300000000000011"));
    }

    void delayPasses_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("weight");
        QTest::addColumn<qlonglong>("passes");
        for (double w : {0.5, 0.8, 1.0, 2.0, 10.0, 100.0})
            QTest::addRow("fastest %g", w) << 150 << w << 1LL;
        // Rows with a whole weight fit (150 - value)² * weight / 10 without its fraction: 145 with
        // weight 10 gives 25, and value 1 with weight 1 gives 22201 / 10, cut to 2220. The
        // fractional weights do not follow this and are listed with counts of their own.
        QTest::newRow("145 1") << 145 << 1.0 << 2LL;
        QTest::newRow("145 2") << 145 << 2.0 << 5LL;
        QTest::newRow("145 10") << 145 << 10.0 << 25LL;
        QTest::newRow("145 100") << 145 << 100.0 << 250LL;
        QTest::newRow("145 0.5") << 145 << 0.5 << 128LL;
        QTest::newRow("145 0.8") << 145 << 0.8 << 130LL;
        QTest::newRow("140 0.8") << 140 << 0.8 << 504LL;
        QTest::newRow("slowest 1") << 1 << 1.0 << 2220LL;
        // One below the fastest value gives 0 passes, fewer than the 1 at 150, so the count does
        // not simply grow as the value falls.
        QTest::newRow("149 1") << 149 << 1.0 << 0LL;
        QTest::newRow("149 2") << 149 << 2.0 << 0LL;
    }
    void delayPasses() {
        QFETCH(int, value);
        QFETCH(double, weight);
        QFETCH(qlonglong, passes);
        // Each row starts with a fresh counter, so the first call has to compute and the second
        // can use what was remembered.
        DelayPasses count;
        QCOMPARE(count(150, value, weight), passes);
        QCOMPARE(count(150, value, weight), passes); // the remembered count is the same
    }

    void paceIsWatchableAndFallsSteadily() {
        // The pauses each model plans for typical data, summed at each slider setting.
        Pace paces[] = {Pace(pausesOf(planAngleSideAngle(60, 5, 70))),
                        Pace(pausesOf(planSideAngleSide(4, 120, 2))),
                        Pace(pausesOf(planSideSideSide(5, 4, 3)))};
        const double asa145 = paces[0].totalSeconds(150, 145);
        QVERIFY2(asa145 >= 6 && asa145 <= 12, qPrintable(QString::number(asa145)));
        for (Pace& pace : paces) {
            QVERIFY(pace.totalSeconds(150, 150) <= 3);
            const double slowest = pace.totalSeconds(150, 1);
            QVERIFY2(slowest >= 20 && slowest <= 90, qPrintable(QString::number(slowest)));
            for (int value = 2; value <= 150; ++value)
                QVERIFY2(pace.totalSeconds(150, value) < pace.totalSeconds(150, value - 1),
                         qPrintable(QString::number(value)));
        }
        // Inside one construction the pauses weigh as their passes do, over one drawing step each.
        DelayPasses count;
        Pace& asa = paces[0];
        const double fine = asa.pauseSeconds(150, 145, 0.5) - kStepSeconds;
        const double coarse = asa.pauseSeconds(150, 145, 10) - kStepSeconds;
        QVERIFY(near(coarse / fine, double(count(150, 145, 10)) / double(count(150, 145, 0.5)), 1e-12));
        QCOMPARE(asa.pauseSeconds(150, 150, 0.5), kStepSeconds);
    }

    void arccosAndArcAngles() {
        const double pi = 4 * std::atan(1.0);
        QCOMPARE(arccos(0), pi / 2);
        QVERIFY(near(arccos(0.5), pi / 3, 1e-15));
        QVERIFY(near(arccos(-0.5), 2 * pi / 3, 1e-15));
        QCOMPARE(arccos(1), 0.0);
        QCOMPARE(arccos(-1), pi);
        // Rounding can push a computed cosine just past 1 or -1, where std::acos returns NaN;
        // arccos must give the end value instead.
        QCOMPARE(arccos(1 + 1e-12), 0.0);
        QCOMPARE(arccos(-1 - 1e-12), pi);
        // Degrees become radians, and a negative angle is first raised by a full turn: -30 counts
        // as 330, and -360 as 0.
        QVERIFY(near(arcAngle(-30), 330 * pi / 180, 1e-15));
        QCOMPARE(arcAngle(370), 370 * pi / 180); // past a turn: the board takes it as it is
        QCOMPARE(arcAngle(-360), 0.0);
    }

    void sideSideSideDirections_data() {
        QTest::addColumn<double>("AB");
        QTest::addColumn<double>("AC");
        QTest::addColumn<double>("BC");
        QTest::addColumn<double>("angA");
        QTest::addColumn<double>("angB");
        QTest::newRow("5 4 3") << 5.0 << 4.0 << 3.0 << 36.8699 << 126.8699;
        QTest::newRow("5 3 4") << 5.0 << 3.0 << 4.0 << 53.1301 << 143.1301;
        // C = (3, 4) stands directly over B, so the horizontal distance from B is 0 and a plain
        // quotient of height by distance would divide by zero.
        QTest::newRow("C above B") << 3.0 << 5.0 << 4.0 << 53.1301 << 90.0;
        // C = (3.25, 3.80) lies beyond B, so the direction from B drops below 90 degrees, while in
        // the first two rows it is above.
        QTest::newRow("C right of B") << 2.0 << 5.0 << 4.0 << 49.4584 << 71.7900;
    }
    void sideSideSideDirections() {
        QFETCH(double, AB);
        QFETCH(double, AC);
        QFETCH(double, BC);
        QFETCH(double, angA);
        QFETCH(double, angB);
        const SssPlan p = planSideSideSide(AB, AC, BC);
        QVERIFY(std::abs(p.angA - angA) < 1e-3);
        QVERIFY2(std::abs(p.angB - angB) < 1e-2, qPrintable(QString::number(p.angB, 'g', 17)));
        QCOMPARE(runEmpty(p.arcA).passes, 1001LL);
    }

    void stepTexts() {
        // The texts are compared character by character. A positive number carries a blank in the
        // place of its sign, which doubles the blank before it, and paragraphs are separated by CR
        // LF pairs.
        const QString asa = planAngleSideAngle(60, 5, 60).steps;
        QCOMPARE(
            asa,
            QStringLiteral(
                "Step 1: Draw line segment AB of given length  5 units horizontal to the piece of paper "
                "at the very bottom of the drawing area available on the paper.\r\n\r\nStep 2: Then draw a "
                "line from point A making an angle of  60 degrees with the line AB of maximum length so "
                "long as it fits within the drawing area of the piece of paper.\r\n\r\nStep 3: Then draw a "
                "line from point B making an angle of  60 degrees with the line AB of maximum length so "
                "long as it fits on the drawing area of the piece of paper.\r\n\r\nStep 4: Name the "
                "intersection point of these two points as point C. The figure thus formed is triangle "
                "ABC with one side of length  5 units and its two adjacent angles of  60 degrees and  60 "
                "degrees."));
        // These values show the other number forms: -30 has its sign in place of the extra blank,
        // and 0.5 is written as .5 without a leading zero.
        const QString sas = planSideAngleSide(4, -30, 0.5).steps;
        QCOMPARE(
            sas,
            QStringLiteral(
                "Step 1: Draw a line segment AB of given length  4 units horizontal to the given piece of "
                "paper as close to the bottom as possible.\r\n\r\nStep 2: Then from point A draw a line "
                "making an angle of -30 degrees with seg AB of maximum length so long as it fits on the "
                "given piece of paper.\r\n\r\nStep 3: Now, take a distance of  .5 units between the two "
                "arms of the compass. Then keeping the still point of your compass on point 'A' draw an "
                "arc on the line drawn in Step 2. Name the intersection of this arc and the line as point "
                "C.\r\n\r\nStep 4: Now join the points B and C. The figure thus formed is triangle ABC "
                "with one angle of -30 degrees and its two adjacent sides of lengths  4 and  .5 units."));
        const QString sss = planSideSideSide(5, 4, 3).steps;
        QCOMPARE(
            sss,
            QStringLiteral(
                "Step 1: Draw a line segment of length  5 units horizontal to the piece of paper as close "
                "to the bottom as possible.\r\n\r\nStep 2: Now, take a distance of  4 units between the "
                "two arms of the compass. Then draw an arc above the segment AB (if possible, draw a "
                "semi-circle).\r\n\r\nStep 3: Now, take a distance of  3 units between the two arms of the "
                "compass. Then draw an arc above the line AB (if possible, draw a semi-circle) until it "
                "intersects the previously drawn arc. If it does not intersect the previously drawn arc, "
                "repeat Step 2 and extend the previously drawn arc. Repeat Steps 2 and 3 until the two "
                "arcs intersect each other.\r\n\r\nStep 4: Name the intersection point of the two arcs as "
                "point C. Join AC and BC. This figure is the required triangle ABC with three sides of "
                "lengths  5,  4 and  3 units."));
    }
};

// Runs the tests without creating an application object, so nothing in this class may depend on an
// event loop or a window.
QTEST_APPLESS_MAIN(TriconGeometryTest)
#include "tst_tricongeometry.moc"
