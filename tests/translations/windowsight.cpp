// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowsight.h"

#include "app/cornerline.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace {

QString stepOf(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    int index = 0;
    if (const QObject *parent = w->parent())
        for (const QObject *sibling : parent->children()) {
            if (sibling == w)
                break;
            if (sibling->metaObject() == w->metaObject())
                ++index;
        }
    return QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className())).arg(index);
}

// Every action a menu bar or a tool bar holds, with the actions of its menus.
void actionTexts(const QString &where, const QList<QAction *> &actions, WindowSight &sight)
{
    for (const QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString name = where + u'/' + (action->objectName().isEmpty() ? action->text() : action->objectName());
        if (!action->text().isEmpty())
            sight.texts.append({name + QStringLiteral(" text"), action->text()});
        // Qt makes a tooltip of the text where none is set; only one of our own says more.
        QString plain = action->text();
        plain.remove(u'&');
        if (!action->toolTip().isEmpty() && action->toolTip() != plain)
            sight.texts.append({name + QStringLiteral(" tooltip"), action->toolTip()});
        if (const QMenu *menu = action->menu())
            actionTexts(name, menu->actions(), sight);
    }
}

void lookAtOne(const QWidget *w, WindowSight &sight)
{
    const QString where = pathOf(w);
    const auto shows = [&](const QString &what, const QString &text) {
        if (!text.isEmpty())
            sight.texts.append({where + u' ' + what, text});
    };
    const auto cut = [&](const QString &text) { sight.cutOff << where + QStringLiteral(": ") + text; };
    shows(QStringLiteral("tooltip"), w->toolTip());

    if (const auto *line = qobject_cast<const travamint::app::CornerLine *>(w)) {
        // Drawn by the line itself: the form that fits, or the last one cut short.
        shows(QStringLiteral("line"), line->shownText());
    } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->pixmap().isNull() && !label->text().isEmpty()) {
            shows(QStringLiteral("text"), label->text());
            // As much room as Qt's own layout asks for the text.
            const bool fits = label->wordWrap() ? label->minimumSizeHint().width() <= label->width() &&
                                                      label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width() &&
                                                      label->sizeHint().height() <= label->height();
            if (!fits)
                cut(label->text());
        }
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        shows(QStringLiteral("text"), button->text());
        const auto *tool = qobject_cast<const QToolButton *>(w);
        const bool textShown =
            !button->text().isEmpty() && (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly);
        if (textShown && button->sizeHint().width() > button->width())
            cut(button->text());
    } else if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
        shows(QStringLiteral("title"), group->title());
        if (group->minimumSizeHint().width() > group->width())
            cut(group->title());
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        // What is typed is the traveller's; the prompt is ours.
        shows(QStringLiteral("placeholder"), edit->placeholderText());
        if (edit->text().isEmpty() && !edit->placeholderText().isEmpty() &&
            edit->fontMetrics().horizontalAdvance(edit->placeholderText()) > edit->contentsRect().width() - 4)
            cut(edit->placeholderText());
    } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            shows(QStringLiteral("item %1").arg(i), combo->itemText(i));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        if (combo->fontMetrics().horizontalAdvance(combo->currentText()) > field.width())
            cut(combo->currentText());
    } else if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            shows(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        if (tabs->sizeHint().width() > tabs->width())
            cut(QStringList{tabs->tabText(0), tabs->tabText(tabs->count() - 1)}.join(QStringLiteral(" … ")));
    } else if (const auto *header = qobject_cast<const QHeaderView *>(w)) {
        for (int s = 0; header->model() && s < header->count(); ++s)
            shows(QStringLiteral("header %1").arg(s), header->model()->headerData(s, header->orientation()).toString());
    } else if (const auto *view = qobject_cast<const QAbstractItemView *>(w)) {
        const QAbstractItemModel *model = view->model();
        for (int r = 0; model && r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                shows(QStringLiteral("item %1,%2").arg(r).arg(c), model->index(r, c).data().toString());
    } else if (const auto *progress = qobject_cast<const QProgressBar *>(w)) {
        if (progress->isTextVisible())
            shows(QStringLiteral("text"), progress->text());
    } else if (const auto *bar = qobject_cast<const QMenuBar *>(w)) {
        actionTexts(where, bar->actions(), sight);
        // Commands that no longer fit the bar go behind its extension button.
        if (const auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
            more && more->isVisible())
            cut(QStringLiteral("the menu bar's last commands"));
    } else if (const auto *tools = qobject_cast<const QToolBar *>(w)) {
        actionTexts(where, tools->actions(), sight);
        if (const auto *more = tools->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            more && more->isVisible())
            cut(QStringLiteral("the tool bar's last tools"));
    }
}

bool shown(const QWidget *w)
{
    return w->isVisible() && !w->size().isEmpty();
}

} // namespace

void WindowSight::add(const QString &state, const WindowSight &other)
{
    const QString prefix = state + QStringLiteral(": ");
    for (const Text &t : other.texts)
        texts.append({prefix + t.where, t.text});
    for (const QString &c : other.cutOff)
        cutOff << prefix + c;
    for (const QString &o : other.overlaps)
        overlaps << prefix + o;
    for (auto it = other.places.cbegin(); it != other.places.cend(); ++it)
        places.insert(prefix + it.key(), it.value());
}

QString pathOf(const QWidget *widget)
{
    QStringList steps;
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        steps.prepend(stepOf(w));
    return steps.join(u'/');
}

WindowSight look(const QWidget *window, const std::function<bool(const QWidget *)> &skip)
{
    WindowSight sight;
    sight.texts.append({pathOf(window) + QStringLiteral(" title"), window->windowTitle()});
    const auto skipped = [&](const QWidget *w) {
        for (; skip && w && w != window; w = w->parentWidget())
            if (skip(w))
                return true;
        return false;
    };
    QList<const QWidget *> parents{window};
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !shown(w) || skipped(w))
            continue;
        lookAtOne(w, sight);
        sight.places.insert(pathOf(w), QRect(w->mapTo(window, QPoint()), w->size()));
        parents << w;
    }
    for (const QWidget *parent : parents) {
        QList<const QWidget *> children;
        for (const QObject *o : parent->children())
            if (o->isWidgetType() && !static_cast<const QWidget *>(o)->isWindow() &&
                shown(static_cast<const QWidget *>(o)))
                children << static_cast<const QWidget *>(o);
        for (qsizetype i = 0; i < children.size(); ++i)
            for (qsizetype j = i + 1; j < children.size(); ++j)
                if (children[i]->geometry().intersects(children[j]->geometry()))
                    sight.overlaps << pathOf(parent) + QStringLiteral(": ") + stepOf(children[i]) +
                                          QStringLiteral(" / ") + stepOf(children[j]);
    }
    return sight;
}

WindowSight lookAt(const QWidget *control)
{
    WindowSight sight;
    lookAtOne(control, sight);
    return sight;
}
