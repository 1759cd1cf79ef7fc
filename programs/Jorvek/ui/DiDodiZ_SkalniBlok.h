#pragma once
// The rock-slope program's rock-wedge mode ("Vstupní data" of the spatial problem): the corner
// points A, B, C and D of the wedge, the rock's unit weight, the strength of its two sliding
// planes and its loads, edited in three pages of number edits; and the layer that draws the wedge
// in a side view (y, z) and a front view (x, z) beside it, also shown in the wedge analysis mode.
// Every changed value drops the results of the stage's wedge cases. Main thread only.

#include "DiDodiZ_Supp.h"
#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniKresby.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QTabWidget;
class TDiDodiBase;
class TDiDodiFaze;
class TDiDodiSkalniBlok;
class TFloatEdit;

extern std::int32_t DiDodiZSkalniBlokTextBase;
inline constexpr char kDiDodiZSkalniBlokTextUnit[] = "OBI_DIDODIZ_SKALNIBLOK_PAS";

namespace velt::didodi {

class TNastaveniSkalniBlok : public TQelNastaveni {
  VELT_CLASS(TNastaveniSkalniBlok)
  TNastaveniSkalniBlok();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitPopis;
  TDrawFlags VyplnBloku;
  TDrawFlags KreslitPocatek;
  TColor BarvaBloku = 0;
  TColor BarvaPopisu = 0;
  TColor BarvaVyplne = 0;
  TColor BarvaPocatku = 0;
};

class TSubForm_SkalniBlok;

// One item while all twelve coordinates are given, else none.
class TLayer_SkalniBlok : public TQelLayer {
  VELT_POLY_ITEM(TLayer_SkalniBlok)
 public:
  explicit TLayer_SkalniBlok(TPolyCollectionAdapter* Adapter);
  ~TLayer_SkalniBlok() override;

  void SetDocument(TDiDodiBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;

  TSubForm_SkalniBlok* Frame = nullptr;
  TDiDodiBase* Document = nullptr;
  std::unique_ptr<TNastaveniSkalniBlok> Settings;

 private:
  void DrawAxes(velt::TWorld& World, std::int32_t View, TXYPt Origin, TColor Colour);
};

class TSubForm_SkalniBlok : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_SkalniBlok(QWidget* Parent = nullptr);
  ~TSubForm_SkalniBlok() override;

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;
  TDiDodiFaze* Stage() const;
  // All twenty edits into the wedge; its cases lose their results.
  void StoreEdits();

  TDiDodiBase* Document = nullptr;
  TLayer_SkalniBlok* Layer = nullptr;
  bool Updating = false;
  QTabWidget* PC_Data;
  TFloatEdit* FE_Body[4][3];  // A, B, C, D by x, y, z
  TFloatEdit* FE_MernaTiha;
  TFloatEdit* FE_Fi1;
  TFloatEdit* FE_Fi2;
  TFloatEdit* FE_c1;
  TFloatEdit* FE_c2;
  TFloatEdit* FE_Pritizeni;
  TFloatEdit* FE_UhelPritizeni;
  TFloatEdit* FE_PritizeniVodorovne;

 private:
  std::vector<TFloatEdit*> AllEdits() const;
};

// The rectangle of the wedge's two views (drawing units, before labels); false while a coordinate
// is not given.
bool WedgeDrawingRect(const TDiDodiSkalniBlok& Wedge, TXYRect& Rect);

class TSubForm_NastaveniSkalniBlok : public TDiDodiSettingsPage {
  Q_OBJECT
 public:
  TSubForm_NastaveniSkalniBlok(TNastaveniSkalniBlok& Settings, QWidget* Parent);
};

}  // namespace velt::didodi
