// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"

#include "app/countrylist.h"
#include "app/flexgrid.h"
#include "app/frmconvertDemo_texts.h"
#include "app/ratebox.h"
#include "app/statuspanels.h"
#include "platform/announce.h"
#include "drawing/colours.h"
#include "drawing/fittext.h"
#include "drawing/fonts.h"
#include "drawing/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QValidator>

using namespace travamint;
using drawing::DestinationRed;
using drawing::Grey;
using drawing::OriginGreen;
using drawing::setColour;
using drawing::setColours;
using drawing::twips;

namespace travamint::app {

namespace {

// drawing::layoutFont with whole-pixel glyph advances, as the window was drawn with: "1 USD =" then
// fits its narrow label.
QFont wholePixelFont(const QString &family, double pointSize, bool bold = false)
{
    QFont font = drawing::layoutFont(family, pointSize, bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The parent owns the new control. W needs a constructor that can be called with the parent alone.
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

// QLineEdit's length limit counts UTF-16 units and can keep the first half of a character that
// does not fit; such a half is dropped, so a box holds whole characters only.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        // Walks backwards so that a removal does not shift the positions still to be visited. Take
        // 63 plain letters followed by an emoji of two units: a limit of 64 keeps the emoji's
        // first half at index 63, nothing follows it, and it is removed. A cursor at 64 moves back
        // to 63.
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (input[i].isHighSurrogate() && (i + 1 == input.size() || !input[i + 1].isLowSurrogate())) {
                input.remove(i, 1);
                if (pos > i)
                    --pos;
            }
        }
        // The text is corrected in place and never refused. Whether it is a usable rate is decided
        // when it is read, not while it is typed.
        return Acceptable;
    }
};

} // namespace

void frmconvertDemo::setWindowColours()
{
    setColour(this, QPalette::Window, Grey);
    // The style's disabled grey vanishes on this background; Calculate and Print start disabled.
    QPalette dimmed = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dimmed.setColor(QPalette::Disabled, role, drawing::DarkGrey);
    setPalette(dimmed);
    setAutoFillBackground(true);
}

void frmconvertDemo::buildLayout()
{
    const Texts t = texts();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The font of anything that names none of its own.
    client->setFont(wholePixelFont(QStringLiteral("MS Sans Serif"), 8.25, true));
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
    MaskEntry = make<RateBox>(Frame1, "MaskEntry", t.rateFrom);
    Label1 = make<QLabel>(Frame1, "Label1", t.nameFrom);
    lblTitle2 = make<QLabel>(Frame1, "lblTitle2", t.unitTo);
    lblUSD2 = make<QLabel>(Frame1, "lblUSD2", t.usd);
    MaskEntry2 = make<RateBox>(Frame1, "MaskEntry2", t.rateTo);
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
        p.control->setGeometry(drawing::twipsRect(p.left, p.top, p.width, p.height));

    const QFont arial = wholePixelFont(QStringLiteral("Arial"), 8.25);
    const QFont arialBold = wholePixelFont(QStringLiteral("Arial"), 8.25, true);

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
        box->setFont(wholePixelFont(QStringLiteral("Arial"), 9, true));
        box->setToolTip(box == MaskEntry ? t.rateTip1 : t.rateTip2);
        setColour(box, QPalette::Base, Grey);
        setColour(box, QPalette::Text, box == MaskEntry ? OriginGreen : DestinationRed);
        box->installEventFilter(this);
        // A paste refused whole is said where the hints are, and to a screen reader, which would
        // otherwise hear nothing happen.
        connect(static_cast<RateBox *>(box), &RateBox::arrivalRefused, this, [this](const QString &why) {
            setHintText(why);
            platform::announce(this, why);
        });
    }
    for (QLabel *name : {Label1, Label2}) {
        name->setFont(arial);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setWordWrap(true);
        setColours(name, Qt::black);
    }
    gridconvert->setFont(arial);
    // A longer text, as another language may have, takes a smaller size in the same place.
    for (QLabel *caption : {lblList1, lblList2, lblUSD1, lblUSD2})
        drawing::fitText(caption);

    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setAccessibleName(t.statusBar);
    bar->setFixedHeight(twips(375));
    StatusBar1 = new StatusPanels(bar, {t.num, t.numTip, t.numOn, t.numOff, t.dateName, t.hintName});

    setTabOrder(MaskEntry2, MaskEntry);
    setTabOrder(MaskEntry, gridconvert);
    setTabOrder(gridconvert, List2);
    setTabOrder(List2, List1);

    // The client area holds the status bar; the menu bar sits above it.
    resize(twips(9825), menuBar()->sizeHint().height() + twips(6585));
}

} // namespace travamint::app
