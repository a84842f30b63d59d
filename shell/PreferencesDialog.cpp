#include "shell/PreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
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

namespace shell {
namespace {

// The previews are 0.65 of the table's 118 x 159 card.
constexpr int kPreviewWidth = 77;
constexpr int kPreviewHeight = 103;

// The spacing text as a whole number; false when it is not a number at all.
bool spacingValue(const QString& text, int& value) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || std::abs(number) > 1e9) return false;
    value = static_cast<int>(std::floor(number));
    return true;
}

QLabel* makePreview(const char* name, QWidget* parent) {
    auto* preview = new QLabel(parent);
    preview->setObjectName(name);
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
    setWindowTitle("Preferences");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* tabs = new QTabWidget(this);
    tabs->addTab(buildGameTab(), "Game");
    tabs->addTab(buildTableTab(), "Table");
    tabs->addTab(buildCardsTab(), "Cards");
    tabs->addTab(buildPokerTab(), "Video Poker");

    cmdSave = new QPushButton("Save", this);
    cmdSave->setObjectName("cmdSave");
    cmdSave->setDefault(true);
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        diag::guarded(
            "frmPreferences", "cmdSave_Click", [&] { saveAndClose(); }, diag::Report::Show);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        diag::guarded(
            "frmPreferences", "cmdCancel_Click", [&] { reject(); }, diag::Report::Show);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* PreferencesDialog::buildGameTab() {
    auto* page = new QWidget;
    auto* variations = new QGroupBox("Game Variations", page);
    OpMondrel = new QRadioButton("Simple", variations);
    OpStandard = new QRadioButton("Standard ", variations);
    OpOklahoma = new QRadioButton("Oklahoma ", variations);
    OpMondrel->setObjectName("OpMondrel");
    OpStandard->setObjectName("OpStandard");
    OpOklahoma->setObjectName("OpOklahoma");
    auto* variationLayout = new QVBoxLayout(variations);
    variationLayout->addWidget(OpMondrel);
    variationLayout->addWidget(OpStandard);
    variationLayout->addWidget(OpOklahoma);

    auto* options = new QGroupBox("Options", page);
    ckMondrelScores = new QCheckBox("Show Scores on screen", options);
    ckAutoSort = new QCheckBox("Auto sort by rank ", options);
    ckDebug = new QCheckBox("Run debug mode", options);
    ckMatchPlay = new QCheckBox("Play matches to 100", options);
    ckMatchPlay->setObjectName("ckMatchPlay");
    ckMondrelScores->setObjectName("ckMondrelScores");
    ckAutoSort->setObjectName("ckAutoSort");
    ckDebug->setObjectName("ckDebug");
    ckArrangeMelds = new QCheckBox("Arrange melds automatically", options);
    ckArrangeMelds->setObjectName("ckArrangeMelds");
    auto* optionLayout = new QVBoxLayout(options);
    optionLayout->addWidget(ckMondrelScores);
    optionLayout->addWidget(ckAutoSort);
    optionLayout->addWidget(ckArrangeMelds);
    optionLayout->addWidget(ckDebug);
    optionLayout->addWidget(ckMatchPlay);

    auto* opponent = new QWidget(page);
    cboDifficulty = new QComboBox(opponent);
    cboDifficulty->setObjectName("cboDifficulty");
    cboDifficulty->addItems(records::kDifficultyNames);
    auto* opponentLabel = new QLabel("Computer:", opponent);
    opponentLabel->setBuddy(cboDifficulty);
    auto* opponentLayout = new QHBoxLayout(opponent);
    opponentLayout->setContentsMargins(0, 0, 0, 0);
    opponentLayout->addWidget(opponentLabel);
    opponentLayout->addWidget(cboDifficulty);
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
    auto* general = new QGroupBox("Sound and Animation", page);
    ckSounds = new QCheckBox("Sound effects", general);
    ckAnimation = new QCheckBox("Disable play animation", general);
    ckDealAnimation = new QCheckBox("Disable deal animation", general);
    ckSounds->setObjectName("ckSounds");
    ckAnimation->setObjectName("ckAnimation");
    ckDealAnimation->setObjectName("ckDealAnimation");
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(ckSounds);
    generalLayout->addWidget(ckAnimation);
    generalLayout->addWidget(ckDealAnimation);

    auto* spacing = new QGroupBox("Layout", page);
    txtSpacer = new QLineEdit(spacing);
    txtSpacer->setObjectName("txtSpacer");
    txtSpacer->setAlignment(Qt::AlignCenter);
    txtSpacer->setFixedWidth(60);
    txtSpacer->installEventFilter(this);
    auto* spacingLayout = new QFormLayout(spacing);
    spacingLayout->addRow("Card Spacing (pixels)", txtSpacer);
    ckSpreadHand = new QCheckBox("Spread the hand to fit the table", spacing);
    ckSpreadHand->setObjectName("ckSpreadHand");
    spacingLayout->addRow(ckSpreadHand);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(general);
    layout->addWidget(spacing);
    layout->addStretch();
    return page;
}

QWidget* PreferencesDialog::buildCardsTab() {
    auto* page = new QWidget;
    Combo1 = new QComboBox(page);
    Combo1->setObjectName("Combo1");
    Combo1->installEventFilter(this);
    Combo2 = new QComboBox(page);
    Combo2->setObjectName("Combo2");
    Combo2->addItems(records::kThemeNames);
    picBacks = makePreview("picBacks", page);
    picTheme = makePreview("picTheme", page);
    connect(Combo1, &QComboBox::activated, this, [this] {
        diag::guarded(
            "frmPreferences", "Combo1_Click", [&] { previewBackground(); }, diag::Report::Show);
    });
    connect(Combo2, &QComboBox::activated, this, [this] {
        diag::guarded(
            "frmPreferences", "Combo2_Click", [&] { previewTheme(); }, diag::Report::Show);
    });

    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(28);
    grid->addWidget(new QLabel("Card Backs", page), 0, 0);
    grid->addWidget(new QLabel("Card Images", page), 0, 1);
    grid->addWidget(Combo1, 1, 0);
    grid->addWidget(Combo2, 1, 1);
    grid->addWidget(picBacks, 2, 0, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(picTheme, 2, 1, Qt::AlignHCenter | Qt::AlignTop);
    grid->setRowStretch(3, 1);
    Combo1->setMinimumWidth(140);
    Combo2->setMinimumWidth(140);
    return page;
}

QWidget* PreferencesDialog::buildPokerTab() {
    auto* page = new QWidget;
    auto* poker = new QGroupBox("Video Poker", page);
    opAlwaysShow = new QRadioButton("Always Show Best Play ", poker);
    opShowOnError = new QRadioButton("Show Best Play after Error", poker);
    ckprfAutoDeal = new QCheckBox("Auto Deal", poker);
    opAlwaysShow->setObjectName("opAlwaysShow");
    opShowOnError->setObjectName("opShowOnError");
    ckprfAutoDeal->setObjectName("ckprfAutoDeal");
    auto* pokerLayout = new QVBoxLayout(poker);
    pokerLayout->addWidget(opAlwaysShow);
    pokerLayout->addWidget(opShowOnError);
    pokerLayout->addWidget(ckprfAutoDeal);
    // Kept and shown only: the trainer has its own settings.
    poker->setEnabled(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(poker);
    layout->addStretch();
    return page;
}

void PreferencesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (activated_) return;
    activated_ = true;
    diag::guarded(
        "frmPreferences", "Form_Activate", [&] { showSettings(); }, diag::Report::Show);
}

void PreferencesDialog::showSettings() {
    const records::VellacardSettings& s = settings_;
    ckprfAutoDeal->setChecked(s.pokerAutoDeal);
    (s.showBestPlay ? opAlwaysShow : opShowOnError)->setChecked(true);
    if (s.simpleRules) OpMondrel->setChecked(true);
    if (s.standardRules) OpStandard->setChecked(true);
    if (s.oklahomaRules) OpOklahoma->setChecked(true);
    ckAnimation->setChecked(s.flightsOff);
    ckDealAnimation->setChecked(s.dealFlightsOff);
    ckMondrelScores->setChecked(s.showScores);
    ckSounds->setChecked(s.soundOn);
    ckAutoSort->setChecked(s.sortAfterDeal);
    ckMatchPlay->setChecked(s.matchPlay);
    ckArrangeMelds->setChecked(s.arrangeMelds);
    ckSpreadHand->setChecked(s.spreadHand);
    ckDebug->setChecked(false);  // debug mode is chosen afresh each time
    cboDifficulty->setCurrentIndex(std::max(0, cboDifficulty->findText(s.difficulty)));
    if (s.cardSpacing > 0) txtSpacer->setText(QString::number(s.cardSpacing));

    Combo1->clear();
    Combo1->addItems(customBackNames());
    Combo1->setCurrentIndex(-1);
    if (rummyMode_ && s.usesCustomBack) {
        const int index = Combo1->findText(s.customBackPicture);
        if (index >= 0) {
            Combo1->setCurrentIndex(index);
            showPreview(picBacks, customBackFile(s.customBackPicture));
        }
    }
    Combo2->setCurrentIndex(Combo2->findText(s.courtTheme));
    showPreview(picTheme, themePreviewFile(s.courtTheme));
}

void PreferencesDialog::showPreview(QLabel* preview, const QString& file) {
    if (!cardkit::FileExists(file)) return;
    const QImage picture(file);
    if (picture.isNull()) return;
    // Magenta is the cards' transparent colour: let the preview's felt show through.
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == 0xFF00FF) line[x] = 0;
        }
    }
    const qreal ratio = preview->devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(
        masked.scaled(QSize(kPreviewWidth, kPreviewHeight) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    preview->setPixmap(pixmap);
}

void PreferencesDialog::previewBackground() {
    const QString item = Combo1->currentText();
    if (item.isEmpty()) return;
    showPreview(picBacks, customBackFile(item));
}

void PreferencesDialog::previewTheme() { showPreview(picTheme, themePreviewFile(Combo2->currentText())); }

bool PreferencesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtSpacer) {
            diag::guarded(
                "frmPreferences", "txtSpacer_KeyPress",
                [&] {
                    if (!key->text().isEmpty()) spaceChanged_ = true;
                },
                diag::Report::Show);
        } else if (watched == Combo1 && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            // The back is chosen with the mouse or the arrow keys, never by typing.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PreferencesDialog::saveAndClose() {
    records::VellacardSettings& s = settings_;
    int spacing = 0;
    if (spacingValue(txtSpacer->text(), spacing)) {
        if (spacing > kMaxCardSpace || spacing < kMinCardSpace) {
            QMessageBox::information(this, "Preferences", kCardSpaceMessage);
            txtSpacer->clear();
            txtSpacer->setFocus();
            return;
        }
        s.cardSpacing = static_cast<int16_t>(spacing);
    }

    s.pokerAutoDeal = ckprfAutoDeal->isChecked();
    s.debugDeal = ckDebug->isChecked();
    s.showScores = ckMondrelScores->isChecked();
    s.flightsOff = ckAnimation->isChecked();
    s.dealFlightsOff = ckDealAnimation->isChecked();
    s.soundOn = ckSounds->isChecked();
    s.sortAfterDeal = ckAutoSort->isChecked();
    s.matchPlay = ckMatchPlay->isChecked();
    s.arrangeMelds = ckArrangeMelds->isChecked();
    s.spreadHand = ckSpreadHand->isChecked();
    s.difficulty = cboDifficulty->currentText();
    s.showBestPlay = opAlwaysShow->isChecked();

    if (OpMondrel->isChecked()) {
        s.simpleRules = true;
        s.standardRules = s.oklahomaRules = false;
    } else if (OpOklahoma->isChecked()) {
        // The knock limit follows the upcard at each deal.
        s.oklahomaRules = true;
        s.simpleRules = s.standardRules = false;
    } else if (OpStandard->isChecked()) {
        s.standardRules = true;
        s.simpleRules = s.oklahomaRules = false;
    }
    if (effects_.variantChosen) effects_.variantChosen();

    // No back selected means no choice was made: the current back stays.
    const QString back = Combo1->currentIndex() >= 0 ? Combo1->currentText() : QString();
    if (!back.isEmpty() && back != s.customBackPicture) {
        s.customBackPicture = back;
        s.usesCustomBack = true;
        s.backDesign = -1;
        const QImage picture = customBackPicture(s);
        if (!picture.isNull() && effects_.setCustomBack) effects_.setCustomBack(picture);
        if (effects_.DrawDealDeck) effects_.DrawDealDeck();
    }

    const QString theme = Combo2->currentText();
    if (!theme.isEmpty() && theme != s.courtTheme) {
        s.courtTheme = theme;
        const int missing = reloadCourtCards(theme, cardImages_);
        if (effects_.courtCardsChanged) effects_.courtCardsChanged();
        if (missing >= 0) QMessageBox::warning(this, "Preferences", kMissingCardImageMessage);
    }
    accept();
}

}  // namespace shell
