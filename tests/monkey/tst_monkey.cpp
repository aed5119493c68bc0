// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random run through the real main window: picks by clicks and arrow keys, hostile texts
// typed into either rate box, Tab, Calculate, the chart rendered to a PDF, pointer moves for the
// hints, and the other windows opened and closed. After every step the window must be in a state a
// user can trust (see checkInvariants). TRAVAMINT_MONKEY_SEED replays a run; TRAVAMINT_MONKEY_STEPS
// sets its length.

#include "app/frmconvertDemo.h"
#include "card/printchart.h"
#include "catalogue/catalogue.h"
#include "platform/messagebox.h"
#include "testsupport.h"
#include "urlrecorder.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

using namespace travamint;
using travamint::app::frmconvertDemo;

namespace {

// initTestCase takes this digest once and checkInvariants takes it again after each step, so a
// change to a hashed text is caught at the step that made it.
QByteArray catalogueChecksum()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    auto add = [&hash](QStringView s) {
        // QStringView counts UTF-16 units of two bytes each, so the length in bytes is twice its
        // size.
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(s.utf16()), s.size() * 2));
        // The zero byte marks where a text ends; without it "AB" then "C" would hash the same as
        // "A" then "BC".
        hash.addData(QByteArrayView("\0", 1));
    };
    for (const catalogue::CurrencyEntry &e : catalogue::entries()) {
        for (QStringView field : {e.CODE, e.ROE, e.Currency, e.Description})
            add(field);
        for (QStringView key : e.Country)
            add(key);
    }
    for (const QString &name : catalogue::countryNames())
        add(name);
    return hash.result();
}

// What a traveller, or a cat on the keyboard, might put into a rate box.
QStringList hostileRates(const QLocale &locale)
{
    // With grouping off, 1234567.891 is written 1234567.891 in an English locale, where the plain
    // copy writes 1,234,567.891; the list holds both spellings.
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    // The fixed texts can change meaning with the locale: "3,6727" and "3.6727" swap roles between
    // a comma and a point locale. The entries made by toString at the end follow the run's own
    // locale. typeRate draws an index below the list's size, so the list must not become empty.
    return {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("   "),
        QString(64, u'9'),
        QStringLiteral("1") + QString(63, u'0'),
        QString(70, u'7'),
        QStringLiteral("inf"),
        QStringLiteral("-inf"),
        QStringLiteral("nan"),
        QStringLiteral("1e308"),
        QStringLiteral("1e-308"),
        QStringLiteral("1e-12"),
        QStringLiteral("1e13"),
        QStringLiteral("-0"),
        QStringLiteral("0"),
        QStringLiteral("&HFFFFFFFF"),
        QStringLiteral("&H1F"),
        QStringLiteral("&O777"),
        QStringLiteral("<b>1</b>"),
        QStringLiteral("%1%2"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd 5"), // Hebrew
        QStringLiteral("\u0661\u0662\u0663"),         // Arabic-Indic digits
        QStringLiteral("\u202e321"),                  // right-to-left override
        QStringLiteral("\U0001f4b6 5"),               // a euro banknote emoji
        QStringLiteral("5\U0001f600"),
        QStringLiteral("12abc"),
        QStringLiteral("1e"),
        QStringLiteral(".5"),
        QStringLiteral("5."),
        QStringLiteral("+5"),
        QStringLiteral("-143"),
        QStringLiteral("99.5"),
        QStringLiteral("1000000"),
        QStringLiteral("1270000"),
        QStringLiteral("3.6727"),
        QStringLiteral("3,6727"),
        QStringLiteral("1,000"),
        QStringLiteral("1.000"),
        locale.toString(1234567.891, 'f', 3),
        ungrouped.toString(1234567.891, 'f', 3),
        locale.toString(143.0, 'f', 2),
        locale.toString(0.000123, 'f', 6),
        locale.toString(-3.6727, 'f', 4),
        locale.toString(99999.0, 'f', 0),
        locale.toString(100000.0, 'f', 0),
        locale.toString(1e12, 'f', 0),
        locale.toString(2.5e-7, 'e', 3),
    };
}

} // namespace

