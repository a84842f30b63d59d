#pragma once
// The main window's load and unload: the settings are read once when it
// loads and written back when it closes, the player's totals likewise. The
// card pictures, the custom back and the background come with the settings.
#include <QImage>
#include <QList>
#include <QSettings>
#include <QString>

#include "records/PlayerRecord.h"

namespace shell {

class MainWindow;

struct LoadResult {
    bool cardPicturesFound = true;  // false: the program cannot go on
    records::RecordLoad record = records::RecordLoad::NoRecord;
};

// Loading the main window, up to the first hand: settings (with the card
// pictures and the custom back), the background, the player's totals and the
// picture menus, then the table laid out. `hideDesktop` comes from the start-up.
// When a card picture is missing the message is shown, "prfTheme" is
// written as "cats" and the load stops.
// A new player (no record yet) is offered the first-run choice before the
// first deal when `offerFirstRunChoice` is set; the choice is stored at once.
LoadResult loadMainWindow(MainWindow& window, QSettings& store, bool hideDesktop, bool offerFirstRunChoice = false);

// The first-run choice of rules, computer and spread hand, taken into the
// window's settings and written to the store when "Play" accepts it.
void offerFirstRunChoice(MainWindow& window, QSettings& store);

// The settings phase alone: settings, card pictures, custom back, background.
// False when a card picture is missing (the message is shown).
bool loadSettingsPhase(MainWindow& window, QSettings& store);

// The player's totals into the game's banks. A record that is not ours is
// reported and kept aside when the totals are written at the end.
records::RecordLoad loadPlayerTotals(MainWindow& window);

// Unloading the main window, before the desktop cover closes: the settings in
// their fixed order, then the player's record. A store or record that cannot
// be written is reported; what was stored before stays intact.
// Returns false when either could not be written.
bool unloadMainWindow(MainWindow& window, QSettings& store, records::RecordLoad recordAtLoad);

// Writes the window's settings to the store at once (after Save in the
// preferences, and at the end); a store that cannot be written is reported
// and keeps what it held. False when the write failed.
bool saveWindowSettings(MainWindow& window, QSettings& store);

// The faces the table draws, as a list the preferences dialog can reload.
QList<QImage> currentCardFaces(MainWindow& window);
void setCardFaces(MainWindow& window, const QList<QImage>& faces, int first = 0);

}  // namespace shell
