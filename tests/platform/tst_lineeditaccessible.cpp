// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of a line edit, through QAccessible as the AT-SPI bridge asks it: every
// boundary at every offset, the end included, and all that Qt's own interface tells besides.
#include "platform/lineeditaccessible.h"
#include "testsupport.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using travamint::platform::PieceWhere;
using travamint::platform::TextPiece;

// Asks the accessible interface of line edits for text, ranges, state and edits, and compares the
// answers with fixed expectations or with Qt's own interface on a twin. initTestCase has to make
// the twins' interfaces before it installs ours, since an interface stays with its widget once
// made. After that shown() puts a fresh edit into a window, textOf() fetches its text interface,
// and ask() turns one of its three calls into a TextPiece, which describe() makes comparable and
// printable. cleanup() drops the window after each row, so no edit lives on into the next.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)
Q_DECLARE_METATYPE(PieceWhere)

namespace {

const QAccessible::TextBoundaryType Char = QAccessible::CharBoundary, Word = QAccessible::WordBoundary,
                                    Sentence = QAccessible::SentenceBoundary, Line = QAccessible::LineBoundary,
                                    Paragraph = QAccessible::ParagraphBoundary;
// Qt's NoBoundary is left out, so the loops over this list do not cover it.
const QList<QAccessible::TextBoundaryType> allBoundaries{Char, Word, Sentence, Paragraph, Line};

// A subclass, as the rate boxes are: the interface comes for "QLineEdit" all the same.
class Subclassed : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// The interface writes the range straight into the piece, so text, start and end come from one and
// the same call. The switch has no default: a further PieceWhere value would give back the piece
// as constructed.
TextPiece ask(QAccessibleTextInterface *text, int offset, QAccessible::TextBoundaryType boundary, PieceWhere where)
{
    TextPiece piece;
    switch (where) {
    case PieceWhere::At:
        piece.text = text->textAtOffset(offset, boundary, &piece.start, &piece.end);
        break;
    case PieceWhere::Before:
        piece.text = text->textBeforeOffset(offset, boundary, &piece.start, &piece.end);
        break;
    case PieceWhere::After:
        piece.text = text->textAfterOffset(offset, boundary, &piece.start, &piece.end);
        break;
    }
    return piece;
}

// True for three setups of keepsWhatQtTells. "password shown while edited" counts as well, because
// the test sets the text by code and nobody is typing in the box.
bool masked(const QString &setup)
{
    return setup.startsWith(u"password") || setup == u"no echo";
}

// Puts text and range into one string, so a failed comparison prints both: the piece of "143" from
// 0 to 3 becomes "143" 0-3, quotes included.
QString describe(const TextPiece &p)
{
    return QStringLiteral("\"%1\" %2-%3").arg(p.text).arg(p.start).arg(p.end);
}

} // namespace

// Two windows with different lifetimes: m_window belongs to one row, m_qtWindow and its twins to
// the whole run.
class tst_LineEditAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void boundaries_data();
    void boundaries();
    void everyOffsetAnswers_data();
    void everyOffsetAnswers();
    void attributesCoverTheText_data();
    void attributesCoverTheText();
    void keepsWhatQtTells_data();
    void keepsWhatQtTells();
    void editsAsQtDoes();
    void characterPlaces();

private:
    QLineEdit *shown(QLineEdit *edit, const QString &text);
    QAccessibleTextInterface *textOf(QLineEdit *edit);

    // Owns the edit last given to shown(). The next shown() or cleanup() deletes it, so a pointer
    // to the edit or its interface is good for one row only.
    std::unique_ptr<QWidget> m_window;
    // Twin line edits whose interfaces Qt made before ours was installed, one per row of keepsWhatQtTells.
    QList<QLineEdit *> m_qtOwn;
    // Owns the twins; m_qtOwn only points to them.
    std::unique_ptr<QWidget> m_qtWindow;
};

