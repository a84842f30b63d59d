#pragma once
// Finds the pause factor of a card flight on the first start: the factor
// grows until 150 flight steps, drawing work and pauses together, take at
// least 0.4 seconds. A step pauses kMicrosecondsPerDelayUnit x factor.

namespace tessaro {

class CardSprites;

inline constexpr int kMicrosecondsPerDelayUnit = 10;
inline constexpr int kCalibrationSteps = 150;
inline constexpr double kCalibrationSeconds = 0.4;
inline constexpr int kCalibrationIncrement = 10;

int InitAnimDelay(CardSprites& sprites);

// The time of one flight step for a pause factor.
inline double flightStepSeconds(int delay) {
    // In floating point: the largest stored factor must not overflow.
    return (delay < 1 ? 1.0 : static_cast<double>(delay)) * kMicrosecondsPerDelayUnit / 1e6;
}

}  // namespace tessaro
