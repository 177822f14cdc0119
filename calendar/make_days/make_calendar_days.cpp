// Writes the calendar's days for the years the program shows as C++ tables:
// Lichun and the other "jie" terms, and the lunar new years. The build runs
// it once, so that a reading never waits for the lunar theory.
//
//   make_calendar_days OUT.inc
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "calendar_days_range.h"
#include "calendar_theory.h"

namespace {

using namespace eh::astronomy;

void appendRow(std::ostringstream &out, int year, const int (&days)[12])
{
    out << "    {";
    for (int i = 0; i < 12; ++i)
        out << (i == 0 ? "" : ", ") << days[i];
    out << "},  // " << year << "\n";
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_calendar_days OUT.inc\n");
        return 2;
    }
    std::ostringstream out;
    out << "// Made by make_calendar_days from the solar and lunar theory; not edited by hand.\n"
           "// Day numbers; each solar year's row holds the days on which its twelve months\n"
           "// start, from Lichun.\n"
           "constexpr int kSolarMonthDays[][12] = {\n";
    for (int year = eh::kFirstSolarTableYear; year <= eh::kLastSolarTableYear; ++year) {
        int days[12];
        for (int month = 0; month < 12; ++month)
            days[month] = jieInstant(year, month).day;
        appendRow(out, year, days);
    }
    out << "};\n\nconstexpr int kLunarNewYearDays[] = {\n";
    for (int year = eh::kFirstLunarTableYear; year <= eh::kLastLunarTableYear; ++year) {
        out << "    " << newMoonInstant(lunarNewYearLunation(year)).day << ",  // " << year << "\n";
    }
    out << "};\n";
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << out.str();
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_calendar_days: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