void tst_LineEditAccessible::initTestCase()
{
    failOnQtWarnings();
    // Qt keeps the interface it made first for a widget: the twins made here keep Qt's own.
    m_qtWindow = std::make_unique<QWidget>();
    // One twin for each setup in keepsWhatQtTells_data, whose rows number them 0 to 7. A ninth
    // setup needs a ninth twin, or m_qtOwn.at() goes out of range.
    for (int i = 0; i < 8; ++i) {
        auto *edit = new QLineEdit(m_qtWindow.get());
        QVERIFY(QAccessible::queryAccessibleInterface(edit));
        m_qtOwn.append(edit);
    }
    // Has to come after the loop: twins first asked after this would carry our interface, and
    // keepsWhatQtTells would compare ours with itself.
    travamint::platform::installLineEditAccessibility();
}

// Qt Test calls this after every row of a data-driven test, also after a failed one.
void tst_LineEditAccessible::cleanup()
{
    m_window.reset();
}

// Takes over the edit, which becomes a child of a new m_window; the former window goes, with its
// edit. The edit gets its parent before show(), so it appears together with the window and needs
// no show() of its own.
QLineEdit *tst_LineEditAccessible::shown(QLineEdit *edit, const QString &text)
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 60);
    edit->setParent(m_window.get());
    // characterPlaces counts on this width: its 35 digits should not fit, so that moving the
    // cursor scrolls the text.
    edit->setGeometry(10, 10, 200, 26);
    edit->setText(text);
    m_window->show();
    return edit;
}

// Null when the widget has no interface or the interface has no text part. Qt keeps the interface,
// so callers must not delete what they get.
QAccessibleTextInterface *tst_LineEditAccessible::textOf(QLineEdit *edit)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    return iface ? iface->textInterface() : nullptr;
}

// Ranges are half open: "500,25" in "1 500,25" runs from 2 to 8. A piece that does not exist is
// empty but still has a place, the text's end for After and 0 for Before, while an offset outside
// the text gives a default TextPiece.
void tst_LineEditAccessible::boundaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<PieceWhere>("where");
    QTest::addColumn<TextPiece>("expected");
    const auto at = PieceWhere::At, before = PieceWhere::Before, after = PieceWhere::After;

    // The end of "143", where the cursor stands after typing it: Qt's own spins here for good.
    QTest::newRow("line at the end") << "143" << 3 << Line << at << TextPiece{"143", 0, 3};
    QTest::newRow("word at the end") << "143" << 3 << Word << at << TextPiece{"143", 0, 3};
    QTest::newRow("sentence at the end") << "143" << 3 << Sentence << at << TextPiece{"143", 0, 3};
    QTest::newRow("paragraph at the end") << "143" << 3 << Paragraph << at << TextPiece{"143", 0, 3};
    QTest::newRow("character at the end") << "143" << 3 << Char << at << TextPiece{"", 3, 3};
    QTest::newRow("character before the end") << "143" << 3 << Char << before << TextPiece{"3", 2, 3};
    QTest::newRow("nothing after the last character") << "143" << 2 << Char << after << TextPiece{"", 3, 3};
    QTest::newRow("nothing after the end") << "143" << 3 << Word << after << TextPiece{"", 3, 3};
    QTest::newRow("nothing before the start") << "143" << 0 << Char << before << TextPiece{"", 0, 0};
    QTest::newRow("no line before the only one") << "143" << 3 << Line << before << TextPiece{"", 0, 0};
    QTest::newRow("-1 stands for the length") << "143" << -1 << Line << at << TextPiece{"143", 0, 3};
    // Offset 3, the length, is still valid; 4 is the first that is not.
    QTest::newRow("past the end is no offset") << "143" << 4 << Line << at << TextPiece{};
    QTest::newRow("before the start is no offset") << "143" << -3 << Char << at << TextPiece{};

    // A rate reads as one word, its separators inside it.
    QTest::newRow("a decimal rate is one word") << "3.6727" << 1 << Word << at << TextPiece{"3.6727", 0, 6};
    // Offset 7 is the length here, so this row also asks for a word from the end of the text.
    QTest::newRow("a grouped rate is one word") << "1,234.5" << 7 << Word << at << TextPiece{"1,234.5", 0, 7};
    // Words and the gaps between them: in a gap, the word that ends there.
    QTest::newRow("word in the gap after it") << "1 500,25" << 1 << Word << at << TextPiece{"1", 0, 1};
    // Offset 1 is the space. At gives the "1" that ends there, so After has to go on to the word
    // that starts at 2.
    QTest::newRow("next word") << "1 500,25" << 1 << Word << after << TextPiece{"500,25", 2, 8};
    // Offset 4 lies inside "500,25", so Before has to step over both the start of that word and
    // the gap to reach "1".
    QTest::newRow("word before") << "1 500,25" << 4 << Word << before << TextPiece{"1", 0, 1};
    QTest::newRow("a sign alone") << "$12" << 0 << Word << at << TextPiece{"$", 0, 1};
    // The space after the full stop belongs to the first sentence, so that one ends at 6, just
    // where "Cd" begins, and no gap is left between them.
    QTest::newRow("two sentences, the first") << "1 ab. Cd" << 2 << Sentence << at << TextPiece{"1 ab. ", 0, 6};
    QTest::newRow("two sentences, the last at the end") << "1 ab. Cd" << 8 << Sentence << at << TextPiece{"Cd", 6, 8};
    QTest::newRow("sentence after") << "1 ab. Cd" << 0 << Sentence << after << TextPiece{"Cd", 6, 8};

    // A character is what the eye sees as one, a pair of surrogates whole.
    const QString face = QStringLiteral("1\U0001F600");
    // The text is three units long: "1" at 0 and the surrogate pair at 1 and 2.
    QTest::newRow("a character of two units") << face << 1 << Char << at << TextPiece{face.mid(1), 1, 3};
    // From the end at 3, Before has to go back two units to 1; stopping at 2 would split the pair.
    QTest::newRow("before the end of two units") << face << 3 << Char << before << TextPiece{face.mid(1), 1, 3};

    // In an empty text offset 0 is both start and end, so it is valid and gives an empty piece at
    // 0-0, not a default one.
    QTest::newRow("empty, line") << "" << 0 << Line << at << TextPiece{"", 0, 0};
    QTest::newRow("empty, word before") << "" << 0 << Word << before << TextPiece{"", 0, 0};
    QTest::newRow("empty, character after") << "" << 0 << Char << after << TextPiece{"", 0, 0};
}

