#include "ui/runtime/AppObjects.h"

#include "ui/runtime/Runtime.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {
namespace {
QString& pathOverride() {
    static QString path;
    return path;
}
struct InstanceState {
    std::unique_ptr<QLockFile> lock;
    bool claimed = false;
    bool another = false;
};
InstanceState& instanceState() {
    static InstanceState state;
    return state;
}
QString& lockFolderOverride() {
    static QString folder;
    return folder;
}
QString lockFolder() {
    if (!lockFolderOverride().isEmpty()) return lockFolderOverride();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    return folder;
}
} // namespace

QString App::Path() {
    if (!pathOverride().isEmpty()) return pathOverride();
    return QCoreApplication::applicationDirPath();
}

void App::setPath(const QString& folder) {
    pathOverride() = folder;
}

QString App::instanceLockPath() {
    // Keyed by the program folder, in the user's own runtime folder: another user cannot hold it.
    const QByteArray key =
        QCryptographicHash::hash(QDir(Path()).canonicalPath().toUtf8(), QCryptographicHash::Sha1).toHex();
    return lockFolder() + "/kestrova-" + QString::fromLatin1(key) + ".lock";
}

void App::setLockFolderForTests(const QString& folder) {
    lockFolderOverride() = folder;
}

void App::claimInstance() {
    auto& state = instanceState();
    if (state.claimed) return;
    state.claimed = true;
    const QString path = instanceLockPath();
    state.lock = std::make_unique<QLockFile>(path);
    // Staleness is told by the owner's process, never by the lock's age.
    state.lock->setStaleLockTime(0);
    if (state.lock->tryLock(0)) return;
    if (state.lock->error() == QLockFile::LockFailedError) {
        // The lock names a process that is running this program (a dead owner or a reused process
        // id would have been taken over already).
        qint64 pid = 0;
        QString host, appName;
        if (state.lock->getLockInfo(&pid, &host, &appName)) {
            state.another = true;
            return;
        }
        // Empty, garbled or unreadable: what a crash while writing it leaves. Take it over.
        if (!state.lock->removeStaleLockFile()) {
            struct stat st {};
            const QByteArray native = QFile::encodeName(path);
            if (::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(native.constData());
        }
        if (state.lock->tryLock(0)) return;
    }
    // Refusing to start would be worse than a second copy.
    std::fprintf(stderr, "kestrova: cannot take the single-instance lock %s; starting anyway.\n",
                 qPrintable(QDir::toNativeSeparators(path)));
    std::fflush(stderr);
    state.lock.reset();
}

void App::ensureRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const uid_t uid = ::getuid();
    auto usable = [uid](const QByteArray& folder) {
        struct stat st {};
        return ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid &&
               ::chmod(folder.constData(), 0700) == 0;
    };
    QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/kestrova-runtime-" + QByteArray::number(uid);
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) folder.clear();
    if (folder.isEmpty() || !usable(folder)) {
        // Someone else's folder of that name, or a link: make one that nobody else can have.
        folder = QFile::encodeName(QDir::tempPath()) + "/kestrova-runtime-XXXXXX";
        if (!::mkdtemp(folder.data())) return;
    }
    qputenv("XDG_RUNTIME_DIR", folder);
}

namespace {
int& prevInstanceOverride() {
    static int answer = -1;
    return answer;
}
} // namespace

void App::setPrevInstanceForTests(int answer) {
    prevInstanceOverride() = answer;
}

bool App::PrevInstance() {
    if (prevInstanceOverride() >= 0) return prevInstanceOverride() != 0;
    claimInstance();
    return instanceState().another;
}

void App::releaseInstance() {
    auto& state = instanceState();
    state.lock.reset();
    state.claimed = false;
    state.another = false;
}

double Screen::TwipsPerPixelX() {
    return 1440.0 / Runtime::instance().screenInfo().logicalDpiX();
}
double Screen::TwipsPerPixelY() {
    return 1440.0 / Runtime::instance().screenInfo().logicalDpiY();
}
double Screen::Width() {
    return Runtime::instance().screenInfo().pixels().width() * TwipsPerPixelX();
}
double Screen::Height() {
    return Runtime::instance().screenInfo().pixels().height() * TwipsPerPixelY();
}

int twipsToPixelsX(double twips) {
    return int(std::lround(twips / Screen::TwipsPerPixelX()));
}
int twipsToPixelsY(double twips) {
    return int(std::lround(twips / Screen::TwipsPerPixelY()));
}
double pixelsToTwipsX(double pixels) {
    return pixels * Screen::TwipsPerPixelX();
}
double pixelsToTwipsY(double pixels) {
    return pixels * Screen::TwipsPerPixelY();
}

} // namespace ui
