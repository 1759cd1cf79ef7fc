#pragma once
// The settlement mode of the spread-footing program: the stage's numbered settlement records in
// tabs, the service load and the geostatic stress of the record shown, recomputed at every change.
// The section view draws the footing with the terrain lines, the stress diagrams down to the
// deformation zone with their dimensions and legend; the plan view shows the brief report. Main
// thread only.

#include "QLZ_LayerUi.h"
#include "VudidN_2MS.h"
#include "VudidZ_Posouzeni.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabBar;
class TQLBase;
class TSubForm_Vudid_2MS;
class TVudidBase;
class TVudidFaze;
class TVudid_2MS;

class TLayer_Vudid_2MS : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vudid_2MS)
 public:
  explicit TLayer_Vudid_2MS(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vudid_2MS() override;

  void SetDocument(TVudidBase* Value) { Document = Value; }
  TVudidBase* GetDocument() const { return Document; }
  std::int32_t GetItemCount() override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // Whether the record's diagrams are drawn: its sigma-z row has points above 0.1.
  static bool HasDiagrams(const TVudid_2MS& Record);

  std::unique_ptr<TNastaveniVudid_2MS> Settings;
  TSubForm_Vudid_2MS* Frame = nullptr;  // not owned

 private:
  TVudidBase* Document = nullptr;  // not owned
};

// The brief report of the record shown, in the plan view.
class TLayer_Vudid_2MS_Vystup : public TLayer_VudidVystup {
  VELT_POLY_ITEM(TLayer_Vudid_2MS_Vystup)
 public:
  explicit TLayer_Vudid_2MS_Vystup(TPolyCollectionAdapter* Adapter);

  TSubForm_Vudid_2MS* Frame = nullptr;  // not owned

 protected:
  bool HasRecord() const override;
};

class TSubForm_Vudid_2MS : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vudid_2MS(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  TVudidFaze* Stage() const;
  TVudid_2MS* CurrentRecord() const;
  void FillTabs();
  void ShowRecord(std::int32_t Number);
  void StoreRecord();
  void Recompute();
  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void BB_PodrobneClick();
  void ControlChanged();
  TShowVudidPreview OnShowPreview;

  TVudidBase* Document = nullptr;  // not owned
  TLayer_Vudid_2MS* Layer = nullptr;
  TLayer_Vudid_2MS_Vystup* VystupLayer = nullptr;

  TVudidRecordBar Bar;
  QComboBox* CX_ZatezStavy;
  QGroupBox* GB_GeostatNapeti;
  QRadioButton* RB_GeostatNapOdPuvTer;
  QRadioButton* RB_GeostatNapOdUprTer;
  QRadioButton* RB_GeostatNapNeuvazovano;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void Invalidate();
  bool Updating = false;
};
