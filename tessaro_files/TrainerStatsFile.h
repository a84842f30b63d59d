#pragma once
// The trainer's statistics on disk: one JSON file beside the settings,
// replaced atomically. A file that cannot be read is kept as ".bak".
#include <QString>

#include "store/SaveResult.h"
#include "tutor/TrainerStats.h"

namespace tessaro_files {

using tutor::TrainerStats;

inline const QString kTrainerStatsFileName = QStringLiteral("TessaroStats.json");

struct LoadedStats {
    TrainerStats stats;
    QString keptAs;  // the backup of an unreadable file; empty when none was made
};

// Removes what interrupted saves of Tessaro's settings and statistics left behind.
void removeInterruptedSaves();

// "TessaroStats.json" in the settings folder.
QString statsFilePath();
LoadedStats loadStats(const QString& path);
// The file saved before stays unless the new one was written completely.
store::SaveResult saveStats(const QString& path, const TrainerStats& stats);

}  // namespace tessaro_files
