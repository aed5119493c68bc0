// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace travamint::app {

class Window : public QObject {
    Q_OBJECT
};

} // namespace travamint::app
