/*
 * Encodes a QImage as a single-frame GIF. toPalette quantises the image to at most 256 colours by
 * median cut over a 15-bit colour histogram. encodeGif writes the header, the global colour table
 * and the image descriptor, then compress LZW-codes the pixel indices through CodeStream, which
 * packs the codes into length-prefixed sub-blocks. saveGif chains these steps and writes through
 * QSaveFile, so the target file appears only on a successful commit.
 */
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

    // The code is placed above the bits still pending, and whole bytes leave from the bottom. For
    // example, a 9-bit code with 3 bits pending makes 12 bits: one byte goes out and 4 bits stay.
    void put(int code, int bits) {
        buffer_ |= static_cast<uint32_t>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            pushByte(static_cast<char>(buffer_ & 0xFF));
            buffer_ >>= 8;
            count_ -= 8;
        }
    }

    // Pads the last partial byte with zero bits and closes the data. It must be called once, after
    // the last code.
    void finish() {
        if (count_ > 0) pushByte(static_cast<char>(buffer_ & 0xFF));
        flushBlock();
        out_.append('\0');  // block terminator
    }

private:
    void pushByte(char b) {
        block_.append(b);
        // A sub-block's length is a single byte, so a block is flushed as soon as it reaches 255.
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

// GIF stores 16-bit values low byte first.
void putWord(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

// The smallest width with 2^bits >= colours, and at least 1. For example, 200 colours give 8 bits.
int bitsFor(int colours) {
    int bits = 1;
    while ((1 << bits) < colours) ++bits;
    return bits;
}

// Variable-length LZW over the pixel indices, with a clear code whenever the
// 12-bit table is full.
void compress(const QImage& image, int minCodeSize, QByteArray& out) {
    // For minCodeSize 8, clear is 256, end is 257, the first free code is 258, and codes start 9
    // bits wide.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    // The prefix code (at most 4095) is shifted above the 8-bit index, so a key fits in 20 bits.
    std::unordered_map<uint32_t, int> table;  // (prefix code << 8 | index) -> code
    table.reserve(8192);
    int nextCode = endCode + 1;
    int codeSize = minCodeSize + 1;

    CodeStream stream(out);
    stream.put(clearCode, codeSize);
    // -1 means no string is pending yet, which is only the case at the first pixel.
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
            // The pending string plus this index is new: emit the code of the longest known string
            // and record the extension.
            stream.put(prefix, codeSize);
            table.emplace(key, nextCode++);
            // The reader adds its entries one code later than we do, so it widens
            // its codes when our next code passes the current width by one.
            if (nextCode == (1 << codeSize) + 1 && codeSize < 12) ++codeSize;
            // The table is full at 4096 codes. The clear code goes out at the current width, and
            // both sides restart from the initial table.
            if (nextCode == 4096) {
                stream.put(clearCode, codeSize);
                table.clear();
                nextCode = endCode + 1;
                codeSize = minCodeSize + 1;
            }
            prefix = index;
        }
    }
    // Emits the last pending string. An empty image yields only the clear and end codes.
    if (prefix >= 0) stream.put(prefix, codeSize);
    stream.put(endCode, codeSize);
    stream.finish();
}

}  // namespace

