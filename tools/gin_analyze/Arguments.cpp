/*
 * Turns the command-line words into one Request, or into the one-line reason for the first thing
 * refused. A Reader walks the arguments once with a shared index. Each flag checks and consumes
 * its own values, a mode flag may be set only once, and loose words are kept aside. Only after the
 * walk does finish check what depends on the whole line: loose words belong to the default hand
 * mode, the shown-card flags need --advise, and the cards of the hand, settle or advise mode are
 * parsed, counted and checked for repeats.
 */
#include "tools/gin_analyze/Arguments.h"

#include <array>
#include <bit>
#include <charconv>
#include <limits>
#include <sstream>

#include "cards/CardText.h"
#include "play/OptionNames.h"
#include "rules/ExactSolver.h"
#include "tools/gin_analyze/Advice.h"

namespace gin_analyze {
namespace {

constexpr int kMostKnockLimit = 10;  // a knock limit above ten would let a player knock with any hand
// The cards each side showed, as --advise reads them.
constexpr std::array<const char*, 5> kShownFlags = {"--mine-thrown", "--their-thrown", "--their-taken",
                                                    "--their-passed", "--mine-passed"};

// A whole number from `least` to `most`, digits only (no sign, no spaces).
std::optional<uint64_t> wholeNumber(const std::string& text, uint64_t least, uint64_t most) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars into an unsigned type takes no sign and skips no spaces, a number past uint64_t
    // gives an out-of-range error, and a stop before the end means trailing characters, so '-3', '
    // 12' and '12x' are all refused.
    if (text.empty() || error != std::errc() || stop != end || value < least || value > most) return std::nullopt;
    return value;
}

// For example "--limit takes a whole number from 0 to 10, not '12'".
std::string rangeReason(const std::string& flag, uint64_t least, uint64_t most, const std::string& given) {
    return flag + " takes a whole number from " + std::to_string(least) + " to " + std::to_string(most) + ", not '" +
           given + "'";
}

bool distinct(const std::vector<cards::Card>& cards) {
    // A repeated card adds no new bit to the mask, so the bit count falls short of the card count:
    // two copies of one card give one bit against a size of two.
    return std::popcount(rules::cardMask(cards)) == static_cast<int>(cards.size());
}

// The cards of the words, or the reason: the first word that is no card.
std::variant<std::vector<cards::Card>, std::string> cardsOf(const std::vector<std::string>& words) {
    std::vector<cards::Card> all;
    for (const std::string& text : words) {
        std::istringstream split(text);  // a settled hand comes as one argument
        for (std::string word; split >> word;) {
            // One word may parse to several cards, all appended; an empty parse counts as no card.
            // An argument of only spaces yields no words and so an empty list.
            const auto read = cards::parseCards(word);
            if (!read || read->empty()) return "not a card: '" + word + "'";
            all.insert(all.end(), read->begin(), read->end());
        }
    }
    return all;
}

// Reads as, for example, "the defender has 10 cards, not 9".
std::string countReason(const std::string& whose, size_t count, const std::string& wanted) {
    return whose + " has " + wanted + " cards, not " + std::to_string(count);
}

// args_ is held by reference, so a Reader must not outlive the vector it was given; readArguments
// uses it only for the one call.
class Reader {
public:
    explicit Reader(const std::vector<std::string>& args) : args_(args) {}

