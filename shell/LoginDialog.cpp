#include "shell/LoginDialog.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "diag/ErrorTail.h"
#include "shell/DataFolder.h"
#include "shell/PlayerName.h"
#include "shell/ShellArt.h"

namespace shell {

LoginDialog::LoginDialog(const QString& rememberedName, const QString& folder, QWidget* parent)
    : QDialog(parent), folder_(folder.endsWith('/') ? folder : folder + '/') {
    setWindowTitle(tr("Login"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* banner = new ArtBanner(ArtBanner::Kind::Login, this);
    auto* prompt = new QLabel(tr("Select or add a screen name "), this);
    comboLogin_ = new QComboBox(this);
    comboLogin_->setObjectName("comboLogin");
    comboLogin_->setAccessibleName(tr("Screen name"));
    comboLogin_->setAccessibleDescription(
        tr("%1 to %2 letters and digits").arg(kMinPlayerNameLength).arg(kMaxPlayerNameLength));
    comboLogin_->setEditable(true);
    comboLogin_->setInsertPolicy(QComboBox::NoInsert);
    comboLogin_->setMinimumWidth(220);
    // Pasted text must obey the same rule as typed text.
    comboLogin_->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString("[A-Za-z0-9]{0,%1}").arg(kMaxPlayerNameLength)), comboLogin_));
    // Keys reach the text field directly when it has the focus, but through
    // the combo box (which hands them on without any filter) when the box
    // has it: both are watched.
    comboLogin_->lineEdit()->installEventFilter(this);
    comboLogin_->installEventFilter(this);

    playButton_ = new QPushButton(tr("Play"), this);
    playButton_->setObjectName("Command1");
    playButton_->setDefault(true);
    playButton_->setAutoDefault(true);
    playButton_->setMinimumWidth(96);
    connect(playButton_, &QPushButton::clicked, this, [this] {
        diag::guarded(
            "frmLogin", "Command1_Click", [&] { logIn(); }, diag::Report::Show);
    });

    auto* hint =
        new QLabel(tr("%1 to %2 letters and digits").arg(kMinPlayerNameLength).arg(kMaxPlayerNameLength), this);

    auto* form = new QVBoxLayout;
    form->setContentsMargins(18, 14, 18, 16);
    form->setSpacing(8);
    form->addWidget(prompt);
    form->addWidget(comboLogin_);
    auto* row = new QHBoxLayout;
    row->addWidget(hint);
    row->addStretch();
    row->addWidget(playButton_);
    form->addSpacing(4);
    form->addLayout(row);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(banner);
    layout->addLayout(form);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    diag::guarded(
        "frmLogin", "Form_Load", [&] { fillInNames(rememberedName); }, diag::Report::Show);
}

void LoginDialog::fillInNames(const QString& rememberedName) {
    comboLogin_->addItems(earlierPlayerNames(folder_));
    comboLogin_->setCurrentIndex(-1);
    // setEditText bypasses the validator: the remembered name is checked on Play.
    comboLogin_->setEditText(rememberedName);
    comboLogin_->lineEdit()->selectAll();
}

bool LoginDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool nameBox = watched == comboLogin_ || watched == comboLogin_->lineEdit();
    if (nameBox && event->type() == QEvent::KeyPress) {
        bool swallow = false;
        diag::guarded(
            "frmLogin", "comboLogin_KeyPress", [&] { swallow = filterNameKey(static_cast<QKeyEvent*>(event)); },
            diag::Report::Show);
        if (swallow) return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Letters, digits and backspace only; once the name is longer than ten
// characters every typed character takes the last one away instead.
// Keys without text (arrows, Delete, Enter, Escape) keep their usual meaning.
bool LoginDialog::filterNameKey(QKeyEvent* key) {
    const QString text = key->text();
    if (key->key() == Qt::Key_Backspace || text.isEmpty() || !text.at(0).isPrint()) return false;
    QLineEdit* edit = comboLogin_->lineEdit();
    if (edit->text().size() > kMaxPlayerNameLength - 1) {
        edit->backspace();
        return true;
    }
    return !(text.size() == 1 && isNameCharacter(text.at(0)));
}

void LoginDialog::logIn() {
    const QString name = comboLogin_->currentText();
    // The rule is checked here as well: the name may have come from the
    // settings or from a folder name rather than from the keyboard.
    if (!isValidPlayerName(name)) {
        QMessageBox::information(this, tr("Login"), tr("The user name is not valid"));
        return;
    }
    const QString playerPath = folder_ + name;
    if (!QDir().mkpath(playerPath)) {
        QMessageBox::warning(
            this, tr("Login"),
            tr("The folder for your scores could not be created:\n%1").arg(QDir::toNativeSeparators(playerPath)));
        return;
    }
    playerName_ = name;
    played_ = true;
    accept();
}

}  // namespace shell
