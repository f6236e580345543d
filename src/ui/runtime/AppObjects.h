#pragma once
// The application and screen objects the windows read.
#include <QString>
#include <memory>

class QLockFile;

namespace ui {

class App {
public:
    static QString Title() { return QStringLiteral("The Kestrova Package"); }
    static int Major() { return 2; }
    static int Minor() { return 5; }
    static int Revision() { return 10; }
    // The program's folder: the executable's own, unless a test set another.
    static QString Path();
    static void setPath(const QString& folder);
    // True when another instance of the program in the same folder runs for the same user.
    static bool PrevInstance();
    // Takes the per-user lock for the program folder; called once at start. Only a lock held by a
    // live copy of the program counts as another instance: a stale, garbled or unreadable lock is
    // taken over, and a lock that cannot be made at all lets the program run (said on stderr).
    static void claimInstance();
    // The lock's file (for tests and the end-to-end scripts).
    static QString instanceLockPath();
    // For tests: the folder that holds the lock instead of the user's runtime folder.
    static void setLockFolderForTests(const QString& folder);
    // Gives the process a private runtime folder of the user's own when XDG_RUNTIME_DIR is unset, so
    // that the toolkit need not warn and fall back; called before the application object exists.
    static void ensureRuntimeFolder();
    // For tests: forget the lock.
    static void releaseInstance();
    // For tests: answer the previous-instance question without a second process (-1 = ask the lock).
    static void setPrevInstanceForTests(int answer);
};

class Screen {
public:
    static double TwipsPerPixelX();
    static double TwipsPerPixelY();
    static double Width();  // twips
    static double Height(); // twips
};

// Twips and pixels at the screen's logical resolution (12 twips a pixel at 120 dpi).
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(double pixels);
double pixelsToTwipsY(double pixels);

// The nominal window frame: the window manager's real decoration cannot be measured and must not
// change what the program asks.
constexpr int kNominalFramePixels = 3;
constexpr int kNominalCaptionPixels = 25;

} // namespace ui
