#include "FClasses.h"

namespace velt {
void RegisterWRSystemClasses() {}
}  // namespace velt
