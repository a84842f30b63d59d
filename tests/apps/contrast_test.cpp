// Every dialog of both programs stays readable in the light and the dark
// Fusion palettes: each text of an enabled widget -- labels, buttons, check boxes, group
// titles, the cells of its tables -- has a contrast of at least 4.5:1 against
// what it is drawn on. The colours are those the widgets end with once their
// style sheets are applied (Qt turns a sheet's colours into the palette),
// and the colours a label's rich text sets for itself.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "DialogCatalog.h"
#include "cardkit/Palettes.h"
#include "tessaro/StrategyPanel.h"
#include "tutor/StrategyColours.h"

namespace {

constexpr double kLeastContrast = cardkit::kReadableContrast;

double contrast(const QColor& a, const QColor& b) { return cardkit::contrastRatio(a, b); }

// What a widget's text is drawn on: its own background when it paints one,
// otherwise that of the nearest parent that does (the window at the latest).
QColor backgroundOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        // A style sheet's background marks its widget as painting one.
        const bool paintsItself = w->autoFillBackground() || w->isWindow() || w->testAttribute(Qt::WA_StyledBackground);
        if (paintsItself) return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

// The colours a label's rich text names for its own spans ("color:#ff7a70").
QList<QColor> richTextColours(const QString& text) {
    QList<QColor> colours;
    static const QRegularExpression colour(QStringLiteral("color:\\s*(#[0-9a-fA-F]{6}|[a-z]+)"));
    for (auto it = colour.globalMatch(text); it.hasNext();) colours << QColor(it.next().captured(1));
    return colours;
}

struct Finding {
    QString where;
    double ratio;
};

void check(QList<Finding>& low, const QString& where, const QColor& ink, const QColor& ground) {
    const double ratio = contrast(ink, ground);
    if (ratio < kLeastContrast)
        low << Finding{QStringLiteral("%1: %2 on %3").arg(where, ink.name(), ground.name()), ratio};
}

QList<Finding> lowContrast(QDialog& dialog) {
    QList<Finding> low;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // A disabled control is greyed out on purpose; a label is text to read all the same.
        if (!w->isVisibleTo(&dialog) || (!w->isEnabled() && !qobject_cast<QLabel*>(w))) continue;
        const QString where = QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName());
        const QColor ground = backgroundOf(w);
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            check(low, where + " \"" + label->text().left(30) + "\"", label->palette().color(label->foregroundRole()),
                  ground);
            for (const QColor& span : richTextColours(label->text()))
                check(low, where + " (its rich text)", span, ground);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            const bool push = button->inherits("QPushButton") || button->inherits("QToolButton");
            const QColor ink = button->palette().color(push ? QPalette::ButtonText : QPalette::WindowText);
            check(low, where + " \"" + button->text() + "\"", ink,
                  push ? button->palette().color(QPalette::Button) : ground);
        } else if (auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
            check(low, where + " \"" + group->title() + "\"", group->palette().color(QPalette::WindowText), ground);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            const QPalette& p = view->palette();
            check(low, where + " (rows)", p.color(QPalette::Text), p.color(QPalette::Base));
            if (view->alternatingRowColors())
                check(low, where + " (alternate rows)", p.color(QPalette::Text), p.color(QPalette::AlternateBase));
        }
    }
    return low;
}

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        catalog::pointAtProgramFolder();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void everyTextIsReadable_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("dark");
        const auto dialogs = catalog::allDialogs();
        for (bool dark : {false, true}) {
            for (int i = 0; i < static_cast<int>(dialogs.size()); ++i) {
                QTest::addRow("%s, %s", dialogs[i].name, dark ? "dark" : "light") << i << dark;
            }
        }
    }
    void everyTextIsReadable() {
        QFETCH(int, index);
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? cardkit::darkFusionPalette() : QApplication::style()->standardPalette());
        catalog::DialogData data;
        std::unique_ptr<QDialog> dialog(catalog::allDialogs()[static_cast<std::size_t>(index)].make(data));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QStringList report;
        for (const Finding& f : lowContrast(*dialog))
            report << QStringLiteral("%1 (%2:1)").arg(f.where).arg(f.ratio, 0, 'f', 2);
        QVERIFY2(report.isEmpty(), qPrintable(report.join('\n')));
    }

    // The strategy list beside Tessaro's table: its stripes keep their colours
    // and its text follows the theme, so the text gives way where the two meet.
    void strategyListStripesAreReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void strategyListStripesAreReadable() {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? cardkit::darkFusionPalette() : QApplication::style()->standardPalette());
        tessaro::StrategyPanel panel;
        panel.setLines({QStringLiteral("Royal"), QStringLiteral("Straight Flush")});
        for (const tutor::LabelColours& stripe : {tutor::kOddStripe, tutor::kEvenStripe}) {
            panel.paintLabel(0, stripe);
            const QPalette p = panel.label(0)->palette();
            QVERIFY2(contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)) >= kLeastContrast,
                     qPrintable(p.color(QPalette::WindowText).name() + " on " + p.color(QPalette::Window).name()));
        }
    }

    // A desktop theme whose alternate rows stay light while its text turns
    // light (as GTK's dark theme gives Qt) is mended before any window opens.
    void aDarkThemeWithLightAlternateRowsIsMended() {
        QPalette theme = cardkit::darkFusionPalette();
        theme.setColor(QPalette::AlternateBase, QColor(0xf0, 0xf0, 0xf0));
        QVERIFY(contrast(theme.color(QPalette::Text), theme.color(QPalette::AlternateBase)) < kLeastContrast);
        const QPalette mended = cardkit::readablePalette(theme);
        QVERIFY(contrast(mended.color(QPalette::Text), mended.color(QPalette::AlternateBase)) >= kLeastContrast);
        // A palette that reads well is left as it is.
        QCOMPARE(cardkit::readablePalette(QApplication::style()->standardPalette()),
                 QApplication::style()->standardPalette());
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
