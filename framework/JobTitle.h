#pragma once
// A report heading that names the job in brackets after its opening text ("Zemní tlaky (" and
// the job's name): without a name the brackets are left out, "Zemní tlaky" alone.

#include <string>

namespace velt {

inline std::string JobTitle(std::string Opening, const std::string& JobName) {
  if (!JobName.empty()) return Opening + JobName + ")";
  if (!Opening.empty() && Opening.back() == '(') Opening.pop_back();
  while (!Opening.empty() && Opening.back() == ' ') Opening.pop_back();
  return Opening;
}

}  // namespace velt
