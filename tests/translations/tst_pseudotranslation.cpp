// SPDX-License-Identifier: GPL-3.0-or-later
// Every window, dialog and message of the program, opened as a traveller opens them, twice: in English,
// then under the pseudo-translation, in which every text of the catalogue is marked ⟦…⟧, accented and a
// third longer. The second look fails on a text that does not come from the catalogue (no mark, or
// English words beside the marks), on two texts of the catalogue put together in code, on a text cut
// short (a mark without its pair), on a text its control shows only in part, on controls that
// overlap where they did not in English, and on a control of a window laid out in twips that moved.
// The English look comes first and must fit too, and a text kept from it, as a static would keep it,
// shows unmarked in the second. The catalogue notes every text of ours asked for and not found: a
// text filed by lupdate under another context than the one tr() asks for at run time.

#include "app/frmconvertDemo.h"
#include "card/feebox.h"
#include "catalogue/catalogue.h"
#include "modal.h"
#include "platform/printers.h"
#include "pseudocatalogue.h"
#include "rates/keptrates.h"
#include "rates/successors.h"
#include "temporaryhome.h"
#include "testsupport.h"
#include "todaysfixture.h"
#include "ui/aboutwindow.h"
#include "ui/creditswindow.h"
#include "ui/helpviewer/helploader.h"
#include "ui/hints.h"
#include "windowparts.h"
#include "windowsight.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>
#include <memory>

using namespace travamint;
using travamint::app::frmconvertDemo;

