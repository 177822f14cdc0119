#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eh::test {

struct CliRun {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Environment changes for one run: "NAME=value" sets, "NAME" removes.
using Environment = std::vector<std::string>;

struct RunOptions {
    Environment environment;
    bool discardOutput = false;  // standard output to /dev/null
    std::size_t dataLimitBytes = 0;  // a limit on the program's heap, 0 for none
};

// Runs the built eighthouse-cli with `arguments`, feeding it `input` on
// standard input. Its standard output is a pipe, not a terminal. NO_COLOR is
// removed from its environment unless the options set it; LANGUAGE is "en"
// unless they set it.
CliRun RunCli(const std::vector<std::string> &arguments, std::string_view input = {},
              const RunOptions &options = {});

// The same for another program, such as the desktop program.
CliRun RunProgram(const std::string &program, const std::vector<std::string> &arguments,
                  std::string_view input = {}, const RunOptions &options = {});

// The same with standard input and output on a pseudo-terminal; `out` holds
// everything the program wrote there.
CliRun RunCliOnTerminal(const std::vector<std::string> &arguments, const Environment &environment = {});

}  // namespace eh::test
