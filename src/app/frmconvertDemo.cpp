#include "app/frmconvertDemo.h"

#include "app/countrylist.h"
#include "app/flexgrid.h"
#include "app/statuspanels.h"
#include "catalogue/catalogue.h"
#include "platform/announce.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/frameextents.h"
#include "platform/hourglass.h"
#include "platform/icon.h"
#include "platform/messagebox.h"
#include "platform/printers.h"
#include "platform/twips.h"
#include "table/calculate.h"
#include "table/numbers.h"
#include "table/tiers.h"
#include "ui/about.h"
#include "ui/databank.h"
#include "ui/declares.h"
#include "ui/help.h"
#include "ui/hints.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QValidator>

using namespace travamint;
using platform::DestinationRed;
using platform::Grey;
using platform::OriginGreen;
using platform::setColour;
using platform::setColours;
using platform::twips;

namespace {

// Every text the window shows or tells a screen reader, in one place.
struct Texts {
    QString caption = frmconvertDemo::tr("Travamint");
    QString list1 = frmconvertDemo::tr("Select Country to convert from:");
    QString list2 = frmconvertDemo::tr("Select Country to convert to:");
    QString usd = frmconvertDemo::tr("1 USD =");
    QString rateTip1 = frmconvertDemo::tr("Origin Country Exchange Rate versus 1 USD. Enter changes to Rate here.");
    QString rateTip2 =
        frmconvertDemo::tr("Destination Country Exchange Rate versus 1 USD. Enter changes to Rate here.");
    QString calculate = frmconvertDemo::tr("&Calculate");
    QString databank = frmconvertDemo::tr("Internet &Databank");
    QString print = frmconvertDemo::tr("&Print");
    QString help = frmconvertDemo::tr("&Help");
    QString helpTopics = frmconvertDemo::tr("&Help Topics");
    QString about = frmconvertDemo::tr("&About Travamint");
    QString exit = frmconvertDemo::tr("E&xit");
    StatusPanels::Texts status{
        frmconvertDemo::tr("NUM"),
        frmconvertDemo::tr("Indicates if Num Lock key is on or off"),
        frmconvertDemo::tr("Num Lock is on"),
        frmconvertDemo::tr("Num Lock is off"),
        frmconvertDemo::tr("Today's date"),
        frmconvertDemo::tr("Hint"),
    };
    // Accessible names.
    QString countries = frmconvertDemo::tr("Countries");
    QString rates = frmconvertDemo::tr("Rates");
    QString origin = frmconvertDemo::tr("Country to convert from");
    QString destination = frmconvertDemo::tr("Country to convert to");
    QString codeFrom = frmconvertDemo::tr("Origin currency code");
    QString codeTo = frmconvertDemo::tr("Destination currency code");
    QString unitFrom = frmconvertDemo::tr("Origin currency units");
    QString unitTo = frmconvertDemo::tr("Destination currency units");
    QString rateFrom = frmconvertDemo::tr("Origin rate per 1 US dollar");
    QString rateTo = frmconvertDemo::tr("Destination rate per 1 US dollar");
    QString nameFrom = frmconvertDemo::tr("Origin currency name");
    QString nameTo = frmconvertDemo::tr("Destination currency name");
    QString table = frmconvertDemo::tr("Conversion table");
    QString statusBar = frmconvertDemo::tr("Status bar");
};

const Texts &texts()
{
    static const Texts t;
    return t;
}

// Whole-pixel glyph advances, as the layout was drawn with: "1 USD =" then fits its narrow label.
QFont layoutFont(const QString &family, double pointSize, bool bold = false)
{
    QFont font = platform::layoutFont(family, pointSize, bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

template <class W> W *make(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setAccessibleName(accessibleName);
    return w;
}

QWidget *makeFrame(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *frame = make<QFrame>(parent, name, accessibleName);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken); // an etched line
    return frame;
}

// lblList1/2, the code labels and the unit labels carry a one-line border.
void setBorder(QLabel *label)
{
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
}

// A label's text changes with the pick; screen readers get it as the label's description.
void showText(QLabel *label, QStringView text)
{
    platform::showDescribedText(label, text.toString());
}

// QLineEdit's length limit counts UTF-16 units and can keep the first half of a character that
// does not fit; such a half is dropped, so a box holds whole characters only.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (input[i].isHighSurrogate() && (i + 1 == input.size() || !input[i + 1].isLowSurrogate())) {
                input.remove(i, 1);
                if (pos > i)
                    --pos;
            }
        }
        return Acceptable;
    }
};

} // namespace

