// SPDX-License-Identifier: GPL-3.0-or-later
// Walks every window as a screen reader meets it, in process: each text a window shows must reach
// the accessibility tree as the name or the description of its control (or, for text a user edits
// or reads as a document, as that control's text), and each change of such a text must send an
// accessibility event. Runs on a real X display with the accessibility bus up (a11y_session.sh),
// since Qt sends no accessibility events at all while no bridge is active.

#include "app/frmconvertDemo.h"
#include "card/chartpreview.h"
#include "platform/lineeditaccessible.h"
#include "platform/messagebox.h"
#include "testsupport.h"
#include "ui/aboutwindow.h"
#include "ui/creditswindow.h"
#include "ui/helpviewer/helpviewer.h"
#include "windowparts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <memory>

using namespace travamint;
using travamint::app::frmconvertDemo;

namespace {

struct Recorded {
    QObject *object;
    QAccessible::Event type;
};
QList<Recorded> g_events;

void record(QAccessibleEvent *event)
{
    g_events.append({event->object(), event->type()});
}

// One text a control shows; byValue: it may reach a client as the control's own text instead of a
// name (what the user types into a box, the page of a document).
struct Shown {
    QString text;
    bool byValue = false;
    bool operator==(const Shown &other) const { return text == other.text && byValue == other.byValue; }
};

QString withoutMnemonic(QString text)
{
    // "&&" is a literal ampersand; a single "&" marks the mnemonic and is not shown.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

void itemTexts(const QAbstractItemModel *model, const QModelIndex &parent, const QTreeView *tree, QList<Shown> &out)
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        for (int c = 0; c < model->columnCount(parent); ++c) {
            const QModelIndex index = model->index(r, c, parent);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (!text.isEmpty())
                out.append({text});
            if (tree && c == 0 && tree->isExpanded(index))
                itemTexts(model, index, tree, out);
        }
    }
}

// What a control shows as text, by its kind.
QList<Shown> shownTexts(QWidget *w)
{
    QList<Shown> out;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // A label with a buddy shows its mnemonic underlined, not as "&".
        const QString text = label->buddy() ? withoutMnemonic(label->text()) : label->text();
        if (!text.isEmpty())
            out.append({label->textFormat() == Qt::RichText ||
                                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))
                            ? QTextDocumentFragment::fromHtml(text).toPlainText()
                            : text});
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        auto *tool = qobject_cast<QToolButton *>(w);
        if (!button->text().isEmpty() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            out.append({withoutMnemonic(button->text())});
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (!edit->text().isEmpty() && edit->echoMode() == QLineEdit::Normal)
            out.append({edit->text(), true});
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (!combo->currentText().isEmpty())
            out.append({combo->currentText(), true});
    } else if (auto *document = qobject_cast<QTextEdit *>(w)) {
        if (!document->toPlainText().isEmpty())
            out.append({document->toPlainText(), true});
    } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            out.append({withoutMnemonic(tabs->tabText(i))});
    } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        if (view->model())
            itemTexts(view->model(), view->rootIndex(), qobject_cast<QTreeView *>(view), out);
    } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
        for (QAction *a : bar->actions())
            if (!a->isSeparator())
                out.append({withoutMnemonic(a->text())});
    }
    return out;
}

bool reaches(QAccessibleInterface *iface, const Shown &shown, int depth = 0)
{
    if (!iface || !iface->isValid())
        return false;
    if (iface->text(QAccessible::Name) == shown.text || iface->text(QAccessible::Description) == shown.text)
        return true;
    if (shown.byValue) {
        if (QAccessibleTextInterface *text = iface->textInterface())
            if (text->text(0, text->characterCount()) == shown.text)
                return true;
        if (iface->text(QAccessible::Value) == shown.text)
            return true;
    }
    // A control's parts: an item view's cells and headers, a combo box's edit field.
    if (depth < 2)
        for (int i = 0; i < iface->childCount(); ++i)
            if (reaches(iface->child(i), shown, depth + 1))
                return true;
    return false;
}

