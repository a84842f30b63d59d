<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>main</name>
    <message>
        <source>Play gin rummy against the computer.</source>
        <translation>Gin-Rommé gegen den Computer spielen.</translation>
    </message>
</context>
<context>
    <name>online::DialogServices</name>
    <message>
        <source>Chose your Avatar Image</source>
        <translation>Wählen Sie Ihr Avatarbild</translation>
    </message>
    <message>
        <source>jpeg files only (*.jpg)</source>
        <translation>nur JPEG-Dateien (*.jpg)</translation>
    </message>
    <message>
        <source>Select an Image</source>
        <translation>Bild auswählen</translation>
    </message>
</context>
<context>
    <name>online::ScoreDialog</name>
    <message>
        <source>To Upload your scores, you must first register a unique username, (something other than Guest)<byte value="xd"/>
 and log into the game with that exact user name.</source>
        <translation>Um Ihre Punkte hochzuladen, registrieren Sie zuerst einen eindeutigen Benutzernamen (nicht „Guest“)<byte value="xd"/>
 und melden sich mit genau diesem Namen im Spiel an.</translation>
    </message>
    <message>
        <source>Could not Connect</source>
        <translation>Keine Verbindung möglich</translation>
    </message>
    <message>
        <source>Top Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Change Avatar</source>
        <translation>Avatar ändern</translation>
    </message>
    <message>
        <source>Register Username</source>
        <translation>Benutzernamen registrieren</translation>
    </message>
    <message>
        <source>Upload Scores</source>
        <translation>Punkte hochladen</translation>
    </message>
    <message>
        <source>View Top List</source>
        <translation>Bestenliste ansehen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Gin Rummy Scores</source>
        <translation>Gin-Rommé-Punkte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Connection Status...</source>
        <translation>Verbindungsstatus …</translation>
    </message>
    <message>
        <source>No image was selected</source>
        <translation>Es wurde kein Bild ausgewählt</translation>
    </message>
    <message>
        <source>Upload success.. closing connection</source>
        <translation>Hochladen erfolgreich … Verbindung wird geschlossen</translation>
    </message>
    <message>
        <source>Failed to initialize connection</source>
        <translation>Verbindung konnte nicht aufgebaut werden</translation>
    </message>
    <message>
        <source>Connected..</source>
        <translation>Verbunden …</translation>
    </message>
    <message>
        <source>success... scores uploaded</source>
        <translation>Erfolg … Punkte hochgeladen</translation>
    </message>
    <message>
        <source>Error sending scores file</source>
        <translation>Fehler beim Senden der Punktedatei</translation>
    </message>
    <message>
        <source>success.. image file uploaded</source>
        <translation>Erfolg … Bilddatei hochgeladen</translation>
    </message>
    <message>
        <source>Error sending image file</source>
        <translation>Fehler beim Senden der Bilddatei</translation>
    </message>
    <message>
        <source>Top List page is updated  every 15 minutes. Disconnected.</source>
        <translation>Die Bestenliste wird alle 15 Minuten aktualisiert. Verbindung getrennt.</translation>
    </message>
    <message>
        <source>Could not Connect: the server offers no TLS, so your name and password were not sent</source>
        <translation>Keine Verbindung möglich: Der Server bietet kein TLS, daher wurden Name und Passwort nicht gesendet</translation>
    </message>
    <message>
        <source>Could not Connect: the server&apos;s certificate is not trusted, so your name and password were not sent</source>
        <translation>Keine Verbindung möglich: Dem Zertifikat des Servers wird nicht vertraut, daher wurden Name und Passwort nicht gesendet</translation>
    </message>
    <message>
        <source>Could not Connect: the secure connection failed (%1), so your name and password were not sent</source>
        <translation>Keine Verbindung möglich: Die sichere Verbindung ist fehlgeschlagen (%1), daher wurden Name und Passwort nicht gesendet</translation>
    </message>
