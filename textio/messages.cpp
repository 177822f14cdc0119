#include "messages.h"

#include <cstdio>

#include "terminal_text.h"

namespace eh::cli {

std::string Complaint(std::string_view message)
{
    std::string text;
    text.reserve(kProgramName.size() + message.size() + 3);
    // Messages quote what the user gave; no control character of it may
    // reach the terminal.
    text.append(kProgramName).append(": ").append(escapeControls(message, LineFeeds::Keep)).append("\n");
    return text;
}

void Complain(std::string_view message)
{
    const std::string text = Complaint(message);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

int WriteOut(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Complain("write error");
        return kBadInput;
    }
    return kSuccess;
}

int UsageError(std::string_view message)
{
    Complain(message);
    const std::string hint = "Try '" + std::string(kProgramName) + " --help' for more information.\n";
    std::fwrite(hint.data(), 1, hint.size(), stderr);
    return kUsageError;
}

}  // namespace eh::cli
