// The astronomy behind the calendar: the sun's apparent longitude and the
// moon's, computed with libnova (VSOP87 and ELP 2000-82), the solar terms
// and new moons they give, and the rules of the Chinese lunisolar calendar.
#include "calendar_theory.h"

#include <libnova/earth.h>
#include <libnova/julian_day.h>
#include <libnova/lunar.h>
#include <libnova/nutation.h>
#include <libnova/solar.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <mutex>

namespace eh::astronomy {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kChinaStandardTime = 8.0 / 24.0;  // UTC+8, as a fraction of a day
// Beijing's local mean time, 116 degrees 25 minutes east: UTC+7:45:40.
constexpr double kBeijingMeanTime = (7.0 + 45.0 / 60.0 + 40.0 / 3600.0) / 24.0;
constexpr double kMinutesPerDay = 1440.0;
constexpr double kSecondsPerDay = 86400.0;

// Degrees into -180 to 180.
double signedDegrees(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    if (degrees >= 180.0)
        degrees -= 360.0;
    if (degrees < -180.0)
        degrees += 360.0;
    return degrees;
}

// Terrestrial minus universal time in seconds for a decimal year: the
// polynomials of Espenak and Meeus (NASA, "Polynomial expressions for Delta
// T", 2006). libnova's own ΔT drifts by a minute after 2000, which matters
// for a new moon close to midnight.
double deltaTSeconds(double y)
{
    if (y < 1900.0) {
        const double t = y - 1860.0;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t - 0.0004473624 * std::pow(t, 4)
            + std::pow(t, 5) / 233174.0;
    }
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * std::pow(t, 4);
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * std::pow(t, 4)
            + 0.00002373599 * std::pow(t, 5);
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - y);
}

double terrestrialMinusUniversalDays(double jdUt)
{
    const double year = 2000.0 + (jdUt - kJ2000) / 365.25;
    return deltaTSeconds(year) / kSecondsPerDay;
}

// The sun's geocentric longitude referred to the mean equinox of J2000, as
// libnova gives it, shifted by the aberration (the sun is seen where it was
// 8 minutes earlier). Nutation and precession are the same for the moon, so
// new moons need no more.
double sunLongitudeJ2000Aberrated(double jde)
{
    ln_helio_posn sun{};
    ln_get_solar_geom_coords(jde, &sun);
    const double aberration = -20.4898 / 3600.0 / ln_get_earth_solar_dist(jde);
    return sun.L + aberration;
}

// The sun's apparent longitude referred to the true equinox of date:
// precession in longitude from J2000 (IAU 1976) and nutation added.
double sunApparentLongitude(double jde)
{
    const double t = (jde - kJ2000) / kDaysPerCentury;
    const double precession = (5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) / 3600.0;
    ln_nutation nutation{};
    ln_get_nutation(jde, &nutation);
    return sunLongitudeJ2000Aberrated(jde) + precession + nutation.longitude;
}

double moonLongitudeJ2000(double jde)
{
    ln_lnlat_posn moon{};
    ln_get_lunar_ecl_coords(jde, &moon, 0.0);
    return moon.lng;
}

// An instant given in terrestrial time, in the civil time the calendar of
// its day was reckoned in.
CalendarInstant calendarInstant(double jde)
{
    const double jdUt = jde - terrestrialMinusUniversalDays(jde);
    double local = jdUt + 0.5 + kChinaStandardTime;
    if (dateOfDay(static_cast<int>(std::floor(local))).year <= kLastBeijingMeridianYear)
        local = jdUt + 0.5 + kBeijingMeanTime;
    const double day = std::floor(local);
    return {static_cast<int>(day), (local - day) * kMinutesPerDay};
}

// Newton's method on a smooth, increasing angle: the instant near `start`
// where `angle` is zero (mod 360), given its mean rate in degrees a day.
template <typename Angle> double solve(Angle angle, double start, double degreesPerDay)
{
    double jde = start;
    for (int step = 0; step < 20; ++step) {
        const double correction = -signedDegrees(angle(jde)) / degreesPerDay;
        jde += correction;
        if (std::fabs(correction) < 1e-5)  // under a second
            break;
    }
    return jde;
}

constexpr double kSunDegreesPerDay = 360.0 / 365.2422;
constexpr double kSynodicMonth = 29.530588861;
constexpr double kFirstNewMoon2000 = 2451550.09766;  // mean new moon of 6 January 2000 (Meeus)

}  // namespace

