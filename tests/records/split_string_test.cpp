/*
 * Tests records::SplitString, which appends pieces of a text to a PieceCollection under the keys
 * "String1", "String2" and so on. The option bits choose a mode (split at any delimiter character,
 * or at the whole delimiter text) and add modifiers for ignoring case, keeping empty pieces and
 * trimming. Rejected option values are reported through a replaceable error hook and the debug
 * log, and the whole text is then appended as a single piece.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "diag/ErrorLog.h"
#include "records/SplitString.h"

namespace {

using records::PieceCollection;
using Texts = std::vector<QString>;

PieceCollection split(const QString& text, const QString& delimiter, int32_t options) {
    // The collection starts empty, so the keys begin at "String1".
    PieceCollection pieces;
    records::SplitString(pieces, text, delimiter, options);
    return pieces;
}

TEST(SplitString, CharacterSetModeDropsEmptyPieces) {
    // In character mode, ", " lets either the comma or the blank end a piece, so ",,12 , 7," gives
    // only "12" and "7" once the empty pieces are dropped.
    const PieceCollection pieces = split(",,12 , 7,", ", ", records::kSplitAtAnyChar);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].key, "String1");
    EXPECT_EQ(pieces[0].text, "12");
    EXPECT_EQ(pieces[1].key, "String2");
    EXPECT_EQ(pieces[1].text, "7");
}

TEST(SplitString, ModesAndModifiers) {
    using namespace records;
    const struct {
        const char* name;
        QString text, delimiter;
        int32_t options;
        Texts pieces;
    } cases[] = {
        {"rest without delimiter", "a b", " ", kSplitAtAnyChar, {"a", "b"}},
        {"only delimiters", " ,, ", ", ", kSplitAtAnyChar, {}},
        {"empty text", "", ",", kSplitAtAnyChar, {}},
        {"no delimiter characters", "abc", "", kSplitAtAnyChar, {"abc"}},
        {"whole text", "a<>b<><>c", "<>", kSplitAtWholeText, {"a", "b", "c"}},
        {"whole text, not its characters", "a<b>c", "<>", kSplitAtWholeText, {"a<b>c"}},
        {"ignore case", "1x2X3", "x", kSplitAtAnyChar | kSplitIgnoreCase, {"1", "2", "3"}},
        {"case counts by default", "1x2X3", "x", kSplitAtAnyChar, {"1", "2X3"}},
        {"keep empty", ",a,,b,", ",", kSplitAtAnyChar | kSplitKeepEmpty, {"", "a", "", "b", ""}},
        {"keep empty, whole text", "a<><>", "<>", kSplitAtWholeText | kSplitKeepEmpty, {"a", "", ""}},
        {"trim", " a ; b ;  ", ";", kSplitAtAnyChar | kSplitTrimPieces, {"a", "b"}},
        {"higher bits ignored", "a b", " ", kSplitAtAnyChar | 64, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pieceTexts(split(c.text, c.delimiter, c.options)), c.pieces);
    }
}

class SplitStringFailure : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        diag::setLogFolder(dir_.path().toStdString());
        // The hook records each title and message. It captures `this`, so TearDown clears it
        // before the fixture is destroyed.
        records::setSplitStringErrorHook([this](const QString& title, const QString& text) {
            titles_.push_back(title);
            texts_.push_back(text);
        });
    }
    void TearDown() override {
        records::setSplitStringErrorHook({});
        diag::setLogFolder({});
    }
    QTemporaryDir dir_;
    Texts titles_, texts_;
};

TEST_F(SplitStringFailure, InvalidOptionsGiveTheWholeTextBack) {
    // Rejected values include 0 (no mode), 3 (both modes), and a mode combined with the bit sets
    // 12, 20 or 28.
    for (const int32_t options : {0, 3, 1 | 12, 1 | 20, 2 | 28}) {
        SCOPED_TRACE(options);
        titles_.clear();
        texts_.clear();
        // A piece already in the collection stays first. The restored text is appended after it
        // with the key "String1", so numbering starts again on each call and does not follow the
        // collection's size.
        PieceCollection pieces = {{"Mine", "kept"}};
        records::SplitString(pieces, "1,2", ",", options);
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(pieces[0].text, "kept");
        EXPECT_EQ(pieces[1].key, "String1");
        EXPECT_EQ(pieces[1].text, "1,2");
        ASSERT_EQ(titles_.size(), 1u);
        EXPECT_EQ(titles_[0], "SplitString Error: Invalid Argument");
        // The message is compared verbatim, spacing included, so any change to its wording breaks
        // this check.
        EXPECT_EQ(texts_[0],
                  "An error occurred while attempting to split: \n\n'1,2'\n\n"
                  "SplitString() - 10010: An invalid argument was passed into the SplitOptions "
                  "parameter.\n\nThe string has been restored and placed into the collection\n"
                  "you passed in as the first  argument to this function.");
    }
}

TEST_F(SplitStringFailure, WithoutAHookTheFailureIsOnlyLogged) {
    // Removes the hook installed by SetUp, so the failure reaches only the log file.
    records::setSplitStringErrorHook({});
    const PieceCollection pieces = split("x y", " ", 0);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].text, "x y");
    QFile log(dir_.filePath("debug.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log entry names the module, the procedure and error number 10010, then the start of the
    // description.
    EXPECT_TRUE(log.readAll().startsWith(
        "[Module-Module3]Procedure-SplitString]theErrNum-10010]theDescrip-An invalid argument"));
}

}  // namespace
