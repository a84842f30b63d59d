#pragma once
// Each player's two banks, kept between runs in "<dataFolder>/<player>/<player>.txt":
// one scrambled line "<player bank> <computer bank>" ended by CR LF.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "store/SaveResult.h"

namespace records {

struct PlayerBanks {
    int32_t playerBank = 0;
    int32_t computerBank = 0;
};

enum class RecordLoad {
    Loaded,    // both banks taken from the record
    NoRecord,  // no record file, or an empty one: banks unchanged
    Ignored,   // the line does not hold exactly two pieces: banks unchanged
    Failed,    // a piece is not a 32-bit number; logged, banks unchanged
};

// A screen name names a folder inside the data folder, so it must not be able
// to point anywhere else: no separators, not "." or "..", not empty.
bool isSafePlayerName(const QString& currentPlayer);

QString playerRecordPath(const QString& dataFolder, const QString& currentPlayer);

// Removes what interrupted saves of the player's record, match, statistics
// and upload score file ("<player>.log") left behind; called once at start,
// after the login.
void removeInterruptedPlayerSaves(const QString& dataFolder, const QString& currentPlayer);

// "<dataFolder>/<player>/<fileName>", or an empty text for a name that is not
// safe as a folder name.
QString playerFilePath(const QString& dataFolder, const QString& currentPlayer, const QString& fileName);

// Loads the banks of `currentPlayer`; on anything but Loaded they stay as they were.
// A name that is not safe as a folder name reads as having no record.
RecordLoad GetSavedScores(const QString& dataFolder, const QString& currentPlayer, PlayerBanks& banks);

// The same for a record's content already read from its file.
RecordLoad banksFromRecord(const QByteArray& content, PlayerBanks& banks);

// Replaces the player's record with the given banks. The previous record stays
// intact unless the new one was written completely. Failures (an unsafe name
// among them) are logged and returned.
store::SaveResult saveTopScores(const QString& dataFolder, const QString& currentPlayer, const PlayerBanks& banks);

}  // namespace records
