// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/creditsgesture.h"

namespace travamint::ui {

CreditsGesture &creditsGesture()
{
    static CreditsGesture gesture;
    return gesture;
}

} // namespace travamint::ui
