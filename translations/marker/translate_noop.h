#pragma once

// Marks an English display text for Qt's translation tools without
// translating it, where there is no Qt (the calculation, the presentation).
// lupdate reads EH_TRANSLATE_NOOP like QT_TRANSLATE_NOOP (see
// translations/CMakeLists.txt); the text is translated where it is shown,
// through Wording or eh::translated, with the same context.
#define EH_TRANSLATE_NOOP(context, text) text
