/*
 * Turns synthesised float samples into 16-bit mono PCM WAV data. encodeWav writes a 44-byte RIFF
 * header and then the samples, using putLe for every little-endian field. saveWav writes that
 * encoding to disk. normalise is separate and rescales samples before encoding.
 */
#include "assets/WavWriter.h"

#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace assets {
namespace {

// Appends the low `bytes` bytes of value, least significant first; value 0x12345678 with bytes 2
// appends 0x78 then 0x56.
void putLe(QByteArray& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // An empty or all-silent buffer is left unchanged, which also avoids dividing by zero.
    if (loudest <= 0) return;
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
}

QByteArray encodeWav(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    QByteArray out("RIFF");
    // The RIFF size counts everything after this field: the remaining 36 header bytes plus the
    // data, so 1000 samples give 2036.
    putLe(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    putLe(out, 16, 4);  // format chunk size
    putLe(out, 1, 2);   // PCM
    putLe(out, 1, 2);   // mono
    putLe(out, sampleRate, 4);
    putLe(out, sampleRate * 2, 4);  // bytes per second
    putLe(out, 2, 2);               // block align
    putLe(out, 16, 2);              // bits per sample
    out.append("data");
    putLe(out, dataBytes, 4);
    for (float s : samples) {
        // Out-of-range samples are clamped first; 0.5 scales to 16383.5, which lround takes to
        // 16384.
        const auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        putLe(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

bool saveWav(const std::vector<float>& samples, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(encodeWav(samples));
    // commit fails if any write failed, and then the file at path is not replaced.
    return file.commit();
}

}  // namespace assets
