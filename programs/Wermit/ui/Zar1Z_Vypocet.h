#pragma once
// The input mode "Výpočet" of the sheeting-design program. The side panel lists the stage's
// analysis variants as tabs, edits the current one (toe support, the reduction of the passive
// pressure, the minimal design pressure, how its results are drawn) and designs it again after
// every change: the variant shown is always designed. The result layer replaces the model drawing
// by three columns side by side: the wall with its load, anchors, terrain, water and dimensions,
// the bending moment and the shear force, each under its heading. The settings page edits the
// layer's twelve colours.
//
// The layer draws what the panel handed it last: copies of the variant's load, moment and shear
// rows, which it owns. Main thread only.

#include "QLZ_GrSupp.h"
#include "QLZ_LayerUi.h"
#include "Zar1N_Vypocet.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class TFloatEdit;
class TQLRadaBodu;
class TSubForm_Zar1Vypocet;
class TZar1Base;
class TZar1Faze;
class TZar1Posouzeni;

namespace velt {
class TCustomStaticSchemaView;
struct TKresbaVysledkuControls;
}

class TLayer_Zar1Vypocet : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Zar1Vypocet)
 public:
  explicit TLayer_Zar1Vypocet(TPolyCollectionAdapter* Adapter);
  ~TLayer_Zar1Vypocet() override;

  void SetDocument(TZar1Base* Value) { Document = Value; }
  // 4 while the panel shows a variant, else 0: the sheet, the wall, the moment and the shear.
  std::int32_t GetItemCount() override;
  std::unique_ptr<velt::TXYExtent> GetItemExtent(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  std::int32_t GetDimensionCount(std::int32_t) override { return 0; }

  // Copies of the variant's rows with their significant points marked; without a variant none.
  void SetRows(const TZar1Posouzeni* Variant);
  // The scale both courses share under "Sr&ovnat měřítko": twice the larger of the rounded
  // largest |M| and the largest |Q|, raised to a scale step.
  std::int32_t CommonScale() const;

  std::unique_ptr<TNastaveniZar1_Vypocet> Settings;
  TZar1Base* Document = nullptr;
  TSubForm_Zar1Vypocet* Frame = nullptr;  // while the mode is shown
  std::unique_ptr<TQLRadaBodu> Zatizeni, PrubehM, PrubehQ;

 private:
  void DrawWall(velt::TWorld& World, const TXYRect& Column, double Gap, std::uint32_t Style,
                const velt::TColorSet& Colours);
  void DrawHeading(velt::TWorld& World, const TXYRect& Column, const std::string& Title, const std::string& First,
                   const std::string& Second);
  // The row reaches the toe h + u + d + delta with two zero points.
  void ExtendToToe(TQLRadaBodu& Row) const;
  double axis_ = 1;
};

class TSubForm_Zar1Vypocet : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Zar1Vypocet(QWidget* Parent = nullptr);
  ~TSubForm_Zar1Vypocet() override;

  void SetDocument(TQLBase* Value) override;
  void SetSchema(velt::TCustomGDESchema* Schema, velt::TCustomGDEAdmin* Admin,
                 velt::TCustomStaticSchemaView* AView) override;
  void Refresh() override { ComputeAndShow(); }

  TZar1Faze* Stage() const;
  // The variant of the selected tab; nullptr without tabs.
  TZar1Posouzeni* CurrentVariant() const;
  std::int32_t CurrentNumber() const;

  void RefreshTabs();
  void ShowVariant(std::int32_t Number);
  void StoreVariant();
  void ComputeAndShow();
  void SetMargins();

  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void RB_StenaVPateVetknutaClick();
  void RB_KreslitVsechnyHodnotyClick();
  void RB_PopisMalyClick();

  TZar1Base* Document = nullptr;
  TLayer_Zar1Vypocet* Layer = nullptr;
  velt::TCustomStaticSchemaView* View = nullptr;
  bool Updating = false;

  QLabel* LA_Posouzeni;
  QPushButton* BB_Posouzeni_Add;
  QPushButton* BB_Posouzeni_Del;
  QTabBar* TC_Posouzeni;
  QGroupBox* GB_PazenaStena;
  QRadioButton* RB_StenaVPateVetknuta;
  QRadioButton* RB_StenaVPateVolna;
  QGroupBox* GB_StetovaStena;
  TFloatEdit* FE_SoucnitelRedukce;
  QLabel* IL_U_SoucinitelRedukce;
  QCheckBox* CB_MinimDimenzTlak;
  QLabel* LA_ChybaVypoctu;
  QGroupBox* GB_Desktop;
  QRadioButton* RB_KreslitVsechnyHodnoty;
  QRadioButton* RB_NereslitHodnoty;
  QRadioButton* RB_KreslitVyznamneHodnoty;
  QCheckBox* CB_Srafovat;
  QRadioButton* RB_PopisMaly;
  QRadioButton* RB_PopisStredni;
  QRadioButton* RB_PopisVelky;
  QCheckBox* CB_SrovnatMeritko;
  QCheckBox* CB_PrubehySilne;

 protected:
  void showEvent(QShowEvent* Event) override;
  // What a print of the job would design is designed as the mode is shown: every variant whose
  // results its input made stale, so that a look at the job leaves it as it was saved.
  void DesignStaleVariants();
  // The controls of the result drawing's options.
  velt::TKresbaVysledkuControls KresbaControls() const;
};

// The page "Výpočet" of the drawing settings.
class TSubForm_NastaveniZar1_Vypocet : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniZar1_Vypocet(QWidget* Parent = nullptr);
  void Setup(TLayer_Zar1Vypocet* ALayer, TQLBase* ADocument);
  void LoadControls();

  TLayer_Zar1Vypocet* Layer = nullptr;
  TQLBase* Document = nullptr;
  QGroupBox* GB_Barvy;
  // In the order of the settings' colours.
  QPushButton* BB_Barva[12];

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};
