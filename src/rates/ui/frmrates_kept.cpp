// SPDX-License-Identifier: GPL-3.0-or-later
// The rates window's part of the kept rates: where they are kept, keeping them or not, forgetting
// them, and the last fetch's source and address, which the window opens on.
#include "rates/ui/frmrates.h"

#include "platform/announce.h"
#include "platform/messagebox.h"
#include "rates/ui/frmrates_texts.h"
#include "core/calculate.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace travamint::rates {

namespace {

// A sentence that names the kept file and says why it could not be written or removed.
void tellFault(QWidget *owner, const QString &sentence, const QString &file, const QString &reason)
{
    platform::showMessage(owner, sentence.arg(isolated(QDir::toNativeSeparators(file)), reason));
}

void removeKeptFile(QWidget *owner, const QString &file)
{
    QString reason;
    if (!forgetKeptRates(file, &reason))
        tellFault(owner, texts().forgetFailed, file, reason);
}

} // namespace

void frmRates::buildKeepControls(QBoxLayout *layout)
{
    if (!m_keeping)
        return;
    const RatesTexts t = texts();
    chkKeep = new QCheckBox(t.keep, this);
    chkKeep->setObjectName(QStringLiteral("chkKeep"));
    chkKeep->setAccessibleName(t.keepName);
    chkKeep->setChecked(m_keeping->keep);
    cmdForget = new QPushButton(t.forget, this);
    cmdForget->setObjectName(QStringLiteral("cmdForget"));
    cmdForget->setAccessibleName(t.forgetName);
    cmdForget->setAutoDefault(false);
    lblKeptFile = new QLabel(this);
    lblKeptFile->setObjectName(QStringLiteral("lblKeptFile"));
    lblKeptFile->setWordWrap(true);
    lblKeptFile->setTextFormat(Qt::PlainText);
    // The path, to be copied and looked at.
    lblKeptFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblKeptFile->setMinimumHeight(2 * fontMetrics().lineSpacing() + 2);
    lblKeptFile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(chkKeep, &QCheckBox::toggled, this, &frmRates::keepToggled);
    connect(cmdForget, &QPushButton::clicked, this, &frmRates::forget);

    auto *row = new QHBoxLayout;
    row->addWidget(chkKeep);
    row->addStretch(1);
    row->addWidget(cmdForget);
    layout->addLayout(row);
    layout->addWidget(lblKeptFile);
    showKeeping();
}

void frmRates::openOnLastFetch()
{
    if (!m_keeping || m_keeping->web.address.isEmpty())
        return;
    const int offered = cboSource->findData(m_keeping->web.source);
    if (offered >= 0)
        cboSource->setCurrentIndex(offered);
    txtAddress->setText(m_keeping->web.address);
}

void frmRates::noteFetch()
{
    if (m_keeping)
        m_keeping->web = {cboSource->currentData().toUrl(), txtAddress->text()};
}

void frmRates::keepCurrent()
{
    if (!m_keeping || !m_keeping->keep)
        return;
    KeptRates kept{{}, m_keeping->web, m_keeping->fee ? m_keeping->fee->value() : Fee{}};
    if (m_current)
        kept.sources = m_current->sources();
    QString reason;
    if (!keepRates(m_keeping->file, kept, &reason))
        tellFault(this, texts().keepFailed, m_keeping->file, reason);
    showKeeping();
}

void frmRates::keepToggled(bool on)
{
    m_keeping->keep = on;
    if (on)
        keepCurrent();
    else
        removeKeptFile(this, m_keeping->file);
    showKeeping();
}

void frmRates::forget()
{
    removeKeptFile(this, m_keeping->file);
    // Forgotten for this run all the same: the traveller asked for the built-in rates and no fee.
    m_current.reset();
    if (m_keeping->forget)
        m_keeping->forget();
    cmdSave->setEnabled(false);
    showSummary(nullptr);
    showKeeping();
    platform::announce(this, texts().forgotten);
}

void frmRates::showKeeping()
{
    if (!m_keeping)
        return;
    const RatesTexts t = texts();
    platform::showNamedText(lblKeptFile,
                            m_keeping->keep ? t.keptIn.arg(QDir::toNativeSeparators(m_keeping->file)) : t.notKept);
    // A kept file that could not be used can be forgotten too.
    cmdForget->setEnabled(m_current || QFileInfo::exists(m_keeping->file));
}

} // namespace travamint::rates
