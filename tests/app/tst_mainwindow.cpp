// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"
#include "inkspan.h"
#include "localesupport.h"
#include "messages.h"
#include "drawing/fonts.h"
#include "platform/messagebox.h"
#include "platform/printers.h"
#include "drawing/twips.h"
#include "core/numbers.h"
#include "testsupport.h"
#include "urlrecorder.h"
#include "windowparts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace travamint;
using travamint::app::frmconvertDemo;

namespace {

// Today in the short date form of the locale the test runs under, as its users write dates;
// empty under a locale the test does not know.
QString todayAsShown()
{
    // The form is looked up by the system locale's name, not by QLocale's default, which some
    // tests replace. An unlisted name yields an empty form and so an empty result, and a
    // comparison with a panel that shows a date then fails instead of being skipped. The forms
    // differ in more than order: "M/d/yy" writes single digits unpadded, "dd.MM.yy" pads them to
    // two.
    const QHash<QString, QString> forms{
        {"en_US", "M/d/yy"}, {"de_DE", "dd.MM.yy"}, {"fr_FR", "dd/MM/yyyy"}, {"C", "d MMM yyyy"}};
    const QString form = forms.value(QLocale::system().name());
    return form.isEmpty() ? QString() : QDate::currentDate().toString(form);
}

// What a view hands the style for each item it draws, by the item's text: the item's options and the
// room the style leaves for its text. It is the view's style while it lives.
class ItemRecorder : public QProxyStyle {
public:
    // The style option a view passes in lives only for that paint call, so a copy is kept. The
    // tests read its font and features after the painting is over.
    struct Drawn {
        QStyleOptionViewItem option;
        QRect room;
    };

    // QWidget::setStyle takes no ownership, so a recorder can be a local variable of a test. The
    // view must outlive it, because the destructor still calls the view.
    explicit ItemRecorder(QWidget *view) : m_view(view) { view->setStyle(this); }
    // Setting a null style returns the view to the application's style. Without this the view
    // would keep a pointer to a destroyed recorder and use it at its next paint.
    ~ItemRecorder() override { m_view->setStyle(nullptr); }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // The cast below is valid for this element only, since the style protocol pairs
        // CE_ItemViewItem with QStyleOptionViewItem. Other elements pass straight through to the
        // base style.
        if (element == CE_ItemViewItem) {
            const auto *item = static_cast<const QStyleOptionViewItem *>(option);
            // The room is worked out with the same option the item is about to be drawn with, so a
            // font the view has shrunk for the cell is already in it.
            const Drawn d{*item, subElementRect(SE_ItemViewItemText, item, widget)};
            drawn.insert(item->text, d);
            at.insert({item->index.row(), item->index.column()}, d);
        }
        // The drawing itself goes on unchanged, so one grab gives both the records and true
        // pixels.
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Both containers are mutable because the style draws through a const method. Here cells with
    // the same text share one entry and the one drawn last wins, so a lookup by text is exact only
    // for a text that stands in one cell. Use the map by row and column where texts repeat.
    mutable QHash<QString, Drawn> drawn;
    mutable QMap<std::pair<int, int>, Drawn> at; // by row and column

private:
    QWidget *m_view;
};

// Key by key, each with its character, as a keyboard of the locale's script sends them.
void typeKeyByKey(QWidget *w, const QString &text)
{
    // QTest::keyClicks reduces each character to Latin-1, which would lose Arabic or Persian
    // digits; an event carrying the character as its text keeps them. The loop goes by UTF-16
    // unit, so a character made of two units would arrive as two keys.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Drives the real main window through clicks, keys and menu actions and reads the results back
// from its controls. Qt Test runs initTestCase once, then init and cleanup around each test
// function, and for functions with a matching _data slot around each of its rows. Each row thus
// starts with a fresh window, no counted probes and a printer installed. The window under test,
// the printer answer and the probe records are the state the helpers share.
class tst_MainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmptyWithCommandsDisabled();
    void menuBar_data();
    void menuBar();
    void placesControlsInTwips_data();
    void placesControlsInTwips();
    void labelsAndRateBoxesLook_data();
    void labelsAndRateBoxesLook();
    void tableShowsWholeWithoutScrolling();
    void resizingMovesNothing();
    void statusBarPanels();
    void datePanelFollowsActivation_data();
    void datePanelFollowsActivation();
    void tabOrder();

    void pick_data();
    void pick();
    void pickAgainRestoresTheCatalogueRate();
    void arrowKeysPickEveryItemPassed();
    void focusFlagsFollowTheRateBoxes();
    void rateBoxLimitKeepsWholeCharacters_data();
    void rateBoxLimitKeepsWholeCharacters();
    void pasteArrivesWholeOrIsTold_data();
    void pasteArrivesWholeOrIsTold();
    void longNameWrapsInItsHeaderCell();
    void onlyTheHeaderRowWraps();
    void pickAfterCalculateClearsEquivalents();

    void calculateFillsTheTable_data();
    void calculateFillsTheTable();
    void calculateAppliesTheMessageOutcome_data();
    void calculateAppliesTheMessageOutcome();
    void typedRatesInEveryLocale_data();
    void typedRatesInEveryLocale();
    void tooWideFigureIsDrawnWhole();
    void widestFiguresReadAtTheFloorOrMore_data();
    void widestFiguresReadAtTheFloorOrMore();
    void metalRateShowsWhole_data();
    void metalRateShowsWhole();
    void hourglassWhileHandlersRun_data();
    void hourglassWhileHandlersRun();
    void chartDataCarriesTheRatesAsUsed();
    void printNoticeFollowsTheBoxes_data();
    void printNoticeFollowsTheBoxes();
    void menuCommandsReachTheirWindows();
    void exitClosesTheWindow();

private:
    // The lookup goes to the window held at the time of the call. Pointers fetched before
    // openUnder replaces the window are dangling afterwards, so fetch them again.
    template <class T> T *child(const char *name) const { return namedChild<T>(m_window.get(), name); }
    QListWidget *list(const char *name) const { return child<QListWidget>(name); }
    QLineEdit *box(const char *name) const { return child<QLineEdit>(name); }
    QTableWidget *grid() const { return child<QTableWidget>("gridconvert"); }
    QAction *action(const char *name) const { return child<QAction>(name); }
    QString cell(int row, int col) const
    {
        // A cell without an item reads the same as a cell with empty text, so comparisons with an
        // empty string cannot tell the two apart.
        const QTableWidgetItem *it = grid()->item(row, col);
        return it ? it->text() : QString();
    }
    QStringList column(int col) const
    {
        // Row 0 holds the country names and is left out. The list has 20 entries whatever the
        // table holds, which is why a cleared column can be compared with twenty empty strings.
        QStringList out;
        for (int r = 1; r <= 20; ++r)
            out << cell(r, col);
        return out;
    }
    void clickItem(const char *listName, const QString &country);
    bool openUnder(const QLocale &locale);
    void clickInto(QWidget *w);
    void verifyNormalPointer() const;

    // Built anew by init and destroyed by cleanup; openUnder and one test also replace or destroy
    // it in between.
    std::unique_ptr<frmconvertDemo> m_window;
    // Counted since init. Every pick and every Calculate is expected to ask for the printers once,
    // so this number also tells how many handlers ran.
    int m_probeCalls = 0;
    QList<Qt::CursorShape> m_probeCursors; // the window's pointer at each printer probe
    // What the probe answers from now on: true for a printer installed, false for none, no value
    // for a list that cannot be read. It is read at each probe, so a test can change it between
    // two commands.
    std::optional<bool> m_printer = true;
};

void tst_MainWindow::initTestCase()
{
    // Set up before any window exists, so that warnings raised while one is being built count as
    // failures too.
    failOnQtWarnings();
    // Each run of this program reads and writes numbers in the form of the locale it was given.
    QCOMPARE(QLocale().name(), qEnvironmentVariable("LANG").section(u'.', 0, 0));
    // Messages are collected as texts instead of opening a modal box, which would block a test
    // that triggers Calculate. Tests that expect one read it with takeRecordedMessages.
    platform::recordMessages(true);
}

void tst_MainWindow::init()
{
    // The fixture object is the same for all tests, so whatever the last one counted or changed
    // has to be put back here.
    m_probeCalls = 0;
    m_probeCursors.clear();
    m_printer = true;
    // The probe reads the cursor of m_window, so it may run only once that pointer is set. While
    // the window is being constructed below, m_window is still null: a constructor that asked for
    // printers would crash here.
    platform::setPrinterProbe([this] {
        ++m_probeCalls;
        m_probeCursors << m_window->cursor().shape();
        return m_printer;
    });
    m_window = std::make_unique<frmconvertDemo>();
    m_window->show();
    // Focus and key tests depend on an active window, since an inactive one has no focus widget to
    // send Tab to.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_MainWindow::cleanup()
{
    // The window goes first, while the probe it may ask is still installed. The probe captures
    // this fixture and is removed after it.
    m_window.reset();
    platform::setPrinterProbe({});
    // A message the test did not take itself is a failure, even if all its own checks passed. A
    // test that expects a message must therefore take it before it ends.
    const QStringList unexpected = platform::takeRecordedMessages();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'|')));
}

void tst_MainWindow::clickItem(const char *listName, const QString &country)
{
    clickCountry(list(listName), country);
}

