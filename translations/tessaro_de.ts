<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>%1 (practice)</source>
        <translation>%1 (Übung)</translation>
    </message>
    <message>
        <source>%1 coin</source>
        <translation>%1 Münze</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>%1 Münzen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>EV lost (credits)</source>
        <translation>Erwartungswert verloren (Credits)</translation>
    </message>
    <message>
        <source>Lost per hand</source>
        <translation>Verlust je Runde</translation>
    </message>
    <message>
        <source>Lost, % of the return</source>
        <translation>Verlust, % der Auszahlungsquote</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Where you lose most</source>
        <translation>Wo Sie am meisten verlieren</translation>
    </message>
    <message>
        <source>No misplay this session.</source>
        <translation>In dieser Sitzung kein Fehlspiel.</translation>
    </message>
    <message>
        <source>(no list line)</source>
        <translation>(keine Listenzeile)</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1 — %2: %3, %4 credits&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1 — %2: %3, %4 Credits&lt;/li&gt;</translation>
    </message>
    <message>
        <source>1 mistake</source>
        <translation>1 Fehler</translation>
    </message>
    <message>
        <source>%1 mistakes</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>Every misplay</source>
        <translation>Jedes Fehlspiel</translation>
    </message>
    <message>
        <source>&lt;li&gt;%1, %2: %3 — held %4, best %5 — cost %6 credits&lt;/li&gt;</source>
        <translation>&lt;li&gt;%1, %2: %3 — gehalten %4, am besten %5 — kostete %6 Credits&lt;/li&gt;</translation>
    </message>
    <message>
        <source>1 coin</source>
        <translation>1 Münze</translation>
    </message>
    <message>
        <source>%1, %2: %3  —  held %4 (%5)  —  best %6 (%7)</source>
        <translation>%1, %2: %3  —  gehalten %4 (%5)  —  am besten %6 (%7)</translation>
    </message>
    <message>
        <source>%1 on %2 hands</source>
        <translation>%1 auf %2 Hände</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Learn jacks-or-better video poker strategy.</source>
        <translation>Die Strategie für Video-Poker „Jacks or Better“ lernen.</translation>
    </message>
    <message>
        <source>Load error. SuB Main</source>
        <translation>Ladefehler. SuB Main</translation>
    </message>
</context>
<context>
    <name>tessaro</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is the name of a built-in game</source>
        <translation>%1: „%2“ ist der Name eines eingebauten Spiels</translation>
    </message>
    <message>
        <source>%1: its name is already taken by %2</source>
        <translation>%1: Der Name ist bereits von %2 belegt</translation>
    </message>
    <message>
        <source>Some pay tables in %1 were not loaded:</source>
        <translation>Einige Auszahlungstabellen in %1 wurden nicht geladen:</translation>
    </message>
    <message>
        <source>Tessaro keeps at most %1 custom games, so %2 more were not loaded: %3</source>
        <translation>Tessaro führt höchstens %1 eigene Spiele, daher wurden %2 weitere nicht geladen: %3</translation>
    </message>
    <message>
        <source>written list</source>
        <translation>geschriebene Liste</translation>
    </message>
    <message>
        <source>generated list</source>
        <translation>berechnete Liste</translation>
    </message>
    <message>
        <source>short list</source>
        <translation>kurze Liste</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Auszahlungstabelle</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>1 coin</source>
        <translation>1 Münze</translation>
    </message>
    <message>
        <source>5 coins</source>
        <translation>5 Münzen</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Begriffe</translation>
    </message>
    <message>
        <source>Penalty card</source>
        <translation>Strafkarte</translation>
    </message>
    <message>
        <source>A card you throw away that would have helped the cards you keep: one of their suit (a flush penalty) or one of a rank that fills a straight they fit (a straight penalty). A line with a note about penalty cards applies only as the note says; otherwise read on down the list.</source>
        <translation>Eine abgeworfene Karte, die den behaltenen Karten geholfen hätte: eine ihrer Farbe (Flush-Strafkarte) oder eine, deren Rang eine Straße füllt, in die sie passen (Straßen-Strafkarte). Eine Zeile mit einem Hinweis zu Strafkarten gilt nur so, wie der Hinweis sagt; sonst lesen Sie in der Liste weiter.</translation>
    </message>
    <message>
        <source>Fits N straights</source>
        <translation>Passt in N Straßen</translation>
    </message>
    <message>
        <source>How many different straights (five ranks in a row, the ace low or high) contain every card kept: the more straights, the more draws complete one. With deuces wild the straights through the deuce are not counted.</source>
        <translation>Wie viele verschiedene Straßen (fünf Ränge in Folge, das Ass niedrig oder hoch) jede behaltene Karte enthalten: je mehr Straßen, desto mehr Ziehungen vollenden eine. Bei Deuces Wild zählen die Straßen über die Zwei nicht.</translation>
    </message>
    <message>
        <source>%1 strategy</source>
        <translation>Strategie für %1</translation>
    </message>
    <message>
        <source>Hold the cards of the first line that any hold of your hand matches.</source>
        <translation>Halten Sie die Karten der ersten Zeile, zu der eine Auswahl Ihrer Hand passt.</translation>
    </message>
    <message>
        <source>Return at 5 coins: perfect play %1, this list %2.</source>
        <translation>Rendite bei 5 Münzen: perfektes Spiel %1, diese Liste %2.</translation>
    </message>
