#pragma once
// The zaruro wall's shape mode: the block grid with the inclination, the edit mode and the
// notice of broken construction rules, the layer that draws the blocks with their numbers, mesh
// anchorages and dimensions (height, width, step and anchorage editable on the drawing in the
// dimensions mode, a double click on a block opening its dialog in the blocks mode), its drawing
// settings and their page "Konstrukce". Main thread only.

#include "BlockWall.h"

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TZaruroBase;
class TZaruroBlok;

namespace velt::report {
struct IVeltVystupPreview;
}

// How the blocks and their mesh anchorages are drawn.
class TNastaveniZaruro_TvarZdi : public TNastaveniBlokyZdi {
  VELT_CLASS(TNastaveniZaruro_TvarZdi)
  // Another colour set than 1 or 2 raises internal error 3 of "ZaruroZ_TvarZdi".
  TNastaveniZaruro_TvarZdi();
};

class TLayer_Zaruro_TvarZdi : public TLayer_BlockWall {
  VELT_POLY_ITEM(TLayer_Zaruro_TvarZdi)
 public:
  explicit TLayer_Zaruro_TvarZdi(TPolyCollectionAdapter* Adapter);

  void SetDocument(TZaruroBase* Value) { Document = Value; }
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TWRCollection* BlockList() const override;
  std::vector<TXYPt> Polygon(std::int32_t Item) const override;

  // Per block: 0 its height, 1 its width, then for a block above the foot its step, then with a
  // mesh overlap its anchorage. Another kind raises internal error 1 (reading) or 4 (writing) of
  // "ZaruroZ_TvarZdi".
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  // An anchorage of 0 switches the block's mesh overlap off.
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  TZaruroBlok* Block(std::int32_t Item) const;
  // The field a dimension kind of Item stands for: 0 height, 1 width, 2 step, 3 anchorage.
  std::int32_t Kind(std::int32_t Item, std::int32_t Index) const;

  std::unique_ptr<TNastaveniZaruro_TvarZdi> Settings;
  TZaruroBase* Document = nullptr;
};

class TSubForm_Zaruro_TvarZdi : public TSubForm_BlockWall {
  Q_OBJECT
 public:
  explicit TSubForm_Zaruro_TvarZdi(QWidget* Parent = nullptr);

  TWRCollection* Blocks() const override;
  std::uint8_t& BlockFlags(std::int32_t Block) override;
  double& Sklon() override;
  bool& RezimBloky() override;
  double CellValue(std::int32_t Block, std::int32_t Column) override;
  bool CellChecked(std::int32_t Block, std::int32_t Column) override;
  QString CellText(std::int32_t Block, std::int32_t Column) override;
  bool OpenDialog(std::int32_t Mode, std::int32_t Block) override;
  const char* UnitName() const override { return "ZaruroZ_TvarZdi"; }
  // Blocks without material get the first one.
  void FrameShown() override;
  // The buttons, then the notice of broken construction rules.
  void UpdateButtons() override;
  // "P&odrobně": the rules report in a preview.
  void BB_PodrobneClick();

  TZaruroBase* Wall() const;

  QLabel* LA_InfoKonstrukcniZasady;
  QPushButton* BB_Podrobne;
  // Shows the preview of the rules report (modal); a seam for the tests.
  std::function<void(velt::report::IVeltVystupPreview* Preview)> OnPreview;

 protected:
  // The notice and its button at the right edge.
  void resizeEvent(QResizeEvent* Event) override;
};

// The page "Konstrukce" of the drawing settings, with the anchorage row.
class TSubForm_NastaveniZaruro_TvarZdi : public TSubForm_NastaveniBlokyZdi {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniZaruro_TvarZdi(QWidget* Parent = nullptr);
  void Setup(TLayer_Zaruro_TvarZdi* ALayer, TQLBase* ADocument);
};
