#include "UrlHandler.h"