QList<QWidget *> visibleControls(QWidget *window)
{
    QList<QWidget *> out{window};
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisibleTo(window) && !w->isWindow())
            out.append(w);
    return out;
}

// Every visible text of the window that reaches no client, as "control: text" lines.
QStringList unreachedTexts(QWidget *window)
{
    QStringList missing;
    for (QWidget *w : visibleControls(window)) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        for (const Shown &shown : shownTexts(w))
            if (!reaches(iface, shown))
                missing << QStringLiteral("%1 (%2): \"%3\"")
                               .arg(w->objectName(), w->metaObject()->className(), shown.text.left(80));
    }
    if (!window->windowTitle().isEmpty()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
        if (iface->text(QAccessible::Name) != window->windowTitle())
            missing << QStringLiteral("the window's title: \"%1\"").arg(window->windowTitle());
    }
    // The menus' commands, and the main window's submenu.
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && !reaches(iface, {withoutMnemonic(a->text())}))
                missing << QStringLiteral("menu %1: \"%2\"").arg(menu->objectName(), a->text());
    }
    return missing;
}

using Snapshot = QHash<QWidget *, QList<Shown>>;

Snapshot snapshot(const QList<QWidget *> &windows)
{
    Snapshot s;
    for (QWidget *window : windows)
        for (QWidget *w : visibleControls(window))
            s.insert(w, shownTexts(w));
    return s;
}

bool isTextEvent(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TableModelChanged:
        return true;
    default:
        return false;
    }
}

// Runs what changes texts, then names every control whose shown texts changed without an event.
QStringList silentChanges(const QList<QWidget *> &windows, const std::function<void()> &change)
{
    const Snapshot before = snapshot(windows);
    g_events.clear();
    change();
    const Snapshot after = snapshot(windows);
    QStringList silent;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) == it.value())
            continue;
        const bool announced = std::any_of(g_events.cbegin(), g_events.cend(), [&](const Recorded &e) {
            return e.object == it.key() && isTextEvent(e.type);
        });
        if (!announced)
            silent << it.key()->objectName() + QLatin1Char('/') + QLatin1String(it.key()->metaObject()->className());
    }
    return silent;
}

// The words of the last notification shown in the window, as a client reads them; empty when none.
QString lastNotification(QWidget *window)
{
    QString words;
    for (const Recorded &e : std::as_const(g_events)) {
        auto *w = qobject_cast<QWidget *>(e.object);
        if (e.type != QAccessible::ObjectShow || !w || w->window() != window)
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (iface && iface->role() == QAccessible::Notification)
            words = iface->text(QAccessible::Name);
    }
    return words;
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowTexts();
    void pickAndCalculateAnnounced_data();
    void pickAndCalculateAnnounced();
    void hintAnnounced();
    void numLockAnnounced();
    void tableHeaders();
    void cellClickAnnounced_data();
    void cellClickAnnounced();
    void aboutAndCredits();
    void helpViewer();
    void printPreview();
    void printPreviewKeys();
    void convertWindow();
    void messageBox();
    void printNoticeRead();
    void rateBoxTextTold();

private:
    void pickByTyping(const char *list, const QString &country);
    QLineEdit *typeOver(const char *box, const QString &text);

    std::unique_ptr<frmconvertDemo> m_window;
};

