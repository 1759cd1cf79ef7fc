#include "Stab_Import.h"

#include "Stab_Base.h"

namespace velt::stab {

std::unique_ptr<TStabBase> ImportConvertedStabData(const std::string& /*Name*/) { return nullptr; }

}  // namespace velt::stab