// The window built afresh under the locale, made the default; false when it does not show.
bool tst_MainWindow::openUnder(const QLocale &locale)
{
    // The default locale is process-wide, and the window is built under it, so it has to be set
    // first. The callers put the system's locale back with a scope guard, without which later
    // tests would run in the wrong locale.
    QLocale::setDefault(locale);
    // The new window is complete before the assignment destroys the old one, so for a moment both
    // exist.
    m_window = std::make_unique<frmconvertDemo>();
    m_window->show();
    // Returned rather than verified here: a QVERIFY that fails in a helper leaves the helper only,
    // and the caller would go on with a window that is not active.
    return QTest::qWaitForWindowActive(m_window.get());
}

void tst_MainWindow::clickInto(QWidget *w)
{
    // A real click rather than setFocus, so that the box gets the focus with the reason the mouse
    // gives. The click also drops any selection, hence the selectAll the callers add before
    // typing.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void tst_MainWindow::verifyNormalPointer() const
{
    // An hourglass can be set for the whole application or on the window alone, so both places are
    // looked at. A failure marks the test as failed but returns only from this helper.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(m_window->cursor().shape() != Qt::WaitCursor);
}

void tst_MainWindow::startsEmptyWithCommandsDisabled()
{
    for (const char *name : {"List1", "List2"}) {
        QListWidget *l = list(name);
        // Both lists hold the same 263 countries, rows 0 to 262. The loop further down checks that
        // they agree row by row, so the other tests can use a name in either list.
        QCOMPARE(l->count(), 263);
        QCOMPARE(l->item(0)->text(), QStringLiteral("Afghanistan"));
        QCOMPARE(l->item(262)->text(), QStringLiteral("Zimbabwe"));
        QVERIFY(l->selectedItems().isEmpty());
        // "&" stands as stored, not as a shortcut marker.
        QCOMPARE(l->findItems(QStringLiteral("Bosnia & Herzegovina"), Qt::MatchExactly).size(), 1);
    }
    for (int i = 0; i < 263; ++i)
        QCOMPARE(list("List2")->item(i)->text(), list("List1")->item(i)->text());

    for (const char *name : {"lblCodeFrom", "lblCodeTo", "lblTitle1", "lblTitle2", "Label1", "Label2"})
        QVERIFY2(child<QLabel>(name)->text().isEmpty(), name);
    for (const char *name : {"MaskEntry", "MaskEntry2"}) {
        QVERIFY(box(name)->text().isEmpty());
        QVERIFY(!box(name)->isEnabled());
        QVERIFY(box(name)->isVisible());
        // The limit counts UTF-16 units, not characters. The tests on typing and pasting build
        // their texts around this 64.
        QCOMPARE(box(name)->maxLength(), 64);
    }
    QCOMPARE(grid()->rowCount(), 21);
    QCOMPARE(grid()->columnCount(), 4);
    // Row 0 is included: without a pick there are neither country names nor amounts.
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 4; ++c)
            QVERIFY(cell(r, c).isEmpty());

    QVERIFY(!m_window->rateFromFocused());
    QVERIFY(!m_window->rateToFocused());
    QVERIFY(m_window->rateFromDefault().isEmpty());
    QVERIFY(m_window->rateToDefault().isEmpty());
    // The keyboard starts in the table. The tab order test and the arrow key test set out from
    // here.
    QCOMPARE(QApplication::focusWidget(), grid());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Travamint"));
    QVERIFY(!m_window->windowIcon().pixmap(32, 32).isNull());
    verifyNormalPointer();

    // Every control a screen reader meets has a name.
    const QList<QWidget *> controls = m_window->centralWidget()->findChildren<QWidget *>(Qt::FindChildrenRecursively);
    for (QWidget *w : controls) {
        // Widgets without a name and those Qt creates inside its own, such as the viewport of a
        // scroll area with its "qt_" prefix, are not controls of this window and need no name of
        // their own.
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
            continue;
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(box("MaskEntry")->toolTip(),
             QStringLiteral("Origin Country Exchange Rate versus 1 USD. Enter changes to Rate here."));
    QCOMPARE(box("MaskEntry2")->toolTip(),
             QStringLiteral("Destination Country Exchange Rate versus 1 USD. Enter changes to Rate here."));
}

void tst_MainWindow::menuBar_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("menu"); // the menu it stands in: "bar" or a menu's objectName

    QTest::newRow("Calculate") << "mnuCalculate"
                               << "&Calculate" << false << "bar";
    QTest::newRow("Databank") << "mnuDatabank"
                              << "Internet &Databank" << true << "bar";
    QTest::newRow("Today's Rates") << "mnuRates"
                                   << "Today's &Rates\u2026" << true << "bar";
    QTest::newRow("Convert") << "mnuConvert"
                             << "Con&vert\u2026" << true << "bar";
    QTest::newRow("Print") << "mnuPrint"
                           << "&Print" << false << "bar";
    QTest::newRow("Help") << "mnuHelp"
                          << "&Help" << true << "bar";
    QTest::newRow("Help Topics") << "mnuWandrilHelp"
                                 << "&Help Topics" << true << "mnuHelp";
    QTest::newRow("About") << "mnuAbout"
                           << "&About Travamint" << true << "mnuHelp";
    QTest::newRow("Exit") << "mnuExit"
                          << "E&xit" << true << "bar";
}

void tst_MainWindow::menuBar()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(QString, menu);
    QAction *a = action(name.toLatin1().constData());
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->isEnabled(), enabled);
    QVERIFY(a->shortcut().isEmpty());
    QWidget *container =
        menu == u"bar" ? static_cast<QWidget *>(m_window->menuBar()) : m_window->findChild<QMenu *>(menu);
    QVERIFY(container);
    QVERIFY(container->actions().contains(a));

    const QStringList order{"mnuCalculate", "mnuDatabank", "mnuRates", "mnuConvert", "mnuPrint", "mnuHelp", "mnuExit"};
    QStringList shown;
    for (QAction *onBar : m_window->menuBar()->actions())
        shown << onBar->objectName();
    QCOMPARE(shown, order);
}

void tst_MainWindow::placesControlsInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    auto row = [](const char *name, double l, double t, double w, double h) {
        QTest::newRow(name) << QString::fromLatin1(name) << drawing::twipsRect(l, t, w, h);
    };
    row("fraList", 90, 30, 3270, 5820);
    row("lblList1", 15, 120, 2670, 270);
    row("lblCodeFrom", 2685, 120, 540, 270);
    row("List1", 30, 375, 3195, 2580);
    row("lblList2", -15, 2955, 2670, 285);
    row("lblCodeTo", 2655, 2970, 540, 285);
    row("List2", 30, 3240, 3195, 2580);
    row("Frame1", 3315, 15, 6480, 825);
    row("lblTitle1", 90, 120, 3120, 255);
    row("lblUSD1", 120, 465, 660, 285);
    row("MaskEntry", 765, 390, 990, 345);
    row("Label1", 1770, 390, 1380, 420);
    row("lblTitle2", 3315, 120, 3120, 255);
    row("lblUSD2", 3315, 465, 615, 285);
    row("MaskEntry2", 3960, 375, 990, 345);
    row("Label2", 4980, 390, 1380, 420);
    row("gridconvert", 3450, 885, 6120, 4950); // as Load leaves it
}

void tst_MainWindow::placesControlsInTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QCOMPARE(child<QWidget>(name.toLatin1().constData())->geometry(), place);
}

void tst_MainWindow::labelsAndRateBoxesLook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // after United Arab Emirates to Albania
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    // When this is false the background colour is still compared, but the widget leaves the
    // painting of it to what lies behind.
    QTest::addColumn<bool>("filled"); // paints its own background
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wordWrap");

    const QColor grey(192, 192, 192), green(0, 128, 0), red(192, 0, 0), black(Qt::black), white(Qt::white);
    const int plain = Qt::AlignLeft | Qt::AlignVCenter;
    const int centred = Qt::AlignCenter;
    const int centredTop = Qt::AlignHCenter | Qt::AlignTop;
    auto row = [](const char *name, const QString &caption, double points, bool bold, QColor text, QColor background,
                  bool filled, int alignment, bool wordWrap) {
        QTest::newRow(name) << QString::fromLatin1(name) << caption << points << bold << text << background << filled
                            << alignment << wordWrap;
    };
    row("lblList1", "Select Country to convert from:", 8.25, false, black, grey, true, plain, false);
    row("lblList2", "Select Country to convert to:", 8.25, false, black, grey, true, plain, false);
    row("lblCodeFrom", "AED", 8.25, true, green, grey, false, centred, false);
    row("lblCodeTo", "ALL", 8.25, true, red, grey, false, centred, false);
    row("lblTitle1", "1 Dirham = 100 Fils", 8.25, false, white, green, true, centred, false);
    row("lblTitle2", "1 Lek = 100 Qindarka", 8.25, false, white, red, true, centred, false);
    row("lblUSD1", "1 USD =", 8.25, false, black, grey, false, plain, false);
    row("lblUSD2", "1 USD =", 8.25, false, black, grey, false, plain, true);
    row("Label1", "UAE Dirhams", 8.25, false, black, grey, false, centredTop, true);
    row("Label2", "Albanian Leks", 8.25, false, black, grey, false, centredTop, true);
    // Rates are noted the US way and converted by fromUsForm to the form of the locale the test
    // runs under, so one table serves several locales. The 143 below has no separator and needs no
    // conversion.
    row("MaskEntry", fromUsForm("3.6727"), 9, true, green, grey, false, plain, false);
    row("MaskEntry2", "143", 9, true, red, grey, false, plain, false);
}

