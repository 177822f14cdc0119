// The commands that work on one reading: print it, open a saved one, save it.
#include <array>
#include <string>

#include "commands.h"
#include "json_reading.h"
#include "messages.h"
#include "options.h"
#include "reading_file.h"
#include "reading_file_open.h"
#include "report.h"
#include "request_text.h"
#include "saved_reading.h"
#include "terminal.h"
#include "terminal_text.h"
#include "usage.h"

namespace eh::cli {

namespace {

constexpr OptionDefinition kName{"name", 0, ArgumentKind::Required};
constexpr OptionDefinition kSex{"sex", 0, ArgumentKind::Required};
constexpr OptionDefinition kBorn{"born", 0, ArgumentKind::Required};
constexpr OptionDefinition kFacing{"facing", 0, ArgumentKind::Required};
constexpr OptionDefinition kJson{"json", 0, ArgumentKind::None};
constexpr OptionDefinition kColor{"color", 0, ArgumentKind::Optional};
constexpr OptionDefinition kOutput{"output", 'o', ArgumentKind::Required};
constexpr OptionDefinition kLossy{"lossy", 0, ArgumentKind::None};
constexpr OptionDefinition kHelp{"help", 'h', ArgumentKind::None};

constexpr std::array kRequestOptions{kName, kSex, kBorn, kFacing};

// How a command prints a reading: the report, in colour or not, or JSON.
struct Presentation {
    bool json = false;
    bool colour = false;
};

// Parses the command line, or gives the exit status to end with: after
// --help, or on a usage error.
struct CommandLine {
    ParsedOptions options;
    std::optional<int> done;
};

CommandLine Parse(std::span<const std::string_view> arguments, std::span<const OptionDefinition> definitions)
{
    OptionsResult parsed = ParseOptions(arguments, definitions);
    if (!parsed.options)
        return {{}, UsageError(parsed.error)};
    if (parsed.options->has("help"))
        return {{}, WriteOut(HelpText())};
    return {std::move(*parsed.options), std::nullopt};
}

std::optional<int> CheckOperands(const ParsedOptions &options, std::size_t count, std::string_view missing)
{
    if (options.operands.size() < count)
        return UsageError(missing);
    if (options.operands.size() > count)
        return UsageError("extra operand '" + escapeControls(options.operands[count]) + "'");
    return std::nullopt;
}

std::optional<int> ReadPresentation(const ParsedOptions &options, Presentation &presentation)
{
    presentation.json = options.has("json");
    ColourChoice choice = ColourChoice::Auto;
    if (options.has("color")) {
        const std::string_view value = options.value("color").value_or("always");
        const auto named = ColourChoiceFor(value);
        if (!named)
            return UsageError("invalid argument '" + escapeControls(value)
                              + "' for '--color'; valid arguments are 'always', 'never' and 'auto'");
        choice = *named;
    }
    presentation.colour = UseColour(choice);
    return std::nullopt;
}

// The request from the four request options, or the exit status on failure.
std::optional<int> ReadRequest(const ParsedOptions &options, ReadingRequest &request)
{
    for (const OptionDefinition &definition : kRequestOptions) {
        if (!options.has(definition.name))
            return UsageError("missing option '--" + std::string(definition.name) + "'");
    }
    const RequestText text{*options.value("name"), *options.value("sex"), *options.value("born"),
                           *options.value("facing")};
    Result<ReadingRequest> built = BuildRequest(text);
    if (!built) {
        Complain(built.error().message);
        return kBadInput;
    }
    request = std::move(*built);
    return std::nullopt;
}

int Show(const ReadingRequest &request, const Presentation &presentation)
{
    const Reading reading = computeReading(request);
    if (presentation.json)
        return WriteOut(ReadingJson(reading).dump() + "\n");
    return WriteOut(ReportText(reading, presentation.colour));
}

}  // namespace

int RunReadingCommand(std::span<const std::string_view> arguments)
{
    constexpr std::array definitions{kName, kSex, kBorn, kFacing, kJson, kColor, kHelp};
    const CommandLine line = Parse(arguments, definitions);
    if (line.done)
        return *line.done;
    Presentation presentation;
    ReadingRequest request;
    if (const auto status = CheckOperands(line.options, 0, {}))
        return *status;
    if (const auto status = ReadPresentation(line.options, presentation))
        return *status;
    if (const auto status = ReadRequest(line.options, request))
        return *status;
    return Show(request, presentation);
}

int RunOpenCommand(std::span<const std::string_view> arguments)
{
    constexpr std::array definitions{kJson, kColor, kHelp};
    const CommandLine line = Parse(arguments, definitions);
    if (line.done)
        return *line.done;
    Presentation presentation;
    if (const auto status = CheckOperands(line.options, 1, "missing file operand"))
        return *status;
    if (const auto status = ReadPresentation(line.options, presentation))
        return *status;

    const Result<ReadingRequest> opened = OpenReadingFile(std::string(line.options.operands[0]));
    if (!opened) {
        Complain(opened.error().message);
        return kBadInput;
    }
    return Show(*opened, presentation);
}

int RunSaveCommand(std::span<const std::string_view> arguments)
{
    constexpr std::array definitions{kName, kSex, kBorn, kFacing, kOutput, kLossy, kHelp};
    const CommandLine line = Parse(arguments, definitions);
    if (line.done)
        return *line.done;
    if (const auto status = CheckOperands(line.options, 0, {}))
        return *status;
    const auto path = line.options.value("output");
    if (!path)
        return UsageError("missing option '--output' (-o FILE.eih)");
    ReadingRequest request;
    if (const auto status = ReadRequest(line.options, request))
        return *status;

    const StoredName stored = NameAsStored(request.name);
    if (stored.lossy && !line.options.has("lossy")) {
        Complain("Some letters of the name cannot be kept in a reading file; it would be saved as \""
                 + escapeControls(stored.name) + "\". Give --lossy to save it anyway.");
        return kBadInput;
    }
    if (!path->ends_with("eih"))
        Complain("warning: the desktop program opens only files whose names end in \"eih\"");
    if (const auto failure = SaveReading(std::string(*path), request)) {
        Complain("The reading was not saved.\n" + *failure);
        return kBadInput;
    }
    return kSuccess;
}

}  // namespace eh::cli
