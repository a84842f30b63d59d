#pragma once
// The command line of gin-analyze, read into one request or refused with a
// one-line reason.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cards/Card.h"
#include "play/GinOptions.h"
#include "play/HeadToHead.h"

namespace gin_analyze {

// More hands than this would take days and more memory than a desktop has.
inline constexpr long kMostHands = 10'000'000;

enum class Mode { Hand, SelfPlay, Compare, Match, Settle, Advise };

struct Request {
    Mode mode = Mode::Hand;
    std::vector<cards::Card> hand;      // Hand: 10 or 11 cards; Settle: the knocker's 10 or 11
    std::vector<cards::Card> defender;  // Settle: the defender's 10
    // Advise: the cards each side showed, each list in the order the cards went.
    std::vector<cards::Card> mineThrown, theirThrown, theirTaken, theirPassed, minePassed;
    int knockLimit = 10;
    long hands = 1000;
    uint64_t seed = 1;
    play::Contender a{}, b{};
    play::Variant variant = play::Variant::Standard;
    bool json = false;
};

// The request, or the reason it is refused ("--seed takes ...", without the program's name).
std::variant<Request, std::string> readArguments(const std::vector<std::string>& args);

}  // namespace gin_analyze