void tst_MainWindow::labelsAndRateBoxesLook()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(bool, filled);
    QFETCH(int, alignment);
    QFETCH(bool, wordWrap);
    clickItem("List1", QStringLiteral("United Arab Emirates"));
    clickItem("List2", QStringLiteral("Albania"));

    QWidget *w = child<QWidget>(name.toLatin1().constData());
    const auto *label = qobject_cast<QLabel *>(w);
    const auto *edit = qobject_cast<QLineEdit *>(w);
    QVERIFY(label || edit);
    QCOMPARE(label ? label->text() : edit->text(), caption);
    QCOMPARE(w->font().family(), drawing::layoutFont(QStringLiteral("Arial"), points, bold).family());
    QCOMPARE(w->font().pointSizeF(), points);
    QCOMPARE(w->font().bold(), bold);
    // A label draws on its Window colour, a box on its Base colour.
    QCOMPARE(w->palette().color(w->foregroundRole()), text);
    QCOMPARE(w->palette().color(w->backgroundRole()), background);
    QCOMPARE(w->autoFillBackground(), filled);
    QCOMPARE(int(label ? label->alignment() : edit->alignment()), alignment);
    QCOMPARE(label && label->wordWrap(), wordWrap);
}

void tst_MainWindow::tableShowsWholeWithoutScrolling()
{
    QTableWidget *g = grid();
    QVERIFY(!g->horizontalHeader()->isVisible());
    QVERIFY(!g->verticalHeader()->isVisible());
    QVERIFY(!g->horizontalScrollBar()->isVisible());
    QVERIFY(!g->verticalScrollBar()->isVisible());
    const QRect viewport = g->viewport()->rect();
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 4; ++c)
            QVERIFY2(viewport.contains(g->visualItemRect(g->item(r, c))),
                     qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
    QCOMPARE(g->rowHeight(0), drawing::twips(425));
    QCOMPARE(g->columnWidth(0), drawing::twips(1530));
    // Rounded from running totals: twenty rows of 220 twips, no more.
    QCOMPARE(g->rowViewportPosition(20) + g->rowHeight(20), drawing::twips(4825));
    for (int c = 0; c < 4; ++c)
        QCOMPARE(g->item(5, c)->textAlignment(), int(Qt::AlignLeft | Qt::AlignBottom));
    QVERIFY(!(g->item(1, 0)->flags() & Qt::ItemIsEditable));
    QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void tst_MainWindow::resizingMovesNothing()
{
    QStatusBar *bar = m_window->statusBar();
    QCOMPARE(bar->objectName(), QStringLiteral("StatusBar1"));
    QCOMPARE(m_window->width(), drawing::twips(9825));
    QCOMPARE(m_window->height() - m_window->menuBar()->height(), drawing::twips(6585));
    QCOMPARE(bar->height(), drawing::twips(375));

    const QRect gridBefore = grid()->geometry();
    const QRect listBefore = list("List1")->geometry();
    m_window->resize(m_window->width() + 200, m_window->height() + 150);
    QTRY_COMPARE(bar->geometry().bottom(), m_window->rect().bottom());
    QCOMPARE(bar->width(), m_window->width());
    QCOMPARE(grid()->geometry(), gridBefore);
    QCOMPARE(list("List1")->geometry(), listBefore);
}

void tst_MainWindow::statusBarPanels()
{
    auto *num = child<QLabel>("panelNum");
    auto *date = child<QLabel>("panelDate");
    auto *hint = child<QLabel>("panelHint");
    QCOMPARE(num->width(), drawing::twips(1440));
    QCOMPARE(date->width(), drawing::twips(1440));
    QCOMPARE(hint->width(), drawing::twips(6320));
    QCOMPARE(num->text(), QStringLiteral("NUM"));
    QCOMPARE(num->toolTip(), QStringLiteral("Indicates if Num Lock key is on or off"));
    // The offscreen platform cannot tell the key's state: the panel is dimmed, not claiming "on".
    QVERIFY(num->palette().color(QPalette::WindowText) != date->palette().color(QPalette::WindowText));

    QCOMPARE(date->text(), todayAsShown());

    QVERIFY(hint->text().isEmpty());
    // The hints are installed on the window: a pointer move over List1 explains the list.
    QListWidget *l1 = list("List1");
    QTest::mouseMove(l1->viewport(), l1->viewport()->rect().center());
    QTRY_COMPARE(hint->text(), QStringLiteral("Choose origin country from this list"));
}

void tst_MainWindow::datePanelFollowsActivation_data()
{
    QTest::addColumn<bool>("toWindow"); // else to the application
    QTest::addColumn<int>("type");
    QTest::newRow("window activated") << true << int(QEvent::WindowActivate);
    QTest::newRow("application activated") << false << int(QEvent::ApplicationActivate);
    QTest::newRow("application state becomes active") << false << int(QEvent::ApplicationStateChange);
}

void tst_MainWindow::datePanelFollowsActivation()
{
    QFETCH(bool, toWindow);
    QFETCH(int, type);
    // A window left open overnight shows yesterday's date until it is next activated.
    auto *date = child<QLabel>("panelDate");
    date->setText(QStringLiteral("yesterday"));
    std::unique_ptr<QEvent> event;
    // A change of application state has an event class of its own that carries the new state. A
    // plain QEvent of this type would lack the state a receiver reads from it.
    if (type == QEvent::ApplicationStateChange)
        event = std::make_unique<QApplicationStateChangeEvent>(Qt::ApplicationActive);
    else
        event = std::make_unique<QEvent>(QEvent::Type(type));
    // sendEvent delivers at once, so the panel can be checked on the next line without waiting.
    // "yesterday" can't be a date in any of the known forms, so a panel left as it was fails.
    QApplication::sendEvent(toWindow ? static_cast<QObject *>(m_window.get()) : qApp, event.get());
    QCOMPARE(date->text(), todayAsShown());
}

void tst_MainWindow::tabOrder()
{
    auto tabs = [](int n, bool back = false) {
        QStringList seen;
        for (int i = 0; i < n; ++i) {
            // The focus widget is asked for anew at each step, since the Tab just sent has moved
            // the focus. The names are those of the widgets reached, without the starting one.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            seen << QApplication::focusWidget()->objectName();
        }
        return seen;
    };
    // The disabled boxes are passed over.
    QCOMPARE(tabs(3), QStringList({"List2", "List1", "gridconvert"}));

    // Setting the current row counts as a pick and enables the rate box on that side. With both
    // enabled the round has five stops, and five tabs from MaskEntry2 end on it again.
    list("List1")->setCurrentRow(1);
    list("List2")->setCurrentRow(2);
    box("MaskEntry2")->setFocus();
    QCOMPARE(tabs(5), QStringList({"MaskEntry", "gridconvert", "List2", "List1", "MaskEntry2"}));
    QCOMPARE(tabs(2, true), QStringList({"List1", "List2"}));

    for (const char *name : {"lblList1", "lblCodeFrom", "lblTitle1", "Label1", "lblUSD1", "fraList", "Frame1"})
        QCOMPARE(child<QWidget>(name)->focusPolicy(), Qt::NoFocus);
    QCOMPARE(m_window->statusBar()->focusPolicy(), Qt::NoFocus);
}

void tst_MainWindow::pick_data()
{
    QTest::addColumn<bool>("origin");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("shown");   // code, rate, unit line, name
    // The two amount columns belong together: column 0 runs from n to 20n and column 2 from 5n to
    // 100n. With n = 100, as for Albania, that gives 100 to 2,000 and 500 to 10,000. The size of n
    // follows the rate: 3.6727 gives 1, 143 gives 100 and 4750 gives 1,000.
    QTest::addColumn<QStringList>("amounts"); // rows 1 and 20 of columns 0 and 2, origin picks only
    QTest::addColumn<int>("printer");         // 1 installed, 0 none, -1 list unreadable

    const QStringList aed{"AED", "3.6727", "1 Dirham = 100 Fils", "UAE Dirhams"};
    QTest::newRow("origin, printer") << true << "United Arab Emirates" << aed << QStringList{"1", "20", "5", "100"}
                                     << 1;
    QTest::newRow("destination, no printer") << false << "United Arab Emirates" << aed << QStringList{} << 0;
    QTest::newRow("origin in tier 4, printer list unreadable")
        << true << "Albania" << QStringList{"ALL", "143", "1 Lek = 100 Qindarka", "Albanian Leks"}
        << QStringList{"100", "2,000", "500", "10,000"} << -1;
    // Priced in dollars per ounce; the box holds what one dollar buys.
    QTest::newRow("metal shows its rate per dollar")
        << true << "Gold" << QStringList{"XAU", "0.00386494", "1 OZ", "Gold"} << QStringList{"1", "20", "5", "100"}
        << 1;
    QTest::newRow("origin in tier 3") << true << "Afghanistan"
                                      << QStringList{"AFA", "4750", "1 Afghani = 100 Puls", "Afghan Afghanis"}
                                      << QStringList{"1,000", "20,000", "5,000", "100,000"} << 1;
    QTest::newRow("destination sharing India's entry")
        << false << "Bhutan-INR" << QStringList{"INR", "46.5", "1 Rupee = 100 Paise", "Indian Rupees"} << QStringList{}
        << 1;
}

void tst_MainWindow::pick()
{
    QFETCH(bool, origin);
    QFETCH(QString, country);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, amounts);
    QFETCH(int, printer);
    // A negative value stands for the unreadable list and becomes an empty optional, which the
    // window must treat like no printer when it comes to Print.
    m_printer = printer < 0 ? std::nullopt : std::optional<bool>(printer == 1);

    clickItem(origin ? "List1" : "List2", country);

    QLineEdit *rate = box(origin ? "MaskEntry" : "MaskEntry2");
    QLineEdit *other = box(origin ? "MaskEntry2" : "MaskEntry");
    QCOMPARE(child<QLabel>(origin ? "lblCodeFrom" : "lblCodeTo")->text(), shown[0]);
    QCOMPARE(rate->text(), fromUsForm(shown[1]));
    QCOMPARE(child<QLabel>(origin ? "lblTitle1" : "lblTitle2")->text(), shown[2]);
    QCOMPARE(child<QLabel>(origin ? "Label1" : "Label2")->text(), shown[3]);
    // The other side stays as it was.
    QVERIFY(child<QLabel>(origin ? "lblCodeTo" : "lblCodeFrom")->text().isEmpty());
    QVERIFY(rate->isEnabled());
    QVERIFY(!other->isEnabled());
    // The default kept by the window is the text as the box shows it, in the same locale form, not
    // a number.
    QCOMPARE(origin ? m_window->rateFromDefault() : m_window->rateToDefault(), rate->text());
    QVERIFY((origin ? m_window->rateToDefault() : m_window->rateFromDefault()).isEmpty());

    const int first = origin ? 0 : 1;
    // An origin pick heads columns 0 and 2, a destination pick columns 1 and 3. The neighbour
    // looked at is the matching column of the other side, to the right for the origin and to the
    // left for the destination.
    for (int c : {first, first + 2}) {
        QCOMPARE(cell(0, c), country);
        QCOMPARE(grid()->item(0, c)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignTop));
        QVERIFY(cell(0, origin ? c + 1 : c - 1).isEmpty());
    }
    // Equivalents need both countries and a Calculate, so a single pick leaves these columns
    // blank.
    QCOMPARE(column(1), QStringList(20, QString()));
    QCOMPARE(column(3), QStringList(20, QString()));
    if (amounts.isEmpty()) {
        QCOMPARE(column(0), QStringList(20, QString()));
    } else {
        QCOMPARE(QStringList({cell(1, 0), cell(20, 0), cell(1, 2), cell(20, 2)}), fromUsForm(amounts));
    }

    // One side is picked in each row, and it is the destination pick that enables Calculate. An
    // origin alone leaves it disabled.
    QCOMPARE(action("mnuCalculate")->isEnabled(), !origin);
    QCOMPARE(action("mnuPrint")->isEnabled(), printer == 1);
    QCOMPARE(m_probeCalls, 1); // one click, one pick
    verifyNormalPointer();
}

