/*
 * Checks path lookup that ignores case, and sorted folder listings, against a small tree built in
 * a temporary folder. initTestCase creates the tree once and the slots only read it. Rows hold
 * paths relative to that tree, and the slot puts the root in front of both the asked and the found
 * path.
 */
#include "numbers_locale.h"
#include "core/shell/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// QVERIFY returns from touch alone: a failure is recorded, but the caller carries on with its next
// line.
void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class PathsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Has no slash at the end, so the paths in the tables begin with one.
    QString root_;

private slots:
    void initTestCase() {
        KESTROVA_APPLY_RUN_LOCALE();
        QVERIFY(dir_.isValid());
        root_ = dir_.path();
        QDir d(root_);
        QVERIFY(d.mkpath("Misc/Chem"));
        QVERIFY(d.mkpath("Misc/phys"));
        // Bio and bio, like the two diary files, are separate entries only on a file system that
        // tells case apart.
        QVERIFY(d.mkpath("Misc/Bio"));
        QVERIFY(d.mkpath("Misc/bio"));
        touch(root_ + "/Misc/Chem/Ch01.BOOK");
        touch(root_ + "/Misc/Chem/ch02.book");
        touch(root_ + "/Misc/Chem/a.book");
        touch(root_ + "/Diary.data");
        touch(root_ + "/diary.DATA");
    }

    void resolve_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact") << "/Misc/Chem/Ch01.BOOK"
                               << "/Misc/Chem/Ch01.BOOK";
        QTest::newRow("every component differs") << "/misc/CHEM/ch01.book"
                                                 << "/Misc/Chem/Ch01.BOOK";
        QTest::newRow("exact match wins") << "/diary.DATA"
                                          << "/diary.DATA";
        // Neither diary file matches exactly, so name order decides, with the capital D first.
        QTest::newRow("first in name order") << "/DIARY.data"
                                             << "/Diary.data";
        QTest::newRow("folder with trailing slash") << "/MISC/chem/"
                                                    << "/Misc/Chem/";
        QTest::newRow("dot components") << "/misc/./chem/../PHYS"
                                        << "/Misc/./Chem/../phys";
        // When a component cannot be found, the whole path comes back as asked; even the folders
        // that do exist keep the asked case.
        QTest::newRow("missing file") << "/misc/chem/ch03.book"
                                      << "/misc/chem/ch03.book";
        QTest::newRow("a file is no folder") << "/diary.data/x"
                                             << "/diary.data/x";
    }
    void resolve() {
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QCOMPARE(kestrova::resolvePathIgnoringCase(root_ + asked), root_ + found);
    }

    void resolveRelative() {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root_));
        const QString found = kestrova::resolvePathIgnoringCase("misc/chem/CH02.BOOK");
        // The current folder belongs to the whole process. It is restored before the QCOMPARE,
        // which would leave the slot on failure.
        QDir::setCurrent(previous);
        QCOMPARE(found, QString("Misc/Chem/ch02.book"));
    }

    void listings() {
        // The order ignores case, and Bio precedes bio where only case differs.
        QCOMPARE(kestrova::sortedSubfolders(root_ + "/Misc"), (QStringList{"Bio", "bio", "Chem", "phys"}));
        QCOMPARE(kestrova::sortedFiles(root_ + "/Misc/Chem"),
                 (QStringList{"a.book", "Ch01.BOOK", "ch02.book"}));
        QCOMPARE(kestrova::sortedFiles(root_ + "/Misc"), QStringList());
        // A missing folder gives an empty list, just like a folder without matching entries.
        QCOMPARE(kestrova::sortedSubfolders(root_ + "/none"), QStringList());
    }
};

int runPathsTests(int argc, char** argv) {
    PathsTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_paths.moc"
