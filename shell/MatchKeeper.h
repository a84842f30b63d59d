#pragma once
// Keeps the player's match and statistics in step with the game: every hand
// that ends is counted into the statistics and, with "Play matches to 100"
// on, into the match on the score sheet. Both are saved in the player's
// folder after each counted hand and read back at the next start. The
// Game menu's "Statistics" opens their dialog.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "play/GinGame.h"
#include "play/Match.h"
#include "play/Statistics.h"
#include "shell/ScoreSheet.h"
#include "store/SaveNotices.h"
#include "store/VersionedFile.h"

namespace shell {

class MainWindow;

// What the start found in the player's folder; the window reports an
// unreadable file, which has been kept as "<name>.bak".
struct PlayerFilesLoad {
    store::FileLoad match = store::FileLoad::NoFile;
    store::FileLoad statistics = store::FileLoad::NoFile;
};

class MatchKeeper : public QObject {
    Q_OBJECT
public:
    // Reads the player's match and statistics from "<dataFolder>/<player>/"
    // and starts listening to the window's game.
    MatchKeeper(MainWindow& window, const QString& dataFolder, const QString& player, QObject* parent = nullptr);
    ~MatchKeeper() override;

    const PlayerFilesLoad& loaded() const { return loaded_; }
    const play::Match& match() const { return match_; }
    const play::Statistics& statistics() const { return statistics_; }
    ScoreSheet& scoreSheet() { return *sheet_; }

    // The figures of the rules and opponent now in play.
    play::StatisticsKey currentKey() const;

    // Counts a hand that ended; the game's result listener calls it.
    void countHand(const rules::HandResult& result);

    void showStatistics();

private:
    void loadFiles();
    void matchOver();
    void whenTableIdle(std::function<void()> action);
    void showMatchOverWhenIdle(const play::MatchSummary& summary);
    void startNewMatch();
    void showSheet();
    void saveStatistics();
    void saveMatch(const std::vector<play::MatchLine>& lines);
    void tellIfNotSaved(const store::SaveResult& result, const QString& what);
    void tellWhenIdle(const QString& message);

    MainWindow& window_;
    QString player_;
    QString matchPath_;
    QString statisticsPath_;
    PlayerFilesLoad loaded_;
    play::Match match_;
    play::Statistics statistics_;
    QPointer<ScoreSheet> sheet_;
    // The move log of each hand counted into this match in this run, for the
    // mistakes the match's summary shows.
    struct CountedHand {
        std::vector<play::MoveRecord> moves;
        uint64_t serial = 0;
        bool undercut = false;  // the player's knock was undercut
    };
    std::vector<CountedHand> matchHands_;
    bool matchOverPending_ = false;
    store::SaveNotices saveNotices_;
};

}  // namespace shell
