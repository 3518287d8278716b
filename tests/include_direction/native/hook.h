// Against the direction: native reaches up into host.
#include "host/win32.h"
#include "native/types.h"
