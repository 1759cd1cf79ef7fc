#pragma once
// The import of slope-stability data of the previous (DOS) generation after the outside
// converter has turned an old file into a converted block file. Main thread only.

#include <memory>
#include <string>

class TStabBase;

namespace velt::stab {

// Builds a new document from the converted file Name. Answers nullptr when the file cannot be
// opened as a converted file (the caller shows the message); damaged data raises.
std::unique_ptr<TStabBase> ImportConvertedStabData(const std::string& Name);

}  // namespace velt::stab
