// The single-instance lock as the start meets it: only a live copy of the program ends a start; a
// stale, empty, garbled or unreadable lock is taken over; a lock that cannot be made lets the program
// run and says so on stderr. And the private runtime folder given when the session has none.
#include "ui/runtime/AppObjects.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What the code under test writes to stderr.
class StderrCapture {
public:
    // Swaps file descriptor 2 itself, so it catches stdio output and direct writes alike. Whatever
    // is already buffered is flushed first, to keep it out of the capture.
    StderrCapture() {
        std::fflush(stderr);
        saved_ = ::dup(2);
        file_ = std::tmpfile();
        ::dup2(::fileno(file_), 2);
    }
    // Gives stderr back even when a failed check leaves the test before text() was called.
    ~StderrCapture() { restore(); }
    // Ends the capture and returns what it holds; anything written afterwards goes to the real
    // stderr.
    QByteArray text() {
        restore();
        // Both descriptors share one file position, which stands at the end after the writes, so
        // reading has to begin with a rewind.
        std::rewind(file_);
        QByteArray bytes;
        char buffer[512];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, file_))
            bytes.append(buffer, qsizetype(n));
        return bytes;
    }

private:
    void restore() {
        // A saved_ of -1 means stderr is already back, which makes the destructor's call after
        // text() do nothing.
        if (saved_ < 0) return;
        // Buffered text has to go out while descriptor 2 still leads to the temporary file, or it
        // would miss the capture.
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
    std::FILE* file_ = nullptr;
};

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

qint64 deadPid() {
    QProcess p;
    p.start(u"true"_s, {});
    p.waitForFinished();
    return p.processId() ? p.processId() : 999999;
}

} // namespace

// The two temporary folders serve as the program's folder and the lock's folder for all tests, so
// nothing touches a real lock. As they are shared, init() has to clear what the last row left
// behind.
class TestInstance : public QObject {
    Q_OBJECT

    QTemporaryDir program_, run_;

private slots:
    void init() {
        // A lock kept from the row before is let go first, before its file is removed below.
        ui::App::releaseInstance();
        ui::App::setPrevInstanceForTests(-1);
        ui::App::setPath(program_.path());
        // The folders are set before the lock's path is asked for, so the removals below work on
        // the temporary folder.
        ui::App::setLockFolderForTests(run_.path());
        QFile::remove(ui::App::instanceLockPath());
        // Covers the row that puts a folder where the lock belongs; removing it as a file does
        // nothing to a folder.
        QDir(ui::App::instanceLockPath()).removeRecursively();
    }
    void cleanup() {
        ui::App::releaseInstance();
        ui::App::setLockFolderForTests(QString());
    }

    void lock_data() {
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("another");
        // The lock then names this process (the live copy here is this process too).
        QTest::addColumn<bool>("ownsLock");
        QTest::addColumn<bool>("saysSo");
        QTest::newRow("no lock") << u"none"_s << false << true << false;
        QTest::newRow("held by a live copy") << u"live"_s << true << true << false;
        QTest::newRow("left by a dead copy") << u"dead"_s << false << true << false;
        QTest::newRow("empty") << u"empty"_s << false << true << false;
        QTest::newRow("garbled") << u"garbled"_s << false << true << false;
        QTest::newRow("unreadable") << u"unreadable"_s << false << true << false;
        QTest::newRow("a folder in its place") << u"folder"_s << false << false << true;
        QTest::newRow("no lock folder can be made") << u"nofolder"_s << false << false << true;
    }
    void lock() {
        QFETCH(QString, found);
        QFETCH(bool, another);
        QFETCH(bool, ownsLock);
        QFETCH(bool, saysSo);
        const QString path = ui::App::instanceLockPath();
        // Creating the object takes no lock; only the "live" row does that. The lock then lasts
        // until the end of the test and so is held during the check.
        QLockFile live(path);
        if (found == u"live"_s) {
            QVERIFY(live.tryLock(0));
        } else if (found == u"dead"_s) {
            // Follows QLockFile's layout of process number, program name and host name, one to a
            // line. The host must be this machine, because a process number can only be checked
            // for life on its own host.
            write(path, QByteArray::number(deadPid()) + "\nkestrova\n" +
                            QSysInfo::machineHostName().toUtf8() + "\n");
        } else if (found == u"empty"_s) {
            write(path, QByteArray());
        } else if (found == u"garbled"_s) {
            write(path, "\x01\x02zz\n");
        } else if (found == u"unreadable"_s) {
            write(path, "zz");
            // Removing a file takes rights on its folder, not on the file, so a lock that nobody
            // may read can still be replaced.
            QVERIFY(QFile::setPermissions(path, {}));
        } else if (found == u"folder"_s) {
            QVERIFY(QDir().mkpath(path));
        } else if (found == u"nofolder"_s) {
            const QString blocker = run_.filePath(u"blocked"_s);
            // A folder cannot be made below a plain file, so creating "blocked/run" has to fail.
            write(blocker, "a file where the folder should be");
            ui::App::setLockFolderForTests(blocker + u"/run"_s);
        }
        // The capture starts just before the call under test, so the setup above cannot add to
        // what is compared.
        StderrCapture err;
        QCOMPARE(ui::App::PrevInstance(), another);
        const QByteArray said = err.text();
        QCOMPARE(said.contains("cannot take the single-instance lock"), saysSo);
        // Where no message is due, stderr must be completely silent, not merely free of that one
        // sentence.
        if (!saysSo) QCOMPARE(said, QByteArray());
        qint64 pid = 0;
        QString host, app;
        // Asks for the path again because the "nofolder" row has changed the folder since. The
        // probe only reads who holds the lock and does not try to take it.
        QLockFile probe(ui::App::instanceLockPath());
        QCOMPARE(probe.getLockInfo(&pid, &host, &app) && pid == QCoreApplication::applicationPid(), ownsLock);
    }

    void privateRuntimeFolderWhenTheSessionHasNone() {
        // The variable belongs to the whole process, so its value is kept here and put back at the
        // end.
        const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        ui::App::ensureRuntimeFolder();
        const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
        QVERIFY(!folder.isEmpty());
        struct stat st {};
        // lstat() does not follow links, so a symbolic link to a folder would fail the check
        // below. The folder must also belong to this user and be closed to everyone else.
        QCOMPARE(::lstat(folder.constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::getuid());
        QCOMPARE(int(st.st_mode & 0777), 0700);
        // A session's own folder is left alone.
        qputenv("XDG_RUNTIME_DIR", "/somewhere/else");
        ui::App::ensureRuntimeFolder();
        QCOMPARE(qgetenv("XDG_RUNTIME_DIR"), QByteArray("/somewhere/else"));
        if (before.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", before);
    }
};

// No window is opened, so a core application will do and the tests need no display.
QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
