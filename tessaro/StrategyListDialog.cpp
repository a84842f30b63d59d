#include "tessaro/StrategyListDialog.h"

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

#include "tessaro/ErrorBox.h"
#include "tessaro/ScreenFit.h"

namespace tessaro {
namespace {

QString percent(double perCredit) { return QString::number(100.0 * perCredit, 'f', 4) + QStringLiteral(" %"); }

QString kindName(tutor::ListKind kind) {
    switch (kind) {
        case tutor::ListKind::Written: return QStringLiteral("written list");
        case tutor::ListKind::Generated: return QStringLiteral("generated list");
        case tutor::ListKind::Short: return QStringLiteral("short list");
    }
    return {};
}

}  // namespace

QString strategyListHtml(const tutor::StrategyList& list, const QString& gameTitle) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1 strategy</title></head><body>")
                       .arg(gameTitle.toHtmlEscaped());
    html += QStringLiteral("<h2>%1 \u2014 %2</h2>").arg(gameTitle.toHtmlEscaped(), kindName(list.kind));
    html += QStringLiteral("<p>Hold the cards of the first line that any hold of your hand matches.</p><ol>");
    for (const tutor::StrategyLine& line : list.lines)
        html += QStringLiteral("<li>%1</li>").arg(QString::fromStdString(line.text).simplified().toHtmlEscaped());
    html += QStringLiteral("</ol>");
    if (list.optimalReturn > 0) {
        html += QStringLiteral("<p>Return at 5 coins: perfect play %1, this list %2.</p>")
                    .arg(percent(list.optimalReturn), percent(list.listReturn));
    }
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

bool StrategyListDialog::exportHtml(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    file.write(html_.toUtf8());
    return file.commit();
}

void StrategyListDialog::print(QPrinter& printer) const {
    QTextDocument document;
    document.setHtml(html_);
    document.print(&printer);
}

void StrategyListDialog::askAndExport() {
    const QString suggested = gameTitle_.simplified().replace(QRegularExpression("[^A-Za-z0-9]+"), "-") + ".html";
    const QString path = QFileDialog::getSaveFileName(this, "Export the strategy list", suggested, "Web page (*.html)");
    if (!path.isEmpty() && !exportHtml(path)) showErrorBox("The strategy list could not be written to " + path);
}

void StrategyListDialog::askAndPrint() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) print(printer);
}

}  // namespace tessaro
