#pragma once
// The cantilever-wall program's main window: the wall window with the program's shape and design
// modes and its data file ".quz". Created and freed by the program's driver, once per run.

#include "DUvuZ_Dimenzace.h"
#include "DUvuZ_TvarZdi.h"
#include "DUvu_Base.h"
#include "WallWindow.h"

namespace velt::duvu {

inline constexpr char kDUvuAppName[] = "QEL_DUvu";
// The converter of old DOS data, in the converter folder.
inline constexpr char kDUvuConverter[] = "CorvelDos";

class TForm_Main : public walls::TWallWindow<TUZedBase, TLayer_DUvu_TvarZdi, TSubForm_DUvu_TvarZdi,
                                             TLayer_DUvuDimenzace, TSubForm_Vypocet_DUvu_Dimenzace> {
 public:
  explicit TForm_Main(QWidget* Parent = nullptr);
};

}  // namespace velt::duvu