void tst_MainWindow::pickAgainRestoresTheCatalogueRate()
{
    clickItem("List1", QStringLiteral("Albania"));
    QLineEdit *rate = box("MaskEntry");
    clickInto(rate);
    rate->selectAll();
    QTest::keyClicks(rate, QStringLiteral("99"));
    QCOMPARE(rate->text(), QStringLiteral("99"));
    // The default stays at the catalogue's 143 while the box holds 99, so there is still a value
    // to go back to.
    QCOMPARE(m_window->rateFromDefault(), QStringLiteral("143"));

    // The item clicked is already the current one, so the selection does not change. The pick must
    // still take place, or the 99 would stay.
    clickItem("List1", QStringLiteral("Albania"));
    QCOMPARE(rate->text(), QStringLiteral("143"));
    QCOMPARE(m_probeCalls, 2);
    // The second click of a double click is no pick of its own.
    QListWidget *l1 = list("List1");
    const QPoint onItem = l1->visualItemRect(l1->currentItem()).center();
    // This single click is a pick and takes the count from 2 to 3. The press, double click and
    // release after it must leave it at 3.
    QTest::mouseClick(l1->viewport(), Qt::LeftButton, {}, onItem);
    QTest::mousePress(l1->viewport(), Qt::LeftButton, {}, onItem);
    QTest::mouseDClick(l1->viewport(), Qt::LeftButton, {}, onItem);
    QTest::mouseRelease(l1->viewport(), Qt::LeftButton, {}, onItem);
    QCOMPARE(m_probeCalls, 3);
    // Ctrl+click cannot leave the list without a country.
    QTest::mouseClick(l1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      l1->visualItemRect(l1->currentItem()).center());
    QCOMPARE(l1->selectedItems().size(), 1);
    verifyNormalPointer();
}

void tst_MainWindow::arrowKeysPickEveryItemPassed()
{
    QListWidget *l1 = list("List1");
    QTest::keyClick(grid(), Qt::Key_Tab, Qt::ShiftModifier); // back from the table to List1
    QCOMPARE(QApplication::focusWidget(), l1);
    QVERIFY(l1->selectedItems().isEmpty());

    QStringList headers;
    // With nothing selected the first Down lands on the first country, so three keys pass rows 0,
    // 1 and 2. Each is a full pick with its own probe, not just the last one.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(l1, Qt::Key_Down);
        headers << cell(0, 0);
    }
    QCOMPARE(headers, QStringList({"Afghanistan", "Albania", "Algeria"}));
    QCOMPARE(m_probeCalls, 3);
    QCOMPARE(child<QLabel>("lblCodeFrom")->text(), QStringLiteral("DZD"));
    // The default has to follow the country the keys stopped at, not one that was passed on the
    // way.
    QCOMPARE(m_window->rateFromDefault(), box("MaskEntry")->text());
    verifyNormalPointer();
}

void tst_MainWindow::focusFlagsFollowTheRateBoxes()
{
    // Both boxes are disabled until their side has a country, and a disabled box cannot take the
    // focus. The picks themselves must not set either flag.
    clickItem("List1", QStringLiteral("Albania"));
    clickItem("List2", QStringLiteral("Algeria"));
    QVERIFY(!m_window->rateFromFocused());
    QVERIFY(!m_window->rateToFocused());

    clickInto(box("MaskEntry"));
    QVERIFY(m_window->rateFromFocused());
    QVERIFY(!m_window->rateToFocused());
    clickInto(box("MaskEntry2"));
    // The flags exclude one another: entering one box clears the flag of the other.
    QVERIFY(!m_window->rateFromFocused());
    QVERIFY(m_window->rateToFocused());
    // Leaving for a list keeps the record of the last box.
    clickItem("List1", QStringLiteral("Angola"));
    QVERIFY(!m_window->rateFromFocused());
    QVERIFY(m_window->rateToFocused());
    // The Tab key counts as well as the mouse.
    box("MaskEntry2")->setFocus();
    QTest::keyClick(box("MaskEntry2"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box("MaskEntry"));
    QVERIFY(m_window->rateFromFocused());
    QVERIFY(!m_window->rateToFocused());
}

void tst_MainWindow::rateBoxLimitKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("pasted"); // else typed as one key
    QTest::addColumn<QString>("after");

    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const QString a63(63, u'a');
    const QString a62(62, u'a');
    // 63 + 2 = 65 units would break the limit of 64. Cutting at 64 would leave half a character,
    // so the whole key is dropped.
    QTest::newRow("typed emoji one unit past the limit") << a63 << 63 << emoji << false << a63;
    // 62 + 2 = 64 units fill the box exactly, so the limit itself is still allowed.
    QTest::newRow("typed emoji just fitting") << a62 << 62 << emoji << false << a62 + emoji;
    // A paste is never cut, neither into another number nor inside a character: what does not fit is refused.
    QTest::newRow("pasted text one unit too long, refused whole")
        << QString(60, u'a') << 60 << QStringLiteral("bcd") + emoji << true << QString(60, u'a');
    QTest::newRow("pasted emoji in the middle of the text, refused whole") << a63 << 10 << emoji << true << a63;
    QTest::newRow("pasted emoji just fitting") << a62 << 30 << emoji << true << a62.left(30) + emoji + a62.mid(30);
}

void tst_MainWindow::rateBoxLimitKeepsWholeCharacters()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, input);
    QFETCH(bool, pasted);
    QFETCH(QString, after);
    clickItem("List1", QStringLiteral("Albania"));
    QLineEdit *rate = box("MaskEntry");
    clickInto(rate);
    rate->selectAll();
    // The keys replace the selected 143, so the box holds exactly the text the row starts from.
    // The texts here are plain ASCII, which keyClicks can send.
    QTest::keyClicks(rate, before);
    rate->setCursorPosition(cursor);
    if (pasted) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(rate, Qt::Key_V, Qt::ControlModifier);
    } else {
        // The emoji goes out as the text of one key event, since sending it unit by unit would let
        // its first half in on its own. Press and release are separate events, and the release
        // must not enter it a second time.
        QTest::sendKeyEvent(QTest::Press, rate, Qt::Key_unknown, input, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, rate, Qt::Key_unknown, input, Qt::NoModifier);
    }
    QCOMPARE(rate->text(), after);
    // The cursor moves on by what went in: by 0 when the input is refused, from 30 to 32 when the
    // pasted emoji fits.
    QCOMPARE(rate->cursorPosition(), cursor + int(after.size() - before.size()));
}

void tst_MainWindow::pasteArrivesWholeOrIsTold_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");       // by the destination box afterwards
    QTest::addColumn<QString>("equivalent"); // 1 AED in ALL after Calculate, written the US way; empty: not calculated
    QTest::addColumn<QString>("told");       // in the status bar and to a screen reader; empty: nothing
    // Before, the limit kept the spaces and "15", and Calculate used 15.
    QTest::newRow("62 spaces and 1500") << QString(62, u' ') + "1500"
                                        << "1500"
                                        << "408.42" << QString();
    // 70 digits do not fit in 64, so the box keeps the 143 it held although that text was selected
    // to be replaced. The message names both lengths.
    QTest::newRow("70 digits") << QString(70, u'9') << "143" << QString() << pasteRefused(70, 64);
}