namespace {

const QChar Open = u'\u27e6';
const QChar Close = u'\u27e7';

// What a window may show beside the catalogue's texts: the catalogue's (and the successor table's)
// names, unit lines, countries and currency codes, which stay as they are in every language; the
// locale's month and day names in the dates; and the names of keys in a shortcut, which are Qt's.
struct Exempt {
    QStringList phrases;
    QSet<QString> words;
};

Exempt exemptions(const PseudoCatalogue &catalogue)
{
    Exempt exempt;
    QSet<QString> phrases(catalogue::countryNames().cbegin(), catalogue::countryNames().cend());
    for (const catalogue::CurrencyEntry &entry : catalogue::entries()) {
        phrases << entry.Currency.toString() << entry.Description.toString();
        exempt.words << entry.CODE.toString();
    }
    for (const rates::Successor &row : rates::successors()) {
        exempt.words << row.from.toString() << row.unitOf.toString() << row.code.toString();
        if (const rates::TodaysCurrency *today = rates::todaysCurrency(row.code))
            phrases << today->unitLine.toString() << today->name.toString() << today->noun.toString();
    }
    exempt.phrases = QStringList(phrases.cbegin(), phrases.cend());
    for (const QLocale &locale : {QLocale(), QLocale::system(), QLocale::c()})
        for (const QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (int m = 1; m <= 12; ++m)
                exempt.words << locale.monthName(m, form) << locale.standaloneMonthName(m, form);
            for (int d = 1; d <= 7; ++d)
                exempt.words << locale.dayName(d, form) << locale.standaloneDayName(d, form);
        }
    const QHash<QString, QSet<QString>> qt = catalogue.qtTexts();
    for (auto it = qt.cbegin(); it != qt.cend(); ++it)
        if (it.value().contains(QStringLiteral("QShortcut")))
            exempt.words << it.key();
    return exempt;
}

// Whether a marked text ends a sentence: with its own stop, which the pseudo-translation keeps after
// its filler, or with a text in it that does ("Could not fetch %1: %2", %2 a sentence).
bool wholeSentence(QString span)
{
    // The filler pseudotranslate.py puts at the end of a text that ends with none.
    static const QString filler =
        QStringLiteral("\u0175\u00e9\u013a\u013a \u00f1\u00e9\u0175 \u0155\u00f6\u00fc\u0163\u00e9 "
                       "\u0125\u00f6\u0163\u00e9\u013a \u0161\u0163\u00e1\u0163\u00ed\u00f6\u00f1 ")
            .repeated(4);
    for (qsizetype length = filler.size(); length > 0; --length)
        if (const QString tail = u' ' + filler.left(length).trimmed(); span.endsWith(tail)) {
            span.chop(tail.size());
            break;
        }
    if (span.isEmpty())
        return false;
    if (QStringLiteral(".!?\u2026").contains(span.back()))
        return true;
    if (span.back() != Close)
        return false;
    int depth = 0;
    for (qsizetype i = span.size() - 1; i >= 0; --i) {
        depth += span[i] == Close ? 1 : span[i] == Open ? -1 : 0;
        if (depth == 0)
            return wholeSentence(span.mid(i + 1, span.size() - i - 2));
    }
    return false;
}

// What is wrong with a text a window shows under the pseudo-translation; nothing when it is whole and
// the catalogue's, or not the catalogue's to give.
QStringList textProblems(const QString &shown, const QHash<QString, QSet<QString>> &qtTexts, const Exempt &exempt)
{
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    static const QRegularExpression isolate(QStringLiteral("\u2068[^\u2069]*\u2069"));
    static const QRegularExpression path(QStringLiteral("\\S*/\\S*"));
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QString text = shown;
    text.replace(mnemonic, QStringLiteral("\\1"));
    if (qtTexts.contains(shown) || qtTexts.contains(text))
        return {};
    // What the traveller typed or chose, as a file's name, stands isolated in a sentence; a path
    // given by the system may not.
    text.remove(isolate);
    text.remove(path);
    QStringList problems;
    // Each text of the catalogue the window's text holds at its top level, by how it ends: whole
    // sentences may stand side by side, but a text that is no sentence of its own needs the rest of
    // its sentence from the catalogue too, not from the code.
    QStringList spans;
    int depth = 0;
    qsizetype start = 0;
    bool unpaired = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == Open && depth++ == 0)
            start = i + 1;
        if (text[i] == Close && --depth == 0)
            spans << text.mid(start, i - start);
        unpaired = unpaired || depth < 0;
    }
    if (unpaired || depth > 0)
        problems << QStringLiteral("cut short, a mark has lost its pair");
    if (!spans.isEmpty())
        spans.removeLast();
    for (const QString &span : std::as_const(spans))
        if (!wholeSentence(span))
            problems << QStringLiteral("a part of a sentence put together with another in code");
    const auto englishWords = [&](const QString &t) {
        QStringList found;
        for (auto it = word.globalMatch(t); it.hasNext();) {
            const QString w = it.next().captured();
            const bool ascii = std::all_of(w.cbegin(), w.cend(), [](QChar c) { return c.unicode() < 0x80; });
            if (w.size() > 1 && ascii && !exempt.words.contains(w))
                found << w;
        }
        return found;
    };
    if (englishWords(text).isEmpty())
        return problems;
    // The names as the catalogue writes them, a label's "&&" read as the "&" it shows; and Qt's texts
    // within ours, such as a system's reason.
    QStringList phrases = exempt.phrases;
    for (auto it = qtTexts.cbegin(); it != qtTexts.cend(); ++it)
        if (it.key().size() > 3)
            phrases << it.key();
    // Longest first, so that a phrase goes before a shorter one inside it.
    std::sort(phrases.begin(), phrases.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QString rest = shown;
    rest.remove(isolate);
    rest.remove(path);
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString &phrase : std::as_const(phrases))
            rest.replace(phrase, QStringLiteral(" "));
        rest.replace(mnemonic, QStringLiteral("\\1"));
    }
    if (const QStringList english = englishWords(rest); !english.isEmpty())
        problems << QStringLiteral("not from the catalogue: ") + english.join(u' ');
    return problems;
}

// The notice the window shows now, waited for; none when none comes up.
QMessageBox *shownNotice(QWidget *window)
{
    QMessageBox *shown = nullptr;
    const bool came = QTest::qWaitFor([&] {
        for (QMessageBox *box : window->findChildren<QMessageBox *>(QStringLiteral("travamintMessage")))
            if (box->isVisible())
                shown = box;
        return shown != nullptr;
    });
    return came ? shown : nullptr;
}

} // namespace

class tst_PseudoTranslation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void textsJudged_data();
    void textsJudged();
    void mainWindow();
    void hints();
    void todaysRates();
    void messages();
    void keptRatesUnusable();
    void convertWindow();
    void printPreview();
    void aboutAndCredits();
    void help();

