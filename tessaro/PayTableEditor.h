#pragma once
// "Pay Tables...": the player enters the pay table of the machine in front of
// them. A family is chosen, its lines start from the family's standard game,
// and the return of perfect play follows the pays as they are typed (worked
// out off the window's thread). Saved under a name, the table is a file in
// the player's pay table folder and a game of its own.
#include <QDialog>
#include <optional>
#include <vector>

#include "poker/Games.h"
#include "poker/PayTableFile.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace tessaro {

// Where the player's pay tables are kept, one file a table.
QString payTableFolder();
inline constexpr const char* kPayTableSuffix = ".paytable";

// Registers every pay table in the folder as a game. The files refused, each
// with its reason (its fault and line, a name taken, the limit of custom
// games), in one message; empty when every file became a game.
QString loadCustomPayTables();

// The game the editor analyses its table as; no game to offer the player.
bool isEditorScratchGame(const poker::GameInfo& game);
// A custom game whose file the player deleted: not offered again while the program runs.
bool isDeletedPayTable(const poker::GameInfo& game);

class PayTableEditor final : public QDialog {
    Q_OBJECT
public:
    explicit PayTableEditor(QWidget* parent = nullptr);

    poker::PayTableDefinition table() const;
    void chooseFamily(poker::PayFamily family);
    // Saves and registers the table; false with the reason shown when it cannot be.
    bool save();
    // Shows a saved table, chosen by the name it was saved under.
    void openSaved(const QString& name);
    // Asks, then deletes the saved table shown; true when it was deleted.
    bool deleteSaved();
    QComboBox* savedTables() const { return saved_; }

    QLabel* returnLabel() const { return return_; }
    QSpinBox* payField(int line) const { return pays_[static_cast<size_t>(line)]; }
    int lineCount() const { return static_cast<int>(pays_.size()); }
    // True while the return of the table as typed is still being worked out.
    bool isWorking() const { return working_ || dirty_; }

signals:
    // A table saved and registered as this game.
    void saved(poker::GameId game);
    // The saved table of this game was deleted.
    void deleted(poker::GameId game);

private:
    void fillLines(const poker::PayTableDefinition& standard);
    void listSavedTables();
    // Why the table cannot be saved under its name as it is; empty when it can.
    QString refusal(const poker::PayTableDefinition& chosen) const;
    void tableChanged();
    void workOutReturn();
    void showReturn(double perCredit);

    QComboBox* family_ = nullptr;
    QComboBox* saved_ = nullptr;
    QPushButton* delete_ = nullptr;
    QLineEdit* name_ = nullptr;
    QFormLayout* lines_ = nullptr;
    std::vector<QSpinBox*> pays_;
    QLabel* return_ = nullptr;
    QTimer* settle_ = nullptr;
    bool working_ = false;  // a return is being worked out
    bool dirty_ = false;    // the table changed since it began
};

}  // namespace tessaro
