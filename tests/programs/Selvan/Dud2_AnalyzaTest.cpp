#include "SelvanTestSupport.h"