</context>
<context>
    <name>tessaro::AboutDialog</name>
    <message>
        <source>About Tessaro</source>
        <translation>Über Tessaro</translation>
    </message>
    <message>
        <source>Tessaro</source>
        <translation>Tessaro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A video poker trainer for nine games: Jacks or Better,
Bonus Poker, Double Bonus, Double Double Bonus
and Deuces Wild, and pay tables of your own.
It marks the best play of every hand and stops
the first wrong draw, so good habits stick.</source>
        <translation>Ein Video-Poker-Trainer für neun Spiele: Jacks or Better,
Bonus Poker, Double Bonus, Double Double Bonus
und Deuces Wild, dazu eigene Auszahlungstabellen.
Er zeigt den besten Zug jeder Runde und hält
den ersten falschen Zug an, damit gute Gewohnheiten bleiben.</translation>
    </message>
    <message>
        <source>Programming, card art and sounds: the Larkspin team.</source>
        <translation>Programmierung, Kartenbilder und Klänge: das Larkspin-Team.</translation>
    </message>
</context>
<context>
    <name>tessaro::AnalysisPanel</name>
    <message>
        <source>draw five</source>
        <translation>fünf neue</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>Ihrer</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Hold Analysis</source>
        <translation>Haltanalyse</translation>
    </message>
    <message>
        <source>Values are the credits each hold returns on average from a 5-credit hand.</source>
        <translation>Die Werte sind die Credits, die jedes Halten im Mittel aus einer Runde mit 5 Credits zurückgibt.</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Letzter Zug</translation>
    </message>
    <message>
        <source>Play a hand to see what your hold was worth.</source>
        <translation>Spielen Sie eine Runde, um zu sehen, was Ihr Halten wert war.</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Ihrer</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bester</translation>
    </message>
    <message>
        <source>Best holds of this deal</source>
        <translation>Die besten Haltemöglichkeiten dieser Runde</translation>
    </message>
    <message>
        <source>Since the program started</source>
        <translation>Seit dem Programmstart</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Played exactly right</source>
        <translation>Genau richtig gespielt</translation>
    </message>
    <message>
        <source>Cost of mistakes</source>
        <translation>Kosten der Fehler</translation>
    </message>
    <message>
        <source>Share of stakes</source>
        <translation>Anteil am Einsatz</translation>
    </message>
    <message>
        <source>Credits staked</source>
        <translation>Eingesetzte Credits</translation>
    </message>
    <message>
        <source>Exactly right</source>
        <translation>Genau richtig</translation>
    </message>
    <message>
        <source>This hold cost %1 credits</source>
        <translation>Dieses Halten kostete %1 Credits</translation>
    </message>
    <message>
        <source>The strategy list disagrees with the exact values here: it asks for %1 (%2), but %3 is worth %4.</source>
        <translation>Die Strategieliste weicht hier von den genauen Werten ab: Sie verlangt %1 (%2), aber %3 ist %4 wert.</translation>
    </message>
    <message>
        <source>The strategy list also accepts %1, which is worth less (%2).</source>
        <translation>Die Strategieliste lässt auch %1 gelten, das weniger wert ist (%2).</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 Credits</translation>
    </message>
    <message>
        <source>%1 credit</source>
        <translation>%1 Credit</translation>
    </message>
