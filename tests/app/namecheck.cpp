// SPDX-License-Identifier: GPL-3.0-or-later
// Builds only while these three names stay each in its own layer: here both namespaces are in force,
// as in the window's own files, and one of them declared in the other layer too would be ambiguous.
#include "app/ratebox.h"
#include "core/calculate.h"

#include <type_traits>

using namespace travamint;
using namespace travamint::app;

static_assert(std::is_base_of_v<QLineEdit, RateBox>);
static_assert(std::is_enum_v<RateSide>);
static_assert(std::is_class_v<CalcOutcome>);
