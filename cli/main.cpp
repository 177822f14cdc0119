#include <string_view>
#include <vector>

#include "cli.h"
#include "language.h"

int main(int argc, char *argv[])
{
    // The report and the messages follow the reader's language; JSON, files
    // and option names do not.
    eh::loadSystemLanguage();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return eh::cli::runCli(arguments);
}
