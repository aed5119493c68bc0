// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace travamint::app {

class Panels {
public:
    struct Texts {
        QString first;
    };
};

} // namespace travamint::app
