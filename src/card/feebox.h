// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/fee.h"

#include <QCoreApplication>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace travamint::card {

// "Fee: 2.5 %": a box that sets the run's one fee, in the locale's number form, wherever it stands (the
// print preview's tool bar, the Convert window). Each edit that reads as a fee sets it at once; one that
// does not is refused with its reason beside the box, and the fee stays as it was, which the box shows
// again once it is left. A change of the fee made elsewhere shows here at once.
class FeeBox : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(FeeBox)

public:
    // The reason stands beside the box, or, given a parent for it, wherever its owner lays it out: a
    // tool bar has no room for a sentence.
    explicit FeeBox(FeeSetting &fee, QWidget *parent = nullptr, QWidget *reasonParent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QLabel *reason() const { return m_reason; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void typed(const QString &text);
    void showFee(Fee fee);
    void showReason(const QString &reason);

    FeeSetting &m_fee;
    QLineEdit *m_edit = nullptr;
    QLabel *m_reason = nullptr;
};

} // namespace travamint::card
