/*
 * Plays WAV files from the program folder through one cached QSoundEffect per resolved path. The
 * effect played last is stopped before another starts, and setEnabled(false) stops it too. The
 * effects are children of the player.
 */
#include "cardkit/SoundPlayer.h"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "cardkit/ProgramFolder.h"

namespace cardkit {

struct SoundPlayer::Impl {
    bool enabled = true;
    // One effect per file, loaded on first use and kept: the deal plays the
    // same snap twenty times in a row.
    QHash<QString, QSoundEffect*> effects;
    // The effect last started, so a new sound can stop it; the QPointer turns null if that effect
    // is destroyed.
    QPointer<QSoundEffect> current;
};

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent), impl_(std::make_unique<Impl>()) {}
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setEnabled(bool on) {
    impl_->enabled = on;
    if (!on && impl_->current) impl_->current->stop();
}

bool SoundPlayer::isEnabled() const { return impl_->enabled; }

QString SoundPlayer::resolve(const QString& fileName) {
    QString relative = fileName;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (relative.startsWith(QLatin1Char('/'))) relative.remove(0, 1);
    // "\wavs\deal.wav" becomes "wavs/deal.wav" and is kept, while "deal.wav" or "/deal.wav" gains
    // the "wavs/" prefix.
    if (!relative.contains(QLatin1Char('/'))) relative.prepend(QStringLiteral("wavs/"));
    return programFile(relative);
}

void SoundPlayer::play(const QString& fileName) {
    if (!impl_->enabled || fileName.isEmpty()) return;
    const QString path = resolve(fileName);
    if (!FileExists(path)) return;
    // Emitted before the device check, so the signal fires even with no audio output.
    emit playing(path);
    if (QMediaDevices::defaultAudioOutput().isNull()) return;

    QSoundEffect*& effect = impl_->effects[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (impl_->current && impl_->current != effect) impl_->current->stop();
    impl_->current = effect;
    // Stopping first makes a sound that is still playing restart from its beginning.
    effect->stop();
    effect->play();  // starts as soon as the file is loaded
}

}  // namespace cardkit
