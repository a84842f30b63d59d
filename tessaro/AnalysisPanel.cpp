/*
 * Shows, beside the table, how each draw compared with the best hold of the dealt cards, and keeps
 * a running tally of mistakes. recordDraw checks the deal and asks the list advisor which holds it
 * accepts. The analysis then rates every hold into a review, which is added to the tally before
 * the per-hand section and the totals are refreshed. The per-hand widgets stay hidden until the
 * first valid draw, while the totals show from construction. The shared draw tables are requested
 * on a background thread during construction, ahead of the first draw.
 */
#include "tessaro/AnalysisPanel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <bitset>
#include <thread>
#include <vector>

#include "cardkit/LocaleNumbers.h"
#include "cardkit/SuitSymbols.h"
#include "poker/analysis/DrawTables.h"
#include "poker/analysis/ListJudgement.h"
#include "tutor/Advisor.h"

namespace tessaro {
namespace {

namespace an = poker::analysis;

// The colours of the dark panel: kGood and kCost tint the verdict line and kWarning the
// strategy-list note.
const QColor kPanel(24, 26, 30);
const QColor kInk(226, 229, 234);
const QColor kMuted(140, 147, 160);
const QColor kGood(110, 208, 130);
const QColor kCost(255, 128, 112);
const QColor kWarning(245, 190, 80);
// How many of the best-valued holds the table always lists; beyond these, only the player's and
// the listed holds appear.
constexpr int kTopHolds = 5;

// The strategy list the analysis asks the advisor about; nobody sees it.
struct NoStrategyList final : tutor::StrategyView {
    // Paints nothing, so the advisor can be consulted without any list on screen.
    void paintLabel(int, const tutor::LabelColours&) override {}
};

QString rankText(int card) {
    // Indexed by card / 4, so cards 0-3 are aces and cards 48-51 are kings.
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(kRanks[card / 4]);
}

QString cardHtml(int card) {
    // Symbols are indexed by card % 4 in the order heart, spade, diamond, club. Red cards get a
    // light red instead of the panel ink.
    static const QChar kSuits[] = {QChar(0x2665), QChar(0x2660), QChar(0x2666), QChar(0x2663)};
    const bool red = cardkit::isRed(cardkit::suitOfCard(card));
    return QStringLiteral("<span style='color:%1'>%2%3</span>")
        .arg(red ? QStringLiteral("#ff7a70") : kInk.name(), rankText(card), kSuits[card % 4]);
}

QString holdHtml(const an::Hand& dealt, unsigned mask) {
    // An empty mask means every card is thrown away.
    if (mask == 0) {
        return QStringLiteral("<span style='color:%1'>%2</span>")
            .arg(kMuted.name(), QCoreApplication::translate("tessaro::AnalysisPanel", "draw five"));
    }
    QStringList cards;
    // Cards are listed in slot order, one for each set bit of the mask.
    for (int slot = 0; slot < 5; ++slot)
        if (mask & (1u << slot)) cards << cardHtml(dealt[slot]);
    return cards.join(QStringLiteral("&nbsp;"));
}

// Expected credits back on the 5-credit hand.
QString creditsText(double perCredit) { return cardkit::localNumber(perCredit * an::kCreditsPerHand, 3); }

bool isValidDeal(const std::array<int, 5>& cards) {
    // One bit per card value catches a repeat, so {3, 7, 3, ...} fails at the third card.
    std::bitset<52> seen;
    for (int v : cards) {
        if (v < 0 || v > 51 || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

QLabel* makeLabel(QWidget* parent, const QColor& ink, int pixelSize, bool bold = false) {
    auto* l = new QLabel(parent);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ink);
    l->setPalette(pal);
    l->setTextFormat(Qt::RichText);
    return l;
}

QLabel* sectionHeading(QWidget* parent, const QString& text) {
    QLabel* l = makeLabel(parent, kMuted, 11, true);
    l->setText(text.toUpper());
    l->setContentsMargins(0, 8, 0, 2);
    return l;
}

// Five small cards, the held ones bright and the others faded.
class HoldChips final : public QWidget {
public:
    // Five 26-pixel chips with 4-pixel gaps make 146 by 36 pixels, because the gap after the last
    // chip is dropped.
    explicit HoldChips(QWidget* parent) : QWidget(parent) { setFixedSize(5 * kStep - kGap, kHeight); }

    // Hides QWidget::show() by name. This version stores the hand and mask and schedules a
    // repaint.
    void show(const an::Hand& dealt, unsigned mask) {
        dealt_ = dealt;
        mask_ = mask;
        hasHand_ = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Until the first show call the widget paints nothing.
        if (!hasHand_) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (int slot = 0; slot < 5; ++slot) {
            // Held slots are fully opaque and thrown slots are drawn at 28% opacity.
            p.setOpacity(mask_ & (1u << slot) ? 1.0 : 0.28);
            // The half-pixel inset keeps the 1-pixel outline on whole pixels inside the widget.
            paintChip(p, QRectF(slot * kStep + 0.5, 0.5, kWidth - 1, kHeight - 1), dealt_[slot]);
        }
    }

private:
    static constexpr int kWidth = 26, kHeight = 36, kGap = 4, kStep = kWidth + kGap;

    static void paintChip(QPainter& p, const QRectF& box, int card) {
        const cardkit::Suit suit = cardkit::suitOfCard(card);
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 3, 3);
        QFont f = p.font();
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(cardkit::suitInk(suit));
        p.drawText(box.adjusted(0, 1, 0, 0), Qt::AlignHCenter | Qt::AlignTop, rankText(card));
        p.setPen(Qt::NoPen);
        p.setBrush(cardkit::suitInk(suit));
        // The suit symbol fills a 12-pixel square, centred horizontally, whose bottom sits 4
        // pixels above the chip's bottom.
        p.drawPath(cardkit::suitSymbol(suit, QRectF(box.center().x() - 6, box.bottom() - 16, 12, 12)));
    }

    an::Hand dealt_{};
    unsigned mask_ = 0;
    bool hasHand_ = false;
};

// The best few holds by value, then the player's and the list's holds if
// they rank lower, each with its place among all 32.
QString topHoldsHtml(const an::DrawReview& review) {
    std::vector<const an::HoldValue*> ranked;
    for (const an::HoldValue& hold : review.holds) ranked.push_back(&hold);
    // Highest value comes first. The stable sort keeps equal-valued holds in their review.holds
    // order, which fixes their places.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const an::HoldValue* a, const an::HoldValue* b) { return a->valueUnits() > b->valueUnits(); });

    QString rows = QStringLiteral("<table width='100%' cellspacing='0' cellpadding='2'>");
    for (size_t place = 0; place < ranked.size(); ++place) {
        const an::HoldValue& hold = *ranked[place];
        const bool isPlayers = hold.heldMask == review.playerMask;
        // listMasks has one bit per hold, indexed by the hold's 5-bit mask, so all 32 holds fit in
        // 32 bits.
        const bool isListed = review.listMasks & (1u << hold.heldMask);
        // Below the top kTopHolds, only the player's and the listed holds get a row. place still
        // counts every hold, so each shown number is the hold's true rank.
        if (place >= kTopHolds && !isPlayers && !isListed) continue;
        QStringList tags;
        if (isPlayers) tags << AnalysisPanel::tr("yours");
        if (isListed) tags << AnalysisPanel::tr("list");
        rows += QStringLiteral(
                    "<tr><td style='color:%1'>%2</td><td>%3</td><td align='right'>%4</td>"
                    "<td align='right' style='color:%1'>%5</td></tr>")
                    .arg(kMuted.name(), QString::number(place + 1), holdHtml(review.dealt, hold.heldMask),
                         creditsText(hold.value()), tags.join(QStringLiteral(", ")));
    }
    return rows + QStringLiteral("</table>");
}

}  // namespace

struct AnalysisPanel::Parts {
    an::SessionTally tally;
    // A std::jthread joins when Parts is destroyed, so destroying the panel waits for this thread
    // to finish.
    std::jthread warmUp;  // builds the shared draw tables off the window's thread

