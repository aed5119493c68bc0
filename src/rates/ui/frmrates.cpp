// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/ui/frmrates.h"

#include "platform/announce.h"
#include "platform/messagebox.h"
#include "platform/placement.h"
#include "drawing/twips.h"
#include "platform/wholefile.h"
#include "rates/fetch/fetchentry.h"
#include "rates/fetch/lazyfetch.h"
#include "rates/ui/frmrates_texts.h"
#include "rates/ui/ratesfiles.h"
#include "core/calculate.h"
#include "core/numbers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace travamint::rates {

namespace {

// Lets the user bring in today's rates from the web or a file, see what they cover and save them.
// Both ways end in take, which reads the bytes, keeps them in m_current, hands them to m_apply and
// refreshes the summary. A fetch runs from fetch through setFetching(true) to fetchEnded, whether
// it finishes, fails or is cancelled, and m_fetching tells the other methods which state holds.
// The module folder is shared by all windows and is read when a window makes its fetcher.
QString g_moduleFolder;

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QString &accessibleName)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(accessibleName);
    // In a dialog, Return would otherwise also press an auto-default button, on top of the fetch
    // that Return in the address starts.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmRates::frmRates(QWidget *owner, const std::optional<BroughtRates> &current, Apply apply, RatesKeeping *keeping)
    : QDialog(owner), m_apply(std::move(apply)), m_current(current), m_keeping(keeping)
{
    setObjectName(QStringLiteral("frmRates"));
    setWindowTitle(texts().title);
    setAccessibleName(texts().title);
    buildControls();
    openOnLastFetch();
    showSummary(nullptr);
    setFetching(false);
    // Fixed, like the program's other windows, at the size the controls want.
    adjustSize();
    platform::makeFixedDialog(this, drawing::pixelsToTwips(width()), drawing::pixelsToTwips(height()));
}

// m_fetching becomes true only after fetch has made m_fetch, so the pointer needs no test of its
// own here.
frmRates::~frmRates()
{
    if (m_fetching)
        m_fetch->cancel();
}

// Takes effect for windows that have not fetched yet; one that already has its fetcher keeps the
// folder it was made with.
void frmRates::setFetchModuleFolder(const QString &folder)
{
    g_moduleFolder = folder;
}

void frmRates::buildControls()
{
    const RatesTexts t = texts();
    auto *web = new QGroupBox(t.web, this);
    web->setObjectName(QStringLiteral("fraWeb"));
    web->setAccessibleName(t.web);
    cboSource = new QComboBox(web);
    cboSource->setObjectName(QStringLiteral("cboSource"));
    cboSource->setAccessibleName(t.sourceName);
    for (const WebSource &s : webSources())
        cboSource->addItem(s.name, s.address);
    txtAddress = new QLineEdit(cboSource->currentData().toUrl().toString(), web);
    txtAddress->setObjectName(QStringLiteral("txtAddress"));
    txtAddress->setAccessibleName(t.addressName);
    txtAddress->setMinimumWidth(drawing::twips(QSizeF(6600, 0)).width());
    connect(cboSource, &QComboBox::currentIndexChanged, this,
            [this] { txtAddress->setText(cboSource->currentData().toUrl().toString()); });
    // Return in the address fetches it.
    connect(txtAddress, &QLineEdit::returnPressed, this, &frmRates::fetch);
    auto *lblSource = new QLabel(t.source, web);
    lblSource->setObjectName(QStringLiteral("lblSource"));
    lblSource->setBuddy(cboSource);
    auto *lblAddress = new QLabel(t.address, web);
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    lblAddress->setBuddy(txtAddress);
    cmdFetch = button(web, "cmdFetch", t.fetch, t.fetchName);
    // Enter fetches wherever the focus stands, so that Alt+R, Enter brings in the day's rates.
    cmdFetch->setDefault(true);
    prgFetch = new QProgressBar(web);
    prgFetch->setObjectName(QStringLiteral("prgFetch"));
    prgFetch->setAccessibleName(t.progress);
    cmdCancel = button(web, "cmdCancel", t.cancel, t.cancelName);
    connect(cmdFetch, &QPushButton::clicked, this, &frmRates::fetch);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRates::cancelFetch);
    auto *webGrid = new QGridLayout(web);
    webGrid->addWidget(lblSource, 0, 0);
    webGrid->addWidget(cboSource, 0, 1, 1, 3);
    webGrid->addWidget(lblAddress, 1, 0);
    webGrid->addWidget(txtAddress, 1, 1, 1, 3);
    webGrid->addWidget(cmdFetch, 2, 1);
    webGrid->addWidget(prgFetch, 2, 2);
    webGrid->addWidget(cmdCancel, 2, 3);
    webGrid->setColumnStretch(2, 1);

    auto *file = new QGroupBox(t.file, this);
    file->setObjectName(QStringLiteral("fraFile"));
    file->setAccessibleName(t.file);
    cmdFile = button(file, "cmdFile", t.fromFile, t.file);
    auto *lblFile = new QLabel(t.fileHint, file);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    platform::showNamedText(lblFile, t.fileHint);
    connect(cmdFile, &QPushButton::clicked, this, &frmRates::fromFile);
    auto *fileRow = new QHBoxLayout(file);
    fileRow->addWidget(cmdFile);
    fileRow->addWidget(lblFile, 1);

    // Room for the longest summary and note, so that the window keeps its size as they change.
    const int lines = fontMetrics().lineSpacing();
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblKept = new QLabel(this);
    lblKept->setObjectName(QStringLiteral("lblKept"));
    for (QLabel *l : {lblSummary, lblKept}) {
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        l->setMinimumHeight(2 * lines + 2);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    lblSummary->setMinimumHeight(3 * lines + 2);

    cmdSave = button(this, "cmdSave", t.save, t.saveName);
    cmdClose = button(this, "cmdClose", t.close, t.close);
    connect(cmdSave, &QPushButton::clicked, this, &frmRates::saveRates);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    // Where the rates were saved, under the button that saved them, in the window's width and no more.
    lblSaved = new QLabel(this);
    lblSaved->setObjectName(QStringLiteral("lblSaved"));
    lblSaved->setTextFormat(Qt::PlainText);
    lblSaved->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lblSaved->setMinimumHeight(lines);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(web);
    layout->addWidget(file);
    layout->addWidget(lblSummary);
    buildOtherSourceControls(layout);
    layout->addWidget(lblKept);
    buildKeepControls(layout);
    layout->addLayout(buttons);
    layout->addWidget(lblSaved);
}

