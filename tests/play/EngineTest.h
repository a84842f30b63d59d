#pragma once
// The engine on its fake table for one test: Standard rules, a seeded
// generator, and a check at the end that no procedure logged a failure.
#include <gtest/gtest.h>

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
        game.attachView(&table);
        game.setVariant(Variant::Standard);
    }
    void TearDown() override {
        const std::string text = log_.logged();
        if (!text.empty() && !failureExpected) ADD_FAILURE() << "a failure was logged:\n" << text;
        cards::setProgramRandom(nullptr);
    }

    void deal(const std::string& cards) {
        useDebugDeal(game, cards);
        game.mnuPlayRummy_Click();
    }
    const rules::HandState& state() const { return game.state(); }
    // The player draws from the Deck and lets the drawn card go.
    void playerDrawsAndThrowsIt() {
        game.picDeal_Click();
        game.DiscardPlayerCard(cards::kDrawnSlot);
    }

    LogWatch log_;
    bool failureExpected = false;  // a test that provokes a logged failure sets it
    FakeTable table;
    GinGame game;
};

}  // namespace play::testing