</context>
<context>
    <name>shell::AboutDialog</name>
    <message>
        <source>About Larkspin</source>
        <translation>Über Larkspin</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vellacard Gin Rummy&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vellacard Gin-Rommé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Gin rummy against the computer, in the Simple, Standard and Oklahoma variants.&lt;br&gt;Game design and programming: Larkspin Games.&lt;br&gt;Card art, tables and sounds: the Larkspin studio.</source>
        <translation>Gin-Rommé gegen den Computer, in den Varianten Einfach, Standard und Oklahoma.&lt;br&gt;Spielidee und Programmierung: Larkspin Games.&lt;br&gt;Kartenbilder, Tische und Klänge: das Larkspin-Studio.</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Visit Gin Rummy Home page..&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Zur Gin-Rommé-Startseite …&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>shell::ArtBanner</name>
    <message>
        <source>GIN RUMMY</source>
        <translation>GIN-ROMMÉ</translation>
    </message>
</context>
<context>
    <name>shell::CardPictures</name>
    <message>
        <source>Could not find card image, please re-install the program</source>
        <translation>Kartenbild nicht gefunden, bitte installieren Sie das Programm neu</translation>
    </message>
</context>
<context>
    <name>shell::DataFolder</name>
    <message>
        <source>The Appdata folder does not exist.
Your games are kept in
%1
instead.</source>
        <translation>Der Ordner für Programmdaten existiert nicht.
Ihre Spiele werden stattdessen in
%1
gespeichert.</translation>
    </message>
</context>
<context>
    <name>shell::DiscardsPanel</name>
    <message>
        <source>passed %1</source>
        <translation>ließ %1 liegen</translation>
    </message>
    <message>
        <source>took %1</source>
        <translation>nahm %1</translation>
    </message>
    <message>
        <source>knocked, threw %1</source>
        <translation>klopfte, warf %1 ab</translation>
    </message>
    <message>
        <source>threw %1</source>
        <translation>warf %1 ab</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Discards</source>
        <translation>Abwürfe</translation>
    </message>
</context>
<context>
    <name>shell::ExitDialog</name>
    <message>
        <source>Thanks for playing Vellacard</source>
        <translation>Danke, dass Sie Vellacard gespielt haben</translation>
    </message>
    <message>
        <source>Download the Game (free full version)</source>
        <translation>Spiel herunterladen (kostenlose Vollversion)</translation>
    </message>
    <message>
        <source>Thanks for playing!</source>
        <translation>Danke fürs Spielen!</translation>
    </message>
    <message>
        <source>Enjoyed the cards? Take a seat at a real poker table: Texas Hold&apos;em, Omaha and tournaments around the clock, with free play for beginners.</source>
        <translation>Hat Ihnen das Kartenspiel gefallen? Setzen Sie sich an einen echten Pokertisch: Texas Hold&apos;em, Omaha und Turniere rund um die Uhr, mit kostenlosem Spiel für Anfänger.</translation>
    </message>
    <message>
        <source>The full poker game is a free download — no time limit, no ads.</source>
        <translation>Das volle Pokerspiel ist ein kostenloser Download – ohne Zeitlimit, ohne Werbung.</translation>
    </message>
    <message>
        <source>Learn to play Poker</source>
        <translation>Poker lernen</translation>
    </message>
    <message>
        <source>Visit the Website</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>shell::FirstRunDialog</name>
    <message>
        <source>Welcome to Vellacard</source>
        <translation>Willkommen bei Vellacard</translation>
    </message>
    <message>
        <source>Choose how you want to play. Preferences &gt; More Options changes it later.</source>
        <translation>Wählen Sie, wie Sie spielen möchten. Unter Einstellungen &gt; Weitere Optionen können Sie es später ändern.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Spread the hand to fit the table</source>
        <translation>Hand über die Tischbreite verteilen</translation>
    </message>
    <message>
        <source>Ten or eleven cards use the table&apos;s width, so every rank reads at once.</source>
        <translation>Zehn oder elf Karten nutzen die ganze Tischbreite, so ist jeder Rang auf einen Blick lesbar.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>shell::GuideViewer</name>
    <message>
        <source>Vellacard Quick Start Guide</source>
        <translation>Vellacard-Schnellstart</translation>
    </message>
