/*
 * Fills and runs the two picture menus. Their items are looked up by object name on the main
 * window and may be absent, so every lookup is null-checked. pictureMenuNames picks up to eleven
 * picture files per folder, and fillItems writes each one's caption and stores the file name as
 * the item's data, which pictureName reads back for the later commands. Choosing a background
 * loads the picture, stores its name in the settings and moves the check mark, while choosing a
 * cover picture goes to the DesktopCover. coverDesktop toggles the cover and the settings flag
 * together.
 */
#include "shell/BackgroundMenus.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include "cardkit/ProgramFolder.h"
#include "records/VellacardSettings.h"
#include "shell/DesktopCover.h"
#include "shell/MainWindow.h"
#include "shell/PictureTitle.h"

namespace shell {
namespace {

QAction* backgroundItem(MainWindow& window, int index) {
    return window.action(QString("mnuBackgoundSelected_%1").arg(index));
}

QAction* fullScreenItem(MainWindow& window, int index) {
    return window.action(QString("mnuFullScreenImage_%1").arg(index));
}

bool isPictureFile(const QString& name) {
    // The format list is built once, on the first call. Only the lowercased suffix is compared, so
    // the file's content is never checked here.
    static const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    return formats.contains(QFileInfo(name).suffix().toLower().toLatin1());
}

// The item's caption: an access key of its own, then the picture's title
// (its ampersands doubled, so that they show and take no key). The file
// name stays the item's data.
QString pictureCaption(int index, const QString& name) {
    // Index 0 gets key 1, index 9 gets key 0 and index 10 gets key A. The static_assert keeps this
    // table as long as the menu.
    static constexpr char kKeys[] = "1234567890A";
    static_assert(sizeof(kKeys) - 1 == kPictureMenuEntries);
    return QStringLiteral("&%1 %2").arg(QString(QLatin1Char(kKeys[index])),
                                        pictureTitle(name).replace('&', QStringLiteral("&&")));
}

void fillItems(MainWindow& window, QAction* (*item)(MainWindow&, int), const QString& folder) {
    const QStringList names = pictureMenuNames(folder);
    for (int i = 0; i < names.size(); ++i) {
        // Only items with a name are touched. With four pictures, items 4 to 10 keep whatever text
        // and visibility they already had.
        if (QAction* entry = item(window, i)) {
            entry->setText(pictureCaption(i, names[i]));
            entry->setData(names[i]);
            entry->setVisible(true);
        }
    }
}

}  // namespace

QString pictureName(const QAction* item) { return item->data().toString(); }

QStringList pictureMenuNames(const QString& folder) {
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (name.compare("readme.txt", Qt::CaseInsensitive) == 0 || !isPictureFile(name)) continue;
        names << name.trimmed();
        if (names.size() == kPictureMenuEntries) break;
    }
    return names;
}

void fillPictureMenus(MainWindow& window) {
    fillItems(window, backgroundItem, cardkit::programFile("pics"));
    fillItems(window, fullScreenItem, cardkit::programFile("pics/fullscreen"));
    // The current background carries the check mark.
    const QString current = window.settings().background;
    for (int i = 0; i < kPictureMenuEntries; ++i) {
        if (QAction* entry = backgroundItem(window, i)) entry->setChecked(pictureName(entry) == current);
    }
}

void LoadBackGroundPic(MainWindow& window, const QString& name) {
    const QString path = cardkit::programFile("pics/" + name);
    if (cardkit::FileExists(path)) {
        const QImage picture(path);
        // A file that exists but does not decode also leaves the current table picture in place.
        if (!picture.isNull()) window.setBackgroundPicture(picture);
    }
    window.settings().background = name;
    for (int i = 0; i < kPictureMenuEntries; ++i) {
        if (QAction* entry = backgroundItem(window, i)) entry->setChecked(pictureName(entry) == name);
    }
}

void selectBackground(MainWindow& window, int index) {
    QAction* entry = backgroundItem(window, index);
    // Items that were never filled have empty data, so choosing one does nothing.
    if (!entry || pictureName(entry).isEmpty()) return;
    LoadBackGroundPic(window, pictureName(entry));
    window.redrawTable();
}

void selectCoverPicture(MainWindow& window, DesktopCover& cover, int index) {
    QAction* entry = fullScreenItem(window, index);
    if (!entry) return;
    const QString name = pictureName(entry);
    // The name is stored only when showPicture succeeds, so a failed choice keeps the previous
    // cover picture in the settings.
    if (!name.isEmpty() && cover.showPicture(name)) window.settings().coverPicture = name;
}

void coverDesktop(MainWindow& window, DesktopCover& cover) {
    QAction* item = window.action("mnuHide");
    // Without the mnuHide item nothing changes, not even the coverDesktop setting.
    if (!item) return;
    const bool hiding = !window.settings().coverDesktop;
    if (hiding) {
        // The cover's screen and picture are set up only on first use. Later toggles just show or
        // hide it.
        if (!cover.isLoaded()) {
            const QString picture = cover.coverScreen(window.settings().coverPicture);
            if (!picture.isEmpty()) window.settings().coverPicture = picture;
        }
        cover.showBehind(&window);
    } else {
        cover.hide();
    }
    window.settings().coverDesktop = hiding;
    item->setText(MainWindow::desktopCoverCaption(hiding));
}

}  // namespace shell
