/*
 * Turns a picture file name into a menu title: the last suffix is dropped, runs of '_', '-' and
 * spaces become one space, a letter-digit boundary gets a space, and the first character is
 * upper-cased.
 */
#include "shell/PictureTitle.h"

#include <QFileInfo>

namespace shell {

QString pictureTitle(const QString& fileName) {
    const QString base = QFileInfo(fileName).completeBaseName().trimmed();
    QString title;
    for (int i = 0; i < base.size(); ++i) {
        const QChar c = base.at(i);
        const bool separator = c == QLatin1Char('_') || c == QLatin1Char('-') || c.isSpace();
        if (separator) {
            if (!title.endsWith(QLatin1Char(' '))) title += QLatin1Char(' ');
            continue;
        }
        // A word and a number beside it are two words: "beach2" reads "beach 2".
        const bool newWord = !title.isEmpty() && !title.endsWith(QLatin1Char(' ')) &&
                             (c.isDigit() != title.back().isDigit()) && (c.isLetter() || c.isDigit()) &&
                             (title.back().isLetter() || title.back().isDigit());
        if (newWord) title += QLatin1Char(' ');
        title += c;
    }
    title = title.trimmed();
    if (!title.isEmpty()) title[0] = title[0].toUpper();
    // A name of nothing but separators, such as "__.png", trims to empty and keeps its file name.
    return title.isEmpty() ? fileName : title;
}

}  // namespace shell
