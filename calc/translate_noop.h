#pragma once

// Marks an English display text for Qt's translation tools without
// translating it: calc has no Qt. lupdate reads EH_TRANSLATE_NOOP like
// QT_TRANSLATE_NOOP (see translations/CMakeLists.txt); the display layer
// translates the text through Wording with the same context.
#define EH_TRANSLATE_NOOP(context, text) text
