#pragma once
// Card pictures drawn once by the card library and kept: faces, backs, and
// the lattice that marks a finished hand. Everything outside the card's
// rounded outline is transparent.
#include <QHash>
#include <QPixmap>
#include <QSize>

namespace tessaro {

class CardSprites {
public:
    CardSprites();

    QSize cardSize() const { return size_; }
    QPixmap face(int card);
    QPixmap back(int design);
    // The lattice of back design 53 with its white left out.
    QPixmap finishedPattern();

private:
    QPixmap render(int card, int mode);

    QSize size_;
    QHash<int, QPixmap> cache_;
    QPixmap pattern_;
};

}  // namespace tessaro
