#pragma once
// The prefabricated wall's shape mode: the block grid with the inclination and the edit mode, the
// layer that draws the blocks with their numbers and dimensions (a block's width and height
// editable on the drawing in the dimensions mode, a double click on a block opening its dialog in
// the blocks mode), its drawing settings and their page "Konstrukce". Main thread only.

#include "BlockWall.h"
#include "QLZ_NastaveniKresby.h"

#include <memory>

class QCheckBox;
class QPushButton;
class TFloatRangeAttr;
class TPZedBase;
class TPZedBlok;
class TSubForm_VAda_TvarZdi;

// How the blocks are drawn (stream version 1; version 0 has no line width, which reads as 0.2).
class TNastaveniVAda_TvarZdi : public TQelNastaveni {
  VELT_CLASS(TNastaveniVAda_TvarZdi)
  using TQelNastaveni::Reset;
  TNastaveniVAda_TvarZdi() { Reset(1); }
  static constexpr std::int32_t kVersion = 1;

  // 1 the set for the black background, 2 for the white one; another raises internal error 3 of
  // "VAdaZ_TvarZdi".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags CelkoveKoty, PodrobneKoty, VyplnBloku, Rezerva;
  TColor BarvaKonstrukce = 0, BarvaCelkoveKoty = 0, BarvaPodrobneKoty = 0, BarvaVyplne = 0, BarvaRezerva = 0;
  double TlCary = 0.2;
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
class TSubForm_NastaveniVAda_TvarZdi : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVAda_TvarZdi(QWidget* Parent = nullptr);
  void Setup(TLayer_VAda_TvarZdi* ALayer, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();
  void ControlClick();

  TLayer_VAda_TvarZdi* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QPushButton* BB_BarvaKonstrukce;
  QCheckBox *CB_CelkoveKoty, *CB_PodrobneKoty, *CB_VyplnBloku;
  QPushButton *BB_BarvaCelkoveKoty, *BB_BarvaPodrobneKoty, *BB_BarvaVyplne;
  TFloatEdit* FE_TlCary;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  void EditColour(TColor& Colour);
};
