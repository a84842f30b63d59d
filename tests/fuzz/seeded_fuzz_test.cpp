// Random inputs from a fixed seed, so that a failure repeats. The inputs lean
// towards the characters the readers care about: digits, signs, blanks,
// commas, line breaks, letters and bytes above 127.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "FuzzChecks.h"
#include "diag/ErrorLog.h"
#include "records/Scrambler.h"

namespace {

class SeededFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        diag::setLogFolder(dir_.path().toStdString());
    }
    void TearDown() override { diag::setLogFolder({}); }

    QByteArray randomInput(size_t maxLength) {
        static const QByteArray alphabet = "0123456789 ,-+&Hx.\r\n\t";
        std::uniform_int_distribution<size_t> length(0, maxLength);
        std::uniform_int_distribution<int> kind(0, 9);
        std::uniform_int_distribution<int> byte(0, 255);
        QByteArray input;
        for (size_t n = length(random_); n > 0; --n) {
            input += kind(random_) < 8 ? alphabet[byte(random_) % alphabet.size()] : static_cast<char>(byte(random_));
        }
        return input;
    }

    std::mt19937 random_{20261212};
    QTemporaryDir dir_;
};

constexpr int kRounds = 3000;

TEST_F(SeededFuzz, SettingsFileText) {
    static const QByteArray special = QByteArray("\0\0;,=\"\\@ \x01\x7f\xc3\xa9%[]", 16);
    for (int round = 0; round < kRounds / 10; ++round) {
        QByteArray input = randomInput(60);
        // Many separators and the characters INI text must escape.
        for (int i = 0; i < input.size(); i += 3)
            input[i] = special[static_cast<qsizetype>(random_() % special.size())];
        const QString problem = fuzz::checkIniText(input, dir_.path());
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString() << " for " << input.toHex().toStdString();
    }
}

TEST_F(SeededFuzz, PlayerRecordReader) {
    for (int round = 0; round < kRounds; ++round) {
        const QByteArray clear = randomInput(24);
        // Half the records are well scrambled, half raw bytes.
        const QByteArray content = round % 2 ? records::RotateLeft(clear, records::kRecordWriteRotation) : clear;
        const QString problem = fuzz::checkRecordReader(content);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString() << " for " << content.toHex().toStdString();
    }
}

TEST_F(SeededFuzz, DebugDealReader) {
    for (int round = 0; round < kRounds; ++round) {
        const QByteArray content = randomInput(round % 10 == 0 ? 400 : 60);
        const QString problem = fuzz::checkDebugDealReader(content);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString() << " for " << content.toHex().toStdString();
    }
}

// Fewer rounds: each one writes two files.
TEST_F(SeededFuzz, ReadersOnDisk) {
    for (int round = 0; round < 150; ++round) {
        const QByteArray clear = randomInput(30);
        const QByteArray content = round % 2 ? records::RotateLeft(clear, records::kRecordWriteRotation) : clear;
        const QString problem = fuzz::checkFilesOnDisk(content, dir_.path());
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString() << " for " << content.toHex().toStdString();
    }
}

}  // namespace
