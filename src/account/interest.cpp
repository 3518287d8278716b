#include "account/interest.h"

#include "account/account.h"

void startInterestWeek(std::int32_t today) {
    interestDueDay = today + interestWeekDays;
}

void endInterestWeek() {
    interestDueDay = 0;
}