</context>
<context>
    <name>tessaro::ExitDialog</name>
    <message>
        <source>Play Poker online win REAL money!!!</source>
        <translation>Poker online spielen und ECHTES Geld gewinnen!!!</translation>
    </message>
    <message>
        <source>Thanks for practising with Tessaro!</source>
        <translation>Danke, dass Sie mit Tessaro geübt haben!</translation>
    </message>
    <message>
        <source>Put your new strategy to work at the tables: beginner practice
tables are free, and there is no download to wait for.</source>
        <translation>Setzen Sie Ihre neue Strategie an den Tischen ein: Übungstische für
Anfänger sind kostenlos, und auf keinen Download muss gewartet werden.</translation>
    </message>
    <message>
        <source>Free Download Beginner practice tables!!</source>
        <translation>Kostenlose Übungstische für Anfänger!!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>tessaro::HandAnalyzerDialog</name>
    <message>
        <source>Analyze a Hand — %1, 1 coin</source>
        <translation>Hand analysieren — %1, 1 Münze</translation>
    </message>
    <message>
        <source>Analyze a Hand — %1, %2 coins</source>
        <translation>Hand analysieren — %1, %2 Münzen</translation>
    </message>
    <message>
        <source>Hand on the &amp;Table</source>
        <translation>Hand vom &amp;Tisch</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Against best</source>
        <translation>Gegen den besten</translation>
    </message>
    <message>
        <source>Strategy line</source>
        <translation>Strategiezeile</translation>
    </message>
    <message>
        <source>Pick five cards, or take the hand on the table. Values are credits back per credit bet.</source>
        <translation>Wählen Sie fünf Karten oder nehmen Sie die Hand vom Tisch. Die Werte sind Credits zurück je eingesetztem Credit.</translation>
    </message>
    <message>
        <source>%1  (pick %2 more)</source>
        <translation>%1  (noch %2 wählen)</translation>
    </message>
    <message>
        <source>draw five</source>
        <translation>fünf neue</translation>
    </message>
    <message>
        <source>  ← the list&apos;s play</source>
        <translation>  ← der Zug der Liste</translation>
    </message>
    <message>
        <source>best</source>
        <translation>bester</translation>
    </message>
    <message>
        <source>Holds of this hand</source>
        <translation>Haltemöglichkeiten dieser Hand</translation>
    </message>
    <message>
        <source>Every hold, best first, with its value and its strategy line.</source>
        <translation>Jede Haltemöglichkeit, die beste zuerst, mit ihrem Wert und ihrer Strategiezeile.</translation>
    </message>
</context>
<context>
    <name>tessaro::HelpViewer</name>
    <message>
        <source>Tessaro Help</source>
        <translation>Tessaro-Hilfe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tessaro Help&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;tessaro.hlp&lt;/b&gt; was not found beside the program.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tessaro-Hilfe&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;tessaro.hlp&lt;/b&gt; wurde neben dem Programm nicht gefunden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tessaro::MultiHandPanel</name>
    <message>
        <source>Pay line</source>
        <translation>Gewinnzeile</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>tessaro::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Animate the cards</source>
        <translation>Karten animieren</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Deal the next hand by itself</source>
        <translation>Nächste Runde selbst geben</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Pause before it:</source>
        <translation>Pause davor:</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>After a mistake</source>
        <translation>Nach einem Fehler</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Show the best play:</source>
        <translation>Besten Zug zeigen:</translation>
    </message>
    <message>
        <source>Strategy list</source>
        <translation>Strategieliste</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>Tutor:</source>
        <translation>Lehrer:</translation>
    </message>
    <message>
        <source> per credit</source>
        <translation> je Credit</translation>
    </message>
    <message>
        <source>Exact tutor forgives:</source>
        <translation>Genauer Lehrer verzeiht:</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Hold outline:</source>
        <translation>Haltrahmen:</translation>
    </message>
    <message>
        <source>Coins bet:</source>
        <translation>Eingesetzte Münzen:</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Spiel:</translation>
    </message>
    <message>
        <source>Strategy list:</source>
        <translation>Strategieliste:</translation>
    </message>
    <message>
        <source>Written (21 lines)</source>
        <translation>Geschrieben (21 Zeilen)</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Erzeugt</translation>
    </message>
    <message>
        <source>Hold outline</source>
        <translation>Haltrahmen</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>From slow at the left to fast at the right.</source>
        <translation>Von langsam links bis schnell rechts.</translation>
    </message>
    <message>
        <source>Hold outline colour</source>
        <translation>Farbe des Haltrahmens</translation>
    </message>
    <message>
        <source>Now %1; opens a colour chooser.</source>
        <translation>Jetzt %1; öffnet eine Farbauswahl.</translation>
    </message>
    <message>
        <source>Short (at most %1 lines)</source>
        <translation>Kurz (höchstens %1 Zeilen)</translation>
    </message>
    <message>
        <source>%1: its return shows once the list is made.</source>
        <translation>%1: die Rendite erscheint, sobald die Liste berechnet ist.</translation>
    </message>
    <message>
        <source>%1: returns %2% against %3% for perfect play</source>
        <translation>%1: Rendite %2 % gegenüber %3 % bei perfektem Spiel</translation>
    </message>
    <message>
        <source>, plays %L1 of the %L2 deals worse</source>
        <translation>, spielt %L1 von %L2 Austeilungen schlechter</translation>
    </message>
