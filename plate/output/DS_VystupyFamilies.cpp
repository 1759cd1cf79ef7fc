#include "DS_DeformaceVystupy.h"
#include "DS_KontNapVystupy.h"
#include "DS_ReakceVystupy.h"
#include "DS_SilyVystupy.h"
#include "DS_Vystupy.h"

namespace velt::plate {

// The result families of the report tree install themselves here: their classes with
// RegisterPersistentClasses, their folders in the results places with SetResultPlace.
void InstallPlateResultFamilies() {
  InstallDeformationReport();
  InstallForceReports();
  InstallReactionReport();
  InstallContactStressReport();
}

}  // namespace velt::plate