private:
    // The scene in English, then under the pseudo-translation, and what the second look finds wrong.
    // A control whose path starts with one of fixed must stand where it stood in English.
    void compare(const std::function<WindowSight()> &scene, const QStringList &fixed = {});

    std::unique_ptr<frmconvertDemo> openMainWindow();
    void pickAndCalculate(frmconvertDemo *window, const QString &from, const QString &to);
    // Runs step in the modal window named name that trigger brings up, then closes it; false when
    // none came up.
    bool inModal(const QString &name, const std::function<void()> &trigger, const std::function<void(QWidget *)> &step);

    PseudoCatalogue m_catalogue;
};

void tst_PseudoTranslation::initTestCase()
{
    failOnQtWarnings();
    QVERIFY2(m_catalogue.load(QStringLiteral(TRAVAMINT_PSEUDO_QM)), TRAVAMINT_PSEUDO_QM);
    // Installed from the start, for Qt's texts: those it looks up once and keeps are noted too.
    QCoreApplication::installTranslator(&m_catalogue);
    rates::frmRates::setFetchModuleFolder(qEnvironmentVariable("TRAVAMINT_BIN_DIR"));
    platform::setPrinterProbe([] { return std::optional<bool>(true); });
}

void tst_PseudoTranslation::cleanup()
{
    m_catalogue.setMarking(false);
}

void tst_PseudoTranslation::compare(const std::function<WindowSight()> &scene, const QStringList &fixed)
{
    // Rates brought in are kept for the next start: each run starts from none.
    const auto run = [&] {
        const TemporaryHome home(false);
        return scene();
    };
    m_catalogue.setMarking(false);
    const WindowSight english = run();
    QVERIFY2(english.cutOff.isEmpty(), qPrintable(QStringLiteral("In English: ") + english.cutOff.join(u'\n')));

    m_catalogue.forgetMissed();
    m_catalogue.setMarking(true);
    const WindowSight pseudo = run();
    m_catalogue.setMarking(false);

    QStringList problems;
    const Exempt exempt = exemptions(m_catalogue);
    const QHash<QString, QSet<QString>> qt = m_catalogue.qtTexts();
    for (const WindowSight::Text &t : pseudo.texts)
        for (const QString &problem : textProblems(t.text, qt, exempt))
            problems << QStringLiteral("%1: %2: \"%3\"").arg(t.where, problem, t.text);
    for (const QString &cut : pseudo.cutOff)
        problems << QStringLiteral("does not fit: ") + cut;
    for (const QString &overlap : pseudo.overlaps)
        if (!english.overlaps.contains(overlap))
            problems << QStringLiteral("overlaps: ") + overlap;
    for (auto it = pseudo.places.cbegin(); it != pseudo.places.cend(); ++it) {
        const bool isFixed = std::any_of(fixed.cbegin(), fixed.cend(), [&](const QString &f) {
            return it.key().section(QStringLiteral(": "), 1).startsWith(f);
        });
        const auto place = [](const QRect &r) {
            return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        if (isFixed && english.places.value(it.key()) != it.value())
            problems << QStringLiteral("moved: %1 from %2 to %3")
                            .arg(it.key(), place(english.places.value(it.key())), place(it.value()));
    }
    for (const QString &missed : m_catalogue.missed())
        problems << QStringLiteral("asked for and not in the catalogue: ") + missed;
    // One line each: QtTest cuts a long message short.
    for (const QString &problem : problems)
        qInfo("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems, each said above").arg(problems.size())));
}

std::unique_ptr<frmconvertDemo> tst_PseudoTranslation::openMainWindow()
{
    auto window = std::make_unique<frmconvertDemo>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the main window did not become active");
    return window;
}

void tst_PseudoTranslation::pickAndCalculate(frmconvertDemo *window, const QString &from, const QString &to)
{
    clickCountry(namedChild<QListWidget>(window, "List1"), from);
    clickCountry(namedChild<QListWidget>(window, "List2"), to);
    namedChild<QAction>(window, "mnuCalculate")->trigger();
}

bool tst_PseudoTranslation::inModal(const QString &name, const std::function<void()> &trigger,
                                    const std::function<void(QWidget *)> &step)
{
    const auto ran = onModal(name, [&](QWidget *modal) {
        if (!QTest::qWaitFor([&] { return modal->isActiveWindow(); }))
            qWarning("%s did not become active", qPrintable(name));
        step(modal);
        static_cast<QDialog *>(modal)->reject();
    });
    trigger();
    // A window the trigger opens later, as a fetch's message, still counts.
    return QTest::qWaitFor([&] { return *ran; });
}

