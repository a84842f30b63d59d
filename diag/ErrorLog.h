#pragma once
// The error log: every procedure's failure becomes one record in
// "debug.txt" inside the per-user data folder. Nothing is shown on screen.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace diag {

// The data folder that holds "debug.txt". Until it is set, records go to stderr.
void setLogFolder(const std::filesystem::path& dataFolder);
std::filesystem::path logFilePath();

// "[Module-x]Procedure-y]theErrNum-n]theDescrip-d]theSource-s]"
std::string formatRecord(std::string_view theModule, std::string_view theProcedure, int16_t theErrNum,
                         std::string_view theDescrip, std::string_view theSource);

// Both append one record followed by an empty line; ShowError is the variant
// that command handlers call, with exactly the same effect.
void SaveError(std::string_view theModule, std::string_view theProcedure, int16_t theErrNum,
               std::string_view theDescrip, std::string_view theSource);
void ShowError(std::string_view theModule, std::string_view theProcedure, int16_t theErrNum,
               std::string_view theDescrip, std::string_view theSource);

}  // namespace diag
