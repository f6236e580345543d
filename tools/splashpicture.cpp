// Draws the splash window's picture once, at build time, into the program folder: loading the
// prepared picture at start-up costs a fraction of drawing it.
#include "ui/runtime/AppObjects.h"
#include "windows/shell/MainPictures.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: splashpicture OUTPUT.bmp\n");
        return 2;
    }
    // A build runs outside any desktop session as often as in one; as the program does, take a
    // runtime folder of our own rather than have the toolkit warn and fall back.
    ui::App::ensureRuntimeFolder();
    QGuiApplication app(argc, argv);
    // 24-bit colour, uncompressed: read back at start-up with no decoding to speak of.
    const QImage picture = kestrova::drawSplashPicture().toImage().convertToFormat(QImage::Format_RGB888);
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "splashpicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
