#pragma once
// The value-at-a-point window of the result desktop: every result at one model node or at any
// point of the plate, for one result source, as text in a read-only memo. The node is chosen by
// its number in a dialog or picked on the main drawing, the point typed in a dialog or entered on
// the drawing. Its item owns the window's settings and streams them in the data file.
//
// The window knows the main window only through the host hooks below, which the program sets
// while its main window lives. Main thread only; the window is modeless.

#include "DS_ResultLayers.h"
#include "DS_Settings.h"
#include "RCDesktop.h"
#include "XYPoints.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
class TCustomDropDown;
class TCustomSettingsAdmin;
class TFloatEdit;
class TIntEdit;
class TSettingsToolbar;

namespace velt::plate {

class TDSData;
class TForm_HodnotaVBode;

// What the window asks of the program's main window; every hook may be empty.
struct TPointWindowHost {
  std::function<TDSData*()> Model;
  std::function<TCustomSettingsAdmin*()> SettingsAdmin;
  std::function<TActivationMonitor*()> Monitor;
  // The marks of the windows' points on the main drawing are to be drawn again.
  std::function<void()> RedrawMarks;
  // Graphic entry for the window: a point (Node false) or a node pick; Start false ends it. The
  // main drawing hands what is entered to the window as its waiting result window.
  std::function<void(TForm_HodnotaVBode& Window, bool Node, bool Start)> GraphicEntry;
  // The window goes (the main window lets go of it as its picker).
  std::function<void(TForm_HodnotaVBode& Window)> Closing;
};
TPointWindowHost& PointWindowHost();

class TItem_HodnotaVBode : public TDesktopItem {
  VELT_CLASS(TItem_HodnotaVBode)
 public:
  TItem_HodnotaVBode();
  ~TItem_HodnotaVBode() override { DestroyForm(); }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::unique_ptr<TPostprocessorHodnotyVBodeSettings> Settings;
};

// The numbering of new windows' captions, restarted whenever a model is installed.
void ResetPointWindowCounter();

class TForm_HodnotaVBode : public TDesktopForm, public IPlateSettingsWindow, public IResultPickWindow {
  Q_OBJECT
  VELT_DESKTOP_FORM(TForm_HodnotaVBode)
 public:
  explicit TForm_HodnotaVBode(QWidget* Owner = nullptr);
  ~TForm_HodnotaVBode() override;

  TItem_HodnotaVBode* PointItem() const;
  TPostprocessorHodnotyVBodeSettings* Settings() const;

  // Each returns at once when nothing changes; else stores, signals the settings' change and
  // tells the model its display changed.
  void SetResultSource(std::int32_t Kind, std::int32_t Number) override;
  void SetNode(std::int32_t Number);
  void SetValuePoint(const TXYPt& Point);
  void GetResultSource(std::int32_t& Kind, std::int32_t& Number) const override;
  TXYPt GetValuePoint() const;
  std::int32_t GetNodeNumber() const;
  // The memo's lines.
  std::vector<std::string> ValueLines() const;

  // A node picked (its index in the model's list) or a point entered on the main drawing; the
  // main drawing gives a window without a result source the active view's first.
  void NodePicked(std::int32_t Index) override;
  void PointPicked(TXYPt Point) override;
  // The window's marker on the main drawing (at its node or its point); false while it has
  // neither.
  bool Marker(TResultMarker& Out) const;

  void RefreshPointView() override;
  void ShowValues();

  void TB_EditDialogClick();
  void TB_VyberDialogClick();
  void TB_EditGrafickyClick();
  void TB_VyberGrafickyClick();

  TSettingsToolbar* TP_Settings = nullptr;
  QToolBar* TP_Zatizeni = nullptr;
  TCustomDropDown* CX_Zatizeni = nullptr;
  QWidget* TP_Umisteni = nullptr;
  QLabel* LA_X = nullptr;
  QLabel* LA_Y = nullptr;
  TFloatEdit* FE_X = nullptr;
  TFloatEdit* FE_Y = nullptr;
  QLabel* LA_U_X = nullptr;
  QLabel* LA_U_Y = nullptr;
  QLabel* LA_Stycnik = nullptr;
  TIntEdit* IE_Stycnik = nullptr;
  QToolButton* TB_EditDialog = nullptr;
  QToolButton* TB_EditGraficky = nullptr;
  QToolButton* TB_VyberDialog = nullptr;
  QToolButton* TB_VyberGraficky = nullptr;
  QPlainTextEdit* ME_Info = nullptr;
  bool Updating = false;

 private:
  void Changed();
};

// "Souřadnice bodu": the point's coordinates; true on OK with the point taken.
bool EditPointDialog(TXYPt& Point);
// "Výběr styčníku": the number of a node of the model; true on OK with the number taken.
bool SelectNodeDialog(std::int32_t& Number);

// The window and item classes the stored desktops name.
void RegisterPointWindowClasses();

}  // namespace velt::plate