void tst_MainWindow::pasteArrivesWholeOrIsTold()
{
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    QFETCH(QString, equivalent);
    QFETCH(QString, told);
    clickItem("List1", QStringLiteral("United Arab Emirates"));
    clickItem("List2", QStringLiteral("Albania"));
    QLineEdit *rate = box("MaskEntry2");
    clickInto(rate);
    rate->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(rate, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rate->text(), inLocale(held, QLocale()));

    auto *hint = child<QLabel>("panelHint");
    // The announcer may not exist as long as nothing has been announced. That is why a null
    // pointer passes when nothing is told and fails when something is.
    auto *announcer = m_window->statusBar()->findChild<QWidget *>(QStringLiteral("announcer"));
    if (told.isEmpty()) {
        QVERIFY(!hint->text().startsWith(u"The text was not"));
        QVERIFY(!announcer || announcer->isHidden());
    } else {
        QCOMPARE(hint->text(), told);
        QVERIFY(announcer && announcer->isVisible());
        QCOMPARE(announcer->accessibleName(), told);
    }
    if (equivalent.isEmpty())
        return;
    // Alt+C is the mnemonic in "&Calculate", so the command is reached by the keyboard as a user
    // would reach it.
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(cell(1, 1), fromUsForm(equivalent));
}

void tst_MainWindow::longNameWrapsInItsHeaderCell()
{
    const QString name = QStringLiteral("Holland (The Netherlands)");
    clickItem("List2", name);
    QTableWidget *g = grid();
    QCOMPARE(cell(0, 3), name);
    QVERIFY(g->wordWrap());
    const QFontMetrics fm(g->font());
    const int width = g->columnWidth(3);
    // Makes sure the name is too wide for one line in this font. Otherwise the height checks below
    // would prove nothing about wrapping.
    QVERIFY(fm.horizontalAdvance(name) > width);
    // The height of 1000 is only ample room. The rectangle returned is what the wrapped text takes
    // up: more than one line, yet no more than the header row offers.
    const QRect wrapped = fm.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignHCenter, name);
    QVERIFY(wrapped.height() > fm.height());
    QVERIFY(wrapped.height() <= g->rowHeight(0));
}

void tst_MainWindow::onlyTheHeaderRowWraps()
{
    QTableWidget *g = grid();
    ItemRecorder recorder(g);
    // For a text that was not drawn, value() returns a default option without the wrap feature.
    // The contains() checks below keep such a miss from passing as "not wrapped".
    const auto wrapped = [&](const QString &text) {
        return recorder.drawn.value(text).option.features.testFlag(QStyleOptionViewItem::WrapText);
    };

    const QString name = QStringLiteral("Holland (The Netherlands)");
    clickItem("List2", name);
    // Too wide for its cell: wrapped, bottom-aligned, it would show only its last digits.
    const QString wide = fromUsForm("1,000,000,000,000,000.00");
    g->item(5, 1)->setText(wide);
    QVERIFY(QFontMetrics(g->font()).horizontalAdvance(wide) > g->columnWidth(1));
    // Grabbing paints the table at once, which fills the recorder without waiting for the event
    // loop.
    g->grab();
    QVERIFY(recorder.drawn.contains(name));
    QCOMPARE(wrapped(name), true);
    QVERIFY(recorder.drawn.contains(wide));
    QCOMPARE(wrapped(wide), false);
}

void tst_MainWindow::pickAfterCalculateClearsEquivalents()
{
    clickItem("List1", QStringLiteral("United Arab Emirates"));
    clickItem("List2", QStringLiteral("Albania"));
    action("mnuCalculate")->trigger();
    // 143 / 3.6727 = 38.936, shown with two decimals.
    QCOMPARE(cell(1, 1), fromUsForm("38.94"));
    QVERIFY(m_window->chartData().calculated);

    clickItem("List2", QStringLiteral("Algeria"));
    // The old equivalents belong to Albania and would be wrong under the new heading. The amounts
    // depend on the origin alone and stay, as the 100 in row 20 shows.
    QCOMPARE(column(1), QStringList(20, QString()));
    QCOMPARE(column(3), QStringList(20, QString()));
    QCOMPARE(cell(20, 2), QStringLiteral("100"));
    QCOMPARE(cell(0, 0), QStringLiteral("United Arab Emirates"));
    QCOMPARE(cell(0, 1), QStringLiteral("Algeria"));
    QVERIFY(!m_window->chartData().calculated);

    // Calculated again so that the table is full before the origin changes. This time the amounts
    // are replaced as well, because Albania's 143 calls for steps of 100.
    action("mnuCalculate")->trigger();
    clickItem("List1", QStringLiteral("Albania"));
    QCOMPARE(column(1), QStringList(20, QString()));
    QCOMPARE(cell(20, 0), fromUsForm("2,000"));
    QCOMPARE(cell(20, 2), fromUsForm("10,000"));
    QVERIFY(!m_window->chartData().calculated);
    verifyNormalPointer();
}

void tst_MainWindow::calculateFillsTheTable_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("typed"); // typed into MaskEntry before Calculate, if any
    QTest::addColumn<QStringList>("row1");
    QTest::addColumn<QStringList>("row20");
    // Amounts are multiplied by the full ratio 143 / 3.6727 and rounded last: 5 units give 194.68,
    // while five times the rounded 38.94 would give 194.70.
    QTest::newRow("UAE to Albania") << "United Arab Emirates"
                                    << "Albania"
                                    << "" << QStringList{"1", "38.94", "5", "194.68"}
                                    << QStringList{"20", "778.72", "100", "3,893.59"};
    QTest::newRow("Albania to UAE") << "Albania"
                                    << "United Arab Emirates"
                                    << "" << QStringList{"100", "2.57", "500", "12.84"}
                                    << QStringList{"2,000", "51.37", "10,000", "256.83"};
    // The typed rate decides the step of the amounts, not the country: with 143 the rows start at
    // 100 instead of 1. Equal rates on both sides make each equivalent equal to its amount.
    QTest::newRow("UAE rate typed into another tier") << "United Arab Emirates"
                                                      << "Albania"
                                                      << "143" << QStringList{"100", "100.00", "500", "500.00"}
                                                      << QStringList{"2,000", "2,000.00", "10,000", "10,000.00"};
}

void tst_MainWindow::calculateFillsTheTable()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, typed);
    QFETCH(QStringList, row1);
    QFETCH(QStringList, row20);
    clickItem("List1", from);
    clickItem("List2", to);
    if (!typed.isEmpty()) {
        QLineEdit *rate = box("MaskEntry");
        clickInto(rate);
        rate->selectAll();
        QTest::keyClicks(rate, typed);
    }
    // The picks above ran with a printer present and enabled Print. Taking the printer away now
    // makes it visible whether Calculate asks anew.
    m_printer = false;
    action("mnuCalculate")->trigger();

    QCOMPARE(QStringList({cell(1, 0), cell(1, 1), cell(1, 2), cell(1, 3)}), fromUsForm(row1));
    QCOMPARE(QStringList({cell(20, 0), cell(20, 1), cell(20, 2), cell(20, 3)}), fromUsForm(row20));
    // No blank may remain in rows 1 to 20, which covers the rows between the two compared in full.
    for (int c = 0; c < 4; ++c)
        QVERIFY(!column(c).contains(QString()));
    QCOMPARE(cell(0, 0), from);
    QCOMPARE(cell(0, 1), to);
    // Calculate asks for the printers again.
    QVERIFY(!action("mnuPrint")->isEnabled());
    verifyNormalPointer();
}

void tst_MainWindow::calculateAppliesTheMessageOutcome_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("box");   // the box typed into
    QTest::addColumn<QString>("typed"); // replaces the box's text
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("restored"); // the box's text afterwards
    QTest::addColumn<bool>("selected");    // the box has the focus and its text is selected

    // The rate typed here is valid, and it stays in the box: this message is about the countries,
    // so there is no rate to restore.
    QTest::newRow("same country") << "United Arab Emirates"
                                  << "MaskEntry"
                                  << "7"
                                  << "You've picked the same country for Origin and Destination. Please try again."
                                  << "7" << false;
    // The %1 stands for the catalogue's rate, which is written differently from locale to locale
    // and is filled in when the test runs.
    QTest::newRow("blank origin") << "Albania"
                                  << "MaskEntry"
                                  << ""
                                  << "You've left the Origin Country Rate Area blank! The Rate of %1 will be entered "
                                     "for you."
                                  << "%1" << false;
    QTest::newRow("letters as destination rate")
        << "Albania"
        << "MaskEntry2"
        << "abc"
        << QStringLiteral(
               "Please check the Exchange Rate! You entered \r\n\u2068abc\u2069\r\nOriginal Rate of 143 will "
               "be entered.")
        << "143" << true;
}

void tst_MainWindow::calculateAppliesTheMessageOutcome()
{
    QFETCH(QString, to);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, restored);
    QFETCH(bool, selected);
    const QString aed = fromUsForm("3.6727");
    message.replace(QStringLiteral("%1"), aed);
    restored.replace(QStringLiteral("%1"), aed);

    clickItem("List1", QStringLiteral("United Arab Emirates"));
    clickItem("List2", to);
    // The local string named box hides the member function, hence the this->.
    QLineEdit *edit = this->box(box.toLatin1().constData());
    clickInto(edit);
    edit->selectAll();
    // Typing an empty text sends no key and would leave the selected rate in place, so the blank
    // box needs a Delete.
    if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    // The focus is moved to the table first. If the box has it after Calculate, it was Calculate
    // that put it there.
    grid()->setFocus();

    action("mnuCalculate")->trigger();
    // Taking the messages also empties the record, which cleanup expects to find empty.
    QCOMPARE(platform::takeRecordedMessages(), QStringList{message});
    QCOMPARE(edit->text(), restored);
    QCOMPARE(QApplication::focusWidget() == edit, selected);
    QCOMPARE(edit->selectedText(), selected ? restored : QString());
    QCOMPARE(column(1), QStringList(20, QString()));
    verifyNormalPointer();
}

