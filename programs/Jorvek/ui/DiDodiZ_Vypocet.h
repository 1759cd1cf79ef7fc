#pragma once
// The rock-slope program's two analysis modes: the slip analysis ("Výpočet" of the plane problem),
// whose cases compute one block on a plane slip surface or a chain of blocks on a polygonal one,
// and the rock-wedge analysis ("Výpočet" of the spatial problem). Each frame shows one tab per case
// of the current stage, the shown case's settings (the required factor of safety for which the
// anchor force is computed, or a given anchor force, and its inclination) and its result text.
// Every change re-runs the shown case at once on a copy of the stage; there is no command to
// compute. The polygonal computation takes neither the required factor nor an anchor force, so
// its settings stay disabled.
//
// The slip layer draws the shown case's own polygon, which a data file may hold; the analysis does
// not use it and the frame offers no entry of it. Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniObrysu.h"
#include "QLZ_Obrys.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class TDiDodiBase;
class TDiDodiCase;
class TDiDodiCaseList;
class TDiDodiFaze;
class TFloatEdit;

namespace velt::report {
class TRichEdit98X;
}

namespace velt::didodi {

class TNastaveniRovinnyProblem : public TNastaveniObrysu {
  VELT_CLASS(TNastaveniRovinnyProblem)
  TNastaveniRovinnyProblem();
};

class TNastaveniProstorProblem : public TNastaveniObrysu {
  VELT_CLASS(TNastaveniProstorProblem)
  TNastaveniProstorProblem();
};

class TSubForm_Vypocet;

// The slip case's polygon, while active with a document.
class TLayer_Vypocet : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vypocet)
 public:
  explicit TLayer_Vypocet(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vypocet() override;

  void SetDocument(TDiDodiBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  TSubForm_Vypocet* Frame = nullptr;
  TDiDodiBase* Document = nullptr;
  std::unique_ptr<TNastaveniRovinnyProblem> Settings;
};

// The wedge analysis's layer: it offers no items of its own (the wedge layer draws the wedge).
class TLayer_VypocetSkBlok : public TQelLayer {
  VELT_POLY_ITEM(TLayer_VypocetSkBlok)
 public:
  explicit TLayer_VypocetSkBlok(TPolyCollectionAdapter* Adapter);
  ~TLayer_VypocetSkBlok() override;

  void SetDocument(TDiDodiBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override { return 0; }

  QWidget* Frame = nullptr;
  TDiDodiBase* Document = nullptr;
  std::unique_ptr<TNastaveniProstorProblem> Settings;
};

// What the two analysis frames share: the case tabs, the settings group and the result pane.
class TDiDodiCaseFrame : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  ~TDiDodiCaseFrame() override;

  void SetDocument(TQLBase* Value) override;
  void SetSchema(velt::TCustomGDESchema* ASchema, velt::TCustomGDEAdmin* AAdmin,
                 velt::TCustomStaticSchemaView* AView) override;
  void Refresh() override;

  TDiDodiFaze* Stage() const;
  // The stage's case list of this frame (nullptr without a stage).
  virtual TDiDodiCaseList* List() const = 0;
  // The shown case's number (from 1), 0 for none; the case and its index in the list.
  std::int32_t Number() const;
  TDiDodiCase* Case() const;
  std::int32_t CaseIndex() const;
  // The kind of analysis the shown case runs now.
  virtual std::int32_t RunKind() const = 0;

  void FillTabs();
  void ShowCase(std::int32_t N);
  void ShowResults();
  // The input check, then the run of the shown case; every message shown.
  void RunAnalysis();
  void InvalidateResults();

  void BB_Vypocet_AddClick();
  void BB_Vypocet_DelClick();
  void BB_KresbaClick();
  void CB_DopocitatKotevniSiluClick();
  void EditChanged();

  TDiDodiBase* Document = nullptr;
  velt::TCustomGDESchema* Schema = nullptr;
  QLabel* LA_Vypocet;
  QPushButton* BB_Vypocet_Add;
  QPushButton* BB_Vypocet_Del;
  QTabBar* TC_Vypocet;
  QPushButton* BB_Kresba;
  QGroupBox* GB_Nastaveni;
  QCheckBox* CB_DopocitatKotevniSilu;
  QLabel* LA_StupenStability;
  TFloatEdit* FE_StupenStability;
  QLabel* LA_StupenStabilityUnit;
  QLabel* LA_VelikostKotevniSily;
  TFloatEdit* FE_VelikostKotevniSily;
  QLabel* LA_VelikostKotevniSilyUnit;
  QLabel* IL_SklonKotevniSily;
  TFloatEdit* FE_SklonKotevniSily;
  QLabel* LA_SklonKotevniSilyUnit;
  QLabel* GB_Help;
  QWidget* PN_Vysledky;
  velt::report::TRichEdit98X* RE_Vysledky;

 protected:
  // ForceUnit names the anchor force's unit, ForceQuantity its quantity object (QL_Units).
  TDiDodiCaseFrame(QWidget* Parent, const QString& ForceUnit, int ForceQuantity);
  // The shown case's settings, and whether the frame offers them at all for it.
  virtual void ReadSettings(const TDiDodiCase& Case, double& Required, double& Force, double& Inclination) const = 0;
  virtual void WriteSettings(TDiDodiCase& Case, double Required, double Force, double Inclination) const = 0;
  virtual std::unique_ptr<TDiDodiCase> NewCase() const = 0;
  virtual bool SettingsOffered() const { return true; }
  void RepaintSchema();
  void showEvent(QShowEvent* Event) override;

  bool loading_ = false;
  bool busy_ = false;
};

class TSubForm_Vypocet : public TDiDodiCaseFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet(QWidget* Parent = nullptr);
  ~TSubForm_Vypocet() override;

  TDiDodiCaseList* List() const override;
  // The plane slip for a surface of two points, the polygonal one for more.
  std::int32_t RunKind() const override;
  bool Busy() const { return busy_; }

  TLayer_Vypocet* Layer = nullptr;

 protected:
  void ReadSettings(const TDiDodiCase& Case, double& Required, double& Force, double& Inclination) const override;
  void WriteSettings(TDiDodiCase& Case, double Required, double Force, double Inclination) const override;
  std::unique_ptr<TDiDodiCase> NewCase() const override;
  bool SettingsOffered() const override;
};

class TSubForm_VypocetSkBlok : public TDiDodiCaseFrame {
  Q_OBJECT
 public:
  explicit TSubForm_VypocetSkBlok(QWidget* Parent = nullptr);
  ~TSubForm_VypocetSkBlok() override;

  TDiDodiCaseList* List() const override;
  std::int32_t RunKind() const override;

  TLayer_VypocetSkBlok* Layer = nullptr;

 protected:
  void ReadSettings(const TDiDodiCase& Case, double& Required, double& Force, double& Inclination) const override;
  void WriteSettings(TDiDodiCase& Case, double Required, double Force, double Inclination) const override;
  std::unique_ptr<TDiDodiCase> NewCase() const override;
};

// The settings page of the slip polygon.
class TSubForm_NastaveniRovinnyProblem : public TSubForm_NastaveniObrysu {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniRovinnyProblem(QWidget* Parent = nullptr);
};

}  // namespace velt::didodi
