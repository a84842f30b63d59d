#pragma once
// Writing synthesised sounds as 16-bit PCM WAV files.
#include <QByteArray>
#include <QString>
#include <vector>

namespace assets {

inline constexpr int kSampleRate = 44100;

// Scales `samples` so the loudest one reaches `peak` (of full scale).
void normalise(std::vector<float>& samples, float peak = 0.89f);

// A mono 16-bit PCM WAV file of `samples` in [-1, 1] (clamped).
QByteArray encodeWav(const std::vector<float>& samples, int sampleRate = kSampleRate);

bool saveWav(const std::vector<float>& samples, const QString& path);

}  // namespace assets
