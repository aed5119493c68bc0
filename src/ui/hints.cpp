// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hints.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QHoverEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

namespace travamint::ui {

namespace {

struct HintTexts {
    Q_DECLARE_TR_FUNCTIONS(HintTexts)
public:
    static QList<HintRow> rows()
    {
        return {
            {QStringLiteral("frmconvertDemo"), copyrightNotice()},
            {QStringLiteral("gridconvert"), tr("Print the filled Travamint list and carry it with you")},
            {QStringLiteral("List1"), tr("Choose origin country from this list")},
            {QStringLiteral("List2"), tr("Choose destination country from this list")},
            {QStringLiteral("lblCodeFrom"), tr("Origin Country ISO Code.")},
            {QStringLiteral("lblCodeTo"), tr("Destination Country ISO Code.")},
            {QStringLiteral("lblTitle1"), tr("Currency Unit information for Origin Country.")},
            {QStringLiteral("lblTitle2"), tr("Currency Unit information for Destination Country.")},
            {QStringLiteral("Label1"), tr("Origin Country Currency name.")},
            {QStringLiteral("Label2"), tr("Destination Country Currency name.")},
            {QStringLiteral("mnuRates"), tr("Bring in today's rates from the web or from a saved file")},
            {QStringLiteral("mnuConvert"),
             tr("Convert any amount both ways, with the rates in the boxes and your fee")},
            {QStringLiteral("lblList1"), QString()},
            {QStringLiteral("lblList2"), QString()},
            {QStringLiteral("lblUSD1"), QString()},
            {QStringLiteral("lblUSD2"), QString()},
        };
    }
    static QString copyright() { return tr("Travamint \u00a9 2026 the Travamint developers"); }
};

// Watches the listed controls (and the viewports that receive an item view's pointer events) and
// writes the hint of whichever control lies directly under the pointer.
class HintFilter : public QObject {
public:
    HintFilter(QObject *parent, std::function<void(const QString &)> setHint)
        : QObject(parent), m_setHint(std::move(setHint))
    {
    }

    void watch(QWidget *widget, const QString &text)
    {
        m_texts.insert(widget, text);
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this](QObject *gone) { m_texts.remove(gone); });
    }

    // A command on the menu bar speaks for its own item there; the rest of the bar stays silent.
    void watch(QMenuBar *bar, QAction *command, const QString &text)
    {
        if (!m_items.contains(bar)) {
            bar->setMouseTracking(true);
            bar->installEventFilter(this);
            connect(bar, &QObject::destroyed, this, [this](QObject *gone) { m_items.remove(gone); });
        }
        m_items[bar].insert(command, text);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseMove && event->type() != QEvent::HoverMove)
            return false;
        if (const auto bar = m_items.constFind(watched); bar != m_items.constEnd()) {
            if (event->type() == QEvent::MouseMove) {
                QAction *under =
                    static_cast<QMenuBar *>(watched)->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint());
                if (const auto item = bar->constFind(under); item != bar->constEnd())
                    m_setHint(item.value());
            }
            return false;
        }
        const auto found = m_texts.constFind(watched);
        if (found == m_texts.constEnd())
            return false;
        // An event that bubbled up from a child, or a hover sent to every ancestor, belongs to the
        // child under the pointer: a container only speaks for its own bare area.
        const QPointF pos = event->type() == QEvent::MouseMove ? static_cast<QMouseEvent *>(event)->position()
                                                               : static_cast<QHoverEvent *>(event)->position();
        if (static_cast<QWidget *>(watched)->childAt(pos.toPoint()))
            return false;
        // The same move may arrive as a MouseMove and a HoverMove; write once per move.
        if (event->type() == QEvent::HoverMove && static_cast<QWidget *>(watched)->hasMouseTracking())
            return false;
        m_setHint(found.value());
        return false;
    }

private:
    std::function<void(const QString &)> m_setHint;
    QHash<QObject *, QString> m_texts;
    QHash<QObject *, QHash<QAction *, QString>> m_items; // menu bar -> its commands' hints
};

// The widgets whose pointer events stand for a control: item views get theirs on the viewport,
// and a table's header row on its header's viewport.
QList<QWidget *> pointerTargets(QWidget *control)
{
    QList<QWidget *> targets{control};
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control)) {
        targets << area->viewport();
        for (QHeaderView *header : control->findChildren<QHeaderView *>(Qt::FindDirectChildrenOnly))
            targets << header << header->viewport();
    }
    return targets;
}

} // namespace

QString copyrightNotice()
{
    return HintTexts::copyright();
}

QList<HintRow> hintTable()
{
    return HintTexts::rows();
}

void installHints(QWidget *mainWindow, std::function<void(const QString &)> setHint)
{
    auto *filter = new HintFilter(mainWindow, std::move(setHint));
    auto *main = qobject_cast<QMainWindow *>(mainWindow);
    // menuWidget(), not menuBar(): a window without a menu bar is not given one.
    auto *bar = main ? qobject_cast<QMenuBar *>(main->menuWidget()) : nullptr;
    for (const HintRow &row : hintTable()) {
        QWidget *control = nullptr;
        if (row.objectName == mainWindow->objectName()) {
            // The window's own background is its central widget's bare area.
            control = main && main->centralWidget() ? main->centralWidget() : mainWindow;
        } else {
            control = mainWindow->findChild<QWidget *>(row.objectName);
        }
        if (auto *command = control ? nullptr : mainWindow->findChild<QAction *>(row.objectName);
            command && bar && bar->actions().contains(command))
            filter->watch(bar, command, row.text);
        if (!control)
            continue;
        for (QWidget *target : pointerTargets(control))
            filter->watch(target, row.text);
    }
}

} // namespace travamint::ui