void frmRates::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window, and must neither move the window nor take the focus.
    if (!event->spontaneous()) {
        platform::centreOnScreen(this, platform::CentreRounding::NearestPixel);
        cboSource->setFocus();
    }
    QDialog::showEvent(event);
}

void frmRates::closeEvent(QCloseEvent *event)
{
    // The window's close box closes it, fetch or no fetch.
    cancelFetch();
    // QDialog::closeEvent calls reject, which during a fetch would only stop the fetch and leave
    // the window open. The cancel above has cleared m_fetching by now, so reject really closes.
    QDialog::closeEvent(event);
}

void frmRates::reject()
{
    // Esc during a fetch stops the fetch; the window stays for the next try.
    if (m_fetching)
        cancelFetch();
    else
        QDialog::reject();
}

void frmRates::setFetching(bool on)
{
    m_fetching = on;
    const bool hadCancel = cmdCancel->hasFocus();
    for (QWidget *w : std::initializer_list<QWidget *>{cboSource, txtAddress, cmdFetch, cmdFile, cmdOther})
        w->setEnabled(!on);
    cmdSave->setEnabled(!on && m_current.has_value());
    cmdCancel->setEnabled(on);
    if (on) {
        prgFetch->setRange(0, 0); // busy until the size is known
        prgFetch->setTextVisible(false);
        cmdCancel->setFocus();
    } else if (hadCancel) {
        cmdFetch->setFocus();
    }
}

void frmRates::fetch()
{
    if (m_fetching)
        return;
    // The fetch refuses what it must not reach, with a reason of its own; every word of it names the
    // address as typed.
    const QUrl url = typedAddress(txtAddress->text());
    noteFetch();
    startFetch(url, txtAddress->text().trimmed(), false);
}

void frmRates::startFetch(const QUrl &url, const QString &shown, bool fill)
{
    if (!m_fetch) {
        m_fetch = new LazyRatesFetch(this, g_moduleFolder);
        connect(m_fetch, &AbstractRatesFetch::progress, this, [this](qint64 received, qint64 total) {
            if (total > 0) {
                prgFetch->setRange(0, 1000);
                prgFetch->setValue(int(std::min<qint64>(received, total) * 1000 / total));
            }
        });
        connect(m_fetch, &AbstractRatesFetch::finished, this, [this](const QByteArray &body) {
            fetchEnded();
            prgFetch->setValue(prgFetch->maximum());
            prgFetch->setFormat(texts().fetched);
            take(body, m_fetchFrom, m_filling ? Arrival::Fill : Arrival::Fetch);
        });
        connect(m_fetch, &AbstractRatesFetch::failed, this, [this](const QString &reason) {
            fetchEnded();
            prgFetch->setFormat(texts().notFetched);
            // The fetch module writes its seconds and sizes in the locale's own digits.
            platform::showMessage(this, fetchFailureText(m_fetchFrom, inFigureDigits(reason)) + u'\n' +
                                            texts().unchanged + offerOtherSource());
        });
    }
    m_fetchFrom = shown;
    m_filling = fill;
    m_otherSource = -1;
    setFetching(true);
    platform::announce(this, texts().fetching.arg(m_fetchFrom));
    m_fetch->start(url);
}