frmconvertDemo::frmconvertDemo(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmconvertDemo"));
    setWindowTitle(texts().caption);
    setWindowIcon(platform::programIcon());
    setColour(this, QPalette::Window, Grey);
    // The style's disabled grey vanishes on this background; Calculate and Print start disabled.
    QPalette dimmed = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dimmed.setColor(QPalette::Disabled, role, platform::DarkGrey);
    setPalette(dimmed);
    setAutoFillBackground(true);
    buildMenus();
    buildLayout();
    Load();
    ui::installHints(this, [this](const QString &text) { setHintText(text); });
}

void frmconvertDemo::setHintText(const QString &text)
{
    StatusBar1->setHintText(text);
}

void frmconvertDemo::buildMenus()
{
    const Texts &t = texts();
    auto command = [this](const char *name, const QString &caption) {
        auto *action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    mnuCalculate = command("mnuCalculate", t.calculate);
    mnuDatabank = command("mnuDatabank", t.databank);
    mnuPrint = command("mnuPrint", t.print);
    mnuWandrilHelp = command("mnuWandrilHelp", t.helpTopics);
    mnuAbout = command("mnuAbout", t.about);
    mnuExit = command("mnuExit", t.exit);

    QMenuBar *bar = menuBar();
    bar->addAction(mnuCalculate);
    bar->addAction(mnuDatabank);
    bar->addAction(mnuPrint);
    QMenu *help = bar->addMenu(t.help);
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(mnuWandrilHelp);
    help->addAction(mnuAbout);
    bar->addAction(mnuExit);

    connect(mnuCalculate, &QAction::triggered, this, &frmconvertDemo::mnuCalculateClick);
    connect(mnuDatabank, &QAction::triggered, this, [] { ui::openDatabank(); });
    connect(mnuPrint, &QAction::triggered, this, &frmconvertDemo::mnuPrintClick);
    connect(mnuWandrilHelp, &QAction::triggered, this, [this] { ui::showHelpTopics(this); });
    connect(mnuAbout, &QAction::triggered, this, [this] { ui::showAbout(this); });
    connect(mnuExit, &QAction::triggered, this, [this] {
        close();
        QCoreApplication::quit();
    });
}

void frmconvertDemo::buildLayout()
{
    const Texts &t = texts();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The font of anything that names none of its own.
    client->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setCentralWidget(client);

    fraList = makeFrame(client, "fraList", t.countries);
    lblList1 = make<QLabel>(fraList, "lblList1", t.list1);
    lblCodeFrom = make<QLabel>(fraList, "lblCodeFrom", t.codeFrom);
    List1 = make<CountryList>(fraList, "List1", t.origin);
    lblList2 = make<QLabel>(fraList, "lblList2", t.list2);
    lblCodeTo = make<QLabel>(fraList, "lblCodeTo", t.codeTo);
    List2 = make<CountryList>(fraList, "List2", t.destination);
    Frame1 = makeFrame(client, "Frame1", t.rates);
    lblTitle1 = make<QLabel>(Frame1, "lblTitle1", t.unitFrom);
    lblUSD1 = make<QLabel>(Frame1, "lblUSD1", t.usd);
    MaskEntry = make<QLineEdit>(Frame1, "MaskEntry", t.rateFrom);
    Label1 = make<QLabel>(Frame1, "Label1", t.nameFrom);
    lblTitle2 = make<QLabel>(Frame1, "lblTitle2", t.unitTo);
    lblUSD2 = make<QLabel>(Frame1, "lblUSD2", t.usd);
    MaskEntry2 = make<QLineEdit>(Frame1, "MaskEntry2", t.rateTo);
    Label2 = make<QLabel>(Frame1, "Label2", t.nameTo);
    gridconvert = make<FlexGrid>(client, "gridconvert", t.table);

    // Left, top, width and height in twips, inside each control's container.
    struct Place {
        QWidget *control;
        double left, top, width, height;
    };
    // clang-format off
    const Place places[] = {
        {fraList,     90,   30,   3270, 5820},
        {lblList1,    15,   120,  2670, 270},
        {lblCodeFrom, 2685, 120,  540,  270},
        {List1,       30,   375,  3195, 2580},
        {lblList2,    -15,  2955, 2670, 285},
        {lblCodeTo,   2655, 2970, 540,  285},
        {List2,       30,   3240, 3195, 2580},
        {Frame1,      3315, 15,   6480, 825},
        {lblTitle1,   90,   120,  3120, 255},
        {lblUSD1,     120,  465,  660,  285},
        {MaskEntry,   765,  390,  990,  345},
        {Label1,      1770, 390,  1380, 420},
        {lblTitle2,   3315, 120,  3120, 255},
        {lblUSD2,     3315, 465,  615,  285},
        {MaskEntry2,  3960, 375,  990,  345},
        {Label2,      4980, 390,  1380, 420},
        {gridconvert, 3450, 885,  6225, 4995}, // Load gives it its final size
    };
    // clang-format on
    for (const Place &p : places)
        p.control->setGeometry(platform::twipsRect(p.left, p.top, p.width, p.height));

    const QFont arial = layoutFont(QStringLiteral("Arial"), 8.25);
    const QFont arialBold = layoutFont(QStringLiteral("Arial"), 8.25, true);

    for (QLabel *caption : {lblList1, lblList2}) {
        caption->setText(caption == lblList1 ? t.list1 : t.list2);
        caption->setFont(arial);
        setBorder(caption);
        setColours(caption, Qt::black, Grey);
    }
    for (QLabel *code : {lblCodeFrom, lblCodeTo}) {
        code->setFont(arialBold);
        setBorder(code);
        code->setAlignment(Qt::AlignCenter);
        setColours(code, code == lblCodeFrom ? OriginGreen : DestinationRed);
    }
    for (CountryList *list : {List1, List2}) {
        list->setFont(arial);
        setColour(list, QPalette::Base, Grey);
    }
    for (QLabel *unit : {lblTitle1, lblTitle2}) {
        unit->setFont(arial);
        setBorder(unit);
        unit->setAlignment(Qt::AlignCenter);
        setColours(unit, Qt::white, unit == lblTitle1 ? OriginGreen : DestinationRed);
    }
    for (QLabel *usd : {lblUSD1, lblUSD2}) {
        usd->setText(t.usd);
        usd->setFont(arial);
        usd->setWordWrap(usd == lblUSD2);
        setColours(usd, Qt::black);
    }
    for (QLineEdit *box : {MaskEntry, MaskEntry2}) {
        box->setMaxLength(64);
        box->setValidator(new WholeCharacters(box));
        box->setFont(layoutFont(QStringLiteral("Arial"), 9, true));
        box->setToolTip(box == MaskEntry ? t.rateTip1 : t.rateTip2);
        setColour(box, QPalette::Base, Grey);
        setColour(box, QPalette::Text, box == MaskEntry ? OriginGreen : DestinationRed);
        box->installEventFilter(this);
    }
    for (QLabel *name : {Label1, Label2}) {
        name->setFont(arial);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setWordWrap(true);
        setColours(name, Qt::black);
    }
    gridconvert->setFont(arial);

    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setAccessibleName(t.statusBar);
    bar->setFixedHeight(twips(375));
    StatusBar1 = new StatusPanels(bar, t.status);

    setTabOrder(MaskEntry2, MaskEntry);
    setTabOrder(MaskEntry, gridconvert);
    setTabOrder(gridconvert, List2);
    setTabOrder(List2, List1);

    // The client area holds the status bar; the menu bar sits above it.
    resize(twips(9825), menuBar()->sizeHint().height() + twips(6585));
}

void frmconvertDemo::centreOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Half the screen less half the outer size; a window larger than the screen goes off its top left.
    const QRect area = screen->geometry();
    const QSize outer = platform::outerSize(this);
    const double left = area.width() / 2.0 - outer.width() / 2.0;
    const double top = area.height() / 2.0 - outer.height() / 2.0;
    platform::moveFrameTo(this, QPoint(area.left() + qRound(left), area.top() + qRound(top)));
    ui::recentreWhenFramed(this, [this] { centreOnScreen(); });
}

