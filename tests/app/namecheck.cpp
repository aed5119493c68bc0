// SPDX-License-Identifier: GPL-3.0-or-later
// Builds only while the core's names and the main window's stay apart: here both are in force, as
// in the window's own files, and a name they shared would be ambiguous.
#include "app/ratebox.h"
#include "table/calculate.h"

#include <type_traits>

using namespace travamint;
using namespace travamint::app;

static_assert(std::is_base_of_v<QLineEdit, RateBox>);
static_assert(std::is_enum_v<RateSide>);
static_assert(std::is_class_v<CalcOutcome>);
