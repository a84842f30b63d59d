#pragma once
// The player's lasting statistics, saved in the player's folder as
// "statistics.json" after every counted hand and after a reset.
#include <QString>

#include "play/Statistics.h"
#include "store/SaveResult.h"
#include "store/VersionedFile.h"

namespace records {

inline constexpr int kStatisticsFileVersion = 1;
inline const QString kStatisticsFileName = QStringLiteral("statistics.json");

// Reads every variant and difficulty. A figure that is negative, not a whole
// number, or out of step with the others (more hands won than played, a
// streak longer than the hands won), or a second line for the same variant
// and difficulty, makes the whole file unreadable; on
// anything but Loaded `statistics` is left empty.
store::FileLoad loadStatistics(const QString& path, play::Statistics& statistics);
store::SaveResult saveStatistics(const QString& path, const play::Statistics& statistics);

}  // namespace records
