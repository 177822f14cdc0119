#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eh::cli {

// What one command's command line gave; an option is set only when given,
// and a later occurrence overrides an earlier one.
struct CommandLine {
    std::optional<std::string> name;
    std::optional<std::string> sex;
    std::optional<std::string> born;
    std::optional<std::string> facing;
    std::optional<std::string> output;
    std::optional<std::string> pdf;
    std::optional<std::string> color;  // "always" when --color has no value
    std::optional<std::string> yearStart;
    std::optional<std::string> kua5;
    std::optional<std::string> built;
    std::optional<std::string> period;
    std::optional<std::string> on;
    bool json = false;
    bool lossy = false;
    // Replace a read-only output file.
    bool force = false;
    std::vector<std::string> operands;
};

// The command line's one declaration: the commands, their options with
// their value forms and descriptions, from which both parsing and --help
// come.
class Declaration {
public:
    Declaration();
    CLI::App &app() { return *app_; }
    const CLI::App &app() const { return *app_; }
    // The command named `name`, or nothing.
    CLI::App *command(std::string_view name) const;
    // After parsing: what the command's options and operands gave.
    CommandLine given() const;

private:
    std::unique_ptr<CLI::App> app_;
    // bound to the options; read through given().
    struct Values {
        std::string name, sex, born, facing, output, pdf, color, yearStart, kua5, built, period, on;
        bool json = false;
        bool lossy = false;
        bool force = false;
        bool version = false;
        std::vector<std::string> operands;
    };
    std::unique_ptr<Values> values_;
};

struct CanonicalArguments {
    std::vector<std::string> arguments;  // for CLI::App::parse, in order
    std::string error;  // set when the command line is unusable
};

// `arguments` of `command`, read GNU style, rewritten into a form that
// CLI11 reads the same way: options and operands may be mixed, "--" ends the
// options, "-" is an operand, long options take their value as
// "--name=value" or as the next argument, whatever it starts with, and may be
// abbreviated to any unambiguous prefix; short options may be clustered and
// take their value from the rest of the cluster or the next argument. An
// option whose value is optional and not given gets its declared default.
// CLI11 itself knows no abbreviations, takes no value that starts with a
// dash from the next argument and words its errors its own way; the errors
// here keep getopt's wording, which scripts may rely on.
CanonicalArguments canonicalArguments(const CLI::App &command, std::span<const std::string_view> arguments);

// The help text, made from the declaration.
std::string helpText(const CLI::App &app);
std::string versionText();

}  // namespace eh::cli
