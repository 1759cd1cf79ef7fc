/*
 * Expands the definition macros for both classes, naming their bases.
 */
#include "WallStage.h"

namespace walltest {
VELT_DEFINE_CLASS(TWallFaze, TTLFaze)
VELT_DEFINE_CLASS(TWallDocument, TTLBase)
}  // namespace walltest