</context>
<context>
    <name>shell::KnockChoiceDialog</name>
    <message>
        <source>Knock</source>
        <translation>Klopfen</translation>
    </message>
    <message>
        <source>Knock with which card?</source>
        <translation>Mit welcher Karte klopfen?</translation>
    </message>
    <message>
        <source>Throw %1: gin</source>
        <translation>%1 abwerfen: Gin</translation>
    </message>
    <message>
        <source>Throw %1: deadwood %2</source>
        <translation>%1 abwerfen: Restpunkte %2</translation>
    </message>
    <message>
        <source> (suggested)</source>
        <translation> (vorgeschlagen)</translation>
    </message>
    <message>
        <source>&amp;Knock</source>
        <translation>&amp;Klopfen</translation>
    </message>
</context>
<context>
    <name>shell::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Select or add a screen name </source>
        <translation>Spielernamen wählen oder hinzufügen </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>%1 to %2 letters and digits</source>
        <translation>%1 bis %2 Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>The user name is not valid</source>
        <translation>Der Benutzername ist ungültig</translation>
    </message>
    <message>
        <source>The folder for your scores could not be created:
%1</source>
        <translation>Der Ordner für Ihre Punkte konnte nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Spielername</translation>
    </message>
</context>
<context>
    <name>shell::MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Play Gin-&amp;Rummy</source>
        <translation>&amp;Gin-Rommé spielen</translation>
    </message>
    <message>
        <source>Play &amp;Video Poker</source>
        <translation>&amp;Video-Poker spielen</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>S&amp;tatistik …</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Review &amp;Hand...</source>
        <translation>&amp;Hand nachspielen …</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Aktion</translation>
    </message>
    <message>
        <source>&amp;Draw from the Deck</source>
        <translation>Vom &amp;Stapel ziehen</translation>
    </message>
    <message>
        <source>&amp;Take the Reject Card</source>
        <translation>&amp;Ablagekarte nehmen</translation>
    </message>
    <message>
        <source>&amp;Knock</source>
        <translation>&amp;Klopfen</translation>
    </message>
    <message>
        <source>&amp;Peek</source>
        <translation>&amp;Spicken</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Sort by &amp;Rank</source>
        <translation>Nach &amp;Rang sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;Suit</source>
        <translation>Nach &amp;Farbe sortieren</translation>
    </message>
    <message>
        <source>&amp;Arrange Melds</source>
        <translation>&amp;Meldungen ordnen</translation>
    </message>
    <message>
        <source>&amp;Cards by Keyboard</source>
        <translation>&amp;Karten per Tastatur</translation>
    </message>
    <message>
        <source>Focus the Card to the &amp;Left</source>
        <translation>Karte &amp;links wählen</translation>
    </message>
    <message>
        <source>Focus the Card to the &amp;Right</source>
        <translation>Karte &amp;rechts wählen</translation>
    </message>
    <message>
        <source>&amp;Discard the Focused Card</source>
        <translation>Gewählte Karte &amp;abwerfen</translation>
    </message>
    <message>
        <source>Move the Card Le&amp;ft</source>
        <translation>Karte nach l&amp;inks schieben</translation>
    </message>
    <message>
        <source>Move the Card Ri&amp;ght</source>
        <translation>Karte nach r&amp;echts schieben</translation>
    </message>
    <message>
        <source>Sa&amp;ve Position</source>
        <translation>Stellung s&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Show S&amp;cores...</source>
        <translation>&amp;Punkte zeigen …</translation>
    </message>
    <message>
        <source>Select &amp;Background</source>
        <translation>&amp;Hintergrund wählen</translation>
    </message>
    <message>
        <source>&amp;Full Screen Image</source>
        <translation>&amp;Vollbild-Hintergrund</translation>
    </message>
    <message>
        <source>&amp;empty</source>
        <translation>&amp;leer</translation>
    </message>
    <message>
        <source>More &amp;Options...</source>
        <translation>Weitere &amp;Optionen …</translation>
    </message>
    <message>
        <source>&amp;More Games</source>
        <translation>&amp;Weitere Spiele</translation>
    </message>
    <message>
        <source>&amp;Poker</source>
        <translation>&amp;Poker</translation>
    </message>
    <message>
        <source>&amp;Backgammon</source>
        <translation>&amp;Backgammon</translation>
    </message>
    <message>
        <source>B&amp;lackjack</source>
        <translation>B&amp;lackjack</translation>
    </message>
    <message>
        <source>&amp;Video Poker</source>
        <translation>&amp;Video-Poker</translation>
    </message>
    <message>
        <source>&amp;Texas Hold&apos;em</source>
        <translation>&amp;Texas Hold&apos;em</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quick Start Guide</source>
        <translation>&amp;Schnelleinstieg</translation>
    </message>
    <message>
        <source>Support &amp;Forum</source>
        <translation>Support-&amp;Forum</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Nach &amp;Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>&amp;About Larkspin...</source>
        <translation>Ü&amp;ber Larkspin …</translation>
    </message>
    <message>
        <source>Show &amp;Hand</source>
        <translation>&amp;Hand zeigen</translation>
    </message>
    <message>
        <source>Hide &amp;Hand</source>
        <translation>&amp;Hand verbergen</translation>
    </message>
    <message>
        <source>Show &amp;Desktop</source>
        <translation>&amp;Desktop zeigen</translation>
    </message>
    <message>
        <source>Hide &amp;Desktop</source>
        <translation>&amp;Desktop verbergen</translation>
    </message>
    <message>
        <source>Show D&amp;iscards</source>
        <translation>&amp;Abwürfe zeigen</translation>
    </message>
    <message>
        <source>Nothing to undo: the computer has already answered your discard</source>
        <translation>Nichts rückgängig zu machen: der Computer hat auf Ihren Abwurf schon geantwortet</translation>
    </message>
    <message>
        <source>Nothing to undo: you have not drawn in this hand</source>
        <translation>Nichts rückgängig zu machen: Sie haben in diesem Spiel noch nicht gezogen</translation>
    </message>
    <message>
        <source>Nothing to undo now</source>
        <translation>Jetzt ist nichts rückgängig zu machen</translation>
    </message>
