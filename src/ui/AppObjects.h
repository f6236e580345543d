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
    // Takes the per-user lock for the program folder; called once at start.
    static void claimInstance();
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
