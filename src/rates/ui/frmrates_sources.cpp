// SPDX-License-Identifier: GPL-3.0-or-later
// The rates window's sources: the two offered on the web, what the rates in use are and how far they
// reach, the currencies they lack filled in from currency-api at the traveller's word, and a fetch
// from the other source when one fails.
#include "rates/ui/frmrates.h"

#include "catalogue/catalogue.h"
#include "platform/announce.h"
#include "rates/resolve.h"
#include "rates/ui/frmrates_texts.h"
#include "rates/ui/ratesfiles.h"
#include "core/carddate.h"
#include "core/numbers.h"
#include "core/ratesinsight.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace travamint::rates {

namespace {

QList<QUrl> g_sourceAddresses;

int catalogueSize()
{
    return int(catalogue::entries().size());
}

// What the rates in use are, whose, of which day, and how far they reach.
QString summarySentence(const TodaysRates &rates, const QLocale &locale)
{
    const RatesPublisher publisher = publisherOf(rates);
    const QString day = cardDate(rates.date, locale);
    const QString covered = figureText(coveredCurrencies(rates), locale);
    const int count = catalogueSize();
    const QString all = figureText(count, locale);
    switch (publisher.kind) {
    case RatesPublisher::Ecb:
        return RatesTexts::summaryEcb(count).arg(day, covered, all);
    case RatesPublisher::CurrencyApi:
        return RatesTexts::summaryCurrencyApi(count).arg(day, covered, all);
    case RatesPublisher::Host:
        return RatesTexts::summaryHost(count).arg(publisher.name, day, covered, all);
    case RatesPublisher::Base:
        return RatesTexts::summaryBase(count).arg(publisher.name, day, covered, all);
    }
    return {};
}

// A fetch from a source in place of one that failed: what the window says of it, its button and the
// button's name.
struct Instead {
    QString said;
    QString button;
    QString name;
};

Instead insteadFrom(RatesFormat format)
{
    const RatesTexts t = texts();
    if (format == RatesFormat::Ecb)
        return {t.otherEcb, t.fetchEcb, t.fetchEcbName};
    return {t.otherCurrencyApi, t.fetchCurrencyApi, t.fetchCurrencyApiName};
}

} // namespace

QList<WebSource> webSources()
{
    const RatesTexts t = texts();
    QList<WebSource> sources{
        {t.ecbSource, QUrl(QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml")),
         RatesFormat::Ecb},
        {t.currencyApiSource, QUrl(QStringLiteral("https://latest.currency-api.pages.dev/v1/currencies/usd.json")),
         RatesFormat::CurrencyApi},
    };
    for (qsizetype i = 0; i < std::min(sources.size(), g_sourceAddresses.size()); ++i)
        sources[i].address = g_sourceAddresses[i];
    return sources;
}

void frmRates::setSourceAddresses(const QList<QUrl> &addresses)
{
    g_sourceAddresses = addresses;
}

void frmRates::buildOtherSourceControls(QBoxLayout *layout)
{
    const RatesTexts t = texts();
    lblOther = new QLabel(this);
    lblOther->setObjectName(QStringLiteral("lblOther"));
    lblOther->setWordWrap(true);
    lblOther->setTextFormat(Qt::PlainText);
    lblOther->setMinimumHeight(2 * fontMetrics().lineSpacing() + 2);
    cmdOther = new QPushButton(this);
    cmdOther->setObjectName(QStringLiteral("cmdOther"));
    cmdOther->setAutoDefault(false);
    // As wide as its widest text and in its place while hidden, so that nothing moves as the offer
    // changes.
    int widest = 0;
    for (const QString &text :
         {RatesTexts::fill(catalogueSize()).arg(figureText(catalogueSize())), t.fetchEcb, t.fetchCurrencyApi}) {
        cmdOther->setText(text);
        widest = std::max(widest, cmdOther->sizeHint().width());
    }
    cmdOther->setMinimumWidth(widest);
    QSizePolicy policy = cmdOther->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    cmdOther->setSizePolicy(policy);
    connect(cmdOther, &QPushButton::clicked, this, &frmRates::otherSourceClicked);

    auto *row = new QHBoxLayout;
    row->addWidget(lblOther, 1);
    row->addWidget(cmdOther);
    layout->addLayout(row);
}

int frmRates::stillBuiltIn() const
{
    return m_current ? catalogueSize() - coveredCurrencies(m_current->rates) : 0;
}

// currency-api's currencies take in the ECB's: it alone can fill in what another source lacks, and
// nothing fills in what its own rates lack.
std::optional<WebSource> frmRates::fillSource() const
{
    if (!m_current || m_current->fill || m_current->rates.format == RatesFormat::CurrencyApi || stillBuiltIn() == 0)
        return std::nullopt;
    for (const WebSource &source : webSources())
        if (source.format == RatesFormat::CurrencyApi)
            return source;
    return std::nullopt;
}

QString frmRates::ratesSummary() const
{
    // The source brought in as it reaches alone; what another filled in is said after it.
    const TodaysRates rates = m_current->sources().constFirst().rates;
    const QLocale locale;
    QString summary = summarySentence(rates, locale);
    if (const QString age = ratesAge(rates.date, QDate::currentDate(), locale); !age.isEmpty())
        summary += u' ' + texts().stale.arg(age);
    if (m_current->fill) {
        const int more = coveredCurrencies(m_current->rates) - coveredCurrencies(rates);
        summary += u' ' + RatesTexts::filled(catalogueSize())
                              .arg(sourceLine(m_current->fill->rates), figureText(more, locale),
                                   figureText(catalogueSize(), locale));
    }
    return summary;
}

QString frmRates::showOtherSource()
{
    const RatesTexts t = texts();
    const QLocale locale;
    const QList<WebSource> sources = webSources();
    Instead offer;
    if (m_otherSource >= 0 && m_otherSource < sources.size()) {
        offer = insteadFrom(sources[m_otherSource].format);
    } else if (const int missing = stillBuiltIn(); missing > 0 && (m_current->fill || fillSource())) {
        // Once filled in, what is left is only said.
        offer.said = RatesTexts::stillBuiltIn(catalogueSize())
                         .arg(figureText(missing, locale), figureText(catalogueSize(), locale));
        if (!m_current->fill) {
            offer.button = RatesTexts::fill(missing).arg(figureText(missing, locale));
            offer.name = RatesTexts::fillName(missing).arg(figureText(missing, locale));
        }
    }
    platform::showNamedText(lblOther, offer.said);
    cmdOther->setText(offer.button);
    cmdOther->setAccessibleName(offer.name);
    cmdOther->setVisible(!offer.button.isEmpty());
    return offer.said;
}

QString frmRates::offerOtherSource()
{
    // A fill that failed leaves the fill offered as it was.
    if (m_filling)
        return {};
    const int sources = int(webSources().size());
    for (int i = 0; i < sources && m_otherSource < 0; ++i)
        if (i != cboSource->currentIndex())
            m_otherSource = i;
    return m_otherSource < 0 ? QString() : u'\n' + showOtherSource();
}

void frmRates::otherSourceClicked()
{
    if (m_fetching)
        return;
    const QList<WebSource> sources = webSources();
    if (m_otherSource >= 0 && m_otherSource < sources.size()) {
        cboSource->setCurrentIndex(m_otherSource);
        txtAddress->setText(sources[m_otherSource].address.toString());
        fetch();
    } else if (const std::optional<WebSource> source = fillSource()) {
        // Where the fill comes from is not where the window opens next time: that stays the fetch of the
        // rates brought in.
        startFetch(source->address, source->address.toDisplayString(), true);
    }
}

} // namespace travamint::rates