// One long test drives a single window that lives from initTestCase to cleanupTestCase, so each
// step starts from what the earlier ones left. randomSteps notes the table and the selection, runs
// one step method, then hands its log line to checkInvariants, which ends in checkEquivalents. The
// step methods pass back what the checks need through m_clicked, m_calculateWrote and
// m_filledWith.
class tst_Monkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomSteps();

private:
    // One step each; they return a line for the replay log.
    QString clickCountry();
    QString arrowInList();
    QString typeRate();
    QString tab();
    QString calculate();
    QString renderChart();
    QString moveOver();
    QString openAbout();
    QString openHelp();
    QString openDatabank();
    QString openPrintPreview();

    // picked is true when the step clicked a country or the selection differs from before the
    // step.
    void checkInvariants(const QString &step, bool picked);
    void checkEquivalents(const QString &step, bool picked);
    QStringList equivalents() const;
    // The returned timer is already running; the caller deletes it once the blocking trigger() has
    // returned.
    QTimer *closeModalWindowsFromTimer(bool typeCreditsCode = false);
    QString selection() const;

    QListWidget *list(int side) const { return side ? m_list2 : m_list1; }
    QLineEdit *box(int side) const { return side ? m_rate2 : m_rate1; }
    // Gives 0 to n - 1, so n must be positive. The steps draw all their chance from here, so
    // adding, dropping or reordering a draw changes what an old seed replays.
    int bounded(int n) { return int(m_random.bounded(n)); }

    std::unique_ptr<frmconvertDemo> m_window;
    // The window owns these widgets and the actions below; the pointers are good only until
    // cleanupTestCase resets m_window.
    QListWidget *m_list1 = nullptr, *m_list2 = nullptr;
    QLineEdit *m_rate1 = nullptr, *m_rate2 = nullptr;
    QTableWidget *m_grid = nullptr;
    QAction *m_calculate = nullptr, *m_about = nullptr, *m_help = nullptr, *m_databank = nullptr, *m_print = nullptr;
    QRandomGenerator m_random;
    quint32 m_seed = 0;
    int m_steps = 0;
    QByteArray m_catalogue;
    QStringList m_hostile;
    std::unique_ptr<UrlRecorder> m_browser;
    QMap<QString, int> m_windowsSeen; // the other windows opened and closed, by name
    std::deque<QString> m_recent;     // the last steps, printed with a failure

    // The rate texts the last filling Calculate read; nothing once a pick has emptied the table.
    struct Rates {
        QString origin, destination;
    };
    // Kept across steps, so a table filled long ago is still checked against the rates it was
    // filled from, whatever has been typed since.
    std::optional<Rates> m_filledWith;
    // The forty cells read by equivalents() just before the step ran.
    QStringList m_equivalentsBefore;
    bool m_clicked = false;        // this step clicked a country, which always picks
    bool m_calculateWrote = false; // this step's Calculate wrote the table
    // calculate() empties the message recorder to judge its own run, so it leaves its count here
    // for the total in randomSteps.
    int m_calculateMessages = 0;
};

