#pragma once
// A report heading that names the job in brackets after its opening text ("Zemní tlaky (" or
// "Výpočet tunelu: (Akce - " and the job's name): without a name the open bracket and what
// stands in it are left out, "Zemní tlaky" or "Výpočet tunelu:" alone.

#include <string>

namespace velt {

inline std::string JobTitle(std::string Opening, const std::string& JobName) {
  if (!JobName.empty()) return Opening + JobName + ")";
  const std::string::size_type open = Opening.rfind('(');
  if (open != std::string::npos && Opening.find(')', open) == std::string::npos) Opening.erase(open);
  while (!Opening.empty() && Opening.back() == ' ') Opening.pop_back();
  return Opening;
}

}  // namespace velt
