/*
 * Builds the options dialog from its own copy of the settings and writes every control back into
 * that copy whenever any of them changes, emitting changed with the whole settings each time.
 * build lays out the controls from the stored values, and only then does connectControls wire them
 * to takeControls, so the values set while building never emit anything. The game combo drives the
 * strategy-list combo: offerLists refills it for the chosen game and showListCosts describes each
 * list offered. The free helpers convert between the three-way best-play choice and its two stored
 * flags, and between QColor and the stored 0x00BBGGRR colour.
 */
#include "tessaro/OptionsDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "poker/Census.h"
#include "poker/Games.h"
#include "tessaro/StrategyListLoader.h"
#include "tutor/StrategyList.h"

#include "cardkit/Palettes.h"

namespace tessaro {
namespace {

// One click of the pause spin box moves it by a quarter second.
constexpr int kPauseStepMs = 250;
// Enough decimals to show the tolerance to a ten-thousandth of a credit.
constexpr int kToleranceDecimals = 4;

}  // namespace

// hideBestPlay is checked first, so if both flags are set the result is Never, not Always.
BestPlayShown bestPlayShown(const tessaro_files::TessaroSettings& s) {
    if (s.hideBestPlay) return BestPlayShown::Never;
    return s.showBestPlay ? BestPlayShown::Always : BestPlayShown::AfterMistake;
}

// Writes both flags every time, so exactly one state comes back: Always gives hide false and show
// true, AfterMistake both false, Never hide true and show false.
void setBestPlayShown(tessaro_files::TessaroSettings& s, BestPlayShown shown) {
    s.hideBestPlay = shown == BestPlayShown::Never;
    s.showBestPlay = shown == BestPlayShown::Always;
}

// The low byte is red: a stored 0x000000FF gives pure red, a stored 0x00FF0000 pure blue.
QColor colourFromStored(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The inverse of colourFromStored; alpha is dropped and the top byte stays zero.
int32_t storedFromColour(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

OptionsDialog::OptionsDialog(const tessaro_files::TessaroSettings& settings, const std::vector<GameChoice>& games,
                             QWidget* parent)
    : QDialog(parent), settings_(settings), games_(games) {
    setObjectName("frmOptions");
    setWindowTitle(tr("Options"));
    // The controls are built before they are connected, so filling them with the stored values
    // emits no changed signal.
    build(games);
    connectControls();
}

void OptionsDialog::build(const std::vector<GameChoice>& games) {
    auto* form = new QFormLayout;

    animation_ = new QCheckBox(tr("Animate the cards"));
    animation_->setObjectName("ckAnimation");
    animation_->setChecked(settings_.flightsAnimated);
    form->addRow(animation_);

    pace_ = new QSlider(Qt::Horizontal);
    pace_->setObjectName("sldPace");
    pace_->setAccessibleName(tr("Animation speed"));
    pace_->setAccessibleDescription(tr("From slow at the left to fast at the right."));
    pace_->setRange(0, tessaro_files::TessaroSettings::kFullPace);
    pace_->setValue(settings_.pace);
    // The pace is a share of the calibrated (slowest) pace: the full share stands at the left.
    pace_->setInvertedAppearance(true);
    // Wheel and keys are inverted too, so they agree with the inverted drawing of the slider.
    pace_->setInvertedControls(true);
    auto* paceRow = new QHBoxLayout;
    auto* slow = new QLabel(tr("Slow"));
    slow->setObjectName("lblSlow");
    auto* fast = new QLabel(tr("Fast"));
    fast->setObjectName("lblFast");
    paceRow->addWidget(slow);
    paceRow->addWidget(pace_, 1);
    paceRow->addWidget(fast);
    form->addRow(tr("Speed:"), paceRow);

    autoDeal_ = new QCheckBox(tr("Deal the next hand by itself"));
    autoDeal_->setObjectName("ckAutoDeal");
    autoDeal_->setChecked(settings_.autoDeal);
    form->addRow(autoDeal_);
    autoDealPause_ = new QSpinBox;
    autoDealPause_->setObjectName("spnAutoDealPause");
    autoDealPause_->setRange(0, tessaro_files::TessaroSettings::kLongestAutoDealPause);
    autoDealPause_->setSingleStep(kPauseStepMs);
    autoDealPause_->setSuffix(tr(" ms"));
    autoDealPause_->setValue(settings_.autoDealPause);
    // The pause can only be edited while auto-deal is on; takeControls keeps this in step when the
    // box is toggled.
    autoDealPause_->setEnabled(settings_.autoDeal);
    form->addRow(tr("Pause before it:"), autoDealPause_);

    bestPlay_ = new QComboBox;
    bestPlay_->setObjectName("cboBestPlay");
    bestPlay_->addItems({tr("Always"), tr("After a mistake"), tr("Never")});
    // The index cast relies on the items being added in the enum's order: Always, AfterMistake,
    // Never.
    bestPlay_->setCurrentIndex(static_cast<int>(bestPlayShown(settings_)));
    form->addRow(tr("Show the best play:"), bestPlay_);

    tutorMode_ = new QComboBox;
    tutorMode_->setObjectName("cboTutorMode");
    tutorMode_->addItem(tr("Strategy list"), "list");
    tutorMode_->addItem(tr("Exact"), "exact");
    // Any stored mode other than "exact", including an empty one, shows as the strategy list.
    tutorMode_->setCurrentIndex(settings_.tutorMode == "exact" ? 1 : 0);
    form->addRow(tr("Tutor:"), tutorMode_);
    tolerance_ = new QDoubleSpinBox;
    tolerance_->setObjectName("spnTolerance");
    tolerance_->setDecimals(kToleranceDecimals);
    // The box shows the stored integer times kToleranceUnit; takeControls divides by the unit and
    // rounds back, so the stored value stays a whole number of units.
    tolerance_->setRange(
        0, tessaro_files::TessaroSettings::kLargestTolerance * tessaro_files::TessaroSettings::kToleranceUnit);
    tolerance_->setSingleStep(0.001);
    tolerance_->setValue(settings_.exactTolerance * tessaro_files::TessaroSettings::kToleranceUnit);
    tolerance_->setSuffix(tr(" per credit"));
    form->addRow(tr("Exact tutor forgives:"), tolerance_);

    sound_ = new QCheckBox(tr("Sound"));
    sound_->setObjectName("ckSound");
    sound_->setChecked(settings_.soundOn);
    form->addRow(sound_);

    holdColour_ = new QPushButton;
    holdColour_->setObjectName("cmdHoldColour");
    holdColour_->setAccessibleName(tr("Hold outline colour"));
    showHoldColour();
    form->addRow(tr("Hold outline:"), holdColour_);

    coins_ = new QSpinBox;
    coins_->setObjectName("spnCoins");
    coins_->setRange(tessaro_files::TessaroSettings::kMinCoinsBet, tessaro_files::TessaroSettings::kMaxCoinsBet);
    coins_->setValue(settings_.coins);
    form->addRow(tr("Coins bet:"), coins_);

    game_ = new QComboBox;
    game_->setObjectName("cboGame");
    for (const GameChoice& game : games) game_->addItem(game.title, game.key);
    // findData gives -1 when the stored key is not among the games offered; std::max then falls
    // back to the first game.
    game_->setCurrentIndex(std::max(0, game_->findData(settings_.gameKey)));
    form->addRow(tr("Game:"), game_);
    list_ = new QComboBox;
    list_->setObjectName("cboStrategyList");
    form->addRow(tr("Strategy list:"), list_);
    listCosts_ = new QLabel;
    listCosts_->setObjectName("listCosts");
    listCosts_->setWordWrap(true);
    form->addRow(listCosts_);
    // Both calls read game_, list_ and tutorMode_, so they must come after all three are created.
    offerLists();
    enableTolerance();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close reports rejected, which is turned into accept: every change has already been handed
    // on, so closing is accepting.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);
}

void OptionsDialog::connectControls() {
    // Each control calls the same slot, which rereads every control rather than only the one that
    // changed.
    auto take = [this] { takeControls(); };
    connect(animation_, &QCheckBox::toggled, this, take);
    connect(pace_, &QSlider::valueChanged, this, take);
    connect(autoDeal_, &QCheckBox::toggled, this, take);
    connect(autoDealPause_, &QSpinBox::valueChanged, this, take);
    connect(bestPlay_, &QComboBox::currentIndexChanged, this, take);
    connect(sound_, &QCheckBox::toggled, this, take);
    connect(coins_, &QSpinBox::valueChanged, this, take);
    connect(game_, &QComboBox::currentIndexChanged, this, take);
    connect(tutorMode_, &QComboBox::currentIndexChanged, this, take);
    connect(tolerance_, &QDoubleSpinBox::valueChanged, this, take);
    // activated, not currentIndexChanged: it fires only for the user's pick, not when offerLists
    // refills the list.
    connect(list_, &QComboBox::activated, this, take);
    connect(holdColour_, &QPushButton::clicked, this, [this] { chooseHoldColour(); });
}

void OptionsDialog::takeControls() {
    settings_.flightsAnimated = animation_->isChecked();
    settings_.pace = pace_->value();
    settings_.autoDeal = autoDeal_->isChecked();
    autoDealPause_->setEnabled(settings_.autoDeal);
    settings_.autoDealPause = autoDealPause_->value();
    setBestPlayShown(settings_, static_cast<BestPlayShown>(bestPlay_->currentIndex()));
    settings_.soundOn = sound_->isChecked();
    settings_.coins = coins_->value();
    // The index is -1 when the list is empty; the stored list is then left as it is.
    if (list_->currentIndex() >= 0) settings_.strategyList = list_->currentData().toString();
    // The lists are rebuilt only when the game really changes, because the rebuild resets the
    // list's choice from settings_.strategyList.
    if (game_->currentIndex() >= 0 && settings_.gameKey != game_->currentData().toString()) {
        settings_.gameKey = game_->currentData().toString();
        offerLists();
    }
    settings_.tutorMode = tutorMode_->currentData().toString();
    enableTolerance();
    // Rounds to the nearest stored unit, undoing the scaling done when the box was filled.
    settings_.exactTolerance =
        static_cast<int32_t>(std::lround(tolerance_->value() / tessaro_files::TessaroSettings::kToleranceUnit));
    // Listeners get the whole settings on every change, not just the field that moved.
    emit changed(settings_);
}

void OptionsDialog::offerLists() {
    const QString key = game_->currentData().toString();
    const auto chosen = std::find_if(games_.begin(), games_.end(), [&](const GameChoice& g) { return g.key == key; });
    // The refill below emits no signals from the list while it clears and adds items.
    const QSignalBlocker quiet(list_);
    list_->clear();
    // Only games marked as having one offer the written list; a key not found among the games gets
    // no written list.
    if (chosen != games_.end() && chosen->hasWrittenList) list_->addItem(tr("Written (21 lines)"), "written");
    list_->addItem(tr("Generated"), "generated");
    const std::optional<poker::GameId> game = poker::gameFromKey(key.toStdString());
    // Deuces Wild games use a different limit on the short list; a key that names no game counts
    // as not wild.
    const bool wild = game && poker::handRulesOf(*game) == poker::HandRules::DeucesWild;
    list_->addItem(
        tr("Short (at most %1 lines)").arg(wild ? tutor::kLongestGroupedShortList : tutor::kLongestShortList), "short");
    // A stored list this game does not offer falls back to the first entry.
    list_->setCurrentIndex(std::max(0, list_->findData(settings_.strategyList)));
    showListCosts();
}

void OptionsDialog::showListCosts() {
    const std::optional<poker::GameId> game = poker::gameFromKey(game_->currentData().toString().toStdString());
    if (!game) {
        listCosts_->clear();
        return;
    }
    // Turns a per-credit return into a percent with two decimals in the user's locale: 0.99544
    // becomes 99.54 in an English locale.
    const auto percent = [](double perCredit) { return QLocale().toString(100.0 * perCredit, 'f', 2); };
    QStringList rows;
    for (int i = 0; i < list_->count(); ++i) {
        const tutor::ListKind kind = listKindFor(*game, list_->itemData(i).toString());
        const tutor::StrategyList* list = tutor::keptStrategyList(*game, kind);
        // A list not made yet, or one without a positive optimal return, gets a placeholder line
        // instead of figures.
        if (!list || list->optimalReturn <= 0) {
            rows << tr("%1: its return shows once the list is made.").arg(list_->itemText(i));
            continue;
        }
        QString row = tr("%1: returns %2% against %3% for perfect play")
                          .arg(list_->itemText(i), percent(list->listReturn), percent(list->optimalReturn));
        // A negative count means it is not known, and the clause is left out.
        if (list->dealsPlayedWorse >= 0)
            row += tr(", plays %L1 of the %L2 deals worse").arg(list->dealsPlayedWorse).arg(poker::kAllHands);
        rows << row + QLatin1Char('.');
    }
    listCosts_->setText(rows.join(QLatin1Char('\n')));
}

void OptionsDialog::enableTolerance() {
    const QString key = game_->currentData().toString();
    const auto chosen = std::find_if(games_.begin(), games_.end(), [&](const GameChoice& g) { return g.key == key; });
    // A key not found among the games is treated as having a list.
    const bool listTutors = chosen == games_.end() || chosen->hasList;
    // For example, a game without a list keeps the box enabled even in list mode, since the exact
    // tutor judges it anyway.
    tolerance_->setEnabled(tutorMode_->currentData().toString() == "exact" || !listTutors);
}

void OptionsDialog::showHoldColour() {
    const QColor colour = colourFromStored(settings_.outlineColor);
    holdColour_->setText(colour.name());
    holdColour_->setAccessibleDescription(tr("Now %1; opens a colour chooser.").arg(colour.name()));
    // The text is black or white, whichever contrasts more with the background; a tie goes to
    // black.
    holdColour_->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2")
            .arg(colour.name(), cardkit::contrastRatio(colour, Qt::black) >= cardkit::contrastRatio(colour, Qt::white)
                                    ? "black"
                                    : "white"));
}

void OptionsDialog::chooseHoldColour() {
    const QColor chosen = QColorDialog::getColor(colourFromStored(settings_.outlineColor), this, tr("Hold outline"));
    // An invalid colour means the chooser was cancelled, so nothing changes.
    if (!chosen.isValid()) return;
    settings_.outlineColor = storedFromColour(chosen);
    showHoldColour();
    // The colour has no control feeding takeControls, so the change is emitted here directly.
    emit changed(settings_);
}

}  // namespace tessaro
