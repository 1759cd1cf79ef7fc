#pragma once
// The choosers behind the section editors' creation operations. The editors have no dialogs of
// their own: the program's user-interface layer installs one chooser, which asks the user for a
// new section of a kind and answers it, or none when the user gave up. Main thread only.

#include "ComPtr.h"
#include "PrurezBase.h"

#include <functional>

namespace velt::editors {

enum class SectionKind { Rolled, Welded, Composite, Concrete };

using SectionChooser = std::function<com::ComPtr<IPrurez_Base>(SectionKind Kind)>;

// Replaces the installed chooser (an empty one removes it) and answers the one it replaced.
SectionChooser InstallSectionChooser(SectionChooser Chooser);
const SectionChooser& InstalledSectionChooser();

}  // namespace velt::editors
