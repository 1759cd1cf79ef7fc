#pragma once
// The dialog of one monitor of the current phase: the start point, for a line monitor also the
// end point, and the description. Mode 1 adds monitors with "&Přidej" and stays open for the
// next one, 2 edits the monitor at Index, 5 adds one monitor with "&OK". The phase checks a
// monitor against its others; a refusal keeps the dialog open with the phase's text shown.

#include "XYPoints.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class TFloatEdit;
class TVozevBase;
class TVozev_Monitor;

namespace velt::tunnel {

inline constexpr char kDlgMonitorUnit[] = "VozevZ_Dlg_1Monitor";

class TSubForm_Monitory;

struct IO_Monitor_Rec {
  std::int32_t Typ = 0;  // 0 point, 1 line
  std::string Popis;
  TXYPt Start{0, 0};
  TXYPt End{0, 0};
};

// The monitor's values; without one a fresh monitor's, described "Bodový" (kind 0) or
// "Spojnicový" (kind 1; another kind is internal error 6).
void FillMonitorRec(IO_Monitor_Rec& Rec, const TVozev_Monitor* Monitor, std::int32_t Kind);

class TVozev_Dlg_1_Monitor : public QDialog {
  Q_OBJECT
 public:
  explicit TVozev_Dlg_1_Monitor(TSubForm_Monitory* AFrame);

  // Modes 1, 2 and 5; another is internal error 2 (1 for the buttons).
  void Init(std::int32_t AMode, const IO_Monitor_Rec& Rec);
  void WriteMonitor(TVozev_Monitor& Monitor) const;
  // Whether the controls leave Monitor's stored data as they are: such an OK keeps the phase's
  // results and marks nothing.
  bool MonitorUnchanged(const TVozev_Monitor& Monitor) const;
  // False when an edit holds no valid value or the phase refuses the monitor (its text shown).
  bool ValidateMonitor();
  void BB_PridejClick();
  void done(int Result) override;

  std::int32_t Mode = 0;
  std::int32_t Index = -1;
  TSubForm_Monitory* Frame = nullptr;
  TVozevBase* Document = nullptr;

  QGroupBox* GB_Parametry = nullptr;
  QLabel* IL_ZacX = nullptr;
  QLabel* IL_ZacZ = nullptr;
  QLabel* IL_KonX = nullptr;
  QLabel* IL_KonZ = nullptr;
  QLabel* IL_U_ZacX = nullptr;
  QLabel* IL_U_ZacZ = nullptr;
  QLabel* IL_U_KonX = nullptr;
  QLabel* IL_U_KonZ = nullptr;
  TFloatEdit* FE_ZacX = nullptr;
  TFloatEdit* FE_ZacZ = nullptr;
  TFloatEdit* FE_KonX = nullptr;
  TFloatEdit* FE_KonZ = nullptr;
  QLineEdit* TE_Popis = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Pridej = nullptr;
  QPushButton* BB_Storno = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // Adds a monitor written from the controls, as "&Přidej" does.
  void AddFromControls();
  IO_Monitor_Rec FRec;
  bool Loading = false;
};

// Runs the dialog in mode 1 on Rec under the frame's grid; true when it closed with OK, false
// also when it failed.
bool ExecuteAddMonitor(const IO_Monitor_Rec& Rec, TSubForm_Monitory* Frame);
// Runs the dialog in mode 2 on the monitor at ListIndex.
bool ExecuteEditMonitor(TSubForm_Monitory* Frame, std::int32_t ListIndex);

}  // namespace velt::tunnel
