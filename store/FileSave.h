#pragma once
// The one way the programs write a file (diag::replaceWholeFile) for Qt
// names and contents: whole, flushed, read back, then put in place. A save
// cut off by a crash leaves only the temporary file, which
// removeInterruptedSaves() clears at the next start.
#include <QByteArray>
#include <QString>
#include <functional>

#include "diag/WholeFile.h"
#include "store/SaveResult.h"

namespace store {

// A further look at the complete temporary file before it replaces the
// target (a settings file is parsed again); false fails the save.
using WrittenFileCheck = std::function<bool(const QString& temporaryPath)>;

// Replaces the file at `path` (a symbolic link or a chain of them: the file at its end) with
// `content`. The folder must exist. Failures are logged under `procedure`
// and returned; nothing is shown.
SaveResult saveWholeFile(const QString& path, const QByteArray& content, const char* procedure,
                         const WrittenFileCheck& check = {});

// For tests: see diag::injectWriteFault.
using InjectedWriteFault = diag::InjectedWriteFault;
using diag::injectWriteFault;

}  // namespace store
