#pragma once
// The pictures of the main window and the about box, drawn by the program at the sizes a 120 dpi
// screen shows them: the splash, the tree's twelve, the toolbar's four, the window icons and the
// about box's two.
#include <QIcon>
#include <QPixmap>
#include <vector>

namespace kestrova {

// 1 page, 2/3 bold folder closed/open, 4/5 book closed/open, 6/7 chapter and chapter selected,
// 8 about, 9 end, 10 tool window, 11 diary, 12 the main menu.
std::vector<QPixmap> treePictures();
// 1 trigonometric ratios, 2 logarithms, 3 dictionary, 4 exit.
std::vector<QPixmap> toolbarPictures();
QIcon mainWindowIcon();
QIcon aboutIcon();
// The about box's large picture and its small one.
QPixmap aboutPicture();
QPixmap aboutBadge();
// The splash window's 640 x 480 picture: as prepared in the program folder at build time
// (splash.bmp), or drawn when it is not there.
QPixmap splashPicture();
QPixmap drawSplashPicture();

} // namespace kestrova
