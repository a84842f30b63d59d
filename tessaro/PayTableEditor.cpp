/*
 * Lets the player edit, save and delete custom pay tables, each saved table becoming a game.
 * Choosing a family refills one spin box per pay line with that family's standard table. Any
 * change marks the table dirty and restarts a short single-shot timer; when it fires,
 * workOutReturn registers the table under a scratch name and works out the perfect-play return on
 * the thread pool. The result is posted back to the GUI thread, where showReturn starts again if
 * the table changed meanwhile, so only one analysis runs at a time. save checks the table with
 * refusal, writes its file, registers the game and emits saved. deleteSaved removes the file and
 * hides its game through a set of deleted names, while loadCustomPayTables registers every file in
 * the folder and gathers the refusals into one message.
 */
#include "tessaro/PayTableEditor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <set>

#include "cardkit/LocaleNumbers.h"
#include "diag/ErrorLog.h"
#include "store/SaveResult.h"
#include "store/SettingsStore.h"
#include "tessaro/ErrorBox.h"
#include "tutor/StrategyGenerator.h"

namespace tessaro {
namespace {

// Typing settles for this long before the return is worked out.
constexpr int kSettleMs = 150;
// The table being edited is analysed as a game of this name, never offered in Options.
const char* const kScratchName = "Pay table being edited";

// Takes the explicit size, so the view need not be null-terminated.
QString fromStd(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// Names that differ only in punctuation share a file: "Corner Bar 8/5" and "Corner Bar 8-5".
QString fileNameFor(const std::string& name) {
    // Each run of characters other than ASCII letters and digits becomes one dash: "Corner Bar
    // 8/5" and "Corner Bar 8-5" both give "Corner-Bar-8-5" plus the suffix.
    return QString::fromStdString(name).replace(QRegularExpression("[^A-Za-z0-9]+"), "-") + kPayTableSuffix;
}

// Games are never taken out of the catalogue while the program runs; a deleted one is only hidden.
std::set<std::string>& deletedNames() {
    // A function-local static: one set for the whole run, created on first use.
    static std::set<std::string> names;
    return names;
}

}  // namespace

// The scratch game is recognised by its key alone, among custom games only.
bool isEditorScratchGame(const poker::GameInfo& game) { return game.isCustom && game.key == kScratchName; }

bool isDeletedPayTable(const poker::GameInfo& game) {
    return game.isCustom && deletedNames().count(std::string(game.key)) > 0;
}

// Pay tables live in a PayTables folder inside the settings folder.
QString payTableFolder() { return QDir(store::settingsFolder()).filePath("PayTables"); }

namespace {

// So many files are named one by one in the message; the error log has them all.
constexpr int kFilesNamed = 8;

// Builds one line per refused file; TooMany gives only the file name, because the caller words the
// limit itself.
QString refusalText(const poker::RefusedPayTable& refused) {
    using Reason = poker::RefusedPayTable::Reason;
    const QString file = fromStd(refused.file);
    switch (refused.reason) {
        case Reason::Fault: return QCoreApplication::translate("tessaro", "%1: %2").arg(file, fromStd(refused.what));
        case Reason::BuiltInName:
            return QCoreApplication::translate("tessaro", "%1: \"%2\" is the name of a built-in game")
                .arg(file, fromStd(refused.what));
        case Reason::RepeatedName:
            return QCoreApplication::translate("tessaro", "%1: its name is already taken by %2")
                .arg(file, fromStd(refused.what));
        case Reason::TooMany: break;
    }
    return file;
}

}  // namespace

QString loadCustomPayTables() {
    // encodeName gives the path in the local file-system encoding the file functions expect.
    const std::vector<poker::RefusedPayTable> refused =
        poker::registerPayTableFiles(QFile::encodeName(payTableFolder()).toStdString(), kPayTableSuffix);
    QStringList faults, beyondLimit;
    for (const poker::RefusedPayTable& table : refused) {
        const bool tooMany = table.reason == poker::RefusedPayTable::Reason::TooMany;
        const QString text = refusalText(table);
        // The limit is added only to the log text, since the message puts the files beyond it in a
        // line of their own.
        const std::string limit = tooMany ? ": beyond " + std::to_string(poker::kMaxCustomGames) + " custom games" : "";
        // Every refused file is logged, even those the message folds into "and n more".
        diag::SaveError("frmMain", "loadCustomPayTables", 75, "pay table not loaded: " + text.toStdString() + limit,
                        "Tessaro");
        (tooMany ? beyondLimit : faults) << text;
    }
    // An empty string tells the caller there is nothing to report.
    if (refused.empty()) return {};

    // Names at most kFilesNamed items: ten items give the first eight names and "and 2 more".
    const auto named = [](const QStringList& items) {
        QStringList shown = items.mid(0, kFilesNamed);
        if (items.size() > kFilesNamed)
            shown << QCoreApplication::translate("tessaro", "and %n more", nullptr,
                                                 static_cast<int>(items.size() - kFilesNamed));
        return shown;
    };
    QStringList lines;
    lines << QCoreApplication::translate("tessaro", "Some pay tables in %1 were not loaded:")
                 .arg(QDir::toNativeSeparators(payTableFolder()));
    lines << named(faults);
    if (!beyondLimit.isEmpty()) {
        lines << QCoreApplication::translate("tessaro",
                                             "Tessaro keeps at most %1 custom games, so %2 more were not "
                                             "loaded: %3")
                     .arg(poker::kMaxCustomGames)
                     .arg(beyondLimit.size())
                     .arg(named(beyondLimit).join(QStringLiteral(", ")));
    }
    // One line for the heading, one per named fault, and the limit line if any file was beyond it.
    return lines.join('\n');
}

PayTableEditor::PayTableEditor(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPayTables");
    setWindowTitle(tr("Pay Tables"));
    family_ = new QComboBox;
    family_->setObjectName("cboFamily");
    for (poker::PayFamily family : poker::allPayFamilies())
        family_->addItem(fromStd(poker::familyTitle(family)), static_cast<int>(family));
    name_ = new QLineEdit;
    name_->setObjectName("txtName");
    name_->setMaxLength(static_cast<int>(poker::kLongestPayTableName));
    name_->setPlaceholderText(tr("The machine's name, e.g. Corner Bar 8/5"));
    return_ = new QLabel;
    return_->setObjectName("lblReturn");
    QFont bold = return_->font();
    bold.setBold(true);
    return_->setFont(bold);
    // Each change restarts this single-shot timer, so the return is worked out only once typing
    // has paused for kSettleMs.
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    connect(settle_, &QTimer::timeout, this, [this] { workOutReturn(); });

    saved_ = new QComboBox;
    saved_->setObjectName("cboSaved");
    saved_->setAccessibleName(tr("Saved tables"));
    // activated fires only for the user's pick, so refilling the list never opens a table.
    connect(saved_, &QComboBox::activated, this, [this] { openSaved(saved_->currentText()); });

    auto* head = new QFormLayout;
    head->addRow(tr("Saved tables:"), saved_);
    head->addRow(tr("Family:"), family_);
    head->addRow(tr("Name:"), name_);
    lines_ = new QFormLayout;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* saveButton = buttons->addButton(tr("&Save"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName("cmdSave");
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    delete_ = buttons->addButton(tr("&Delete..."), QDialogButtonBox::DestructiveRole);
    delete_->setObjectName("cmdDelete");
    connect(delete_, &QPushButton::clicked, this, [this] { deleteSaved(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(head);
    column->addWidget(new QLabel(tr("Pays per coin at five coins (the royal flush pays 250 per coin below five):")));
    column->addLayout(lines_);
    column->addWidget(return_);
    column->addStretch(1);
    column->addWidget(buttons);

    // Picking a family replaces every pay line with that family's standard table.
    connect(family_, &QComboBox::currentIndexChanged, this,
            [this] { chooseFamily(static_cast<poker::PayFamily>(family_->currentData().toInt())); });
    // The lines are filled before the saved list, so the editor opens on the first family's
    // standard table.
    chooseFamily(poker::allPayFamilies().front());
    listSavedTables();
}

// The tables in the folder, by the names they were saved under.
void PayTableEditor::listSavedTables() {
    // The refill below emits no signals from the combo.
    const QSignalBlocker quiet(saved_);
    // The shown table is chosen again by its name after the refill; if it is gone, findText gives
    // -1 and nothing is selected.
    const QString shown = saved_->currentText();
    saved_->clear();
    const QDir folder(payTableFolder());
    for (const QString& file : folder.entryList({QStringLiteral("*") + kPayTableSuffix}, QDir::Files, QDir::Name)) {
        const poker::PayTableRead read = poker::readPayTableFile(folder.filePath(file).toStdString());
        // Files that do not read as a table are left out; each item keeps its file's full path as
        // data.
        if (read.table) saved_->addItem(QString::fromStdString(read.table->name), folder.filePath(file));
    }
    saved_->setCurrentIndex(saved_->findText(shown));
    saved_->setEnabled(saved_->count() > 0);
    // Delete works on the selected saved table, so it is disabled when there is none.
    delete_->setEnabled(saved_->count() > 0);
}

void PayTableEditor::openSaved(const QString& name) {
    const int index = saved_->findText(name);
    if (index < 0) return;
    saved_->setCurrentIndex(index);
    const poker::PayTableRead read = poker::readPayTableFile(saved_->itemData(index).toString().toStdString());
    // A file that no longer reads leaves the editor as it was.
    if (!read.table) return;
    // The family comes first because it rebuilds the spin boxes with standard values, which the
    // saved name and pays then overwrite.
    chooseFamily(read.table->family);
    name_->setText(QString::fromStdString(read.table->name));
    // Copies only the lines both the editor and the file have; any others keep their standard
    // values.
    for (size_t line = 0; line < pays_.size() && line < read.table->perCoinAtMaxCoins.size(); ++line)
        pays_[line]->setValue(read.table->perCoinAtMaxCoins[line]);
}

bool PayTableEditor::deleteSaved() {
    const int index = saved_->currentIndex();
    if (index < 0) return false;
    const QString name = saved_->itemText(index);
    // No is the default: one Enter must not throw a table away.
    const auto answer =
        QMessageBox::question(this, tr("Delete a pay table"),
                              tr("Delete the pay table \u201c%1\u201d? Its game is no longer offered.").arg(name),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return false;
    // The file is removed first; only a removed file refreshes the list and hides the game.
    if (!QFile::remove(saved_->itemData(index).toString())) {
        showErrorBox(tr("The pay table \u201c%1\u201d could not be deleted.").arg(name));
        return false;
    }
    listSavedTables();
    // Only a custom game found under the saved name is hidden; a built-in game is never marked
    // deleted.
    const std::optional<poker::GameId> game = poker::gameFromKey(name.toStdString());
    if (game && poker::isCustomGame(*game)) {
        deletedNames().insert(name.toStdString());
        emit deleted(*game);
    }
    return true;
}

void PayTableEditor::chooseFamily(poker::PayFamily family) {
    // Without the blocker, setting the index would fire the family connection and call
    // chooseFamily again.
    const QSignalBlocker quiet(family_);
    family_->setCurrentIndex(family_->findData(static_cast<int>(family)));
    fillLines(poker::standardPayTable(family));
}

void PayTableEditor::fillLines(const poker::PayTableDefinition& standard) {
    while (lines_->rowCount() > 0) lines_->removeRow(0);
    pays_.clear();
    const auto& captions = poker::lineCaptions(poker::handRulesOf(standard.family));
    const auto& keys = poker::lineKeys(standard.family);
    for (size_t line = 0; line < captions.size(); ++line) {
        auto* pay = new QSpinBox;
        pay->setObjectName(QStringLiteral("spnPay_%1").arg(fromStd(keys[line])));
        pay->setRange(0, poker::kLargestPerCoinPay);
        pay->setValue(standard.perCoinAtMaxCoins[line]);
        connect(pay, &QSpinBox::valueChanged, this, [this] { tableChanged(); });
        lines_->addRow(fromStd(captions[line]) + ":", pay);
        pays_.push_back(pay);
    }
    // One change is reported for the whole fill, rather than one per spin box.
    tableChanged();
}

poker::PayTableDefinition PayTableEditor::table() const {
    poker::PayTableDefinition table;
    // simplified trims and collapses white space: "  Corner   Bar " becomes "Corner Bar".
    table.name = name_->text().simplified().toStdString();
    table.family = static_cast<poker::PayFamily>(family_->currentData().toInt());
    for (QSpinBox* pay : pays_) table.perCoinAtMaxCoins.push_back(pay->value());
    return table;
}

void PayTableEditor::tableChanged() {
    dirty_ = true;
    return_->setText(tr("Return of perfect play: working it out\u2026"));
    // start restarts the timer if it is already running.
    settle_->start();
}

// One analysis at a time: the game analysed is re-registered only when none runs.
void PayTableEditor::workOutReturn() {
    // dirty_ stays true here, so showReturn starts a fresh analysis when the running one ends.
    if (working_) return;  // it starts again when the running one ends
    // Cleared before the table is read, so an edit made during the analysis sets it again.
    dirty_ = false;
    poker::PayTableDefinition scratch = table();
    // The scratch name keeps the edited table apart from saved games; isEditorScratchGame
    // recognises it by this key.
    scratch.name = kScratchName;
    const std::optional<poker::GameId> game = poker::registerCustomGame(scratch);
    if (!game) {
        return_->setText(tr("Return of perfect play: \u2014"));
        return;
    }
    working_ = true;
    // The QPointer lets the result be dropped if the dialog is gone; the queued call runs
    // showReturn on the GUI thread.
    QThreadPool::globalInstance()->start([guard = QPointer(this), id = *game] {
        const double perCredit = tutor::optimalReturnOf(id);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, perCredit] {
                if (guard) guard->showReturn(perCredit);
            },
            Qt::QueuedConnection);
    });
}

void PayTableEditor::showReturn(double perCredit) {
    working_ = false;
    if (dirty_) {
        workOutReturn();
        return;
    }
    // Shown as a percent with four decimals: 0.99544 per credit shows as 99.5440%.
    return_->setText(tr("Return of perfect play: %1").arg(cardkit::localPercent(100.0 * perCredit, 4)));
}

QString PayTableEditor::refusal(const poker::PayTableDefinition& chosen) const {
    // The first failing check gives the message; an empty string means the table may be saved.
    if (const auto fault = poker::checkPayTable(chosen))
        return tr("The pay table cannot be saved: %1").arg(fromStd(fault->message()));
    // A royal flush that pays nothing makes the five-coin bet pointless and the list meaningless.
    if (chosen.perCoinAtMaxCoins.empty() || chosen.perCoinAtMaxCoins[poker::kRoyalLine] <= 0)
        return tr("The pay table cannot be saved: the royal flush must pay.");
    const QString name = QString::fromStdString(chosen.name);
    for (const poker::GameInfo& game : poker::allGames()) {
        const bool named = name.compare(fromStd(game.key), Qt::CaseInsensitive) == 0 ||
                           name.compare(fromStd(game.title), Qt::CaseInsensitive) == 0;
        // A name clashes when it matches a built-in game's key or title, or the scratch game,
        // ignoring case; matching another custom game is allowed, so that table can be saved
        // again.
        if (named && (!game.isCustom || isEditorScratchGame(game)))
            return tr("The pay table cannot be saved: \u201c%1\u201d is the name of a game the program has. "
                      "Choose another name.")
                .arg(name);
    }
    const QString fileName = fileNameFor(chosen.name);
    const poker::PayTableRead there = poker::readPayTableFile(QDir(payTableFolder()).filePath(fileName).toStdString());
    // The same file holding a different name means the two names differ only in punctuation.
    if (there.table && there.table->name != chosen.name)
        return tr("The pay table cannot be saved: its file %1 already holds the pay table \u201c%2\u201d, and names "
                  "that differ only in punctuation share a file. Choose another name.")
            .arg(fileName, QString::fromStdString(there.table->name));
    // Custom games are those beyond the built-in ones; a name already known as a game needs no new
    // place, so only a new name is checked against the limit.
    const int customGames = static_cast<int>(poker::allGames().size()) - poker::kBuiltInGameCount;
    if (!poker::gameFromKey(chosen.name) && customGames >= poker::kMaxCustomGames)
        return tr("The pay table cannot be saved: there can be at most %1 custom games.")
            .arg(poker::kMaxCustomGames - 1);
    return {};
}

bool PayTableEditor::save() {
    const poker::PayTableDefinition chosen = table();
    if (const QString why = refusal(chosen); !why.isEmpty()) {
        showErrorBox(why);
        return false;
    }
    // The folder may not exist before the first save.
    QDir().mkpath(payTableFolder());
    const QString path = QDir(payTableFolder()).filePath(fileNameFor(chosen.name));
    // On failure the message tells the player the file saved before is kept.
    const diag::WholeFileWrite written = poker::writePayTableFile(QFile::encodeName(path).toStdString(), chosen);
    if (!written.ok()) {
        showErrorBox(tr("The pay table could not be saved to\n%1\nbecause %2.\nThe file saved before is kept.")
                         .arg(QDir::toNativeSeparators(path), store::problemText(written.problem)));
        return false;
    }
    const std::optional<poker::GameId> game = poker::registerCustomGame(chosen);
    if (!game) {
        showErrorBox(tr("The pay table is saved but cannot become a game: its name is taken or there are too many"));
        return false;
    }
    // A table saved again under a deleted name is offered again.
    deletedNames().erase(chosen.name);
    listSavedTables();
    saved_->setCurrentIndex(saved_->findText(QString::fromStdString(chosen.name)));
    // Listeners get the id of the game the saved table became.
    emit saved(*game);
    return true;
}

}  // namespace tessaro
