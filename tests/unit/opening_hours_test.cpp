// The opening-hours rule: which clock hours are open for a setting of the first
// and last open hour, across midnight and for a single hour.

#include "world/bank_sites.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

struct HoursCase {
    std::int32_t openHour;
    std::int32_t lastOpenHour;
    std::int32_t hour; // what the clock answers
    bool open;
};

void PrintTo(const HoursCase& c, std::ostream* out) {
    *out << "open " << c.openHour << " to " << c.lastOpenHour << ", hour " << c.hour;
}

class OpeningHoursTest : public ::testing::TestWithParam<HoursCase> {};

TEST_P(OpeningHoursTest, TheHourIsOpenOrClosed) {
    const HoursCase& c = GetParam();
    SiteRules rules;
    rules.openHour = c.openHour;
    rules.lastOpenHour = c.lastOpenHour;
    EXPECT_EQ(bankOpenAt(c.hour, rules), c.open);
}

INSTANTIATE_TEST_SUITE_P(Hours, OpeningHoursTest,
                         ::testing::Values(
                             // The defaults, kept here on purpose: 6 to 23.
                             HoursCase{6, 23, 5, false}, HoursCase{6, 23, 6, true},
                             HoursCase{6, 23, 23, true}, HoursCase{6, 23, 0, false},
                             // Across midnight: 22 to 3 is open from 22:00 to 3:59.
                             HoursCase{22, 3, 21, false}, HoursCase{22, 3, 22, true},
                             HoursCase{22, 3, 23, true}, HoursCase{22, 3, 0, true},
                             HoursCase{22, 3, 3, true}, HoursCase{22, 3, 4, false},
                             HoursCase{22, 3, 12, false},
                             // Equal hours: that one hour only.
                             HoursCase{9, 9, 8, false}, HoursCase{9, 9, 9, true},
                             HoursCase{9, 9, 10, false},
                             // The whole day.
                             HoursCase{0, 23, 0, true}, HoursCase{0, 23, 23, true},
                             // A clock answering outside 0 to 23 is closed, across midnight too.
                             HoursCase{22, 3, 24, false}, HoursCase{22, 3, -1, false},
                             HoursCase{0, 23, 24, false}, HoursCase{6, 23, INT32_MIN, false}));

} // namespace