</context>
<context>
    <name>shell::MatchMistakesDialog</name>
    <message>
        <source>Fed the computer a meld card</source>
        <translation>Dem Computer eine Meldkarte gegeben</translation>
    </message>
    <message>
        <source>Kept a dead card</source>
        <translation>Eine tote Karte behalten</translation>
    </message>
    <message>
        <source>Knocked into an undercut</source>
        <translation>In einen Unterschnitt geklopft</translation>
    </message>
    <message>
        <source>Passed a card that melds</source>
        <translation>Eine passende Karte liegen gelassen</translation>
    </message>
    <message>
        <source>Other moves the Master would not make</source>
        <translation>Andere Züge, die der Meister nicht machen würde</translation>
    </message>
    <message>
        <source>Your mistakes this match</source>
        <translation>Ihre Fehler in dieser Partie</translation>
    </message>
    <message>
        <source>None: every move was the Master&apos;s own.</source>
        <translation>Keine: jeder Zug war der des Meisters.</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Points it cost</source>
        <translation>Kosten in Punkten</translation>
    </message>
    <message numerus="yes">
        <source>From the reviews of %n hand(s).</source>
        <translation>
            <numerusform>Aus der Auswertung von %n Spiel.</numerusform>
            <numerusform>Aus der Auswertung von %n Spielen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Match Summary</source>
        <translation>Partie-Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>shell::MatchOverDialog</name>
    <message>
        <source>&amp;Mistakes...</source>
        <translation>&amp;Fehler...</translation>
    </message>
</context>
<context>
    <name>shell::MenuCommands</name>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Vellacard and Tessaro are updated with the rest of the system.

New versions come through the system&apos;s package manager, such as the desktop&apos;s software centre or apt.</source>
        <translation>Vellacard und Tessaro werden mit dem übrigen System aktualisiert.

Neue Versionen kommen über die Paketverwaltung des Systems, etwa die Softwareverwaltung der Arbeitsumgebung oder apt.</translation>
    </message>
    <message>
        <source>Save Position</source>
        <translation>Stellung speichern</translation>
    </message>
</context>
<context>
    <name>shell::PlayerLock</name>
    <message>
        <source>Vellacard is already open for %1.
Play on in that window, or close it and start Vellacard again.</source>
        <translation>Vellacard ist für %1 bereits geöffnet.
