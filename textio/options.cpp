#include "options.h"

#include <algorithm>

#include "terminal_text.h"

namespace eh::cli {

namespace {

std::string Quoted(std::string_view text)
{
    return "'" + escapeControls(text) + "'";
}

struct LongMatch {
    const OptionDefinition *definition = nullptr;
    std::string error;
};

LongMatch FindLong(std::string_view name, std::span<const OptionDefinition> definitions)
{
    const auto exact = std::ranges::find(definitions, name, &OptionDefinition::name);
    if (exact != definitions.end())
        return {&*exact, {}};
    const OptionDefinition *found = nullptr;
    for (const OptionDefinition &definition : definitions) {
        if (!definition.name.starts_with(name))
            continue;
        if (found)
            return {nullptr, "option " + Quoted("--" + std::string(name)) + " is ambiguous"};
        found = &definition;
    }
    if (!found)
        return {nullptr, "unrecognized option " + Quoted("--" + std::string(name))};
    return {found, {}};
}

}  // namespace

bool ParsedOptions::has(std::string_view name) const
{
    return std::ranges::any_of(given, [name](const Given &option) { return option.name == name; });
}

std::optional<std::string_view> ParsedOptions::value(std::string_view name) const
{
    for (auto it = given.rbegin(); it != given.rend(); ++it) {
        if (it->name == name)
            return it->value;
    }
    return std::nullopt;
}

OptionsResult ParseOptions(std::span<const std::string_view> arguments,
                           std::span<const OptionDefinition> definitions)
{
    ParsedOptions parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            parsed.operands.insert(parsed.operands.end(),
                                   arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
            break;
        }
        // "-" alone names standard input, as an operand.
        if (argument.size() < 2 || argument[0] != '-') {
            parsed.operands.push_back(argument);
            continue;
        }

        if (argument.starts_with("--")) {
            const std::string_view body = argument.substr(2);
            const std::size_t equals = body.find('=');
            const std::string_view name = body.substr(0, equals);
            const LongMatch match = FindLong(name, definitions);
            if (!match.definition)
                return {std::nullopt, match.error};
            const OptionDefinition &definition = *match.definition;
            std::optional<std::string_view> value;
            if (equals != std::string_view::npos) {
                if (definition.argument == ArgumentKind::None)
                    return {std::nullopt,
                            "option " + Quoted("--" + std::string(definition.name))
                                + " doesn't allow an argument"};
                value = body.substr(equals + 1);
            } else if (definition.argument == ArgumentKind::Required) {
                if (i + 1 == arguments.size())
                    return {std::nullopt,
                            "option " + Quoted("--" + std::string(definition.name))
                                + " requires an argument"};
                value = arguments[++i];
            }
            parsed.given.push_back({definition.name, value});
            continue;
        }

        // A cluster of short options; one that takes a value ends the
        // cluster, taking the rest of it or the next argument.
        for (std::size_t at = 1; at < argument.size(); ++at) {
            const char letter = argument[at];
            const auto definition = std::ranges::find(definitions, letter, &OptionDefinition::shortName);
            if (letter == 0 || definition == definitions.end())
                return {std::nullopt, "invalid option -- " + Quoted(std::string(1, letter))};
            if (definition->argument == ArgumentKind::None) {
                parsed.given.push_back({definition->name, std::nullopt});
                continue;
            }
            std::optional<std::string_view> value;
            if (at + 1 < argument.size())
                value = argument.substr(at + 1);
            else if (definition->argument == ArgumentKind::Required) {
                if (i + 1 == arguments.size())
                    return {std::nullopt, "option requires an argument -- " + Quoted(std::string(1, letter))};
                value = arguments[++i];
            }
            parsed.given.push_back({definition->name, value});
            break;
        }
    }
    return {std::move(parsed), {}};
}

}  // namespace eh::cli
