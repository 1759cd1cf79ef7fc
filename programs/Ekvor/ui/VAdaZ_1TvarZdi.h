#pragma once
// The dialog of one prefabricated block: adds blocks on top of the wall (mode 1), inserts them
// at a position (mode 3), both staying open for the next block, or edits one block (mode 2). The
// foot block has no step, joint friction or cohesion: their edits are disabled and empty for it.
// Created, shown modally and freed by the shape frame. Main thread only.

#include "BlockWall.h"

class QLabel;
class TFloatEdit;
class TPZedBlok;
class TSubForm_VAda_TvarZdi;

class TQL_Dlg_1_Blok : public TBlockItemDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1_Blok(TSubForm_VAda_TvarZdi* AFrame);

  // Mode 1 and 3 start from Template, mode 2 from block Block; Block is the insert position in
  // mode 3. Another mode raises internal error 1 of "VAdaZ_1TvarZdi".
  void Setup(std::int32_t AMode, const TPZedBlok& Template, std::int32_t Block);
  void TakeIn() override;
  void StoreEdit() override;
  // The edits into Block: the step, friction and cohesion only where enabled and given.
  void EditsToBlock(TPZedBlok& Block) const;

  // The input scheme of the block with the names of its dimensions.
  static QImage SchemePicture(int Width, int Height);

  TSubForm_VAda_TvarZdi* Frame;
  TFloatEdit *FE_b, *FE_h, *FE_k, *FE_o1, *FE_o2, *FE_Gama, *FE_Treni, *FE_Koheze;
  QLabel* IM_Schema;
};
