#pragma once
// Which failed saves the player has been told about. A full disk would
// otherwise bring the same message after every hand: each file's failure is
// told once, and again only after it has saved in between.
#include <QSet>
#include <QString>

#include "store/SaveResult.h"

namespace store {

class SaveNotices {
public:
    // The message for a failed save of `what` that the player has not seen
    // yet; an empty text when it saved or was told already.
    QString messageFor(const SaveResult& result, const QString& what);

private:
    QSet<QString> failing_;
};

}  // namespace store
