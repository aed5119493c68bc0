// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/feebox.h"

#include "platform/announce.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace travamint::card {

FeeBox::FeeBox(FeeSetting &fee, QWidget *parent, QWidget *reasonParent) : QWidget(parent), m_fee(fee)
{
    setObjectName(QStringLiteral("feeBoxArea"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    auto *caption = new QLabel(tr("F&ee:"), this);
    caption->setObjectName(QStringLiteral("lblFee"));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("feeBox"));
    m_edit->setAccessibleName(tr("Fee in per cent"));
    m_edit->setToolTip(tr("What your card or the exchange desk takes on every exchange, from 0 to 20 %. Every "
                          "figure of the card and of Convert allows for it."));
    m_edit->setMaxLength(16);
    // Room for the longest fee there is, "12.75", in the locale's digits.
    const QString widest = QLocale().toString(12.75, 'f', 2);
    m_edit->setFixedWidth(m_edit->fontMetrics().horizontalAdvance(widest + QStringLiteral("00")) + 12);
    caption->setBuddy(m_edit);
    auto *percent = new QLabel(QStringLiteral("%"), this);
    percent->setObjectName(QStringLiteral("lblFeePercent"));
    m_reason = new QLabel(reasonParent ? reasonParent : this);
    m_reason->setObjectName(QStringLiteral("feeReason"));
    m_reason->setTextFormat(Qt::PlainText);
    m_reason->hide();
    layout->addWidget(caption);
    layout->addWidget(m_edit);
    layout->addWidget(percent);
    if (!reasonParent)
        layout->addWidget(m_reason);
    layout->addStretch();

    m_edit->setText(feeText(m_fee.value()));
    connect(m_edit, &QLineEdit::textEdited, this, &FeeBox::typed);
    connect(&m_fee, &FeeSetting::changed, this, &FeeBox::showFee);
    m_edit->installEventFilter(this);
}

void FeeBox::typed(const QString &text)
{
    const FeeReading reading = readFee(text);
    showReason(reading.reason);
    if (reading.fee)
        m_fee.set(*reading.fee);
}

void FeeBox::showFee(Fee fee)
{
    // The box being typed into keeps its text while it reads as this fee: "2." stays as typed.
    if (readFee(m_edit->text()).fee != fee)
        m_edit->setText(feeText(fee));
    showReason(QString());
}

void FeeBox::showReason(const QString &reason)
{
    platform::showNamedText(m_reason, reason);
    m_reason->setVisible(!reason.isEmpty());
    // Read with the box, where the focus is while typing.
    if (m_edit->accessibleDescription() != reason)
        m_edit->setAccessibleDescription(reason);
}

bool FeeBox::eventFilter(QObject *watched, QEvent *event)
{
    // A refused text, or none, gives way to the fee in use once the box is left.
    if (watched == m_edit && event->type() == QEvent::FocusOut &&
        (m_edit->text().trimmed().isEmpty() || !readFee(m_edit->text()).fee)) {
        m_edit->setText(feeText(m_fee.value()));
        showReason(QString());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace travamint::card