Spielen Sie in jenem Fenster weiter oder schließen Sie es und starten Sie Vellacard erneut.</translation>
    </message>
</context>
<context>
    <name>shell::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Video Poker</source>
        <translation>Video-Poker</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Game Variations</source>
        <translation>Spielvarianten</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Standard </source>
        <translation>Standard </translation>
    </message>
    <message>
        <source>Oklahoma </source>
        <translation>Oklahoma </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show Scores on screen</source>
        <translation>Punkte auf dem Tisch zeigen</translation>
    </message>
    <message>
        <source>Auto sort by rank </source>
        <translation>Automatisch nach Rang sortieren </translation>
    </message>
    <message>
        <source>Run debug mode</source>
        <translation>Fehlersuchmodus</translation>
    </message>
    <message>
        <source>Play matches to 100</source>
        <translation>Partien bis 100 spielen</translation>
    </message>
    <message>
        <source>Arrange melds automatically</source>
        <translation>Meldungen automatisch ordnen</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>Sound and Animation</source>
        <translation>Klang und Animation</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Klangeffekte</translation>
    </message>
    <message>
        <source>Disable play animation</source>
        <translation>Spielanimation ausschalten</translation>
    </message>
    <message>
        <source>Disable deal animation</source>
        <translation>Austeilanimation ausschalten</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Card Spacing (pixels)</source>
        <translation>Kartenabstand (Pixel)</translation>
    </message>
    <message>
        <source>Spread the hand to fit the table</source>
        <translation>Hand über die Tischbreite verteilen</translation>
    </message>
    <message>
        <source>Card Backs</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Card Images</source>
        <translation>Kartenbilder</translation>
    </message>
    <message>
        <source>Always Show Best Play </source>
        <translation>Besten Zug immer zeigen </translation>
    </message>
    <message>
        <source>Show Best Play after Error</source>
        <translation>Besten Zug nach einem Fehler zeigen</translation>
    </message>
    <message>
        <source>Auto Deal</source>
        <translation>Automatisch geben</translation>
    </message>
    <message>
        <source>Card space data should be a number between 10 and 40</source>
        <translation>Der Kartenabstand muss eine Zahl zwischen 10 und 40 sein</translation>
    </message>
    <message>
        <source>A number from 10 to 40.</source>
        <translation>Eine Zahl von 10 bis 40.</translation>
    </message>
</context>
<context>
    <name>shell::RulesText</name>
    <message>
        <source>Standard rules: knock with %1 or less (K)</source>
        <translation>Standardregeln: Klopfen mit %1 oder weniger (K)</translation>
    </message>
    <message>
        <source>Only gin ends a hand: all ten cards in melds.</source>
        <translation>Nur Gin beendet ein Spiel: alle zehn Karten in Meldungen.</translation>
    </message>
    <message>
        <source>Knock with 10 or less deadwood; gin earns a bonus.</source>
        <translation>Klopfen mit 10 oder weniger Restpunkten; Gin bringt einen Bonus.</translation>
    </message>
    <message>
        <source>The first upcard sets the knock limit: its rank, 10 for a face card.</source>
        <translation>Die erste Ablagekarte setzt die Klopfgrenze: ihr Rang, 10 für eine Bildkarte.</translation>
    </message>
    <message>
        <source>Plays by the value of each card: a fair start.</source>
        <translation>Spielt nach dem Wert jeder Karte: ein fairer Anfang.</translation>
    </message>
    <message>
        <source>Weighs every draw and discard and knocks when it pays.</source>
        <translation>Wägt jedes Ziehen und Abwerfen ab und klopft, wenn es sich lohnt.</translation>
    </message>
    <message>
        <source>Reads what you take and throw, and looks ahead before it knocks.</source>
        <translation>Liest, was Sie nehmen und abwerfen, und denkt voraus, bevor er klopft.</translation>
    </message>
    <message>
        <source>A stronger opponent still.</source>
        <translation>Ein noch stärkerer Gegner.</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Oklahoma</source>
        <translation>Oklahoma</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>cats</source>
        <translation>Katzen</translation>
    </message>
    <message>
        <source>dogs</source>
        <translation>Hunde</translation>
    </message>
    <message>
        <source>cars</source>
        <translation>Autos</translation>
    </message>
    <message>
        <source>spring</source>
        <translation>Frühling</translation>
    </message>
    <message>
        <source>holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>Simple rules: gin only (K)</source>
        <translation>Einfache Regeln: nur Gin (K)</translation>
    </message>
    <message>
        <source>Oklahoma rules: knock with %1 or less (K)</source>
        <translation>Oklahoma-Regeln: klopfen mit %1 oder weniger (K)</translation>
    </message>