void tst_Monkey::initTestCase()
{
    failOnQtWarnings();
    platform::recordMessages(true);
    // Set up before the window exists, so that http and https addresses opened through
    // QDesktopServices land in the recorder and not in a real browser.
    m_browser = std::make_unique<UrlRecorder>(QStringList{QStringLiteral("https"), QStringLiteral("http")});

    bool ok = false;
    m_seed = qEnvironmentVariable("TRAVAMINT_MONKEY_SEED").toUInt(&ok);
    // An unset or unreadable seed gives way to the clock in milliseconds, cut to 32 bits. A seed
    // of 0 is valid and is kept.
    if (!ok)
        m_seed = quint32(QDateTime::currentMSecsSinceEpoch());
    m_steps = qEnvironmentVariableIntValue("TRAVAMINT_MONKEY_STEPS", &ok);
    // An unset, unreadable, zero or negative length becomes 10000 steps.
    if (!ok || m_steps <= 0)
        m_steps = 10000;
    m_random.seed(m_seed);
    std::printf("monkey: seed %u, %d steps, locale %s (replay with TRAVAMINT_MONKEY_SEED=%u)\n", m_seed, m_steps,
                qPrintable(QLocale().name()), m_seed);
    // Flushed at once, so the seed is on record even if the run later crashes.
    std::fflush(stdout);

    // Taken before the window is built, so a change made while building it is caught too.
    m_catalogue = catalogueChecksum();
    m_hostile = hostileRates(QLocale());
    m_window = std::make_unique<frmconvertDemo>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_list1 = m_window->findChild<QListWidget *>(QStringLiteral("List1"));
    m_list2 = m_window->findChild<QListWidget *>(QStringLiteral("List2"));
    m_rate1 = m_window->findChild<QLineEdit *>(QStringLiteral("MaskEntry"));
    m_rate2 = m_window->findChild<QLineEdit *>(QStringLiteral("MaskEntry2"));
    m_grid = m_window->findChild<QTableWidget *>(QStringLiteral("gridconvert"));
    m_calculate = m_window->findChild<QAction *>(QStringLiteral("mnuCalculate"));
    m_about = m_window->findChild<QAction *>(QStringLiteral("mnuAbout"));
    m_help = m_window->findChild<QAction *>(QStringLiteral("mnuWandrilHelp"));
    m_databank = m_window->findChild<QAction *>(QStringLiteral("mnuDatabank"));
    m_print = m_window->findChild<QAction *>(QStringLiteral("mnuPrint"));
    // The steps use these pointers without checking them, so a renamed object has to stop the test
    // here.
    QVERIFY(m_list1 && m_list2 && m_rate1 && m_rate2 && m_grid);
    QVERIFY(m_calculate && m_about && m_help && m_databank && m_print);
    QCOMPARE(m_list1->count(), 263);
}

void tst_Monkey::cleanupTestCase()
{
    m_browser.reset();
    platform::recordMessages(false);
    m_window.reset();
}

void tst_Monkey::randomSteps()
{
    // Weights: picks and typing most, the heavy windows seldom.
    struct Action {
        int weight;
        QString (tst_Monkey::*run)();
    };
    const Action actions[] = {
        {18, &tst_Monkey::clickCountry}, {14, &tst_Monkey::arrowInList},     {22, &tst_Monkey::typeRate},
        {6, &tst_Monkey::tab},           {20, &tst_Monkey::calculate},       {3, &tst_Monkey::renderChart},
        {10, &tst_Monkey::moveOver},     {2, &tst_Monkey::openAbout},        {1, &tst_Monkey::openHelp},
        {1, &tst_Monkey::openDatabank},  {1, &tst_Monkey::openPrintPreview},
    };
    int total = 0;
    for (const Action &a : actions)
        total += a.weight;

    int fills = 0, messages = 0;
    for (int step = 1; step <= m_steps; ++step) {
        // The weights add up to 98, so pick is 0 to 97. A pick of 40 loses 18 and then 14, leaving
        // 8, which is below 22, so typeRate runs. As pick starts below the total, the walk stops
        // inside the array.
        int pick = bounded(total);
        const Action *chosen = actions;
        while (pick >= chosen->weight)
            pick -= (chosen++)->weight;
        // Both snapshots must come before the step runs, as the checks compare against them.
        m_equivalentsBefore = equivalents();
        const QString selectedBefore = selection();
        // Cleared for each step, or a Calculate from an earlier step would excuse a table change
        // in this one.
        m_clicked = m_calculateWrote = false;
        const QString what = QStringLiteral("step %1: ").arg(step) + (this->*chosen->run)();
        // Stored before the checks, so that the trail printed with a failure ends with the step
        // that caused it. Twelve steps are kept.
        m_recent.push_back(what);
        if (m_recent.size() > 12)
            m_recent.pop_front();
        // An arrow key may leave the selection where it was, so there only a changed selection
        // counts as a pick. A click counts even on the country already selected.
        checkInvariants(what, m_clicked || selection() != selectedBefore);
        // qFail records a failure but does not leave the function, so the run is stopped here at
        // the first bad step.
        if (QTest::currentTestFailed())
            return;
        // Taking the messages also empties the recorder for the next step; std::exchange does the
        // same for Calculate's own count.
        messages += int(platform::takeRecordedMessages().size()) + std::exchange(m_calculateMessages, 0);
        fills += m_calculateWrote ? 1 : 0;
    }
    QStringList windows;
    for (auto it = m_windowsSeen.cbegin(); it != m_windowsSeen.cend(); ++it)
        windows << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    std::printf("monkey: %d steps done with seed %u under %s; %d calculations wrote the table, %d messages, %d "
                "databank requests; windows closed: %s\n",
                m_steps, m_seed, qPrintable(QLocale().name()), fills, messages, int(m_browser->urls.size()),
                qPrintable(windows.join(QStringLiteral(", "))));
    // A run that never filled the table would have checked little.
    QVERIFY2(fills > 0, "no Calculate wrote the table");
}

