/*
 * Builds a four-tab preferences dialog over a live reference to the settings and to the caller's
 * card-image list. The constructor only makes the controls; they are filled from the settings on
 * the first show. Save runs saveAndClose, which checks the spacing, writes every control back and
 * calls the PreferenceEffects callbacks so the caller can update the table before accept(); Cancel
 * rejects and leaves the settings as they were. The event filter notes keys typed into the spacing
 * box and stops typing in the back list.
 */
#include "shell/PreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "cardkit/ProgramFolder.h"
#include "diag/ErrorTail.h"
#include "records/VellacardSettings.h"
#include "shell/CardPictures.h"
#include "shell/PictureTitle.h"
#include "shell/RulesText.h"

namespace shell {
namespace {

// The previews are 0.65 of the table's 118 x 159 card.
constexpr int kPreviewWidth = 77;
// 77 and 103 come from 118 x 0.65 = 76.7 and 159 x 0.65 = 103.35, rounded.
constexpr int kPreviewHeight = 103;

// The spacing text as a whole number; false when it is not a number at all.
bool spacingValue(const QString& text, int& value) {
    // Parsed as a double, then floored: " 25.7 " gives 25 and "-3.2" gives -4, while an empty box
    // or "abc" gives false and leaves value untouched.
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    // Values past a billion are refused as if they were not numbers, which keeps the floored value
    // inside int before the cast; "1e12" leaves the spacing as it was, with no message.
    if (!ok || !std::isfinite(number) || std::abs(number) > 1e9) return false;
    value = static_cast<int>(std::floor(number));
    return true;
}

QLabel* makePreview(const char* name, QWidget* parent) {
    auto* preview = new QLabel(parent);
    preview->setObjectName(name);
    // A fixed size keeps the grid steady whatever picture is loaded; showPreview scales each
    // picture to exactly this size.
    preview->setFixedSize(kPreviewWidth, kPreviewHeight);
    preview->setAlignment(Qt::AlignCenter);
    preview->setStyleSheet("background: #0e5430; border: 1px solid #08331c; border-radius: 4px;");
    return preview;
}

}  // namespace

PreferencesDialog::PreferencesDialog(records::VellacardSettings& settings, QList<QImage>& cardImages, bool rummyMode,
                                     PreferenceEffects effects, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      cardImages_(cardImages),
      rummyMode_(rummyMode),
      effects_(std::move(effects)) {
    setObjectName("frmPreferences");
    setWindowTitle(tr("Preferences"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* tabs = new QTabWidget(this);
    tabs->addTab(buildGameTab(), tr("Game"));
    tabs->addTab(buildTableTab(), tr("Table"));
    tabs->addTab(buildCardsTab(), tr("Cards"));
    tabs->addTab(buildPokerTab(), tr("Video Poker"));

    saveButton = new QPushButton(tr("Save"), this);
    saveButton->setObjectName("cmdSave");
    saveButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName("cmdCancel");
    // Both buttons run through diag::guarded under frmPreferences, each with its own handler's
    // procedure name.
    connect(saveButton, &QPushButton::clicked, this, [this] {
        diag::guarded(
            "frmPreferences", "cmdSave_Click", [&] { saveAndClose(); }, diag::Report::Show);
    });
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        diag::guarded(
            "frmPreferences", "cmdCancel_Click", [&] { reject(); }, diag::Report::Show);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog take its layout's size and keep it, matching the fixed-size
    // window hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* PreferencesDialog::buildGameTab() {
    auto* page = new QWidget;
    auto* variations = new QGroupBox(tr("Game Variations"), page);
    simpleRules = new QRadioButton(tr("Simple"), variations);
    standardRules = new QRadioButton(tr("Standard "), variations);
    oklahomaRules = new QRadioButton(tr("Oklahoma "), variations);
    simpleRules->setObjectName("OpMondrel");
    standardRules->setObjectName("OpStandard");
    oklahomaRules->setObjectName("OpOklahoma");
    auto* variationLayout = new QVBoxLayout(variations);
    variationLayout->addWidget(simpleRules);
    variationLayout->addWidget(standardRules);
    variationLayout->addWidget(oklahomaRules);

    auto* options = new QGroupBox(tr("Options"), page);
    showScores = new QCheckBox(tr("Show Scores on screen"), options);
    sortAfterDeal = new QCheckBox(tr("Auto sort by rank "), options);
    debugDeal = new QCheckBox(tr("Run debug mode"), options);
    matchPlay = new QCheckBox(tr("Play matches to 100"), options);
    matchPlay->setObjectName("ckMatchPlay");
    showScores->setObjectName("ckMondrelScores");
    sortAfterDeal->setObjectName("ckAutoSort");
    debugDeal->setObjectName("ckDebug");
    arrangeMelds = new QCheckBox(tr("Arrange melds automatically"), options);
    arrangeMelds->setObjectName("ckArrangeMelds");
    auto* optionLayout = new QVBoxLayout(options);
    optionLayout->addWidget(showScores);
    optionLayout->addWidget(sortAfterDeal);
    optionLayout->addWidget(arrangeMelds);
    optionLayout->addWidget(debugDeal);
    optionLayout->addWidget(matchPlay);

    auto* opponent = new QWidget(page);
    difficulty = new QComboBox(opponent);
    difficulty->setObjectName("cboDifficulty");
    // Each item shows a title but carries its stored name as data; showSettings finds it with
    // findData and saveAndClose reads the data back, never the title.
    for (const QString& name : records::kDifficultyNames) difficulty->addItem(difficultyTitle(name), name);
    auto* opponentLabel = new QLabel(tr("Computer:"), opponent);
    opponentLabel->setBuddy(difficulty);
    auto* opponentLayout = new QHBoxLayout(opponent);
    opponentLayout->setContentsMargins(0, 0, 0, 0);
    opponentLayout->addWidget(opponentLabel);
    opponentLayout->addWidget(difficulty);
    opponentLayout->addStretch();

    auto* groups = new QHBoxLayout;
    groups->addWidget(variations);
    groups->addWidget(options);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(groups);
    layout->addWidget(opponent);
    return page;
}

QWidget* PreferencesDialog::buildTableTab() {
    auto* page = new QWidget;
    auto* general = new QGroupBox(tr("Sound and Animation"), page);
    soundOn = new QCheckBox(tr("Sound effects"), general);
    playAnimationOff = new QCheckBox(tr("Disable play animation"), general);
    dealAnimationOff = new QCheckBox(tr("Disable deal animation"), general);
    soundOn->setObjectName("ckSounds");
    playAnimationOff->setObjectName("ckAnimation");
    dealAnimationOff->setObjectName("ckDealAnimation");
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(soundOn);
    generalLayout->addWidget(playAnimationOff);
    generalLayout->addWidget(dealAnimationOff);

    auto* spacing = new QGroupBox(tr("Layout"), page);
    cardSpacing = new QLineEdit(spacing);
    cardSpacing->setObjectName("txtSpacer");
    cardSpacing->setAccessibleName(tr("Card Spacing (pixels)"));
    cardSpacing->setAccessibleDescription(tr("A number from 10 to 40."));
    cardSpacing->setAlignment(Qt::AlignCenter);
    cardSpacing->setFixedWidth(60);
    // The filter lets eventFilter see each key typed here and set spaceChanged_.
    cardSpacing->installEventFilter(this);
    auto* spacingLayout = new QFormLayout(spacing);
    spacingLayout->addRow(tr("Card Spacing (pixels)"), cardSpacing);
    spreadHand = new QCheckBox(tr("Spread the hand to fit the table"), spacing);
    spreadHand->setObjectName("ckSpreadHand");
    spacingLayout->addRow(spreadHand);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(general);
    layout->addWidget(spacing);
    layout->addStretch();
    return page;
}

QWidget* PreferencesDialog::buildCardsTab() {
    auto* page = new QWidget;
    cardBack = new QComboBox(page);
    cardBack->setObjectName("Combo1");
    // Filtered so that printable keys typed into the list are swallowed in eventFilter.
    cardBack->installEventFilter(this);
    courtTheme = new QComboBox(page);
    courtTheme->setObjectName("Combo2");
    for (const QString& name : records::kThemeNames) courtTheme->addItem(themeTitle(name), name);
    backPreview = makePreview("picBacks", page);
    themePreview = makePreview("picTheme", page);
    // activated fires only on the user's pick, not on setCurrentIndex, so showSettings draws its
    // own previews when it sets the lists.
    connect(cardBack, &QComboBox::activated, this, [this] {
        diag::guarded(
            "frmPreferences", "Combo1_Click", [&] { previewBackground(); }, diag::Report::Show);
    });
    connect(courtTheme, &QComboBox::activated, this, [this] {
        diag::guarded(
            "frmPreferences", "Combo2_Click", [&] { previewTheme(); }, diag::Report::Show);
    });

    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(28);
    grid->addWidget(new QLabel(tr("Card Backs"), page), 0, 0);
    grid->addWidget(new QLabel(tr("Card Images"), page), 0, 1);
    grid->addWidget(cardBack, 1, 0);
    grid->addWidget(courtTheme, 1, 1);
    grid->addWidget(backPreview, 2, 0, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(themePreview, 2, 1, Qt::AlignHCenter | Qt::AlignTop);
    grid->setRowStretch(3, 1);
    cardBack->setMinimumWidth(140);
    courtTheme->setMinimumWidth(140);
    return page;
}

QWidget* PreferencesDialog::buildPokerTab() {
    auto* page = new QWidget;
    auto* poker = new QGroupBox(tr("Video Poker"), page);
    alwaysShowBestPlay = new QRadioButton(tr("Always Show Best Play "), poker);
    showBestPlayAfterError = new QRadioButton(tr("Show Best Play after Error"), poker);
    pokerAutoDeal = new QCheckBox(tr("Auto Deal"), poker);
    alwaysShowBestPlay->setObjectName("opAlwaysShow");
    showBestPlayAfterError->setObjectName("opShowOnError");
    pokerAutoDeal->setObjectName("ckprfAutoDeal");
    auto* pokerLayout = new QVBoxLayout(poker);
    pokerLayout->addWidget(alwaysShowBestPlay);
    pokerLayout->addWidget(showBestPlayAfterError);
    pokerLayout->addWidget(pokerAutoDeal);
    // Kept and shown only: the trainer has its own settings.
    poker->setEnabled(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(poker);
    layout->addStretch();
    return page;
}

void PreferencesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs after the base show; activated_ makes it happen once, so a later show keeps whatever
    // the player has changed.
    if (activated_) return;
    activated_ = true;
    diag::guarded(
        "frmPreferences", "Form_Activate", [&] { showSettings(); }, diag::Report::Show);
}

void PreferencesDialog::showSettings() {
    const records::VellacardSettings& s = settings_;
    pokerAutoDeal->setChecked(s.pokerAutoDeal);
    (s.showBestPlay ? alwaysShowBestPlay : showBestPlayAfterError)->setChecked(true);
    switch (records::variantOf(s)) {
        case play::Variant::Simple: simpleRules->setChecked(true); break;
        case play::Variant::Standard: standardRules->setChecked(true); break;
        case play::Variant::Oklahoma: oklahomaRules->setChecked(true); break;
    }
    playAnimationOff->setChecked(s.flightsOff);
    dealAnimationOff->setChecked(s.dealFlightsOff);
    showScores->setChecked(s.showScores);
    soundOn->setChecked(s.soundOn);
    sortAfterDeal->setChecked(s.sortAfterDeal);
    matchPlay->setChecked(s.matchPlay);
    arrangeMelds->setChecked(s.arrangeMelds);
    spreadHand->setChecked(s.spreadHand);
    debugDeal->setChecked(false);  // debug mode is chosen afresh each time
    // findData gives -1 for a stored name not in the list; max turns that into the first item.
    difficulty->setCurrentIndex(std::max(0, difficulty->findData(s.difficulty)));
    // A spacing of zero or less leaves the box empty, and an empty box is not a number on Save, so
    // the stored spacing is kept.
    if (s.cardSpacing > 0) cardSpacing->setText(QString::number(s.cardSpacing));

    cardBack->clear();
    // Each back under its title; the file name is the item's data.
    for (const QString& name : customBackNames()) cardBack->addItem(pictureTitle(name), name);
    // No item is selected unless a custom back is in use in rummy mode and its file is still
    // listed; saveAndClose reads index -1 as no choice.
    cardBack->setCurrentIndex(-1);
    if (rummyMode_ && s.usesCustomBack) {
        const int index = cardBack->findData(s.customBackPicture);
        if (index >= 0) {
            cardBack->setCurrentIndex(index);
            showPreview(backPreview, customBackFile(s.customBackPicture));
        }
    }
    // A theme not in the list gives index -1, so currentData is empty and Save leaves the theme
    // alone.
    courtTheme->setCurrentIndex(courtTheme->findData(s.courtTheme));
    showPreview(themePreview, themePreviewFile(s.courtTheme));
}

void PreferencesDialog::showPreview(QLabel* preview, const QString& file) {
    // A missing or unreadable file returns early, leaving the preview's previous picture in place.
    if (!cardkit::FileExists(file)) return;
    const QImage picture(file);
    if (picture.isNull()) return;
    // Magenta is the cards' transparent colour: let the preview's felt show through.
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            // Only the low 24 bits are compared, so a magenta pixel of any alpha becomes fully
            // transparent (0).
            if ((line[x] & 0xFFFFFF) == 0xFF00FF) line[x] = 0;
        }
    }
    // The image is scaled in device pixels and tagged with the ratio: at ratio 2 it is 154 x 206
    // pixels drawn as 77 x 103, stretched to that shape whatever its own proportions.
    const qreal ratio = preview->devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(
        masked.scaled(QSize(kPreviewWidth, kPreviewHeight) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    preview->setPixmap(pixmap);
}

void PreferencesDialog::previewBackground() {
    const QString item = cardBack->currentData().toString();
    // An empty data string means no back is selected, so the preview is left as it is.
    if (item.isEmpty()) return;
    showPreview(backPreview, customBackFile(item));
}

void PreferencesDialog::previewTheme() {
    showPreview(themePreview, themePreviewFile(courtTheme->currentData().toString()));
}

bool PreferencesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == cardSpacing) {
            diag::guarded(
                "frmPreferences", "txtSpacer_KeyPress",
                [&] {
                    // Any key that produces text marks the spacing as touched, even if the value
                    // ends up unchanged; arrows and modifier keys produce no text and do not
                    // count.
                    if (!key->text().isEmpty()) spaceChanged_ = true;
                },
                diag::Report::Show);
        } else if (watched == cardBack && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            // The back is chosen with the mouse or the arrow keys, never by typing.
            return true;
        }
    }
    // Every other event, and each key for the spacing box, goes on to the normal handling.
    return QDialog::eventFilter(watched, event);
}

void PreferencesDialog::saveAndClose() {
    records::VellacardSettings& s = settings_;
    int spacing = 0;
    if (spacingValue(cardSpacing->text(), spacing)) {
        // An out-of-range number stops the save before any field is written: the box is cleared
        // and focused and the dialog stays open.
        if (spacing > kMaxCardSpace || spacing < kMinCardSpace) {
            QMessageBox::information(this, tr("Preferences"), tr(kCardSpaceMessage));
            cardSpacing->clear();
            cardSpacing->setFocus();
            return;
        }
        s.cardSpacing = static_cast<int16_t>(spacing);
    }

    s.pokerAutoDeal = pokerAutoDeal->isChecked();
    s.debugDeal = debugDeal->isChecked();
    s.showScores = showScores->isChecked();
    s.flightsOff = playAnimationOff->isChecked();
    s.dealFlightsOff = dealAnimationOff->isChecked();
    s.soundOn = soundOn->isChecked();
    s.sortAfterDeal = sortAfterDeal->isChecked();
    s.matchPlay = matchPlay->isChecked();
    s.arrangeMelds = arrangeMelds->isChecked();
    s.spreadHand = spreadHand->isChecked();
    s.difficulty = difficulty->currentData().toString();
    s.showBestPlay = alwaysShowBestPlay->isChecked();

    // In Oklahoma the knock limit follows the upcard at each deal.
    if (simpleRules->isChecked()) records::setVariant(s, play::Variant::Simple);
    if (oklahomaRules->isChecked()) records::setVariant(s, play::Variant::Oklahoma);
    if (standardRules->isChecked()) records::setVariant(s, play::Variant::Standard);
    // variantChosen runs after the variant is stored, so the callback reads the new one from the
    // settings; it runs on every save, changed or not.
    if (effects_.variantChosen) effects_.variantChosen();

    // No back selected means no choice was made: the current back stays.
    const QString back = cardBack->currentIndex() >= 0 ? cardBack->currentData().toString() : QString();
    // The custom-back fields are set before customBackPicture(s) loads the picture, since it is
    // given the settings; the deck is redrawn after the new back is handed over.
    if (!back.isEmpty() && back != s.customBackPicture) {
        s.customBackPicture = back;
        s.usesCustomBack = true;
        s.backDesign = -1;
        const QImage picture = customBackPicture(s);
        if (!picture.isNull() && effects_.setCustomBack) effects_.setCustomBack(picture);
        if (effects_.DrawDealDeck) effects_.DrawDealDeck();
    }

    const QString theme = courtTheme->currentData().toString();
    if (!theme.isEmpty() && theme != s.courtTheme) {
        s.courtTheme = theme;
        // reloadCourtCards writes into the caller's card list held by reference; courtCardsChanged
        // runs before the warning box, so the table is updated first, and a result of zero or more
        // brings up the missing-image warning.
        const int missing = reloadCourtCards(theme, cardImages_);
        if (effects_.courtCardsChanged) effects_.courtCardsChanged();
        if (missing >= 0)
            QMessageBox::warning(this, tr("Preferences"),
                                 QCoreApplication::translate("shell::CardPictures", kMissingCardImageMessage));
    }
    // accept() is reached only after every field is written; the spacing check is the one early
    // return.
    accept();
}

}  // namespace shell
