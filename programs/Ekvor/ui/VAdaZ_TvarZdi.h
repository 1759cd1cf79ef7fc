#pragma once
// The prefabricated wall's shape mode: the block grid with the inclination and the edit mode, the
// layer that draws the blocks with their numbers and dimensions (a block's width and height
// editable on the drawing in the dimensions mode, a double click on a block opening its dialog in
// the blocks mode), its drawing settings and their page "Konstrukce". Main thread only.

#include "BlockWall.h"

#include <memory>

class TPZedBase;
class TPZedBlok;

// How the blocks are drawn; the anchorage flag and colour are stored and drawn by nothing (the
// wall has no meshes).
class TNastaveniVAda_TvarZdi : public TNastaveniBlokyZdi {
  VELT_CLASS(TNastaveniVAda_TvarZdi)
  // Another colour set than 1 or 2 raises internal error 3 of "VAdaZ_TvarZdi".
  TNastaveniVAda_TvarZdi();
};

class TLayer_VAda_TvarZdi : public TLayer_BlockWall {
  VELT_POLY_ITEM(TLayer_VAda_TvarZdi)
 public:
  explicit TLayer_VAda_TvarZdi(TPolyCollectionAdapter* Adapter);

  void SetDocument(TPZedBase* Value) { Document = Value; }
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TWRCollection* BlockList() const override;
  std::vector<TXYPt> Polygon(std::int32_t Item) const override;

  // Two per block: 0 its height, 1 its width; another index raises internal error 1 (reading) or
  // 4 (writing) of "VAdaZ_TvarZdi".
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  TPZedBlok* Block(std::int32_t Item) const;

  std::unique_ptr<TNastaveniVAda_TvarZdi> Settings;
  TPZedBase* Document = nullptr;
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
