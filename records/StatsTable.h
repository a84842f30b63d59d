#pragma once
// The read-only score table "stats.dat" beside the program: 10 records of
// 22 bytes, a 20-byte blank-padded name and a 16-bit count (low byte first).
#include <QString>
#include <array>
#include <cstdint>

namespace records {

struct StatsEntry {
    QString name;  // trailing padding removed
    int16_t count = 0;
};
using StatsTable = std::array<StatsEntry, 10>;

inline constexpr int kStatsRecordSize = 22;
inline constexpr int kStatsFileSize = 10 * kStatsRecordSize;

// The built-in table used when the file is missing or too short.
StatsTable defaultStatsTable();
StatsTable loadStatsTable(const QString& statsPath);

}  // namespace records
