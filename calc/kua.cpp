// Kua number. The traditional rule: the whole counted year text is summed,
// not only its last two digits. For 1900-1999 this gives the same numbers as
// the two-digit formula, and it also holds for other centuries.

#include "kua.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace eh {

namespace {

// The digit sum of the year text reduced to one digit 1 to 9 (repeated digit
// sum), or 0 when the digit sum is 0. Characters other than the ASCII digits
// add nothing. Working modulo 9 keeps any length of text free of overflow.
constexpr int reducedDigitSum(std::string_view text)
{
    int sumMod9 = 0;
    bool anyNonZero = false;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            continue;
        const int digit = ch - '0';
        anyNonZero = anyNonZero || digit != 0;
        sumMod9 = (sumMod9 + digit) % 9;
    }
    if (!anyNonZero)
        return 0;
    return sumMod9 == 0 ? 9 : sumMod9;
}

constexpr std::int16_t reduceAboveNine(int value)
{
    return static_cast<std::int16_t>(value > 9 ? value - 9 : value);
}

constexpr std::int16_t kuaFor(std::string_view year, bool male)
{
    const int r = reducedDigitSum(year);
    if (r == 0)
        return male ? 1 : 5;  // an empty or non-numeric year sums to 0
    return male ? reduceAboveNine(11 - r) : reduceAboveNine(r + 4);
}

static_assert(kuaFor("2000", true) == 9 && kuaFor("2000", false) == 6);
static_assert(kuaFor("1899", true) == 2 && kuaFor("1899", false) == 4);
static_assert(kuaFor("2024", true) == 3);
static_assert(kuaFor("1970", true) == 3 && kuaFor("1969", false) == 2);
static_assert(kuaFor("", true) == 1 && kuaFor("", false) == 5);

}  // namespace

std::string KuaYear(std::string_view year, std::string_view month)
{
    if (month != "January" && month != "February")
        return std::string(year);

    // "A number" here is the whole text: an optional minus sign and decimal
    // digits, nothing else (no spaces, no plus sign), within the range of a
    // 64-bit integer. Anything else is returned unchanged (no subtraction
    // is made).
    long long value = 0;
    const char *const first = year.data();
    const char *const last = year.data() + year.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (year.empty() || error != std::errc{} || end != last || value == std::numeric_limits<long long>::min())
        return std::string(year);
    return std::to_string(value - 1);
}

std::int16_t KuaNumber(std::string_view year, std::string_view sex)
{
    return kuaFor(year, sex == "Male");
}

}  // namespace eh
