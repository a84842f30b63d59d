#pragma once
// A small GIF89a encoder (Qt reads GIF but cannot write it).
#include <QByteArray>
#include <QImage>
#include <QString>

namespace assets {

// Reduces `image` to at most 256 colours chosen by median cut, each pixel
// mapped to the nearest of them.
QImage toPalette(const QImage& image);

// The GIF file of an 8-bit indexed image (single frame, no transparency).
QByteArray encodeGif(const QImage& indexed);

// toPalette + encodeGif, written atomically. False when the file cannot be
// written.
bool saveGif(const QImage& image, const QString& path);

}  // namespace assets
