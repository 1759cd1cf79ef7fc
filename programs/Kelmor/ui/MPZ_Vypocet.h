#pragma once
// The two check modes of the micropile program: the tube's cross-section cases (modulus of
// subgrade reaction and end conditions) and the root cases (method and its auxiliary values).
// Each frame adds, deletes and selects the cases of the active stage, recomputes the selected one
// after every change and shows its report in the results box; "Po&drobně" shows it in a preview.
// Each mode has a canvas layer, which draws nothing of its own, and its drawing settings, stored
// with the data file. Main thread only.

#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class TFloatEdit;
class TMPBase;
class TMPFaze;
class TTLDimenzaceList;
class TSubForm_MP_Vyp;

namespace velt::report {
class TRichEdit98X;
struct IVeltVystup;
struct IVeltVystupPreview;
}  // namespace velt::report

// The drawing settings of a check layer: two flag pairs and four colours (0x00BBGGRR).
class TNastaveni_MPVyp : public TQelNastaveni {
  VELT_CLASS(TNastaveni_MPVyp)
  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags Popis{true, false};
  TDrawFlags Vypln{false, false};
  std::int32_t BarvaSmykovePlochy = 0x00FFFF;
  std::int32_t BarvaPopisu = 0xFFFF00;
  std::int32_t BarvaVyplne = 0x00FF00;
  std::int32_t BarvaHrebu = 0xFFFF00;

 protected:
  TNastaveni_MPVyp() = default;
  // The unit whose internal error a wrong scheme raises.
  virtual const char* ErrorUnit() const = 0;
};

class TNastaveni_VypPrurez : public TNastaveni_MPVyp {
  VELT_CLASS(TNastaveni_VypPrurez)
  TNastaveni_VypPrurez() { Reset(1); }

 protected:
  const char* ErrorUnit() const override { return "MPZ_VypPrurez"; }
};

class TNastaveni_VypKoren : public TNastaveni_MPVyp {
  VELT_CLASS(TNastaveni_VypKoren)
  TNastaveni_VypKoren() { Reset(1); }

 protected:
  const char* ErrorUnit() const override { return "MPZ_VypKoren"; }
};

// A check layer: one item while its frame shows a case, drawn with the pen and font set only.
class TLayer_MP_Vyp : public TQelLayer {
 public:
  using TQelLayer::TQelLayer;
  void SetDocument(TMPBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  virtual TNastaveni_MPVyp& GetSettings() const = 0;

  TMPBase* Document = nullptr;
  TSubForm_MP_Vyp* Frame = nullptr;  // while the mode is shown
};

class TLayer_MP_VypPrurez : public TLayer_MP_Vyp {
  VELT_POLY_ITEM(TLayer_MP_VypPrurez)
 public:
  explicit TLayer_MP_VypPrurez(TPolyCollectionAdapter* Adapter);
  TNastaveni_MPVyp& GetSettings() const override { return *Settings; }
  std::unique_ptr<TNastaveni_VypPrurez> Settings;
};

class TLayer_MP_VypKoren : public TLayer_MP_Vyp {
  VELT_POLY_ITEM(TLayer_MP_VypKoren)
 public:
  explicit TLayer_MP_VypKoren(TPolyCollectionAdapter* Adapter);
  TNastaveni_MPVyp& GetSettings() const override { return *Settings; }
  std::unique_ptr<TNastaveni_VypKoren> Settings;
};

// What the two check frames share: the case bar, the results box and the case life cycle.
class TSubForm_MP_Vyp : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  void SetDocument(TQLBase* Value) override;
  // Recomputes the selected case and shows its report.
  void Recompute();
  // The selected case's index in the list (0: none).
  std::int32_t SelectedIndex() const;
  void SelectCase(std::int32_t Index);
  void FillTabs();

  void BT_PridatClick();
  void BT_OdstranitClick();
  void BT_PodrobneClick();

  // Shows the detailed report; by default the preview's own window.
  std::function<void(velt::report::IVeltVystupPreview* Preview, const char* Caption)> OnShowPreview;

  TMPBase* Document = nullptr;
  TLayer_MP_Vyp* Layer = nullptr;
  bool Updating = false;

  QLabel* LA_Posouzeni;
  QPushButton* BT_Pridat;
  QPushButton* BT_Odstranit;
  QTabBar* TC_Posouzeni;
  QPushButton* BT_Podrobne;
  QGroupBox* GB_Vstup;
  QGroupBox* GB_Vysledky;
  velt::report::TRichEdit98X* RE_Posouzeni;

 protected:
  TSubForm_MP_Vyp(QWidget* Parent, const char* Name, const char* Caption);
  void showEvent(QShowEvent* Event) override;

  TMPFaze* Stage() const;
  // The stage's cases of this frame, a new case with the defaults, the case's controls.
  virtual TTLDimenzaceList* Cases() const = 0;
  virtual TVeltObject* NewCase() const = 0;
  virtual void LoadCase(std::int32_t Index) = 0;
  virtual void ClearCase() = 0;
  virtual void EnableCase(bool Enabled) = 0;
  virtual void StoreCase(std::int32_t Index) = 0;
  virtual void Compute(std::int32_t Index, velt::report::IVeltVystup* Output) = 0;
  virtual void CasesChanged() = 0;
  // A control of the selected case changed.
  void CaseChanged();

 private:
  void ShowCases();
  // The frame's caption, which its detailed report's preview shows too.
  const char* FCaption;
};

class TSubForm_MP_VypPrurez : public TSubForm_MP_Vyp {
  Q_OBJECT
 public:
  explicit TSubForm_MP_VypPrurez(QWidget* Parent = nullptr);

  TFloatEdit* FE_ModulK;
  QComboBox* CX_OkrajPodm;
  QPushButton* BT_NapovedaK;

 protected:
  TTLDimenzaceList* Cases() const override;
  TVeltObject* NewCase() const override;
  void LoadCase(std::int32_t Index) override;
  void ClearCase() override;
  void EnableCase(bool Enabled) override;
  void StoreCase(std::int32_t Index) override;
  void Compute(std::int32_t Index, velt::report::IVeltVystup* Output) override;
  void CasesChanged() override;

 private:
  QWidget* FCaseControls[4]{};
};

class TSubForm_MP_VypKoren : public TSubForm_MP_Vyp {
  Q_OBJECT
 public:
  explicit TSubForm_MP_VypKoren(QWidget* Parent = nullptr);

  // Shows the rows the method uses: Littlejohn the grouting pressure, Lizzi the skin friction
  // with its help, the others none.
  void ApplyRows(std::int32_t Metoda);

  QComboBox* CX_MetodaVypoctu;
  struct TRow {
    QLabel* Label;
    TFloatEdit* Edit;
    QLabel* Unit;
    QPushButton* Help;
  };
  TRow Rows[3]{};

 protected:
  TTLDimenzaceList* Cases() const override;
  TVeltObject* NewCase() const override;
  void LoadCase(std::int32_t Index) override;
  void ClearCase() override;
  void EnableCase(bool Enabled) override;
  void StoreCase(std::int32_t Index) override;
  void Compute(std::int32_t Index, velt::report::IVeltVystup* Output) override;
  void CasesChanged() override;

 private:
  QLabel* LA_Metoda = nullptr;
};
