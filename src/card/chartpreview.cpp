// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/chartpreview.h"

#include "card/feebox.h"
#include "card/savepicture.h"
#include "platform/announce.h"
#include "platform/hourglass.h"
#include "platform/messagebox.h"
#include "platform/quietdialogs.h"
#include "core/calculate.h"
#include "core/fee.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace travamint::card {

namespace {

QString previewDescription()
{
    return ChartPreview::tr("Print preview of the currency chart");
}

} // namespace

ChartPreview::ChartPreview(QWidget *owner, FeeSetting *fee)
    : QPrintPreviewDialog(&m_printer, owner), m_fee(fee ? fee : new FeeSetting(this))
{
    setObjectName(QStringLiteral("chartPreview"));
    setWindowTitle(tr("Print Travamint chart"));
    // A screen reader names the window by its title, as the title bar does.
    setAccessibleName(windowTitle());
    setAccessibleDescription(previewDescription());
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *target) { renderChart(target, m_data); });

    // The card is small on a whole page: open wide enough to read it, at the page's full width.
    const QSize room = screen() ? screen()->availableSize() * 0.85 : QSize(960, 760);
    resize(room.boundedTo(QSize(960, 760)));
    setUpNotice();
    setUpKeyboard();
    // Wide enough for every tool of the bar where the screen has room, so that none hides behind
    // its extension button, out of the keyboard's reach.
    if (auto *bar = findChild<QToolBar *>(); bar && screen())
        resize(std::clamp(bar->sizeHint().width() + 24, width(), screen()->availableSize().width()), height());
    if (auto *fitWidth = findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    connect(m_fee, &FeeSetting::changed, this, &ChartPreview::chargeFee);
}

void ChartPreview::chargeFee(Fee fee)
{
    if (m_data.fee == fee)
        return;
    m_data.fee = fee;
    if (auto *widget = findChild<QPrintPreviewWidget *>(); widget && isVisible())
        widget->updatePreview();
}

void ChartPreview::setUpNotice()
{
    // Between the tool bar and the page, where it is read before the card: the page sits in the
    // preview's own main window, and takes the notice above it.
    auto *page = findChild<QPrintPreviewWidget *>();
    auto *inner = page ? qobject_cast<QMainWindow *>(page->parentWidget()) : nullptr;
    if (!inner || inner->centralWidget() != page)
        return;
    inner->takeCentralWidget();
    auto *area = new QWidget(inner);
    m_abovePage = area;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_notice = new QLabel(area);
    m_notice->setObjectName(QStringLiteral("chartNotice"));
    m_notice->setWordWrap(true);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setTextInteractionFlags(Qt::NoTextInteraction);
    // A screen reader reads the words with the window, as its description. Orca reads a window's
    // labels of three words or more as well: named by its role, the label keeps them as its
    // description, and they are said once.
    m_notice->setAccessibleName(tr("Notice"));
    // Dark on pale yellow with a rule below: set apart from the grey round the page, like a warning
    // sign, in any style.
    m_notice->setStyleSheet(QStringLiteral("QLabel#chartNotice { background: #fff4c2; color: #1a1a1a; "
                                           "border-bottom: 2px solid #c99a00; padding: 8px 12px; }"));
    m_notice->hide();
    layout->addWidget(m_notice);
    layout->addWidget(page, 1);
    inner->setCentralWidget(area);

    // Below the page, shown only while it has something to say; an announcement there is read alone.
    QStatusBar *foot = inner->statusBar();
    foot->setSizeGripEnabled(false);
    m_saved = new QLabel(foot);
    m_saved->setObjectName(QStringLiteral("savedPicture"));
    m_saved->setTextFormat(Qt::PlainText);
    foot->addWidget(m_saved, 1);
    foot->hide();
}

// Where the picture went, or nothing when path is empty.
void ChartPreview::showSaved(const QString &path)
{
    if (!m_saved)
        return;
    const QString text = path.isEmpty() ? QString() : savedPictureText(path);
    platform::showNamedText(m_saved, text);
    m_saved->setToolTip(QDir::toNativeSeparators(path));
    m_saved->parentWidget()->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        platform::announce(this, text);
}

