/*
 * Turns a strategy list into an HTML page and shows it in a dialog that can print the page or save
 * it to a file. strategyListHtml assembles the page from the list's lines with their notes, the
 * return figures, a glossary of the terms the lines use and the game's pay table. The dialog
 * builds that HTML once in its constructor and keeps it in html_, so the view, printing and export
 * all use the same text. Print and export each ask the user first, through a print dialog or a
 * save-file dialog.
 */
#include "tessaro/StrategyListDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

#include "poker/PayTableFile.h"
#include "tessaro/ErrorBox.h"
#include "tessaro/ScreenFit.h"

namespace tessaro {
namespace {

// Example: 0.99544 per credit becomes "99.5440 %".
QString percent(double perCredit) { return QString::number(100.0 * perCredit, 'f', 4) + QStringLiteral(" %"); }

// Free helpers have no QObject::tr, so this one translates in the dialog class's context.
QString tr(const char* text) { return QCoreApplication::translate("tessaro::StrategyListDialog", text); }

QString kindName(tutor::ListKind kind) {
    switch (kind) {
        case tutor::ListKind::Written: return tr("written list");
        case tutor::ListKind::Generated: return tr("generated list");
        case tutor::ListKind::Short: return tr("short list");
    }
    return {};
}

// Collapses runs of whitespace and escapes HTML, since core text goes straight into the page.
QString fromCore(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).simplified().toHtmlEscaped();
}

// Each line, with the exception it makes for penalty cards as a note below it.
QString linesHtml(const tutor::StrategyList& list) {
    const poker::HandRules rules = poker::handRulesOf(list.game);
    QString html = QStringLiteral("<ol>");
    for (const tutor::StrategyLine& line : list.lines) {
        // A line with a written category keeps its own text and gets no note; any other line's
        // wording is derived from the game's hand rules and the line's pattern.
        const tutor::LineWording words = line.pattern.writtenCategory != 0 ? tutor::LineWording{line.text, {}}
                                                                           : tutor::lineWording(rules, line.pattern);
        html += QStringLiteral("<li>") + fromCore(words.heading);
        if (!words.note.empty()) html += QStringLiteral("<br><small><i>%1</i></small>").arg(fromCore(words.note));
        html += QStringLiteral("</li>");
    }
    return html + QStringLiteral("</ol>");
}

// What the game pays, per coin at one coin and in credits at five.
QString payTableHtml(poker::GameId game) {
    const poker::GameInfo& info = poker::gameInfo(game);
    const poker::PayTableDefinition table = poker::payTableOf(game);
    QString html = QStringLiteral(
                       "<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"2\"><tr><th align=\"left\">%2</th>"
                       "<th align=\"right\">%3</th><th align=\"right\">%4</th></tr>")
                       .arg(tr("Pay table"), tr("Hand"), tr("1 coin"), tr("5 coins"));
    for (size_t i = 0; i < info.lines.size(); ++i) {
        // The five-coin column multiplies the per-coin pay at max coins by kMaxCoins, and shows 0
        // for a hand that the pay table has no entry for.
        const int atFive = i < table.perCoinAtMaxCoins.size() ? table.perCoinAtMaxCoins[i] * poker::kMaxCoins : 0;
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td></tr>")
                    .arg(fromCore(info.lines[i].caption))
                    .arg(info.lines[i].perCoin)
                    .arg(atFive);
    }
    return html + QStringLiteral("</table>");
}

// The terms the lines use, defined once.
QString termsHtml(const tutor::StrategyList& list) {
    const bool penalties = std::ranges::any_of(
        list.lines, [](const tutor::StrategyLine& l) { return tutor::namesPenaltyCards(l.pattern); });
    const bool straights = std::ranges::any_of(
        list.lines, [](const tutor::StrategyLine& l) { return tutor::namesStraightsFitted(l.pattern); });
    // A list that uses neither kind of term gets no Terms heading at all.
    if (!penalties && !straights) return {};
    QString html = QStringLiteral("<h3>%1</h3><dl>").arg(tr("Terms"));
    if (penalties)
        html += QStringLiteral("<dt><b>%1</b></dt><dd>%2</dd>")
                    .arg(tr("Penalty card"),
                         tr("A card you throw away that would have helped the cards you keep: one of their suit "
                            "(a flush penalty) or one of a rank that fills a straight they fit (a straight penalty). "
                            "A line with a note about penalty cards applies only as the note says; otherwise read "
                            "on down the list."));
    if (straights)
        html += QStringLiteral("<dt><b>%1</b></dt><dd>%2</dd>")
                    .arg(tr("Fits N straights"),
                         tr("How many different straights (five ranks in a row, the ace low or high) contain every "
                            "card kept: the more straights, the more draws complete one. With deuces wild the "
                            "straights through the deuce are not counted."));
    return html + QStringLiteral("</dl>");
}

}  // namespace

