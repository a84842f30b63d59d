#pragma once
// The "Select Background" menu and its "Full Screen Image" submenu: filled
// from the picture folders beside the program, eleven entries each.
#include <QString>
#include <QStringList>

class QAction;

namespace shell {

class MainWindow;
class DesktopCover;

inline constexpr int kPictureMenuEntries = 11;

// The first eleven pictures of a folder in name order; "readme.txt" and
// anything that is not a picture are never offered.
QStringList pictureMenuNames(const QString& folder);

// Fills mnuBackgoundSelected(0..10) from "pics/" and mnuFullScreenImage(0..10)
// from "pics/fullscreen/"; items without a file stay hidden ("empty" stays
// in item 0 of the full-screen menu when that folder has no picture). Each
// item shows an access key and the file name, and holds the name as its data.
void fillPictureMenus(MainWindow& window);

// The picture file an item of either menu stands for; empty for "empty".
QString pictureName(const QAction* item);

// Makes the named picture of "pics/" the table background. The name is
// remembered even when the file is missing. Checks the matching menu item.
void LoadBackGroundPic(MainWindow& window, const QString& name);

// The background menu command: a new background, then a fresh layout.
void selectBackground(MainWindow& window, int index);

// The full-screen picture menu command: shows the picture on the cover and
// remembers it when the file exists.
void selectCoverPicture(MainWindow& window, DesktopCover& cover, int index);

// Hide Desktop / Show Desktop.
void coverDesktop(MainWindow& window, DesktopCover& cover);

}  // namespace shell
