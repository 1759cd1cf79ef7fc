/*
 * Keeps the section editors' single chooser in a function-local static, which is empty until one
 * is installed.
 */
#include "SectionChoosers.h"

#include <utility>

namespace velt::editors {

namespace {
SectionChooser& Installed() {
  static SectionChooser chooser;
  return chooser;
}
}  // namespace

SectionChooser InstallSectionChooser(SectionChooser Chooser) { return std::exchange(Installed(), std::move(Chooser)); }

const SectionChooser& InstalledSectionChooser() { return Installed(); }

}  // namespace velt::editors
