#include "TerrainEngineApi.h"
