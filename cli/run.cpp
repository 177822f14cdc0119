#include <array>
#include <string>

#include "cli.h"
#include "command_line.h"
#include "commands.h"
#include "messages.h"
#include "terminal_text.h"
#include "translate_noop.h"

namespace eh::cli {

namespace {

struct Command {
    std::string_view name;  // as declared in Declaration
    int (*run)(const CommandLine &);
};

constexpr std::array<Command, 5> kCommands{{
    {"reading", runReadingCommand},
    {"open", runOpenCommand},
    {"save", runSaveCommand},
    {"batch", runBatchCommand},
    {"stars", runStarsCommand},
}};

}  // namespace

int runCli(std::span<const std::string_view> arguments)
{
    Declaration declaration;
    CLI::App &app = declaration.app();
    if (arguments.empty())
        return usageError(said(EH_TRANSLATE_NOOP("eh::cli", "missing command")));
    const std::string first(arguments.front());
    if (app.get_help_ptr()->check_name(first))
        return writeOut(helpText(app));
    if (app.get_option("--version")->check_name(first))
        return writeOut(versionText());
    CLI::App *command = declaration.command(first);
    if (!command) {
        if (first.starts_with('-'))
            return usageError(
                said(EH_TRANSLATE_NOOP("eh::cli", "unrecognized option '%1'"), {escapeControls(first)}));
        return usageError(
            said(EH_TRANSLATE_NOOP("eh::cli", "unknown command '%1'"), {escapeControls(first)}));
    }

    const CanonicalArguments canonical = canonicalArguments(*command, arguments.subspan(1));
    if (!canonical.error.empty())
        return usageError(canonical.error);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(canonical.arguments.rbegin(), canonical.arguments.rend());
    reversed.push_back(first);
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp &) {
        return writeOut(helpText(app));
    } catch (const CLI::ParseError &error) {
        // Not expected: the canonical form is one CLI11 always reads.
        return usageError(error.what());
    }
    const CommandLine line = declaration.given();
    for (const Command &known : kCommands) {
        if (known.name == first)
            return known.run(line);
    }
    return usageError(said(EH_TRANSLATE_NOOP("eh::cli", "unknown command '%1'"), {escapeControls(first)}));
}

}  // namespace eh::cli
