#pragma once
// The summary of a match for the player: the mistakes the reviews of its
// hands found, by kind, how often and the points each kind cost.
#include <QDialog>

#include "play/MatchMistakes.h"

namespace shell {

// Its words are translated in the context "shell::MatchMistakesDialog".
class MatchMistakesDialog final : public QDialog {
public:
    explicit MatchMistakesDialog(const play::MatchMistakes& mistakes, QWidget* parent = nullptr);
    static QString mistakeKindText(play::MistakeKind kind);
};

}  // namespace shell