void frmRates::fetchEnded()
{
    setFetching(false);
    // A range of 0 to 0 means busy, so a real range is needed to stop the animation. Callers set
    // the bar's text afterwards.
    prgFetch->setRange(0, 1);
    prgFetch->setValue(0);
    prgFetch->setTextVisible(true);
}

// Does nothing when idle, so closeEvent can call it without asking. It returns the controls to
// idle itself and waits for no signal from the fetcher.
void frmRates::cancelFetch()
{
    if (!m_fetching)
        return;
    m_fetch->cancel();
    fetchEnded();
    prgFetch->setFormat(texts().cancelledShort);
    platform::announce(this, texts().cancelled);
}

bool frmRates::take(const QByteArray &bytes, const QString &from, Arrival arrival)
{
    const RatesRead read = readRates(bytes);
    if (!read.rates) {
        // A web page in place of the rates is a fetch that failed as much as an error is.
        platform::showMessage(this, read.refusal.sentence(from) + u'\n' + texts().unchanged +
                                        (arrival == Arrival::Fetch ? offerOtherSource() : QString()));
        return false;
    }
    const RatesSource source{*read.rates, bytes, from, QDateTime::currentDateTimeUtc()};
    m_current = arrival == Arrival::Fill && m_current ? filledRates(*m_current, source) : BroughtRates{source};
    m_otherSource = -1;
    showSaved(QString()); // said of the rates before these
    const AppliedRates applied = m_apply ? m_apply(*m_current) : AppliedRates{};
    cmdSave->setEnabled(true);
    showSummary(&applied);
    keepCurrent();
    return true;
}

void frmRates::showSummary(const AppliedRates *applied)
{
    const RatesTexts t = texts();
    const QString summary = m_current ? ratesSummary() : t.none;
    QString kept;
    if (applied && applied->originKept && applied->destinationKept)
        kept = t.keptBoth;
    else if (applied && applied->originKept)
        kept = t.keptOrigin;
    else if (applied && applied->destinationKept)
        kept = t.keptDestination;
    platform::showNamedText(lblSummary, summary);
    platform::showNamedText(lblKept, kept);
    const QString other = showOtherSource();
    // Rates just brought in change the main window where the user is not: a screen reader hears it.
    if (applied) {
        QStringList said{summary, other, kept};
        said.removeAll(QString());
        platform::announce(this, said.join(u' '));
    }
}

void frmRates::fromFile()
{
    const QString path = askRatesFile(this, QFileDialog::AcceptOpen);
    if (path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    QByteArray bytes;
    QString reason;
    // take reports bytes it refuses by itself; the message below is only for a file that could not
    // be read.
    if (readRatesFile(path, &bytes, &reason))
        take(bytes, shown);
    else
        platform::showMessage(this, texts().unreadable.arg(isolated(shown), reason) + u'\n' + texts().unchanged);
}

void frmRates::saveRates()
{
    if (!m_current)
        return;
    const QString path = askRatesFile(this, QFileDialog::AcceptSave, savedFileName(m_current->rates));
    if (path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    QString reason;
    if (platform::writeWholeFile(path, m_current->bytes, &reason)) {
        showSaved(shown);
        platform::announce(this, lblSaved->accessibleName());
    } else
        platform::showMessage(this, texts().saveFailed.arg(isolated(shown), reason));
}

void frmRates::showSaved(const QString &path)
{
    const QString saved = path.isEmpty() ? QString() : texts().saved.arg(path);
    const QFontMetrics metrics = lblSaved->fontMetrics();
    const int room = lblSaved->width();
    QString shown = saved;
    if (metrics.horizontalAdvance(saved) > room) {
        // The folder gives way first, so that the file's own name stays whole; the whole path is in
        // the tooltip and the name.
        const qsizetype nameAt = path.lastIndexOf(QDir::separator()) + 1;
        const QString name = path.mid(nameAt);
        const int folderRoom = room - metrics.horizontalAdvance(texts().saved.arg(name));
        shown = texts().saved.arg(metrics.elidedText(path.left(nameAt), Qt::ElideMiddle, folderRoom) + name);
        if (metrics.horizontalAdvance(shown) > room)
            shown = metrics.elidedText(saved, Qt::ElideMiddle, room);
    }
    lblSaved->setText(shown);
    lblSaved->setToolTip(saved);
    lblSaved->setAccessibleName(saved);
}

void showTodaysRates(QWidget *owner, const std::optional<BroughtRates> &current, const frmRates::Apply &apply,
                     RatesKeeping *keeping)
{
    frmRates dialog(owner, current, apply, keeping);
    dialog.exec();
}

} // namespace travamint::rates
