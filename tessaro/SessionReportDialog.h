#pragma once
// "Session Report...": how the player did this session, as serious players
// measure themselves: per game and overall the hands, the mistakes, the
// expected value lost per hand and as a share of the game's return, every
// misplay with its cost, and the lines where the player loses most. The
// session before is shown too, as it was saved with the statistics.
#include <QDialog>
#include <functional>

#include "poker/Games.h"
#include "tutor/TrainerStats.h"

class QTextBrowser;

namespace tessaro {

// The return of perfect play of a game per credit bet; 0 when not known yet.
using GameReturn = std::function<double(poker::GameId)>;

// The report as HTML: a heading, the figures per game and overall, the
// costliest lines and every misplay.
QString sessionReportHtml(const tutor::Session& session, const GameReturn& returnOf);

class SessionReportDialog final : public QDialog {
    Q_OBJECT
public:
    SessionReportDialog(const tutor::TrainerStats& stats, GameReturn returnOf, QWidget* parent = nullptr);

    QTextBrowser* report() const { return report_; }

private:
    QTextBrowser* report_ = nullptr;
};

}  // namespace tessaro
