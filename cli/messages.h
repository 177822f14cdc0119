#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace eh::cli {

inline constexpr std::string_view kProgramName = "eighthouse-cli";

// Exit statuses.
inline constexpr int kSuccess = 0;
inline constexpr int kBadInput = 1;
inline constexpr int kUsageError = 2;

// A message in the reader's language: `english`, marked for translation
// with EH_TRANSLATE_NOOP("eh::cli", …), with %1, %2 … replaced by the
// arguments. Option names and the values a user gave stay as they are.
std::string said(const char *english, std::initializer_list<std::string> arguments = {});

// A message for standard error: the program name, then the message.
std::string complaint(std::string_view message);
// Writes a complaint to standard error.
void complain(std::string_view message);
// Writes text to standard output; kSuccess, or kBadInput after a complaint
// when it could not be written.
int writeOut(std::string_view text);
// Writes a usage error and the hint to --help; returns kUsageError.
int usageError(std::string_view message);

}  // namespace eh::cli