void frmconvertDemo::Load()
{
    centreOnScreen();
    AddListItems();
    platform::Hourglass hourglass(this);
    // The program opens no file by a relative path, so the current directory is left as it is.
    gridconvert->setRows(TableRows);
    gridconvert->setCols(TableColumns);
    for (int c = 0; c < TableColumns; ++c) {
        gridconvert->setColWidth(c, 1530);
        gridconvert->setColAlignment(c, FlexGrid::AlignLeftBottom);
    }
    for (int r = 1; r <= AmountRows; ++r)
        gridconvert->setRowHeight(r, 220);
    gridconvert->resize(gridconvert->width(), twips(4950));
    gridconvert->setRowHeight(0, 425);
    gridconvert->resize(twips(6120), gridconvert->height());
    gridconvert->setWordWrap(true);
    gridconvert->setFixedRows(1);
    mnuPrint->setEnabled(false);
    mnuCalculate->setEnabled(false);
    MaskEntry->setEnabled(false);
    MaskEntry2->setEnabled(false);
    gridconvert->setFocus();
}

void frmconvertDemo::AddListItems()
{
    const QStringList &names = catalogue::countryNames();
    for (CountryList *list : {List1, List2}) {
        for (const QString &name : names)
            list->addItem(name);
        connect(list, &CountryList::pickRequested, this,
                [this, list] { pick(list == List1 ? Side::Origin : Side::Destination); });
    }
}

