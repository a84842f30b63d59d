#pragma once
// The one way the programs write a file: the whole content goes to a
// temporary file beside the target ("<name>.XXXXXX"), is flushed to the disk,
// read back and compared, and only then renamed over the previous file. On
// any failure the previous file stays exactly as it was and the temporary
// file is removed; a save cut off by a crash leaves only the temporary file,
// which removeInterruptedSaves() clears at the next start.
#include <QByteArray>
#include <QString>
#include <functional>

#include "store/SaveResult.h"

namespace store {

// A further look at the complete temporary file before it replaces the
// target (a settings file is parsed again); false fails the save.
using WrittenFileCheck = std::function<bool(const QString& temporaryPath)>;

// Replaces the file at `path` (a symbolic link: the file it names) with
// `content`. The folder must exist. Failures are logged under `procedure`
// and returned; nothing is shown.
SaveResult saveWholeFile(const QString& path, const QByteArray& content, const char* procedure,
                         const WrittenFileCheck& check = {});

// For tests: every write from now on fails halfway with the system error
// `errorNumber` (ENOSPC, EFBIG, EROFS...), or, with `endProcess`, ends the
// process halfway as a power cut would. 0 and false turn it off again.
struct InjectedWriteFault {
    int errorNumber = 0;
    bool endProcess = false;
};
void injectWriteFault(const InjectedWriteFault& fault);

}  // namespace store
