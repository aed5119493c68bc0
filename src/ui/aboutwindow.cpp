// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aboutwindow.h"

#include "platform/announce.h"
#include "drawing/colours.h"
#include "drawing/fittext.h"
#include "drawing/fonts.h"
#include "drawing/icon.h"
#include "platform/placement.h"
#include "drawing/twips.h"
#include "ui/creditsgesture.h"
#include "ui/creditswindow.h"
#include "ui/hints.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVersionNumber>

namespace travamint::ui {

namespace {

using drawing::setColours;

const QString creditsCode = QStringLiteral("ZOQ");

QLabel *label(QWidget *parent, const char *name, QRect place, const QFont &font, const QColor &text = QColor())
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (text.isValid())
        setColours(l, text);
    return l;
}

QFrame *line(QWidget *parent, int index, QRect place, const QColor &colour)
{
    auto *l = new QFrame(parent);
    l->setObjectName(QStringLiteral("Line1"));
    l->setProperty("index", index);
    l->setGeometry(place);
    setColours(l, colour, colour);
    return l;
}

} // namespace

QString versionCaption(const QString &version)
{
    const QVersionNumber v = QVersionNumber::fromString(version);
    return AboutROVA::tr("Version %1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

CreditsKeyStep creditsKeyStep(bool armed, const QString &keys, int key)
{
    if (!armed)
        return {keys, false};
    QString next;
    // Letter keys carry the upper-case letter's code whatever Shift or Caps Lock say.
    const qsizetype at = key > 0 && key <= 0xffff ? creditsCode.indexOf(QChar(key)) : -1;
    if (at >= 0)
        next = keys + creditsCode.at(at);
    next = next.right(creditsCode.size());
    return {next, next == creditsCode};
}

AboutROVA::AboutROVA(QWidget *parent) : QDialog(parent)
{
    using drawing::layoutFont;
    using drawing::twipsRect;
    setObjectName(QStringLiteral("AboutROVA"));
    platform::makeFixedDialog(this, 5655, 3630);
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25, true, true));
    // The main window's grey, on which the separator's white line reads as etched.
    setColours(this, Qt::black, drawing::Grey);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(twipsRect(240, 240, 540, 540));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    setColours(picIcon, Qt::black, drawing::Grey);
    picIcon->setPixmap(drawing::programIcon().pixmap(picIcon->contentsRect().size()));
    picIcon->setMouseTracking(true);

    const QFont arial = layoutFont(QStringLiteral("Arial"), 8.25);
    const QFont comic = layoutFont(QStringLiteral("Comic Sans MS"), 9);
    lblTitle = label(this, "lblTitle", twipsRect(900, 225, 3885, 450),
                     layoutFont(QStringLiteral("Arial"), 14.25, true, true), QColor(128, 0, 0));
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblVersion = label(this, "lblVersion", twipsRect(900, 735, 3885, 225), comic);
    lblCopyright = label(this, "lblCopyright", twipsRect(900, 990, 3900, 270), arial);
    lblDescription = label(this, "lblDescription", twipsRect(900, 1365, 3885, 780), comic, Qt::black);
    lblDescription->setWordWrap(true);

    // Line1: a grey line over a white one, the etched separator.
    using drawing::twips;
    line(this, 1, QRect(twips(225), twips(2205), twips(5450) - twips(225), 1), drawing::DarkGrey);
    line(this, 0, QRect(twips(240), twips(2220), twips(5450) - twips(240), 2), Qt::white);

    lblDisclaimer = label(this, "lblDisclaimer", twipsRect(225, 2325, 3900, 1230), arial, Qt::black);
    lblDisclaimer->setWordWrap(true);

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(4275, 2820, 1260, 345));
    cmdOK->setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    cmdOK->setDefault(true);
    // Esc already rejects a dialog; OK, Enter and Esc all just close it.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    setTexts();

    // Key preview: the window sees every key before the focused control.
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void AboutROVA::setTexts()
{
    using platform::showNamedText;
    setWindowTitle(tr("About Travamint"));
    setAccessibleName(tr("About Travamint"));
    picIcon->setAccessibleName(tr("Travamint icon"));
    // Each text says what it is, so a screen reader reads it as the label's name.
    showNamedText(lblTitle, tr("Travamint"));
    // Only the text the window is built with: Load writes the version this build carries over it each
    // time the window shows, so the number shown never falls behind the build's.
    showNamedText(lblVersion, tr("Version 1.0"));
    showNamedText(lblDescription, tr("Convert the currencies of over 260 countries. Print a wallet size currency chart "
                                     "to carry with you on your travels."));
    for (QFrame *l : findChildren<QFrame *>(QStringLiteral("Line1")))
        l->setAccessibleName(tr("Separator"));
    lblDisclaimer->setText(QString());
    lblDisclaimer->setAccessibleName(tr("Disclaimer"));
    cmdOK->setText(tr("OK"));
    cmdOK->setAccessibleName(tr("OK"));
    // The window keeps its places: a longer text, as another language may have, takes a smaller size.
    // The version and the notice are fitted as Load writes them.
    for (QLabel *l : {lblTitle, lblDescription})
        drawing::fitText(l);
}

void AboutROVA::Load()
{
    platform::centreOnScreen(this, platform::CentreRounding::WholeTwips);
    platform::showNamedText(lblVersion, versionCaption(QStringLiteral(TRAVAMINT_VERSION)));
    platform::showNamedText(lblCopyright, copyrightNotice());
    for (QLabel *l : {lblVersion, lblCopyright})
        drawing::fitText(l);
}

void AboutROVA::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        Load();
    QDialog::showEvent(event);
}

void AboutROVA::picIconMouseMove(double x, double y)
{
    if (!(0 < x && x < 60))
        return;
    CreditsGesture &gesture = creditsGesture();
    gesture.IconCornerX = true;
    if (0 < y && y < 60)
        gesture.IconCornerY = true;
}

void AboutROVA::KeyDown(int key)
{
    CreditsGesture &gesture = creditsGesture();
    const CreditsKeyStep step = creditsKeyStep(gesture.armed(), gesture.CreditsKeys, key);
    gesture.CreditsKeys = step.keys;
    if (step.showCredits)
        credits();
}

void AboutROVA::credits()
{
    frmMarquee marquee(this);
    marquee.exec();
}

bool AboutROVA::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && watched == picIcon) {
        const QPointF inner = static_cast<QMouseEvent *>(event)->position() - picIcon->contentsRect().topLeft();
        picIconMouseMove(drawing::pixelsToTwips(inner.x()), drawing::pixelsToTwips(inner.y()));
    } else if (event->type() == QEvent::KeyPress) {
        // A key the focused control leaves alone bubbles up through its parents; count it once, where
        // it first arrives.
        QWidget *first = focusWidget() ? focusWidget() : this;
        if (watched == first)
            KeyDown(static_cast<QKeyEvent *>(event)->key());
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace travamint::ui