frmconvertDemo::SideWidgets frmconvertDemo::side(Side s) const
{
    if (s == Side::Origin)
        return {List1, lblCodeFrom, MaskEntry, lblTitle1, Label1, {0, 2}};
    return {List2, lblCodeTo, MaskEntry2, lblTitle2, Label2, {1, 3}};
}

void frmconvertDemo::lookup(Side s)
{
    const SideWidgets w = side(s);
    const catalogue::CurrencyEntry *entry = catalogue::lookup(w.list->currentText());
    if (!entry)
        return;
    showText(w.code, entry->CODE);
    // The rate per dollar in the form the user reads and types here, in the digits the table shows:
    // "3,6727" where "," is the decimal point.
    w.rate->setText(localeRateText(catalogue::ratePerDollar(*entry)));
    showText(w.unit, entry->Currency);
    showText(w.name, entry->Description);
}

void frmconvertDemo::pick(Side s)
{
    platform::Hourglass hourglass(this);
    const SideWidgets w = side(s);
    w.rate->setEnabled(true);
    if (s == Side::Origin)
        List1Clicked();
    else
        List2Clicked();

    const QString country = w.list->currentText();
    gridconvert->setCol(w.headerCols[0]);
    gridconvert->setRow(0);
    for (int col : w.headerCols) {
        gridconvert->setCol(col);
        gridconvert->setCellAlignment(FlexGrid::AlignCenterTop);
        gridconvert->setText(country);
    }
    writeColumn(1, {});
    writeColumn(3, {});
    m_calculated.reset();

    if (s == Side::Origin) {
        FillAmountColumns(MaskEntry->text());
        RateFromDefault = MaskEntry->text();
    } else {
        RateToDefault = MaskEntry2->text();
    }
    setPrintAvailability();
    if (s == Side::Destination)
        mnuCalculate->setEnabled(true);
}

