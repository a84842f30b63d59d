#include <QtTest>
class ShellSessionTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(ShellSessionTest)
#include "shell_session_test.moc"