QString tst_Monkey::clickCountry()
{
    const int side = bounded(2);
    QListWidget *l = list(side);
    QListWidgetItem *item = l->item(bounded(l->count()));
    // visualItemRect gives viewport coordinates, which the click can hit only once the item has
    // been scrolled into view.
    l->scrollToItem(item);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
    m_clicked = true;
    return QStringLiteral("click \"%1\" in %2").arg(item->text(), l->objectName());
}

QString tst_Monkey::arrowInList()
{
    // Repeated keys are weights: Down comes up three times in nine, Up twice, and the others once
    // each.
    static const Qt::Key keys[] = {Qt::Key_Down,     Qt::Key_Down,   Qt::Key_Down, Qt::Key_Up, Qt::Key_Up,
                                   Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
    QListWidget *l = list(bounded(2));
    const Qt::Key key = keys[bounded(int(std::size(keys)))];
    const int times = 1 + bounded(4);
    l->setFocus();
    for (int i = 0; i < times; ++i)
        QTest::keyClick(l, key);
    return QStringLiteral("key %1 x%2 in %3 (now \"%4\")")
        .arg(QKeySequence(key).toString())
        .arg(times)
        .arg(l->objectName(), l->currentItem() ? l->currentItem()->text() : QString());
}

QString tst_Monkey::typeRate()
{
    const int side = bounded(2);
    QLineEdit *b = box(side);
    QString text = m_hostile.at(bounded(int(m_hostile.size())));
    if (bounded(5) == 0) { // now and then a random number of the locale's own
        // The power runs from 1e-8 to 1e7 and the factor from 0.001 to 100, so values lie between
        // 1e-11 and 1e9. Draws of 10 and 2500 give 100 * 2501 / 1000 = 250.1, shown as "250.10"
        // with two decimals. With few decimals a small value is typed as zero.
        const double value = std::pow(10.0, bounded(16) - 8) * (1 + bounded(100000)) / 1000.0;
        text = QLocale().toString(value, 'f', bounded(7));
    }
    // The click gives the box focus as a user would, and is also tried on a disabled box, which
    // must then be left alone.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    if (!b->isEnabled())
        return QStringLiteral("click the disabled %1").arg(b->objectName());
    // The old text is selected and deleted by keys, not replaced by setText, so that the editing
    // passes through the same input path a user's does.
    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(b, Qt::Key_Delete);
    // Only the printable ASCII characters, 0x20 to 0x7e, are sent key by key. An empty text counts
    // as plain, and the box then just stays cleared.
    bool plain = true;
    for (QChar c : text)
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (plain) {
        QTest::keyClicks(b, text);
    } else if (!text.isEmpty()) {
        // What an input method commits: the whole text in one event, surrogate pairs intact.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(b, &commit);
    }
    // The line gives both the text sent and the text the box kept, as the two may differ.
    return QStringLiteral("type \"%1\" into %2 (holds \"%3\")").arg(text, b->objectName(), b->text());
}

QString tst_Monkey::tab()
{
    // With no widget in focus the key goes to the window itself.
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
    const bool back = bounded(2);
    QTest::keyClick(focus, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    const QWidget *now = QApplication::focusWidget();
    return QStringLiteral("%1 to %2")
        .arg(back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"),
             now ? now->objectName() : QStringLiteral("nothing"));
}

QString tst_Monkey::calculate()
{
    if (!m_calculate->isEnabled())
        return QStringLiteral("Calculate (disabled)");
    // Read before the trigger, so that m_filledWith holds the texts as they stood when Calculate
    // began.
    const Rates read{m_rate1->text(), m_rate2->text()};
    m_calculate->trigger();
    // Calculate writes the table exactly when it has nothing to say; comparing the cells would miss a
    // write whose equivalents happen to read the same, e.g. all "0.00", and keep stale rates.
    const QStringList said = platform::takeRecordedMessages();
    // randomSteps drains the recorder after each step, so messages of an earlier step are not
    // taken for Calculate's.
    m_calculateMessages += int(said.size());
    m_calculateWrote = said.isEmpty();
    // After a message the earlier rates stay, since the table must then still show the earlier
    // result; checkEquivalents fails the step if the cells moved.
    if (m_calculateWrote)
        m_filledWith = read;
    return QStringLiteral("Calculate with \"%1\" and \"%2\"").arg(read.origin, read.destination);
}

QString tst_Monkey::renderChart()
{
    const card::ChartData data = m_window->chartData();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is measured, so that the size is
        // that of the finished PDF.
        QPdfWriter writer(&buffer);
        card::renderChart(&writer, data);
    }
    // A PDF this small is taken as a chart that was not drawn. The step still returns its line,
    // and randomSteps stops after it.
    if (buffer.size() < 500)
        QTest::qFail(qPrintable(QStringLiteral("the chart made a PDF of %1 bytes").arg(buffer.size())), __FILE__,
                     __LINE__);
    return QStringLiteral("chart to PDF (%1 bytes)").arg(buffer.size());
}

QString tst_Monkey::moveOver()
{
    const QPoint at(bounded(m_window->width()), bounded(m_window->height()));
    QWidget *under = m_window->childAt(at);
    // childAt gives null over bare window area; the window then takes the move itself.
    QWidget *target = under ? under : m_window.get();
    // mouseMove wants a position in the target's own coordinates. mapFrom needs the window to be
    // the target or one of its ancestors, which holds in both cases.
    QTest::mouseMove(target, target->mapFrom(m_window.get(), at));
    return QStringLiteral("pointer over %1").arg(target->objectName());
}

// Closes whatever modal window is open from a timer, as a user would after a look; with
// typeCreditsCode it first arms the About window's gesture and types the code, and closes the
// credits window that opens the same way.
QTimer *tst_Monkey::closeModalWindowsFromTimer(bool typeCreditsCode)
{
    // The modal window blocks its caller in an event loop of its own, so closing it has to come
    // from a timer started beforehand and served by that loop.
    auto *closer = new QTimer(this);
    closer->setInterval(5);
    // Shared, because the flag must outlive this function and be remembered between ticks. It
    // starts true when no code is wanted, which skips the typing branch.
    auto typed = std::make_shared<bool>(!typeCreditsCode);
    // Looks up the modal window at the moment it runs, so the same closure serves for About, the
    // credits window and the print preview. A window without an object name is counted by its
    // class name.
    auto closeModal = [this] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ++m_windowsSeen[modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                          : modal->objectName()];
            modal->close();
        }
    };
    connect(closer, &QTimer::timeout, this, [this, typed, closeModal] {
        QWidget *modal = QApplication::activeModalWidget();
        // Ticks that come before the window is open do nothing and wait for the next one.
        if (!modal)
            return;
        if (!*typed && modal->objectName() == u"AboutROVA") {
            *typed = true;
            if (QWidget *icon = modal->findChild<QWidget *>(QStringLiteral("picIcon"))) {
                // Two pixels inside the top left corner of the icon's contents; the event is sent
                // straight to the icon, wherever the real pointer is.
                const QPointF corner = icon->contentsRect().topLeft() + QPointF(2, 2);
                QMouseEvent move(QEvent::MouseMove, corner, icon->mapToGlobal(corner), Qt::NoButton, Qt::NoButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(icon, &move);
            }
            // The credits window runs its own event loop inside the last key; a timer of its own
            // closes it, as this one does not fire again until the keys return.
            QTimer::singleShot(20, this, closeModal);
            QWidget *keys = modal->focusWidget() ? modal->focusWidget() : modal;
            QTest::keyClicks(keys, QStringLiteral("ZOQ"));
            return;
        }
        closeModal();
    });
    closer->start();
    return closer;
}

