// Against the direction: account reaches across into its sibling ui.
#include "account/transactions.h"
#include "ui/prompts.h"
