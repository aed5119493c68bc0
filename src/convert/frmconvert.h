// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/convert.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace travamint::convert {

// "Convert": any amount typed into either box is converted into the other one as it is typed, both ways,
// for the pair and with the rates the main window holds at this moment and the run's fee. Not modal: it
// follows the main window, which hands it the pair at every change. Each box is named by its country and
// code; a text that gives no figure leaves the other box empty with the reason beside it, and the line
// below the boxes says what to pick, why the rates give nothing, or the rate in use. A screen reader hears
// each new result while the focus stays in the box. Esc closes it; the amounts stay for the next opening.
class frmConvert : public QDialog {
    Q_OBJECT

public:
    frmConvert(QWidget *owner, FeeSetting &fee);

    // The pair as the main window now holds it; the amount last typed is converted afresh.
    void setPair(const ConvertPair &pair);

private:
    void typedIn(ConvertFrom from);
    void convert();

    FeeSetting &m_fee;
    ConvertPair m_pair;
    ConvertFrom m_from = ConvertFrom::Origin;
    QString m_announced; // the last result a screen reader heard

    QLabel *lblFrom = nullptr;
    QLineEdit *amountFrom = nullptr;
    QLabel *reasonFrom = nullptr;
    QLabel *lblTo = nullptr;
    QLineEdit *amountTo = nullptr;
    QLabel *reasonTo = nullptr;
    QLabel *lblRate = nullptr;
};

} // namespace travamint::convert
