/*
 * Builds a text dump of both hands and writes it as bug.txt through replaceWholeFile, trying the
 * program folder first and the data folder second. The first folder that takes the file ends the
 * search. savePosition runs its body inside guarded with Report::Show. When no folder takes the
 * file, it throws an AppError numbered 75, which is logged under frmMain and
 * mnuSavePosition_Click. It then returns a PositionDump with written false and the failure text
 * filled.
 */
#include "diag/PositionDump.h"

#include "diag/ErrorTail.h"
#include "diag/WholeFile.h"

namespace diag {

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr char kDumpName[] = "bug.txt";

void appendHand(std::string& text, const char* name, std::span<const cards::Card> hand) {
    for (size_t i = 0; i < hand.size(); ++i) {
        // Slots are numbered from 0 in span order, and each line shows the card's value member as
        // a decimal.
        text += std::string(name) + "(" + std::to_string(i) + ").cardvalue = " + std::to_string(hand[i].value) + kCrLf;
    }
}

}  // namespace

std::string positionDumpText(std::span<const cards::Card> playerHand, std::span<const cards::Card> computerHand) {
    std::string text;
    text += std::string("'player hand ") + kCrLf + kCrLf;
    appendHand(text, "handplayer", playerHand);
    // The computer header is followed by one CR LF, where the player header had two, so no blank
    // line comes before its first slot.
    text += std::string(kCrLf) + kCrLf + "'computer hand " + kCrLf;
    appendHand(text, "handComputer", computerHand);
    return text;
}

std::string positionSavedMessage(const std::filesystem::path& writtenFile, const std::string& supportAddress) {
    // The file is named as it is really called ("bug.txt").
    return "Position saved to.. " + writtenFile.string() + kCrLf + kCrLf + "Use this feature to report bugs" + kCrLf +
           "Send the file (bug.txt) with a short comment to " + supportAddress + " ";
}

PositionDump savePosition(std::span<const cards::Card> playerHand, std::span<const cards::Card> computerHand,
                          const std::filesystem::path& programFolder, const std::filesystem::path& dataFolder,
                          const std::string& supportAddress) {
    PositionDump dump;
    guarded(
        "frmMain", "mnuSavePosition_Click",
        [&] {
            const std::string text = positionDumpText(playerHand, computerHand);
            std::string reasons;
            for (const auto& folder : {programFolder, dataFolder}) {
                // An empty path is not tried and adds nothing to the reasons.
                if (folder.empty()) continue;
                const std::filesystem::path file = folder / kDumpName;
                // An installed program folder is read-only: the data folder takes the dump.
                const WholeFileWrite written = replaceWholeFile(file, text);
                if (!written.ok()) {
                    // Reasons are joined with "; ". Example: "p/bug.txt: the folder cannot be
                    // written to; d/bug.txt: the disk is full".
                    reasons +=
                        (reasons.empty() ? "" : "; ") + file.string() + ": " + std::string(reasonText(written.problem));
                    continue;
                }
                dump.written = true;
                dump.path = file;
                dump.message = positionSavedMessage(file, supportAddress);
                return;
            }
            // The failure text is set before the throw because guarded swallows the exception, and
            // the dump is returned as filled so far.
            dump.failure = "The position could not be saved (" + reasons + ").";
            throw AppError(75, "Path/File access error: cannot write " + std::string(kDumpName) + ": " + reasons);
        },
        Report::Show);
    return dump;
}

}  // namespace diag
