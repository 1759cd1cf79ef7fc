// The finite-element window's data files.
#include "BrenzoWindowTestSupport.h"
