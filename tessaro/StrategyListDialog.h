#pragma once
// "Strategy List...": the list the tutor teaches in the current game, line by
// line, with the return of playing it; the player prints it or saves it as a
// web page to keep beside the machine.
#include <QDialog>
#include <QString>

#include "tutor/StrategyList.h"

class QPrinter;
class QTextBrowser;

namespace tessaro {

// The list as a small web page: the game, the numbered lines, the returns when known.
QString strategyListHtml(const tutor::StrategyList& list, const QString& gameTitle);

class StrategyListDialog final : public QDialog {
    Q_OBJECT
public:
    StrategyListDialog(const tutor::StrategyList& list, const QString& gameTitle, QWidget* parent = nullptr);

    // False when the file could not be written.
    bool exportHtml(const QString& path) const;
    void print(QPrinter& printer) const;
    QTextBrowser* view() const { return view_; }

private:
    void askAndExport();
    void askAndPrint();

    QString html_;
    QString gameTitle_;
    QTextBrowser* view_ = nullptr;
};

}  // namespace tessaro
