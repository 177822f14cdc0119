#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eh::cli {

enum class ArgumentKind { None, Required, Optional };

struct OptionDefinition {
    std::string_view name;  // long name, without the leading "--"
    char shortName = 0;  // 0 when the option has no short form
    ArgumentKind argument = ArgumentKind::None;
};

// The options and operands of one command line, GNU style: options and
// operands may be mixed, "--" ends the options, long options take their value
// as "--name=value" or as the next argument and may be abbreviated to any
// unambiguous prefix.
struct ParsedOptions {
    struct Given {
        std::string_view name;
        std::optional<std::string_view> value;
    };
    std::vector<Given> given;  // in command-line order
    std::vector<std::string_view> operands;

    bool has(std::string_view name) const;
    // The value of the last occurrence, so that a later option overrides an
    // earlier one.
    std::optional<std::string_view> value(std::string_view name) const;
};

struct OptionsResult {
    std::optional<ParsedOptions> options;
    std::string error;  // why the command line is unusable
};

OptionsResult ParseOptions(std::span<const std::string_view> arguments,
                           std::span<const OptionDefinition> definitions);

}  // namespace eh::cli
