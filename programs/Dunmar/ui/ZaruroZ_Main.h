#pragma once
// The zaruro-wall program's main window: the wall window with the materials of the blocks'
// fill before the shape, the block shape and joint design modes, the data file ".qga" and the
// hand-over of the block wall to slope stability. Created and freed by the program's driver,
// once per run.

#include "BlockWallWindow.h"
#include "ZaruroZ_Dimenzace.h"
#include "ZaruroZ_Material.h"
#include "ZaruroZ_TvarZdi.h"
#include "Zaruro_Base.h"

namespace velt::zaruro {

inline constexpr char kZaruroAppName[] = "QEL_Zaruro";

class TForm_Main : public walls::TBlockWallWindow<TZaruroBase, TLayer_Zaruro_TvarZdi, TSubForm_Zaruro_TvarZdi,
                                                  TSubForm_NastaveniZaruro_TvarZdi, TLayer_ZaruroDimenzace,
                                                  TSubForm_Vypocet_Zaruro_Dimenzace, TSubForm_Zaruro_Material> {
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
};

}  // namespace velt::zaruro