    QLabel* placeholder = nullptr;
    QWidget* handBlock = nullptr;
    HoldChips* playerChips = nullptr;
    HoldChips* bestChips = nullptr;
    QLabel* playerValue = nullptr;
    QLabel* bestValue = nullptr;
    QLabel* difference = nullptr;
    QLabel* listVerdict = nullptr;
    QLabel* topHolds = nullptr;

    QLabel* hands = nullptr;
    QLabel* exact = nullptr;
    QLabel* cost = nullptr;
    QLabel* share = nullptr;
    QLabel* staked = nullptr;
};

AnalysisPanel::AnalysisPanel(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {
    setObjectName("analysisPanel");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanel);
    setPalette(pal);
    setFixedWidth(300);

    Parts& p = *parts_;
    // The game reports every draw, shown or not: have the tables ready before the first one.
    p.warmUp = std::jthread([] { an::DrawTables::instance(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 14);
    column->setSpacing(4);

    QLabel* title = makeLabel(this, kInk, 15, true);
    title->setText(tr("Hold Analysis"));
    column->addWidget(title);
    QLabel* unit = makeLabel(this, kMuted, 11);
    unit->setText(tr("Values are the credits each hold returns on average from a 5-credit hand."));
    unit->setWordWrap(true);
    column->addWidget(unit);

    column->addWidget(sectionHeading(this, tr("Last draw")));
    p.placeholder = makeLabel(this, kMuted, 12);
    p.placeholder->setText(tr("Play a hand to see what your hold was worth."));
    p.placeholder->setWordWrap(true);
    column->addWidget(p.placeholder);

    p.handBlock = new QWidget(this);
    auto* grid = new QGridLayout(p.handBlock);
    grid->setContentsMargins(0, 2, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    // Builds one row of caption, chips and value, and writes the new widgets into the Parts
    // pointers passed by reference.
    const auto addRow = [&](int row, const QString& caption, HoldChips*& chips, QLabel*& value) {
        QLabel* c = makeLabel(p.handBlock, kMuted, 12);
        c->setText(caption);
        chips = new HoldChips(p.handBlock);
        value = makeLabel(p.handBlock, kInk, 14, true);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(c, row, 0);
        grid->addWidget(chips, row, 1);
        grid->addWidget(value, row, 2);
    };
    addRow(0, tr("Yours"), p.playerChips, p.playerValue);
    addRow(1, tr("Best"), p.bestChips, p.bestValue);
    p.playerValue->setObjectName("playerValue");
    p.bestValue->setObjectName("bestValue");
    grid->setColumnStretch(2, 1);
    column->addWidget(p.handBlock);

    p.difference = makeLabel(this, kInk, 13, true);
    p.difference->setObjectName("difference");
    p.difference->setContentsMargins(0, 4, 0, 0);
    column->addWidget(p.difference);

    p.listVerdict = makeLabel(this, kWarning, 12);
    p.listVerdict->setObjectName("listVerdict");
    p.listVerdict->setWordWrap(true);
    p.listVerdict->setContentsMargins(8, 6, 8, 6);
    p.listVerdict->setStyleSheet(
        QStringLiteral("QLabel { background: #3a3120; border: 1px solid #6b5526; border-radius: 4px; }"));
    column->addWidget(p.listVerdict);

    column->addWidget(sectionHeading(this, tr("Best holds of this deal")));
    p.topHolds = makeLabel(this, kInk, 12);
    p.topHolds->setObjectName("topHolds");
    column->addWidget(p.topHolds);

    column->addWidget(sectionHeading(this, tr("Since the program started")));
    auto* totals = new QGridLayout;
    totals->setHorizontalSpacing(10);
    totals->setVerticalSpacing(3);
    // Adds a caption and a right-aligned value label named for lookup, and returns the value label
    // for Parts to keep.
    const auto addTotal = [&](int row, const QString& caption, const char* name) {
        QLabel* c = makeLabel(this, kMuted, 12);
        c->setText(caption);
        QLabel* v = makeLabel(this, kInk, 12, true);
        v->setObjectName(name);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(c, row, 0);
        totals->addWidget(v, row, 1);
        return v;
    };
    p.hands = addTotal(0, tr("Hands played"), "handsPlayed");
    p.exact = addTotal(1, tr("Played exactly right"), "exactHands");
    p.cost = addTotal(2, tr("Cost of mistakes"), "mistakeCost");
    // The share and what it is a share of sit on rows of their own: together
    // they outgrow the panel's width in a long session.
    p.share = addTotal(3, tr("Share of stakes"), "mistakeShare");
    p.staked = addTotal(4, tr("Credits staked"), "stakedCredits");
    column->addLayout(totals);
    column->addStretch(1);

    // The per-draw widgets stay hidden until showReview runs; the totals start at zero.
    p.handBlock->hide();
    p.difference->hide();
    p.listVerdict->hide();
    p.topHolds->hide();
    showTally();
}

AnalysisPanel::~AnalysisPanel() = default;

const poker::analysis::SessionTally& AnalysisPanel::tally() const { return parts_->tally; }

void AnalysisPanel::recordDraw(const std::array<int, 5>& dealtCards, unsigned heldMask) {
    // A bad deal leaves the tally and every label as they were.
    if (!isValidDeal(dealtCards)) return;
    // Sets one bit for each hold mask that the pure list advisor accepts for these cards.
    const uint32_t listMasks =
        an::holdsTutorAccepts(dealtCards, an::tutorsWithOwnScreen<tutor::PureListAdvisor, NoStrategyList>());
    const an::DrawReview review = an::reviewDraw(dealtCards, heldMask, listMasks);
    // The tally is updated before showTally reads it.
    parts_->tally.add(review);
    showReview(review);
    showTally();
}

void AnalysisPanel::showReview(const an::DrawReview& review) {
    Parts& p = *parts_;
    // The placeholder is hidden from the first reviewed draw onward.
    p.placeholder->hide();
    p.handBlock->show();
    p.playerChips->show(review.dealt, review.playerMask);
    p.bestChips->show(review.dealt, review.bestMask);
    // Both values are per-credit figures, which creditsText converts to credits for the whole
    // hand.
    p.playerValue->setText(creditsText(review.player().value()));
    p.bestValue->setText(creditsText(review.best().value()));

    if (review.isExact()) {
        p.difference->setText(
            QStringLiteral("<span style='color:%1'>%2</span>").arg(kGood.name(), tr("Exactly right")));
    } else {
        // creditsText multiplies by kCreditsPerHand again, so the text shows costCredits itself.
        p.difference->setText(
            QStringLiteral("<span style='color:%1'>%2</span>")
                .arg(kCost.name(),
                     tr("This hold cost %1 credits").arg(creditsText(review.costCredits() / an::kCreditsPerHand))));
    }
    p.difference->show();

    const an::Hand& dealt = review.dealt;
    // Other verdicts keep the old text, and the note is hidden below.
    switch (review.verdict) {
        case an::ListVerdict::MissesBest:
            p.listVerdict->setText(tr("The strategy list disagrees with the exact values here: it asks for %1 (%2), "
                                      "but %3 is worth %4.")
                                       .arg(holdHtml(dealt, review.bestListHold().heldMask),
                                            creditsText(review.bestListHold().value()),
                                            holdHtml(dealt, review.bestMask), creditsText(review.best().value())));
            break;
        case an::ListVerdict::AcceptsWorse:
            p.listVerdict->setText(tr("The strategy list also accepts %1, which is worth less (%2).")
                                       .arg(holdHtml(dealt, review.worstListHold().heldMask),
                                            creditsText(review.worstListHold().value())));
            break;
        default: break;
    }
    p.listVerdict->setVisible(review.verdict == an::ListVerdict::MissesBest ||
                              review.verdict == an::ListVerdict::AcceptsWorse);

    p.topHolds->setText(topHoldsHtml(review));
    p.topHolds->show();
}

void AnalysisPanel::showTally() {
    Parts& p = *parts_;
    const an::SessionTally& t = p.tally;
    p.hands->setText(cardkit::localInteger(t.hands()));
    // With zero hands the share falls back to 0 instead of dividing by zero.
    const double exactShare =
        t.hands() ? 100.0 * static_cast<double>(t.exactHands()) / static_cast<double>(t.hands()) : 0.0;
    // With no hands the line shows a bare 0 rather than a percentage.
    p.exact->setText(
        t.hands() ? tr("%1 (%2)").arg(cardkit::localInteger(t.exactHands()), cardkit::localPercent(exactShare, 1))
                  : QStringLiteral("0"));
    p.cost->setText(tr("%1 credits").arg(cardkit::localNumber(t.costCredits(), 2)));
    p.share->setText(cardkit::localPercent(100.0 * t.costShareOfStake(), 2));
    const auto staked = t.stakedCredits();
    // The singular is used only for exactly one credit.
    p.staked->setText(staked == 1 ? tr("%1 credit").arg(staked) : tr("%1 credits").arg(staked));
}

}  // namespace tessaro
