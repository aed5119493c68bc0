// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace travamint {

// Whom a text is for: a window, in the language in use, or the card, which is English whatever the
// language and is laid out for its English words. A text both show is kept as its source
// (QT_TRANSLATE_NOOP) and translated only for a window.
enum class Wording { Shown, Card };

// The source text under its context, translated for a window; for the card the same text as tr()
// gives without a catalogue.
QString worded(const char *context, const char *sourceText, Wording wording);

} // namespace travamint
