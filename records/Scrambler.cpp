/*
 * Rotates each byte of a text left by zero to seven bits, which both scrambles and unscrambles the
 * player record.
 */
#include "records/Scrambler.h"

namespace records {

QByteArray RotateLeft(const QByteArray& text, int count) {
    const unsigned shift = static_cast<unsigned>(count) & 7u;
    QByteArray out(text.size(), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const unsigned c = static_cast<unsigned char>(text[i]);
        const unsigned m = c << shift;  // (m * c) mod 256 plus (m * c) div 256
        // Adding the high byte back makes the shift a rotation: 0x81 shifted by 1 is 0x102, giving
        // 0x02 + 0x01 = 0x03.
        out[i] = static_cast<char>((m & 0xFFu) + (m >> 8));
    }
    return out;
}

}  // namespace records
