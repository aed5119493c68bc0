// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of Convert: the window, made when first asked for, and the pair it converts.
#include "app/frmconvertDemo.h"

#include "app/countrylist.h"
#include "convert/frmconvert.h"

#include <QLabel>
#include <QLineEdit>

using namespace travamint;

namespace travamint::app {

void frmconvertDemo::mnuConvertClick()
{
    if (!m_convert)
        m_convert = new convert::frmConvert(this, m_fee);
    updateConvert();
    m_convert->show();
    m_convert->raise();
    m_convert->activateWindow();
}

ConvertPair frmconvertDemo::convertPair() const
{
    // The boxes as they stand, typed or not: Convert follows them as Calculate would read them now.
    return {List1->currentText(), lblCodeFrom->text(), MaskEntry->text(),
            List2->currentText(), lblCodeTo->text(),   MaskEntry2->text()};
}

void frmconvertDemo::updateConvert()
{
    if (m_convert)
        m_convert->setPair(convertPair());
}

} // namespace travamint::app
