// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/testsupport.h"
#include "platform/placement.h"
#include "drawing/twips.h"
#include "ui/about.h"
#include "ui/aboutwindow.h"
#include "ui/creditsgesture.h"
#include "ui/creditswindow.h"
#include "ui/hints.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace travamint::ui;
using travamint::drawing::twips;
using travamint::drawing::twipsPerPixel;

namespace {

// Notes and closes every credits window that comes up while it lives, from inside the modal loop.
class MarqueeWatcher : public QObject {
public:
    // What a credits window looked like while open. It is copied here because the window is closed
    // at once, before the test can check it.
    struct Seen {
        // Kept only to be compared as a pointer.
        QWidget *owner;
        bool flagsCleared;
        bool timerRunning;
        QPoint labelAt;
    };
    QList<Seen> seen;

    MarqueeWatcher()
    {
        // The modal loop of the credits window also delivers timer events, so this runs while the
        // code that opened the window is still waiting for it to close.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // The cast gives null when no modal window is up or when it is of another class, and
            // such a tick does nothing.
            auto *marquee = qobject_cast<frmMarquee *>(QApplication::activeModalWidget());
            if (!marquee || !marquee->isVisible())
                return;
            // Read before close(), so that the values are those the window had while it was
            // showing.
            const CreditsGesture &gesture = creditsGesture();
            seen.append({marquee->parentWidget(), !gesture.IconCornerX && !gesture.IconCornerY,
                         marquee->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive(),
                         marquee->findChild<QLabel *>(QStringLiteral("Label1"))->pos()});
            // Ends the modal loop, which lets the key press that opened the window return and the
            // script go on.
            marquee->close();
        });
        // An interval of 0 fires whenever the event loop has nothing else to do, so a window is
        // noticed soon after it appears.
        m_timer.start(0);
    }

private:
    QTimer m_timer;
};

// Turns a key name from a script into a key code. Qt's letter keys have the code of the capital
// letter, so "Z" becomes Qt::Key_Z; names must therefore be capitals, and not empty.
Qt::Key keyNamed(const QString &name)
{
    if (name == QLatin1String("Shift"))
        return Qt::Key_Shift;
    return Qt::Key(name.at(0).unicode());
}

// Compares twice the offset plus the window size with the screen size, which avoids halves. For a
// screen 1024 wide and a window 377 wide, a left edge at 323 gives 646 + 377 - 1024 = -1. The
// limit of 2 on the doubled value allows one pixel of error.
bool isCentred(const QWidget *window)
{
    const QRect screen = window->screen()->geometry();
    // The frame, title bar included, is what has to be centred, not just the client area.
    const QRect outer = window->frameGeometry();
    return std::abs(2 * (outer.left() - screen.left()) + outer.width() - screen.width()) <= 2 &&
           std::abs(2 * (outer.top() - screen.top()) + outer.height() - screen.height()) <= 2;
}

} // namespace

class tst_About : public QObject {
    Q_OBJECT

    std::unique_ptr<AboutROVA> m_about;

    void openAbout()
    {
        // The new window is built before the old one is destroyed by the assignment, so reopening
        // leaves no state behind except what is kept outside the window.
        m_about = std::make_unique<AboutROVA>();
        m_about->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
    }

    // Looked up afresh for each key, since a "reopen" step replaces the window and focus may move.
    // Without a focused child the window itself gets the key.
    QWidget *keyTarget() const { return m_about->focusWidget() ? m_about->focusWidget() : m_about.get(); }

