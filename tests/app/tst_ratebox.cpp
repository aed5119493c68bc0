// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ratebox.h"
#include "catalogue/catalogue.h"
#include "inkspan.h"
#include "localesupport.h"
#include "messages.h"
#include "drawing/colours.h"
#include "drawing/fonts.h"
#include "drawing/twips.h"
#include "core/numbers.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace travamint;
using travamint::app::RateBox;

namespace {

const QString LongPaste = QStringLiteral("123456789012345678901234567890");

QString metalRate(const char *metal)
{
    return localeRateText(catalogue::ratePerDollar(*catalogue::lookup(QString::fromLatin1(metal))));
}

} // namespace

class tst_RateBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsItsFirstDigit_data();
    void showsItsFirstDigit();
    void longTextWhileTyped();
    void comingBackResumesWhereLeft_data();
    void comingBackResumesWhereLeft();
    void fontSetLaterIsTheBase();
    void arrivesWhole_data();
    void arrivesWhole();
    void typingStopsAtTheLimit();

private:
    void arrive(const QString &way, const QString &text);

    bool showsFromStart(bool whole, QString *why) const
    {
        return showsTextFromItsStart(m_box->grab().toImage(), insideLineEdit(m_box), m_box->text(), m_box->font(),
                                     drawing::OriginGreen, drawing::Grey, whole, why);
    }

    std::unique_ptr<QWidget> m_window;
    RateBox *m_box = nullptr;
    QLineEdit *m_other = nullptr;
};

void tst_RateBox::initTestCase()
{
    failOnQtWarnings();
}

void tst_RateBox::init()
{
    // As the main window sets its origin box up: size, font, colours and limit.
    m_window = std::make_unique<QWidget>();
    m_window->resize(drawing::twips(3000), drawing::twips(1500));
    m_box = new RateBox(m_window.get());
    m_box->setGeometry(drawing::twipsRect(765, 390, 990, 345));
    QFont font = drawing::layoutFont(QStringLiteral("Arial"), 9, true);
    font.setHintingPreference(QFont::PreferFullHinting);
    m_box->setFont(font);
    m_box->setMaxLength(64);
    drawing::setColour(m_box, QPalette::Base, drawing::Grey);
    drawing::setColour(m_box, QPalette::Text, drawing::OriginGreen);
    m_other = new QLineEdit(m_window.get());
    m_other->setGeometry(drawing::twipsRect(765, 900, 990, 345));
    m_window->show();
    // On an X display with no window manager, nothing else makes the window active.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->setFocus();
    QTRY_VERIFY(m_box->hasFocus());
}

void tst_RateBox::cleanup()
{
    m_window.reset();
}

void tst_RateBox::showsItsFirstDigit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how"); // typed, pasted, or set while the box is left
    QTest::addColumn<bool>("smaller");

    QTest::newRow("short rate, typed") << QStringLiteral("140") << "typed" << false;
    QTest::newRow("catalogue rate that fits, set") << localeRateText(u"3.6725") << "set" << false;
    for (const char *metal : {"Gold", "Silver", "Platinum", "Palladium"}) {
        const QString rate = metalRate(metal);
        // Silver's rate is short; the others need a smaller size.
        const bool smaller =
            QLatin1String(metal) == QLatin1String("Gold") || QLatin1String(metal) == QLatin1String("Palladium");
        QTest::addRow("%s, typed", metal) << rate << "typed" << smaller;
        QTest::addRow("%s, set", metal) << rate << "set" << smaller;
    }
    QTest::newRow("gold's rate, pasted") << metalRate("Gold") << "pasted" << true;
    QTest::newRow("long paste, left by Tab") << LongPaste << "pasted" << true;
    QTest::newRow("long text, set while left") << LongPaste << "set" << true;
}

