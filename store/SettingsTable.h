#pragma once
// A program's settings as one table: each entry names the stored key, the
// member it fills, its default, the values it may take and when it is
// written. Loading, saving and the defaults of a settings struct all walk the
// table, so a new setting is one member and one line in the table.
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <variant>
#include <vector>

namespace store {

enum class SettingKind {
    Flag,               // "True" / "False"; anything but "False" reads as true
    Number,             // decimal or "&H..&" hexadecimal, kept within its range
    Text,               // any text, or one of a list of choices
    Picture,            // a plain file name inside the program's picture folder
    ButtonsNotSwapped,  // never read; written "0" when true, "1" when false
};

// For a Number: what a stored 0 reads as.
enum class StoredZero { MeansDefault, IsAValue };

enum class Written {
    AtEveryClose,  // each time the main window closes
    WhenSet,       // at close, only when not 0 and not empty
    OnCommand,     // at once, by the command that changes it
    Never,
};

// Everything about an entry but the member it fills.
struct SettingRule {
    QString key;
    QString section = QStringLiteral("Preferences");
    SettingKind kind = SettingKind::Text;
    QVariant defaultValue;  // bool, qint64 or QString by kind
    Written written = Written::AtEveryClose;
    qint64 lowest = 0;  // Number: the allowed range
    qint64 highest = 0;
    bool zeroMeansDefault = true;  // Number: a stored 0 reads as the default
    QStringList choices;           // Text, Number: the allowed values; empty allows any (in range)
    QString whenEmpty;             // what an empty stored text gives; null: a Text stays
                                   // empty, a Picture takes its default
};

// The value a rule reads from the store: its default when the key is absent
// or the stored text breaks the rule.
QVariant readSetting(const QSettings& store, const SettingRule& rule);
// Writes the value in the stored format; a WhenSet rule skips 0 and empty.
void writeSetting(QSettings& store, const SettingRule& rule, const QVariant& value);

// True for a name without any folder part: no separator, not "." or "..".
bool isPlainFileName(const QString& name);

template <class Settings>
struct SettingEntry {
    using Member =
        std::variant<std::monostate, bool Settings::*, int16_t Settings::*, int32_t Settings::*, QString Settings::*>;
    SettingRule rule;
    Member member;  // monostate: the key is read and written outside the struct

    QVariant valueIn(const Settings& s) const {
        return std::visit(
            [&](auto m) -> QVariant {
                if constexpr (std::is_same_v<decltype(m), std::monostate>) {
                    return {};
                } else if constexpr (std::is_same_v<decltype(m), bool Settings::*> ||
                                     std::is_same_v<decltype(m), QString Settings::*>) {
                    return QVariant(s.*m);
                } else {
                    return QVariant(static_cast<qint64>(s.*m));
                }
            },
            member);
    }

    void setIn(Settings& s, const QVariant& value) const {
        std::visit(
            [&](auto m) {
                if constexpr (std::is_same_v<decltype(m), bool Settings::*>) {
                    s.*m = value.toBool();
                } else if constexpr (std::is_same_v<decltype(m), QString Settings::*>) {
                    s.*m = value.toString();
                } else if constexpr (!std::is_same_v<decltype(m), std::monostate>) {
                    // The rule's range fits the member's width.
                    s.*m = static_cast<std::remove_reference_t<decltype(s.*m)>>(value.toLongLong());
                }
            },
            member);
    }

