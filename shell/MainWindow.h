#pragma once
// frmMain: Vellacard's main window. It holds the gin table, the menu bar and
// the game, and carries the player's clicks to the game's handlers. Loading
// and saving the settings and the player's record, the dialogs and the
// background menus are wired from outside through the public API below.
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "play/GinGame.h"

class QAction;
class QMenu;
class QImage;

namespace records {
struct VellacardSettings;
}
namespace cardkit {
class CardImages;
class SoundPlayer;
}  // namespace cardkit
namespace table {
class GinTableWidget;
class HandKeyboard;
class PlayerHandControl;
class QtTableView;
class ScorePanelWidget;
enum class Area;
}  // namespace table

namespace shell {

struct OverlayPlaces;
struct KnockChoice;
class DiscardsPanel;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Menu items and menus by their control names ("mnuPlayRummy",
    // "mnuPreferences", "mnuBackground", "mnuFullScreen" ...); nullptr if unknown.
    // Item arrays carry their index after an underscore: "mnuMoreGames_3",
    // "mnuBackgoundSelected_0".."_20", "mnuFullScreenImage_0".."_10".
    QAction* action(const QString& objectName) const;
    QMenu* menu(const QString& objectName) const;

    // The captions of the two items that say what they will do next.
    static QString showHandCaption(bool computerHandHidden);  // "Show &Hand" while hidden
    static QString desktopCoverCaption(bool covered);         // "Show &Desktop" while covered

    // The in-memory settings. applySettings() takes a whole set (after the
    // preferences dialog) and lays the table out again. computerHandHidden is the
    // game's own while the window runs (the Show Hand menu changes it there):
    // only the load hands the stored value over, and settingsToStore() takes
    // it back for the write at close.
    void applySettings(const records::VellacardSettings& settings);
    void applyLoadedSettings(const records::VellacardSettings& settings);
    const records::VellacardSettings& settings() const;
    records::VellacardSettings& settings();
    records::VellacardSettings settingsToStore() const;

    // The game: hand state, banks playerBank / computerBank.
    play::GinGame& game();

    // The 52 face pictures and the back picture the table draws with.
    cardkit::CardImages& cardImages();
    table::GinTableWidget& tableWidget();
    table::QtTableView& tableView();
    table::ScorePanelWidget& scorePanel();
    table::PlayerHandControl& handControl();
    cardkit::SoundPlayer& soundPlayer();

    // The table background (thePic): the window takes its size.
    void setBackgroundPicture(const QImage& picture);
    // The logged-in screen name, shown in the caption.
    void setCurrentPlayer(const QString& name);

    // First layout; on the first call of a run it also starts the first hand,
    // as soon as the event loop runs.
    void layOutTable();
    // Lays the table out again for the current background and spacing and
    // redraws it (after a background, spacing or card back change).
    void redrawTable();
    // Draws the Deck again (after a new card back).
    void redrawDeck();
    void showStatus(const QString& text);
    // Hint: what the Expert would do now, on the status line with the card
    // (or the Deck) outlined. Changes nothing in the game.
    void showHint();

    // Move and pause durations are multiplied by `factor` (tests use a small one).
    void setPaceFactor(double factor);

    // "Arrange Melds": the player's hand in its best exact arrangement.
    void arrangeMelds();
    table::HandKeyboard& handKeyboard();
    // Both sides' discards and passed upcards beside the table (Action > Show Discards).
    DiscardsPanel& discardsPanel();
    // Picks the card to knock with instead of asking the player (tests); the
    // choices, the program's own pick; empty cancels the knock. nullptr asks again.
    using KnockChooser = std::function<std::optional<int>(const std::vector<KnockChoice>& choices, int suggested)>;
    void setKnockChooser(KnockChooser chooser);

    // The screen's available area the window fits itself into; by default
    // the area of the screen it is on.
    void setScreenArea(const QRect& available);
    QRect availableScreenArea() const;
    // Sizes the window so that the whole table shows on that area, title bar
    // included, scaling the table down where it must.
    void fitToScreen();

    // The places of the result panel, the score sheet and the match-over
    // dialog on the table as it is laid out now (table coordinates).
    OverlayPlaces overlayPlaces() const;

signals:
    // Emitted from the close event, before the window goes: write settings
    // and records here.
    void unloading();
    // applySettings() took a new set of settings.
    void settingsApplied();
    // The table was laid out again (its areas may have moved).
    void tableLaidOut();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenuBar();
    void connectCommands();
    void startNewHand();
    void drawFrom(table::Area area);
    void arrangeMeldsAutomatically();
    // The knock of the menu, the K key, a double click or the status line's offer.
    void knockChoosingTheCard(bool fromOffer);
    // Undo: the player's discard, then the draw, taken back while the computer has not moved.
    void undoLastMove();
    static QString undoRefusalText(play::Refusal refusal);
    // "Review Hand": the moves of the hand just ended against the Master's.
    void reviewHand();
    bool handReviewable() const;
    // Undo and Review Hand follow the hand: enabled only when they can be taken.
    void refreshHandCommands();
    void refreshHandCommandsSoon();
    void restoreWindowSize(const records::VellacardSettings& settings);
    void placeResultPanel();
    // The card spacing: the chosen one, or wider when the hand is spread.
    int handSpacing() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace shell
