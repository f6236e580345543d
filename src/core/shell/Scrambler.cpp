// The scrambler of book, credits and diary lines.
#include "core/shell/Class1.h"
#include "core/shell/Cp1252.h"
#include "core/shell/Yield.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <array>

namespace Class1 {

Table1<std::int16_t, 1, 12> ScrambleKey;

namespace {
// Every entry plus the offset lies in 238..255: the round trip holds for every code, and only the
// control codes 14..31 can scramble to a carriage return, which would end a line early.
constexpr std::int16_t kOffset = 200;
constexpr std::array<std::int16_t, 12> kKey = {47, 41, 53, 39, 50, 44, 55, 42, 38, 51, 45, 49};

// Hands pending events over while text is scrambled, at most once a millisecond so that the yield
// costs nothing next to the work; the clock runs across calls, so a file of many short lines yields
// too.
class Yielder {
public:
    Yielder() {
        QCoreApplication* app = QCoreApplication::instance();
        active_ = app && QThread::currentThread() == app->thread();
        if (active_ && !clock_.isValid()) clock_.start();
    }
    void afterCharacter() {
        if (!active_ || (++count_ & 63) != 0 || clock_.elapsed() < 1) return;
        kestrova::yieldToEvents();
        clock_.start();
    }

private:
    bool active_;
    // Only the user-interface thread yields, so these are never shared between threads.
    static inline QElapsedTimer clock_;
    static inline unsigned count_ = 0;
};

// Entries of the key as the routines walk them: position i uses entry (i mod 12) + 1.
std::array<int, 12> shiftsByPosition() {
    std::array<int, 12> shifts{};
    for (int i = 0; i < 12; ++i)
        shifts[std::size_t(i)] = ScrambleKey(i + 1) + kOffset;
    return shifts;
}
} // namespace

std::int16_t scrambleOffset() {
    return kOffset;
}

void FillScrambleKey() {
    for (int k = 1; k <= 12; ++k)
        ScrambleKey(k) = kKey[std::size_t(k - 1)];
}

QByteArray ScrambleText(const QByteArray& s) {
    const std::array<int, 12> shifts = shiftsByPosition();
    QByteArray r(s.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(s.constData());
    char* out = r.data();
    Yielder yielder;
    for (qsizetype i = 1; i <= s.size(); ++i) {
        int v = in[i - 1] + shifts[std::size_t(i % 12)];
        if (v > 255) v %= 256;
        out[i - 1] = char(v);
        yielder.afterCharacter();
    }
    return r;
}

QByteArray UnscrambleText(const QByteArray& s) {
    const std::array<int, 12> shifts = shiftsByPosition();
    QByteArray r(s.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(s.constData());
    char* out = r.data();
    for (qsizetype i = 1; i <= s.size(); ++i) {
        int v = in[i - 1] - shifts[std::size_t(i % 12)];
        if (v < 0) v += 256;
        out[i - 1] = char(v);
    }
    return r;
}

QString ScrambleText(const QString& s) {
    return kestrova::fromCp1252(ScrambleText(kestrova::toCp1252(s)));
}

QString UnscrambleText(const QString& s) {
    return kestrova::fromCp1252(UnscrambleText(kestrova::toCp1252(s)));
}

} // namespace Class1
