#include "store/IniText.h"

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryFile>
#include <algorithm>

#include "diag/RegularFile.h"

namespace store {

namespace {

bool keptInKey(char16_t ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' ||
           ch == '.';
}

// Letters, digits and "_-." stay; "/" becomes "\"; anything else is %XX or %UXXXX.
QByteArray escapedKey(const QString& key) {
    QByteArray out;
    for (const QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == '/') {
            out += '\\';
        } else if (keptInKey(ch)) {
            out += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            out += '%' + QByteArray::number(ch, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(ch, 16).toUpper().rightJustified(4, '0');
        }
    }
    return out;
}

bool isHexDigit(char16_t ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// A text as QSettings reads it back: C escapes for control characters,
// quotes around a text with ";,=" or outer blanks, UTF-8 otherwise.
QByteArray escapedText(const QString& text) {
    QByteArray out;
    bool quote = false;
    bool escapeNextHexDigit = false;
    // Plain characters are gathered and encoded together, so that a pair of
    // surrogates becomes one UTF-8 sequence.
    QString plain;
    const auto flushPlain = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    for (const QChar qch : text) {
        const char16_t ch = qch.unicode();
        const bool isPlain = ch > 0x1F && ch != '"' && ch != '\\' && !(escapeNextHexDigit && isHexDigit(ch));
        if (isPlain) {
            if (ch == ';' || ch == ',' || ch == '=') quote = true;
            plain += qch;
            escapeNextHexDigit = false;
            continue;
        }
        flushPlain();
        if (escapeNextHexDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextHexDigit = false;
        switch (ch) {
            case '\0':
                out += "\\0";
                escapeNextHexDigit = true;
                break;
            case '\a': out += "\\a"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\v': out += "\\v"; break;
            case '"':
            case '\\':
                out += '\\';
                out += static_cast<char>(ch);
                break;
            default: out += "\\x" + QByteArray::number(ch, 16); escapeNextHexDigit = true;
        }
    }
    flushPlain();
    if (quote || out.startsWith(' ') || out.endsWith(' ')) out = '"' + out + '"';
    return out;
}

QByteArray valueText(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QStringList) {
        const QStringList items = value.toStringList();
        // A list of one would read back as a text.
        if (items.size() < 2) return items.isEmpty() ? QByteArray("@Invalid()") : escapedText(items.first());
        QByteArrayList parts;
        for (const QString& item : items) parts << escapedText(item);
        return parts.join(", ");
    }
    QString text = value.toString();
    if (text.startsWith('@')) text.prepend('@');
    return escapedText(text);
}

// QSettings reads nearly any bytes as keys and values. A settings file is
// text, and its values are written with escapes: a raw control character
// (other than tab and line ends) means the file is damaged.
bool holdsControlBytes(const QByteArray& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
}

}  // namespace

QByteArray iniText(const QSettings& settings) {
    // Keys without a section go to "General", as QSettings keeps them.
    QMap<QString, QStringList> sections;
    for (const QString& key : settings.allKeys()) {
        const qsizetype slash = key.indexOf('/');
        if (slash < 0) {
            sections[QStringLiteral("General")] << key;
        } else {
            sections[key.left(slash)] << key;
        }
    }
    QByteArray out;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!out.isEmpty()) out += '\n';
        out += '[' + escapedKey(it.key()) + "]\n";
        for (const QString& key : it.value()) {
            const QString inSection = key.contains('/') ? key.mid(it.key().size() + 1) : key;
            out += escapedKey(inSection) + '=' + valueText(settings.value(key)) + '\n';
        }
    }
    return out;
}

IniFileRead readIniFile(const QString& path) {
    // QSettings keeps what it read of a file by name and reads it again only
    // when its size or time changed: a file rewritten at the same size within
    // the same clock tick would read as the old values. A copy under a name
    // of its own is always read afresh; nothing is set on the reader, so it
    // never writes.
    IniFileRead result;
    QTemporaryFile copy;
    QFile original(path);
    if (!diag::isReadableRegularFile(QFile::encodeName(path).toStdString()) || !original.open(QIODevice::ReadOnly)) {
        return result;
    }
    // At most one byte more than allowed is read, whatever the size said.
    const QByteArray text =
        original.size() > kMaxSettingsFileBytes ? QByteArray() : original.read(kMaxSettingsFileBytes + 1);
    if (original.size() > kMaxSettingsFileBytes || text.size() > kMaxSettingsFileBytes) {
        result.tooLarge = true;
        return result;
    }
    if (!copy.open() || copy.write(text) < 0 || !copy.flush()) return result;
    result.readable = true;
    const QSettings reader(copy.fileName(), QSettings::IniFormat);
    result.status = holdsControlBytes(text) ? QSettings::FormatError : reader.status();
    for (const QString& key : reader.allKeys()) result.values.insert(key, reader.value(key));
    return result;
}

bool iniFileHolds(const QString& path, const QSettings& settings) {
    const IniFileRead written = readIniFile(path);
    if (!written.readable || written.status != QSettings::NoError) return false;
    QStringList keys = settings.allKeys();
    keys.sort();
    if (keys != written.values.keys()) return false;  // a QVariantMap's keys come sorted
    for (const QString& key : keys) {
        if (written.values.value(key) != settings.value(key)) return false;
    }
    return true;
}

}  // namespace store
