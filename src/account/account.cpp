#include "account/account.h"

std::int32_t bankBalance = 0;
std::int32_t creditAmount = 0;
