// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/frmconvert.h"

#include "card/feebox.h"
#include "platform/announce.h"
#include "drawing/icon.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace travamint::convert {

namespace {

// Every text the window shows of its own, in one place; what depends on the pair comes from the core.
// Read afresh each time, so that they are the catalogue's loaded by then.
struct Texts {
    QString caption = frmConvert::tr("Convert");
    QString from = frmConvert::tr("&From %1 (%2):");
    QString to = frmConvert::tr("&To %1 (%2):");
    QString fromUnpicked = frmConvert::tr("&From: no country picked yet");
    QString toUnpicked = frmConvert::tr("&To: no country picked yet");
    QString boxName = frmConvert::tr("Amount in %1 (%2)");
    QString fromUnpickedName = frmConvert::tr("Amount to convert from");
    QString toUnpickedName = frmConvert::tr("Amount to convert to");
    QString tip = frmConvert::tr("Type an amount here: the other box shows what it comes to, the fee allowed for.");
};

Texts texts()
{
    return {};
}

// A country's name on a label with a mnemonic of its own: "Trinidad & Tobago" keeps its "&".
QString forLabel(const QString &text)
{
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

} // namespace

frmConvert::frmConvert(QWidget *owner, FeeSetting &fee) : QDialog(owner), m_fee(fee)
{
    const Texts t = texts();
    setObjectName(QStringLiteral("frmConvert"));
    setWindowTitle(t.caption);
    setWindowIcon(drawing::programIcon());
    setAccessibleName(t.caption);
    setModal(false);

    const auto box = [this, &t](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(t.tip);
        // As long as a rate box's: room for any figure the table has, and more.
        edit->setMaxLength(64);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000,000,000.00")) + 16);
        return edit;
    };
    const auto label = [this](const char *name) {
        auto *shown = new QLabel(this);
        shown->setObjectName(QLatin1String(name));
        shown->setTextFormat(Qt::PlainText);
        return shown;
    };
    lblFrom = label("lblAmountFrom");
    amountFrom = box("amountFrom");
    reasonFrom = label("reasonFrom");
    lblTo = label("lblAmountTo");
    amountTo = box("amountTo");
    reasonTo = label("reasonTo");
    lblFrom->setBuddy(amountFrom);
    lblTo->setBuddy(amountTo);
    auto *feeBox = new card::FeeBox(m_fee, this);
    feeBox->layout()->setContentsMargins(0, 0, 0, 0);
    lblRate = label("lblConvertRate");
    lblRate->setWordWrap(true);

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblFrom, 0, 0);
    grid->addWidget(amountFrom, 0, 1);
    grid->addWidget(reasonFrom, 0, 2);
    grid->addWidget(lblTo, 1, 0);
    grid->addWidget(amountTo, 1, 1);
    grid->addWidget(reasonTo, 1, 2);
    grid->addWidget(feeBox, 2, 0, 1, 3);
    grid->addWidget(lblRate, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(u'0') * 30);
    setTabOrder(amountFrom, amountTo);
    setTabOrder(amountTo, feeBox->edit());
    // Opens on the box a price is most often typed into; later it reopens where it was left.
    amountFrom->setFocus();

    // Only what the traveller types converts: the box written to stays as the result left it.
    connect(amountFrom, &QLineEdit::textEdited, this, [this] { typedIn(ConvertFrom::Origin); });
    connect(amountTo, &QLineEdit::textEdited, this, [this] { typedIn(ConvertFrom::Destination); });
    connect(&m_fee, &FeeSetting::changed, this, &frmConvert::convert);
    setPair({});
}

void frmConvert::setPair(const ConvertPair &pair)
{
    const Texts t = texts();
    m_pair = pair;
    const struct {
        QLabel *label;
        QLineEdit *box;
        const QString &country, &code, &named, &unpicked, &unpickedName;
    } sides[] = {
        {lblFrom, amountFrom, pair.originCountry, pair.originCode, t.from, t.fromUnpicked, t.fromUnpickedName},
        {lblTo, amountTo, pair.destinationCountry, pair.destinationCode, t.to, t.toUnpicked, t.toUnpickedName},
    };
    for (const auto &side : sides) {
        const bool picked = !side.country.isEmpty();
        side.label->setText(picked ? side.named.arg(forLabel(side.country), side.code) : side.unpicked);
        const QString name = picked ? t.boxName.arg(side.country, side.code) : side.unpickedName;
        if (side.box->accessibleName() != name)
            side.box->setAccessibleName(name);
    }
    convert();
}

void frmConvert::typedIn(ConvertFrom from)
{
    m_from = from;
    convert();
}

void frmConvert::convert()
{
    const bool fromOrigin = m_from == ConvertFrom::Origin;
    QLineEdit *typed = fromOrigin ? amountFrom : amountTo;
    QLineEdit *other = fromOrigin ? amountTo : amountFrom;
    const ConvertOutcome out = decideConvert(m_pair, m_from, typed->text(), m_fee.value());
    if (other->text() != out.result)
        other->setText(out.result);
    platform::showNamedText(fromOrigin ? reasonFrom : reasonTo, out.reason);
    platform::showNamedText(fromOrigin ? reasonTo : reasonFrom, QString());
    for (QLineEdit *box : {typed, other}) {
        const QString &description = box == typed ? out.reason : QString();
        if (box->accessibleDescription() != description)
            box->setAccessibleDescription(description);
    }
    platform::showNamedText(lblRate, out.pairLine);
    // Heard where the traveller is: a change the main window made while they were there is theirs to see.
    if (isActiveWindow() && !out.announcement.isEmpty() && out.announcement != m_announced) {
        m_announced = out.announcement;
        platform::announce(this, out.announcement);
    }
}

} // namespace travamint::convert
