#pragma once
// Waits that keep the window alive: pending events are handled while the
// time passes, so clicks and menu commands arrive in the middle of a deal.
#include <QElapsedTimer>

namespace tutor {

class Pacer {
public:
    // Waits `milliseconds`, handling every event meanwhile. Throws
    // poker::RoundAborted once the window is closing.
    void wait(int milliseconds);
    // One frame of a card flight (about 1/60 s): the window repaints, user
    // input waits until the card has landed.
    void frame();

    // Scales every wait and flight; 0 makes them instant (tests).
    void setTimeScale(double scale) { scale_ = scale; }
    double timeScale() const { return scale_; }

    void setClosing() { closing_ = true; }
    bool isClosing() const { return closing_; }

private:
    void checkClosing() const;
    void spin(int milliseconds, bool userInput);

    double scale_ = 1.0;
    bool closing_ = false;
};

}  // namespace tutor
