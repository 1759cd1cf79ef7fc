#pragma once
// The bearing-capacity mode of the spread-footing program: the stage's numbered bearing-capacity
// records in tabs, the options of the record shown (load, under the footing or the cushion, shear
// surface, earth resistance, averages, footing-soil friction), stored and recomputed at every
// change with the verdicts of the vertical and horizontal checks. The section view draws the
// footing in section and plan with the load inclination, the axes, the dimensions and the
// effective area; the plan view shows the brief report. Main thread only.

#include "QLZ_LayerUi.h"
#include "VeltVystup.h"
#include "VudidN_1MS.h"
#include "VudidZ_Posouzeni.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class TFloatEdit;
class TQLBase;
class TSubForm_Vudid_1MS;
class TVudidBase;
class TVudidFaze;
class TVudid_1MS;

// The effective area of Record on the footing's plan (rectangular types): the rectangle B' x L'
// against the edge the eccentricity points to, shifted by the cushion's overhang when it is
// computed under the cushion. Left, bottom, right, top in plan metres, footing centre at 0.
struct TEffectiveRect {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
TEffectiveRect EffectiveRect(const TVudidBase& Document, const TVudid_1MS& Record);
// The circular segment of area B' L' of a circle of Radius about the origin, cut perpendicular to
// the direction Smer [deg] on its side: a closed outline of 60 points.
std::vector<TXYPt> EffectiveSegment(double Radius, double Area, double Smer);

class TLayer_Vudid_1MS : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vudid_1MS)
 public:
  explicit TLayer_Vudid_1MS(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vudid_1MS() override;

  void SetDocument(TVudidBase* Value) { Document = Value; }
  TVudidBase* GetDocument() const { return Document; }
  // One item while the frame shows a record.
  std::int32_t GetItemCount() override;
  // The section and the plan below it, with room for the annotations.
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  std::unique_ptr<TNastaveniVudid_1MS> Settings;
  TSubForm_Vudid_1MS* Frame = nullptr;  // not owned

 private:
  TVudidBase* Document = nullptr;  // not owned
};

// The brief report of the record shown, in the plan view.
class TLayer_Vudid_1MS_Vystup : public TLayer_VudidVystup {
  VELT_POLY_ITEM(TLayer_Vudid_1MS_Vystup)
 public:
  using TLayer_VudidVystup::TLayer_VudidVystup;

  TSubForm_Vudid_1MS* Frame = nullptr;  // not owned

 protected:
  bool HasRecord() const override;
};

class TSubForm_Vudid_1MS : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vudid_1MS(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  TVudidFaze* Stage() const;
  // The record of the current tab, nil without tabs.
  TVudid_1MS* CurrentRecord() const;
  void FillTabs();
  // Shows record Number (from 1) of the list.
  void ShowRecord(std::int32_t Number);
  void StoreControls();
  void Recompute();
  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void BB_PodrobneClick();
  void ControlChanged();
  void CB_UpravitParametryZeminyClick();
  // The preview with its caption; by default it is shown (tests look at it instead).
  std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Caption)> OnShowPreview;

  TVudidBase* Document = nullptr;  // not owned
  TLayer_Vudid_1MS* Layer = nullptr;
  TLayer_Vudid_1MS_Vystup* VystupLayer = nullptr;

  TVudidRecordBar Bar;
  QPushButton* BB_Posouzeni_Add;
  QPushButton* BB_Posouzeni_Del;
  QTabBar* TC_Posouzeni;
  QPushButton* BB_Podrobne;
  QComboBox* CX_ZatezStavy;
  QGroupBox* GB_Unosnost;
  QRadioButton* RB_UnosnostPodPatkou;
  QRadioButton* RB_UnosnostPodPolstarem;
  QGroupBox* GB_SmykPlocha;
  QRadioButton* RB_SmykPlochaPrandtl;
  QRadioButton* RB_SmykPlochaTerzaghi;
  QRadioButton* RB_SmykPlochaPrumerneHodnoty;
  QGroupBox* GB_ZemniOdpor;
  QRadioButton* RB_TlakVKlidu;
  QRadioButton* RB_PasivniTlak;
  QRadioButton* RB_Neuvazovat;
  QGroupBox* GB_Prumerne;
  TFloatEdit* FE_gama1;
  TFloatEdit* FE_gama2;
  TFloatEdit* fe_fi2;
  TFloatEdit* FE_c2;
  QComboBox* CX_SeznamZemin;
  QCheckBox* CB_UpravitParametryZeminy;
  QGroupBox* GB_ParametryZeminy;
  TFloatEdit* FE_Fi;
  TFloatEdit* FE_c;
  QGroupBox* GB_Gama;
  TFloatEdit* FE_Gama_Fi;
  TFloatEdit* FE_Gama_c;
  QLabel* LA_SvislaUnosnost_2;
  QLabel* LA_SvislaUnosnost_3;
  QLabel* LA_VodorovnaUnosnost_2;
  QLabel* LA_VodorovnaUnosnost_3;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void EnableRecord(bool On);
  std::vector<TFloatEdit*> Edits() const;
  bool Filling = false;
};
