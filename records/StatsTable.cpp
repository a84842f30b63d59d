/*
 * Builds the ten-entry score table from the fixed-size records of the stats file, or falls back to
 * a built-in table. The file's table replaces the default only after all ten records have been
 * decoded, so a missing, short or failing read leaves the default in place.
 */
#include "records/StatsTable.h"

#include <QFile>

#include "diag/ErrorTail.h"
#include "store/RegularFile.h"

namespace records {

StatsTable defaultStatsTable() {
    StatsTable table;
    for (int i = 0; i < 9; ++i) {
        table[i].name = QStringLiteral("anonymous");
        // Entries 0 to 2 get 130, entries 3 to 5 get 20, and entries 6 to 8 get 100.
        table[i].count = i < 3 ? 130 : i < 6 ? 20 : 100;
    }
    return table;  // entry 9: empty name, count 0
}

StatsTable loadStatsTable(const QString& statsPath) {
    StatsTable table = defaultStatsTable();
    // If the lambda throws or returns early, table still holds the default, because it is assigned
    // only at the end.
    diag::guarded("frmMain", "Form_Load", [&] {
        QFile file(statsPath);
        if (!store::isReadableRegularFile(statsPath)) return;
        // A file cut short is not half-used: the built-in table stands.
        if (file.size() < kStatsFileSize || !file.open(QIODevice::ReadOnly)) return;
        const QByteArray bytes = file.read(kStatsFileSize);
        if (bytes.size() < kStatsFileSize) return;
        StatsTable read;
        for (int i = 0; i < 10; ++i) {
            const char* record = bytes.constData() + i * kStatsRecordSize;
            read[i].name = QString::fromLatin1(record, 20);
            while (read[i].name.endsWith(QLatin1Char(' '))) read[i].name.chop(1);
            const auto lo = static_cast<unsigned char>(record[20]);
            const auto hi = static_cast<unsigned char>(record[21]);
            // The low byte comes first and is read as signed: bytes 0x34 0x12 give 0x1234, and
            // 0xFF 0xFF give -1.
            read[i].count = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
        }
        table = read;
    });
    return table;
}

}  // namespace records
