// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/creditswindow.h"

#include "platform/announce.h"
#include "drawing/colours.h"
#include "drawing/fonts.h"
#include "drawing/icon.h"
#include "platform/placement.h"
#include "drawing/twips.h"
#include "ui/creditsgesture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace travamint::ui {

namespace {

constexpr double stripWidth = 4230;
constexpr double labelTop = -15;
constexpr double imageSide = 480;

} // namespace

double scrollStep(double left, double width, double stripWidth)
{
    left -= 25;
    if (left < -width)
        left = stripWidth;
    return left;
}

frmMarquee::frmMarquee(QWidget *parent) : QDialog(parent)
{
    using drawing::setColours;
    using drawing::twipsRect;
    setObjectName(QStringLiteral("frmMarquee"));
    platform::makeFixedDialog(this, 4275, 975);
    setColours(this, Qt::black, QColor(255, 255, 192));

    const QColor green(0, 192, 0);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(0, 45, stripWidth, 300));
    setColours(Picture1, Qt::black, green);

    // A child is clipped to its parent, so the strip crops the long line of text.
    Label1 = new QLabel(Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(drawing::layoutFont(QStringLiteral("Comic Sans MS"), 9.75));
    setColours(Label1, Qt::black, green);

    const double imageLefts[] = {180, 675, 1155, 1650, 2145, 2625, 3120, 3615};
    const QPixmap icon = drawing::programIcon().pixmap(drawing::twips(QSizeF(imageSide, imageSide)));
    int number = 1;
    for (const double left : imageLefts) {
        auto *image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image%1").arg(number++));
        image->setGeometry(twipsRect(left, 495, imageSide, imageSide));
        image->setPixmap(icon);
        Images.append(image);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(25);
    connect(Timer1, &QTimer::timeout, this, &frmMarquee::Timer1Timer);

    setTexts();
    Label1->adjustSize();
    placeLabel();
}

void frmMarquee::setTexts()
{
    setWindowTitle(tr("Credits"));
    setAccessibleName(tr("Credits"));
    Picture1->setAccessibleName(tr("Credits strip"));
    // The line of credits says what it is: a screen reader reads it whole as the label's name.
    platform::showNamedText(
        Label1, tr("Travamint is made by the Travamint developers, with thanks to the Qt Project and everyone "
                   "who builds Qt, to the makers of the Liberation, DejaVu and Comic Neue fonts, to the Debian "
                   "project and its volunteers, and to every traveller who carries a Travamint chart across a "
                   "border. Safe journeys!"));
    for (QLabel *image : Images)
        image->setAccessibleName(tr("Travamint icon"));
}

void frmMarquee::Load()
{
    CreditsGesture &gesture = creditsGesture();
    gesture.IconCornerX = false;
    gesture.IconCornerY = false;
    platform::centreOnScreen(this, platform::CentreRounding::WholeTwips);
    setScrollPosition(startLeft);
    Timer1->start();
}

void frmMarquee::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        Load();
    QDialog::showEvent(event);
}

void frmMarquee::keyPressEvent(QKeyEvent *event)
{
    // Only the close box closes the credits; Esc does not.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMarquee::setScrollPosition(double left)
{
    m_left = left;
    placeLabel();
}

void frmMarquee::Timer1Timer()
{
    setScrollPosition(scrollStep(m_left, drawing::pixelsToTwips(Label1->width()), stripWidth));
}

void frmMarquee::placeLabel()
{
    Label1->move(drawing::twips(m_left, labelTop));
}

} // namespace travamint::ui