void tst_MainWindow::typedRatesInEveryLocale_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("typed");    // into MaskEntry: by keys, or pasted when it starts with "paste:"
    QTest::addColumn<QStringList>("row1"); // written the US way, hi_IN rows in its own grouping; empty: refused
    QTest::addColumn<QStringList>("row20");

    // With a rate of 1,270,000 the amounts go in steps of a million: 1,000,000 x 143 / 1,270,000 =
    // 112.60. If a separator were misread, both the step and the result would change, so these
    // rows catch it.
    const QStringList millions1{"1,000,000", "112.60", "5,000,000", "562.99"};
    const QStringList millions20{"20,000,000", "2,251.97", "100,000,000", "11,259.84"};
    const QStringList aed1{"1", "38.94", "5", "194.68"};
    const QStringList aed20{"20", "778.72", "100", "3,893.59"};
    const auto row = [](const char *locale, const char *from, const QString &typed, const QStringList &first,
                        const QStringList &last) {
        // An empty text means that the built-in rate is used. The row is then named after the
        // country, as the tag would otherwise end in nothing.
        QTest::addRow("%s: %s", locale, typed.isEmpty() ? from : qPrintable(typed))
            << QString::fromLatin1(locale) << QString::fromLatin1(from) << typed << first << last;
    };
    const char *uae = "United Arab Emirates";
    row("de_DE", uae, "1.270.000", millions1, millions20);
    row("tr_TR", uae, "1.270.000", millions1, millions20);
    row("es_ES", uae, "1.270.000", millions1, millions20);
    row("en_US", uae, "1,270,000", millions1, millions20);
    row("de_CH", uae, "1'270'000", millions1, millions20);
    row("de_CH", uae, QStringLiteral("paste:1\u2019270\u2019000"), millions1, millions20);
    row("fr_FR", uae, QStringLiteral("paste:1\u00a0270\u00a0000"), millions1, millions20);
    // Indian grouping sets three digits apart and then pairs, so 12,70,000 is the same 1,270,000.
    // The amounts appear in this grouping as well, 10,00,000 for a million.
    row("hi_IN", uae, "12,70,000", {"10,00,000", "112.60", "50,00,000", "562.99"},
        {"2,00,00,000", "2,251.97", "10,00,00,000", "11,259.84"});
    row("ar_EG", uae, QStringLiteral("\u0661\u0662\u0667\u0660\u0660\u0660\u0660"), millions1, millions20);
    row("fa_IR", uae, QStringLiteral("\u06f1\u06f2\u06f7\u06f0\u06f0\u06f0\u06f0"), millions1, millions20);
    row("ar_EG", uae, QStringLiteral("paste:\u0661\u066c\u0662\u0667\u0660\u066c\u0660\u0660\u0660"), millions1,
        millions20);
    // The Western form where neither separator is "." or ",", the point from the keypad too.
    row("ar_EG", uae, "keypad:3.75", {"1", "38.13", "5", "190.67"}, {"20", "762.67", "100", "3,813.33"});
    row("fa_IR", uae, "1,270,000", millions1, millions20);
    // Two separators with three digits behind each, as in the row above, can only be groups. A
    // single one could also be a decimal point, and such a figure is refused.
    row("ar_EG", uae, "1,270", {}, {});
    row("ar_EG", uae, "", aed1, aed20); // the catalogue's rate, in the box as the table writes it
    // The last figure tells which rate is used: 100 / 0.00386494 = 25,873.62, whereas 100 x
    // 258.736 would give 25,873.60. The table thus works from the rate shown in the box.
    row("en_US", "Gold", "", {"1", "258.74", "5", "1,293.68"}, {"20", "5,174.72", "100", "25,873.62"});
    // In German "8.268" reads as 8268 by the rules and as 8.268 to someone used to the other form,
    // a thousandfold difference. Here and in the US row below the figure is refused instead of one
    // reading being chosen.
    row("de_DE", uae, "8.268", {}, {});
    row("en_US", uae, "8,268", {}, {});
    row("hi_IN", uae, "1,270", {}, {});
    // A group of two digits fits no US number, so the text is refused rather than read as 1234.
    row("en_US", uae, "12,34", {}, {});
}

// Typed into the real box, calculated from the menu's key, read from the cells.
void tst_MainWindow::typedRatesInEveryLocale()
{
    QFETCH(QString, localeName);
    QFETCH(QString, from);
    QFETCH(QString, typed);
    QFETCH(QStringList, row1);
    QFETCH(QStringList, row20);
    const QLocale locale(localeName);
    // Declared before the window is opened, so the default locale is put back on each way out,
    // including the early returns of failed checks.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    QVERIFY(openUnder(locale));

    clickItem("List1", from);
    // The United States have the rate 1, so the equivalents of gold are plain dollars and show its
    // rate directly.
    clickItem("List2", from == u"Gold" ? QStringLiteral("United States") : QStringLiteral("Albania"));
    QLineEdit *rate = box("MaskEntry");
    const QString builtIn = rate->text();
    QCOMPARE(m_window->rateFromDefault(), builtIn);
    if (from == u"United Arab Emirates")
        QCOMPARE(builtIn, inLocale(QStringLiteral("3P6727"), locale));
    if (!typed.isEmpty()) {
        clickInto(rate);
        rate->selectAll();
        if (typed.startsWith(u"paste:")) {
            // The prefix tells how the text is entered and is cut off by its length, 6 for
            // "paste:" and 7 for "keypad:". From here on typed holds the bare figure, which the
            // checks below compare with the box and put into the expected message.
            QGuiApplication::clipboard()->setText(typed.mid(6));
            QTest::keyClick(rate, Qt::Key_V, Qt::ControlModifier);
            typed = typed.mid(6);
        } else if (typed.startsWith(u"keypad:")) {
            typed = typed.mid(7);
            // The keypad modifier on each key is what sets these events apart from the main
            // keyboard. Digits map to their key codes by offset, 7 to Key_0 + 7.
            for (QChar c : typed)
                QTest::sendKeyEvent(QTest::Click, rate,
                                    c == u'.' ? Qt::Key_Period : Qt::Key(Qt::Key_0 + c.digitValue()), QString(c),
                                    Qt::KeypadModifier);
        } else {
            typeKeyByKey(rate, typed);
        }
        // The box keeps the text as it was entered. Reading it as a number is left to Calculate.
        QCOMPARE(rate->text(), typed);
    }
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::AltModifier);

    // A refused rate gives one message that quotes it, then the built-in rate returns, focused and
    // selected so that the next key replaces it. The table stays without equivalents.
    if (row1.isEmpty()) {
        QCOMPARE(platform::takeRecordedMessages(), QStringList{checkRate(typed, builtIn)});
        QCOMPARE(rate->text(), builtIn);
        QCOMPARE(QApplication::focusWidget(), rate);
        QCOMPARE(rate->selectedText(), builtIn);
        QCOMPARE(column(1), QStringList(20, QString()));
        return;
    }
    QCOMPARE(QStringList({cell(1, 0), cell(1, 1), cell(1, 2), cell(1, 3)}), fromUsForm(row1, locale));
    QCOMPARE(QStringList({cell(20, 0), cell(20, 1), cell(20, 2), cell(20, 3)}), fromUsForm(row20, locale));
    m_window.reset(); // built under this locale, gone before the next
}

void tst_MainWindow::tooWideFigureIsDrawnWhole()
{
    QTableWidget *g = grid();
    ItemRecorder recorder(g);
    // Drawn, and in a font in which it fits the room it is drawn in.
    const auto whole = [&](const QString &text) {
        // Looked up with constFind rather than value(), because a default option would pass for a
        // text that was not drawn at all.
        const auto it = recorder.drawn.constFind(text);
        return it != recorder.drawn.cend() && QFontMetrics(it->option.font).horizontalAdvance(text) <= it->room.width();
    };
    const auto points = [&](const QString &text) { return recorder.drawn.value(text).option.font.pointSizeF(); };

    clickItem("List1", QStringLiteral("United Arab Emirates"));
    clickItem("List2", QStringLiteral("Albania"));
    QLineEdit *rate = box("MaskEntry2");
    clickInto(rate);
    rate->selectAll();
    // 100 x 367,000,000,000 / 3.6727 = 9,992,648,460,260.84, the figure expected in row 20 of
    // column 3.
    QTest::keyClicks(rate, fromUsForm("367000000000"));
    action("mnuCalculate")->trigger();
    const QString widest = cell(20, 3);
    QCOMPARE(widest, fromUsForm("9,992,648,460,260.84"));
    // Makes sure the figure does not fit in the table's own font. Without this the test would pass
    // on a column wide enough to need no shrinking.
    QVERIFY(QFontMetrics(g->font()).horizontalAdvance(widest) > g->columnWidth(3));
    g->grab();
    QVERIFY(recorder.drawn.contains(widest));
    QVERIFY2(whole(widest), qPrintable(widest));
    // The column shrinks alike; the amounts, which fit, keep the table's font.
    QVERIFY(points(widest) < g->font().pointSizeF());
    QCOMPARE(points(cell(5, 3)), points(widest)); // 25 x, in no other column
    // This is the amount 100, whose text stands in one cell only, so the lookup by text is exact
    // here.
    QCOMPARE(points(cell(20, 2)), g->font().pointSizeF());
    for (int row = 1; row <= 20; ++row)
        for (int col = 0; col < 4; ++col)
            QVERIFY2(whole(cell(row, col)), qPrintable(cell(row, col)));
}

