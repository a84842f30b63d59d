#include "records/VellacardSettings.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "diag/ErrorLog.h"
#include "records/SettingsStore.h"

namespace records {

namespace {

const QString kDefaultColour = QStringLiteral("&H0000FF00&");

// A colour key converts any numeric text, 0 included; anything else is green.
int32_t readColour(const QSettings& store, const QString& key) {
    qint64 value = 0;
    if (!parseStoredNumber(readText(store, key, kDefaultColour), value)) return 0x00FF00;
    return static_cast<int32_t>(value);
}

QString readDifficulty(const QSettings& store) {
    const QString difficulty = readText(store, "prfDifficulty", kDifficultyNames.first());
    return kDifficultyNames.contains(difficulty) ? difficulty : kDifficultyNames.first();
}

QString readTheme(const QSettings& store) {
    const QString theme = readText(store, "prfTheme", "cats");
    return kThemeNames.contains(theme) ? theme : QStringLiteral("cats");
}

// An empty stored text has its own meaning for a few text keys.
QString readTextOrWhenEmpty(const QSettings& store, const QString& key,
                            const QString& defaultText, const QString& whenEmpty) {
    const QString text = readText(store, key, defaultText);
    return text.isEmpty() ? whenEmpty : text;
}

void writeNumber(QSettings& store, const QString& key, qint64 value) {
    writeText(store, key, QString::number(value));
}

}  // namespace

VellacardSettings loadVellacardSettings(const QSettings& store,
                                        const std::function<bool()>& mouseButtonsSwapped) {
    VellacardSettings s;
    s.prfTheme = readTheme(store);
    s.prfCardOutlineColor = readColour(store, "prfCardOutlineColor");
    s.prfCardSpace = readShortOr(store, "prfCardSpace", 25);
    s.prfMondrelCustomBackFace = readTextOrWhenEmpty(store, "prfMondrelCustomBackFace",
                                                     "custom6.bmp", s.prfMondrelCustomBackFace);
    s.prfIsMondrelCustomCardBack = readFlag(store, "prfIsMondrelCustomCardBack", "True");
    s.prfIsPKCustomCardBack = readFlag(store, "prfIsPKCustomCardBack", "False");
    s.prfMondrelBackFace = readNumberOr(store, "prfMondrelBackFace", 54);
    s.prfPKBackFace = readNumberOr(store, "prfPKBackFace", 65);
    s.prfMoveDelay = readShortOr(store, "prfMoveDelay", 100);
    s.prfShowPokerPlay = readFlag(store, "prfShowPokerPlay", "False");
    s.prfOpOklahoma = readFlag(store, "prfOpOklahoma", "False");
    s.prfOpStandard = readFlag(store, "prfOpStandard", "False");
    s.prfOpMondrel = readFlag(store, "prfOpMondrel", "True");
    s.prfMondrelScores = readFlag(store, "prfMondrelScores", "True");
    s.prfPokerAutoDeal = readFlag(store, "prfPokerAutoDeal", "False");
    s.isPoker = readFlag(store, "isPoker", "False");
    s.prfInitSpeed = readFlag(store, "prfInitSpeed", "True");
    s.prfShowHide = readFlag(store, "prfShowHide", "True");
    s.prfAnimation = readFlag(store, "prfAnimation", "False");
    s.prfDealAnimation = readFlag(store, "prfDealAnimation", "True");
    s.prfMondrelAutoSort = readFlag(store, "prfMondrelAutoSort", "True");
    s.prfDifficulty = readDifficulty(store);
    s.prfSound = readFlag(store, "prfSound", "True");
    s.prfMondrelBackground =
        readTextOrWhenEmpty(store, "prfMondrelBackground", "tableau2.jpg", "beach.gif");
    s.prfPKBackground = readTextOrWhenEmpty(store, "prfPKBackground", "vpwood.jpg", "mondrelwood.jpg");
    s.prfScrollVal = readShortOr(store, "prfScrollVal", 0);
    // Both are written back at every close, so they are read here too: a run
    // that never shows the desktop cover must not wipe its picture choice.
    s.prfHideDesktop = readHideDesktop(store);
    s.prfFullScreenImage = readFullScreenImage(store);
    s.prfAnimationDelay = 0;
    s.prfDebugMode = false;
    s.prfMouseRightLeft = !mouseButtonsSwapped();
    return s;
}

bool saveVellacardSettings(QSettings& store, const VellacardSettings& s) {
    writeFlag(store, "prfMondrelScores", s.prfMondrelScores);
    writeFlag(store, "prfIsMondrelCustomCardBack", s.prfIsMondrelCustomCardBack);
    writeFlag(store, "prfIsPKCustomCardBack", s.prfIsPKCustomCardBack);
    writeFlag(store, "prfHideDesktop", s.prfHideDesktop);
    writeText(store, "prfFullScreenImage", s.prfFullScreenImage);
    if (!s.prfTheme.isEmpty()) writeText(store, "prfTheme", s.prfTheme);
    writeFlag(store, "prfInitSpeed", s.prfInitSpeed);
    if (!s.prfMondrelCustomBackFace.isEmpty()) {
        writeText(store, "prfMondrelCustomBackFace", s.prfMondrelCustomBackFace);
    }
    writeNumber(store, "prfCardOutlineColor", s.prfCardOutlineColor);
    if (s.prfCardSpace != 0) writeNumber(store, "prfCardSpace", s.prfCardSpace);
    writeNumber(store, "prfScrollVal", s.prfScrollVal);
    if (s.prfMondrelBackFace != 0) writeNumber(store, "prfMondrelBackFace", s.prfMondrelBackFace);
    if (s.prfPKBackFace != 0) writeNumber(store, "prfPKBackFace", s.prfPKBackFace);
    writeFlag(store, "prfShowPokerPlay", s.prfShowPokerPlay);
    writeFlag(store, "prfPokerAutoDeal", s.prfPokerAutoDeal);
    writeFlag(store, "prfAnimation", s.prfAnimation);
    writeFlag(store, "prfDealAnimation", s.prfDealAnimation);
    writeFlag(store, "prfMondrelAutoSort", s.prfMondrelAutoSort);
    writeText(store, "prfDifficulty", s.prfDifficulty);
    writeFlag(store, "prfShowHide", s.prfShowHide);
    writeFlag(store, "prfSound", s.prfSound);
    writeFlag(store, "isPoker", s.isPoker);
    if (!s.prfMondrelBackground.isEmpty()) {
        writeText(store, "prfMondrelBackground", s.prfMondrelBackground);
    }
    if (!s.prfPKBackground.isEmpty()) writeText(store, "prfPKBackground", s.prfPKBackground);
    writeFlag(store, "prfOpMondrel", s.prfOpMondrel);
    writeFlag(store, "prfOpStandard", s.prfOpStandard);
    writeFlag(store, "prfOpOklahoma", s.prfOpOklahoma);
    // The key name ends with a blank; "0" means the buttons are not swapped.
    writeText(store, "prfMouseRightLeft ", s.prfMouseRightLeft ? "0" : "1");
    if (syncStore(store)) return true;
    diag::SaveError("frmMain", "Form_Unload", 75,
                    "Path/File access error: " + store.fileName().toStdString(), "Vellacard");
    return false;
}

bool readHideDesktop(const QSettings& store) { return readFlag(store, "prfHideDesktop", "True"); }

QString readFullScreenImage(const QSettings& store) {
    return readText(store, "prfFullScreenImage", QString());
}

QString readPlayerName(const QSettings& store) { return readText(store, "player1Name", "Guest"); }

void writePlayerName(QSettings& store, const QString& name) {
    writeText(store, "player1Name", name);
    store.sync();
}

QString readLibraryPath(const QSettings& store) { return readText(store, "path", "True"); }

void writeThemeFallback(QSettings& store) {
    writeText(store, "prfTheme", "cats");
    store.sync();
}

// ---- the desktop's mouse handedness ----

bool kdeLeftHanded(const QString& kcminputrcPath) {
    QFile file(kcminputrcPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    // [Mouse] XLbInptLeftHanded=true, or LeftHanded=true in a per-device group.
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed();
        const bool handedness = key == QStringLiteral("XLbInptLeftHanded") ||
                                key == QStringLiteral("LeftHanded");
        if (handedness && line.mid(eq + 1).trimmed() == QStringLiteral("true")) return true;
    }
    return false;
}

bool gsettingsSaysLeftHanded(const QString& gsettingsOutput) {
    return gsettingsOutput.trimmed() == QStringLiteral("true");
}

bool systemMouseButtonsSwapped() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (kdeLeftHanded(config + QStringLiteral("/kcminputrc"))) return true;

    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty()) return false;
    QProcess process;
    process.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.peripherals.mouse"),
                              QStringLiteral("left-handed")});
    if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(200);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return false;
    return gsettingsSaysLeftHanded(QString::fromUtf8(process.readAllStandardOutput()));
}

}  // namespace records