QImage toPalette(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Histogram of 5-bit-per-channel colours, with the true mean of each bin.
    struct Bin {
        int64_t count = 0, sum[3] = {0, 0, 0};
        // Called only for bins in used, which all have count > 0.
        int mean(int channel) const { return static_cast<int>(sum[channel] / count); }
    };
    std::vector<Bin> bins(32768);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = row[x];
            // Bin index: the top 5 bits of red, green and blue, in that order from high to low,
            // giving 32768 bins.
            Bin& bin = bins[((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3)];
            ++bin.count;
            bin.sum[0] += qRed(c);
            bin.sum[1] += qGreen(c);
            bin.sum[2] += qBlue(c);
        }
    }
    // Points into bins, which is never resized afterwards. The median cut reorders these pointers
    // and leaves bins untouched.
    std::vector<const Bin*> used;
    for (const Bin& bin : bins)
        if (bin.count > 0) used.push_back(&bin);

    // Median cut: split the box with the widest colour range at the median
    // pixel along that channel until there are 256 boxes.
    struct Box {
        // A half-open range [begin, end) in used.
        size_t begin, end;
        int channel = 0, range = 0;
    };
    const auto measure = [&](Box& box) {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (size_t i = box.begin; i < box.end; ++i)
            for (int c = 0; c < 3; ++c) {
                lo[c] = std::min(lo[c], used[i]->mean(c));
                hi[c] = std::max(hi[c], used[i]->mean(c));
            }
        box.channel = 0;
        for (int c = 1; c < 3; ++c)
            if (hi[c] - lo[c] > hi[box.channel] - lo[box.channel]) box.channel = c;
        // A box of one bin gets range 0 and is never split.
        box.range = box.end - box.begin > 1 ? hi[box.channel] - lo[box.channel] : 0;
    };
    std::vector<Box> boxes{{0, used.size()}};
    measure(boxes[0]);
    while (boxes.size() < 256) {
        auto widest =
            std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.range < b.range; });
        // The loop stops early when no box has any spread left, so the palette can have fewer than
        // 256 colours.
        if (widest == boxes.end() || widest->range == 0) break;
        Box box = *widest;
        const int c = box.channel;
        std::sort(used.begin() + box.begin, used.begin() + box.end,
                  [c](const Bin* a, const Bin* b) { return a->mean(c) < b->mean(c); });
        int64_t total = 0, half = 0;
        for (size_t i = box.begin; i < box.end; ++i) total += used[i]->count;
        // Walks the sorted bins and splits after the first one at which the lower part holds at
        // least half the pixels. The loop ends before the last bin, so both halves are non-empty.
        // For example, counts 1, 1, 8 give low = the first two bins and high = the last.
        size_t split = box.begin + 1;
        for (size_t i = box.begin; i < box.end - 1; ++i) {
            half += used[i]->count;
            split = i + 1;
            if (half * 2 >= total) break;
        }
        Box low{box.begin, split}, high{split, box.end};
        measure(low);
        measure(high);
        *widest = low;
        boxes.push_back(high);
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        int64_t count = 0, sum[3] = {0, 0, 0};
        for (size_t i = box.begin; i < box.end; ++i) {
            count += used[i]->count;
            for (int c = 0; c < 3; ++c) sum[c] += used[i]->sum[c];
        }
        // Each palette entry is the pixel-weighted average of every pixel in the box.
        if (count > 0) palette.append(qRgb(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count)));
    }
    // An image with no pixels still gets a one-entry palette.
    if (palette.isEmpty()) palette.append(qRgb(0, 0, 0));
    // Qt maps each pixel to the nearest palette colour, without error-diffusion dithering.
    return rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

QByteArray encodeGif(const QImage& indexed) {
    const QList<QRgb> colours = indexed.colorTable();
    // At least 2 colours are assumed, so bits is at least 1. The table is padded with black up to
    // 2^bits entries.
    const int bits = bitsFor(std::max<qsizetype>(2, colours.size()));
    QByteArray out("GIF89a");
    putWord(out, indexed.width());
    putWord(out, indexed.height());
    // Packed byte: 0x80 flags the global table, bits 4..6 hold the colour resolution, and the low
    // bits hold log2 of the table size minus one.
    out.append(static_cast<char>(0x80 | ((bits - 1) << 4) | (bits - 1)));  // global colour table
    out.append('\0');                                                      // background colour index
    out.append('\0');                                                      // square pixels
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    // The image descriptor: the frame is placed at 0,0 and covers the whole screen size.
    out.append(',');
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, indexed.width());
    putWord(out, indexed.height());
    out.append('\0');  // no local colour table, not interlaced
    // GIF requires an LZW minimum code size of at least 2, even for two-colour images.
    const int minCodeSize = std::max(2, bits);
    out.append(static_cast<char>(minCodeSize));
    compress(indexed, minCodeSize, out);
    // The GIF trailer byte.
    out.append(';');
    return out;
}

// Returns false if the file cannot be opened, or if the commit fails; errors from the write show
// up through the commit.
bool saveGif(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(encodeGif(toPalette(image)));
    return file.commit();
}

}  // namespace assets
