#pragma once
// The name a picture file shows under in menus and lists: its words, not
// its file name ("custom6.bmp" shows as "Custom 6", "beach2.jpg" as "Beach 2").
#include <QString>

namespace shell {

QString pictureTitle(const QString& fileName);

}  // namespace shell