</context>
<context>
    <name>shell::ScoreSheet</name>
    <message>
        <source>Match to 100</source>
        <translation>Partie bis 100</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>shell::SplashWindow</name>
    <message>
        <source>Shuffling the cards…   © Larkspin Games</source>
        <translation>Die Karten werden gemischt …   © Larkspin Games</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>shell::StatisticsDialog</name>
    <message>
        <source>Hands played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Hands won</source>
        <translation>Gewonnene Runden</translation>
    </message>
    <message>
        <source>Gins</source>
        <translation>Gins</translation>
    </message>
    <message>
        <source>Knocks</source>
        <translation>Klopfen</translation>
    </message>
    <message>
        <source>Undercuts given</source>
        <translation>Unterbietungen geschafft</translation>
    </message>
    <message>
        <source>Undercuts suffered</source>
        <translation>Unterbietungen erlitten</translation>
    </message>
    <message>
        <source>Points for</source>
        <translation>Punkte für Sie</translation>
    </message>
    <message>
        <source>Points against</source>
        <translation>Punkte gegen Sie</translation>
    </message>
    <message>
        <source>Average points per hand</source>
        <translation>Durchschnittliche Punkte je Runde</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Gewonnene Partien</translation>
    </message>
    <message>
        <source>Matches lost</source>
        <translation>Verlorene Partien</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Längste Siegesserie</translation>
    </message>
    <message>
        <source>Statistics - </source>
        <translation>Statistik – </translation>
    </message>
    <message>
        <source>Rules and opponent:</source>
        <translation>Regeln und Gegner:</translation>
    </message>
    <message>
        <source>Running score over the last %1 hands</source>
        <translation>Punktestand über die letzten %1 Runden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all statistics of %1?
Every figure of every variant starts again at 0.</source>
        <translation>Die gesamte Statistik von %1 zurücksetzen?
Jede Zahl jeder Variante beginnt wieder bei 0.</translation>
    </message>
    <message>
        <source>Rules and opponent</source>
        <translation>Regeln und Gegner</translation>
    </message>
    <message>
        <source>Running score chart</source>
        <translation>Verlauf des Punktestands</translation>
    </message>
    <message>
        <source>Your running score after each of the latest hands.</source>
        <translation>Ihr Punktestand nach jeder der letzten Runden.</translation>
    </message>
</context>
<context>
    <name>table::GinTableAccessible</name>
    <message>
        <source>1 card face down</source>
        <translation>1 verdeckte Karte</translation>
    </message>
    <message>
        <source>%1 cards face down</source>
        <translation>%1 verdeckte Karten</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>Computer&apos;s hand</source>
        <translation>Hand des Computers</translation>
    </message>
    <message>
        <source>Computer&apos;s drawn card</source>
        <translation>Gezogene Karte des Computers</translation>
    </message>
    <message>
        <source>Upcard</source>
        <translation>Ablagekarte</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Ihre Hand</translation>
    </message>
    <message>
        <source>Your drawn card</source>
        <translation>Ihre gezogene Karte</translation>
    </message>
    <message>
        <source>Deadwood</source>
        <translation>Restpunkte</translation>
    </message>
    <message>
        <source>not shown</source>
        <translation>nicht angezeigt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Gin table</source>
        <translation>Gin-Tisch</translation>
    </message>
    <message>
        <source>The cards on the table: both hands, the upcard, the Deck and the status line.</source>
        <translation>Die Karten auf dem Tisch: beide Hände, die Ablagekarte, der Stapel und die Statuszeile.</translation>
    </message>
</context>
</TS>
