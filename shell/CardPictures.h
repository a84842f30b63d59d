#pragma once
// The card pictures beside the program: faces 0-39 always from "pics/cats/",
// the court cards 40-51 from the folder of the chosen theme, and the custom
// card backs in "pics/backs/".
#include <QImage>
#include <QList>
#include <QString>

namespace records {
struct VellacardSettings;
}

namespace shell {

// Marked for translation; shown through QCoreApplication::translate("shell::CardPictures", ...).
inline constexpr const char* kMissingCardImageMessage =
    QT_TRANSLATE_NOOP("shell::CardPictures", "Could not find card image, please re-install the program");

inline constexpr int kCardCount = 52;
inline constexpr int kFirstCourtCard = 40;

// "pics/cats/7.bmp", "pics/dogs/45.bmp" inside the program folder.
QString cardPictureFile(int card, const QString& theme);
// "pics/<theme>/51.bmp": the theme's preview.
QString themePreviewFile(const QString& theme);
QString customBackFile(const QString& name);
// The file names in "pics/backs/" in the folder's order.
QStringList customBackNames();

// Loads all 52 faces into `images` (resized to 52). Stops at the first file
// that is missing or unreadable and returns its card index; -1 when all loaded.
int loadCardPictures(const QString& theme, QList<QImage>& images);

// Loads the court cards 40-51 of `theme` over the current ones. Stops at the
// first missing file, keeping the cards loaded so far; returns its index or -1.
int reloadCourtCards(const QString& theme, QList<QImage>& images);

// The custom back picture to use, or a null image when the settings ask for
// none or its file is missing (the built-in back stays then).
QImage customBackPicture(const records::VellacardSettings& settings);

}  // namespace shell