void tst_Accessibility::initTestCase()
{
    failOnQtWarnings();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QAccessible::installUpdateHandler(record);
    QTRY_VERIFY2(QAccessible::isActive(), "the accessibility bridge did not come up");
    // As the program does at start.
    platform::installLineEditAccessibility();
    m_window = std::make_unique<frmconvertDemo>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_Accessibility::mainWindowTexts()
{
    // At start, with both sides picked, and once calculated.
    QCOMPARE(unreachedTexts(m_window.get()), QStringList());
    platform::recordMessages(true);
    pickByTyping("List1", QStringLiteral("United Arab Emirates"));
    pickByTyping("List2", QStringLiteral("Albania"));
    QCOMPARE(unreachedTexts(m_window.get()), QStringList());
    m_window->findChild<QAction *>(QStringLiteral("mnuCalculate"))->trigger();
    QCOMPARE(platform::takeRecordedMessages(), QStringList());
    QCOMPARE(unreachedTexts(m_window.get()), QStringList());
    platform::recordMessages(false);
}

void tst_Accessibility::pickByTyping(const char *list, const QString &country)
{
    auto *view = namedChild<QListWidget>(m_window.get(), list);
    view->setFocus();
    QTest::keyClicks(view, country);
    QCOMPARE(view->currentItem() ? view->currentItem()->text() : QString(), country);
    // The list's type-ahead starts afresh after a pause.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
}

// Types the text over all of the box, in the active window, with the events recorded afresh.
QLineEdit *tst_Accessibility::typeOver(const char *box, const QString &text)
{
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    auto *rate = namedChild<QLineEdit>(m_window.get(), box);
    rate->setFocus();
    rate->selectAll();
    g_events.clear();
    QTest::keyClicks(rate, text);
    return rate;
}

void tst_Accessibility::pickAndCalculateAnnounced_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("described"); // controls whose description must now be these texts
    QTest::newRow("origin") << "List1"
                            << "Japan" << QStringList{"lblCodeFrom=JPY", "lblTitle1=Yen", "Label1=Japanese Yens"};
    QTest::newRow("destination") << "List2"
                                 << "Switzerland"
                                 << QStringList{"lblCodeTo=CHF", "lblTitle2=1 Franc = 100 Centimes",
                                                "Label2=Swiss Francs"};
    QTest::newRow("calculate") << QString() << QString() << QStringList();
    // The same words again are shown again, so a screen reader reads them again.
    QTest::newRow("calculate again") << QString() << QString() << QStringList();
}

void tst_Accessibility::pickAndCalculateAnnounced()
{
    QFETCH(QString, list);
    QFETCH(QString, country);
    QFETCH(QStringList, described);
    platform::recordMessages(true);
    QWidget *focused = QApplication::focusWidget();
    const QStringList silent = silentChanges({m_window.get()}, [&] {
        if (list.isEmpty())
            m_window->findChild<QAction *>(QStringLiteral("mnuCalculate"))->trigger();
        else
            pickByTyping(qPrintable(list), country);
    });
    platform::recordMessages(false);
    QCOMPARE(silent.join(QLatin1Char('\n')), QString());
    if (list.isEmpty()) {
        // The table filled where the user is not: a notification tells its first row, the focus stays.
        auto *grid = m_window->findChild<QTableWidget *>(QStringLiteral("gridconvert"));
        QCOMPARE(lastNotification(m_window.get()),
                 "Table filled: " + grid->item(1, 0)->text() + " JPY = " + grid->item(1, 1)->text() + " CHF");
        QCOMPARE(QApplication::focusWidget(), focused);
    }
    for (const QString &pair : described) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        auto *label = namedChild<QLabel>(m_window.get(), qPrintable(name));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(iface->text(QAccessible::Description), pair.section(QLatin1Char('='), 1));
        // The role stays the name, so a client still says what the text is.
        QVERIFY2(iface->text(QAccessible::Name) != label->text(), qPrintable(name));
    }
}