QString tst_Monkey::openAbout()
{
    // The code is typed in about one opening of three.
    const bool credits = bounded(3) == 0;
    QTimer *closer = closeModalWindowsFromTimer(credits);
    m_about->trigger();
    // Removed at once, so that it cannot close a window that a later step opens.
    delete closer;
    return credits ? QStringLiteral("About, credits code typed, closed") : QStringLiteral("About opened and closed");
}

QString tst_Monkey::openPrintPreview()
{
    if (!m_print->isEnabled())
        return QStringLiteral("Print (disabled)");
    QTimer *closer = closeModalWindowsFromTimer();
    m_print->trigger();
    delete closer;
    return QStringLiteral("print preview opened and closed");
}

QString tst_Monkey::openHelp()
{
    // No closing timer runs here, so this step relies on trigger() returning with the help window
    // still open; a modal one would block the run.
    m_help->trigger();
    QString shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // The main window, hidden windows and menus are left out; other visible top-level windows
        // are closed and counted.
        if (w != m_window.get() && w->isVisible() && !w->inherits("QMenu")) {
            shown += w->objectName() + u' ';
            ++m_windowsSeen[w->objectName()];
            w->close();
        }
    }
    return QStringLiteral("Help Topics opened (%1) and closed").arg(shown.trimmed());
}

