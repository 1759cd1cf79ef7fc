#pragma once
// The prefabricated wall's shape mode: the block grid with the inclination and the edit mode, the
// layer that draws the blocks with their numbers and dimensions (a block's width and height
// editable on the drawing in the dimensions mode, a double click on a block opening its dialog in
// the blocks mode), its drawing settings and their page "Konstrukce". Main thread only.

#include "BlockWall.h"

#include <memory>

class TFloatRangeAttr;
class TPZedBase;
class TPZedBlok;
class TSubForm_VAda_TvarZdi;

// How the blocks are drawn; the anchorage flag and colour are stored and drawn by nothing (the
// wall has no meshes).
class TNastaveniVAda_TvarZdi : public TNastaveniBlokyZdi {
  VELT_CLASS(TNastaveniVAda_TvarZdi)
  // Another colour set than 1 or 2 raises internal error 3 of "VAdaZ_TvarZdi".
  TNastaveniVAda_TvarZdi();
};

class TLayer_VAda_TvarZdi : public TQelLayer {
  VELT_POLY_ITEM(TLayer_VAda_TvarZdi)
 public:
  explicit TLayer_VAda_TvarZdi(TPolyCollectionAdapter* Adapter);
  ~TLayer_VAda_TvarZdi() override;

  void SetDocument(TPZedBase* Value) { Document = Value; }
  // Item k draws block k + 1; none without a document.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // Two per block: 0 its height, 1 its width; another index raises internal error 1 (reading) or
  // 4 (writing) of "VAdaZ_TvarZdi".
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  bool OwnColours() const;
  TPZedBlok* Block(std::int32_t Item) const;

  std::unique_ptr<TNastaveniVAda_TvarZdi> Settings;
  TPZedBase* Document = nullptr;
  TSubForm_VAda_TvarZdi* Frame = nullptr;  // while the mode is shown

 private:
  std::unique_ptr<TFloatRangeAttr> range_;
};

class TSubForm_VAda_TvarZdi : public TSubForm_BlockWall {
  Q_OBJECT
 public:
  explicit TSubForm_VAda_TvarZdi(QWidget* Parent = nullptr);

  TWRCollection* Blocks() const override;
  std::uint8_t& BlockFlags(std::int32_t Block) override;
  double& Sklon() override;
  bool& RezimBloky() override;
  double CellValue(std::int32_t Block, std::int32_t Column) override;
  bool OpenDialog(std::int32_t Mode, std::int32_t Block) override;
  const char* UnitName() const override { return "VAdaZ_TvarZdi"; }

  TPZedBase* Wall() const;
};

// The page "Konstrukce" of the drawing settings.
class TSubForm_NastaveniVAda_TvarZdi : public TSubForm_NastaveniBlokyZdi {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVAda_TvarZdi(QWidget* Parent = nullptr);
  void Setup(TLayer_VAda_TvarZdi* ALayer, TQLBase* ADocument);
};
