// The programs' command line and where they find their program folder: both
// are decided before any window, from the arguments and the folders alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cardkit/CommandLine.h"
#include "cardkit/ProgramFolder.h"
#include "cardkit/ProgramVersion.h"

namespace {

const cardkit::CommandLineProgram kProgram{"vellacard", "Play gin rummy against the computer."};

TEST(CommandLine, AnswersHelpAndVersionAndRefusesWhatItDoesNotKnow) {
    enum Outcome { Starts, Help, Version, Refused };
    const struct {
        QStringList arguments;
        Outcome outcome;
        const char* named;  // what the refusal names
    } cases[] = {
        {{}, Starts, ""},
        // Qt's display options reach the application, with their values.
        {{"-style", "fusion"}, Starts, ""},
        {{"--platform", "offscreen", "-reverse"}, Starts, ""},
        {{"-stylesheet=dark.qss", "-qwindowgeometry", "800x600+0+0"}, Starts, ""},
        {{"--help"}, Help, ""},
        {{"-h"}, Help, ""},
        {{"-style", "fusion", "--version"}, Version, ""},
        // The first thing that is not understood decides.
        {{"--frobnicate"}, Refused, "unknown option '--frobnicate'"},
        {{"--frobnicate", "--help"}, Refused, "'--frobnicate'"},
        {{"-help"}, Refused, "'-help'"},
        {{"--version=2"}, Refused, "'--version=2'"},
        {{"-reverse=yes"}, Refused, "'-reverse=yes'"},
        {{"game.txt"}, Refused, "unexpected argument 'game.txt'"},
        {{"--"}, Refused, "'--'"},
        // A value option swallows what follows, even a word that looks like an option.
        {{"-style", "--help"}, Starts, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto answer = cardkit::answerCommandLine(c.arguments, kProgram);
        ASSERT_EQ(answer.has_value(), c.outcome != Starts);
        if (!answer) continue;
        switch (c.outcome) {
            case Help:
                EXPECT_EQ(answer->exitStatus, 0);
                EXPECT_TRUE(answer->output.startsWith("Usage: vellacard [OPTION]...\nPlay gin rummy"));
                EXPECT_TRUE(answer->output.contains("--version"));
                EXPECT_TRUE(answer->error.isEmpty());
                break;
            case Version:
                EXPECT_EQ(answer->exitStatus, 0);
                EXPECT_EQ(answer->output, "vellacard " + cardkit::programVersion() + "\n");
                break;
            case Refused:
                EXPECT_EQ(answer->exitStatus, 2);
                EXPECT_TRUE(answer->output.isEmpty());
                EXPECT_TRUE(answer->error.startsWith("vellacard: ")) << answer->error.toStdString();
                EXPECT_TRUE(answer->error.contains(c.named)) << answer->error.toStdString();
                EXPECT_EQ(answer->error.count('\n'), 1);  // one line
                break;
            case Starts: break;
        }
    }
}

TEST(CommandLine, TheVersionIsTheProjectsThreeNumbers) {
    EXPECT_TRUE(cardkit::programVersion().contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$")));
}

// Built, the programs sit in their program folder; installed, they are in
// the games folder and find the shared data folder from there.
TEST(ProgramFolder, IsBesideTheProgramsOrTheInstalledDataFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString build = root.filePath("build/larkspin");
    const QString games = root.filePath("usr/games");
    ASSERT_TRUE(QDir().mkpath(build) && QDir().mkpath(games));
    EXPECT_EQ(cardkit::programFolderFor(build), build);
    EXPECT_EQ(cardkit::programFolderFor(games), games);  // nothing installed beside

    ASSERT_TRUE(QDir().mkpath(root.filePath("usr/share/larkspin")));
    EXPECT_EQ(cardkit::programFolderFor(games), root.filePath("usr/share/larkspin"));
    EXPECT_EQ(cardkit::programFolderFor(build), build);
}

TEST(ProgramFolder, TestsPointBothFoldersElsewhere) {
    cardkit::setProgramFolder("/somewhere/else");
    EXPECT_EQ(cardkit::programFolder(), "/somewhere/else");
    EXPECT_EQ(cardkit::programsFolder(), "/somewhere/else");
    EXPECT_EQ(cardkit::programFile("pics/beach.gif"), "/somewhere/else/pics/beach.gif");
    cardkit::setProgramFolder({});
}

}  // namespace