    // Sends a bare press, because QTest::keyClick with a Shift modifier would also send the Shift
    // key itself, and that clears the key buffer. It also allows the auto-repeat flag to be set.
    void sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(keyTarget(), &press);
    }

    // A pointer move to x, y twips from the icon box's inner top-left.
    void moveOverIcon(double x, double y)
    {
        auto *picIcon = m_about->findChild<QLabel *>(QStringLiteral("picIcon"));
        // At 15 twips per pixel, 45 twips is pixel 3. A value such as 50 would fall between pixels
        // and is refused below, since the pointer could not land on it.
        const double px = x / twipsPerPixel(), py = y / twipsPerPixel();
        QVERIFY2(px == std::round(px) && py == std::round(py), "the twips must fall on whole pixels");
        // Counted from the contents rectangle, inside the label's frame. An x of -15 is therefore
        // one pixel to the left, on the border.
        QTest::mouseMove(picIcon, picIcon->contentsRect().topLeft() + QPoint(int(px), int(py)));
    }

    // Steps: "m x y" move over the icon (twips), "k K" press and release key K, "s K" press K with
    // Shift held, "r K" an auto-repeated press of K, "reopen" close the window and open a new one.
    void run(const QString &script)
    {
        // Steps run strictly in order, and an empty script does nothing. Skipping empty parts lets
        // a space follow each semicolon.
        for (const QString &step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList w = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (w[0] == QLatin1String("m"))
                moveOverIcon(w[1].toDouble(), w[2].toDouble());
            else if (w[0] == QLatin1String("k"))
                QTest::keyClick(keyTarget(), keyNamed(w[1]));
            else if (w[0] == QLatin1String("s"))
                sendKey(keyNamed(w[1]), Qt::ShiftModifier, false);
            else if (w[0] == QLatin1String("r"))
                sendKey(keyNamed(w[1]), Qt::NoModifier, true);
            else if (w[0] == QLatin1String("reopen"))
                openAbout();
            else
                QFAIL(qPrintable(step));
        }
    }

