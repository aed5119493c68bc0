// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"

#include "app/cornerline.h"
#include "app/countrylist.h"
#include "app/flexgrid.h"
#include "app/frmconvertDemo_texts.h"
#include "app/statuspanels.h"
#include "card/printchart.h"
#include "catalogue/catalogue.h"
#include "platform/announce.h"
#include "platform/firstpaint.h"
#include "drawing/fonts.h"
#include "platform/hourglass.h"
#include "drawing/icon.h"
#include "platform/messagebox.h"
#include "platform/placement.h"
#include "platform/printers.h"
#include "drawing/twips.h"
#include "core/calculate.h"
#include "core/numbers.h"
#include "core/tiers.h"
#include "ui/about.h"
#include "ui/databank.h"
#include "ui/help.h"
#include "ui/hints.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

using namespace travamint;
using drawing::twips;

namespace travamint::app {

frmconvertDemo::frmconvertDemo(QWidget *parent) : QMainWindow(parent)
{
    // Digits no installed face draws are empty boxes: every figure is then written in 0-9, which the
    // boxes read under every locale. Decided before the first figure is written, for the figures' locale
    // and the status bar's.
    for (const QLocale &locale : {QLocale(), QLocale::system()})
        setFigureDigits(locale, drawing::drawsDigits(locale) ? FigureDigits::Locale : FigureDigits::Latin);
    setObjectName(QStringLiteral("frmconvertDemo"));
    setWindowTitle(texts().caption);
    setWindowIcon(drawing::programIcon());
    setWindowColours();
    buildMenus();
    buildLayout();
    fitMenuBar();
    Load();
    buildRatesInSight();
    for (QLineEdit *box : {MaskEntry, MaskEntry2}) {
        connect(box, &QLineEdit::textChanged, this, &frmconvertDemo::dimOutOfDateEquivalents);
        connect(box, &QLineEdit::textChanged, this, &frmconvertDemo::updateConvert);
    }
    ui::installHints(this, [this](const QString &text) { setHintText(text); });
    // The rates kept from the last run come in once the traveller sees the window; the fee is kept
    // with them at each change.
    platform::afterFirstPaint(this, [this] { bringInKeptRates(); });
    connect(&m_fee, &FeeSetting::changed, this, &frmconvertDemo::keepFee);
}

void frmconvertDemo::setHintText(const QString &text)
{
    StatusBar1->setHintText(text);
}

void frmconvertDemo::buildMenus()
{
    const Texts t = texts();
    auto command = [this](const char *name, const QString &caption) {
        auto *action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    mnuCalculate = command("mnuCalculate", t.calculate);
    mnuDatabank = command("mnuDatabank", t.databank);
    mnuRates = command("mnuRates", t.todaysRates);
    mnuConvert = command("mnuConvert", t.convert);
    mnuPrint = command("mnuPrint", t.print);
    mnuWandrilHelp = command("mnuWandrilHelp", t.helpTopics);
    mnuAbout = command("mnuAbout", t.about);
    mnuExit = command("mnuExit", t.exit);

    QMenuBar *bar = menuBar();
    bar->addAction(mnuCalculate);
    bar->addAction(mnuDatabank);
    bar->addAction(mnuRates);
    bar->addAction(mnuConvert);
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
    connect(mnuRates, &QAction::triggered, this, &frmconvertDemo::mnuRatesClick);
    connect(mnuConvert, &QAction::triggered, this, &frmconvertDemo::mnuConvertClick);
    connect(mnuWandrilHelp, &QAction::triggered, this, [this] { ui::showHelpTopics(this); });
    connect(mnuAbout, &QAction::triggered, this, [this] { ui::showAbout(this); });
    connect(mnuExit, &QAction::triggered, this, [this] {
        close();
        QCoreApplication::quit();
    });
}

void frmconvertDemo::fitMenuBar()
{
    // Commands longer than the bar has room for, as another language may have, take a smaller size
    // rather than go behind the bar's extension button, and leave the line of the rates in use a fifth
    // of the bar, where it still says something. Measured by where the last one ends.
    constexpr double CommandsShare = 0.8;
    QMenuBar *bar = menuBar();
    const QFont own = bar->font();
    const int height = bar->sizeHint().height();
    const QFont fitted = drawing::shrinkToFit(own, drawing::FigureFloorPoints, [this, bar](const QFont &font) {
        if (font != bar->font())
            bar->setFont(font);
        return commandsEnd(bar) / (width() * CommandsShare);
    });
    // The bar keeps its height, and the window below it its place.
    if (fitted != own) {
        bar->setFont(fitted);
        bar->setFixedHeight(height);
    }
}

void frmconvertDemo::Load()
{
    platform::centreOnScreen(this, platform::CentreRounding::NearestPixel);
    AddListItems();
    platform::Hourglass hourglass(this);
    // The program opens no file by a relative path, so the current directory is left as it is.
    gridconvert->setRows(TableRows);
    gridconvert->setCols(4);
    // Four columns of 1530 twips make 6120, the width the grid is given below, so a change to one
    // needs the other.
    for (int c = 0; c < 4; ++c) {
        gridconvert->setColWidth(c, 1530);
        gridconvert->setColAlignment(c, FlexGrid::AlignLeftBottom);
    }
    for (int r = 1; r <= AmountRows; ++r)
        gridconvert->setRowHeight(r, 220);
    // Each of the two resize calls changes one dimension and keeps the other. Together they
    // replace the 6225 by 4995 twips of buildLayout with 6120 by 4950.
    gridconvert->resize(gridconvert->width(), twips(4950));
    gridconvert->setRowHeight(0, 425);
    gridconvert->resize(twips(6120), gridconvert->height());
    gridconvert->setWordWrap(true);
    gridconvert->setFixedRows(1);
    // Everything that needs a picked country starts disabled. A pick enables its own side's rate
    // box, a destination pick enables Calculate, and setPrintAvailability decides on Print.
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
        // The list is captured by value, since the loop variable is gone by the time the signal
        // arrives.
        connect(list, &CountryList::pickRequested, this,
                [this, list] { pick(list == List1 ? Side::Origin : Side::Destination); });
    }
}

frmconvertDemo::SideWidgets frmconvertDemo::side(Side s) const
{
    // The last member names the side's two heading columns. Origin has 0 and 2, destination has 1
    // and 3, so the table reads as two origin and destination pairs side by side.
    if (s == Side::Origin)
        return {List1, lblCodeFrom, MaskEntry, lblTitle1, Label1, {0, 2}};
    return {List2, lblCodeTo, MaskEntry2, lblTitle2, Label2, {1, 3}};
}

void frmconvertDemo::pick(Side s)
{
    platform::Hourglass hourglass(this);
    const SightChange sight(this);
    const SideWidgets w = side(s);
    w.rate->setEnabled(true);
    if (s == Side::Origin)
        List1Clicked();
    else
        List2Clicked();

    const QString country = w.list->currentText();
    {
        // The grid's current cell moves once, to where the writes leave it.
        const FlexGrid::Writes writes(gridconvert);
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
        dimOutOfDateEquivalents();

        if (s == Side::Origin) {
            FillAmountColumns(MaskEntry->text());
            RateFromDefault = MaskEntry->text();
        } else {
            RateToDefault = MaskEntry2->text();
        }
    }
    setPrintAvailability();
    if (s == Side::Destination)
        mnuCalculate->setEnabled(true);
    updateConvert();
}

void frmconvertDemo::writeColumn(int col, const QStringList &texts)
{
    // Starts on the heading row and steps down before each write, so the heading is never
    // overwritten: k = 1 writes texts[0] to row 1. value() gives an empty string past the end of
    // the list, which is how pick clears a column by passing {}.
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
    // A rate that cannot be used, or that belongs to no tier, leaves the amounts already in the
    // table.
    if (!tier)
        return;
    writeColumn(0, amountColumnTexts(*tier, 0));
    writeColumn(2, amountColumnTexts(*tier, 2));
}

void frmconvertDemo::setPrintAvailability()
{
    // Asked again at each pick and each Calculate rather than once at the start. When the platform
    // gives no answer, Print is disabled.
    mnuPrint->setEnabled(platform::printerInstalled().value_or(false));
}

void frmconvertDemo::mnuCalculateClick()
{
    platform::Hourglass hourglass(this);
    const SightChange sight(this);
    setPrintAvailability();
    const CalcInput input = calcInput();
    const CalcOutcome outcome = decideCalculate(input);

    if (!outcome.message.isEmpty())
        platform::showMessage(this, outcome.message);
    if (outcome.restore == RateSide::Origin)
        restoreRate(Side::Origin, outcome.restoreText);
    else if (outcome.restore == RateSide::Destination)
        restoreRate(Side::Destination, outcome.restoreText);

    QLineEdit *focusBox = nullptr;
    switch (outcome.focus) {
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
        {
            const FlexGrid::Writes writes(gridconvert);
            writeColumn(0, outcome.column0);
            writeColumn(2, outcome.column2);
            writeColumn(1, outcome.column1);
            writeColumn(3, outcome.column3);
        }
        m_calculated = Calculated{chartSide(Side::Origin, Wording::Card),
                                  chartSide(Side::Destination, Wording::Card),
                                  input,
                                  {outcome.originRate, outcome.destinationRate}};
        dimOutOfDateEquivalents();
        // The table changed where the user is not: a screen reader hears it, the focus stays.
        platform::announce(this, texts().filled.arg(outcome.column0.value(0), lblCodeFrom->text(),
                                                    outcome.column1.value(0), lblCodeTo->text()));
    }
}

ChartNotice frmconvertDemo::chartNotice() const
{
    // The namespace is needed: inside the class, the plain name finds this member and hides the
    // free function.
    return travamint::chartNotice(MaskEntry->text(), MaskEntry2->text(),
                                  m_calculated ? std::optional(m_calculated->rates) : std::nullopt);
}

void frmconvertDemo::dimOutOfDateEquivalents()
{
    // Equivalents of rates the boxes no longer hold stay as they are until the next Calculate, but no
    // longer look like the boxes' own. Without a calculation there is nothing to compare, and a pick
    // need not write the notice's text for nothing.
    const bool outOfDate = m_calculated && chartNotice().outOfDate();
    gridconvert->setColDimmed(1, outOfDate);
    gridconvert->setColDimmed(3, outOfDate);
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
    return input;
}

card::ChartSide frmconvertDemo::chartSide(Side s, Wording wording) const
{
    const SideWidgets w = side(s);
    const QString &saved = s == Side::Origin ? RateFromDefault : RateToDefault;
    const RateOrigin &origin = m_rateOrigin[int(s)];
    const bool card = wording == Wording::Card;
    return {w.list->currentText(),
            w.code->text(),
            w.name->text(),
            w.rate->text(),
            w.rate->text() == saved,
            card ? origin.cardSource : origin.source,
            card ? origin.cardNote : origin.note};
}

card::ChartData frmconvertDemo::chartData() const
{
    card::ChartData data;
    if (m_calculated) {
        data.origin = m_calculated->origin;
        data.destination = m_calculated->destination;
        data.input = m_calculated->input;
    } else {
        data.origin = chartSide(Side::Origin, Wording::Card);
        data.destination = chartSide(Side::Destination, Wording::Card);
        data.input = calcInput();
    }
    data.calculated = m_calculated.has_value();
    data.printed = QDate::currentDate();
    data.notice = chartNotice().text;
    data.fee = m_fee.value();
    for (int r = 0; r < TableRows; ++r)
        for (int c = 0; c < 4; ++c)
            data.cells[std::size_t(r)][std::size_t(c)] = gridconvert->textAt(r, c);
    return data;
}

void frmconvertDemo::mnuPrintClick()
{
    card::printChart(this, chartData(), &m_fee);
}

bool frmconvertDemo::eventFilter(QObject *watched, QEvent *event)
{
    // buildLayout installs this filter on both rate boxes. Focus going to any other control
    // changes neither flag, so they still tell which box had it last. At most one is true, and
    // both are false until a box is first focused. The event is passed on, so the box handles its
    // focus as usual.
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

} // namespace travamint::app