void tst_MainWindow::widestFiguresReadAtTheFloorOrMore_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("originRate"); // in US form; the built-in one when empty
    QTest::addColumn<QString>("destinationRate");
    QTest::addColumn<int>("column"); // where the widest figure stands, in row 20
    QTest::addColumn<double>("widest");
    // Lakh groups make the longest figure; Arabic and Persian digits come from another face.
    for (const char *name : {"en_US", "de_DE", "hi_IN", "ar_EG", "fa_IR"}) {
        // Row 20 of column 1 is 20 x 100,000,000,000 = 2e12.
        QTest::addRow("1 against 10^11, %s", name) << QString::fromLatin1(name) << "1"
                                                   << "100000000000" << 1 << 2e12;
        // The origin keeps its built-in 3.6727, as the empty string says. Row 20 of column 3 is
        // then 100 x 367,000,000,000 / 3.6727.
        QTest::addRow("nearly 10^13, %s", name)
            << QString::fromLatin1(name) << QString() << "367000000000" << 3 << 9992648460260.84;
    }
}

// The widest figures Calculate allows: every figure reads whole at the floor of the
// figures or above, by its painted pixels.
void tst_MainWindow::widestFiguresReadAtTheFloorOrMore()
{
    QFETCH(QString, localeName);
    QFETCH(QString, originRate);
    QFETCH(QString, destinationRate);
    QFETCH(int, column);
    QFETCH(double, widest);
    const QLocale locale(localeName);
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    QVERIFY(openUnder(locale));

    clickItem("List1", QStringLiteral("United Arab Emirates"));
    clickItem("List2", QStringLiteral("Albania"));
    for (const auto &[name, rate] : {std::pair{"MaskEntry", originRate}, std::pair{"MaskEntry2", destinationRate}}) {
        if (rate.isEmpty())
            continue;
        QLineEdit *edit = box(name);
        clickInto(edit);
        edit->selectAll();
        typeKeyByKey(edit, fromUsForm(rate, locale));
    }
    action("mnuCalculate")->trigger();
    QCOMPARE(cell(20, column), formatNumber(widest, NumberPattern::Money, locale));

    QTableWidget *g = grid();
    ItemRecorder recorder(g);
    const QImage shown = g->viewport()->grab().toImage();
    const QColor ink = g->palette().color(QPalette::Text);
    const QColor paper = g->palette().color(QPalette::Base);
    for (int row = 1; row <= 20; ++row)
        for (int col = 0; col < 4; ++col) {
            const QString text = cell(row, col);
            const QString where = QStringLiteral("%1 in column %2: ").arg(text).arg(col);
            QVERIFY2(recorder.at.contains({row, col}), qPrintable(where + "not drawn"));
            const QFont font = recorder.at.value({row, col}).option.font;
            QVERIFY2(font.pointSizeF() >= drawing::FigureFloorPoints,
                     qPrintable(where + QString::number(font.pointSizeF()) + " pt"));
            // The cell shows the text whole, pixel for pixel as the text alone in that font ...
            const QRect area = g->visualItemRect(g->item(row, col)).adjusted(0, 0, -1, -1);
            QString why;
            QVERIFY2(showsTextFromItsStart(shown, area, text, font, ink, paper, true, &why), qPrintable(where + why));
            // ... and its ink stands as tall as the text's at the floor.
            QFont floor = font;
            floor.setPointSizeF(drawing::FigureFloorPoints);
            const QImage alone = textAlone(text, floor, ink, paper);
            const int floorHeight = inkRect(alone, alone.rect(), paper).height();
            const int height = inkRect(shown, area, paper).height();
            QVERIFY2(
                height >= floorHeight,
                qPrintable(where + QStringLiteral("ink %1 px tall, at the floor %2 px").arg(height).arg(floorHeight)));
        }
}

void tst_MainWindow::metalRateShowsWhole_data()
{
    QTest::addColumn<QString>("metal");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("rate"); // in US form, where the test names it
    for (const char *listName : {"List1", "List2"}) {
        // What one dollar buys, from 258.736 dollars an ounce: wider than the box at its own size.
        QTest::addRow("Gold, %s", listName) << "Gold" << listName << "0.00386494";
        // For these no rate is named; the empty string limits the test to how the box draws
        // whatever it holds.
        for (const char *metal : {"Silver", "Platinum", "Palladium"})
            QTest::addRow("%s, %s", metal, listName) << metal << listName << QString();
    }
}

void tst_MainWindow::metalRateShowsWhole()
{
    QFETCH(QString, metal);
    QFETCH(QString, listName);
    QFETCH(QString, rate);
    clickItem(listName.toLatin1().constData(), metal);
    QLineEdit *edit = box(listName == u"List1" ? "MaskEntry" : "MaskEntry2");
    if (!rate.isEmpty())
        QCOMPARE(edit->text(), fromUsForm(rate));
    // A focused box could show its cursor, and the extra pixels would spoil the comparison with
    // the text alone.
    QVERIFY(!edit->hasFocus());
    // By the painted pixels: the box shows the whole figure, first digit included, as the text alone draws.
    QString why;
    const QPalette &palette = edit->palette();
    QVERIFY2(showsTextFromItsStart(edit->grab().toImage(), insideLineEdit(edit), edit->text(), edit->font(),
                                   palette.color(QPalette::Text), palette.color(QPalette::Base), true, &why),
             qPrintable(edit->text() + QStringLiteral(": ") + why));
}

void tst_MainWindow::hourglassWhileHandlersRun_data()
{
    QTest::addColumn<QString>("origin"); // picked first, if any
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("list"); // the pick to watch, or none for Calculate
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("message");
    auto row = [](const char *name, const char *origin, const char *destination, const char *list, const char *country,
                  bool message) {
        QTest::newRow(name) << QString::fromLatin1(origin) << QString::fromLatin1(destination)
                            << QString::fromLatin1(list) << QString::fromLatin1(country) << message;
    };
    row("origin pick", "", "", "List1", "Albania", false);
    row("destination pick", "", "", "List2", "Albania", false);
    row("Calculate filling the table", "United Arab Emirates", "Albania", "", "", false);
    row("Calculate showing a message", "Albania", "Albania", "", "", true);
}

void tst_MainWindow::hourglassWhileHandlersRun()
{
    QFETCH(QString, origin);
    QFETCH(QString, destination);
    QFETCH(QString, list);
    QFETCH(QString, country);
    QFETCH(bool, message);
    if (!origin.isEmpty())
        clickItem("List1", origin);
    if (!destination.isEmpty())
        clickItem("List2", destination);
    // The picks above also asked for printers. Their pointers are dropped so that only the handler
    // under watch is left in the list.
    m_probeCursors.clear();

    // A real message box: its own event loop lets a timer look at the pointers while it is up.
    platform::recordMessages(!message);
    const auto record = qScopeGuard([] { platform::recordMessages(true); });
    bool shown = false;
    // Both start at the opposite of what is expected, so a value that was not filled in cannot
    // pass.
    Qt::CursorShape windowCursor = Qt::ArrowCursor;
    Qt::CursorShape boxCursor = Qt::WaitCursor;
    if (message) {
        // Started before the command, because triggering it does not return until the box closes.
        // The timer then fires inside the box's own event loop, and closing the box lets the
        // command finish.
        QTimer::singleShot(0, this, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            shown = true;
            windowCursor = m_window->cursor().shape();
            boxCursor = box->cursor().shape();
            box->close();
        });
    }
    if (list.isEmpty())
        action("mnuCalculate")->trigger();
    else
        clickItem(list.toLatin1().constData(), country);

    // Exactly one probe, made while the window showed the hourglass. A handler that asks for the
    // printers before setting the pointer, or asks twice, fails here.
    QCOMPARE(m_probeCursors, QList<Qt::CursorShape>{Qt::WaitCursor});
    if (message) {
        QVERIFY(shown);
        QCOMPARE(windowCursor, Qt::WaitCursor);
        // The box itself is for reading, not waiting.
        QCOMPARE(boxCursor, Qt::ArrowCursor);
    }
    verifyNormalPointer();
}

