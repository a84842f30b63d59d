#pragma once
// The engine on its fake table for one test: Standard rules, a seeded
// generator, and a check at the end that no procedure logged a failure.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "FakeTable.h"
#include "LogWatch.h"
#include "cards/Random.h"
#include "play/GinGame.h"

namespace play::testing {

class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(const std::string& logPrefix) : log_(logPrefix) {}

    void SetUp() override {
        cards::setProgramRandom(std::make_shared<cards::EngineRandom>(42));
        game.attachEvents(&table);
        game.setVariant(Variant::Standard);
    }
    void TearDown() override {
        const std::string text = log_.logged();
        if (!text.empty() && !failureExpected) ADD_FAILURE() << "a failure was logged:\n" << text;
        cards::setProgramRandom(nullptr);
    }

    void deal(const std::string& cards) {
        useDebugDeal(game, cards);
        game.newHand();
    }
    // Answers the tie on offer with the next scripted answer (No when none is left).
    void answerQuestion() {
        if (game.phase() != Phase::TieOffered) return;
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        game.answerQuestion(yes);
    }
    const rules::HandState& state() const { return game.state(); }
    // The player draws from the Deck and lets the drawn card go.
    void playerDrawsAndThrowsIt() {
        game.drawFromDeck();
        game.discard(cards::kDrawnSlot);
    }

    LogWatch log_;
    bool failureExpected = false;  // a test that provokes a logged failure sets it
    FakeTable table;
    std::deque<bool> answers;  // Yes/No replies to the tie, in order
    GinGame game;
};

}  // namespace play::testing
