#include "command_line.h"

#include <algorithm>

#include "house.h"
#include "messages.h"
#include "terminal_text.h"
#include "translate_noop.h"

#ifndef EH_VERSION
#error "EH_VERSION must name the program's version"
#endif

namespace eh::cli {

namespace {

// Options in this group are the ones a command's usage line names.
const std::string kNeeded = "Needed";
// Where the help's descriptions start.
constexpr std::size_t kDescriptionColumn = 22;

std::string facingDescription()
{
    std::string ranges;
    for (std::size_t i = 0; i < kHouses.size(); ++i)
        ranges.append(i == 0 ? "" : ",").append(i % 4 == 0 ? "\n" : " ").append(kHouses[i].compassRange);
    return said(EH_TRANSLATE_NOOP("eh::cli",
                                  "the direction the front of the house faces: a compass\n"
                                  "index 0 to 7, a compass range as the desktop program\n"
                                  "lists it (in index order:%1)\n"
                                  "or a bearing in degrees with a decimal point or a degree\n"
                                  "sign, such as 183.5, 8.0 or 183\u00B0"),
                {ranges});
}

bool isFlag(const CLI::Option &option)
{
    return option.get_expected_max() == 0;
}

bool valueIsOptional(const CLI::Option &option)
{
    return option.get_expected_min() == 0 && option.get_expected_max() > 0;
}

std::string longName(const CLI::Option &option)
{
    return option.get_lnames().empty() ? std::string() : option.get_lnames().front();
}

std::vector<const CLI::Option *> namedOptions(const CLI::App &command)
{
    std::vector<const CLI::Option *> options;
    for (const CLI::Option *option : command.get_options()) {
        if (!option->get_positional())
            options.push_back(option);
    }
    return options;
}

const CLI::Option *visibleOperand(const CLI::App &command)
{
    for (const CLI::Option *option : command.get_options()) {
        if (option->get_positional() && !option->get_group().empty())
            return option;
    }
    return nullptr;
}

std::string singleQuoted(std::string_view text)
{
    return "'" + escapeControls(text) + "'";
}

// The option a long name names, exactly or as an unambiguous prefix.
const CLI::Option *findLong(std::string_view name, const std::vector<const CLI::Option *> &options,
                            std::string &error)
{
    const auto exact
        = std::ranges::find_if(options, [&](const CLI::Option *option) { return longName(*option) == name; });
    if (exact != options.end())
        return *exact;
    const CLI::Option *found = nullptr;
    for (const CLI::Option *option : options) {
        const std::string candidate = longName(*option);
        if (candidate.empty() || !candidate.starts_with(name))
            continue;
        if (found) {
            error = said(EH_TRANSLATE_NOOP("eh::cli", "option %1 is ambiguous"),
                         {singleQuoted("--" + std::string(name))});
            return nullptr;
        }
        found = option;
    }
    if (!found)
        error = said(EH_TRANSLATE_NOOP("eh::cli", "unrecognized option %1"),
                     {singleQuoted("--" + std::string(name))});
    return found;
}

const CLI::Option *findShort(char letter, const std::vector<const CLI::Option *> &options)
{
    const auto found = std::ranges::find_if(options, [&](const CLI::Option *option) {
        return std::ranges::find(option->get_snames(), std::string(1, letter)) != option->get_snames().end();
    });
    return found == options.end() ? nullptr : *found;
}

// Appends the option in the one form CLI11 reads without guessing: a flag
// alone, a value joined by '=', an empty value as the next argument.
void appendOption(std::vector<std::string> &out, const CLI::Option &option,
                  const std::optional<std::string> &value)
{
    const std::string name = "--" + longName(option);
    if (!value)
        out.push_back(name);
    else if (value->empty())
        out.insert(out.end(), {name, std::string()});
    else
        out.push_back(name + "=" + *value);
}

// One help line, or several: the label, then the description from its
// column, its further lines indented to the same column.
void appendRow(std::string &out, std::string_view label, std::string_view description)
{
    // A label that reaches the column gets its description on the next line.
    out.append(label);
    if (label.size() < kDescriptionColumn)
        out.append(kDescriptionColumn - label.size(), ' ');
    else
        out.append("\n").append(kDescriptionColumn, ' ');
    while (true) {
        const std::size_t end = description.find('\n');
        out.append(description.substr(0, end)).append("\n");
        if (end == std::string_view::npos)
            break;
        description.remove_prefix(end + 1);
        out.append(kDescriptionColumn, ' ');
    }
}

std::string optionLabel(const CLI::Option &option)
{
    std::string label = option.get_snames().empty() ? "      " : "  -" + option.get_snames().front() + ", ";
    label += "--" + longName(option);
    if (valueIsOptional(option))
        label += "[=" + option.get_type_name() + "]";
    else if (!isFlag(option))
        label += "=" + option.get_type_name();
    return label;
}

std::string usageLine(const CLI::App &command)
{
    std::string line = command.get_name();
    for (const CLI::Option *option : command.get_options()) {
        if (option->get_positional() && !option->get_group().empty())
            line += " " + option->get_type_name();
        else if (option->get_group() == kNeeded)
            line += (option->get_snames().empty() ? " --" + longName(*option)
                                                  : " -" + option->get_snames().front())
                + " " + option->get_type_name();
    }
    return line;
}

}  // namespace

Declaration::Declaration()
    : app_(std::make_unique<CLI::App>(
        said(EH_TRANSLATE_NOOP("eh::cli",
                               "Give an Eight House Feng Shui reading as the Zephyr Eight House Feng Shui\n"
                               "desktop program does.")),
        std::string(kProgramName)))
    , values_(std::make_unique<Values>())
{
    CLI::App &app = *app_;
    Values &values = *values_;
    // A later option overrides an earlier one, as with getopt.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_help_flag("-h,--help", said(EH_TRANSLATE_NOOP("eh::cli", "display this help and exit")));
    app.add_flag("--version", values.version,
                 said(EH_TRANSLATE_NOOP("eh::cli", "output version information and exit")));
    app.footer(
        said(EH_TRANSLATE_NOOP("eh::cli", "Exit status: 0 on success, 1 on bad input, 2 on a usage error.")));

    const auto addRequest = [&](CLI::App &command) {
        command
            .add_option("--name", values.name,
                        said(EH_TRANSLATE_NOOP("eh::cli", "the person's name; spaces around it are dropped")))
            ->type_name("NAME")
            ->group(kNeeded);
        command
            .add_option("--sex", values.sex,
                        said(EH_TRANSLATE_NOOP("eh::cli", "male or female, in any letter case")))
            ->type_name("SEX")
            ->group(kNeeded);
        command
            .add_option(
                "--born", values.born,
                said(EH_TRANSLATE_NOOP("eh::cli", "the date of birth, YYYY-MM-DD, year 1900 to 2050")))
            ->type_name("DATE")
            ->group(kNeeded);
        command.add_option("--facing", values.facing, facingDescription())
            ->type_name("FACING")
            ->group(kNeeded);
        command
            .add_option("--built", values.built,
                        said(EH_TRANSLATE_NOOP("eh::cli",
                                               "the year the house was completed, 1864 to 2043: adds\n"
                                               "its Flying Stars chart (FACING must be a bearing)")))
            ->type_name("YEAR");
    };
    const auto addPresentation = [&](CLI::App &command) {
        command.add_flag("--json", values.json,
                         said(EH_TRANSLATE_NOOP("eh::cli", "print one JSON object instead of the report")));
        command
            .add_option("--color", values.color,
                        said(EH_TRANSLATE_NOOP("eh::cli",
                                               "colour the direction grids: always, never or auto\n"
                                               "(the default: only on a terminal, and not when\n"
                                               "NO_COLOR is set)")))
            ->expected(0, 1)
            ->default_str("always")
            ->type_name("WHEN");
        command
            .add_option("--pdf", values.pdf,
                        said(EH_TRANSLATE_NOOP("eh::cli",
                                               "write the reading as a PDF document (A4, or US Letter\n"
                                               "in a US locale) to FILE instead of printing it")))
            ->type_name("FILE.pdf");
        command.add_flag(
            "--force", values.force,
            said(EH_TRANSLATE_NOOP("eh::cli", "with --pdf: replace FILE even when it is read-only")));
    };
    // The schools' choices, for a reading or a whole batch.
    const auto addRules = [&](CLI::App &command) {
        command
            .add_option("--year-start", values.yearStart,
                        said(EH_TRANSLATE_NOOP("eh::cli",
                                               "when the counted year starts: march (the default:\n"
                                               "January and February count for the year before),\n"
                                               "lichun (the day the sun reaches 315 degrees, China\n"
                                               "Standard Time) or lunar-new-year (the first day of\n"
                                               "the Chinese lunar year)")))
            ->type_name("RULE");
        command
            .add_option("--kua5", values.kua5,
                        said(EH_TRANSLATE_NOOP("eh::cli",
                                               "the row Kua 5 takes: kun (the default, both sexes)\n"
                                               "or by-sex (men Kun, women Gen)")))
            ->type_name("RULE");
    };
    // The date of a chart's year and month stars.
    const auto addOn = [&](CLI::App &command) {
        command
            .add_option(
                "--on", values.on,
                said(EH_TRANSLATE_NOOP(
                    "eh::cli", "the date of the year's and the month's stars,\nYYYY-MM-DD (default: today)")))
            ->type_name("DATE");
    };
    // Operands that no command takes are collected too, to be refused by
    // name; group "" keeps them out of the help.
    const auto addOperands = [&](CLI::App &command, const std::string &typeName, const std::string &group) {
        command.add_option("operands", values.operands)->type_name(typeName)->group(group);
    };

    CLI::App *reading = app.add_subcommand(
        "reading", said(EH_TRANSLATE_NOOP("eh::cli", "print the reading for a person and a house")));
    addRequest(*reading);
    addRules(*reading);
    addPresentation(*reading);
    addOn(*reading);
    addOperands(*reading, "", "");

    CLI::App *open = app.add_subcommand(
        "open",
        said(EH_TRANSLATE_NOOP("eh::cli", "print a reading saved by the desktop program or by 'save'")));
    addPresentation(*open);
    addOn(*open);
    addOperands(*open, "FILE.eih", "Operands");

    CLI::App *save = app.add_subcommand(
        "save", said(EH_TRANSLATE_NOOP("eh::cli", "save a reading that the desktop program can open")));
    addRequest(*save);
    addRules(*save);
    save->add_option("-o,--output", values.output,
                     said(EH_TRANSLATE_NOOP("eh::cli", "the file that 'save' writes")))
        ->type_name("FILE.eih")
        ->group(kNeeded);
    save->add_flag("--lossy", values.lossy,
                   said(EH_TRANSLATE_NOOP("eh::cli",
                                          "save even when letters of the name cannot be kept in\n"
                                          "a reading file (they are left out)")));
    save->add_flag("--force", values.force,
                   said(EH_TRANSLATE_NOOP("eh::cli", "replace FILE even when it is read-only")));
    addOperands(*save, "", "");

    CLI::App *batch
        = app.add_subcommand("batch",
                             said(EH_TRANSLATE_NOOP("eh::cli",
                                                    "read CSV (standard input when FILE is - or missing)\n"
                                                    "whose first line is the header name,sex,born,facing;\n"
                                                    "print one JSON object per line for each good row and\n"
                                                    "name each bad row on standard error")));
    addRules(*batch);
    addOperands(*batch, "[FILE|-]", "Operands");

    CLI::App *stars
        = app.add_subcommand("stars",
                             said(EH_TRANSLATE_NOOP("eh::cli",
                                                    "print the Flying Stars chart of a house, with the\n"
                                                    "stars of the year and the month of a date; FACING is\n"
                                                    "a bearing or one of the 24 mountains by its Pinyin\n"
                                                    "name (Zi, Gui, Chou ... Ren), in any letter case")));
    stars->add_option("--facing", values.facing, facingDescription())->type_name("FACING")->group(kNeeded);
    stars
        ->add_option("--built", values.built,
                     said(EH_TRANSLATE_NOOP("eh::cli", "the year the house was completed, 1864 to 2043")))
        ->type_name("YEAR")
        ->group(kNeeded);
    stars
        ->add_option("--period", values.period,
                     said(EH_TRANSLATE_NOOP("eh::cli", "the house's period, 1 to 9, instead of --built")))
        ->type_name("N");
    addOn(*stars);
    stars->add_flag("--json", values.json,
                    said(EH_TRANSLATE_NOOP("eh::cli", "print one JSON object instead of the report")));
    addOperands(*stars, "", "");
}

CLI::App *Declaration::command(std::string_view name) const
{
    for (CLI::App *command : app_->get_subcommands([](const CLI::App *) { return true; })) {
        if (command->get_name() == name)
            return command;
    }
    return nullptr;
}

CommandLine Declaration::given() const
{
    CommandLine line;
    const std::vector<CLI::App *> parsed = app_->get_subcommands();
    if (parsed.empty())
        return line;
    const CLI::App &command = *parsed.front();
    const auto value = [&](const std::string &name, const std::string &bound) -> std::optional<std::string> {
        const CLI::Option *option = command.get_option_no_throw(name);
        if (!option || option->count() == 0)
            return std::nullopt;
        return bound;
    };
    line.name = value("--name", values_->name);
    line.sex = value("--sex", values_->sex);
    line.born = value("--born", values_->born);
    line.facing = value("--facing", values_->facing);
    line.output = value("--output", values_->output);
    line.pdf = value("--pdf", values_->pdf);
    line.color = value("--color", values_->color);
    line.yearStart = value("--year-start", values_->yearStart);
    line.kua5 = value("--kua5", values_->kua5);
    line.built = value("--built", values_->built);
    line.period = value("--period", values_->period);
    line.on = value("--on", values_->on);
    line.json = values_->json;
    line.lossy = values_->lossy;
    line.force = values_->force;
    line.operands = values_->operands;
    return line;
}

CanonicalArguments canonicalArguments(const CLI::App &command, std::span<const std::string_view> arguments)
{
    const std::vector<const CLI::Option *> options = namedOptions(command);
    CanonicalArguments result;
    std::vector<std::string> operands;
    const auto refuse = [&](std::string error) {
        result.arguments.clear();
        result.error = std::move(error);
        return result;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            operands.insert(operands.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            arguments.end());
            break;
        }
        // "-" alone names standard input, as an operand.
        if (argument.size() < 2 || argument[0] != '-') {
            operands.emplace_back(argument);
            continue;
        }

        if (argument.starts_with("--")) {
            const std::string_view body = argument.substr(2);
            const std::size_t equals = body.find('=');
            std::string error;
            const CLI::Option *option = findLong(body.substr(0, equals), options, error);
            if (!option)
                return refuse(error);
            const std::string shown = singleQuoted("--" + longName(*option));
            std::optional<std::string> value;
            if (equals != std::string_view::npos) {
                if (isFlag(*option))
                    return refuse("option " + shown + " doesn't allow an argument");
                value = std::string(body.substr(equals + 1));
            } else if (valueIsOptional(*option)) {
                value = option->get_default_str();
            } else if (!isFlag(*option)) {
                if (i + 1 == arguments.size())
                    return refuse("option " + shown + " requires an argument");
                value = std::string(arguments[++i]);
            }
            appendOption(result.arguments, *option, value);
            continue;
        }

        // A cluster of short options; one that takes a value ends the
        // cluster, taking the rest of it or the next argument.
        for (std::size_t at = 1; at < argument.size(); ++at) {
            const char letter = argument[at];
            const CLI::Option *option = findShort(letter, options);
            if (!option)
                return refuse("invalid option -- " + singleQuoted(std::string(1, letter)));
            if (isFlag(*option)) {
                appendOption(result.arguments, *option, std::nullopt);
                continue;
            }
            std::optional<std::string> value;
            if (at + 1 < argument.size())
                value = std::string(argument.substr(at + 1));
            else if (valueIsOptional(*option))
                value = option->get_default_str();
            else if (i + 1 == arguments.size())
                return refuse("option requires an argument -- " + singleQuoted(std::string(1, letter)));
            else
                value = std::string(arguments[++i]);
            appendOption(result.arguments, *option, value);
            break;
        }
    }
    if (!operands.empty()) {
        result.arguments.emplace_back("--");
        result.arguments.insert(result.arguments.end(), operands.begin(), operands.end());
    }
    return result;
}

