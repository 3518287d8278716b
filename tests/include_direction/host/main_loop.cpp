// Along the direction: host may include every other folder.
#include "account/transactions.h"
#include "native/hook.h"
#include "ui/prompts.h"
#include "world/counters.h"
