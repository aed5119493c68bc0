// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

namespace travamint::platform {

// Whether at least one printer is installed, nullopt when that cannot be told. Qt's print dialog can
// always print to a PDF file, which counts as a printer here, so without a test probe it is true.
std::optional<bool> printerInstalled();

// Test hook: stands in for the platform's printer list until reset with an empty function.
void setPrinterProbe(std::function<std::optional<bool>()> probe);

} // namespace travamint::platform
