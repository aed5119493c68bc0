#pragma once

#include <functional>
#include <optional>

namespace travamint::platform {

// Whether at least one printer is installed; nullopt when the list cannot be read.
// Qt's print dialog can always print to a PDF file, which counts as a printer here.
std::optional<bool> printerInstalled();

// Test hook: stands in for the platform's printer list until reset with an empty function.
void setPrinterProbe(std::function<std::optional<bool>()> probe);

} // namespace travamint::platform
