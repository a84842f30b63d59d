#pragma once
// The web pages Vellacard opens in the desktop's browser, built from the
// sites of links.ini (cardkit/SiteLinks.h).
#include <QString>

namespace shell {

enum class WebPage {
    QuickStart,    // the maker's quick start page (the Help menu opens our local copy)
    Forum,         // the maker's forum
    AboutHome,     // the About dialog's link
    MakerHome,     // More Games: Backgammon, Blackjack
    PokerSite,     // More Games: Poker, Video Poker, Texas Hold'em
    LearnPoker,    // exit dialog
    VisitWebsite,  // exit dialog, depends on the country
    DownloadGame,  // exit dialog and its picture: the advertised site's download page
};

// The country name of the system's locale in English ("United States"), or
// an empty text when the locale names none.
QString systemCountryName();

// The address of a page; `country` decides the exit dialog's website target.
// Empty when the configuration lacks the site.
QString webAddress(WebPage page, const QString& country = {});

// The "More Games" page for menu index 0-4.
WebPage moreGamesPage(int index);

// The local Quick Start Guide page beside the program.
QString quickStartGuideFile();

// Opens a web address with the desktop (verb "open"), through the shared
// link opener that refuses anything but web and mail addresses. A failed
// browser start is not noticed; an empty address is a failure.
void RunShellExecute(const QString& sTopic, const QString& sFile);

}  // namespace shell
