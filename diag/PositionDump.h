#pragma once
// "Save Position": the cards of both hands written to "bug.txt", so that a
// player can send a problem position to the maker.
#include <filesystem>
#include <span>
#include <string>

#include "cards/Card.h"

namespace diag {

inline constexpr char kSupportAddress[] = "support@larkspin.example";

// The dump: a header line per hand, then one line per slot,
// "handplayer(0).cardvalue = 17", lines ended by CR LF.
std::string positionDumpText(std::span<const cards::Card> playerHand, std::span<const cards::Card> computerHand);

// The message that tells the player where the dump went.
std::string positionSavedMessage(const std::filesystem::path& writtenFile,
                                 const std::string& supportAddress = kSupportAddress);

struct PositionDump {
    bool written = false;
    std::filesystem::path path;  // the file actually written
    std::string message;         // for a message box with an OK button; empty when nothing was written
    std::string failure;         // when nothing was written: each file tried and why it failed
};

// Writes "bug.txt" into the program folder, or into the data folder when the
// program folder cannot be written (an installed, read-only program folder),
// as every saved file is: whole, or not at all. Failures are logged as
// "frmMain" / "mnuSavePosition_Click".
PositionDump savePosition(std::span<const cards::Card> playerHand, std::span<const cards::Card> computerHand,
                          const std::filesystem::path& programFolder, const std::filesystem::path& dataFolder,
                          const std::string& supportAddress = kSupportAddress);

}  // namespace diag