void tst_LineEditAccessible::boundaries()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(PieceWhere, where);
    QFETCH(TextPiece, expected);

    // Qt looks for an interface by the object's class name and then by those of its base classes,
    // which is how the subclass comes to the one for QLineEdit.
    QAccessibleTextInterface *iface = textOf(shown(new Subclassed, text));
    QVERIFY(iface);
    // Qt's own would hang on the rows at the end, not fail them: tell the two apart first.
    int start = -1, end = -1;
    // A failed QCOMPARE returns from the test, so on these texts ask() is not reached if Qt's
    // interface answers with an end of 0.
    iface->attributes(0, &start, &end);
    QCOMPARE(end, int(text.size()));

    const TextPiece got = ask(iface, offset, boundary, where);
    QCOMPARE(describe(got), describe(expected));
}

void tst_LineEditAccessible::everyOffsetAnswers_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("rate") << "143";
    QTest::newRow("long rate") << "1234.567890";
    QTest::newRow("German grouping") << "1.234,5";
    QTest::newRow("French grouping") << QStringLiteral("1\u202f234,5");
    QTest::newRow("spaces round and inside") << "  1  500 ";
    QTest::newRow("words and punctuation") << "Rate? 1,5 - see. Next";
    QTest::newRow("Arabic digits and a mark") << QStringLiteral("\u200f\u0661\u066b\u0665");
    QTest::newRow("one character") << "7";
    QTest::newRow("empty") << "";
}

