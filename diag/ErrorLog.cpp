/*
 * Turns each error into one bracketed text record and appends it to debug.txt in the configured
 * folder, or to stderr while no folder is set. SaveError and ShowError both go through
 * writeRecord. When an append fails, writeRecord first tries to log that failure itself, and if
 * that fails too it prints the first record to stderr. The folder lives in a function-local
 * static, so records reach the file only after setLogFolder has been called.
 */
#include "diag/ErrorLog.h"

#include <fstream>
#include <iostream>
#include <mutex>

namespace diag {

namespace {
std::filesystem::path& folder() {
    static std::filesystem::path path;
    return path;
}

bool appendRecord(const std::string& record) {
    // An empty folder means none is set yet; writing to stderr counts as success, so no fallback
    // record follows.
    if (folder().empty()) {
        std::cerr << record << '\n';
        return true;
    }
    std::ofstream out(logFilePath(), std::ios::binary | std::ios::app);
    if (!out) return false;
    // Each record ends in CR LF and is followed by one empty CR LF line, which separates records.
    out << record << "\r\n"
        << "\r\n";
    // The stream is closed before it is tested, so an error raised while flushing the buffered
    // text is still caught.
    out.close();
    return static_cast<bool>(out);
}

void writeRecord(std::string_view module, std::string_view procedure, int16_t number, std::string_view description,
                 std::string_view source) {
    if (appendRecord(formatRecord(module, procedure, number, description, source))) return;
    // The log's own failure goes to the log once; if that fails too it ends on stderr.
    const std::string own = formatRecord("ErrorHanderClass", "SaveError", 75, "Path/File access error", "Vellacard");
    if (!appendRecord(own)) {
        std::cerr << formatRecord(module, procedure, number, description, source) << '\n';
    }
}
}  // namespace

void setLogFolder(const std::filesystem::path& dataFolder) { folder() = dataFolder; }

std::filesystem::path logFilePath() { return folder() / "debug.txt"; }

std::string formatRecord(std::string_view theModule, std::string_view theProcedure, int16_t theErrNum,
                         std::string_view theDescrip, std::string_view theSource) {
    std::string record;
    record.append("[Module-").append(theModule).append("]");
    record.append("Procedure-").append(theProcedure).append("]");
    record.append("theErrNum-").append(std::to_string(theErrNum)).append("]");
    record.append("theDescrip-").append(theDescrip).append("]");
    record.append("theSource-").append(theSource).append("]");
    return record;
}

void SaveError(std::string_view theModule, std::string_view theProcedure, int16_t theErrNum,
               std::string_view theDescrip, std::string_view theSource) {
    writeRecord(theModule, theProcedure, theErrNum, theDescrip, theSource);
}

void ShowError(std::string_view theModule, std::string_view theProcedure, int16_t theErrNum,
               std::string_view theDescrip, std::string_view theSource) {
    writeRecord(theModule, theProcedure, theErrNum, theDescrip, theSource);
}

}  // namespace diag
