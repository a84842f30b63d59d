#pragma once
// cardImages: the 52 card face pictures by card index and the custom back
// picture. Pictures are read with pure magenta as their transparent
// colour and kept with an alpha channel, ready for drawing.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>

namespace cardkit {

// Turns every pure magenta pixel (255, 0, 255) transparent.
QImage maskMagenta(const QImage& picture);
// The picture with every colour inverted and transparency kept (deadwood marking).
QImage invertedColours(const QImage& picture);

class CardImages {
public:
    CardImages();

    // Loads face `index` (0-51) from a picture file; false when the file is
    // missing, empty or unreadable (the current picture stays). A twin of
    // double resolution beside it ("7@2x.bmp") is taken instead when present.
    bool loadFace(int index, const QString& path);
    // "pics/cats/0.bmp" ... "pics/cats/39.bmp" and the court cards 40-51 of
    // `theme` from the program folder; returns the number of missing files.
    int loadFromProgramFolder(const QString& theme = QStringLiteral("cats"));
    void setFace(int index, const QImage& picture);

    // The back picture: a custom one, or the built-in one when empty.
    void setBack(const QImage& picture);
    bool loadBack(const QString& path);

    const QImage& face(int index) const;
    const QImage& back() const { return back_; }
    const QImage& invertedFace(int index) const;

    // A card number as the flights take it: 0-51 a face, anything else the back.
    const QImage& picture(int cardNumber) const;

    // Counts changes, so that drawing code can drop caches.
    int generation() const { return generation_; }

private:
    std::array<QImage, 52> faces_;
    mutable std::array<QImage, 52> inverted_;
    QImage back_;
    int generation_ = 0;
};

// The built-in pictures, drawn by the card library when no file is there.
QImage builtInFace(int index);
QImage builtInBack();
// The slot marker: the library's back design 53 face down, white transparent.
QImage slotMarker();

}  // namespace cardkit