void tst_RateBox::showsItsFirstDigit()
{
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(bool, smaller);

    if (how == u"typed") {
        QTest::keyClicks(m_box, text);
    } else if (how == u"pasted") {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::keyClick(m_box, Qt::Key_Tab);
    QVERIFY(m_other->hasFocus());
    if (how == u"set")
        m_box->setText(text);
    QCOMPARE(m_box->text(), text);

    const double size = m_box->font().pointSizeF();
    QCOMPARE(m_box->baseFont().pointSizeF(), 9.0);
    if (smaller) {
        QVERIFY2(size < 9 && size >= travamint::drawing::FigureFloorPoints, qPrintable(QString::number(size)));
    } else {
        QCOMPARE(size, 9.0);
    }
    // Whole where it fits at the floor, else from its start.
    const bool whole = text != LongPaste;
    QCOMPARE(m_box->textFits(), whole);
    QString why;
    QVERIFY2(showsFromStart(whole, &why), qPrintable(why));
}

void tst_RateBox::longTextWhileTyped()
{
    // Typed into, the box keeps the cursor in sight, as any line edit does: the end shows, the start not.
    QTest::keyClicks(m_box, LongPaste);
    QCOMPARE(m_box->font().pointSizeF(), travamint::drawing::FigureFloorPoints);
    QCOMPARE(m_box->cursorPosition(), LongPaste.size());
    QString why;
    QVERIFY(!showsFromStart(false, &why));
    // Shortened again, it comes back to its own size.
    for (int i = 0; i < LongPaste.size() - 4; ++i)
        QTest::keyClick(m_box, Qt::Key_Backspace);
    QCOMPARE(m_box->text(), QStringLiteral("1234"));
    QCOMPARE(m_box->font().pointSizeF(), 9.0);
    QTest::keyClick(m_box, Qt::Key_Tab);
    QVERIFY2(showsFromStart(true, &why), qPrintable(why));
}

void tst_RateBox::comingBackResumesWhereLeft_data()
{
    QTest::addColumn<bool>("allSelected"); // else the cursor stands in the text
    QTest::addColumn<bool>("byTab");       // else by the window becoming active again
    QTest::newRow("cursor inside, window left") << false << false;
    QTest::newRow("all selected, window left") << true << false;
    QTest::newRow("cursor inside, Tab back") << false << true;
}

void tst_RateBox::comingBackResumesWhereLeft()
{
    QFETCH(bool, allSelected);
    QFETCH(bool, byTab);

    QTest::keyClicks(m_box, LongPaste);
    QTest::keyClick(m_box, Qt::Key_Home);
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(m_box, Qt::Key_Right);
    if (allSelected)
        m_box->selectAll();
    QString why;
    if (!allSelected)
        QVERIFY(!showsFromStart(false, &why)); // the cursor at 25 is beyond the box's width

    if (byTab) {
        QTest::keyClick(m_box, Qt::Key_Tab);
        QVERIFY2(showsFromStart(false, &why), qPrintable(why));
        QTest::keyClick(m_other, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(m_box->hasFocus());
        // As every line edit that Tab enters: all of it selected.
        QCOMPARE(m_box->selectedText(), LongPaste);
        return;
    }
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QVERIFY(!m_box->hasFocus());
    if (allSelected) {
        // A selection stays while the window is inactive, drawn over the text; its start is in sight.
        QCOMPARE(m_box->selectedText(), LongPaste);
        QCOMPARE(m_box->cursorPosition(), 0);
    } else {
        QVERIFY2(showsFromStart(false, &why), qPrintable(why));
    }

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_box->hasFocus());
    if (allSelected) {
        QCOMPARE(m_box->selectedText(), LongPaste);
    } else {
        QVERIFY(!m_box->hasSelectedText());
        QCOMPARE(m_box->cursorPosition(), 25);
    }
    // Typing goes on where it was left.
    QTest::keyClick(m_box, Qt::Key_0);
    QCOMPARE(m_box->text(), allSelected ? QStringLiteral("0") : LongPaste.left(25) + u'0' + LongPaste.mid(25));
}

void tst_RateBox::fontSetLaterIsTheBase()
{
    // A font set on a box that holds a long text is its size for texts that fit, not the size it draws in.
    QTest::keyClicks(m_box, metalRate("Gold"));
    QVERIFY(m_box->font().pointSizeF() < 9);
    QFont larger = m_box->baseFont();
    larger.setPointSizeF(12);
    m_box->setFont(larger);
    QCOMPARE(m_box->baseFont().pointSizeF(), 12.0);
    QVERIFY(m_box->font().pointSizeF() < 9);
    m_box->setText(QStringLiteral("1"));
    QCOMPARE(m_box->font().pointSizeF(), 12.0);
}

namespace {

// The ways text arrives at once, and whether each puts it in place of the selection (else where the
// pointer is).
const QStringList replacingWays{"Ctrl+V", "Shift+Insert", "context menu", "input method"};
const QStringList pointedWays{"middle click", "drop"};

} // namespace

void tst_RateBox::arrive(const QString &way, const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Past the end of the text: the cursor goes to its end.
    const QPoint end(m_box->width() - 4, m_box->height() / 2);
    if (way == u"middle click") {
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(m_box, Qt::MiddleButton, {}, end);
    } else if (way == u"drop") {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(m_box, &enter);
        QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(m_box, &move);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(m_box, &drop);
    } else if (way == u"input method") {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(m_box, &commit);
    } else {
        clipboard->setText(text);
        if (way == u"Ctrl+V") {
            QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
        } else if (way == u"Shift+Insert") {
            QTest::keyClick(m_box, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QContextMenuEvent click(QContextMenuEvent::Mouse, end, m_box->mapToGlobal(end));
            QApplication::sendEvent(m_box, &click);
            QMenu *menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
            QAction *paste = nullptr;
            for (QAction *action : menu->actions())
                if (action->text().startsWith(QLineEdit::tr("&Paste")))
                    paste = action;
            QVERIFY(paste && paste->isEnabled());
            paste->trigger();
            menu->close();
        }
    }
}

void tst_RateBox::arrivesWhole_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("before"); // all selected where the way replaces the selection
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("refused"); // the note; empty when none

    const QString digits64 = QString(64, u'7');
    const QString digits70 = QString(70, u'7');
    const QString localeRate = fromUsForm(QStringLiteral("1,500.25"));
    for (const QString &way : replacingWays + pointedWays) {
        const bool replaces = replacingWays.contains(way);
        // A box that takes text beside what it holds starts empty where the text should go in.
        const QString start = replaces ? QStringLiteral("143") : QString();
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(way), what) << way;
        };
        row("62 spaces and 1500") << QString(62, u' ') + "1500" << start << "1500" << QString();
        row("70 digits") << digits70 << "143"
                         << "143" << pasteRefused(70, replaces ? 64 : 61);
        row("64 digits in white space") << "\t  " + digits64 + " \n" << start << digits64 << QString();
        row("65 digits") << digits64 + "7"
                         << "143"
                         << "143" << pasteRefused(65, replaces ? 64 : 61);
        row("a rate copied with its line's end") << localeRate + "\r\n" << start << localeRate << QString();
    }
}

