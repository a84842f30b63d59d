#pragma once
// The trainer's statistics on disk: one JSON file beside the settings,
// replaced atomically. A file that cannot be read is kept as ".bak".
#include <QString>

#include "tutor/TrainerStats.h"

namespace tutor {

struct LoadedStats {
    TrainerStats stats;
    QString keptAs;  // the backup of an unreadable file; empty when none was made
};

QString statsFilePath();
LoadedStats loadStats(const QString& path);
bool saveStats(const QString& path, const TrainerStats& stats);

}  // namespace tutor
