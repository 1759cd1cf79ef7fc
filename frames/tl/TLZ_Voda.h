#pragma once
// The input mode "Voda" of the retaining-structure programs: the groundwater of the active stage
// (none, a level behind only, levels behind and in front over impermeable or permeable subsoil,
// or pore pressures given by two tables of depth and pressure). The side panel writes the stage's
// water and ends every change in the stage's StructureChanged; the canvas layer draws the levels,
// the gradient label, the pore-pressure diagrams and the level dimensions. Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <memory>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TIndexLabel;
class TPushRadioButton;
class TQLRadaBodu;
class TSubForm_Voda;
class TTLBase;
class TTLVoda;

class TNastaveniVoda : public TQelNastaveni {
  VELT_CLASS(TNastaveniVoda)
  TNastaveniVoda();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Another scheme than 1 or 2 is internal error 16 of "TLZ_Voda".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitHladiny, KreslitKoty, KreslitGradient, KreslitTlakVody, KreslitZnackyBodu, KreslitPopisBodu,
      KreslitStupnici, KreslitFillPolygonu;
  TColor BarvaHladiny = 0, BarvaKoty = 0, BarvaGradient = 0, BarvaTlakVody = 0, BarvaZnackyBodu = 0,
         BarvaPopisBodu = 0, BarvaStupnice = 0, BarvaFillPolygonu = 0;
};

class TLayer_Voda : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Voda)
 public:
  explicit TLayer_Voda(TPolyCollectionAdapter* Adapter);
  ~TLayer_Voda() override;

  void SetDocument(TTLBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  // Dimension 0 the level behind (type 4: saturation behind), 1 the level in front.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  // Where a level at Depth starts: the outline's crossing on its side, (0, Depth) without two.
  TXYPt LevelStart(double Depth, bool Behind) const;

  TSubForm_Voda* Frame = nullptr;
  std::unique_ptr<TNastaveniVoda> Settings;
  TTLBase* Document = nullptr;

 private:
  TTLVoda* Water() const;
};

extern TLayer_Voda* LayerVoda;

class TSubForm_Voda : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Voda(QWidget* Parent = nullptr);

  // A kind without water pictures raises internal error 22 of "TLZ_Voda".
  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override;
  // No type button down raises internal error 12.
  std::int32_t GetWaterType() const;
  void LoadValues();
  void ShowValues();
  void StoreControls();
  // Shows the stage's seepage gradient; with Store (a change by the user) the water keeps it.
  void UpdateGradient(bool Store = false);
  void UpdateControls();
  void SetRowCount();
  void RefreshRows();
  void UpdateButtons();
  // State 1 none .. 4 permeable; internal error 17 for a kind or state outside.
  std::string HelpImageName(int State) const;
  // The pore-pressure row of the current tab (0 in front, 1 behind).
  TQLRadaBodu& CurrentRow(int ErrorNumber) const;

  void TypeClick();
  void ValueChanged();
  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  TTLBase* Document = nullptr;
  bool Updating = false;

  TPushRadioButton* RB_VodaNeni;
  TPushRadioButton* RB_VodaNepropust1;
  TPushRadioButton* RB_VodaNepropust2;
  TPushRadioButton* RB_VodaPropust;
  TPushRadioButton* RB_VodaNapeti;
  QGroupBox* GB_HelpVoda;
  QLabel* IM_HelpVoda;
  QGroupBox* GB_ParametryHPV;
  TIndexLabel* IL_HladinaZa;
  TFloatEdit* FE_HladinaZa;
  TIndexLabel* IL_U_HladinaZa;
  TIndexLabel* IL_HladinaPred;
  TFloatEdit* FE_HladinaPred;
  TIndexLabel* IL_U_HladinaPred;
  QLabel* IL_HydrGrad;
  QGroupBox* GB_PorovyTlak;
  TFloatEdit* FE_HloubkaSaturaceZa;
  TFloatEdit* FE_HloubkaSaturacePred;
  TFloatEdit* FE_Delta_Gama;
  QGroupBox* GB_VodaTlak;
  QTabBar* TC_VodaTlak;
  TCellGrid* CG_VodaTlak;
  TFloatEditCell* FC_Hodnota;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 private:
  TTLVoda* Water() const;
  void Changed();
};
