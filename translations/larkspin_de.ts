<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>cardkit::CardNames</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>a face-down card</source>
        <translation>eine verdeckte Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>no cards</source>
        <translation>keine Karten</translation>
    </message>
</context>
<context>
    <name>cardkit::CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]...
%2

  -h, --help     show this help and end
      --version  show the version and end

Qt&apos;s display options, such as -style NAME or -platform NAME, are taken as well.
</source>
        <translation>Aufruf: %1 [OPTION]...
%2

  -h, --help     diese Hilfe zeigen und beenden
      --version  die Version zeigen und beenden

Qts Anzeigeoptionen wie -style NAME oder -platform NAME werden ebenfalls angenommen.
</translation>
    </message>
    <message>
        <source>%1: %2 (see %1 --help)
</source>
        <translation>%1: %2 (siehe %1 --help)
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
</context>
<context>
    <name>cardkit::SiteLinks</name>
    <message>
        <source>The link was not opened:
%1
Only web and mail addresses are opened.</source>
        <translation>Der Link wurde nicht geöffnet:
%1
Nur Web- und E-Mail-Adressen werden geöffnet.</translation>
    </message>
</context>
</TS>