// Has no table of expected pieces; it checks rules that must hold for whatever text, boundary and
// offset. For "143" that is 5 boundaries at 4 offsets, each asked for At, Before and After: 60
// answers.
void tst_LineEditAccessible::everyOffsetAnswers()
{
    QFETCH(QString, text);
    QLineEdit *edit = shown(new QLineEdit, text);
    QAccessibleTextInterface *iface = textOf(edit);
    QVERIFY(iface);
    const int length = int(text.size());
    QCOMPARE(iface->characterCount(), length);
    for (QAccessible::TextBoundaryType boundary : allBoundaries) {
        // Runs up to and including length, since the cursor can stand behind the last character.
        for (int offset = 0; offset <= length; ++offset) {
            const QString where = QStringLiteral("boundary %1 at %2").arg(int(boundary)).arg(offset);
            QElapsedTimer clock;
            clock.start();
            const TextPiece at = ask(iface, offset, boundary, PieceWhere::At);
            const TextPiece before = ask(iface, offset, boundary, PieceWhere::Before);
            const TextPiece after = ask(iface, offset, boundary, PieceWhere::After);
            // Read once all three calls are back, so this catches slow answers; a call that never
            // returns is left to Qt Test's own time limit.
            QVERIFY2(clock.elapsed() < 1000, qPrintable(where));
            for (const TextPiece &p : {at, before, after}) {
                // The range has to be in order and inside the text before the next line can cut
                // the same piece out with mid().
                QVERIFY2(0 <= p.start && p.start <= p.end && p.end <= length, qPrintable(where + ": " + describe(p)));
                QCOMPARE(p.text, text.mid(p.start, p.end - p.start));
            }
            // The piece at an offset holds it, or ends there; the others lie on either side of it.
            QVERIFY2(at.start <= offset && offset <= at.end, qPrintable(where + ": " + describe(at)));
            // Character by character at offset 2 of "143", at is 2-3, before is 1-2 and after is
            // empty at 3-3. Empty pieces are let through here because their place says nothing
            // about a neighbour.
            QVERIFY2(before.end <= at.start || before.text.isEmpty(), qPrintable(where + ": " + describe(before)));
            QVERIFY2(after.start >= at.end || after.text.isEmpty(), qPrintable(where + ": " + describe(after)));
            // A non-empty text has something at every offset but for a character at the end.
            if (length > 0 && !(boundary == Char && offset == length))
                QVERIFY2(!at.text.isEmpty(), qPrintable(where));
            // A line edit holds a single line, so line and paragraph are the whole text from every
            // offset, the end included.
            if (boundary == Line || boundary == Paragraph)
                QCOMPARE(describe(at), describe(TextPiece{text, 0, length}));
        }
    }
    // The cursor's offset, by convention -2.
    edit->setCursorPosition(length);
    // With the cursor at the end, -2 has to give the same whole line as the length itself did
    // above.
    QCOMPARE(describe(ask(iface, -2, Line, PieceWhere::At)), describe(TextPiece{text, 0, length}));
}

void tst_LineEditAccessible::attributesCoverTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // Orca builds what it says from these runs: each must reach the whole text, "143" and not "14".
    QTest::newRow("first character") << "143" << 0 << 0 << 3;
    QTest::newRow("middle") << "143" << 1 << 0 << 3;
    QTest::newRow("last character") << "143" << 2 << 0 << 3;
    QTest::newRow("end") << "143" << 3 << 0 << 3;
    QTest::newRow("-1 for the end") << "143" << -1 << 0 << 3;
    // An offset past the end has no run, and both ends are set to -1 to say so.
    QTest::newRow("past the end") << "143" << 4 << -1 << -1;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
}

void tst_LineEditAccessible::attributesCoverTheText()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, end);
    QAccessibleTextInterface *iface = textOf(shown(new QLineEdit, text));
    // -9 is not expected in any row, so an interface that leaves the two untouched fails even
    // where -1 is wanted.
    int gotStart = -9, gotEnd = -9;
    QCOMPARE(iface->attributes(offset, &gotStart, &gotEnd), QString());
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
}

// The row's number picks its twin. Each row has a twin to itself, because echo mode, placeholder
// and the like stay set on it, while our edit is made anew each time.
void tst_LineEditAccessible::keepsWhatQtTells_data()
{
    QTest::addColumn<int>("twin");
    QTest::addColumn<QString>("setup");
    int twin = 0;
    // These names are also what keepsWhatQtTells compares setup with. One changed only here would
    // match no branch, and its row would quietly test the plain box again.
    for (const char *setup : {"plain", "password", "no echo", "password shown while edited", "read-only and described",
                              "placeholder", "placeholder and tip", "labelled by a buddy"})
        QTest::newRow(setup) << twin++ << QString::fromLatin1(setup);
}

