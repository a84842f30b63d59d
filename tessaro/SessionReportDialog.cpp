/*
 * Builds an HTML report of a session's play and shows it in a read-only browser dialog.
 * sessionReportHtml takes one tutor::Session and a GameReturn callback, and writes one table row
 * per game key plus an all-games total, then the costliest strategy lines, then every misplay. The
 * file-local helpers turn keys, coin counts and card masks into escaped text, and format one table
 * row from a Figures record. The dialog calls sessionReportHtml once for the current session and,
 * when it is not empty, once more for the previous one, then sizes itself to the screen.
 */
#include "tessaro/SessionReportDialog.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "cardkit/LocaleNumbers.h"
#include "poker/PokerHand.h"
#include "tessaro/ScreenFit.h"
#include "tutor/HoldJudgement.h"

namespace tessaro {
namespace {

// The lines listed as costliest.
constexpr size_t kLinesShown = 5;

// Starts from the raw key, so a key that names no game still gets a name; the practice suffix is
// added whether or not the key resolves to a game.
QString gameName(const std::string& key) {
    const auto game = poker::gameFromKey(tutor::gameOfKey(key));
    QString name = QString::fromStdString(key);
    if (game) {
        const auto title = poker::gameInfo(*game).title;
        name = QString::fromUtf8(title.data(), static_cast<int>(title.size()));
    }
    return tutor::isPracticeKey(key) ? QObject::tr("%1 (practice)").arg(name) : name;
}

QString coinsText(const tutor::Mistake& m) {
    const QString coins = m.coins == 1 ? QObject::tr("%1 coin").arg(m.coins) : QObject::tr("%1 coins").arg(m.coins);
    return m.hands > 1 ? QObject::tr("%1 on %2 hands").arg(coins).arg(m.hands) : coins;
}

QString cardsText(const tutor::Mistake& m, unsigned mask) {
    return QString::fromStdString(tutor::heldCardsText(poker::handFromValues(m.dealt), mask)).toHtmlEscaped();
}

// One table row's totals; the same record also sums all games, and there returnKnown turns false
// as soon as any one game's return is unknown.
struct Figures {
    int64_t hands = 0;
    int64_t mistakes = 0;
    double cost = 0;
    double staked = 0;  // credits bet
    double due = 0;     // what perfect play returns on them; 0 when a return is not known
    bool returnKnown = true;
};

// Both derived cells fall back to a dash. Example: a cost of 3.5 over 700 hands gives 0.005 per
// hand; 3,500 credits staked at a return of 0.99 per credit make due 3,465, so the share is 100 ×
// 3.5 / 3,465, about 0.101 %.
QString row(const QString& name, const Figures& f) {
    const QString perHand =
        f.hands > 0 ? cardkit::localNumber(f.cost / static_cast<double>(f.hands), 4) : QStringLiteral("\u2014");
    const QString share =
        f.returnKnown && f.due > 0 ? cardkit::localPercent(100.0 * f.cost / f.due, 3) : QStringLiteral("\u2014");
    return QStringLiteral(
               "<tr><td>%1</td><td align=right>%2</td><td align=right>%3</td><td align=right>%4</td>"
               "<td align=right>%5</td><td align=right>%6</td></tr>")
        .arg(name.toHtmlEscaped())
        .arg(f.hands)
        .arg(f.mistakes)
        .arg(f.cost, 0, 'f', 2)
        .arg(perHand, share);
}

}  // namespace

QString sessionReportHtml(const tutor::Session& session, const GameReturn& returnOf) {
    QString html =
        QStringLiteral(
            "<table border=1 cellspacing=0 cellpadding=3><tr><th>%1</th><th>%2</th><th>%3</th>"
            "<th>%4</th><th>%5</th><th>%6</th></tr>")
            .arg(QObject::tr("Game"), QObject::tr("Hands"), QObject::tr("Mistakes"), QObject::tr("EV lost (credits)"),
                 QObject::tr("Lost per hand"), QObject::tr("Lost, % of the return"));
    Figures all;
    for (const auto& [key, g] : session.games) {
        Figures f{g.hands, g.mistakes, g.cost, static_cast<double>(g.creditsBet), 0, true};
        const auto game = poker::gameFromKey(tutor::gameOfKey(key));
        // A key that names no game, or a return not known yet, yields 0, which marks the row's
        // share as unknown.
        const double perCredit = game ? returnOf(*game) : 0.0;
        f.returnKnown = perCredit > 0;
        f.due = f.staked * perCredit;
        html += row(gameName(key), f);
        all.hands += f.hands;
        all.mistakes += f.mistakes;
        all.cost += f.cost;
        all.due += f.due;
        all.returnKnown = all.returnKnown && f.returnKnown;
    }
    html += row(QObject::tr("All games"), all) + QStringLiteral("</table>");

    const std::vector<tutor::LineLoss> lines = tutor::costliestLines(session);
    html += QStringLiteral("<h3>%1</h3>").arg(QObject::tr("Where you lose most"));
    if (lines.empty()) html += QStringLiteral("<p>%1</p>").arg(QObject::tr("No misplay this session."));
    html += QStringLiteral("<ol>");
    // At most kLinesShown lines are listed, taken from the front of what costliestLines returns.
    for (size_t i = 0; i < lines.size() && i < kLinesShown; ++i) {
        const tutor::LineLoss& l = lines[i];
        const QString text = l.text.empty() ? QObject::tr("(no list line)") : QString::fromStdString(l.text);
        html += QObject::tr("<li>%1 \u2014 %2: %3, %4 credits</li>")
                    .arg(gameName(l.game).toHtmlEscaped(), text.simplified().toHtmlEscaped())
                    .arg(l.mistakes == 1 ? QObject::tr("1 mistake") : QObject::tr("%1 mistakes").arg(l.mistakes))
                    .arg(cardkit::localNumber(l.cost, 2));
    }
    html += QStringLiteral("</ol><h3>%1</h3><ol>").arg(QObject::tr("Every misplay"));
    for (const tutor::Mistake& m : session.misplays) {
        // 0x1F sets the low five bits, so the first card list shows the hand as dealt, followed by
        // the held hold and the best hold of the same cards.
        html += QObject::tr("<li>%1, %2: %3 \u2014 held %4, best %5 \u2014 cost %6 credits</li>")
                    .arg(gameName(m.game).toHtmlEscaped(), coinsText(m), cardsText(m, 0x1F), cardsText(m, m.heldMask),
                         cardsText(m, m.bestMask))
                    .arg(cardkit::localNumber(m.cost(), 2));
    }
    return html + QStringLiteral("</ol>");
}

SessionReportDialog::SessionReportDialog(const tutor::TrainerStats& stats, GameReturn returnOf, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmSessionReport");
    setWindowTitle(tr("Session Report"));
    report_ = new QTextBrowser;
    report_->setObjectName("txtSessionReport");
    report_->setAccessibleName(tr("Session Report"));
    QString html = QStringLiteral("<h2>%1</h2>").arg(tr("This session"));
    // An empty session gets a one-line note instead of an empty table; the previous session is
    // shown only when it holds something.
    html += stats.session().empty() ? QStringLiteral("<p>%1</p>").arg(tr("No hand played yet."))
                                    : sessionReportHtml(stats.session(), returnOf);
    if (!stats.previousSession().empty()) {
        html += QStringLiteral("<h2>%1</h2>").arg(tr("The session before"));
        html += sessionReportHtml(stats.previousSession(), returnOf);
    }
    report_->setHtml(html);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button emits rejected; it is routed to accept, so the dialog closes with the
    // Accepted result.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->addWidget(report_, 1);
    column->addWidget(buttons);
    fitToScreen(this, QSize(680, 600));
}

}  // namespace tessaro