</context>
<context>
    <name>tessaro::PayTableEditor</name>
    <message>
        <source>Pay Tables</source>
        <translation>Auszahlungstabellen</translation>
    </message>
    <message>
        <source>The machine&apos;s name, e.g. Corner Bar 8/5</source>
        <translation>Der Name des Automaten, z. B. Corner Bar 8/5</translation>
    </message>
    <message>
        <source>Saved tables:</source>
        <translation>Gespeicherte Tabellen:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familie:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen …</translation>
    </message>
    <message>
        <source>Pays per coin at five coins (the royal flush pays 250 per coin below five):</source>
        <translation>Auszahlung je Münze bei fünf Münzen (der Royal Flush zahlt unter fünf 250 je Münze):</translation>
    </message>
    <message>
        <source>Delete a pay table</source>
        <translation>Auszahlungstabelle löschen</translation>
    </message>
    <message>
        <source>Delete the pay table “%1”? Its game is no longer offered.</source>
        <translation>Die Auszahlungstabelle „%1“ löschen? Ihr Spiel wird nicht mehr angeboten.</translation>
    </message>
    <message>
        <source>The pay table “%1” could not be deleted.</source>
        <translation>Die Auszahlungstabelle „%1“ konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Return of perfect play: working it out…</source>
        <translation>Rendite bei perfektem Spiel: wird berechnet …</translation>
    </message>
    <message>
        <source>Return of perfect play: —</source>
        <translation>Rendite bei perfektem Spiel: —</translation>
    </message>
    <message>
        <source>Return of perfect play: %1</source>
        <translation>Rendite bei perfektem Spiel: %1</translation>
    </message>
    <message>
        <source>The pay table cannot be saved: %1</source>
        <translation>Die Auszahlungstabelle kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The pay table cannot be saved: the royal flush must pay.</source>
        <translation>Die Auszahlungstabelle kann nicht gespeichert werden: Der Royal Flush muss etwas zahlen.</translation>
    </message>
    <message>
        <source>The pay table cannot be saved: “%1” is the name of a game the program has. Choose another name.</source>
        <translation>Die Auszahlungstabelle kann nicht gespeichert werden: „%1“ ist der Name eines Spiels des Programms. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The pay table cannot be saved: its file %1 already holds the pay table “%2”, and names that differ only in punctuation share a file. Choose another name.</source>
        <translation>Die Auszahlungstabelle kann nicht gespeichert werden: Ihre Datei %1 enthält schon die Auszahlungstabelle „%2“, und Namen, die sich nur in Satzzeichen unterscheiden, teilen sich eine Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The pay table cannot be saved: there can be at most %1 custom games.</source>
        <translation>Die Auszahlungstabelle kann nicht gespeichert werden: Es kann höchstens %1 eigene Spiele geben.</translation>
    </message>
    <message>
        <source>The pay table could not be saved to
%1
because %2.
The file saved before is kept.</source>
        <translation>Die Auszahlungstabelle konnte nicht unter
