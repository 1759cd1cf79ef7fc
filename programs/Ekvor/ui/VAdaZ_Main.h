#pragma once
// The prefabricated-wall program's main window: the wall window without the mode "Materiál", with
// the block shape and joint design modes, the data file ".qpz" and the hand-over of the block
// wall to slope stability. Created and freed by the program's driver, once per run.

#include "BlockWallWindow.h"
#include "VAdaZ_Dimenzace.h"
#include "VAdaZ_TvarZdi.h"
#include "VAda_Base.h"

namespace velt::vada {

inline constexpr char kVAdaAppName[] = "QEL_VAda";
inline constexpr char kVAdaTooFewBlocks[] = "Pro dimenzaci musí být zadány minimálně 2 bloky!\rOpravte zadání!";

class TForm_Main : public walls::TBlockWallWindow<TPZedBase, TLayer_VAda_TvarZdi, TSubForm_VAda_TvarZdi,
                                                  TSubForm_NastaveniVAda_TvarZdi, TLayer_VAdaDimenzace,
                                                  TSubForm_Vypocet_VAda_Dimenzace> {
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);

 protected:
  // The design of joints needs a joint: two blocks at least.
  bool CanEnterMode(std::int32_t Mode) override;
};

}  // namespace velt::vada
