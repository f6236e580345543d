#include "ui/AppObjects.h"

#include "ui/Runtime.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <cmath>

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
QString lockFolder() {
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

void App::claimInstance() {
    auto& state = instanceState();
    if (state.claimed) return;
    state.claimed = true;
    // Keyed by the program folder, in the user's own runtime folder: another user cannot hold it,
    // and a lock left by a dead process is taken over.
    const QByteArray key =
        QCryptographicHash::hash(QDir(Path()).canonicalPath().toUtf8(), QCryptographicHash::Sha1).toHex();
    state.lock =
        std::make_unique<QLockFile>(lockFolder() + "/kestrova-" + QString::fromLatin1(key) + ".lock");
    state.lock->setStaleLockTime(0);
    state.another = !state.lock->tryLock(0);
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
