#pragma once
// Invariants the readers of outside text must keep for any input at all.
// Each check returns an empty text when the input was handled soundly, or what
// went wrong. The seeded test and the libFuzzer harness share them.
#include <QByteArray>
#include <QString>

namespace fuzz {

// The settings file's text: any keys and values render to INI text that
// QSettings reads back as the same keys and values.
QString checkIniText(const QByteArray& input, const QString& folder);

// The player record: any file content either loads two banks that survive a
// save and a load, or leaves the banks untouched.
QString checkRecordReader(const QByteArray& fileContent);

// test.txt: the values read are a prefix of the numbers on the first line,
// never more than 52.
QString checkDebugDealReader(const QByteArray& fileContent);

// Reading the same content from its file gives the same result.
QString checkFilesOnDisk(const QByteArray& content, const QString& folder);

}  // namespace fuzz
