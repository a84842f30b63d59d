/*
 * Returns the version text the build defines as LARKSPIN_VERSION.
 */
#include "cardkit/ProgramVersion.h"

namespace cardkit {

QString programVersion() { return QStringLiteral(LARKSPIN_VERSION); }

}  // namespace cardkit
