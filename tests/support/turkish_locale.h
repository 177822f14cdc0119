#pragma once

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace eh::test {

// Switches the C library to Turkish (tr_TR.UTF-8), whose letter case maps I
// to a dotless i, as a desktop under that locale does once QApplication has
// called setlocale. The locale is compiled into a folder of its own
// (LOCPATH), so that the machine's need not hold it; made once, it serves
// the later tests too. Answers why not when it cannot be had; the caller
// then skips, naming the reason.
inline std::string useTurkishLocale()
{
    const std::filesystem::path shared = std::filesystem::temp_directory_path() / "eh-test-locales";
    const auto tryFolder = [](const std::filesystem::path &folder) {
        ::setenv("LOCPATH", folder.c_str(), 1);
        return std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
    };
    if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr && !tryFolder(shared)) {
        // Made apart and then moved in whole, so that tests running side by
        // side never read a half-made locale.
        const std::filesystem::path folder = std::filesystem::temp_directory_path()
            / ("eh-test-locales-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        const std::string command
            = "localedef -i tr_TR -f UTF-8 '" + (folder / "tr_TR.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return "localedef could not make tr_TR.UTF-8 (is Debian's locales package installed?)";
        if (!tryFolder(folder))
            return "tr_TR.UTF-8 was made but setlocale refuses it";
        std::error_code ignored;
        std::filesystem::rename(folder, shared, ignored);
        if (!ignored)
            tryFolder(shared);
    }
    // The point of the locale: its I is not the lower-case i's capital.
    if (std::tolower('I') == 'i')
        return "tr_TR.UTF-8 is in force but its letter case is not Turkish";
    return {};
}

// Back to the C library's default.
inline void leaveTurkishLocale()
{
    std::setlocale(LC_ALL, "C");
}

}  // namespace eh::test
