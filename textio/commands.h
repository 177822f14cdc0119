#pragma once

#include <span>
#include <string_view>

namespace eh::cli {

// Each takes the arguments after its command name and returns the exit status.
int RunReadingCommand(std::span<const std::string_view> arguments);
int RunOpenCommand(std::span<const std::string_view> arguments);
int RunSaveCommand(std::span<const std::string_view> arguments);
int RunBatchCommand(std::span<const std::string_view> arguments);

}  // namespace eh::cli
