// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"
#include "platform/printers.h"
#include "testsupport.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <memory>

// What the main window's country lists leave on the screen as they scroll with the focus in them.
using travamint::app::frmconvertDemo;

class tst_CountryList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scrollLeavesNoTraceOfTheFocusFrame_data();
    void scrollLeavesNoTraceOfTheFocusFrame();

private:
    std::unique_ptr<frmconvertDemo> m_window;
};

void tst_CountryList::initTestCase()
{
    failOnQtWarnings();
    // Each search a step of its own, without the test waiting long between them.
    QApplication::setKeyboardInputInterval(100);
}

void tst_CountryList::init()
{
    travamint::platform::setPrinterProbe([] { return std::optional<bool>(false); });
    m_window = std::make_unique<frmconvertDemo>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_CountryList::cleanup()
{
    m_window.reset();
    travamint::platform::setPrinterProbe({});
}

void tst_CountryList::scrollLeavesNoTraceOfTheFocusFrame_data()
{
    QTest::addColumn<QString>("listName");
    // Typed searches, separated by "|" where the user pauses; "wheel" turns the wheel by a notch,
    // "down" presses Down, "bar" drags the scroll bar by a row.
    QTest::addColumn<QString>("steps");

    QTest::newRow("type-ahead step by step, List2") << "List2"
                                                    << "Sw|T|Ta|Taj|Tu|Turkey";
    QTest::newRow("type-ahead step by step, List1") << "List1"
                                                    << "Sw|T|Ta|Taj|Tu|Turkey";
    QTest::newRow("wheel after a search") << "List2"
                                          << "M|wheel|wheel";
    QTest::newRow("Down past the last row shown") << "List1"
                                                  << "down|down|down|down|down|down|down|down|down|down|"
                                                     "down|down|down|down|down|down";
    QTest::newRow("scroll bar by single rows") << "List2"
                                               << "G|bar|bar|bar";
}

void tst_CountryList::scrollLeavesNoTraceOfTheFocusFrame()
{
    QFETCH(QString, listName);
    QFETCH(QString, steps);
    auto *list = m_window->findChild<QListWidget *>(listName);
    QVERIFY(list);
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    const int topBefore = list->verticalScrollBar()->value();

    QWidget *viewport = list->viewport();
    for (const QString &step : steps.split(u'|')) {
        if (step == u"wheel") {
            const QPointF at = viewport->rect().center();
            QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        } else if (step == u"down") {
            QTest::keyClick(list, Qt::Key_Down);
        } else if (step == u"bar") {
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() + 1);
        } else {
            QTest::keyClicks(list, step);
        }
        // Painted as the screen gets it, then past the search interval.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
    }
    QVERIFY2(list->verticalScrollBar()->value() != topBefore, "the steps did not scroll the list");

    // What the screen shows against a fresh paint, which never has stale pixels.
    const QImage fresh = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect onWindow(viewport->mapTo(m_window.get(), QPoint(0, 0)), viewport->size());
    const QImage shown =
        m_window->screen()
            ->grabWindow(m_window->winId(), onWindow.x(), onWindow.y(), onWindow.width(), onWindow.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), fresh.size());
    QStringList staleRows;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != fresh.pixel(x, y)) {
                staleRows << QString::number(y);
                break;
            }
        }
    }
    QVERIFY2(staleRows.isEmpty(),
             qPrintable(QStringLiteral("the screen differs from a fresh paint in rows ") + staleRows.join(u' ')));
}

QTEST_MAIN(tst_CountryList)
#include "tst_countrylist.moc"
