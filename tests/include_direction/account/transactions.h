// Against the direction: account reaches up into host.
#include "host/settings.h"
