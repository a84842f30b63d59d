/*
 * Runs a first-in, first-out queue of steps on the Qt event loop. Actions and zero-length steps
 * run at once. Timed pauses and animations each get a QVariantAnimation from 0 to 1 that holds the
 * queue until it finishes, and finishRunning then resumes the queue. idle is emitted whenever
 * nothing is left, and an exception from a step clears the queue and reaches onFailure.
 */
#include "tessaro/AnimationQueue.h"

#include <QVariantAnimation>

namespace tessaro {

AnimationQueue::AnimationQueue(QObject* parent) : QObject(parent) {}

// Stopping first disconnects any running animation, so no callback can reach a half-destroyed
// queue.
AnimationQueue::~AnimationQueue() { stop(); }

void AnimationQueue::add(Action action) {
    steps_.push_back({0, std::move(action), {}, false});
    runSteps();
}

void AnimationQueue::addPause(int milliseconds) {
    steps_.push_back({milliseconds, {}, {}, false});
    runSteps();
}

void AnimationQueue::addAnimation(int milliseconds, Frame frame, bool completable) {
    steps_.push_back({milliseconds, {}, std::move(frame), completable});
    runSteps();
}

bool AnimationQueue::isBusy() const { return running_ != nullptr || !steps_.empty(); }

bool AnimationQueue::complete() {
    // Only a running animation that was added as completable can be skipped to its end.
    if (!running_ || !runningCompletable_) return false;
    running_->setCurrentTime(running_->duration());  // shows the last frame and finishes
    return true;
}

void AnimationQueue::stop() {
    steps_.clear();
    if (!running_) return;
    QVariantAnimation* running = running_;
    running_ = nullptr;
    runningFrame_ = nullptr;
    // Disconnecting before stop keeps the finished signal from calling finishRunning and
    // restarting the queue.
    running->disconnect(this);
    running->stop();
    running->deleteLater();
}

void AnimationQueue::fail(const std::exception& e) {
    stop();
    if (onFailure) onFailure(e);
}

// Instant steps run here one after another until a step takes time. A step
// may add steps or stop the queue; those run in this same loop.
void AnimationQueue::runSteps() {
    // A step that adds steps only queues them here, and the outer loop runs them.
    if (inSteps_) return;
    inSteps_ = true;
    while (!running_ && !steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        try {
            if (step.action) {
                step.action();
            } else if (step.milliseconds <= 0) {
                // A zero-length animation shows only its last frame.
                if (step.frame) step.frame(1.0);
            } else {
                start(std::move(step));
            }
        } catch (const std::exception& e) {
            // fail empties the queue, so the loop ends after the throw.
            fail(e);
        }
    }
    inSteps_ = false;
    if (!isBusy()) emit idle();
}

void AnimationQueue::start(Step step) {
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(step.milliseconds);
    running_ = animation;
    runningFrame_ = std::move(step.frame);
    runningCompletable_ = step.completable;
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (!runningFrame_) return;
        try {
            runningFrame_(value.toDouble());
        } catch (const std::exception& e) {
            fail(e);
        }
    });
    connect(animation, &QVariantAnimation::finished, this, [this] { finishRunning(); });
    if (runningFrame_) runningFrame_(0.0);  // the first frame shows at once, not at the first tick
    animation->start();
}

void AnimationQueue::finishRunning() {
    if (!running_) return;
    // Deleted later because this runs inside the animation's own finished signal.
    running_->deleteLater();
    running_ = nullptr;
    runningFrame_ = nullptr;
    runSteps();
}

}  // namespace tessaro