void tst_Accessibility::hintAnnounced()
{
    QWidget *viewport = namedChild<QListWidget>(m_window.get(), "List2")->viewport();
    QWidget *hint = namedChild<QLabel>(m_window.get(), "panelHint");
    const QStringList silent = silentChanges({m_window.get()}, [&] {
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    });
    QCOMPARE(silent.join(QLatin1Char('\n')), QString());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(hint);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Hint"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Choose destination country from this list"));
    QVERIFY(std::any_of(g_events.cbegin(), g_events.cend(), [hint](const Recorded &e) {
        return e.object == hint && e.type == QAccessible::DescriptionChanged;
    }));

    // The date panel says what it is by name and which day by description.
    QAccessibleInterface *date = QAccessible::queryAccessibleInterface(namedChild<QLabel>(m_window.get(), "panelDate"));
    QCOMPARE(date->text(QAccessible::Name), QStringLiteral("Today's date"));
    QCOMPARE(date->text(QAccessible::Description),
             QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void tst_Accessibility::numLockAnnounced()
{
    // The real key on the display, twice, so that the state is left as it was found.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QWidget *num = namedChild<QLabel>(m_window.get(), "panelNum");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(num);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("NUM"));
    for (int press = 0; press < 2; ++press) {
        const QString before = iface->text(QAccessible::Description);
        g_events.clear();
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Num_Lock")}), 0);
        QTRY_VERIFY(iface->text(QAccessible::Description) != before);
        QVERIFY(iface->text(QAccessible::Description) == QLatin1String("Num Lock is on") ||
                iface->text(QAccessible::Description) == QLatin1String("Num Lock is off"));
        QVERIFY(std::any_of(g_events.cbegin(), g_events.cend(), [num](const Recorded &e) {
            return e.object == num && e.type == QAccessible::DescriptionChanged;
        }));
    }
}

void tst_Accessibility::tableHeaders()
{
    // Japan to Switzerland, calculated by the rows above: a cell comes with its column's header.
    auto *grid = m_window->findChild<QWidget *>(QStringLiteral("gridconvert"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface *table = iface->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 21); // the grid as the window shows it
    QCOMPARE(table->columnCount(), 4);
    // What a client asks for a cell's column header comes from the header data read here. (The
    // header cell objects that Qt hands out for that are its own and never freed, so the test
    // does not ask for them; the client on the accessibility bus does.)
    const QStringList headers{"Japan", "Switzerland", "Japan", "Switzerland"};
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(table->columnDescription(c), headers.at(c));
        QAccessibleInterface *cell = table->cellAt(5, c);
        QVERIFY(cell && cell->tableCellInterface());
        QVERIFY(!cell->text(QAccessible::Name).isEmpty());
    }
    // No row numbers that the window does not show.
    for (int r = 0; r < table->rowCount(); ++r)
        QCOMPARE(table->rowDescription(r), QString());
}

void tst_Accessibility::cellClickAnnounced_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("withHeader");
    QTest::newRow("an equivalent") << 5 << 1 << true;
    QTest::newRow("an amount") << 20 << 2 << true;
    QTest::newRow("the same cell again") << 20 << 2 << true;
    QTest::newRow("a header") << 0 << 3 << false;
}

void tst_Accessibility::cellClickAnnounced()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, withHeader);
    // Japan to Switzerland, calculated above. A screen reader reads nothing for a click on what then
    // has the focus; the window tells it the cell as a key move to it would read.
    auto *grid = m_window->findChild<QTableWidget *>(QStringLiteral("gridconvert"));
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
    const QString cell = table->cellAt(row, col)->text(QAccessible::Name);
    QVERIFY(!cell.isEmpty());
    const QString expected = withHeader ? table->columnDescription(col) + QStringLiteral(", ") + cell : cell;

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    g_events.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, col)).center());
    QCOMPARE(lastNotification(m_window.get()), expected);
    QCOMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(grid->currentRow(), row);
    QCOMPARE(grid->currentColumn(), col);
}

void tst_Accessibility::aboutAndCredits()
{
    ui::AboutROVA about(m_window.get());
    // Loading rewrites the version line: that must be heard too.
    const QStringList silent = silentChanges({&about}, [&] {
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
    });
    QCOMPARE(silent.join(QLatin1Char('\n')), QString());
    QCOMPARE(unreachedTexts(&about).join(QLatin1Char('\n')), QString());
    QAccessibleInterface *version = QAccessible::queryAccessibleInterface(namedChild<QLabel>(&about, "lblVersion"));
    QCOMPARE(version->text(QAccessible::Name), QStringLiteral("Version " TRAVAMINT_VERSION));
    about.close();

    ui::frmMarquee credits(m_window.get());
    credits.show();
    QVERIFY(QTest::qWaitForWindowExposed(&credits));
    QCOMPARE(unreachedTexts(&credits).join(QLatin1Char('\n')), QString());
    credits.close();
}

