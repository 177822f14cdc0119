#include <array>
#include <string>

#include "cli.h"
#include "commands.h"
#include "messages.h"
#include "terminal_text.h"
#include "usage.h"

namespace eh::cli {

namespace {

struct Command {
    std::string_view name;
    int (*run)(std::span<const std::string_view>);
};

constexpr std::array<Command, 4> kCommands{{
    {"reading", RunReadingCommand},
    {"open", RunOpenCommand},
    {"save", RunSaveCommand},
    {"batch", RunBatchCommand},
}};

}  // namespace

int RunCli(std::span<const std::string_view> arguments)
{
    if (arguments.empty())
        return UsageError("missing command");
    const std::string_view first = arguments.front();
    if (first == "--help" || first == "-h")
        return WriteOut(HelpText());
    if (first == "--version")
        return WriteOut(VersionText());
    for (const Command &command : kCommands) {
        if (command.name == first)
            return command.run(arguments.subspan(1));
    }
    if (first.starts_with('-'))
        return UsageError("unrecognized option '" + escapeControls(first) + "'");
    return UsageError("unknown command '" + escapeControls(first) + "'");
}

}  // namespace eh::cli