// The window as it opens, with two countries picked and the table calculated.
void tst_PseudoTranslation::mainWindow()
{
    compare(
        [&] {
            WindowSight sight;
            const auto window = openMainWindow();
            sight.add(QStringLiteral("opened"), look(window.get()));
            pickAndCalculate(window.get(), QStringLiteral("United Arab Emirates"), QStringLiteral("Albania"));
            sight.add(QStringLiteral("calculated"), look(window.get()));
            return sight;
        },
        {QStringLiteral("frmconvertDemo/client"), QStringLiteral("frmconvertDemo/StatusBar1")});
}

// Every hint of the status bar, the pointer over its control, and the note on a paste too long for a
// rate box.
void tst_PseudoTranslation::hints()
{
    compare([&] {
        WindowSight sight;
        const auto window = openMainWindow();
        pickAndCalculate(window.get(), QStringLiteral("Germany"), QStringLiteral("Japan"));
        auto *panel = namedChild<QLabel>(window.get(), "panelHint");
        QMenuBar *bar = window->menuBar();
        for (const ui::HintRow &row : ui::hintTable()) {
            panel->clear();
            if (row.objectName == window->objectName()) {
                QTest::mouseMove(window->centralWidget(), QPoint(2, 200));
            } else if (auto *command = window->findChild<QAction *>(row.objectName);
                       command && bar->actions().contains(command)) {
                QTest::mouseMove(bar, bar->actionGeometry(command).center());
            } else {
                auto *control = namedChild<QWidget>(window.get(), qPrintable(row.objectName));
                auto *area = qobject_cast<QAbstractScrollArea *>(control);
                QWidget *target = area ? area->viewport() : control;
                QTest::mouseMove(target, target->rect().center());
            }
            sight.add(QStringLiteral("over ") + row.objectName, lookAt(panel));
            if (!row.text.isEmpty() && panel->text().isEmpty())
                sight.texts.append({QStringLiteral("over ") + row.objectName, QStringLiteral("no hint shown")});
        }
        QGuiApplication::clipboard()->setText(QString(80, u'7'));
        auto *box = namedChild<QLineEdit>(window.get(), "MaskEntry");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        sight.add(QStringLiteral("paste refused"), lookAt(panel));
        return sight;
    });
}

// The rates window before and after rates come in from a file, with its messages on a file that
// holds none and on a fetch that fails, and the main window with the rates: each side's note on what
// replaced its currency, the line of the rates in use, a typed rate's mark.
void tst_PseudoTranslation::todaysRates()
{
    compare(
        [&] {
            WindowSight sight;
            const auto message = [&](const QString &state, const std::function<void()> &trigger) {
                if (!inModal(QStringLiteral("travamintMessage"), trigger,
                             [&](QWidget *box) { sight.add(state, look(box)); }))
                    sight.texts.append({state, QStringLiteral("no message came up")});
            };
            QTemporaryDir files;
            QFile notRates(files.filePath(QStringLiteral("rates.xml")));
            if (!notRates.open(QIODevice::WriteOnly) || notRates.write("<html>no rates</html>") < 0)
                qWarning("no file");
            notRates.close();
            // Nothing listens on port 1 of this computer.
            rates::frmRates::setSourceAddresses({QUrl(QStringLiteral("http://127.0.0.1:1/eurofxref-daily.xml")),
                                                 QUrl(QStringLiteral("http://127.0.0.1:1/usd.json"))});
            const auto sources = qScopeGuard([] { rates::frmRates::setSourceAddresses({}); });
            const auto window = openMainWindow();
            if (!inModal(
                    QStringLiteral("frmRates"), [&] { namedChild<QAction>(window.get(), "mnuRates")->trigger(); },
                    [&](QWidget *dialog) {
                        sight.add(QStringLiteral("rates window"), look(dialog));
                        // A file that holds no rates: the window says why in a message.
                        onModal(QStringLiteral("ratesFileDialog"),
                                [&](QWidget *files) { answerFileDialog(files, notRates.fileName()); });
                        message(QStringLiteral("not a rates file"),
                                [&] { QTest::mouseClick(namedChild<QPushButton>(dialog, "cmdFile"), Qt::LeftButton); });
                        // A fetch the server refuses: said in a message, and the other source offered.
                        message(QStringLiteral("fetch failed"), [&] {
                            QTest::mouseClick(namedChild<QPushButton>(dialog, "cmdFetch"), Qt::LeftButton);
                        });
                        sight.add(QStringLiteral("rates window after the fetch"), look(dialog));
                    }))
                qWarning("no rates window");
            // The offscreen platform makes no window active once a dialog has closed.
            window->activateWindow();
            if (!QTest::qWaitFor([&] { return window->isActiveWindow(); }))
                qWarning("the main window did not become active again");
            if (!todaysfixture::bringInRatesFile(window.get(), todaysfixture::Fixture, [&](QWidget *dialog) {
                    sight.add(QStringLiteral("rates window with rates"), look(dialog));
                }))
                qWarning("no rates window for the file");
            pickAndCalculate(window.get(), QStringLiteral("Germany"), QStringLiteral("Japan"));
            sight.add(QStringLiteral("with today's rates"), look(window.get()));
            auto *rate = namedChild<QLineEdit>(window.get(), "MaskEntry2");
            rate->setFocus();
            rate->selectAll();
            QTest::keyClicks(rate, QStringLiteral("123"));
            sight.add(QStringLiteral("a typed rate"), look(window.get()));
            return sight;
        },
        {QStringLiteral("frmconvertDemo/client"), QStringLiteral("frmconvertDemo/StatusBar1")});
}

