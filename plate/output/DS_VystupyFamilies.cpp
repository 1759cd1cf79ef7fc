#include "DS_Vystupy.h"

namespace velt::plate {

// The result families of the report tree install themselves here: their classes with
// RegisterPersistentClasses, their folders in the results places with SetResultPlace.
void InstallPlateResultFamilies() {}

}  // namespace velt::plate
