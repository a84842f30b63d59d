#pragma once
// A write past the process's file-size limit raises SIGXFSZ, whose default
// action ends the program on the spot. Both programs ignore it at start, so
// such a write fails like a full disk and the save's cancel path keeps the
// previous file.
namespace diag {

void ignoreFileSizeSignal();

}  // namespace diag