void tst_Accessibility::helpViewer()
{
    const QString helpFile = qEnvironmentVariable("TRAVAMINT_BIN_DIR") + QStringLiteral("/tv.qch");
    QVERIFY2(QFileInfo::exists(helpFile), qPrintable(helpFile));
    ui::HelpViewer viewer(helpFile, m_window.get());
    viewer.show();
    viewer.showContents();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    auto *page = viewer.findChild<QTextEdit *>(QStringLiteral("helpBrowser"));
    QVERIFY(page);
    QTRY_VERIFY(!page->toPlainText().isEmpty());
    QCOMPARE(unreachedTexts(&viewer).join(QLatin1Char('\n')), QString());
    viewer.close();
}

void tst_Accessibility::printPreview()
{
    card::ChartPreview preview(m_window.get());
    preview.setChart(m_window->chartData());
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QCOMPARE(unreachedTexts(&preview).join(QLatin1Char('\n')), QString());
    // The tool bar speaks by its actions' names, shown as icons.
    for (QToolButton *button : preview.findChildren<QToolButton *>())
        if (button->defaultAction())
            QVERIFY2(!QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty(),
                     qPrintable(button->defaultAction()->text()));
    preview.close();
}

// The title of the modal dialog that the action opens, closed again at once; empty when none opens.
QString modalOpenedBy(const std::function<void()> &action)
{
    QString title;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    poll.start();
    action();
    QTest::qWait(50);
    return title;
}

QString actionText(QWidget *w)
{
    auto *button = qobject_cast<QToolButton *>(w);
    return button && button->defaultAction() ? button->defaultAction()->text() : QString();
}

void tst_Accessibility::printPreviewKeys()
{
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const QString pageSetup = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
    card::ChartPreview preview(m_window.get());
    preview.setChart(m_window->chartData());
    preview.show();
    QCOMPARE(actionText(preview.focusWidget()), print);
    // Ctrl+P is a shortcut of the window, which works only while the window is active.
    preview.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &preview);
    QCOMPARE(actionText(QApplication::focusWidget()), print);

    // Enter presses the focused button: Print opens the print dialog.
    QCOMPARE(modalOpenedBy([&] { QTest::keyClick(preview.focusWidget(), Qt::Key_Return); }), print);
    QVERIFY(preview.isVisible());

    // Tab: Print, Page setup, Save as picture, then the rest of the window, and round to Print again.
    QTest::keyClick(preview.focusWidget(), Qt::Key_Tab);
    QCOMPARE(actionText(preview.focusWidget()), pageSetup);
    QTest::keyClick(preview.focusWidget(), Qt::Key_Tab);
    QCOMPARE(actionText(preview.focusWidget()), QStringLiteral("Save as picture\u2026"));
    QList<QWidget *> stops;
    for (int i = 0; i < 10 && actionText(preview.focusWidget()) != print; ++i) {
        stops << preview.focusWidget();
        QTest::keyClick(preview.focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(actionText(preview.focusWidget()), print);
    QVERIFY2(stops.size() >= 4, "after Save as picture, Tab reaches the zoom box, the page field and the page");

    // Ctrl+P prints from wherever the focus is. With no window manager here, the window takes
    // the keyboard back from the closed print dialog only when asked.
    preview.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &preview);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(preview.focusWidget(), Qt::Key_Tab);
    QVERIFY(actionText(preview.focusWidget()).isEmpty());
    QCOMPARE(modalOpenedBy([&] { QTest::keyClick(preview.focusWidget(), Qt::Key_P, Qt::ControlModifier); }), print);
    QVERIFY(preview.isVisible());

    QTest::keyClick(preview.focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!preview.isVisible());
}