// Calculate's messages: no origin picked, the same country twice, a blank rate and a refused one.
void tst_PseudoTranslation::messages()
{
    compare([&] {
        WindowSight sight;
        const auto window = openMainWindow();
        auto *from = namedChild<QListWidget>(window.get(), "List1");
        auto *to = namedChild<QListWidget>(window.get(), "List2");
        auto *rate = namedChild<QLineEdit>(window.get(), "MaskEntry");
        auto *calculate = namedChild<QAction>(window.get(), "mnuCalculate");
        const auto message = [&](const QString &state) {
            if (!inModal(
                    QStringLiteral("travamintMessage"), [&] { calculate->trigger(); },
                    [&](QWidget *box) { sight.add(state, look(box)); }))
                sight.texts.append({state, QStringLiteral("no message came up")});
        };
        clickCountry(to, QStringLiteral("Japan"));
        message(QStringLiteral("no origin"));
        clickCountry(from, QStringLiteral("Japan"));
        message(QStringLiteral("the same country"));
        clickCountry(from, QStringLiteral("Germany"));
        rate->clear();
        message(QStringLiteral("a blank rate"));
        rate->setText(QStringLiteral("1,2,3"));
        message(QStringLiteral("a refused rate"));
        return sight;
    });
}

// The rates kept from the last run that cannot be used, said once the window is up; and a fee that
// cannot be kept.
void tst_PseudoTranslation::keptRatesUnusable()
{
    compare([&] {
        WindowSight sight;
        const QString kept = rates::keptRatesPath();
        QDir().mkpath(QFileInfo(kept).path());
        QFile file(kept);
        if (!file.open(QIODevice::WriteOnly) || file.write("{ damaged") < 0)
            qWarning("no kept file");
        file.close();
        const auto window = openMainWindow();
        QMessageBox *notice = shownNotice(window.get());
        if (notice) {
            sight.add(QStringLiteral("kept rates unusable"), look(notice));
            notice->close();
        } else {
            sight.texts.append({QStringLiteral("kept rates unusable"), QStringLiteral("no notice came up")});
        }
        // A folder where the kept file should be: the fee cannot be kept.
        QFile::remove(kept);
        QDir().mkpath(kept + QStringLiteral("/x"));
        namedChild<QAction>(window.get(), "mnuConvert")->trigger();
        auto *fee = window->findChild<QLineEdit *>(QStringLiteral("feeBox"));
        fee->setFocus();
        fee->selectAll();
        QTest::keyClicks(fee, QStringLiteral("2"));
        notice = shownNotice(window.get());
        if (notice)
            sight.add(QStringLiteral("fee unkept"), look(notice));
        else
            sight.texts.append({QStringLiteral("fee unkept"), QStringLiteral("no notice came up")});
        return sight;
    });
}

