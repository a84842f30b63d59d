#pragma once
// The table's animations, one after another: instant changes, pauses, card
// flights and count-ups, played by Qt's animation framework while the window
// goes on handling events. Nothing here waits: adding a step returns at once.
#include <QObject>
#include <deque>
#include <exception>
#include <functional>

class QVariantAnimation;

namespace tessaro {

class AnimationQueue final : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    using Frame = std::function<void(double progress)>;  // 0 at the start, 1 at the end

    explicit AnimationQueue(QObject* parent = nullptr);
    ~AnimationQueue() override;

    void add(Action action);
    void addPause(int milliseconds);
    // `frame` shows each moment of the animation; its last call has progress 1.
    // A completable animation may be cut short by complete().
    void addAnimation(int milliseconds, Frame frame, bool completable = false);

    bool isBusy() const;
    // Completes the running animation at once when it is completable: its
    // last frame shows and the next steps follow. False when there was none.
    bool complete();
    // Drops every step, the running animation included, without showing more.
    void stop();

    // A step that fails drops the rest; the failure is handed here.
    std::function<void(const std::exception&)> onFailure;

signals:
    // Every step has been played.
    void idle();

private:
    struct Step {
        int milliseconds = 0;
        Action action;
        Frame frame;
        bool completable = false;
    };
    void runSteps();
    void start(Step step);
    void finishRunning();
    void fail(const std::exception& e);

    std::deque<Step> steps_;
    QVariantAnimation* running_ = nullptr;
    Frame runningFrame_;
    bool runningCompletable_ = false;
    bool inSteps_ = false;
};

}  // namespace tessaro
