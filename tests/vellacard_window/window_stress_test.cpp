#include <QTest>
class WindowStressTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};
QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
