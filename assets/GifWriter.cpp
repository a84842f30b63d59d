#include "assets/GifWriter.h"

#include <QSaveFile>
#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace assets {
namespace {

// Packs variable-length codes least significant bit first into 255-byte
// sub-blocks, as the GIF image data wants them.
class CodeStream {
 public:
  explicit CodeStream(QByteArray& out) : out_(out) {}

  void put(int code, int bits) {
    buffer_ |= static_cast<uint32_t>(code) << count_;
    count_ += bits;
    while (count_ >= 8) {
      pushByte(static_cast<char>(buffer_ & 0xFF));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }

  void finish() {
    if (count_ > 0) pushByte(static_cast<char>(buffer_ & 0xFF));
    flushBlock();
    out_.append('\0');  // block terminator
  }

 private:
  void pushByte(char b) {
    block_.append(b);
    if (block_.size() == 255) flushBlock();
  }
  void flushBlock() {
    if (block_.isEmpty()) return;
    out_.append(static_cast<char>(block_.size()));
    out_.append(block_);
    block_.clear();
  }

  QByteArray& out_;
  QByteArray block_;
  uint32_t buffer_ = 0;
  int count_ = 0;
};

void putWord(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

int bitsFor(int colours) {
  int bits = 1;
  while ((1 << bits) < colours) ++bits;
  return bits;
}

// Variable-length LZW over the pixel indices, with a clear code whenever the
// 12-bit table is full.
void compress(const QImage& image, int minCodeSize, QByteArray& out) {
  const int clearCode = 1 << minCodeSize;
  const int endCode = clearCode + 1;
  std::unordered_map<uint32_t, int> table;  // (prefix code << 8 | index) -> code
  table.reserve(8192);
  int nextCode = endCode + 1;
  int codeSize = minCodeSize + 1;

  CodeStream stream(out);
  stream.put(clearCode, codeSize);
  int prefix = -1;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      const int index = row[x];
      if (prefix < 0) {
        prefix = index;
        continue;
      }
      const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | static_cast<uint32_t>(index);
      const auto found = table.find(key);
      if (found != table.end()) {
        prefix = found->second;
        continue;
      }
      stream.put(prefix, codeSize);
      table.emplace(key, nextCode++);
      // The reader adds its entries one code later than we do, so it widens
      // its codes when our next code passes the current width by one.
      if (nextCode == (1 << codeSize) + 1 && codeSize < 12) ++codeSize;
      if (nextCode == 4096) {
        stream.put(clearCode, codeSize);
        table.clear();
        nextCode = endCode + 1;
        codeSize = minCodeSize + 1;
      }
      prefix = index;
    }
  }
  if (prefix >= 0) stream.put(prefix, codeSize);
  stream.put(endCode, codeSize);
  stream.finish();
}

}  // namespace

QImage toPalette(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  struct Bin {
    int64_t count = 0, r = 0, g = 0, b = 0;
  };
  std::vector<Bin> bins(32768);
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb c = row[x];
      Bin& bin = bins[((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3)];
      ++bin.count;
      bin.r += qRed(c);
      bin.g += qGreen(c);
      bin.b += qBlue(c);
    }
  }
  std::vector<int> order(bins.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::partial_sort(order.begin(), order.begin() + 256, order.end(),
                    [&](int a, int b) { return bins[a].count > bins[b].count; });
  QList<QRgb> palette;
  for (int i = 0; i < 256 && bins[order[i]].count > 0; ++i) {
    const Bin& bin = bins[order[i]];
    palette.append(qRgb(int(bin.r / bin.count), int(bin.g / bin.count), int(bin.b / bin.count)));
  }
  return rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

QByteArray encodeGif(const QImage& indexed) {
  const QList<QRgb> colours = indexed.colorTable();
  const int bits = bitsFor(std::max<qsizetype>(2, colours.size()));
  QByteArray out("GIF89a");
  putWord(out, indexed.width());
  putWord(out, indexed.height());
  out.append(static_cast<char>(0x80 | ((bits - 1) << 4) | (bits - 1)));  // global colour table
  out.append('\0');  // background colour index
  out.append('\0');  // square pixels
  for (int i = 0; i < (1 << bits); ++i) {
    const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
    out.append(static_cast<char>(qRed(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qBlue(c)));
  }
  out.append(',');
  putWord(out, 0);
  putWord(out, 0);
  putWord(out, indexed.width());
  putWord(out, indexed.height());
  out.append('\0');  // no local colour table, not interlaced
  const int minCodeSize = std::max(2, bits);
  out.append(static_cast<char>(minCodeSize));
  compress(indexed, minCodeSize, out);
  out.append(';');
  return out;
}

bool saveGif(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(encodeGif(toPalette(image)));
  return file.commit();
}

}  // namespace assets
