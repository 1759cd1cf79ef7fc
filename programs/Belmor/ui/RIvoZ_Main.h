#pragma once
// The gravity-wall program's main window: the wall window with the program's shape and design
// modes and its data file ".qtz". Created and freed by the program's driver, once per run.

#include "RIvoZ_Dimenzace.h"
#include "RIvoZ_TvarZdi.h"
#include "RIvo_Base.h"
#include "WallWindow.h"

namespace velt::rivo {

inline constexpr char kRIvoAppName[] = "QEL_RIvo";
// The converter of old DOS data, in the converter folder.
inline constexpr char kRIvoConverter[] = "BelmorDos";

class TForm_Main : public walls::TWallWindow<TTZedBase, TLayer_RIvo_TvarZdi, TSubForm_RIvo_TvarZdi,
                                             TLayer_RIvoDimenzace, TSubForm_Vypocet_RIvo_Dimenzace> {
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
};

}  // namespace velt::rivo
