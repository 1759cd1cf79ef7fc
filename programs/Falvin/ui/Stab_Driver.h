#pragma once
// The slope-stability program's driver. Started by its launcher it runs the program (Initialize,
// Run, Finish). Created by another program it runs the main window as a modal dialog in the
// caller's process, by stream or by files, as the driver family of the cross-section programs
// does (QL_DlgDriver.h): the slope-stability document read from and written back into the caller's
// stream, or the data file, the output file, the caption and a ground profile handed over, with
// the flags the caller reads back. The dialog opens in the interface mode.
//
// One driver serves one run on the main thread; it owns the profile handed over until it is
// released.

#include "Falvin_Main.h"
#include "QL_DlgDriver.h"
#include "Stab_Base.h"

namespace velt::stab {

class TVeltStab4 final : public TQLProfileDriver<TForm_Main, TStabBase> {
 public:
  TVeltStab4();

 protected:
  ~TVeltStab4() override;
};

}  // namespace velt::stab