    std::variant<Request, std::string> read() {
        // The loop's ++i_ steps past the last value a flag consumed, since value leaves i_ on that
        // value.
        for (i_ = 0; i_ < args_.size(); ++i_)
            if (!readOne()) return reason_;
        return finish();
    }

private:
    // Reads the argument at i_ and its values; false with reason_ set when it is refused.
    bool readOne() {
        const std::string& a = args_[i_];
        // The count after --selfplay or --compare lands in the same field as --hands, so whichever
        // comes last wins.
        if (a == "--selfplay" || a == "--compare")
            return chooseMode(a == "--selfplay" ? Mode::SelfPlay : Mode::Compare, a) && count(a, request_.hands);
        if (a == "--hands") return count(a, request_.hands);
        // Both players follow --match directly, each consumed by its own contender call.
        if (a == "--match") return chooseMode(Mode::Match, a) && contender(a, request_.a) && contender(a, request_.b);
        if (a == "--settle") return chooseMode(Mode::Settle, a) && value(a, 2);
        if (a == "--advise") {
            if (!chooseMode(Mode::Advise, a) || !value(a, 1)) return false;
            advise_ = args_[i_];
            return true;
        }
        // A flag's index in kShownFlags picks its slot in shown_; the text is kept as given and
        // parsed only in advising.
        for (size_t flag = 0; flag < kShownFlags.size(); ++flag) {
            if (a != kShownFlags[flag]) continue;
            if (!value(a, 1)) return false;
            shown_[flag] = args_[i_];
            // Set even for an empty value, so finish still refuses the flag outside --advise.
            shownGiven_ = true;
            return true;
        }
        if (a == "--seed") {
            if (!value(a, 1)) return false;
            const auto seed = wholeNumber(args_[i_], 0, std::numeric_limits<uint64_t>::max());
            if (!seed) return refuse(rangeReason(a, 0, std::numeric_limits<uint64_t>::max(), args_[i_]));
            request_.seed = *seed;
            return true;
        }
        if (a == "--limit") {
            if (!value(a, 1)) return false;
            const auto limit = wholeNumber(args_[i_], 0, kMostKnockLimit);
            if (!limit) return refuse(rangeReason(a, 0, kMostKnockLimit, args_[i_]));
            request_.knockLimit = static_cast<int>(*limit);
            return true;
        }
        if (a == "--variant") {
            if (!value(a, 1)) return false;
            const auto variant = play::variantNamed(args_[i_]);
            if (!variant) return refuse("--variant takes simple, standard or oklahoma, not '" + args_[i_] + "'");
            request_.variant = *variant;
            return true;
        }
        if (a == "--json") {
            request_.json = true;
            return true;
        }
        // Any other word, including one with a single dash, is kept as card text for the hand
        // mode.
        if (a.starts_with("--")) return refuse("unknown option " + a);
        words_.push_back(a);
        return true;
    }

    std::variant<Request, std::string> finish() {
        // Stray words are refused before anything is parsed, so "--compare 5 AS" names 'AS'.
        if (request_.mode != Mode::Hand && !words_.empty()) return "unexpected argument '" + words_.front() + "'";
        if (shownGiven_ && request_.mode != Mode::Advise) return std::string("the cards shown go with --advise");
        if (request_.mode == Mode::Settle) return settling();
        if (request_.mode == Mode::Advise) return advising();
        if (request_.mode != Mode::Hand) return request_;
        auto hand = cardsOf(words_);
        if (auto* reason = std::get_if<std::string>(&hand)) return *reason;
        request_.hand = std::get<std::vector<cards::Card>>(std::move(hand));
        if (request_.hand.size() != 10 && request_.hand.size() != 11)
            return countReason("a hand", request_.hand.size(), "10 or 11");
        if (!distinct(request_.hand)) return std::string("a card appears twice");
        return request_;
    }

    std::variant<Request, std::string> settling() {
        auto knocker = cardsOf({settle_[0]});
        if (auto* reason = std::get_if<std::string>(&knocker)) return *reason;
        auto defender = cardsOf({settle_[1]});
        if (auto* reason = std::get_if<std::string>(&defender)) return *reason;
        request_.hand = std::get<std::vector<cards::Card>>(std::move(knocker));
        request_.defender = std::get<std::vector<cards::Card>>(std::move(defender));
        if (request_.hand.size() != 10 && request_.hand.size() != 11)
            return countReason("the knocker", request_.hand.size(), "10 or 11");
        if (request_.defender.size() != 10) return countReason("the defender", request_.defender.size(), "10");
        std::vector<cards::Card> both = request_.hand;
        // Checking both hands joined refuses a card held by both sides, which two separate checks
        // would let through.
        both.insert(both.end(), request_.defender.begin(), request_.defender.end());
        if (!distinct(both)) return std::string("a card appears twice");
        return request_;
    }

