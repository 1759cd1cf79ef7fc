/*
 * Turns a dimensionless factor into report text through FloatToStrWD.
 */
#include "TL_Format.h"

#include "KVNumber.h"

namespace velt::tl {

std::string FactorText(double Value) { return FloatToStrWD(0, 2, true, Value); }

}  // namespace velt::tl
