#pragma once
// The strategy advisor: keeps the strategy list's colours, shows the best play
// of a dealt hand and judges the player's holds. A wrong hold is refused once
// per hand, with the best play marked in red and a warning sound.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "poker/Category.h"
#include "poker/HandTutor.h"
#include "tutor/HoldJudgement.h"
#include "tutor/StrategyColours.h"
#include "tutor/StrategyList.h"

namespace tutor {

// The strategy list on screen; label i stands for line i (category i + 1 of the written list).
class StrategyView {
public:
    virtual ~StrategyView() = default;
    virtual void paintLabel(int index, const LabelColours& colours) = 0;
};

class Advisor : public poker::HandTutor {
public:
    explicit Advisor(StrategyView& view);

    void resetToStripes() override;
    void showBestPlay(int16_t bestCategory) override;
    poker::HoldVerdict judgeHolds(const poker::PokerHand& dealt, unsigned heldMask, int16_t bestCategory) override;
    void showWin(int16_t category) override;

    // True once a draw of the current hand has been refused.
    bool isErrorShown() const { return isErrorShown_; }

    void setMode(TutorMode mode) { mode_ = mode; }
    // Holds are valued in this game at this bet.
    void setGame(poker::GameId game, int coins) {
        game_ = game;
        coins_ = coins;
    }
    TutorMode mode() const { return mode_; }
    // The list taught in the strategy list mode; null or the written list of
    // Jacks or Better: the 21 categories. Repaints the stripes.
    void setList(const StrategyList* list);
    const StrategyList* list() const { return list_; }
    int lineCount() const { return static_cast<int>(colours_.size()); }
    // Where the advisor finds the dealt hand when it is told only its category.
    void setDealtHandSource(std::function<Hand()> source) { dealtHand_ = std::move(source); }
    // Per credit bet; out of range means the default.
    void setExactTolerance(double tolerance);
    double exactTolerance() const { return tolerance_; }
    // Off: a refusal does not reveal the best play in the list.
    void setRevealOnMistake(bool on) { revealOnMistake_ = on; }

    // The judgement of the latest draw request; none once it is handed on.
    const std::optional<HoldJudgement>& lastJudgement() const { return last_; }
    // Told of every judgement, the hold let through after a refusal included.
    std::function<void(const HoldJudgement&)> onJudged;
    const std::vector<LabelColours>& colours() const { return colours_; }

private:
    void paint(int16_t category, const LabelColours& colours);
    void paintLine(int line, const LabelColours& colours);
    // A list of lines of its own rather than the written categories.
    bool teachesOwnLines() const { return list_ && list_->kind != ListKind::Written; }

    StrategyView& view_;
    std::vector<LabelColours> colours_;
    const StrategyList* list_ = nullptr;
    std::function<Hand()> dealtHand_;
    bool isErrorShown_ = false;
    TutorMode mode_ = TutorMode::StrategyList;
    double tolerance_ = kDefaultExactTolerance;
    bool revealOnMistake_ = true;
    poker::GameId game_ = poker::kDefaultGame;
    int coins_ = poker::kMaxCoins;
    std::optional<HoldJudgement> last_;
};

// The warning sound for a refused draw with `heldCount` cards held.
// The strategy list by itself, without the exact values that back it at the
// table: what the analysis of the list's own return and of where it parts
// from the exact values asks.
class PureListAdvisor final : public Advisor {
public:
    explicit PureListAdvisor(StrategyView& view) : Advisor(view) { setMode(TutorMode::ListOnly); }
};

const char* warningSoundFor(int heldCount);

}  // namespace tutor
