#pragma once
// The program's small text files are read by their first line only.
#include <QByteArray>

namespace records {

// The content up to the first line feed, without the line's CR LF or LF.
inline QByteArray firstLine(const QByteArray& content) {
    const qsizetype end = content.indexOf('\n');
    QByteArray line = end < 0 ? content : content.left(end);
    if (line.endsWith('\r')) line.chop(1);
    return line;
}

}  // namespace records