void tst_RateBox::arrivesWhole()
{
    QFETCH(QString, way);
    QFETCH(QString, arriving);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, refused);
    if (way == u"middle click" && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("no X selection here; the run on an X display pastes it");

    m_box->setText(before);
    if (replacingWays.contains(way))
        m_box->selectAll();
    QSignalSpy notes(m_box, &RateBox::arrivalRefused);
    arrive(way, arriving);
    QCOMPARE(m_box->text(), after);
    QCOMPARE(notes.size(), refused.isEmpty() ? 0 : 1);
    if (!refused.isEmpty())
        QCOMPARE(notes.first().first().toString(), refused);
    // Calculate reads the box as it now stands.
    if (after == u"1500")
        QCOMPARE(ParseStrictNumber(m_box->text(), QLocale()), std::optional<double>(1500));
}

void tst_RateBox::typingStopsAtTheLimit()
{
    // Typed, key by key or one character through an input method, it stops at the limit, said by nothing.
    QSignalSpy notes(m_box, &RateBox::arrivalRefused);
    QTest::keyClicks(m_box, QString(70, u'8'));
    QCOMPARE(m_box->text(), QString(64, u'8'));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("9"));
    QApplication::sendEvent(m_box, &commit);
    QCOMPARE(m_box->text(), QString(64, u'8'));
    m_box->setText(QStringLiteral("14"));
    m_box->end(false);
    QApplication::sendEvent(m_box, &commit);
    QCOMPARE(m_box->text(), QStringLiteral("149"));
    QCOMPARE(notes.size(), 0);
}

QTEST_MAIN(tst_RateBox)
#include "tst_ratebox.moc"
