// libFuzzer entry point (clang builds only): the first byte picks the reader.
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Being static, one temporary folder serves every input of the run.
    static QTemporaryDir dir;
    if (size == 0) return 0;
    // Skips the selector byte. A 1-byte input leaves an empty input.
    const QByteArray input(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QString problem;
    // data[0] % 4 picks the check. For example, byte 6 gives 2, the test.txt reader.
    switch (data[0] % 4) {
        case 0: problem = fuzz::checkIniText(input, dir.path()); break;
        case 1: problem = fuzz::checkRecordReader(input); break;
        case 2: problem = fuzz::checkDebugDealReader(input); break;
        default: problem = fuzz::checkFilesOnDisk(input, dir.path()); break;
    }
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        // Aborting makes libFuzzer record the input as a crash.
        std::abort();
    }
    return 0;
}
