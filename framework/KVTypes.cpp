#include "FClasses.h"

namespace velt {
void RegisterKVTypesClasses() {}
}  // namespace velt
