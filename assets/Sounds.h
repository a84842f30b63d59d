#pragma once
// The sound effects, synthesised. Each returns mono samples in [-1, 1] at
// kSampleRate, already normalised.
#include <QString>
#include <QStringList>
#include <vector>

namespace assets {

// The file names of all sound effects ("deal.wav" …).
QStringList soundNames();

// The samples of the named effect; empty for an unknown name.
std::vector<float> synthesise(const QString& fileName);

}  // namespace assets
