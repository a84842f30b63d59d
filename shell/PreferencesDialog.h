#pragma once
// frmPreferences: rule variant, sound and animation, card spacing, custom
// card back and court-card theme. It changes the in-memory settings; the
// window's owner writes them to the store as soon as Save accepts them.
#include <QDialog>
#include <QImage>
#include <QList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace records {
struct VellacardSettings;
}

namespace shell {

// What a Save does beyond the settings themselves.
struct PreferenceEffects {
    std::function<void(const QImage&)> setCustomBack;  // the new custom back picture
    std::function<void()> DrawDealDeck;                // redraw the Deck with the new back
    std::function<void()> courtCardsChanged;           // cards 40-51 were reloaded
    // The variant flags were saved: Simple and Standard fix the knock limit
    // at once (0 and 10), Oklahoma takes it from the next upcard.
    std::function<void()> variantChosen;
};

// A spacing text of 10 to 40; outside that range it is refused with this message.
inline constexpr int kMinCardSpace = 10;
inline constexpr int kMaxCardSpace = 40;
inline constexpr const char* kCardSpaceMessage =
    QT_TRANSLATE_NOOP("shell::PreferencesDialog", "Card space data should be a number between 10 and 40");

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    // `cardImages` holds the 52 faces; a theme change reloads 40-51 in place.
    PreferencesDialog(records::VellacardSettings& settings, QList<QImage>& cardImages, bool rummyMode,
                      PreferenceEffects effects, QWidget* parent = nullptr);

    // A key was typed into the spacing box: the table is laid out again
    // after the dialog, whether it was saved or not.
    bool spaceChanged() const { return spaceChanged_; }

    // The controls, for the window's callers and tests; each keeps its object name.
    QRadioButton* simpleRules = nullptr;
    QRadioButton* standardRules = nullptr;
    QRadioButton* oklahomaRules = nullptr;
    QCheckBox* showScores = nullptr;
    QCheckBox* sortAfterDeal = nullptr;
    QCheckBox* arrangeMelds = nullptr;
    QCheckBox* debugDeal = nullptr;
    QCheckBox* matchPlay = nullptr;
    QComboBox* difficulty = nullptr;  // the computer opponent: Classic, Expert or Master
    QCheckBox* soundOn = nullptr;
    QCheckBox* playAnimationOff = nullptr;
    QCheckBox* dealAnimationOff = nullptr;
    QLineEdit* cardSpacing = nullptr;
    QCheckBox* spreadHand = nullptr;  // the hand uses the table's width
    QRadioButton* alwaysShowBestPlay = nullptr;
    QRadioButton* showBestPlayAfterError = nullptr;
    QCheckBox* pokerAutoDeal = nullptr;
    QComboBox* cardBack = nullptr;
    QComboBox* courtTheme = nullptr;
    QLabel* backPreview = nullptr;
    QLabel* themePreview = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGameTab();
    QWidget* buildTableTab();
    QWidget* buildCardsTab();
    QWidget* buildPokerTab();
    void showSettings();
    void previewBackground();
    void previewTheme();
    void saveAndClose();
    void showPreview(QLabel* preview, const QString& file);

    records::VellacardSettings& settings_;
    QList<QImage>& cardImages_;
    bool rummyMode_;
    PreferenceEffects effects_;
    bool spaceChanged_ = false;
    bool activated_ = false;
};

}  // namespace shell
