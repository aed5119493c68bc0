// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/statuspanels.h"

#include "platform/announce.h"
#include "drawing/colours.h"
#include "drawing/fittext.h"
#include "drawing/fonts.h"
#include "platform/numlock.h"
#include "drawing/twips.h"
#include "core/numbers.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>

using travamint::platform::showDescribedText;
using travamint::drawing::twips;

namespace travamint::app {

namespace {

QLabel *addPanel(QStatusBar *bar, const char *name, double widthTwips, const QString &accessibleName)
{
    auto *panel = new QLabel(bar);
    panel->setObjectName(QLatin1String(name));
    panel->setFixedWidth(twips(widthTwips));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFont(travamint::drawing::layoutFont(QStringLiteral("Arial"), 8.25));
    panel->setAccessibleName(accessibleName);
    bar->addWidget(panel);
    return panel;
}

} // namespace

StatusPanels::StatusPanels(QStatusBar *bar, const Texts &texts) : QObject(bar), m_texts(texts)
{
    m_num = addPanel(bar, "panelNum", 1440, texts.num);
    m_num->setText(texts.num);
    m_num->setAlignment(Qt::AlignCenter);
    travamint::drawing::fitText(m_num);
    m_num->setToolTip(texts.numTip);
    m_date = addPanel(bar, "panelDate", 1440, texts.dateName);
    m_date->setAlignment(Qt::AlignCenter);
    refreshDate();
    m_hint = addPanel(bar, "panelHint", 6320, texts.hintName);
    refreshNumLock();
    qApp->installEventFilter(this);
}

void StatusPanels::setHintText(const QString &text)
{
    // The hint filter says the same hint again at every move of the pointer.
    if (text == m_hint->text())
        return;
    // Announced as each new hint comes, so a client watching the bar hears it.
    showDescribedText(m_hint, text);
    // A panel keeps its width: a hint longer than it has room for takes a smaller size.
    travamint::drawing::fitText(m_hint);
}

void StatusPanels::refreshNumLock()
{
    // Where the platform cannot tell, or has not told yet, the panel stays dimmed rather than claim
    // the key is on.
    const bool on =
        (travamint::platform::numLockInKeyEvents() ? m_keyNumLock : travamint::platform::numLockOn()).value_or(false);
    QPalette palette = m_num->parentWidget()->palette();
    // The classic grey of dimmed text: still readable on the grey bar, unlike the style's own.
    if (!on)
        palette.setColor(QPalette::WindowText, travamint::drawing::DarkGrey);
    m_num->setPalette(palette);
    const QString state = on ? m_texts.numOn : m_texts.numOff;
    if (m_num->accessibleDescription() != state)
        m_num->setAccessibleDescription(state);
}

void StatusPanels::refreshDate()
{
    const QLocale system = QLocale::system();
    showDescribedText(m_date, inFigureDigits(system.toString(QDate::currentDate(), QLocale::ShortFormat), system));
    travamint::drawing::fitText(m_date);
}

bool StatusPanels::eventFilter(QObject *watched, QEvent *event)
{
    bool activated = false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!travamint::platform::numLockInKeyEvents()) {
            if (key->key() == Qt::Key_NumLock)
                refreshNumLock();
        } else if (event->spontaneous()) {
            // Only what the platform delivered carries its modifiers; a key event made in the program
            // carries none.
            const std::optional<bool> now = travamint::platform::numLockAfterKey(
                {event->type(), key->key(), key->isAutoRepeat(), key->nativeModifiers()}, m_keyNumLock);
            if (now != m_keyNumLock) {
                m_keyNumLock = now;
                refreshNumLock();
            }
        }
        break;
    }
    case QEvent::ApplicationStateChange:
        activated = static_cast<QApplicationStateChangeEvent *>(event)->applicationState() == Qt::ApplicationActive;
        break;
    case QEvent::ApplicationActivate:
        activated = true;
        break;
    case QEvent::WindowActivate:
        activated = watched == m_num->window();
        break;
    default:
        break;
    }
    // The key may have been pressed, and the day may have changed, while the program was inactive.
    if (activated) {
        refreshNumLock();
        refreshDate();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace travamint::app
