/*
 * Reads and writes single table entries against a QSettings store. Each rule's key becomes
 * "section/key", the stored text is checked by kind, and any text that breaks the rule reads as
 * the default. The header's table walkers call readSetting and writeSetting for each entry.
 */
#include "store/SettingsTable.h"

#include "store/SettingsStore.h"

namespace store {

namespace {

QString fullKey(const SettingRule& rule) { return storedKey(rule.section, rule.key); }

QString storedText(const QSettings& store, const SettingRule& rule, const QString& fallback) {
    return readStoredText(store, fullKey(rule), fallback);
}

void storeText(QSettings& store, const SettingRule& rule, const QString& text) { store.setValue(fullKey(rule), text); }

QVariant readNumber(const QSettings& store, const SettingRule& rule) {
    const QVariant fallback = rule.defaultValue;
    qint64 value = 0;
    // An absent key gives empty text, which fails the parse and so reads as the default. For
    // example "&HFF&" gives 255, while "abc" gives the default.
    if (!parseStoredNumber(storedText(store, rule, QString()), value)) return fallback;
    if (value == 0 && rule.zeroMeansDefault) return fallback;
    // With lowest at 1, a stored 0 still falls back here even when zeroMeansDefault is false.
    if (value < rule.lowest || value > rule.highest) return fallback;
    // Choices are compared as decimal text, so a stored "&H10&" matches the choice "16".
    if (!rule.choices.isEmpty() && !rule.choices.contains(QString::number(value))) return fallback;
    return QVariant(value);
}

QVariant readTextOf(const QSettings& store, const SettingRule& rule) {
    const QString fallback = rule.defaultValue.toString();
    const QString text = storedText(store, rule, fallback);
    if (text.isEmpty()) {
        // A set whenEmpty is returned before the choices and picture checks, so it need not be one
        // of the choices.
        if (!rule.whenEmpty.isNull()) return rule.whenEmpty;
        // An empty picture name is no picture: the default one is used.
        if (rule.kind == SettingKind::Picture) return fallback;
    }
    if (!rule.choices.isEmpty() && !rule.choices.contains(text)) return fallback;
    if (rule.kind == SettingKind::Picture && !isPlainFileName(text)) return fallback;
    return text;
}

bool isUnset(const QVariant& value) {
    // A string is unset only when empty; any other value counts by its integer, so false and 0 are
    // both unset.
    if (value.metaType().id() == QMetaType::QString) return value.toString().isEmpty();
    return value.toLongLong() == 0;
}

}  // namespace

bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
}

QVariant readSetting(const QSettings& store, const SettingRule& rule) {
    switch (rule.kind) {
        case SettingKind::Flag:
            // The stored text itself is compared: "false" or "0" read as true, and only the exact
            // "False" is false.
            return storedText(store, rule, flagText(rule.defaultValue.toBool())) != QStringLiteral("False");
        case SettingKind::Number: return readNumber(store, rule);
        case SettingKind::Text:
        case SettingKind::Picture: return readTextOf(store, rule);
        case SettingKind::ButtonsNotSwapped: break;
    }
    return rule.defaultValue;
}

void writeSetting(QSettings& store, const SettingRule& rule, const QVariant& value) {
    if (rule.written == Written::WhenSet && isUnset(value)) return;
    switch (rule.kind) {
        case SettingKind::Flag: storeText(store, rule, flagText(value.toBool())); break;
        case SettingKind::Number: storeText(store, rule, QString::number(value.toLongLong())); break;
        case SettingKind::Text:
        case SettingKind::Picture: storeText(store, rule, value.toString()); break;
        case SettingKind::ButtonsNotSwapped:
            // The value is inverted: true is stored as "0", false as "1".
            storeText(store, rule, value.toBool() ? QStringLiteral("0") : QStringLiteral("1"));
            break;
    }
}

}  // namespace store