// Convert before and after a pair, with an amount, a refused amount and a refused fee.
void tst_PseudoTranslation::convertWindow()
{
    compare([&] {
        WindowSight sight;
        const auto window = openMainWindow();
        namedChild<QAction>(window.get(), "mnuConvert")->trigger();
        auto *convert = namedChild<QDialog>(window.get(), "frmConvert");
        if (!QTest::qWaitForWindowExposed(convert))
            qWarning("Convert did not show");
        sight.add(QStringLiteral("no pair"), look(convert));
        pickAndCalculate(window.get(), QStringLiteral("Germany"), QStringLiteral("Japan"));
        auto *amount = namedChild<QLineEdit>(convert, "amountFrom");
        QTest::keyClicks(amount, QStringLiteral("12"));
        sight.add(QStringLiteral("an amount"), look(convert));
        QTest::keyClicks(amount, QStringLiteral("x"));
        auto *fee = namedChild<QLineEdit>(convert, "feeBox");
        QTest::keyClicks(fee, QStringLiteral("x"));
        sight.add(QStringLiteral("refused"), look(convert));
        return sight;
    });
}

// The print preview before Calculate, with its notice, a refused fee, and the phone picture saved and
// not saved.
void tst_PseudoTranslation::printPreview()
{
    compare([&] {
        WindowSight sight;
        const auto window = openMainWindow();
        clickCountry(namedChild<QListWidget>(window.get(), "List1"), QStringLiteral("Germany"));
        clickCountry(namedChild<QListWidget>(window.get(), "List2"), QStringLiteral("Japan"));
        if (!inModal(
                QStringLiteral("chartPreview"), [&] { namedChild<QAction>(window.get(), "mnuPrint")->trigger(); },
                [&](QWidget *preview) {
                    sight.add(QStringLiteral("preview"), look(preview));
                    auto *fee = namedChild<QLineEdit>(preview, "feeBox");
                    fee->setFocus();
                    QTest::keyClicks(fee, QStringLiteral("x"));
                    sight.add(QStringLiteral("refused fee"), look(preview));
                    // The phone picture saved in the home folder, said below the page; and one that
                    // cannot be saved, said in a message.
                    auto *save = namedChild<QAction>(preview, "savePictureAction");
                    onModal(QStringLiteral("pictureDialog"), [&](QWidget *files) {
                        answerFileDialog(files, QDir::home().filePath(QStringLiteral("card.png")));
                    });
                    save->trigger();
                    sight.add(QStringLiteral("picture saved"), look(preview));
                    onModal(QStringLiteral("pictureDialog"),
                            [&](QWidget *files) { answerFileDialog(files, QStringLiteral("/proc/card.png")); });
                    if (!inModal(
                            QStringLiteral("travamintMessage"), [&] { save->trigger(); },
                            [&](QWidget *box) { sight.add(QStringLiteral("picture not saved"), look(box)); }))
                        sight.texts.append({QStringLiteral("picture not saved"), QStringLiteral("no message came up")});
                }))
            sight.texts.append({QStringLiteral("preview"), QStringLiteral("no preview came up")});
        return sight;
    });
}

void tst_PseudoTranslation::aboutAndCredits()
{
    compare(
        [&] {
            WindowSight sight;
            ui::AboutROVA about;
            about.show();
            if (!QTest::qWaitForWindowExposed(&about))
                qWarning("About did not show");
            sight.add(QStringLiteral("about"), look(&about));
            ui::frmMarquee credits;
            credits.show();
            if (!QTest::qWaitForWindowExposed(&credits))
                qWarning("the credits did not show");
            sight.add(QStringLiteral("credits"), look(&credits));
            return sight;
        },
        {QStringLiteral("AboutROVA")});
}