%1
gespeichert werden, weil %2.
Die zuvor gespeicherte Datei bleibt erhalten.</translation>
    </message>
    <message>
        <source>The pay table is saved but cannot become a game: its name is taken or there are too many</source>
        <translation>Die Auszahlungstabelle ist gespeichert, kann aber kein Spiel werden: Ihr Name ist belegt oder es gibt zu viele</translation>
    </message>
    <message>
        <source>Saved tables</source>
        <translation>Gespeicherte Tabellen</translation>
    </message>
</context>
<context>
    <name>tessaro::PokerTableAccessible</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>%1, kept by the best play</source>
        <translation>%1, vom besten Zug gehalten</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Auszahlungstabelle</translation>
    </message>
    <message>
        <source>1 credit</source>
        <translation>1 Credit</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 Credits</translation>
    </message>
    <message>
        <source>%1, paid now</source>
        <translation>%1, wird gerade ausgezahlt</translation>
    </message>
    <message>
        <source>Poker table</source>
        <translation>Pokertisch</translation>
    </message>
    <message>
        <source>The five cards dealt and whether each is held.</source>
        <translation>Die fünf gegebenen Karten und ob jede gehalten wird.</translation>
    </message>
    <message>
        <source>What each winning hand pays at the coins bet.</source>
        <translation>Was jede Gewinnhand beim aktuellen Einsatz zahlt.</translation>
    </message>
</context>
<context>
    <name>tessaro::PracticeSummaryDialog</name>
    <message>
        <source>Outside the list</source>
        <translation>Außerhalb der Liste</translation>
    </message>
    <message>
        <source>Practice Summary</source>
        <translation>Übungsbilanz</translation>
    </message>
    <message>
        <source>%1 (%2 drilled from your weak lines)</source>
        <translation>%1 (%2 aus Ihren schwachen Zeilen geübt)</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 Credits</translation>
    </message>
    <message>
        <source>Hands:</source>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>Mistakes:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Cost per 100 hands:</source>
        <translation>Kosten je 100 Runden:</translation>
    </message>
    <message>
        <source>Strategy line</source>
        <translation>Strategiezeile</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>%1  —  held %2, best %3  —  %4 credits  (%5)</source>
        <translation>%1  —  gehalten %2, am besten %3  —  %4 Credits  (%5)</translation>
    </message>
    <message>
        <source>Mistakes by strategy line:</source>
        <translation>Fehler nach Strategiezeile:</translation>
    </message>
    <message>
        <source>Hands missed:</source>
        <translation>Verfehlte Runden:</translation>
    </message>
    <message>
        <source>Mistakes by strategy line</source>
        <translation>Fehler nach Strategiezeile</translation>
    </message>
    <message>
        <source>Hands missed</source>
        <translation>Verfehlte Runden</translation>
    </message>
</context>
<context>
    <name>tessaro::SessionReportDialog</name>
    <message>
        <source>Session Report</source>
        <translation>Sitzungsbericht</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>No hand played yet.</source>
        <translation>Noch keine Runde gespielt.</translation>
    </message>
    <message>
        <source>The session before</source>
        <translation>Die vorige Sitzung</translation>
    </message>
</context>
<context>
    <name>tessaro::StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Latest mistakes (select one to play its hand again):</source>
        <translation>Letzte Fehler (wählen Sie einen, um seine Runde erneut zu spielen):</translation>
    </message>
    <message>
        <source>%1, %2 list, by strategy line:</source>
        <translation>%1, Liste %2, nach Strategiezeile:</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Forget every hand and mistake recorded so far?</source>
        <translation>Alle bisher aufgezeichneten Runden und Fehler vergessen?</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Strategy lines</source>
        <translation>Strategiezeilen</translation>
    </message>
    <message>
        <source>Latest mistakes</source>
        <translation>Letzte Fehler</translation>
    </message>
    <message>
        <source>Select one to play its hand again.</source>
        <translation>Wählen Sie einen, um seine Runde erneut zu spielen.</translation>
    </message>
</context>
<context>
    <name>tessaro::StatusStrip</name>
    <message>
        <source>Welcome to Tessaro</source>
        <translation>Willkommen bei Tessaro</translation>
    </message>
    <message>
        <source>PRACTICE</source>
        <translation>ÜBUNG</translation>
    </message>
