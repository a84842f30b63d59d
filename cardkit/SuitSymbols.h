#pragma once
// The four suit symbols as vector outlines.
//
// Suit numbers follow the card index (suit = value mod 4):
// 0 hearts, 1 spades, 2 diamonds, 3 clubs. Suits 0 and 2 are red.
#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace cardkit {

enum class Suit { Hearts = 0, Spades = 1, Diamonds = 2, Clubs = 3 };

inline Suit suitOfCard(int card) { return static_cast<Suit>(card % 4); }
inline bool isRed(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds; }

// The colour in which a suit's symbols and index are printed.
QColor suitInk(Suit suit);

// The symbol's outline filling `box` (upright; rotate the painter for the
// turned half of a card).
QPainterPath suitSymbol(Suit suit, const QRectF& box);

}  // namespace cardkit
