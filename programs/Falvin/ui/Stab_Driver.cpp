/*
 * Binds the shared profile driver to its unit name and start mode.
 */
#include "Stab_Driver.h"

namespace velt::stab {

TVeltStab4::TVeltStab4() : TQLProfileDriver("Stab_Driver", kModeRozhrani) {}
TVeltStab4::~TVeltStab4() = default;

}  // namespace velt::stab