QString tst_Monkey::openDatabank()
{
    m_databank->trigger();
    return QStringLiteral("Internet Databank (%1 requests so far)").arg(m_browser->urls.size());
}

QString tst_Monkey::selection() const
{
    // An empty selection reads as an empty text. The newline between the two lists keeps a name in
    // the first apart from the same name in the second.
    auto text = [](const QListWidget *l) {
        const QList<QListWidgetItem *> items = l->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    };
    return text(m_list1) + u'\n' + text(m_list2);
}

QStringList tst_Monkey::equivalents() const
{
    // Columns 1 and 3 hold the equivalents of the amounts in columns 0 and 2; row 0 is not read. A
    // missing item reads as empty, so two snapshots have the same forty places and can be compared
    // directly.
    QStringList cells;
    for (int row = 1; row <= 20; ++row)
        for (int col : {1, 3})
            cells << (m_grid->item(row, col) ? m_grid->item(row, col)->text() : QString());
    return cells;
}

void tst_Monkey::checkInvariants(const QString &step, bool picked)
{
    // Returns nothing, so that a check can write "return fail(...)" and stop at the first broken
    // rule, with the seed and the recent steps in the message.
    auto fail = [&](const QString &what) {
        QString trail;
        for (const QString &s : m_recent)
            trail += QStringLiteral("\n    ") + s;
        QTest::qFail(
            qPrintable(QStringLiteral("%1 (seed %2) after %3; last steps:%4").arg(what).arg(m_seed).arg(step, trail)),
            __FILE__, __LINE__);
    };
    if (QApplication::overrideCursor())
        return fail(QStringLiteral("an override cursor is left"));
    if (m_window->cursor().shape() == Qt::WaitCursor || m_window->cursor().shape() == Qt::BusyCursor)
        return fail(QStringLiteral("the window kept the wait cursor"));
    if (catalogueChecksum() != m_catalogue)
        return fail(QStringLiteral("the catalogue changed"));
    if (QApplication::activeModalWidget())
        return fail(
            QStringLiteral("a modal window is left open: %1").arg(QApplication::activeModalWidget()->objectName()));
    // A message box need not be modal, so the check above would not find them all.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(w) && w->isVisible())
            return fail(QStringLiteral("a message box is left open: %1").arg(qobject_cast<QMessageBox *>(w)->text()));
    if (!m_window->isVisible())
        return fail(QStringLiteral("the main window has gone"));
    checkEquivalents(step, picked);
}

