#pragma once

#include <QLocale>
#include <QString>

#include <string>

#include "result.h"
#include "wording.h"

namespace eh {

// The program's translations: one .qm per language, built from the .ts files
// in this folder and compiled in, plus Qt's own (qtbase_*.qm) for the
// standard dialog buttons.

// Loads the translation for the reader's language as the system tells it
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG). English, the language the
// program is written in, needs none and is the fallback. When an application
// object exists, the translations are installed into it so that tr() finds
// them. Returns the language now in use, such as "de" or "zh_CN"; "en" for
// English.
QString loadSystemLanguage();
// The same for one given language; replaces the one loaded before.
QString loadLanguage(const QLocale &locale);
// The language now in use, "en" for English.
QString currentLanguage();

// english in the language now in use; for code outside any QObject and for
// the command line, which has no application object.
QString translated(const char *context, const char *english);
// A message of several lines, each translated on its own: lines with a
// value in them have no translation and stay as they are.
QString translatedLines(const char *context, const std::string &message);
// The same as UTF-8, for the command line's text.
std::string translatedText(const char *context, const char *english);
// An error's message in the language now in use: line by line, the values
// of a line kept in the places its translation gives them.
QString translatedError(const char *context, const Error &error);
std::string translatedErrorText(const char *context, const Error &error);

// The reading's names in the language now in use.
const Wording &readerWording();

}  // namespace eh
