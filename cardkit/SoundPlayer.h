#pragma once
// Asynchronous playing of the program's WAV files.
#include <QObject>
#include <QString>
#include <memory>

namespace cardkit {

// One per program. play() returns at once; a new sound cuts the previous one.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    void setEnabled(bool on);
    bool isEnabled() const;

    // `fileName` is looked up in programFolder()/wavs ("deal.wav"); a path with
    // a folder part ("wavs/deal.wav", "\wavs\deal.wav") is taken relative to the
    // program folder. Silently does nothing when the file is missing or empty,
    // sound is off, or there is no audio device.
    void play(const QString& fileName);

    // The file play() would use for `fileName`.
    static QString resolve(const QString& fileName);

signals:
    // A sound passed the checks and went to the audio device (if there is one).
    void playing(const QString& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace cardkit
