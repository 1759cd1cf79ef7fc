#pragma once
// Reads a DXF file back through an outside reader (ezdxf, run by tests/support/read_dxf.py) so
// that a test checks what another program sees in our files, not what our writer meant to write.
// The reader missing or refusing the file fails the test.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace velt::test {

struct DxfReadBack {
  int exit_code = -1;
  std::string output;                          // everything the reader printed
  std::vector<std::vector<std::string>> items;  // its lines, split at blanks

  // The items of one kind ("LAYER", "POLYLINE", ...), the kind word dropped.
  std::vector<std::vector<std::string>> Of(const std::string& Kind) const {
    std::vector<std::vector<std::string>> found;
    for (const auto& item : items)
      if (!item.empty() && item[0] == Kind) found.emplace_back(item.begin() + 1, item.end());
    return found;
  }
  // The layer's item (name dropped), empty when the file has no such layer.
  std::vector<std::string> Layer(const std::string& Name) const {
    for (auto& layer : Of("LAYER"))
      if (layer[0] == Name) return {layer.begin() + 1, layer.end()};
    return {};
  }
  // Items of Kind on one layer, the layer dropped.
  std::vector<std::vector<std::string>> On(const std::string& Kind, const std::string& LayerName) const {
    std::vector<std::vector<std::string>> found;
    for (auto& item : Of(Kind))
      if (item[0] == LayerName) found.emplace_back(item.begin() + 1, item.end());
    return found;
  }
};

inline DxfReadBack ReadDxfBack(const std::string& Path) {
  DxfReadBack result;
  const std::string command = "/usr/bin/python3 '" VELT_DXF_READER "' '" + Path + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int status = pclose(pipe);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
  std::istringstream lines(result.output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> item;
    for (std::string w; words >> w;) item.push_back(w);
    if (!item.empty()) result.items.push_back(std::move(item));
  }
  return result;
}

// The numbers of an item from position First on.
inline std::vector<double> Numbers(const std::vector<std::string>& Item, std::size_t First = 0) {
  std::vector<double> values;
  for (std::size_t i = First; i < Item.size(); ++i) values.push_back(std::strtod(Item[i].c_str(), nullptr));
  return values;
}

}  // namespace velt::test
