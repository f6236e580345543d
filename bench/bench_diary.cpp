// Loading and saving diaries of 2,500, 5,000 and 10,000 entries (about 100 bytes each, so the largest
// is about 1 MB), each beside the same bytes written and read without the scrambler. Prints medians,
// and the time per entry to show that both grow linearly.
//   bench_diary [folder]   (default: a temporary folder)
#include "BenchSupport.h"
#include "core/diary/DiaryStore.h"
#include "core/shell/Class1.h"
#include "core/shell/NumberText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using kestrova::DiaryStore;

namespace {

// Odd, so the median is a real middle sample: index 4 of the nine sorted times.
constexpr int kRuns = 9;

double medianMs(const std::function<void()>& work) {
    return bench::medianMs(work, kRuns);
}

// Days stop at 28, so every date exists in every month. The month moves on after 28 entries and
// the year after 28 * 12 = 336, so no two entries share a date. For i = 9999: day 1 + 3 = 4, month
// 1 + 357 % 12 = 10, year 1900 + 29 = 1929.
void fill(DiaryStore& store, int n) {
    for (int i = 0; i < n; ++i) {
        const QString number = kestrova::bareText(std::int32_t(i));
        store.StoreEntry(std::int16_t(1 + i % 28), std::int16_t(1 + (i / 28) % 12),
                         std::int16_t(1900 + i / 336), QStringLiteral("Entry number ") + number,
                         QStringLiteral("Maths test went well today.\r\nTomorrow: ") +
                             QStringLiteral("trigonometry tables, page ") + number);
    }
}

// The file's lines before scrambling, as the store writes them.
QByteArray plainBytes(const DiaryStore& store) {
    QByteArray out = kestrova::bareText(std::int32_t(store.EntryCount())).toLatin1() + "\r\n";
    // The store counts its entries from 1, so the loop includes EntryCount() itself.
    for (int i = 1; i <= store.EntryCount(); ++i) {
        const kestrova::DiaryEntry& e = store.entry(i);
        // Each entry takes exactly five lines. A line break inside the text would add a sixth, so
        // it is turned into <BR>, on a copy because replace() changes the string in place and the
        // entry is const.
        out += kestrova::signedText(e.Day).toLatin1() + "\r\n" + kestrova::signedText(e.Month).toLatin1() +
               "\r\n" + kestrova::signedText(e.Year).toLatin1() + "\r\n" + e.Title.toLatin1() + "\r\n" +
               QString(e.Text).replace(QStringLiteral("\r\n"), QStringLiteral("<BR>")).toLatin1() + "\r\n";
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Class1::FillScrambleKey();
    // Lives until main returns, then removes its folder and the files in it. Files written to a
    // folder given as an argument stay there.
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QString reference = folder + QStringLiteral("/reference.data");

    std::printf("median of %d runs, ms (folder %s)\n", kRuns, qPrintable(folder));
    std::printf("%8s %9s | %8s %12s %12s | %8s %10s | %13s %13s\n", "entries", "bytes", "save",
                "plain atomic", "plain write", "load", "plain read", "save us/entry", "load us/entry");
    for (int n : {2500, 5000, 10000}) {
        // Removes the diary left by the previous size, so load() doesn't bring its entries in and
        // the store holds just the n that fill() adds. This also deletes a Diary.data already in a
        // folder given on the command line.
        QFile::remove(folder + QStringLiteral("/Diary.data"));
        DiaryStore store(folder);
        store.load();
        fill(store, n);
        const QByteArray plain = plainBytes(store);

        // Must come before the load measure, which reads the file that these saves leave behind. A
        // failed run is reported on stderr, but its time still enters the median.
        const double save = medianMs([&] {
            if (!store.SaveDiary().ok()) std::fprintf(stderr, "save failed\n");
        });
        // QSaveFile writes to a temporary file and puts it in place of the target at commit(), so
        // the commit has to be inside the timed work.
        const double plainAtomic = medianMs([&] {
            QSaveFile f(reference);
            if (!f.open(QIODevice::WriteOnly) || f.write(plain) != plain.size() || !f.commit())
                std::fprintf(stderr, "reference write failed\n");
        });
        // The file is closed by its destructor at the end of the lambda, so flushing its buffer is
        // timed as well.
        const double plainWrite = medianMs([&] {
            QFile f(reference);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(plain) != plain.size())
                std::fprintf(stderr, "reference write failed\n");
        });
        // The same store is loaded again on every run; the count check would catch a load that
        // added to the entries already held, giving 2n.
        const double load = medianMs([&] {
            if (!store.load().ok() || store.EntryCount() != n) std::fprintf(stderr, "load failed\n");
        });
        // Reads back the bytes that the plain write left in the reference file.
        const double plainRead = medianMs([&] {
            QFile f(reference);
            if (!f.open(QIODevice::ReadOnly) || f.readAll().size() != plain.size())
                std::fprintf(stderr, "reference read failed\n");
        });
        // Milliseconds * 1000 / n gives microseconds per entry: 5 ms over 2,500 entries is 2 us.
        // Linear growth shows as nearly the same figure in all three rows.
        std::printf("%8d %9lld | %8.2f %12.2f %12.2f | %8.2f %10.2f | %13.2f %13.2f\n", n,
                    static_cast<long long>(plain.size()), save, plainAtomic, plainWrite, load, plainRead,
                    save * 1000 / n, load * 1000 / n);
    }
    std::printf("save: the store's atomic save; plain atomic: the unscrambled bytes through the same atomic\n"
                "replace; plain write: the unscrambled bytes truncated and written in place (no sync).\n");
    return 0;
}