QString strategyListHtml(const tutor::StrategyList& list, const QString& gameTitle) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>")
                       .arg(tr("%1 strategy").arg(gameTitle.toHtmlEscaped()));
    html += QStringLiteral("<h2>%1 \u2014 %2</h2>").arg(gameTitle.toHtmlEscaped(), kindName(list.kind));
    html += QStringLiteral("<p>%1</p>").arg(tr("Hold the cards of the first line that any hold of your hand matches."));
    html += linesHtml(list);
    // The return sentence appears only when a perfect-play return is known.
    if (list.optimalReturn > 0) {
        html += QStringLiteral("<p>%1</p>")
                    .arg(tr("Return at 5 coins: perfect play %1, this list %2.")
                             .arg(percent(list.optimalReturn), percent(list.listReturn)));
    }
    html += termsHtml(list);
    html += payTableHtml(list.game);
    return html + QStringLiteral("</body></html>");
}

StrategyListDialog::StrategyListDialog(const tutor::StrategyList& list, const QString& gameTitle, QWidget* parent)
    : QDialog(parent), html_(strategyListHtml(list, gameTitle)), gameTitle_(gameTitle) {
    setObjectName("frmStrategyList");
    setWindowTitle(QStringLiteral("Strategy List \u2014 %1").arg(gameTitle));
    view_ = new QTextBrowser;
    view_->setObjectName("txtStrategyList");
    view_->setHtml(html_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* print = buttons->addButton("&Print...", QDialogButtonBox::ActionRole);
    print->setObjectName("cmdPrint");
    QPushButton* save = buttons->addButton("&Export HTML...", QDialogButtonBox::ActionRole);
    save->setObjectName("cmdExportHtml");
    connect(print, &QPushButton::clicked, this, [this] { askAndPrint(); });
    connect(save, &QPushButton::clicked, this, [this] { askAndExport(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->addWidget(view_, 1);
    column->addWidget(buttons);
    fitToScreen(this, QSize(460, 620));
}

// QSaveFile writes to a temporary file and replaces path only on commit, so a failed write leaves
// any existing file in place; false covers both a failed open and a failed commit.
bool StrategyListDialog::exportHtml(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    // UTF-8 matches the charset that the page's meta tag declares.
    file.write(html_.toUtf8());
    return file.commit();
}

void StrategyListDialog::print(QPrinter& printer) const {
    // A fresh document is laid out for the printer from html_, rather than printing the browser's
    // on-screen document.
    QTextDocument document;
    document.setHtml(html_);
    document.print(&printer);
}

void StrategyListDialog::askAndExport() {
    // Every run of characters other than ASCII letters and digits becomes one hyphen: "Double
    // Bonus" gives "Double-Bonus.html".
    const QString suggested = gameTitle_.simplified().replace(QRegularExpression("[^A-Za-z0-9]+"), "-") + ".html";
    const QString path = QFileDialog::getSaveFileName(this, "Export the strategy list", suggested, "Web page (*.html)");
    // An empty path means the user cancelled, and nothing is written.
    if (!path.isEmpty() && !exportHtml(path)) showErrorBox("The strategy list could not be written to " + path);
}

void StrategyListDialog::askAndPrint() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // Prints only when the user accepts the print dialog.
    if (dialog.exec() == QDialog::Accepted) print(printer);
}

}  // namespace tessaro
