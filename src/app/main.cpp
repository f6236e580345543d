#include "app/Main.h"
#include "ui/runtime/AppObjects.h"
#include "ui/runtime/ProgramFonts.h"
#include "ui/runtime/Runtime.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Every size is in twips at the screen's logical resolution; Qt's own scaling would change them.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Naming a Qt platform, such as offscreen, also passes this test without any display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "kestrova: no display to open. Start it from a desktop session, or give it a display, "
                     "for example: Xvfb :5 -screen 0 1024x768x24 & DISPLAY=:5 QT_FONT_DPI=120 kestrova\n");
        return 1;
    }
    ui::useProgramFonts();
    ui::App::ensureRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(ui::App::Title());
    ui::App::claimInstance();

    ui::Runtime& runtime = ui::Runtime::instance();
    try {
        Class1::Main();
    } catch (const ui::EndRequested&) {
    }
    int code = 0;
    // If the start-up has already ended the program, no event loop is entered and the exit code
    // stays 0.
    if (!runtime.ended() && !runtime.exitRequested()) code = QApplication::exec();
    runtime.reset();
    return code;
}