// Gives both edits the same settings and then compares what the two interfaces tell, so the
// expected values are mostly whatever the Qt in use answers.
void tst_LineEditAccessible::keepsWhatQtTells()
{
    QFETCH(int, twin);
    QFETCH(QString, setup);
    QLineEdit *qtOwn = m_qtOwn.at(twin);
    QLineEdit *ours = shown(new QLineEdit, QString());
    for (QLineEdit *edit : {qtOwn, ours}) {
        // Eight characters long, which is the end of 8 and the eight asterisks further down.
        edit->setText(QStringLiteral("1 500,25"));
        edit->setAccessibleName(QStringLiteral("Rate"));
        if (setup == u"password")
            edit->setEchoMode(QLineEdit::Password);
        else if (setup == u"no echo")
            edit->setEchoMode(QLineEdit::NoEcho);
        else if (setup == u"password shown while edited")
            edit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
        else if (setup == u"read-only and described") {
            edit->setReadOnly(true);
            edit->setAccessibleDescription(QStringLiteral("What the box holds"));
        } else if (setup == u"placeholder") {
            edit->setPlaceholderText(QStringLiteral("Type a rate"));
        } else if (setup == u"placeholder and tip") {
            edit->setPlaceholderText(QStringLiteral("Type a rate"));
            edit->setToolTip(QStringLiteral("The rate per dollar"));
        } else if (setup == u"labelled by a buddy") {
            // A name set on the edit itself goes before the label's, so it has to be emptied for
            // the buddy to count.
            edit->setAccessibleName(QString());
            // The label's parent is the edit's window, which deletes it: m_qtWindow for the twin,
            // m_window for ours.
            auto *label = new QLabel(QStringLiteral("&Rate:"), edit->parentWidget());
            label->setBuddy(edit);
        }
        // Comes after setText(), which drops a selection. Start 2 and length 3 select "500", so
        // the range to be told is 2 to 5.
        edit->setSelection(2, 3);
    }
    // shown() has already shown our window; the twin's must be visible too before states are
    // compared.
    m_qtWindow->show();
    QAccessibleInterface *theirs = QAccessible::queryAccessibleInterface(qtOwn);
    QAccessibleInterface *mine = QAccessible::queryAccessibleInterface(ours);
    // Qt's own tells a run of attributes as empty: the twin is Qt's, the box is ours.
    int start = -1, end = -1;
    theirs->textInterface()->attributes(0, &start, &end);
    QCOMPARE(end, 0);
    mine->textInterface()->attributes(0, &start, &end);
    QCOMPARE(end, 8);
    QCOMPARE(mine->role(), QAccessible::EditableText);
    QCOMPARE(mine->role(), theirs->role());
    for (QAccessible::Text t :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help, QAccessible::Accelerator})
        QCOMPARE(mine->text(t), theirs->text(t));
    const QAccessible::State a = mine->state(), b = theirs->state();
    QCOMPARE(a.editable, b.editable);
    QCOMPARE(a.readOnly, b.readOnly);
    QCOMPARE(a.passwordEdit, b.passwordEdit);
    QCOMPARE(a.selectableText, b.selectableText);
    QCOMPARE(a.focusable, b.focusable);
    QCOMPARE(a.disabled, b.disabled);
    QVERIFY(mine->actionInterface() && theirs->actionInterface());
    QCOMPARE(mine->actionInterface()->actionNames(), theirs->actionInterface()->actionNames());
    // The two pointers belong to different widgets, so only their being there is compared.
    QCOMPARE(bool(mine->editableTextInterface()), bool(theirs->editableTextInterface()));
    // Compared as pointers, and two widgets would not share one: this holds when neither edit has
    // a value interface.
    QCOMPARE(mine->valueInterface(), theirs->valueInterface());

    QAccessibleTextInterface *t1 = mine->textInterface(), *t2 = theirs->textInterface();
    QCOMPARE(t1->characterCount(), t2->characterCount());
    QCOMPARE(t1->text(0, t1->characterCount()), t2->text(0, t2->characterCount()));
    QCOMPARE(t1->cursorPosition(), t2->cursorPosition());
    QCOMPARE(t1->selectionCount(), t2->selectionCount());
    int s1, e1, s2, e2;
    t1->selection(0, &s1, &e1);
    t2->selection(0, &s2, &e2);
    QCOMPARE(QPair(s1, e1), QPair(s2, e2));
    // A masked text stays masked: no piece of it for any boundary, as Qt answers.
    if (masked(setup)) {
        // Offset 1 lies inside the text, so the default piece here comes from the masking and not
        // from a bad offset.
        for (QAccessible::TextBoundaryType boundary : allBoundaries)
            QCOMPARE(describe(ask(t1, 1, boundary, PieceWhere::At)), describe(TextPiece{}));
        // NoEcho gives not even the length away; the other two modes show one asterisk for each
        // character.
        QCOMPARE(mine->text(QAccessible::Value), setup == u"no echo" ? QString() : QStringLiteral("********"));
    }
}

