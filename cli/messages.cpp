#include "messages.h"

#include <cstdio>

#include "language.h"
#include "terminal_text.h"
#include "translate_noop.h"

namespace eh::cli {

std::string said(const char *english, std::initializer_list<std::string> arguments)
{
    return readerWording().format("eh::cli", english, arguments);
}

std::string complaint(std::string_view message)
{
    std::string text;
    text.reserve(kProgramName.size() + message.size() + 3);
    // Messages quote what the user gave; no control character of it may
    // reach the terminal.
    text.append(kProgramName).append(": ").append(escapeControls(message, LineFeeds::Keep)).append("\n");
    return text;
}

void complain(std::string_view message)
{
    const std::string text = complaint(message);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

int writeOut(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain(said(EH_TRANSLATE_NOOP("eh::cli", "write error")));
        return kBadInput;
    }
    return kSuccess;
}

int usageError(std::string_view message)
{
    complain(message);
    const std::string hint = said(EH_TRANSLATE_NOOP("eh::cli", "Try '%1 --help' for more information."),
                                  {std::string(kProgramName)})
        + '\n';
    std::fwrite(hint.data(), 1, hint.size(), stderr);
    return kUsageError;
}

}  // namespace eh::cli
