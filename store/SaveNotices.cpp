/*
 * Reports each path's failure once and reports it again only after a success in between.
 */
#include "store/SaveNotices.h"

namespace store {

QString SaveNotices::messageFor(const SaveResult& result, const QString& what) {
    if (result.ok()) {
        failing_.remove(result.path);
        return {};
    }
    if (failing_.contains(result.path)) return {};
    failing_.insert(result.path);
    return saveFailureMessage(result, what);
}

}  // namespace store
