/*
 * Keeps an on/off switch for sounds and turns a sound's file name into a path inside the program's
 * folder. play returns early when the switch is off or the resolved file does not exist.
 */
#include "table/SoundPlayer.h"

#include "table/ProgramFolder.h"

namespace table {

struct SoundPlayer::Impl {
  bool enabled = true;
};

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent), impl_(std::make_unique<Impl>()) {}
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setEnabled(bool on) {
  impl_->enabled = on;
}

bool SoundPlayer::isEnabled() const {
  return impl_->enabled;
}

QString SoundPlayer::resolve(const QString& fileName) {
  QString relative = fileName;
  // Backslashes become slashes and leading slashes are dropped, so "\\knock.wav" ends up as
  // "wavs/knock.wav", the same as a bare name.
  relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (relative.startsWith(QLatin1Char('/'))) relative.remove(0, 1);
  if (!relative.contains(QLatin1Char('/'))) relative.prepend(QStringLiteral("wavs/"));
  return programFile(relative);
}

void SoundPlayer::play(const QString& fileName) {
  if (!impl_->enabled || !FileExists(resolve(fileName))) return;
}

}  // namespace table
