#pragma once
// The avatar a player has before choosing a picture of their own.
#include <QImage>
#include <QSize>

namespace online {

// The avatar box: 118 by 112 pixels, the 14.75 by 14 proportions of its drawing area.
inline constexpr QSize kAvatarSize{118, 112};

QImage defaultAvatar(QSize size = kAvatarSize);

}  // namespace online
