#include "ModuleStatic.h"

#include <utility>
#include <vector>

namespace velt {

namespace {
using Entry = std::pair<void (*)(void*), void*>;
// A plain pointer, so that no static destructor touches the list.
std::vector<Entry>* g_entries = nullptr;
}  // namespace

void RegisterModuleStatic(void (*free)(void*), void* object) {
  if (!g_entries) g_entries = new std::vector<Entry>;
  g_entries->emplace_back(free, object);
}

void FreeModuleStatics() {
  if (!g_entries) return;
  while (!g_entries->empty()) {
    Entry e = g_entries->back();
    g_entries->pop_back();
    e.first(e.second);
  }
  delete std::exchange(g_entries, nullptr);
}

}  // namespace velt
