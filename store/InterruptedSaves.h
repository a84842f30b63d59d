#pragma once
// A save that was interrupted (power cut, killed process) can leave the
// temporary file of QSaveFile beside its target: "<name>.XXXXXX", six letters
// or digits. Those are removed at the next start; nothing else is touched.
#include <QString>
#include <QStringList>

namespace store {

// Removes the left-over temporary files of the named files in `folder` and
// returns how many it removed.
int removeInterruptedSaves(const QString& folder, const QStringList& fileNames);

}  // namespace store
