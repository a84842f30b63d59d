#pragma once
// A small array of cards with a fixed upper bound, as the meld searches and
// the knock-pattern tests use them. Reading or writing past the upper bound
// is a "Subscript out of range" failure, as it is for every array of the game.
#include <array>
#include <initializer_list>
#include <span>
#include <stdexcept>

#include "cards/Card.h"

namespace rules {

class CardArray {
public:
    static constexpr int kCapacity = 12;

    CardArray() = default;
    explicit CardArray(int size) { resize(size); }
    CardArray(std::span<const cards::Card> cards) {
        resize(static_cast<int>(cards.size()));
        for (int i = 0; i < size_; ++i) cards_[i] = cards[i];
    }
    CardArray(std::initializer_list<cards::Card> cards)
        : CardArray(std::span<const cards::Card>(cards.begin(), cards.size())) {}

    int size() const { return size_; }
    int upperBound() const { return size_ - 1; }

    cards::Card& operator[](int i) {
        check(i);
        return cards_[i];
    }
    const cards::Card& operator[](int i) const {
        check(i);
        return cards_[i];
    }

    // New slots are empty cards; slots beyond the new size are emptied.
    void resize(int size) {
        if (size < 0 || size > kCapacity) throw std::out_of_range("card array size");
        for (int i = size; i < kCapacity; ++i) cards_[i] = cards::Card{};
        size_ = size;
    }
    // Every slot becomes an empty card.
    void clear() {
        for (int i = 0; i < size_; ++i) cards_[i] = cards::Card{};
    }

    std::span<const cards::Card> span() const { return {cards_.data(), static_cast<size_t>(size_)}; }
    operator std::span<const cards::Card>() const { return span(); }
    const cards::Card* begin() const { return cards_.data(); }
    const cards::Card* end() const { return cards_.data() + size_; }
    cards::Card* begin() { return cards_.data(); }
    cards::Card* end() { return cards_.data() + size_; }

private:
    void check(int i) const {
        if (i < 0 || i >= size_) throw std::out_of_range("card index");
    }

    std::array<cards::Card, kCapacity> cards_{};
    int size_ = 0;
};

}  // namespace rules
