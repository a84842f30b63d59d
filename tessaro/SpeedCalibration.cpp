#include "tessaro/SpeedCalibration.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>

#include "tessaro/CardSprites.h"

namespace tessaro {
namespace {

constexpr int kCalibrationBackDesign = 64;

// The drawing work of one flight step at the table's top-left corner: save
// the background under the card, draw the card, show it, restore.
void simulatedStep(QPixmap& board, QPixmap& buffer, QPixmap& window, const QPixmap& card) {
    const QRect corner(QPoint(0, 0), card.size());
    {
        QPainter save(&buffer);
        save.drawPixmap(0, 0, board, 0, 0, corner.width(), corner.height());
    }
    {
        QPainter draw(&board);
        draw.drawPixmap(0, 0, card);
    }
    {
        QPainter show(&window);
        show.drawPixmap(0, 0, board, 0, 0, corner.width(), corner.height());
    }
    QPainter restore(&board);
    restore.drawPixmap(0, 0, buffer);
}

}  // namespace

int InitAnimDelay(CardSprites& sprites) {
    const QPixmap card = sprites.back(kCalibrationBackDesign);
    QPixmap board(card.width() * 3, card.height() * 3);
    board.fill(Qt::darkGreen);
    QPixmap buffer(card.size());
    QPixmap window(board.size());
    int delay = 0;
    for (;;) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kCalibrationSteps; ++i) simulatedStep(board, buffer, window, card);
        // The pauses are known exactly, so they are added instead of slept.
        const double pauses = kCalibrationSteps * static_cast<double>(delay) * kMicrosecondsPerDelayUnit / 1e6;
        const double elapsed = clock.nsecsElapsed() / 1e9 + pauses;
        if (elapsed >= kCalibrationSeconds) return delay;
        delay += kCalibrationIncrement;
    }
}

}  // namespace tessaro
