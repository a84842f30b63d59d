#include "shell/VersionText.h"

namespace shell {

// Joins the three version macros with dots, as major.minor.patch.
QString versionText() {
    return QString("%1.%2.%3").arg(LARKSPIN_VERSION_MAJOR).arg(LARKSPIN_VERSION_MINOR).arg(LARKSPIN_VERSION_PATCH);
}

}  // namespace shell
