// Writes a CSV input for eighthouse-cli batch: the header and N rows mixing
// the forms of every field, quoted names among them. The same N gives the
// same bytes every time.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char *argv[])
{
    const long rows = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    constexpr std::array<const char *, 8> names{
        "Ann", "Bob Smith", "\"Lee, Bo\"", "Zo\u00EB", "Mar\u00EDa Jos\u00E9", "\"Quote \"\"Q\"\"\"",
        "Wei", "Olu"};
    constexpr std::array<const char *, 4> sexes{"male", "female", "Male", "FEMALE"};
    std::mt19937 random(1);
    std::string out = "name,sex,born,facing\n";
    char line[160];
    for (long row = 0; row < rows; ++row) {
        const unsigned r = random();
        const int year = 1900 + static_cast<int>(r % 151);
        const int month = 1 + static_cast<int>((r >> 8) % 12);
        const int day = 1 + static_cast<int>((r >> 12) % 28);
        char facing[32];
        switch ((r >> 20) % 4) {
        case 0:
            std::snprintf(facing, sizeof facing, "%u", (r >> 22) % 8);
            break;
        case 1:
            std::snprintf(facing, sizeof facing, "%.1f", static_cast<double>((r >> 22) % 3600) / 10.0);
            break;
        case 2:
            std::snprintf(facing, sizeof facing, "157.5 - 202.5");
            break;
        default:
            std::snprintf(facing, sizeof facing, "\"337.5 - 22.5\"");
        }
        std::snprintf(line, sizeof line, "%s,%s,%04d-%02d-%02d,%s\n", names[(r >> 25) % names.size()],
                      sexes[(r >> 28) % sexes.size()], year, month, day, facing);
        out += line;
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
