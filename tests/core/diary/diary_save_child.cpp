// Saves a diary from a separate process, for the tests that kill a save part-way or starve it of
// disk space.
//   diary_save_child cycle <folder> <entries>   saves versions A and B in turn for ever; prints
//                                               "saved" each time a save is on disk
//   diary_save_child limit <folder> <bytes>     limits the size of any file it writes, adds a long
//                                               entry to the diary there and saves it; prints the result
#include "DiaryFixture.h"
#include "core/diary/DiaryStore.h"
#include "core/shell/Class1.h"

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using kestrova::DiaryStore;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) return 2;
    Class1::FillScrambleKey();
    DiaryStore store(args[2]);
    store.load();

    if (args[1] == QStringLiteral("cycle")) {
        const int n = args[3].toInt();
        for (unsigned round = 0;; ++round) {
            diaryfixture::fill(store, n, round % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B"), 2000);
            if (!store.SaveDiary().ok()) return 1;
            std::puts("saved");
            std::fflush(stdout);
        }
    }
    if (args[1] == QStringLiteral("limit")) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = args[3].toULong();
        const rlimit rl{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &rl) != 0) return 3;
        store.StoreEntry(1, 1, 2030, QStringLiteral("Long"), QString(20000, u'x'));
        const auto result = store.SaveDiary();
        std::printf("status=%d modified=%d count=%d\n%s\n", int(result.status), int(store.isModified()),
                    store.EntryCount(), qPrintable(result.reason));
        return 0;
    }
    return 2;
}
