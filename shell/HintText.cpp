#include "shell/HintText.h"

#include "play/GinGame.h"

namespace shell {

QString cardName(int cardvalue) {
    static const char* const kRanks[] = {"Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};
    static const char* const kSuits[] = {"Hearts", "Spades", "Diamonds", "Clubs"};
    if (cardvalue < 0 || cardvalue > 51) return {};
    return QString("%1 of %2").arg(kRanks[cardvalue / 4], kSuits[cardvalue % 4]);
}

QString hintText(const play::Hint& hint) {
    using Action = play::Hint::Action;
    switch (hint.action) {
        case Action::None: return {};
        case Action::TakeUpcard: return "Hint: take the " + cardName(hint.cardvalue) + " from the Reject stack";
        case Action::DrawFromDeck: return "Hint: draw from the Deck";
        case Action::Discard:
            return QString("Hint: discard the %1 (deadwood %2)").arg(cardName(hint.cardvalue)).arg(hint.deadwood);
        case Action::Knock:
            return QString("Hint: knock, discarding the %1.. %2(deadwood %3)")
                .arg(cardName(hint.cardvalue), QString::fromLatin1(play::texts::kKnockOfferStart))
                .arg(hint.deadwood);
    }
    return {};
}

}  // namespace shell
