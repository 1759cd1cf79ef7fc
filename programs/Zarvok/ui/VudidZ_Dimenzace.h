#pragma once
// The design mode of the spread-footing program: the stage's numbered design records in tabs, the
// load, the longitudinal bars in x and y and the bent-up bars of the record shown, recomputed at
// every change with the verdicts and the required against the provided areas. The section view
// draws the record in four views: the plan with the section marks, sections A-A and B-B with the
// reinforcement, and the punching plan with the cone and the critical section. Main thread only.

#include "QLZ_LayerUi.h"
#include "VudidN_Dimenzace.h"
#include "VudidZ_Posouzeni.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TFloatEdit;
class TIndexLabel;
class TIntEdit;
class TQLBase;
class TSubForm_Vudid_Dimenzace;
class TVudidBase;
class TVudidFaze;
class TVudid_Dimenzace;

// "A_nut = ..., > or <, A_zad = ..." of a reinforcement label (index markup), and whether the
// provided area suffices (equal areas do).
std::string ReinforcementText(double Required, double Provided, const std::string& AreaUnit, bool& Enough);
// A report text with %1 and %2 replaced by First and Second.
std::string FillText(std::string Text, const std::string& First, const std::string& Second = {});

class TLayer_Vudid_Dimenzace : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vudid_Dimenzace)
 public:
  explicit TLayer_Vudid_Dimenzace(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vudid_Dimenzace() override;

  void SetDocument(TVudidBase* Value) { Document = Value; }
  TVudidBase* GetDocument() const { return Document; }
  std::int32_t GetItemCount() override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  std::unique_ptr<TNastaveniVudid_Dimenzace> Settings;
  TSubForm_Vudid_Dimenzace* Frame = nullptr;  // not owned

 private:
  TVudidBase* Document = nullptr;  // not owned
};

class TSubForm_Vudid_Dimenzace : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vudid_Dimenzace(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  TVudidFaze* Stage() const;
  TVudid_Dimenzace* CurrentRecord() const;
  void LoadRecordList();
  void ShowRecord(std::int32_t Number);
  void StoreRecord();
  void RefreshResults();
  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void BB_PodrobneClick();
  void ControlChanged();
  void CB_SmykovaVyztuzClick();
  TShowVudidPreview OnShowPreview;

  TVudidBase* Document = nullptr;  // not owned
  TLayer_Vudid_Dimenzace* Layer = nullptr;

  TVudidRecordBar Bar;
  QComboBox* CX_ZatezStavy;
  QGroupBox* GB_Podel_X;
  TIntEdit* IE_Podel_X_PocetVlozek;
  TFloatEdit* FE_Podel_X_Profil;
  TFloatEdit* FE_Podel_X_Kryti;
  TIndexLabel* IL_Podel_X_Vyztuzeni;
  QGroupBox* GB_Podel_Y;
  TIntEdit* IE_Podel_Y_PocetVlozek;
  TFloatEdit* FE_Podel_Y_Profil;
  TFloatEdit* FE_Podel_Y_Kryti;
  TIndexLabel* IL_Podel_Y_Vyztuzeni;
  QCheckBox* CB_SmykovaVyztuz;
  QGroupBox* GB_Smyk;
  TFloatEdit* FE_Smyk_PocetOhybu;
  TFloatEdit* FE_Smyk_ProfilOhybu;
  TFloatEdit* FE_Smyk_UhelSklonuOhybu;
  QLabel* LA_Podel_X_2;
  QLabel* LA_Podel_X_3;
  QLabel* LA_Podel_Y_1;
  QLabel* LA_Podel_Y_2;
  QLabel* LA_Podel_Y_3;
  QLabel* LA_Protlak_2;
  QLabel* LA_Protlak_3;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void EnableRecord(bool On);
  bool Updating = false;
};
