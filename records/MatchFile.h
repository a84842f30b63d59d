#pragma once
// The match in progress, saved in the player's folder as "match.json" after
// every counted hand, so that it resumes at the next start.
#include <QString>
#include <vector>

#include "play/Match.h"
#include "store/SaveResult.h"
#include "store/VersionedFile.h"

namespace records {

inline constexpr int kMatchFileVersion = 1;
inline const QString kMatchFileName = QStringLiteral("match.json");

// Reads the sheet's lines. A line that could not come from a hand (negative
// points, points for both sides, more than a hand can score) makes the whole
// file unreadable; on anything but Loaded `lines` is left empty.
store::FileLoad loadMatch(const QString& path, std::vector<play::MatchLine>& lines);
store::SaveResult saveMatch(const QString& path, const std::vector<play::MatchLine>& lines);

}  // namespace records
