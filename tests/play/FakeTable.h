#pragma once
// A table that remembers what the engine showed, worded and sounded as the
// real table words and sounds it, and answers its questions from a script;
// waits and flights can run a hook, as real events would.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardText.h"
#include "cards/Random.h"
#include "play/GinGame.h"
#include "table/GinSounds.h"
#include "table/GinTexts.h"
#include "table/ScoreSheetText.h"
#include "tests/common/TestCards.h"

namespace play::testing {

// Everything it does not record stays as quiet as the headless table.
class FakeTable : public QuietEvents {
public:
    std::string status;
    std::vector<std::string> statuses;
    std::vector<std::string> messages;
    std::vector<std::string> questions;  // title|text
    std::vector<std::string> sounds;
    std::vector<rules::HandResult> results;
    bool panelVisible = false;
    std::string caption;
    int flights = 0;
    int pauses = 0;
    std::function<void()> onPause;  // runs inside a pause event
    std::function<void()> onMove;   // runs inside a card's move
    std::function<void()> onDeal;   // runs when the cards are dealt
    std::string player = "Guest";   // the name the caption greets
    table::GinSounds sounder;       // the table's choice of sound files

    void statusChanged(const StatusLine& line) override {
        status = table::statusText(line);
        statuses.push_back(status);
    }
    void playerWelcomed() override { caption = table::welcomeCaption(player); }
    void noticeShown(const Notice& notice) override { messages.push_back(table::noticeText(notice)); }
    void tieOffered(TieQuestion question) override {
        questions.push_back(std::string(table::texts::kNewGameTitle) + "|" + table::tieQuestionText(question));
    }
    void scorePanelShown(bool visible) override { panelVisible = visible; }
    void cardsDealt() override {
        if (onDeal) onDeal();
    }
    void cardMoved(Place, Place, int, int, bool) override {
        ++flights;
        if (onMove) onMove();
    }
    void soundPlayed(Sound sound) override {
        const std::string file = sounder.fileFor(sound);
        if (!file.empty()) sounds.push_back(file);
    }
    void paused(Pause) override {
        ++pauses;
        if (onPause) onPause();
    }
    void handEnded(const rules::HandResult& result) override { results.push_back(result); }
};

// The score panel's labels as the table writes them.
inline table::ScoreSheetText panel(const GinGame& game) { return table::scoreSheetText(game.scoreSheet()); }

using testcards::fullDeck;
using testcards::value;

inline void useDebugDeal(GinGame& game, const std::string& firstCards) {
    const std::vector<int16_t> order = testcards::deckStartingWith(firstCards);
    game.options().debugDeal = true;
    game.options().preparedDeck = [order] { return order; };
}

// Every card of the game in exactly one place: the hands (the drawn card
// while a side holds eleven), the Deck and the Reject stack.
inline std::vector<int> cardsInPlay(const GinGame& game, bool computerHoldsEleven = false) {
    const rules::HandState& s = game.state();
    std::vector<int> values;
    for (int i = 0; i < 10; ++i) values.push_back(s.cards.computerHand[i].value);
    for (int i = 0; i < 10; ++i) values.push_back(s.cards.playerHand[i].value);
    if (s.hasDrawn) values.push_back(s.cards.playerHand[cards::kDrawnSlot].value);
    if (computerHoldsEleven) values.push_back(s.cards.computerHand[cards::kDrawnSlot].value);
    for (const cards::Card& c : s.cards.dealDeck) values.push_back(c.value);
    for (size_t i = 1; i < s.cards.rejectStack.size(); ++i) values.push_back(s.cards.rejectStack[i].value);
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace play::testing
