/*
 * Checks the WAV encoder's byte layout, a 44-byte header followed by 16-bit little-endian samples,
 * read back at fixed offsets. Floats map to ±32767 and out-of-range values clamp rather than wrap.
 * Further tests cover normalise and the synthesis of every named sound.
 */
#include "assets/WavWriter.h"

#include <gtest/gtest.h>
#include <QtEndian>

#include "assets/Sounds.h"

namespace {

uint32_t le32(const QByteArray& b, int at) { return qFromLittleEndian<uint32_t>(b.constData() + at); }
uint16_t le16(const QByteArray& b, int at) { return qFromLittleEndian<uint16_t>(b.constData() + at); }
// Sample i starts after the 44-byte header at byte 44 + 2 * i.
int16_t sampleAt(const QByteArray& b, int i) { return qFromLittleEndian<int16_t>(b.constData() + 44 + 2 * i); }

TEST(WavWriter, WritesMono16BitPcmWithMatchingSizes) {
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f};
    const QByteArray wav = assets::encodeWav(samples, 22050);
    ASSERT_EQ(wav.size(), 44 + 10);
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size is the file size minus 8: 36 header bytes plus 10 data bytes.
    EXPECT_EQ(le32(wav, 4), 36u + 10u);
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le16(wav, 20), 1);  // PCM
    EXPECT_EQ(le16(wav, 22), 1);  // mono
    EXPECT_EQ(le32(wav, 24), 22050u);
    // Byte rate = 22050 × 1 channel × 2 bytes = 44100.
    EXPECT_EQ(le32(wav, 28), 44100u);
    EXPECT_EQ(le16(wav, 34), 16);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(le32(wav, 40), 10u);
    // 0.5 × 32767 = 16383.5 must give 16384, so the encoder rounds rather than truncates.
    EXPECT_EQ(sampleAt(wav, 1), 16384);
    EXPECT_EQ(sampleAt(wav, 2), -16384);
    EXPECT_EQ(sampleAt(wav, 3), 32767);
    EXPECT_EQ(sampleAt(wav, 4), -32767);
}

TEST(WavWriter, ClampsInsteadOfWrappingAround) {
    const QByteArray wav = assets::encodeWav({1.7f, -3.0f});
    EXPECT_EQ(sampleAt(wav, 0), 32767);
    EXPECT_EQ(sampleAt(wav, 1), -32767);
}

TEST(WavWriter, NormaliseBringsTheLoudestSampleToThePeak) {
    std::vector<float> quiet = {0.1f, -0.2f, 0.05f};
    assets::normalise(quiet, 0.8f);
    EXPECT_FLOAT_EQ(quiet[1], -0.8f);
    // Scale = 0.8 / 0.2 = 4, so 0.1 becomes 0.4 and -0.2 becomes -0.8.
    EXPECT_FLOAT_EQ(quiet[0], 0.4f);
    std::vector<float> silent(10, 0.0f);
    assets::normalise(silent);  // nothing to scale, and no division by zero
    for (float s : silent) EXPECT_EQ(s, 0.0f);
}

TEST(Sounds, EveryNamedEffectIsSynthesised) {
    for (const QString& name : assets::soundNames()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(assets::synthesise(name).empty());
    }
    EXPECT_TRUE(assets::synthesise("nosuch.wav").empty());
}

}  // namespace
