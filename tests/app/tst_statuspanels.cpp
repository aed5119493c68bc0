// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/statuspanels.h"
#include "drawing/colours.h"
#include "platform/numlock.h"
#include "testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

using travamint::app::StatusPanels;

namespace {

const StatusPanels::Texts Texts{
    "NUM", "Indicates if Num Lock key is on or off", "Num Lock is on", "Num Lock is off", "Today's date", "Hint"};

} // namespace

class tst_StatusPanels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void numLockFromKeyEvents_data();
    void numLockFromKeyEvents();
    void keyEventsIgnoredWhereThePlatformIsAsked();

private:
    // A key event as the platform hands it to the window, with the native modifiers it came with.
    void platformKey(QEvent::Type type, int key, quint32 native)
    {
        QKeyEvent event(type, key, Qt::NoModifier, 0, 0, native);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(m_window->windowHandle(), &event);
    }
    // "on", "off" or "dimmed but said on", as the panel shows it and tells a screen reader.
    QString panelState() const
    {
        const bool dimmed = m_num->palette().color(QPalette::WindowText) == travamint::drawing::DarkGrey;
        const QString told = m_num->accessibleDescription();
        if (dimmed && told == Texts.numOff)
            return QStringLiteral("off");
        if (!dimmed && told == Texts.numOn)
            return QStringLiteral("on");
        return QStringLiteral("shows %1 but tells \"%2\"").arg(dimmed ? "off" : "on", told);
    }

    std::unique_ptr<QMainWindow> m_window;
    QLabel *m_num = nullptr;
};

void tst_StatusPanels::initTestCase()
{
    failOnQtWarnings();
}

void tst_StatusPanels::init()
{
    m_window = std::make_unique<QMainWindow>();
    auto *edit = new QLineEdit(m_window.get());
    m_window->setCentralWidget(edit);
    new StatusPanels(m_window->statusBar(), Texts);
    m_num = m_window->findChild<QLabel *>(QStringLiteral("panelNum"));
    QVERIFY(m_num);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    edit->setFocus();
}

void tst_StatusPanels::cleanup()
{
    m_window.reset();
    travamint::platform::setNumLockInKeyEvents(std::nullopt);
}

void tst_StatusPanels::numLockFromKeyEvents_data()
{
    // Each step: "p" or "r" (press, release), the key, and the native modifiers; then the panel.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("shown"); // after each step

    const QString off = QStringLiteral("off"), on = QStringLiteral("on");
    // As weston delivers them, for a, Num_Lock, b, Num_Lock, c from a lock that is off.
    QTest::newRow("on and off again") << "pa0 ra0 pN0 rN1 pb1 rb1 pN1 rN1 pc0 rc0"
                                      << QStringList{off, off, on, on, on, on, off, off, off, off};
    // Nothing known before the first key: dimmed, as where the platform cannot tell; the Num Lock key
    // then tells by its press alone.
    QTest::newRow("Num Lock first, turning on") << "pN0 rN1" << QStringList{on, on};
    QTest::newRow("Num Lock first, turning off") << "pN1 rN1" << QStringList{off, off};
    QTest::newRow("lock on from the start") << "pa1 ra1" << QStringList{on, on};
    // A key made in the program carries no modifiers and says nothing.
    QTest::newRow("a key made in the program") << "pa1 sa0" << QStringList{on, on};
}

void tst_StatusPanels::numLockFromKeyEvents()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, shown);
    travamint::platform::setNumLockInKeyEvents(true);
    QCOMPARE(panelState(), QStringLiteral("off"));

    const QStringList list = steps.split(u' ');
    QCOMPARE(list.size(), shown.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString &step = list.at(i);
        const int key = step.at(1) == u'N' ? int(Qt::Key_NumLock) : Qt::Key_A + (step.at(1).unicode() - u'a');
        const quint32 native = step.at(2) == u'1' ? travamint::platform::NumLockModifier : 0;
        if (step.at(0) == u's') {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, 0, 0, native);
            QApplication::sendEvent(QApplication::focusWidget(), &event);
        } else {
            platformKey(step.at(0) == u'p' ? QEvent::KeyPress : QEvent::KeyRelease, key, native);
        }
        QVERIFY2(panelState() == shown.at(i), qPrintable(QStringLiteral("after %1: %2").arg(step, panelState())));
    }
}

void tst_StatusPanels::keyEventsIgnoredWhereThePlatformIsAsked()
{
    // Offscreen cannot be asked, like X11 asked through XKB: the key events' modifiers are not read.
    QVERIFY(!travamint::platform::numLockInKeyEvents());
    platformKey(QEvent::KeyPress, Qt::Key_A, travamint::platform::NumLockModifier);
    platformKey(QEvent::KeyPress, Qt::Key_NumLock, 0);
    QCOMPARE(panelState(), QStringLiteral("off"));
}

QTEST_MAIN(tst_StatusPanels)
#include "tst_statuspanels.moc"
