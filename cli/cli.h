#pragma once

#include <span>
#include <string_view>

namespace eh::cli {

// Runs the command line (without the program name); returns the exit status.
int runCli(std::span<const std::string_view> arguments);

}  // namespace eh::cli
