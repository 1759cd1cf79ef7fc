#pragma once
// Where the monitors' drawing settings are edited: the dialog "Nastavení monitorů" of the monitor
// frame (which quantities are written at point monitors and in which colours, the frames and
// fills of the value labels, the deformed line of line monitors, the quantity offer, and the way
// to the beams' result drawing) and the page "Monitory" of the drawing-settings mode (what of the
// monitors' geometry is drawn, in which colours). Both change the monitor layer's settings and
// mark the document modified; the dialog only when it closes with "&Zavři".

#include "VozevZ_NastaveniMonitory.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QGroupBox;
class TColorPicker;
class TVozevBase;

namespace velt::tunnel {

inline constexpr char kDlgMonitoryUnit[] = "VozevN_Dlg_Monitory";

class TSubForm_Monitory;
class TLayer_Monitory;

struct IO_NastaveniMonitor_Rec {
  bool KreslitVelicinyBodovy = true, OkrajBodovy = true, VyplnBodovy = true, OkrajSpojnicovy = true,
       VyplnSpojnicovy = true, PuvodniSpojnicovy = true, KreslitVelicinySpojnicovy = true;
  std::int32_t BarvaOkrajBodovy = 0, BarvaVyplnBodovy = 0, BarvaDefSpojnicovy = 0, BarvaOkrajSpojnicovy = 0,
               BarvaVyplnSpojnicovy = 0;
  TKresbaVelicinyMonitoruArr KresbaVelicin;
  std::int32_t Nabidka = 0;  // 0 basic, 1 extended quantity offer
};

// Between the layer's settings (and the document's offer) and the record; storing without a
// document is internal error 3.
void FillSettingsRec(IO_NastaveniMonitor_Rec& Rec, const TNastaveniMonitory& Settings, const TVozevBase* Document);
void StoreSettingsRec(const IO_NastaveniMonitor_Rec& Rec, TNastaveniMonitory& Settings, TVozevBase* Document);

class TVozevN_Dlg_1_Monitor : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kRows = 10;

  explicit TVozevN_Dlg_1_Monitor(TSubForm_Monitory* AFrame);

  // Mode 2 only (another is internal error 1); shows the frame's page (internal error 2 for
  // another).
  void Init(std::int32_t AMode, const IO_NastaveniMonitor_Rec& Rec);
  void ReadControls();
  void UpdateEnabling();
  void BB_StandardClick();
  void CX_NabidkaVelicinChange();
  void BB_NastaveniClick();
  void done(int Result) override;
  const IO_NastaveniMonitor_Rec& Record() const { return FRec; }

  std::int32_t Mode = 0;
  TSubForm_Monitory* Frame = nullptr;
  TVozevBase* Document = nullptr;

  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Standard = nullptr;
  QComboBox* CX_NabidkaVelicin = nullptr;
  QTabWidget* PC_Monitory = nullptr;
  QWidget* TS_Body = nullptr;
  QWidget* TS_Spojnice = nullptr;
  QWidget* TS_Dediray = nullptr;
  QCheckBox* CB_KreslitVelicinyBodovy = nullptr;
  QCheckBox* CB_OkrajBodovy = nullptr;
  QCheckBox* CB_VyplnBodovy = nullptr;
  TColorPicker* CP_OkrajBodovy = nullptr;
  TColorPicker* CP_VyplnBodovy = nullptr;
  std::array<QComboBox*, kRows> CX_B{};
  std::array<TColorPicker*, kRows> CP_B{};
  std::array<QCheckBox*, kRows> CB_B{};
  QCheckBox* CB_KreslitVelicinySpojnicovy = nullptr;
  QCheckBox* CB_OkrajSpojnicovy = nullptr;
  QCheckBox* CB_VyplnSpojnicovy = nullptr;
  QCheckBox* CB_PuvodniSpojnicovy = nullptr;
  TColorPicker* CP_BarvaDefSpojnicovy = nullptr;
  TColorPicker* CP_OkrajSpojnicovy = nullptr;
  TColorPicker* CP_VyplnSpojnicovy = nullptr;
  QPushButton* BB_Nastaveni = nullptr;

 private:
  void BuildRows();
  void LoadControls();
  // The seven switches and five colours of the labels.
  void LoadSwitches(const IO_NastaveniMonitor_Rec& Rec);
  IO_NastaveniMonitor_Rec FRec;
  bool Loading = false;
};

// The dialog on the layer's settings, placed at the frame's grid; on "&Zavři" the settings take
// the record, the document is modified and the phases evaluate their monitors again. False on
// any other end or a failure (the settings unchanged).
bool ExecuteMonitorSettings(TSubForm_Monitory* Frame);

// The page "Monitory" of the drawing-settings mode.
class TSubForm_NastaveniMonitory : public QWidget {
  Q_OBJECT
 public:
  TSubForm_NastaveniMonitory(TLayer_Monitory* ALayer, QWidget* Parent);

  void LoadPage();
  void StorePage();
  void UpdateEnabling();

  TLayer_Monitory* Layer = nullptr;  // not owned
  QGroupBox* GB_KresleniMonitoru = nullptr;
  QCheckBox* CB_KreslitBodovy = nullptr;
  QCheckBox* CB_KreslitSourBodovy = nullptr;
  QCheckBox* CB_KreslitZnackaBodovy = nullptr;
  QCheckBox* CB_KreslitSpojnicovy = nullptr;
  QCheckBox* CB_KreslitSourZacSpojnicovy = nullptr;
  QCheckBox* CB_KreslitSourKonSpojnicovy = nullptr;
  QCheckBox* CB_KreslitZnackaSpojnicovy = nullptr;
  QPushButton* BB_BarvaBodovy = nullptr;
  QPushButton* BB_BarvaSourBodovy = nullptr;
  QPushButton* BB_BarvaSpojnicovy = nullptr;
  QPushButton* BB_BarvaSourZacSpojnicovy = nullptr;
  QPushButton* BB_BarvaSourKonSpojnicovy = nullptr;
  QPushButton* BB_BarvaZnackaSpojnicovy = nullptr;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Changed();
  void ColourClick(std::int32_t& Colour);
  // Each check box with the draw-flag pair it shows.
  std::array<std::pair<QCheckBox*, TDrawFlags*>, 7> Switches() const;
  bool Loading = false;
  std::vector<QWidget*> PointGroup, LineGroup;
};

}  // namespace velt::tunnel