void tst_Accessibility::convertWindow()
{
    // Every text of Convert reaches a client, before and after a price is typed, and each change of a
    // figure or a reason is told; the result is announced. For the pair the window has calculated.
    platform::recordMessages(true);
    m_window->findChild<QAction *>(QStringLiteral("mnuConvert"))->trigger();
    auto *convert = m_window->findChild<QDialog *>(QStringLiteral("frmConvert"));
    QVERIFY(convert);
    QVERIFY(QTest::qWaitFor([convert] { return convert->isActiveWindow(); }));
    QCOMPARE(unreachedTexts(convert).join(QLatin1Char('\n')), QString());
    auto *from = namedChild<QLineEdit>(convert, "amountFrom");
    for (const QString &typed : {QStringLiteral("37.50"), QStringLiteral("37.5x")}) {
        const QStringList silent = silentChanges({convert}, [&] {
            from->selectAll();
            QTest::keyClicks(from, typed);
        });
        QCOMPARE(silent.join(QLatin1Char('\n')), QString());
        QCOMPARE(unreachedTexts(convert).join(QLatin1Char('\n')), QString());
    }
    QCOMPARE(lastNotification(convert), QStringLiteral("Type the amount as a number, such as 37.50."));
    convert->close();
    QCOMPARE(platform::takeRecordedMessages(), QStringList());
    platform::recordMessages(false);
}

void tst_Accessibility::messageBox()
{
    // The box is modal: read it from inside its own event loop, then close it with Enter.
    QStringList missing{QStringLiteral("no box shown")};
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *box = QApplication::activeModalWidget();
        missing = unreachedTexts(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    platform::showMessage(m_window.get(), QStringLiteral("You've picked the same country. <b>1</b>"));
    QCOMPARE(missing.join(QLatin1Char('\n')), QString());
}

void tst_Accessibility::printNoticeRead()
{
    // A rate typed after Calculate: the preview opens with the notice as its description, read with
    // its name, while the focus lands on Print.
    QVERIFY(typeOver("MaskEntry", QStringLiteral("140")));
    QString description, notice, focused;
    QStringList unreached{QStringLiteral("no preview shown")};
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *preview = QApplication::activeModalWidget();
        QTRY_COMPARE(QApplication::activeWindow(), preview);
        description = QAccessible::queryAccessibleInterface(preview)->text(QAccessible::Description);
        auto *label = preview->findChild<QLabel *>(QStringLiteral("chartNotice"));
        notice = label && label->isVisible() ? label->text() : QString();
        focused = actionText(QApplication::focusWidget());
        unreached = unreachedTexts(preview);
        preview->close();
    });
    m_window->findChild<QAction *>(QStringLiteral("mnuPrint"))->trigger();
    QVERIFY2(notice.startsWith(QStringLiteral("The origin box holds 140; this card was calculated with ")),
             qPrintable(notice));
    QCOMPARE(description, notice);
    QCOMPARE(focused, QCoreApplication::translate("QPrintPreviewDialog", "Print"));
    QCOMPARE(unreached.join(QLatin1Char('\n')), QString());
}

void tst_Accessibility::rateBoxTextTold()
{
    // Typed into, the box sends its changes as before, and answers at the end where the cursor
    // stands: the whole line, its attributes covering it.
    QLineEdit *rate = typeOver("MaskEntry2", QStringLiteral("143"));
    QVERIFY(rate);
    const auto sent = [&](QAccessible::Event type) {
        return std::any_of(g_events.cbegin(), g_events.cend(),
                           [&](const Recorded &e) { return e.object == rate && e.type == type; });
    };
    QVERIFY(sent(QAccessible::TextInserted) || sent(QAccessible::TextUpdated));
    QVERIFY(sent(QAccessible::TextCaretMoved));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(rate)->textInterface();
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
             QStringLiteral("143"));
    QCOMPARE(QPair(start, end), QPair(0, 3));
    text->attributes(1, &start, &end);
    QCOMPARE(QPair(start, end), QPair(0, 3));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
