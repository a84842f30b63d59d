#pragma once
// The debug deal: "test.txt" beside the program lists card numbers on its first
// line, separated by blanks and/or commas; the k-th becomes the value of
// deck element k - 1 (cards::applyPreparedOrder).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace records {

// The values read, in order. Missing or empty file: none. Reading stops, with
// a log record, at a 53rd value, at a piece that is not a whole number and at
// a number outside 16 bits; the values before it are kept.
std::vector<int16_t> readData2FromFile(const QString& testFilePath);

// The same for the file's content already read.
std::vector<int16_t> cardNumbersFromText(const QByteArray& content);

}  // namespace records
