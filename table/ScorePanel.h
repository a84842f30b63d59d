#pragma once
// The score panel shown at the end of a hand. Its top line says who ended
// it; beneath it the value labels with their fixed captions, the statistics
// box, and the "Play Again" and "Review Hand" buttons.
#include <QFrame>
#include <QSize>
#include <QString>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QPushButton;
class QWidget;

namespace table {

struct ScoreTexts {
    QString knock;
    QString gin;
    QString undercut;
    QString yourDeadwood;
    QString computerDeadwood;
    QString total;
    QString statsWon;
    QString statsLost;
    QString statsWonPercent;
    bool statsBehind = false;  // light red statistics box, else light green
};

class ScorePanelWidget : public QFrame {
    Q_OBJECT

public:
    explicit ScorePanelWidget(QWidget* parent = nullptr);

    // Its size on a table drawn at scale 1; every length scales with setScale().
    static constexpr QSize kDesignSize{268, 286};
    void setScale(double scale);
    double scale() const { return scale_; }

    void setTexts(const ScoreTexts& texts);
    // The label by its control name ("lblTotal", "lblStatsWon" ...).
    QString labelText(const QString& objectName) const;
    QPushButton* playAgainButton() const { return playAgain_; }
    QPushButton* reviewHandButton() const { return reviewHand_; }

signals:
    void playAgainClicked();
    void reviewHandClicked();
    // A mouse button on the player's deadwood value: 1 primary, 2 secondary.
    void yourDeadWoodPressed(int button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* valueLabel(const char* name);
    QLabel* knock_ = nullptr;
    QLabel* yourDeadWood_ = nullptr;
    QWidget* stats_ = nullptr;
    QPushButton* playAgain_ = nullptr;
    QPushButton* reviewHand_ = nullptr;
    QVBoxLayout* outer_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QGridLayout* statsGrid_ = nullptr;
    double scale_ = 1.0;
};

}  // namespace table
