// Seeded random data for the three constructions, thin triangles included, against an oracle: the
// refusals decided in exact fixed-point arithmetic on the data, and C measured from A and B in long
// double against the given sides, the law of sines and the law of cosines.
#include "core/plotting/TriconGeometry.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

using namespace kestrova::tricon;

namespace {

// Every double from 2^-7 to 2^60 in magnitude is a whole multiple of 2^-59, so sums and
// comparisons of the data are exact as 128-bit integers of that unit.
__extension__ typedef __int128 Fixed;
constexpr int kFixedShift = 59;
Fixed fixed(double v) {
    const double scaled = std::ldexp(v, kFixedShift);
    Q_ASSERT(v == 0 || (std::abs(v) >= 0x1p-7 && std::abs(v) < 0x1p60 && scaled == std::floor(scaled)));
    return static_cast<Fixed>(scaled);
}
long double fromFixed(Fixed v) {
    return std::ldexp(static_cast<long double>(v), -kFixedShift);
}

constexpr long double kPi = 3.141592653589793238462643383279502884L;
long double sinDegrees(long double x) {
    return std::sin(x * kPi / 180);
}

bool lengthInRange(double v) {
    return std::abs(v) >= kMinLength && std::abs(v) <= kMaxLength;
}
bool angleInRange(double v) {
    return std::abs(v) >= kMinAngle && std::abs(v) < kMaxAngle;
}

const QString kSides = QStringLiteral("Invalid Data. No triangle with values of these three sides exists.");
const QString kNoTriangle = QStringLiteral("Sorry, no triangle exists having the given parameters.");
const QString kSum180 =
    QStringLiteral("The sum of the two angles is already 180. They cannot form a triangle.");
const QString kSyllabus = QStringLiteral("Sorry, This is out of bounds of the SSC syllabus. Contact us for a "
                                         "better program to handle such problems.");

// The doubles next to v, k steps up or down.
double nudge(double v, int k) {
    for (; k > 0; --k)
        v = std::nextafter(v, HUGE_VAL);
    for (; k < 0; ++k)
        v = std::nextafter(v, -HUGE_VAL);
    return v;
}

class Random {
public:
    explicit Random(std::uint64_t seed) : rng_(seed) {}
    double unit() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    double uniform(double from, double to) { return from + (to - from) * unit(); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return unit() < p; }
    // Spread evenly over the decades from `from` to `to`.
    double decades(double from, double to) { return from * std::pow(to / from, unit()); }
    // A length of the board's range, now and then just past either end.
    double length() {
        if (chance(0.02)) return decades(0x1p-7, kMinLength);
        if (chance(0.02)) return decades(kMaxLength, 1.2 * kMaxLength);
        if (chance(0.05)) return kMinLength * (1 + 0.1 * unit());
        return decades(kMinLength, kMaxLength);
    }
    // A tiny amount, relative to v: from about one step of the doubles to a hundredth.
    double sliver(double v) { return v * decades(1e-16, 1e-2); }
    std::mt19937_64& engine() { return rng_; }

private:
    std::mt19937_64 rng_;
};

// Collects the first few mismatches for the report.
class Failures {
public:
    void add(const char* model, double x, double y, double z, const QString& what) {
        if (++count_ <= 10)
            report_ += QStringLiteral("\n%1 %2 %3 %4: %5")
                           .arg(QLatin1String(model))
                           .arg(x, 0, 'g', 17)
                           .arg(y, 0, 'g', 17)
                           .arg(z, 0, 'g', 17)
                           .arg(what);
    }
    bool none() const { return count_ == 0; }
    QByteArray report() const {
        return (QString::number(count_) + QStringLiteral(" failures") + report_).toUtf8();
    }

private:
    long long count_ = 0;
    QString report_;
};

// The distance from the plan's C to the point (x, 0), measured in long double.
long double distance(const Plan& p, double x) {
    return std::hypot(static_cast<long double>(p.Cx) - x, static_cast<long double>(p.Cy));
}
// The plan's C is a pair of doubles: besides the relative error, a distance can be off by the
// spacing of the doubles there, which is what a short side beside a long one comes down to.
bool matches(const Plan& p, long double measured, long double side) {
    const long double spacing = std::ldexp(std::max({std::abs(p.Cx), std::abs(p.Cy), std::abs(p.AB)}), -52);
    return std::abs(measured - std::abs(side)) <= 1e-9L * std::abs(side) + spacing;
}

void checkRefusal(Failures& failures, const char* model, double x, double y, double z, const Plan& plan,
                  const QString& expected) {
    const QString got = plan.refusal ? plan.refusal->text : QString();
    if (got != expected)
        failures.add(model, x, y, z, QStringLiteral("gave \"%1\", wanted \"%2\"").arg(got, expected));
}

} // namespace

