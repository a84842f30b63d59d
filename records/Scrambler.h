#pragma once
// The byte rotation that scrambles the player record file.
#include <QByteArray>

namespace records {

// Rotates each byte left by the low three bits of `count`.
QByteArray RotateLeft(const QByteArray& text, int count);

// The record is written rotated by one count and read back by its complement.
// Neither turns a digit, the blank or the minus sign into a line break.
inline constexpr int kRecordWriteRotation = 3;
inline constexpr int kRecordReadRotation = 8 - kRecordWriteRotation;

}  // namespace records
