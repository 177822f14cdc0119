#pragma once

#include <string>

namespace eh::cli {

std::string HelpText();
std::string VersionText();

}  // namespace eh::cli
