// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/numlock.h"

#include <QTest>

using travamint::platform::KeySeen;
using travamint::platform::numLockAfterKey;

// Feeds numLockAfterKey one key event at a time and checks which Num Lock state it gives back. A
// row holds the event's type, key, repeat flag and native modifier bits, the state known before it
// and the state expected after it. The state is an optional bool, declared as a metatype here so
// it can be a table column, and unknown counts as a third value next to on and off.
Q_DECLARE_METATYPE(std::optional<bool>)

class tst_NumLock : public QObject {
    Q_OBJECT

private slots:
    void afterKey_data();
    void afterKey();
};

void tst_NumLock::afterKey_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<uint>("native");
    QTest::addColumn<std::optional<bool>>("previous");
    QTest::addColumn<std::optional<bool>>("expected");

    const int press = QEvent::KeyPress;
    const int release = QEvent::KeyRelease;
    // Bits of the native modifiers. Only lock may count: all three together are 0x15 and mean on,
    // shift and control alone are 0x5 and mean off.
    const uint lock = 0x10, shift = 0x1, control = 0x4;
    // unknown is left without a value, which makes it an empty optional and not false.
    const std::optional<bool> unknown, on = true, off = false;

    // Any other key carries the state as it is.
    QTest::newRow("letter, lock off, nothing known") << press << int(Qt::Key_A) << false << 0u << unknown << off;
    QTest::newRow("letter, lock on, nothing known") << press << int(Qt::Key_A) << false << lock << unknown << on;
    QTest::newRow("letter's release, lock on") << release << int(Qt::Key_A) << false << lock << off << on;
    // What the event carries goes before what was known, so a change made unseen is put right by
    // the next key.
    QTest::newRow("letter, lock off, seen on before") << press << int(Qt::Key_A) << false << 0u << on << off;
    QTest::newRow("with Shift and Ctrl, lock on")
        << press << int(Qt::Key_A) << false << (lock | shift | control) << off << on;
    QTest::newRow("with Shift and Ctrl, lock off")
        << press << int(Qt::Key_A) << false << (shift | control) << on << off;
    QTest::newRow("keypad digit, lock on") << press << int(Qt::Key_1) << false << lock << unknown << on;
    QTest::newRow("repeated letter, lock on") << press << int(Qt::Key_A) << true << lock << off << on;

    // The Num Lock key's press still carries the state before it.
    QTest::newRow("Num Lock turned on") << press << int(Qt::Key_NumLock) << false << 0u << off << on;
    QTest::newRow("Num Lock turned off") << press << int(Qt::Key_NumLock) << false << lock << on << off;
    // The new state is the opposite of the lock bit, so no earlier state is needed.
    QTest::newRow("Num Lock turned on, nothing known") << press << int(Qt::Key_NumLock) << false << 0u << unknown << on;
    QTest::newRow("Num Lock turned off, nothing known")
        << press << int(Qt::Key_NumLock) << false << lock << unknown << off;
    // Its release shows the modifier down either way: it tells nothing.
    QTest::newRow("Num Lock released, turned on") << release << int(Qt::Key_NumLock) << false << lock << on << on;
    // The lock bit is set and the answer is still off: the release hands back the previous state.
    QTest::newRow("Num Lock released, turned off") << release << int(Qt::Key_NumLock) << false << lock << off << off;
    QTest::newRow("Num Lock released, nothing known")
        << release << int(Qt::Key_NumLock) << false << lock << unknown << unknown;
    // Turning the bit round, as for a first press, would give off here; a repeat has to leave the
    // state alone.
    QTest::newRow("Num Lock held and repeated") << press << int(Qt::Key_NumLock) << true << lock << on << on;
}

void tst_NumLock::afterKey()
{
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(uint, native);
    QFETCH(std::optional<bool>, previous);
    QFETCH(std::optional<bool>, expected);
    // The previous state goes in as an argument, so rows do not depend on each other or on their
    // order.
    QCOMPARE(numLockAfterKey(KeySeen{QEvent::Type(type), key, autoRepeat, native}, previous), expected);
}

QTEST_GUILESS_MAIN(tst_NumLock)
#include "tst_numlock.moc"