int dayNumber(const BirthDate &date)
{
    // Fliegel and Van Flandern's integer formula.
    const int a = (14 - date.month) / 12;
    const int y = date.year + 4800 - a;
    const int m = date.month + 12 * a - 3;
    return date.day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

BirthDate dateOfDay(int dayNumber)
{
    const int a = dayNumber + 32044;
    const int b = (4 * a + 3) / 146097;
    const int c = a - 146097 * b / 4;
    const int d = (4 * c + 3) / 1461;
    const int e = c - 1461 * d / 4;
    const int m = (5 * e + 2) / 153;
    BirthDate date;
    date.day = e - (153 * m + 2) / 5 + 1;
    date.month = m + 3 - 12 * (m / 10);
    date.year = 100 * b + d - 4800 + m / 10;
    return date;
}

CalendarInstant solarTermInstant(double degrees, int nearDay)
{
    return calendarInstant(solve([degrees](double t) { return sunApparentLongitude(t) - degrees; },
                                 static_cast<double>(nearDay), kSunDegreesPerDay));
}

int solarTermDay(double degrees, int nearDay)
{
    return solarTermInstant(degrees, nearDay).day;
}

CalendarInstant newMoonInstant(int lunation)
{
    // Neighbouring years share their new moons, and the lunar theory is slow
    // (a couple of milliseconds a position).
    static std::mutex mutex;
    static std::map<int, CalendarInstant> instants;
    const std::lock_guard lock(mutex);
    if (const auto known = instants.find(lunation); known != instants.end())
        return known->second;
    const double mean = kFirstNewMoon2000 + kSynodicMonth * lunation;
    const CalendarInstant instant = calendarInstant(
        solve([](double t) { return moonLongitudeJ2000(t) - sunLongitudeJ2000Aberrated(t); }, mean,
              360.0 / kSynodicMonth));
    instants.emplace(lunation, instant);
    return instant;
}

int newMoonDay(int lunation)
{
    return newMoonInstant(lunation).day;
}

CalendarInstant lichunInstant(int year)
{
    return solarTermInstant(315.0, dayNumber({4, 2, year}));
}

namespace {

constexpr double kDaysPerSolarMonth = 30.44;

// The lunation whose first day is on or before `day` and whose successor
// starts after it: the lunar month that holds `day`.
int lunationHolding(int day)
{
    int k = static_cast<int>(std::floor((day - kFirstNewMoon2000) / kSynodicMonth));
    while (newMoonDay(k) > day)
        --k;
    while (newMoonDay(k + 1) <= day)
        ++k;
    return k;
}

}  // namespace

// Months are counted from the eleventh, the one that holds the winter
// solstice of the year before. When thirteen months run to the next
// eleventh, the first of them without a major solar term is the leap month;
// if that is the eleventh's or the twelfth's successor, the new year comes
// one month later.
int lunarNewYearLunation(int year)
{
    const int solstice = solarTermDay(270.0, dayNumber({21, 12, year - 1}));
    const int nextSolstice = solarTermDay(270.0, dayNumber({21, 12, year}));
    const int eleventh = lunationHolding(solstice);
    const int nextEleventh = lunationHolding(nextSolstice);
    const int months = nextEleventh - eleventh;
    if (months == 12)
        return eleventh + 2;

    // Thirteen months: the major terms (multiples of 30 degrees) from this
    // solstice up to the next.
    std::array<int, 13> majorTerms{};
    for (int i = 0; i < 13; ++i)
        majorTerms[static_cast<std::size_t>(i)]
            = solarTermDay(270.0 + 30.0 * i - (i >= 3 ? 360.0 : 0.0), solstice + static_cast<int>(30.44 * i));
    int leap = 0;
    for (int month = 1; month < months && leap == 0; ++month) {
        const int first = newMoonDay(eleventh + month);
        const int next = newMoonDay(eleventh + month + 1);
        bool hasMajorTerm = false;
        for (const int term : majorTerms)
            hasMajorTerm = hasMajorTerm || (term >= first && term < next);
        if (!hasMajorTerm)
            leap = month;
    }
    return eleventh + (leap == 1 || leap == 2 ? 3 : 2);
}

CalendarInstant jieInstant(int year, int month)
{
    // The "jie" terms, every 30 degrees from Lichun's 315.
    const double degrees = std::fmod(315.0 + 30.0 * month, 360.0);
    return solarTermInstant(degrees, dayNumber({4, 2, year}) + static_cast<int>(kDaysPerSolarMonth * month));
}

}  // namespace eh::astronomy
