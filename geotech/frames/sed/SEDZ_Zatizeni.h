#pragma once
// The foundation-load mode of the settlement-based programs: the active stage's loads in a
// read-only table (name, N, Mx, My, Hx, Hy and, in the spread-footing program, whether the load
// is a design or a service load), added, inserted, edited and deleted through the one-load dialog,
// and the spread-footing program's service loads made from the design ones. Every change goes
// through the stage, which re-derives the later stages and marks the document modified. The
// canvas layer draws the sign convention's axes while the mode is shown. Main thread only.

#include "QLZ_LayerUi.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TCellGrid;
class TFloatEdit;
class TSedBase;
class TSedFaze;
class TSedZatizeni;

inline constexpr std::int32_t kPileProgramKind = 5;
inline constexpr std::int32_t kFootingProgramKind = 4;
inline constexpr std::int32_t kMicropileLoadProgramKind = 20;

// What the dialog edits.
struct TIO_SedZatizeni_Rec {
  std::string Nazev;
  double N = 0, Mx = 0, My = 0, Hx = 0, Hy = 0;
  bool Vypoctove = true;
};

// The name a new load gets: "Zatížení číslo: " and its number.
std::string NewLoadName(std::int32_t Number);
// The record of Load, or of a new load (Count loads exist) when there is none.
TIO_SedZatizeni_Rec LoadToRecord(const TSedZatizeni* Load, std::int32_t Count);
void RecordToLoad(const TIO_SedZatizeni_Rec& Record, TSedZatizeni& Load);

class TLayer_SED_Zatizeni : public TQelLayer {
  VELT_POLY_ITEM(TLayer_SED_Zatizeni)
 public:
  explicit TLayer_SED_Zatizeni(TPolyCollectionAdapter* Adapter);
  std::int32_t GetItemCount() override { return 1; }
  std::int32_t GetDimensionCount(std::int32_t) override { return 0; }
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  TQLBase* Document = nullptr;
  QWidget* Frame = nullptr;
};

class TSEDZ_Dlg_1_Zatizeni : public QDialog {
  Q_OBJECT
 public:
  // Mode 1 new, 2 edit, 3 insert at InsertAt; Kind the program kind.
  TSEDZ_Dlg_1_Zatizeni(QWidget* Parent, std::int32_t Mode, std::int32_t Kind);

  void SetRecord(const TIO_SedZatizeni_Rec& Record);
  TIO_SedZatizeni_Rec GetRecord() const;
  // "&Přidej" / "&Vsuň": a valid, non-zero load goes into the stage and the dialog stays open.
  void BB_PridejClick();
  void done(int Result) override;

  std::int32_t Mode;
  std::int32_t Kind;
  TSedFaze* Stage = nullptr;
  std::int32_t InsertAt = -1;     // mode 3: the list index the loads go in at
  std::int32_t EditedIndex = -1;  // mode 2: the list index of the load
  // A load went into the stage (modes 1 and 3): its list index.
  std::function<void(std::int32_t Index)> OnAdded;

  QGroupBox* GB_Parametry;
  QLineEdit* TE_Nazev;
  TFloatEdit* FE_N;
  TFloatEdit* FE_Mx;
  TFloatEdit* FE_My;
  TFloatEdit* FE_Hx;
  TFloatEdit* FE_Hy;
  QRadioButton* RB_Vypoctove;
  QRadioButton* RB_Provozni;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
};

class TSubForm_SedZatizeni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_SedZatizeni(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void UpdateButtons();
  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void BB_GeneraceProvozniClick();
  // Runs the dialog modally; true when it closed with OK. Tests may replace how it runs.
  bool ExecuteDialog(TSEDZ_Dlg_1_Zatizeni& Dialog);
  std::function<int(TSEDZ_Dlg_1_Zatizeni&)> OnExecuteDialog;

  TSedFaze* Stage() const;
  TSedZatizeni* LoadAtRow(std::int32_t Row) const;
  std::int32_t FocusedRow() const;

  TSedBase* Document = nullptr;
  TLayer_SED_Zatizeni* Layer = nullptr;
  std::int32_t ProgramKind = 0;

  TCellGrid* CG_Zatizeni;
  QPushButton* BB_Pridat;
  QPushButton* BB_Vsunout;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  QPushButton* BB_GeneraceProvozni;

 private:
  void OpenNew(std::int32_t Mode);
  void Changed();
};
