#pragma once
// The one version of both programs and their package ("3.0.0"), as the build
// gives it: About windows, the splash, --version and the package all show it.
#include <QString>

namespace cardkit {

QString programVersion();

}  // namespace cardkit
