// Against the direction: ui reaches up into host.
#include "host/main_loop.h"