void ChartPreview::printThroughDialog()
{
    {
        const platform::QuietDialogs quiet; // outlives the dialog's file chooser
        QPrintDialog dialog(&m_printer, this);
        suggestFileName(dialog, m_data);
        m_paper.follow(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    if (m_printer.outputFormat() == QPrinter::PdfFormat) {
        // On a failure the preview stays, for the card to go somewhere else.
        if (!printToFile(m_printer.outputFileName()))
            return;
    } else if (auto *pages = findChild<QPrintPreviewWidget *>()) {
        pages->print();
        renewQueueEngine(m_printer);
    }
    accept();
}

bool ChartPreview::printToFile(const QString &path)
{
    const bool existed = QFileInfo::exists(path);
    QString reason;
    bool written = false;
    {
        const platform::Hourglass hourglass(this);
        written = writeChartPdf(m_printer, path, m_data, &reason);
    }
    if (!written) {
        //: %1 is the file, %2 why it could not be written
        const QString text = existed
                                 ? tr("The chart could not be saved as %1:\n%2\nThe file that was there is unchanged.")
                                 : tr("The chart could not be saved as %1:\n%2");
        platform::showMessage(this, text.arg(isolated(QDir::toNativeSeparators(path)), reason));
    }
    return written;
}

void ChartPreview::setUpKeyboard()
{
    auto *bar = findChild<QToolBar *>();
    if (!bar)
        return;
    // The preview's own actions carry no object names; they are known by their (translated) texts.
    const auto action = [bar](const char *text) -> QAction * {
        const QString wanted = QCoreApplication::translate("QPrintPreviewDialog", text);
        for (QAction *a : bar->actions())
            if (a->text() == wanted)
                return a;
        return nullptr;
    };
    QAction *print = action("Print");
    QAction *pageSetup = action("Page setup");
    if (!print || !pageSetup)
        return;
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    // Qt keeps the print dialog it first opened, and with it the first chart's file name.
    disconnect(print, &QAction::triggered, this, nullptr);
    connect(print, &QAction::triggered, this, &ChartPreview::printThroughDialog);
    m_printButton = bar->widgetForAction(print);
    QWidget *pageSetupButton = bar->widgetForAction(pageSetup);
    QWidget *pictureButton = addSavePictureButton(
        bar, [this] { return m_data; }, [this](const QString &path) { showSaved(path); });
    // Any other command puts an end to what the line below the page said.
    for (QAction *other : bar->actions())
        if (other->objectName() != u"savePictureAction")
            connect(other, &QAction::triggered, this, [this] { showSaved(QString()); });
    if (!m_printButton || !pageSetupButton || !pictureButton)
        return;
    m_feeBox = new FeeBox(*m_fee, bar, m_abovePage);
    bar->addWidget(m_feeBox);
    if (m_abovePage) {
        // Below the tool bar and above the notice, in the notice's colours but for the rule.
        m_feeBox->reason()->setStyleSheet(
            QStringLiteral("QLabel { background: #fff4c2; color: #1a1a1a; padding: 4px 12px; }"));
        static_cast<QVBoxLayout *>(m_abovePage->layout())->insertWidget(0, m_feeBox->reason());
    }

    // The tool bar's buttons take no focus of their own; these three and the fee come first, before
    // the zoom box, the page field and the page.
    QList<QWidget *> chain{m_printButton, pageSetupButton, pictureButton, m_feeBox->edit()};
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->isWindow() && !chain.contains(w))
            chain.append(w);
    for (QWidget *button : {m_printButton, pageSetupButton, pictureButton})
        button->setFocusPolicy(Qt::StrongFocus);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    for (QToolButton *button : bar->findChildren<QToolButton *>())
        button->installEventFilter(this);
    // The style draws no focus on a flat tool button; without a mark the user cannot see where Enter goes.
    bar->setStyleSheet(
        QStringLiteral("QToolButton:focus { border: 2px solid palette(highlight); border-radius: 3px; }"));
}

void ChartPreview::setVisible(bool visible)
{
    if (!visible)
        showSaved(QString());
    QPrintPreviewDialog::setVisible(visible);
    // Every opening starts on Print, the step the user most likely came for. Only now are the tool
    // bar's buttons shown, and a hidden button takes no focus.
    if (visible && m_printButton)
        m_printButton->setFocus(Qt::ActiveWindowFocusReason);
}

bool ChartPreview::eventFilter(QObject *watched, QEvent *event)
{
    // A tool button answers only Space; Enter presses it too, as it would a dialog's button.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *button = qobject_cast<QToolButton *>(watched);
        if (button && (key == Qt::Key_Return || key == Qt::Key_Enter) && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return QPrintPreviewDialog::eventFilter(watched, event);
}

ChartPreview *ChartPreview::of(QWidget *owner)
{
    if (!owner)
        return nullptr;
    for (QObject *child : owner->children())
        if (auto *preview = dynamic_cast<ChartPreview *>(child))
            return preview;
    return nullptr;
}

void ChartPreview::setChart(const ChartData &data)
{
    m_data = data;
    m_fee->set(data.fee);
    showSaved(QString());
    // The job's title in a queue, and the name Qt's dialog suggests for a file under X11.
    m_printer.setDocName(chartFileName(data, QString()));
    if (m_notice) {
        platform::showDescribedText(m_notice, data.notice);
        m_notice->setVisible(!data.notice.isEmpty());
    }
    // Read with the window's name when it opens: what to know before printing, when there is something.
    setAccessibleDescription(data.notice.isEmpty() ? previewDescription() : data.notice);
    // The preview draws itself once when first shown; a later chart needs a fresh drawing.
    if (auto *widget = findChild<QPrintPreviewWidget *>())
        widget->updatePreview();
}

} // namespace travamint::card