class TriconOracleTest : public QObject {
    Q_OBJECT
private slots:
    // Data at the edge of what makes a triangle, decided by the exact sums.
    void borderline_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("z");
        QTest::addColumn<QString>("message"); // empty: drawn
        QTest::newRow("sss short base, tall") << 2 << .01 << 1e6 << 999999.991 << QString();
        QTest::newRow("sss a hair above the sum") << 2 << 1e6 << .5 << 999999.5000000001 << QString();
        QTest::newRow("sss sum rounds to the third")
            << 2 << 1e6 << 0.5000000000000001 << 999999.5 << QString();
        QTest::newRow("sss exactly the sum") << 2 << 1e6 << .5 << 999999.5 << kSides;
        QTest::newRow("sss just below the sum") << 2 << 999999.5 << 1e6 << nudge(.5, -1) << kSides;
        QTest::newRow("asa sum rounds to 180") << 0 << 100.0 << 5.0 << nudge(80, -1) << QString();
        QTest::newRow("asa sum exactly 180") << 0 << 100.0 << 5.0 << 80.0 << kSum180;
    }
    void borderline() {
        QFETCH(int, model);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, z);
        QFETCH(QString, message);
        AsaPlan asa;
        SssPlan sss;
        const Plan* p = &sss;
        long double AC = 0, BC = 0;
        if (model == 0) {
            asa = planAngleSideAngle(x, y, z);
            p = &asa;
            const long double sinC = sinDegrees(fromFixed(fixed(180) - fixed(x) - fixed(z)));
            AC = y * sinDegrees(z) / sinC;
            BC = y * sinDegrees(x) / sinC;
        } else {
            sss = planSideSideSide(x, y, z);
            AC = y;
            BC = z;
        }
        QCOMPARE(p->refusal ? p->refusal->text : QString(), message);
        if (p->refusal) return;
        QVERIFY(p->Cy > 0);
        QVERIFY(matches(*p, distance(*p, 0), AC));
        QVERIFY(matches(*p, distance(*p, p->AB), BC));
    }

    void sideSideSide() {
        Random r(0x5155'2026'0001);
        Failures failures;
        long long drawn = 0, thin = 0;
        for (int i = 0; i < 1'000'000; ++i) {
            double a = r.length(), b = r.length(), c = 0;
            switch (r.pick(6)) {
            case 0: // anything
                c = r.length();
                break;
            case 1: // a proper triangle
                c = std::abs(a - b) + (a + b - std::abs(a - b)) * r.unit();
                break;
            case 2: // almost the sum of the other two, just above or below it
                c = r.chance(0.5) ? nudge(a + b, r.pick(7) - 3) : a + b - r.sliver(std::min(a, b));
                break;
            case 3: // almost their difference
                c = r.chance(0.5) ? nudge(std::abs(a - b), r.pick(7) - 3)
                                  : std::abs(a - b) + r.sliver(std::min(a, b));
                break;
            case 4: // one side near the lower bound, the other two almost flat against it
                a = kMinLength * (r.chance(0.1) ? 0.8 + 0.2 * r.unit() : 1 + r.unit());
                c = r.chance(0.5) ? b + a - r.sliver(a) : b - a + r.sliver(a);
                break;
            default: // the same, nudged by single steps
                a = kMinLength * (1 + r.unit());
                c = nudge(r.chance(0.5) ? b + a : b - a, r.pick(7) - 3);
                break;
            }
            double sides[3] = {a, b, std::max(c, 0x1p-7)};
            std::shuffle(sides, sides + 3, r.engine());
            const double AB = sides[0], AC = sides[1], BC = sides[2];

            const SssPlan p = planSideSideSide(AB, AC, BC);
            const Fixed fAB = fixed(AB), fAC = fixed(AC), fBC = fixed(BC);
            const bool triangle = fAB < fAC + fBC && fAC < fAB + fBC && fBC < fAB + fAC;
            if (!triangle) {
                checkRefusal(failures, "SSS", AB, AC, BC, p, kSides);
                continue;
            }
            if (!lengthInRange(AB) || !lengthInRange(AC) || !lengthInRange(BC)) {
                checkRefusal(failures, "SSS", AB, AC, BC, p, boundsText());
                continue;
            }
            checkRefusal(failures, "SSS", AB, AC, BC, p, QString());
            if (p.refusal) continue;
            ++drawn;
            if (p.Cy < 1e-6 * std::max(AC, BC)) ++thin;
            if (!(p.Cy > 0) || !matches(p, distance(p, 0), AC) || !matches(p, distance(p, AB), BC))
                failures.add("SSS", AB, AC, BC,
                             QStringLiteral("C = (%1, %2)").arg(p.Cx, 0, 'g', 17).arg(p.Cy, 0, 'g', 17));
            // 16 times the squared area, and the dotted arcs centred on the directions of C.
            const long double R = 4.0L * AB * AB * p.Cy * p.Cy;
            const long double angA = std::atan2(static_cast<long double>(p.Cy), p.Cx) * 180 / kPi;
            const long double angB =
                std::atan2(static_cast<long double>(p.Cy), p.Cx - static_cast<long double>(AB)) * 180 / kPi;
            if (std::abs(p.R - R) > 1e-9L * R || std::abs(p.angA - angA) > 1e-9L ||
                std::abs(p.angB - angB) > 1e-9L)
                failures.add("SSS", AB, AC, BC,
                             QStringLiteral("R %1 angA %2 angB %3").arg(p.R).arg(p.angA).arg(p.angB));
        }
        QVERIFY2(failures.none(), failures.report().constData());
        // The mix really reaches the triangles that matter.
        QVERIFY(drawn > 200'000);
        QVERIFY(thin > 20'000);
    }

    void angleSideAngle() {
        Random r(0x4153'2026'0002);
        Failures failures;
        long long drawn = 0;
        for (int i = 0; i < 400'000; ++i) {
            double A = 0, B = 0;
            switch (r.pick(5)) {
            case 0: // anything, both signs
                A = r.uniform(-400, 400);
                B = r.uniform(-400, 400);
                break;
            case 1: // a proper triangle
                A = r.uniform(kMinAngle, 180 - 2 * kMinAngle);
                B = r.uniform(kMinAngle, 180 - A - kMinAngle);
                break;
            case 2: // the angle at C almost nothing, just above or below
                A = r.uniform(kMinAngle, 180 - kMinAngle);
                B = r.chance(0.5) ? nudge(180 - A, r.pick(7) - 3) : 180 - A - r.sliver(180 - A);
                break;
            case 3: // one angle near the lower bound
                A = kMinAngle * (r.chance(0.1) ? 0.8 + 0.2 * r.unit() : 1 + r.unit());
                B = r.uniform(kMinAngle, 180);
                break;
            default: // near right angles
                A = nudge(90, r.pick(7) - 3);
                B = r.chance(0.5) ? nudge(90, r.pick(7) - 3) : r.uniform(kMinAngle, 90);
                break;
            }
            if (r.chance(0.5)) std::swap(A, B);
            if (std::abs(A) < 0x1p-7) A = 0;
            if (std::abs(B) < 0x1p-7) B = 0;
            const double AB = r.chance(0.1) ? -r.length() : r.length();

            const AsaPlan p = planAngleSideAngle(A, AB, B);
            const Fixed fA = fixed(A), fB = fixed(B), f90 = fixed(90), f180 = fixed(180);
            QString expected;
            if (fA >= f90 && fB >= f90)
                expected = kNoTriangle;
            else if (fA + fB >= f180)
                expected = kSum180;
            else if (!(A > 0) || !(B > 0))
                expected = kNoTriangle;
            else if (!angleInRange(A) || !angleInRange(B) || !lengthInRange(AB))
                expected = boundsText();
            checkRefusal(failures, "ASA", A, AB, B, p, expected);
            if (!expected.isEmpty() || p.refusal) continue;
            ++drawn;
            // The law of sines, with the angle at C from the exact sum.
            const long double sinC = sinDegrees(fromFixed(f180 - fA - fB));
            const long double AC = AB * sinDegrees(B) / sinC, BC = AB * sinDegrees(A) / sinC;
            if (!(p.Cy * AB > 0) || !matches(p, distance(p, 0), AC) || !matches(p, distance(p, AB), BC))
                failures.add("ASA", A, AB, B,
                             QStringLiteral("C = (%1, %2)").arg(p.Cx, 0, 'g', 17).arg(p.Cy, 0, 'g', 17));
        }
        QVERIFY2(failures.none(), failures.report().constData());
        QVERIFY(drawn > 100'000);
    }

    void sideAngleSide() {
        Random r(0x5341'2026'0003);
        Failures failures;
        long long drawn = 0;
        for (int i = 0; i < 400'000; ++i) {
            const double AB = r.chance(0.1) ? -r.length() : r.length();
            double AC = r.chance(0.1) ? -r.length() : r.length();
            double A = 0;
            switch (r.pick(4)) {
            case 0: // anything
                A = r.uniform(-400, 400);
                break;
            case 1: // near a whole turn or a straight angle, either way round
                A = (r.pick(2) ? 180 : 360) * (r.chance(0.5) ? 1 : -1) + r.uniform(-0.05, 0.05);
                break;
            case 2: // near the lower bound
                A = kMinAngle * (r.chance(0.1) ? 0.8 + 0.2 * r.unit() : 1 + r.unit()) *
                    (r.chance(0.5) ? 1 : -1);
                break;
            default: // the two sides almost equal and the angle small: BC short
                AC = AB * (1 + (r.chance(0.5) ? 1 : -1) * r.sliver(1));
                A = kMinAngle * (1 + 10 * r.unit());
                break;
            }
            if (std::abs(A) < 0x1p-7) A = 0;
            if (std::abs(AC) < 0x1p-7) AC = 0x1p-7;

            const SasPlan p = planSideAngleSide(AB, A, AC);
            QString expected;
            if (A >= 360)
                expected = kSyllabus;
            else if (!angleInRange(A) || !lengthInRange(AB) || !lengthInRange(AC))
                expected = boundsText();
            checkRefusal(failures, "SAS", AB, A, AC, p, expected);
            if (!expected.isEmpty() || p.refusal) continue;
            ++drawn;
            // The law of cosines, as BC^2 = (AB - AC)^2 + 4 AB AC sin^2(A / 2).
            const long double half = std::sin(A * kPi / 360);
            const long double d = static_cast<long double>(AB) - AC;
            const long double BC = std::sqrt(d * d + 4.0L * AB * AC * half * half);
            if (!matches(p, distance(p, 0), AC) || !matches(p, distance(p, AB), BC))
                failures.add("SAS", AB, A, AC,
                             QStringLiteral("C = (%1, %2)").arg(p.Cx, 0, 'g', 17).arg(p.Cy, 0, 'g', 17));
        }
        QVERIFY2(failures.none(), failures.report().constData());
        QVERIFY(drawn > 100'000);
    }
};

QTEST_APPLESS_MAIN(TriconOracleTest)
#include "tst_triconoracle.moc"
