#pragma once
// The program's version as the windows show it: "3.0.0".
#include <QString>

namespace shell {

QString versionText();  // major "." minor "." revision

}  // namespace shell