</context>
<context>
    <name>tessaro::TessaroWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Play &amp;Video Poker</source>
        <translation>&amp;Video-Poker spielen</translation>
    </message>
    <message>
        <source>Show &amp;Analysis</source>
        <translation>&amp;Analyse zeigen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen …</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>S&amp;tatistik …</translation>
    </message>
    <message>
        <source>Session &amp;Report...</source>
        <translation>Sitzungs&amp;bericht …</translation>
    </message>
    <message>
        <source>Analyze a &amp;Hand...</source>
        <translation>&amp;Hand analysieren …</translation>
    </message>
    <message>
        <source>Strategy &amp;List...</source>
        <translation>Strategie&amp;liste …</translation>
    </message>
    <message>
        <source>Pay &amp;Tables...</source>
        <translation>Auszahlungs&amp;tabellen …</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Ü&amp;bung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Casino Games</source>
        <translation>&amp;Casinospiele</translation>
    </message>
    <message>
        <source>&amp;Video Poker</source>
        <translation>&amp;Video-Poker</translation>
    </message>
    <message>
        <source>&amp;BlackJack</source>
        <translation>&amp;BlackJack</translation>
    </message>
    <message>
        <source>&amp;Roulette</source>
        <translation>&amp;Roulette</translation>
    </message>
    <message>
        <source>&amp;Craps</source>
        <translation>C&amp;raps</translation>
    </message>
    <message>
        <source>&amp;Slots</source>
        <translation>&amp;Spielautomaten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Tessaro...</source>
        <translation>Ü&amp;ber Tessaro …</translation>
    </message>
    <message numerus="yes">
        <source>%1 pays %n credit</source>
        <translation>
            <numerusform>%1 zahlt %n Credit</numerusform>
            <numerusform>%1 zahlt %n Credits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pays %n credits</source>
        <translation>
            <numerusform>%1 zahlt %n Credit</numerusform>
            <numerusform>%1 zahlt %n Credits</numerusform>
        </translation>
    </message>
    <message>
        <source>Drawn as you held, against the advice: the best play was %1 (your hold costs %2 credits)</source>
        <translation>Gezogen wie gehalten, gegen den Rat: Der beste Zug war %1 (Ihr Halten kostet %2 Credits)</translation>
    </message>
    <message>
        <source>Within tolerance: the best play was %1 (costs %2)</source>
        <translation>Innerhalb der Toleranz: Der beste Zug war %1 (kostet %2)</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Give up the hand in play and start practising?</source>
        <translation>Die laufende Runde aufgeben und mit dem Üben beginnen?</translation>
    </message>
    <message>
        <source>Replay a mistake</source>
        <translation>Einen Fehler nachspielen</translation>
    </message>
    <message>
        <source>Give up the hand in play and deal this hand again?</source>
        <translation>Die laufende Runde aufgeben und diese Runde erneut geben?</translation>
    </message>
    <message>
        <source>Ha&amp;nds</source>
        <translation>&amp;Hände</translation>
    </message>
    <message>
        <source>&amp;Single Hand</source>
        <translation>&amp;Eine Hand</translation>
    </message>
    <message>
        <source>&amp;Three Hands</source>
        <translation>&amp;Drei Hände</translation>
    </message>
    <message>
        <source>&amp;Five Hands</source>
        <translation>&amp;Fünf Hände</translation>
    </message>
    <message>
        <source>T&amp;en Hands</source>
        <translation>&amp;Zehn Hände</translation>
    </message>
    <message>
        <source>F&amp;ifty Hands</source>
        <translation>F&amp;ünfzig Hände</translation>
    </message>
    <message>
        <source>One &amp;Hundred Hands</source>
        <translation>Ein&amp;hundert Hände</translation>
    </message>
    <message>
        <source>The credit meter cannot take a bet of %1 credits: choose fewer hands in Game, Hands</source>
        <translation>Der Creditzähler kann keinen Einsatz von %1 Credits aufnehmen: wählen Sie weniger Hände unter Spiel, Hände</translation>
    </message>
    <message>
        <source>%1 hands, %2 credits bet</source>
        <translation>%1 Hände, %2 Credits gesetzt</translation>
    </message>
    <message>
        <source>%1 hands pay %2 credits</source>
        <translation>%1 Hände zahlen %2 Credits</translation>
    </message>
</context>
</TS>
