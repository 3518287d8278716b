/*
 * Converts between the game's clock dates and consecutive day numbers. Both directions use one
 * count whose years start in March, and dayOneOffset shifts it to the public numbering. dayNumber
 * and appendDate check validDate first, whereas dateOfDay relies on its caller to pass a day in
 * range.
 */
#include "native/game_date.h"

#include "native/invoke.h"

namespace {

constexpr const char* monthNames[12] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};

bool leapYear(std::int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t daysInMonth(std::int32_t year, std::int32_t month) {
    constexpr std::int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is used as an index unchecked, so validDate tests its range before calling this.
    return month == 2 && leapYear(year) ? 29 : lengths[month - 1];
}

// Days from 1 March of year 0, the civil calendar's usual count: a year that
// starts in March puts the leap day at its end.
constexpr std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // January and February count as the last months of the year before, so 1 January of year 1 is
    // taken in year 0.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = year / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: for May, m is 2 and
    // 308 / 5 is 61, March's 31 plus April's 30.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

// 1 January of year 1 lies 306 days after 1 March of year 0, so the offset is 305 and that date
// becomes day 1.
constexpr std::int64_t dayOneOffset = daysFromCivil(1, 1, 1) - 1;

} // namespace

GameDate readGameDate() {
    GameDate date;
    date.year = callInt(native::ClockYear);
    date.month = callInt(native::ClockMonth) + 1;
    date.day = callInt(native::ClockDayOfMonth);
    return date;
}

bool validDate(const GameDate& date) {
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

std::int32_t dayNumber(const GameDate& date) {
    if (!validDate(date)) {
        return 0;
    }
    return static_cast<std::int32_t>(daysFromCivil(date.year, date.month, date.day) - dayOneOffset);
}

GameDate dateOfDay(std::int32_t day) {
    // The inverse of daysFromCivil, from the same count.
    const std::int64_t z = day + dayOneOffset;
    const std::int64_t era = z / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year. The last term matters on an
    // era's final day: 146096 - 100 + 4 - 1 is 145999, which gives year 399 rather than 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months from March as 0: day 61 gives 307 / 153 = 2, which is May, and the day below becomes
    // 61 - 61 + 1 = 1.
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
    const std::int64_t month = shifted < 10 ? shifted + 3 : shifted - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    GameDate date;
    date.year = static_cast<std::int32_t>(year);
    date.month = static_cast<std::int32_t>(month);
    date.day = static_cast<std::int32_t>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    return date;
}

void appendDate(LogLine& line, const GameDate& date) {
    // An invalid date is written as raw numbers, which also keeps its month from indexing
    // monthNames out of bounds.
    if (!validDate(date)) {
        line << "an odd date (year " << std::int64_t{date.year} << ", month "
             << std::int64_t{date.month} << ", day " << std::int64_t{date.day} << ")";
        return;
    }
    line << std::int64_t{date.day} << " " << monthNames[date.month - 1] << " "
         << std::int64_t{date.year};
}
