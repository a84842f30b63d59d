/*
 * Builds the paths of the card, preview and back pictures inside the program folder, and loads the
 * card faces into a list the caller owns. Full loads and court-card reloads share loadRange, which
 * resizes the list to 52 and then fills it from a start index.
 */
#include "shell/CardPictures.h"

#include <QDir>

#include "cardkit/ProgramFolder.h"
#include "records/VellacardSettings.h"

namespace shell {
namespace {

QImage readPicture(const QString& path) {
    // A missing file gives a null image, just as an unreadable one does, so loadRange treats both
    // alike.
    if (!cardkit::FileExists(path)) return {};
    return QImage(path);
}

// Loads cards first..51 from their files; returns the first index that failed or -1.
int loadRange(int first, const QString& theme, QList<QImage>& images) {
    // Resizing first keeps the cards below first intact during a reload.
    images.resize(kCardCount);
    for (int card = first; card < kCardCount; ++card) {
        QImage picture = readPicture(cardPictureFile(card, theme));
        if (picture.isNull()) return card;
        images[card] = std::move(picture);
    }
    return -1;
}

}  // namespace

QString cardPictureFile(int card, const QString& theme) {
    // Card 7 always reads pics/cats/7.bmp, whatever the theme. Card 45 with the theme "dogs" reads
    // pics/dogs/45.bmp.
    const QString folder = card < kFirstCourtCard ? QStringLiteral("cats") : theme;
    return cardkit::programFile(QString("pics/%1/%2.bmp").arg(folder).arg(card));
}

QString themePreviewFile(const QString& theme) { return cardkit::programFile(QString("pics/%1/51.bmp").arg(theme)); }

QString customBackFile(const QString& name) { return cardkit::programFile("pics/backs/" + name); }

QStringList customBackNames() {
    return QDir(cardkit::programFile("pics/backs")).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

int loadCardPictures(const QString& theme, QList<QImage>& images) { return loadRange(0, theme, images); }

int reloadCourtCards(const QString& theme, QList<QImage>& images) { return loadRange(kFirstCourtCard, theme, images); }

QImage customBackPicture(const records::VellacardSettings& settings) {
    if (!settings.usesCustomBack || settings.customBackPicture.isEmpty()) return {};
    return readPicture(customBackFile(settings.customBackPicture));
}

}  // namespace shell