// One edit goes through all the steps, each starting from the text the last one left, so their
// order matters.
void tst_LineEditAccessible::editsAsQtDoes()
{
    QLineEdit *edit = shown(new QLineEdit, QStringLiteral("1500"));
    edit->setMaxLength(6);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    QAccessibleEditableTextInterface *editable = iface->editableTextInterface();
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(editable);
    editable->insertText(1, QStringLiteral(","));
    QCOMPARE(edit->text(), QStringLiteral("1,500"));
    // The end is exclusive: 2 to 5 covers "500" and leaves the comma at 1.
    editable->replaceText(2, 5, QStringLiteral("234"));
    QCOMPARE(edit->text(), QStringLiteral("1,234"));
    editable->deleteText(1, 2);
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    // More than the box holds is refused whole, never cut into another number.
    editable->insertText(4, QStringLiteral("567"));
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    iface->setText(QAccessible::Value, QStringLiteral("1234567"));
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    iface->setText(QAccessible::Value, QStringLiteral("98"));
    QCOMPARE(edit->text(), QStringLiteral("98"));

    // The first argument is the selection's index; a line edit has just one, number 0.
    text->setSelection(0, 0, 1);
    QCOMPARE(edit->selectedText(), QStringLiteral("9"));
    text->removeSelection(0);
    QVERIFY(!edit->hasSelectedText());
    text->addSelection(1, 2);
    QCOMPARE(edit->selectedText(), QStringLiteral("8"));
    text->setCursorPosition(1);
    QCOMPARE(edit->cursorPosition(), 1);
}

void tst_LineEditAccessible::characterPlaces()
{
    // Each character's rectangle sits where the line edit puts a click on it, also scrolled.
    QLineEdit *edit = shown(new QLineEdit, QStringLiteral("12345678901234567890123456789012345"));
    // Positions on the screen are compared below, so the window has to be there first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QAccessibleTextInterface *text = textOf(edit);
    // Cursor 0 brings the start of the text into view, 35 its end. All 35 characters are checked
    // both times, those scrolled out of view as well.
    for (int cursor : {0, 35}) {
        edit->setCursorPosition(cursor);
        for (int offset = 0; offset < 35; ++offset) {
            const QRect r = text->characterRect(offset);
            QVERIFY2(r.width() > 0 && r.height() > 0, qPrintable(QString::number(offset)));
            // The rectangle is in screen coordinates and cursorPositionAt() wants the edit's own,
            // hence the mapping. The points lie one pixel inside the left and right edges.
            const QPoint left = edit->mapFromGlobal(r.topLeft()) + QPoint(1, r.height() / 2);
            const QPoint right = edit->mapFromGlobal(r.topRight()) + QPoint(-1, r.height() / 2);
            // A click goes to the nearest gap between characters: for the character at 4, its left
            // edge gives 4 and its right edge 5. offsetAtPoint() names the character itself, so it
            // gives 4.
            QCOMPARE(edit->cursorPositionAt(left), offset);
            QCOMPARE(edit->cursorPositionAt(right), offset + 1);
            QCOMPARE(text->offsetAtPoint(r.topLeft() + QPoint(1, 1)), offset);
        }
    }
    // 35 is the length: the cursor can stand there, but there is no character to have a rectangle.
    QCOMPARE(text->characterRect(35), QRect());
}

QTEST_MAIN(tst_LineEditAccessible)
#include "tst_lineeditaccessible.moc"