// The help window, but for the help's own pages, and the message it shows when the help file is missing.
void tst_PseudoTranslation::help()
{
    compare([&] {
        WindowSight sight;
        const QString bin = qEnvironmentVariable("TRAVAMINT_BIN_DIR");
        QMainWindow owner;
        owner.show();
        ui::showHelpTopicsFrom(&owner, bin, bin + QStringLiteral("/tv.qch"));
        auto *viewer = owner.findChild<QMainWindow *>(QStringLiteral("HelpViewer"));
        if (!viewer || !QTest::qWaitForWindowExposed(viewer))
            return sight;
        const auto helpsOwn = [](const QWidget *w) {
            return qobject_cast<const QTextBrowser *>(w) ||
                   QByteArray(w->metaObject()->className()).startsWith("QHelp");
        };
        sight.add(QStringLiteral("help"), look(viewer, helpsOwn));
        viewer->close();
        QTemporaryDir empty;
        QMainWindow other;
        other.show();
        ui::showHelpTopicsFrom(&other, empty.path(), empty.filePath(QStringLiteral("tv.qch")));
        if (auto *message = other.findChild<QWidget *>(QStringLiteral("HelpUnavailable")))
            sight.add(QStringLiteral("help unavailable"), look(message));
        else
            sight.texts.append({QStringLiteral("help unavailable"), QStringLiteral("no message came up")});
        return sight;
    });
}

// The judge of a text itself, on texts as the catalogue makes them and as code could spoil them, so
// that a judge that passes everything cannot pass for a working check.
void tst_PseudoTranslation::textsJudged_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("problem"); // the start of the one problem found, or empty
    const QString stale = QStringLiteral("⟦Ŵáŕñíñĝ: ţĥéšé ŕáţéš áŕé ⟦17 ďáýš öĺď ŵ⟧ ŵéĺĺ ñé.⟧");
    QTest::newRow("marked") << QStringLiteral("⟦&Cáĺçüĺáţé ŵ⟧") << QString();
    QTest::newRow("a name, a code and figures") << QStringLiteral("Germany DEM 1.95583") << QString();
    QTest::newRow("a name in a marked text") << QStringLiteral("⟦&Fŕöm Trinidad && Tobago (TTD): ŵé⟧") << QString();
    QTest::newRow("Qt's own") << QStringLiteral("OK") << QString();
    QTest::newRow("a path and the traveller's text")
        << QStringLiteral(
               "⟦Ţĥé ĥéĺp fíĺé /tmp/tv.qch çöüĺď ñöţ bé öpéñéď ⁨my rate⁩ ŵé.⟧")
        << QString();
    QTest::newRow("English") << QStringLiteral("NUM") << QStringLiteral("not from the catalogue: NUM");
    QTest::newRow("English beside the marks")
        << QStringLiteral("⟦Ŕáţéš ŵé⟧ built-in") << QStringLiteral("not from the catalogue: built in");
    QTest::newRow("English inside the marks")
        << QStringLiteral("⟦%1: typed ŵé⟧") << QStringLiteral("not from the catalogue: typed");
    QTest::newRow("two sentences") << QStringLiteral("⟦Íñ üšé: ÉÇB ŕáţéš ŵéĺĺ.⟧ ") + stale << QString();
    QTest::newRow("a sentence whose stop is its last part's")
        << QStringLiteral("⟦Çöüĺď ñöţ féţçĥ x: ⟦ţĥé šéŕvéŕ ŕéfüšéď ŵé.⟧ ŵéĺĺ⟧\n⟦Ţĥé ŕáţéš áŕé üñçĥáñĝéď ŵé.⟧")
        << QString();
    QTest::newRow("a part of a sentence before another")
        << QStringLiteral("⟦íš ďámáĝéď ŵ⟧ ") + stale << QStringLiteral("a part of a sentence");
    QTest::newRow("cut short") << QStringLiteral("⟦Büíĺţ-íñ…") << QStringLiteral("cut short");
}

void tst_PseudoTranslation::textsJudged()
{
    QFETCH(QString, shown);
    QFETCH(QString, problem);
    const QStringList problems =
        textProblems(shown, {{QStringLiteral("OK"), {QStringLiteral("QPlatformTheme")}}}, exemptions(m_catalogue));
    if (problem.isEmpty())
        QCOMPARE(problems, QStringList());
    else
        QVERIFY2(problems.size() == 1 && problems.first().startsWith(problem), qPrintable(problems.join(u'|')));
}

QTEST_MAIN(tst_PseudoTranslation)
#include "tst_pseudotranslation.moc"