std::string helpText(const CLI::App &app)
{
    const std::string name = app.get_name();
    const std::vector<const CLI::App *> commands = app.get_subcommands([](const CLI::App *) { return true; });

    std::string out;
    for (std::size_t i = 0; i < commands.size(); ++i)
        out.append(i == 0 ? said(EH_TRANSLATE_NOOP("eh::cli", "Usage: "))
                          : said(EH_TRANSLATE_NOOP("eh::cli", "  or:  ")))
            .append(name)
            .append(" ")
            .append(usageLine(*commands[i]))
            .append("\n");
    out.append(app.get_description()).append("\n");

    out.append("\n").append(said(EH_TRANSLATE_NOOP("eh::cli", "Commands:"))).append("\n");
    for (const CLI::App *command : commands) {
        std::string label = "  " + command->get_name();
        if (const CLI::Option *operand = visibleOperand(*command))
            label += " " + operand->get_type_name();
        appendRow(out, label, command->get_description());
    }

    // Every command's options once, in the order they are first declared,
    // then the program's own.
    out.append("\n").append(said(EH_TRANSLATE_NOOP("eh::cli", "Options:"))).append("\n");
    std::vector<std::string> listed;
    for (const CLI::App *command : commands) {
        for (const CLI::Option *option : namedOptions(*command)) {
            if (option == command->get_help_ptr()
                || std::ranges::find(listed, longName(*option)) != listed.end())
                continue;
            listed.push_back(longName(*option));
            appendRow(out, optionLabel(*option), option->get_description());
        }
    }
    for (const CLI::Option *option : namedOptions(app))
        appendRow(out, optionLabel(*option), option->get_description());

    out.append("\n").append(app.get_footer()).append("\n");
    return out;
}

std::string versionText()
{
    return std::string(kProgramName) + " (Zephyr Eight House Feng Shui) " EH_VERSION "\n";
}

}  // namespace eh::cli
