#pragma once

#include <optional>

namespace travamint::platform {

// The Num Lock state, or nullopt where the platform cannot tell.
std::optional<bool> numLockOn();

} // namespace travamint::platform