    std::variant<Request, std::string> advising() {
        auto hand = cardsOf({advise_});
        if (auto* reason = std::get_if<std::string>(&hand)) return *reason;
        request_.hand = std::get<std::vector<cards::Card>>(std::move(hand));
        if (request_.hand.size() != 10 && request_.hand.size() != 11)
            return "--advise takes 10 or 11 cards, not " + std::to_string(request_.hand.size());
        if (!distinct(request_.hand)) return std::string("a card appears twice in --advise");
        // The pointers follow the order of kShownFlags, so shown_[flag] fills the list of that
        // same flag.
        std::vector<cards::Card>* lists[] = {&request_.mineThrown, &request_.theirThrown, &request_.theirTaken,
                                             &request_.theirPassed, &request_.minePassed};
        for (size_t flag = 0; flag < kShownFlags.size(); ++flag) {
            // A flag not given leaves an empty string, which reads as an empty list.
            auto read = cardsOf({shown_[flag]});
            if (auto* reason = std::get_if<std::string>(&read)) return *reason;
            *lists[flag] = std::get<std::vector<cards::Card>>(std::move(read));
            if (!distinct(*lists[flag])) return std::string("a card appears twice in ") + kShownFlags[flag];
        }
        // The hand and lists are checked together as a position; any reason found there refuses
        // the request.
        const auto position = advicePosition(request_);
        if (const auto* reason = std::get_if<std::string>(&position)) return *reason;
        return request_;
    }

    bool refuse(std::string reason) {
        reason_ = std::move(reason);
        return false;
    }

    // Steps over the flag to its first value, checking that `values` follow it.
    bool value(const std::string& flag, size_t values) {
        // The indices i_+1 to i_+values must exist: with three arguments and --settle at index 0,
        // 0+2 < 3 passes.
        if (i_ + values >= args_.size()) return refuse(flag + (values == 1 ? " needs a value" : " needs two values"));
        // For --settle both values are copied here and i_ moves to the second; every other caller
        // asks for one value, and i_ lands on it for the caller to read.
        if (flag == "--settle") settle_ = {args_[i_ + 1], args_[i_ + 2]};
        i_ += flag == "--settle" ? values : 1;
        return true;
    }

    bool chooseMode(Mode mode, const std::string& flag) {
        // Any mode already set, even the same one, is refused; Hand is the default and has no flag
        // of its own.
        if (request_.mode != Mode::Hand)
            return refuse(flag + ": one of --selfplay, --compare, --match, --settle and --advise at a time");
        request_.mode = mode;
        return true;
    }

    bool count(const std::string& flag, long& hands) {
        if (!value(flag, 1)) return false;
        // At least one hand, at most kMostHands.
        const auto n = wholeNumber(args_[i_], 1, kMostHands);
        if (!n) return refuse(rangeReason(flag, 1, kMostHands, args_[i_]));
        hands = static_cast<long>(*n);
        return true;
    }

    bool contender(const std::string& flag, play::Contender& side) {
        // This second refuse replaces the reason value set, so a missing player reads "--match
        // needs two players".
        if (!value(flag, 1)) return refuse(flag + " needs two players");
        const auto named = play::contenderNamed(args_[i_]);
        if (!named)
            return refuse("unknown player '" + args_[i_] +
                          "' (classic, expert, greedy, master, master-noinfer, master-nolook)");
        side = *named;
        return true;
    }

    const std::vector<std::string>& args_;
    size_t i_ = 0;
    Request request_;
    std::vector<std::string> words_;
    // The knocker's and defender's texts, parsed only in settling.
    std::array<std::string, 2> settle_;
    std::string advise_;
    // Indexed as kShownFlags; empty where a flag was not given.
    std::array<std::string, kShownFlags.size()> shown_;
    bool shownGiven_ = false;
    std::string reason_;
};

}  // namespace

std::variant<Request, std::string> readArguments(const std::vector<std::string>& args) { return Reader(args).read(); }

}  // namespace gin_analyze
