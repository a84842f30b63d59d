#pragma once
// Waits that keep the window alive: pending events are handled while the
// time passes, so clicks and menu commands arrive in the middle of a deal.
// A wait gives up as soon as the window is closing; the caller then leaves
// whatever it was showing.

namespace cardkit {

class Pacer {
public:
    // Waits `milliseconds`, handling every event meanwhile. False when the
    // window is closing, before or during the wait.
    [[nodiscard]] bool wait(int milliseconds);
    // One frame of a card flight (about 1/60 s): the window repaints, user
    // input waits until the card has landed. False as wait().
    [[nodiscard]] bool frame();

    // Scales every wait and flight; 0 makes them instant (tests).
    void setTimeScale(double scale) { scale_ = scale; }
    double timeScale() const { return scale_; }

    void setClosing() { closing_ = true; }
    bool isClosing() const { return closing_; }

private:
    bool spin(int milliseconds, bool userInput);

    double scale_ = 1.0;
    bool closing_ = false;
};

}  // namespace cardkit