void tst_MainWindow::chartDataCarriesTheRatesAsUsed()
{
    clickItem("List1", QStringLiteral("Ethiopia"));
    clickItem("List2", QStringLiteral("United States"));
    QCOMPARE(box("MaskEntry")->text(), fromUsForm("8.268"));

    // Before Calculate the data already describes the picked countries and their rates; it is
    // merely marked as not calculated.
    card::ChartData before = m_window->chartData();
    QVERIFY(!before.calculated);
    QCOMPARE(before.origin.country, QStringLiteral("Ethiopia"));
    QCOMPARE(before.origin.rateText, fromUsForm("8.268"));
    QVERIFY(before.origin.builtInRate);

    action("mnuCalculate")->trigger();
    // 1 / 8.268, not 1 / 8268: the German "8,268" is eight point two six eight.
    QCOMPARE(cell(1, 1), fromUsForm("0.12"));
    QCOMPARE(cell(20, 3), fromUsForm("12.09"));
    card::ChartData data = m_window->chartData();
    QVERIFY(data.calculated);
    QCOMPARE(data.printed, QDate::currentDate());
    QCOMPARE(data.origin.code, QStringLiteral("ETB"));
    QCOMPARE(data.origin.rateText, fromUsForm("8.268"));
    // Text that cannot be read as a number turns into 0 and fails. Reading the locale's form back
    // must give the exact value.
    QCOMPARE(ParseStrictNumber(data.origin.rateText).value_or(0), 8.268);
    QVERIFY(data.origin.builtInRate);
    QCOMPARE(data.destination.country, QStringLiteral("United States"));
    QCOMPARE(data.destination.code, QStringLiteral("USD"));
    QCOMPARE(data.destination.rateText, QStringLiteral("1"));
    QCOMPARE(data.origin.name, QStringLiteral("Ethiopian Birrs"));
    // The back of the chart is asked from what Calculate read.
    QCOMPARE(data.input.originCountry, QStringLiteral("Ethiopia"));
    QCOMPARE(data.input.originRate, fromUsForm("8.268"));
    QCOMPARE(data.input.destinationRate, QStringLiteral("1"));
    // The heading row is compared too, so the chart carries the complete table of 21 by 4 as
    // shown.
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(data.cells[std::size_t(r)][std::size_t(c)], cell(r, c));

    // A typed rate charts as typed; typing alone does not change what was calculated.
    QLineEdit *dest = box("MaskEntry2");
    clickInto(dest);
    dest->selectAll();
    QTest::keyClicks(dest, fromUsForm("1.5"));
    // The data keeps the rate of the last Calculate, though the box now holds another. Otherwise
    // the chart would show a rate its equivalents were not calculated with.
    QCOMPARE(m_window->chartData().destination.rateText, QStringLiteral("1"));
    QCOMPARE(m_window->chartData().input.destinationRate, QStringLiteral("1"));
    action("mnuCalculate")->trigger();
    data = m_window->chartData();
    QCOMPARE(data.destination.rateText, fromUsForm("1.5"));
    // The mark is kept for each side separately: changing the destination leaves the origin's rate
    // as built in.
    QVERIFY(!data.destination.builtInRate);
    QVERIFY(data.origin.builtInRate);
    // 1.5 / 8.268 = 0.181.
    QCOMPARE(cell(1, 1), fromUsForm("0.18"));
}

namespace {

// The grey of a cell's darkest pixel as drawn: near black for text in full, about 128 when dimmed.
int darkestGrey(QTableWidget *g, int row, int col)
{
    const QImage image = g->viewport()->grab(g->visualItemRect(g->item(row, col))).toImage();
    // Starts at white, so a cell without text gives the grey of its background. The darkest pixel
    // is used because the edges of letters are blended into the background.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

QString originDiffers(const char *holds, const char *used)
{
    // Both rates are given in US form and written in the running locale, as the window writes
    // them.
    return "The origin box holds " + fromUsForm(holds) + "; this card was calculated with " + fromUsForm(used) +
           ". Close this preview and choose Calculate to use " + fromUsForm(holds) + ".";
}
} // namespace

void tst_MainWindow::printNoticeFollowsTheBoxes_data()
{
    QTest::addColumn<QStringList>("steps"); // "calculate", or "MaskEntry=text" typed over a box's text
    QTest::addColumn<QString>("message");   // Calculate's, if any
    QTest::addColumn<QString>("notice");    // above the preview's page; empty: none
    QTest::addColumn<bool>("dimmed");       // the equivalents, in the window

    // Algeria's built-in 77.45 to Albania's 143; rates are written the US way.
    const QString notCalculated = "This card shows the amounts only: the table has not been calculated yet. Close "
                                  "this preview and choose Calculate to fill in the equivalents.";
    // Without equivalents there is nothing to dim, so the notice alone tells that the card is
    // incomplete.
    QTest::newRow("before any Calculate") << QStringList() << QString() << notCalculated << false;
    QTest::newRow("rate typed before Calculate") << QStringList{"MaskEntry=140"} << QString() << notCalculated << false;
    QTest::newRow("calculated") << QStringList{"calculate"} << QString() << QString() << false;
    QTest::newRow("rate typed without Calculate")
        << QStringList{"calculate", "MaskEntry=140"} << QString() << originDiffers("140", "77.45") << true;
    QTest::newRow("typed rate calculated")
        << QStringList{"calculate", "MaskEntry=140", "calculate"} << QString() << QString() << false;
    // The rates are compared as numbers: 140.00 differs from 140 as text but gives the same table.
    QTest::newRow("the same rate written otherwise")
        << QStringList{"MaskEntry=140", "calculate", "MaskEntry=140.00"} << QString() << QString() << false;
    QTest::newRow("typed back to the rate calculated")
        << QStringList{"calculate", "MaskEntry=140", "MaskEntry=77.45"} << QString() << QString() << false;
    // The box gets the catalogue's rate back, while the table keeps the equivalents of 140.
    QTest::newRow("refused rate") << QStringList{"MaskEntry=140", "calculate", "MaskEntry=abc", "calculate"}
                                  << checkRate("abc", fromUsForm("77.45")) << originDiffers("77.45", "140") << true;
    QTest::newRow("destination typed")
        << QStringList{"calculate", "MaskEntry2=150"} << QString()
        << "The destination box holds 150; this card was calculated with 143. Close this preview and choose "
           "Calculate to use 150."
        << true;
    // Nothing follows the equals sign, so the box is cleared and left blank. The notice then
    // cannot name a rate to use and asks for one.
    QTest::newRow("box emptied") << QStringList{"calculate", "MaskEntry2="} << QString()
                                 << "The destination box is empty; this card was calculated with 143. Close this "
                                    "preview, type a rate and choose Calculate."
                                 << true;
}

void tst_MainWindow::printNoticeFollowsTheBoxes()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    QFETCH(QString, notice);
    QFETCH(bool, dimmed);

    clickItem("List1", QStringLiteral("Algeria"));
    clickItem("List2", QStringLiteral("Albania"));
    for (const QString &step : steps) {
        if (step == u"calculate") {
            action("mnuCalculate")->trigger();
            continue;
        }
        // Each step splits at its first equals sign into the name of the box and the text to type.
        QLineEdit *edit = box(qPrintable(step.section(u'=', 0, 0)));
        clickInto(edit);
        edit->selectAll();
        // Deleting first covers a step with an empty text, for which keyClicks would send nothing
        // and the old rate would stay.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, fromUsForm(step.section(u'=', 1)));
    }
    QCOMPARE(platform::takeRecordedMessages(), message.isEmpty() ? QStringList() : QStringList{message});

    // Dimmed as drawn, beside the amounts in full black; the texts stay as calculated.
    const QString equivalent = cell(1, 1);
    // Rows that do not calculate have no equivalents, and blank cells would say nothing about
    // dimming.
    if (!equivalent.isEmpty()) {
        QVERIFY(darkestGrey(grid(), 1, 0) < 60);
        // Checks both directions: above 90 when dimmed, 90 or below when not. The amount in column
        // 0 has to stay below 60 either way.
        QVERIFY2((darkestGrey(grid(), 1, 1) > 90) == dimmed, qPrintable(QString::number(darkestGrey(grid(), 1, 1))));
        QVERIFY2((darkestGrey(grid(), 20, 3) > 90) == dimmed, qPrintable(QString::number(darkestGrey(grid(), 20, 3))));
    }
    QCOMPARE(cell(1, 1), equivalent);

    // Print: the preview opens with the notice above its page, read as its description. (Where the
    // focus lands is checked on a real display: this one is too small for the whole tool bar.)
    QString shownNotice, description;
    bool noticeShown = false, opened = false;
    // Set up before the command for the same reason as with the message box: the preview is modal
    // and holds up the trigger until it is closed. The texts are copied out while it is open.
    QTimer::singleShot(0, this, [&] {
        QWidget *preview = QApplication::activeModalWidget();
        if (!preview)
            return;
        opened = true;
        auto *label = preview->findChild<QLabel *>(QStringLiteral("chartNotice"));
        // A label that is absent counts as not visible, so the preview may either hide it or leave
        // it out.
        noticeShown = label && label->isVisible();
        shownNotice = label ? label->text() : QString();
        description = preview->accessibleDescription();
        preview->close();
    });
    action("mnuPrint")->trigger();
    QVERIFY(opened);
    QCOMPARE(noticeShown, !notice.isEmpty());
    if (!notice.isEmpty()) {
        QCOMPARE(shownNotice, notice);
        QCOMPARE(description, notice);
    } else {
        QCOMPARE(description, QStringLiteral("Print preview of the currency chart"));
    }
}

void tst_MainWindow::menuCommandsReachTheirWindows()
{
    {
        UrlRecorder browser;
        action("mnuDatabank")->trigger();
        QCOMPARE(browser.urls, QList<QUrl>{QUrl(QStringLiteral("https://www.travamint.org/databank.htm"))});
    }

    // About and Print open modal windows; each closes here as soon as it shows.
    clickItem("List1", QStringLiteral("Albania"));
    for (const char *name : {"mnuAbout", "mnuPrint"}) {
        bool shown = false;
        QString seenName;
        QWidget *seenOwner = nullptr;
        QTimer::singleShot(0, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            shown = true;
            seenName = modal->objectName();
            seenOwner = modal->parentWidget();
            modal->close();
        });
        action(name)->trigger();
        QVERIFY2(shown, name);
        if (qstrcmp(name, "mnuAbout") == 0)
            QCOMPARE(seenName, QStringLiteral("AboutROVA"));
        else
            QCOMPARE(seenOwner, m_window.get());
    }
    verifyNormalPointer();
}

void tst_MainWindow::exitClosesTheWindow()
{
    action("mnuExit")->trigger();
    // Closing hides the window but must not delete it, because m_window still owns it and cleanup
    // destroys it.
    QVERIFY(!m_window->isVisible());
}

// Supplies main with a QApplication and runs the slots. The moc output is included below because
// the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
