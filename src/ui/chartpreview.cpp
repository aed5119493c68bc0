#include "ui/chartpreview.h"

#include <QAction>
#include <QKeyEvent>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace travamint::ui {

ChartPreview::ChartPreview(QWidget *owner) : QPrintPreviewDialog(&m_printer, owner)
{
    setObjectName(QStringLiteral("chartPreview"));
    setWindowTitle(tr("Print Travamint chart"));
    // A screen reader names the window by its title, as the title bar does.
    setAccessibleName(windowTitle());
    setAccessibleDescription(tr("Print preview of the currency chart"));
    m_printer.setDocName(tr("Travamint chart"));
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *target) { renderChart(target, m_data); });

    // The card is small on a whole page: open wide enough to read it, at the page's full width.
    const QSize room = screen() ? screen()->availableSize() * 0.85 : QSize(960, 760);
    resize(room.boundedTo(QSize(960, 760)));
    if (auto *fitWidth = findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    setUpKeyboard();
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
    m_printButton = bar->widgetForAction(print);
    QWidget *pageSetupButton = bar->widgetForAction(pageSetup);
    if (!m_printButton || !pageSetupButton)
        return;

    // The tool bar's buttons take no focus of their own; these two come first, before the zoom box,
    // the page field and the page.
    QList<QWidget *> chain{m_printButton, pageSetupButton};
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->isWindow() && !chain.contains(w))
            chain.append(w);
    m_printButton->setFocusPolicy(Qt::StrongFocus);
    pageSetupButton->setFocusPolicy(Qt::StrongFocus);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    for (QToolButton *button : bar->findChildren<QToolButton *>())
        button->installEventFilter(this);
    // The style draws no focus on a flat tool button; without a mark the user cannot see where Enter goes.
    bar->setStyleSheet(
        QStringLiteral("QToolButton:focus { border: 2px solid palette(highlight); border-radius: 3px; }"));
}

void ChartPreview::showEvent(QShowEvent *event)
{
    QPrintPreviewDialog::showEvent(event);
    // Every opening starts on Print, the step the user most likely came for.
    if (m_printButton && !event->spontaneous())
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
    // The preview draws itself once when first shown; a later chart needs a fresh drawing.
    if (auto *widget = findChild<QPrintPreviewWidget *>())
        widget->updatePreview();
}

} // namespace travamint::ui
