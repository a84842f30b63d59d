#include "records/VellacardSettings.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <limits>

#include "diag/ErrorLog.h"
#include "records/SettingsStore.h"

namespace records {

namespace {

using S = VellacardSettings;

// Back designs of the card library; -1 marks the custom back picture.
constexpr qint64 kCustomBack = -1;
constexpr qint64 kLastBackDesign = 67;
constexpr qint64 kFirstBackDesign = 53;
// Wider than a card would leave gaps between the cards of a hand.
constexpr qint64 kWidestCardSpace = 118;
constexpr qint64 kLargestColour = 0xFFFFFF;
constexpr qint64 kGreen = 0x00FF00;
constexpr qint64 kShortMin = std::numeric_limits<int16_t>::min();
constexpr qint64 kShortMax = std::numeric_limits<int16_t>::max();

}  // namespace

// In the order the main window writes them when it closes.
const SettingsTable<VellacardSettings>& vellacardSettingsTable() {
    using W = Written;
    static const SettingsTable<S> table = {
        flagSetting("prfMondrelScores", &S::prfMondrelScores, true),
        flagSetting("prfIsMondrelCustomCardBack", &S::prfIsMondrelCustomCardBack, true),
        flagSetting("prfIsPKCustomCardBack", &S::prfIsPKCustomCardBack, false),
        flagSetting("prfHideDesktop", &S::prfHideDesktop, true),
        pictureSetting("prfFullScreenImage", &S::prfFullScreenImage, "", W::AtEveryClose),
        textSetting("prfTheme", &S::prfTheme, "cats", W::WhenSet, kThemeNames),
        flagSetting("prfInitSpeed", &S::prfInitSpeed, true),
        pictureSetting("prfMondrelCustomBackFace", &S::prfMondrelCustomBackFace, "custom6.bmp", W::WhenSet),
        numberSetting("prfCardOutlineColor", &S::prfCardOutlineColor, kGreen, 0, kLargestColour, W::AtEveryClose,
                      StoredZero::IsAValue),
        numberSetting("prfCardSpace", &S::prfCardSpace, 25, 1, kWidestCardSpace, W::WhenSet),
        numberSetting("prfScrollVal", &S::prfScrollVal, 0, kShortMin, kShortMax),
        numberSetting("prfMondrelBackFace", &S::prfMondrelBackFace, 54, kCustomBack, kLastBackDesign, W::WhenSet),
        numberSetting("prfPKBackFace", &S::prfPKBackFace, 65, kFirstBackDesign, kLastBackDesign, W::WhenSet),
        flagSetting("prfShowPokerPlay", &S::prfShowPokerPlay, false),
        flagSetting("prfPokerAutoDeal", &S::prfPokerAutoDeal, false),
        flagSetting("prfAnimation", &S::prfAnimation, false),
        flagSetting("prfDealAnimation", &S::prfDealAnimation, true),
        flagSetting("prfMondrelAutoSort", &S::prfMondrelAutoSort, true),
        textSetting("prfDifficulty", &S::prfDifficulty, kDifficultyNames.first(), W::AtEveryClose, kDifficultyNames),
        flagSetting("prfShowHide", &S::prfShowHide, true),
        flagSetting("prfSound", &S::prfSound, true),
        flagSetting("isPoker", &S::isPoker, false),
        pictureSetting("prfMondrelBackground", &S::prfMondrelBackground, "tableau2.jpg", W::WhenSet, "beach.gif"),
        pictureSetting("prfPKBackground", &S::prfPKBackground, "vpwood.jpg", W::WhenSet, "mondrelwood.jpg"),
        flagSetting("prfOpMondrel", &S::prfOpMondrel, true),
        flagSetting("prfOpStandard", &S::prfOpStandard, false),
        flagSetting("prfOpOklahoma", &S::prfOpOklahoma, false),
        // The key name ends with a blank.
        buttonsNotSwappedSetting("prfMouseRightLeft ", &S::prfMouseRightLeft),
        flagSetting("prfMatchPlay", &S::prfMatchPlay, false),
        numberSetting("prfMoveDelay", &S::prfMoveDelay, 100, 1, kShortMax, W::Never),
        looseTextSetting<S>("player1Name", "Guest", W::OnCommand),
        // The card library is started only when the text is exactly "True".
        looseTextSetting<S>("path", "True", W::Never),
        flagSetting("prfArrangeMelds", &S::prfArrangeMelds, false),
        flagSetting("prfSpreadHand", &S::prfSpreadHand, false),
        // The window's size; 0 (or a side out of bounds) reads as none kept,
        // and the first window then fits the screen.
        numberSetting("prfWindowWidth", &S::prfWindowWidth, 0, kMinWindowWidth, kMaxWindowSide),
        numberSetting("prfWindowHeight", &S::prfWindowHeight, 0, kMinWindowHeight, kMaxWindowSide),
        flagSetting("prfWindowMaximized", &S::prfWindowMaximized, false),
    };
    return table;
}

VellacardSettings::VellacardSettings() { applyDefaults(vellacardSettingsTable(), *this); }

namespace {

QVariant readKey(const QSettings& store, const QString& key) {
    return readSetting(store, settingEntry(vellacardSettingsTable(), key).rule);
}

}  // namespace

VellacardSettings loadVellacardSettings(const QSettings& store, const std::function<bool()>& mouseButtonsSwapped) {
    VellacardSettings s;
    loadSettings(vellacardSettingsTable(), store, s);
    s.prfMouseRightLeft = !mouseButtonsSwapped();
    return s;
}

bool saveVellacardSettings(QSettings& store, const VellacardSettings& s) {
    saveSettings(vellacardSettingsTable(), store, s);
    if (syncStore(store)) return true;
    diag::SaveError("frmMain", "Form_Unload", 75, "Path/File access error: " + store.fileName().toStdString(),
                    "Vellacard");
    return false;
}

bool readHideDesktop(const QSettings& store) { return readKey(store, "prfHideDesktop").toBool(); }

QString readFullScreenImage(const QSettings& store) { return readKey(store, "prfFullScreenImage").toString(); }

QString readPlayerName(const QSettings& store) { return readKey(store, "player1Name").toString(); }

void writePlayerName(QSettings& store, const QString& name) {
    writeText(store, "player1Name", name);
    store.sync();
}

QString readLibraryPath(const QSettings& store) { return readKey(store, "path").toString(); }

void writeThemeFallback(QSettings& store) {
    writeText(store, "prfTheme", settingEntry(vellacardSettingsTable(), "prfTheme").rule.defaultValue.toString());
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
        const bool handedness = key == QStringLiteral("XLbInptLeftHanded") || key == QStringLiteral("LeftHanded");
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