void frmconvertDemo::writeColumn(int col, const QStringList &texts)
{
    gridconvert->setRow(0);
    for (int k = 1; k <= AmountRows; ++k) {
        gridconvert->setCol(col);
        gridconvert->setRow(gridconvert->row() + 1);
        gridconvert->setText(texts.value(k - 1));
    }
}

void frmconvertDemo::FillAmountColumns(const QString &originRate)
{
    // Read as Calculate reads it, so the amounts never change between the pick and Calculate.
    const std::optional<double> rate = usableRate(originRate);
    const std::optional<AmountTier> tier = rate ? FindAmountTier(*rate) : std::nullopt;
    if (!tier)
        return;
    writeColumn(0, amountColumnTexts(*tier, 0));
    writeColumn(2, amountColumnTexts(*tier, 2));
}

void frmconvertDemo::setPrintAvailability()
{
    mnuPrint->setEnabled(platform::printerInstalled().value_or(false));
}

void frmconvertDemo::mnuCalculateClick()
{
    platform::Hourglass hourglass(this);
    setPrintAvailability();
    const CalcInput input = calcInput();
    const CalcOutcome outcome = decideCalculate(input);

    if (!outcome.message.isEmpty())
        platform::showMessage(this, outcome.message);
    if (outcome.restore == RateBox::Origin)
        MaskEntry->setText(outcome.restoreText);
    else if (outcome.restore == RateBox::Destination)
        MaskEntry2->setText(outcome.restoreText);

    QLineEdit *focusBox = nullptr;
    switch (outcome.focus) {
    case FocusTarget::List1:
        List1->setFocus();
        break;
    case FocusTarget::MaskEntry:
        focusBox = MaskEntry;
        break;
    case FocusTarget::MaskEntry2:
        focusBox = MaskEntry2;
        break;
    case FocusTarget::Unchanged:
        break;
    }
    if (focusBox) {
        focusBox->setFocus();
        if (outcome.selectFocusedText)
            focusBox->selectAll();
    }

    if (outcome.fill) {
        // The amounts too: the box may have been edited into another tier since the pick.
        writeColumn(0, outcome.column0);
        writeColumn(2, outcome.column2);
        writeColumn(1, outcome.column1);
        writeColumn(3, outcome.column3);
        m_calculated = Calculated{chartSide(Side::Origin), chartSide(Side::Destination), input};
    }
}

CalcInput frmconvertDemo::calcInput() const
{
    CalcInput input;
    input.originCountry = List1->currentText();
    input.destinationCountry = List2->currentText();
    input.originRate = MaskEntry->text();
    input.destinationRate = MaskEntry2->text();
    input.rateFromDefault = RateFromDefault;
    input.rateToDefault = RateToDefault;
    input.rateFromFocused = RateFromFocused;
    input.rateToFocused = RateToFocused;
    return input;
}

ui::ChartSide frmconvertDemo::chartSide(Side s) const
{
    const SideWidgets w = side(s);
    const QString &saved = s == Side::Origin ? RateFromDefault : RateToDefault;
    return {w.list->currentText(), w.code->text(), w.name->text(), w.rate->text(), w.rate->text() == saved};
}

ui::ChartData frmconvertDemo::chartData() const
{
    ui::ChartData data;
    if (m_calculated) {
        data.origin = m_calculated->origin;
        data.destination = m_calculated->destination;
        data.input = m_calculated->input;
    } else {
        data.origin = chartSide(Side::Origin);
        data.destination = chartSide(Side::Destination);
        data.input = calcInput();
    }
    data.calculated = m_calculated.has_value();
    data.printed = QDate::currentDate();
    for (int r = 0; r < TableRows; ++r)
        for (int c = 0; c < TableColumns; ++c)
            data.cells[std::size_t(r)][std::size_t(c)] = gridconvert->textAt(r, c);
    return data;
}

void frmconvertDemo::mnuPrintClick()
{
    ui::printChart(this, chartData());
}

bool frmconvertDemo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == MaskEntry) {
            RateFromFocused = true;
            RateToFocused = false;
        } else if (watched == MaskEntry2) {
            RateToFocused = true;
            RateFromFocused = false;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