private slots:
    void initTestCase()
    {
        failOnQtWarnings();
        // The positions and sizes in these tests are twips that must turn into whole pixels at
        // this ratio, so another screen resolution stops the run here.
        QCOMPARE(twipsPerPixel(), 15.0);
    }

    void init()
    {
        // Clears both corner flags and the key buffer, which would otherwise carry over from the
        // previous row.
        creditsGesture() = CreditsGesture();
        // A move to where the pointer already is never arrives, so start each case elsewhere.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    }

    // Runs after a failed test as well, so no About window stays open into the next one.
    void cleanup() { m_about.reset(); }

    void versionCaption_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("caption");
        QTest::newRow("three parts as they are") << "1.0.0"
                                                 << "Version 1.0.0";
        QTest::newRow("leading zeros dropped") << "2.010.03"
                                               << "Version 2.10.3";
        QTest::newRow("missing patch is zero") << "3.1"
                                               << "Version 3.1.0";
    }

    void versionCaption()
    {
        QFETCH(QString, version);
        QFETCH(QString, caption);
        // Qualified because the slot of the same name hides the function being tested.
        QCOMPARE(travamint::ui::versionCaption(version), caption);
    }

    // The expected origins come from rounding the difference to a whole number, ties to even, and
    // then halving it with the fraction dropped. For 12001.5 and 6000 the difference 6001.5 rounds
    // to 6002 and gives 3001; for 12000.5 it is 6000.5, which rounds to 6000 and gives 3000.
    void centredOrigin_data()
    {
        QTest::addColumn<double>("screen");
        QTest::addColumn<double>("window");
        QTest::addColumn<int>("origin");
        QTest::newRow("even difference") << 12000.0 << 6000.0 << 3000;
        QTest::newRow("odd difference drops the half") << 12001.0 << 6000.0 << 3000;
        QTest::newRow("tie rounds down to even") << 12000.5 << 6000.0 << 3000;
        QTest::newRow("tie rounds up to even") << 12001.5 << 6000.0 << 3001;
        QTest::newRow("above the tie rounds up") << 12001.6 << 6000.0 << 3001;
        // The difference is -1, and half of it drops toward zero to 0, not down to -1.
        QTest::newRow("oversized, halved toward zero") << 6000.0 << 6001.0 << 0;
        QTest::newRow("oversized by an odd amount") << 6000.0 << 9001.0 << -1500;
        // The difference is -3001.5, which ties to the even -3002 and halves to -1501.
        QTest::newRow("oversized tie to even") << 6000.0 << 9001.5 << -1501;
    }

    void centredOrigin()
    {
        QFETCH(double, screen);
        QFETCH(double, window);
        QFETCH(int, origin);
        QCOMPARE(travamint::platform::centredOrigin(screen, window), origin);
    }

    void aboutContents()
    {
        openAbout();
        QCOMPARE(m_about->windowTitle(), QStringLiteral("About Travamint"));
        // Equal limits mean that the window cannot be resized.
        QCOMPARE(m_about->minimumSize(), m_about->maximumSize());
        // 5655 by 3630 twips is 377 by 242 pixels.
        QCOMPARE(m_about->size(), QSize(twips(5655), twips(3630)));
        QVERIFY(!(m_about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!m_about->windowIcon().isNull());
        QVERIFY(isCentred(m_about.get()));
        // Finds a label by object name and dereferences it unchecked, so the name has to exist in
        // the window.
        auto text = [this](const char *name) { return m_about->findChild<QLabel *>(QLatin1String(name))->text(); };
        QCOMPARE(text("lblTitle"), QStringLiteral("Travamint"));
        QCOMPARE(text("lblVersion"), QStringLiteral("Version ") + QStringLiteral(TRAVAMINT_VERSION));
        QCOMPARE(text("lblCopyright"), copyrightNotice());
        QCOMPARE(text("lblDescription"), QStringLiteral("Convert the currencies of over 260 countries. Print a wallet "
                                                        "size currency chart to carry with you on your travels."));
        // The label has to be there, but with no text.
        QCOMPARE(text("lblDisclaimer"), QString());
        QVERIFY(!m_about->findChild<QLabel *>(QStringLiteral("picIcon"))->pixmap().isNull());
        // Two separate widgets share this name, so they are counted instead of being looked up
        // singly.
        QCOMPARE(m_about->findChildren<QWidget *>(QStringLiteral("Line1")).size(), 2);
    }

    void showAboutClosesBy_data()
    {
        QTest::addColumn<int>("key");
        // 0 is no key of the test but the mark for a mouse click on the button.
        QTest::newRow("OK clicked") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    // Shown modally over its owner, closed by each of the ways out, and showAbout returns.
    void showAboutClosesBy()
    {
        QFETCH(int, key);
        QWidget owner;
        owner.show();
        // Becomes null by itself if the window is destroyed, which the guard below relies on.
        QPointer<QWidget> shown;
        bool modalOverOwner = false;
        // showAbout blocks until the window closes, so the way out is queued beforehand and runs
        // inside the modal loop.
        QTimer::singleShot(0, this, [&] {
            shown = QApplication::activeModalWidget();
            if (!shown || shown->objectName() != QLatin1String("AboutROVA"))
                return;
            // Kept in a flag and checked after showAbout returns. A failing check in here would
            // leave only the lambda, with the window still open.
            modalOverOwner = shown->parentWidget() == &owner && shown->isVisible();
            auto *ok = shown->findChild<QPushButton *>(QStringLiteral("cmdOK"));
            if (key == 0)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown.data(), Qt::Key(key));
        });
        // Only a way out that failed leaves the window for the guard to close.
        bool guardFired = false;
        // Without the guard, a way out that does not work would keep showAbout waiting and hang
        // the whole run.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, this, [&] {
            guardFired = true;
            if (shown)
                shown->close();
        });
        guard.start(2000);
        // Returns once the window is closed, either by the queued action or after 2000 ms by the
        // guard.
        showAbout(&owner);
        // Also fails when no About window was found, since the flag then keeps its initial false.
        QVERIFY(modalOverOwner);
        QVERIFY2(!guardFired, "the About window stayed open");
    }

    // A row gives the buffer to start with, the steps to run, the flags and buffer expected
    // afterwards, and the number of credits windows opened. The corner is the area strictly
    // between 0 and 60 twips both ways, and a flag once set stays set until a credits window
    // clears it. The buffer holds at most the last three letters.
    void gesture_data()
    {
        QTest::addColumn<QString>("keysBefore");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("cornerX");
        QTest::addColumn<bool>("cornerY");
        QTest::addColumn<QString>("keysAfter");
        QTest::addColumn<int>("credits");
        // The corner test.
        QTest::newRow("corner arms both") << ""
                                          << "m 15 45" << true << true << "" << 0;
        QTest::newRow("x exactly 0") << ""
                                     << "m 0 15" << false << false << "" << 0;
        // The far edge is outside too, so with x at 60 neither flag is set, although y at 15 would
        // fit.
        QTest::newRow("x exactly 60") << ""
                                      << "m 60 15" << false << false << "" << 0;
        QTest::newRow("y exactly 0 sets x alone") << ""
                                                  << "m 15 0" << true << false << "" << 0;
        QTest::newRow("y exactly 60 sets x alone") << ""
                                                   << "m 45 60" << true << false << "" << 0;
        // The first move sets x, as 15 is inside, but 90 is too far down for y. In the second, x
        // is outside, so its good y is not counted.
        QTest::newRow("y inside counts only with x") << ""
                                                     << "m 15 90; m 90 15" << true << false << "" << 0;
        QTest::newRow("the border is outside") << ""
                                               << "m -15 15" << false << false << "" << 0;
        QTest::newRow("leaving the corner keeps the flags") << ""
                                                            << "m 15 15; m 300 300" << true << true << "" << 0;
        // Keys before the gesture is armed.
        QTest::newRow("keys before arming change nothing") << "ZO"
                                                           << "k X; k Q" << false << false << "ZO" << 0;
        // Both flags are needed before keys are taken, so X does not clear the buffer and Q is not
        // added.
        QTest::newRow("x alone does not arm") << "ZO"
                                              << "m 15 90; k X; k Q" << true << false << "ZO" << 0;
        // Keys once armed.
        QTest::newRow("code opens the credits") << ""
                                                << "m 15 15; k Z; k O; k Q" << false << false << "ZOQ" << 1;
        // The buffer goes from QQ to QQZ, then QZO and ZOQ, as the oldest letter drops out.
        QTest::newRow("whatever came before") << "QQ"
                                              << "m 15 15; k Z; k O; k Q" << false << false << "ZOQ" << 1;
        // X empties the buffer but leaves the flags set, so the code can be tried again without
        // another move.
        QTest::newRow("other key clears") << "ZO"
                                          << "m 15 15; k X" << true << true << "" << 0;
        // Shift counts as any other key and empties ZO, after which Q stands alone.
        QTest::newRow("Shift alone clears") << "ZO"
                                            << "m 15 15; k Shift; k Q" << true << true << "Q" << 0;
        // The Shift press only clears a buffer that is empty already. The letters after it carry
        // the modifier and are added as usual.
        QTest::newRow("letters with Shift held count")
            << ""
            << "m 15 15; k Shift; s Z; s O; s Q" << false << false << "ZOQ" << 1;
        // The buffer goes Z, ZQ, ZQZ and then QZO, which is not the code.
        QTest::newRow("out of order shifts the window") << ""
                                                        << "m 15 15; k Z; k Q; k Z; k O" << true << true << "QZO" << 0;
        // The buffer goes O, OZ, OZZ, ZZO and then ZOQ, so stray letters in front do no harm.
        QTest::newRow("shifted window completes the code")
            << ""
            << "m 15 15; k O; k Z; k Z; k O; k Q" << false << false << "ZOQ" << 1;
        QTest::newRow("auto-repeat appends again") << ""
                                                   << "m 15 15; k Z; k O; r O" << true << true << "ZOO" << 0;
        // After the credits window.
        QTest::newRow("code again needs re-arming")
            << ""
            << "m 15 15; k Z; k O; k Q; k X; k Z; k O; k Q" << false << false << "ZOQ" << 1;
        // Showing the credits cleared the flags but left ZOQ in the buffer. After the second move
        // it goes OQZ, QZO and ZOQ again, which opens the second window.
        QTest::newRow("re-armed code opens it again")
            << ""
            << "m 15 15; k Z; k O; k Q; m 30 30; k Z; k O; k Q" << false << false << "ZOQ" << 2;
        // Across windows.
        QTest::newRow("flags and buffer survive reopening") << ""
                                                            << "m 15 15; k Z; k O; reopen" << true << true << "ZO" << 0;
        // The Z typed in the first window still counts in the second, so the credits belong to the
        // new window.
        QTest::newRow("code finished in a reopened window")
            << ""
            << "m 15 15; k Z; reopen; k O; k Q" << false << false << "ZOQ" << 1;
    }

    void gesture()
    {
        QFETCH(QString, keysBefore);
        QFETCH(QString, script);
        QFETCH(bool, cornerX);
        QFETCH(bool, cornerY);
        QFETCH(QString, keysAfter);
        QFETCH(int, credits);
        CreditsGesture &gesture = creditsGesture();
        // Set before the window opens, which must leave the buffer as it is.
        gesture.CreditsKeys = keysBefore;
        openAbout();
        // Has to exist before the script runs. The key that completes the code waits in a modal
        // loop until the watcher closes the credits.
        MarqueeWatcher watcher;
        run(script);
        QCOMPARE(gesture.IconCornerX, cornerX);
        QCOMPARE(gesture.IconCornerY, cornerY);
        QCOMPARE(gesture.CreditsKeys, keysAfter);
        // Compared before the loop, which would pass without checking anything if no window had
        // been seen.
        QCOMPARE(watcher.seen.size(), credits);
        // Each credits window comes up owned by the About window, disarmed, scrolling from the start.
        for (const MarqueeWatcher::Seen &s : watcher.seen) {
            QCOMPARE(s.owner, m_about.get());
            QVERIFY(s.flagsCleared);
            QVERIFY(s.timerRunning);
            // The starting place of the text, 435 twips or 29 pixels from the left and one pixel
            // above the top.
            QCOMPARE(s.labelAt, twips(435, -15));
        }
    }

    // A step subtracts 25, and only a result below minus the text width is replaced by the strip's
    // width. From -20660 the result is exactly -20685 and stays; from there it would be -20710, so
    // it becomes 4230.
    void scrollStep_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("next");
        QTest::newRow("moves 25 to the left") << 435.0 << 20685.0 << 410.0;
        QTest::newRow("reaching minus the width stays") << -20660.0 << 20685.0 << -20685.0;
        QTest::newRow("one step past wraps to the strip's width") << -20685.0 << 20685.0 << 4230.0;
        QTest::newRow("after the wrap") << 4230.0 << 20685.0 << 4205.0;
        // -90 is still within the width of 100, but the stepped value -115 is not, so it is the
        // new position that decides.
        QTest::newRow("short text wraps at its own width") << -90.0 << 100.0 << 4230.0;
        QTest::newRow("fractional position") << 0.5 << 100.0 << -24.5;
    }

    void scrollStep()
    {
        QFETCH(double, left);
        QFETCH(double, width);
        QFETCH(double, next);
        // 4230 is the width of the strip, where the text enters again from the right.
        QCOMPARE(travamint::ui::scrollStep(left, width, 4230), next);
    }

    void creditsWrap_data()
    {
        QTest::addColumn<QString>("text"); // empty: the credits text as built
        QTest::newRow("the credits text") << QString();
        QTest::newRow("a short text") << QStringLiteral("Thanks");
    }

    // On the real window: the wrap waits until the text is strictly past minus the label's own width.
    void creditsWrap()
    {
        QFETCH(QString, text);
        frmMarquee marquee;
        marquee.show();
        QVERIFY(QTest::qWaitForWindowExposed(&marquee));
        auto *timer = marquee.findChild<QTimer *>(QStringLiteral("Timer1"));
        auto *label = marquee.findChild<QLabel *>(QStringLiteral("Label1"));
        timer->stop(); // only the ticks sent below
        if (!text.isEmpty()) {
            label->setText(text);
            // The wrap depends on the label's width, which has to follow the new text.
            label->adjustSize();
        }
        // The label is measured in pixels and the scroll position in twips.
        const double width = label->width() * twipsPerPixel();
        // Makes sure the start below is left of 0, with the text already partly out of view.
        QVERIFY(width > 25);
        // Raises the timer's signal through the meta-object, so the window takes one step at once
        // and the test needs no waiting.
        auto tick = [&] { QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); };

        // Starts one step before the limit. For a label 600 twips wide the positions would be
        // -575, then -600, then 4230 and then 4205.
        marquee.setScrollPosition(-width + 25);
        tick();
        QCOMPARE(marquee.scrollPosition(), -width);
        QCOMPARE(label->pos(), twips(-width, -15));
        tick();
        QCOMPARE(marquee.scrollPosition(), 4230.0);
        QCOMPARE(label->pos(), twips(4230, -15));
        tick();
        QCOMPARE(marquee.scrollPosition(), 4205.0);
        // 4205 twips is not a whole number of pixels, so the exact position is read from the
        // window and the label is only compared after conversion.
        QCOMPARE(label->pos(), twips(4205, -15));
    }

    // The timer moves the label in whole steps, and every showing starts over and disarms.
    void creditsScroll()
    {
        // The second round uses a new window, which must begin at the start again and clear flags
        // that have been set once more.
        for (int showing = 0; showing < 2; ++showing) {
            CreditsGesture &gesture = creditsGesture();
            // Set by hand here, so that the check after showing proves the window itself clears
            // them.
            gesture.IconCornerX = gesture.IconCornerY = true;
            frmMarquee marquee;
            auto *label = marquee.findChild<QLabel *>(QStringLiteral("Label1"));
            // Scrolling must not begin before the window is shown.
            QVERIFY(!marquee.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
            marquee.show();
            QVERIFY(QTest::qWaitForWindowExposed(&marquee));
            QVERIFY(!gesture.IconCornerX && !gesture.IconCornerY);
            QVERIFY(isCentred(&marquee));
            QCOMPARE(marquee.windowTitle(), QStringLiteral("Credits"));
            QCOMPARE(marquee.size(), QSize(twips(4275), twips(975)));
            QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("Picture1"));
            // The text does not fit the strip, which is why it has to scroll.
            QVERIFY(label->width() > label->parentWidget()->width());
            QCOMPARE(label->height(), label->sizeHint().height());
            // Lets the real timer run until at least three steps are done, that is down to 360 or
            // less.
            QTRY_VERIFY(marquee.scrollPosition() <= 435 - 3 * 25);
            const double left = marquee.scrollPosition();
            // 435 minus the position must be a multiple of 25, such as 75 after three steps. This
            // holds only before the first wrap, as 4230 is not a whole number of steps from 435.
            QCOMPARE(std::fmod(435 - left, 25.0), 0.0);
            QCOMPARE(label->pos(), twips(left, -15));
            // Only the close box ends it.
            QTest::keyClick(&marquee, Qt::Key_Escape);
            // Escape would close an ordinary dialog, but this window has to stay open.
            QVERIFY(marquee.isVisible());
        }
    }
};

QTEST_MAIN(tst_About)
#include "tst_about.moc"