    bool hasMember() const { return !std::holds_alternative<std::monostate>(member); }
    bool isReadAtLoad() const { return hasMember() && rule.kind != SettingKind::ButtonsNotSwapped; }
    bool isWrittenAtClose() const {
        return hasMember() && (rule.written == Written::AtEveryClose || rule.written == Written::WhenSet);
    }
};

template <class Settings>
using SettingsTable = std::vector<SettingEntry<Settings>>;

// ---- entry builders, one line per setting in a table ----

inline SettingRule settingRule(const char* key, SettingKind kind, const QVariant& defaultValue, Written written) {
    SettingRule rule;
    rule.key = QString::fromLatin1(key);
    rule.kind = kind;
    rule.defaultValue = defaultValue;
    rule.written = written;
    return rule;
}

template <class S>
SettingEntry<S> flagSetting(const char* key, bool S::*member, bool defaultValue,
                            Written written = Written::AtEveryClose) {
    return {settingRule(key, SettingKind::Flag, defaultValue, written), member};
}

// A number in [lowest, highest]; unless told otherwise, a stored 0 reads as the default.
template <class S, class N>
SettingEntry<S> numberSetting(const char* key, N S::*member, qint64 defaultValue, qint64 lowest, qint64 highest,
                              Written written = Written::AtEveryClose, StoredZero zero = StoredZero::MeansDefault) {
    SettingRule rule = settingRule(key, SettingKind::Number, defaultValue, written);
    rule.lowest = lowest;
    rule.highest = highest;
    rule.zeroMeansDefault = zero == StoredZero::MeansDefault;
    return {rule, member};
}

// A number that is one of `choices` (in decimal); anything else reads as the default.
template <class S, class N, class Choices>
SettingEntry<S> numberChoiceSetting(const char* key, N S::*member, qint64 defaultValue, const Choices& choices,
                                    Written written = Written::AtEveryClose) {
    SettingRule rule = settingRule(key, SettingKind::Number, defaultValue, written);
    rule.lowest = rule.highest = defaultValue;
    for (const auto choice : choices) {
        rule.choices << QString::number(choice);
        rule.lowest = std::min<qint64>(rule.lowest, choice);
        rule.highest = std::max<qint64>(rule.highest, choice);
    }
    rule.zeroMeansDefault = !rule.choices.contains(QStringLiteral("0"));
    return {rule, member};
}

template <class S>
SettingEntry<S> textSetting(const char* key, QString S::*member, const QString& defaultValue, Written written,
                            const QStringList& choices = {}) {
    SettingRule rule = settingRule(key, SettingKind::Text, defaultValue, written);
    rule.choices = choices;
    return {rule, member};
}

// A key kept outside the settings struct (read and written by its own command).
template <class S>
SettingEntry<S> looseTextSetting(const char* key, const QString& defaultValue, Written written) {
    return {settingRule(key, SettingKind::Text, defaultValue, written), std::monostate{}};
}

template <class S>
SettingEntry<S> pictureSetting(const char* key, QString S::*member, const QString& defaultValue, Written written,
                               const QString& whenEmpty = {}) {
    SettingRule rule = settingRule(key, SettingKind::Picture, defaultValue, written);
    rule.whenEmpty = whenEmpty;
    return {rule, member};
}

template <class S>
SettingEntry<S> buttonsNotSwappedSetting(const char* key, bool S::*member) {
    return {settingRule(key, SettingKind::ButtonsNotSwapped, true, Written::AtEveryClose), member};
}

// ---- walking a table ----

template <class S>
void applyDefaults(const SettingsTable<S>& table, S& settings) {
    for (const auto& entry : table) entry.setIn(settings, entry.rule.defaultValue);
}

template <class S>
void loadSettings(const SettingsTable<S>& table, const QSettings& store, S& settings) {
    for (const auto& entry : table) {
        if (entry.isReadAtLoad()) entry.setIn(settings, readSetting(store, entry.rule));
    }
}

template <class S>
void saveSettings(const SettingsTable<S>& table, QSettings& store, const S& settings) {
    for (const auto& entry : table) {
        if (entry.isWrittenAtClose()) writeSetting(store, entry.rule, entry.valueIn(settings));
    }
}

// The entry of a key; the key must be in the table.
template <class S>
const SettingEntry<S>& settingEntry(const SettingsTable<S>& table, const QString& key) {
    for (const auto& entry : table) {
        if (entry.rule.key == key) return entry;
    }
    std::abort();
}

}  // namespace store
