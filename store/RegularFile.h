#pragma once
// diag::isReadableRegularFile for a Qt path.
#include <QFile>
#include <QString>

#include "diag/RegularFile.h"

namespace store {

inline bool isReadableRegularFile(const QString& path) {
    return diag::isReadableRegularFile(QFile::encodeName(path).toStdString());
}

}  // namespace store