void tst_Monkey::checkEquivalents(const QString &step, bool picked)
{
    const QStringList now = equivalents();
    // The joined text is empty only when all forty cells are, so one equivalent left over after a
    // pick is enough to fail.
    if (picked && !now.join(QString()).isEmpty())
        return QTest::qFail(
            qPrintable(QStringLiteral("a pick left equivalents in the table (seed %1) after %2").arg(m_seed).arg(step)),
            __FILE__, __LINE__);
    if (picked)
        m_filledWith.reset();
    // Typing, tabbing, drawing the chart or visiting another window must leave the cells as they
    // were, and so must a Calculate that gave a message.
    if (!picked && !m_calculateWrote && now != m_equivalentsBefore)
        return QTest::qFail(qPrintable(QStringLiteral("the equivalents changed without a pick or Calculate (seed %1) "
                                                      "after %2")
                                           .arg(m_seed)
                                           .arg(step)),
                            __FILE__, __LINE__);
    // An empty table has nothing to compare, so the rates are not needed past this point.
    if (now.join(QString()).isEmpty())
        return;
    if (!m_filledWith)
        return QTest::qFail(qPrintable(QStringLiteral("equivalents shown with no Calculate behind them (seed %1) after "
                                                      "%2")
                                           .arg(m_seed)
                                           .arg(step)),
                            __FILE__, __LINE__);

    // Every equivalent is its amount times destination rate over origin rate, to the cent.
    const QLocale locale;
    bool okOrigin = false, okDestination = false;
    const double origin = locale.toDouble(m_filledWith->origin.trimmed(), &okOrigin);
    const double destination = locale.toDouble(m_filledWith->destination.trimmed(), &okDestination);
    // Written as !(origin > 0) so that a NaN is refused too, which origin <= 0 would let through.
    // The origin rate is the divisor, so zero is ruled out; a destination rate of zero or below
    // may pass.
    if (!okOrigin || !okDestination || !(origin > 0) || !std::isfinite(destination))
        return QTest::qFail(qPrintable(QStringLiteral("the table was filled from the rates \"%1\" and \"%2\" (seed %3) "
                                                      "after %4")
                                           .arg(m_filledWith->origin, m_filledWith->destination)
                                           .arg(m_seed)
                                           .arg(step)),
                            __FILE__, __LINE__);
    for (int row = 1; row <= 20; ++row) {
        for (int col : {1, 3}) {
            const QString amountText = m_grid->item(row, col - 1) ? m_grid->item(row, col - 1)->text() : QString();
            const QString shownText = m_grid->item(row, col) ? m_grid->item(row, col)->text() : QString();
            bool okAmount = false, okShown = false;
            const double amount = locale.toDouble(amountText, &okAmount);
            const double shown = locale.toDouble(shownText, &okShown);
            // For an amount of 100 at rates 3 and 2 the exact value is 66.666..., and a shown
            // 66.67 is off by about 0.0033, within the half cent allowed.
            const long double exact = (long double)amount * destination / origin;
            // Half a cent covers rounding to two decimals. The relative term covers the limits of
            // double in large results: at 1e12 it allows a difference of 1.
            const long double slack = 0.005L + 1e-9L + std::fabs(exact) * 1e-12L;
            // Once any equivalent is shown, all forty must read as numbers beside a readable
            // amount, so a half-filled table fails.
            if (!okAmount || !okShown || std::fabs(shown - exact) > slack)
                return QTest::qFail(
                    qPrintable(QStringLiteral("row %1 column %2 shows \"%3\" for \"%4\" at rates \"%5\" and \"%6\" "
                                              "(expected %7; seed %8) after %9")
                                   .arg(row)
                                   .arg(col)
                                   .arg(shownText, amountText, m_filledWith->origin, m_filledWith->destination)
                                   .arg(double(exact), 0, 'f', 4)
                                   .arg(m_seed)
                                   .arg(step)),
                    __FILE__, __LINE__);
        }
    }
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
