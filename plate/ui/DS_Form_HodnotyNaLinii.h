#pragma once
// The values-along-a-line window of the result desktop: the course of one result quantity along
// a straight segment (typed in a dialog or drawn on the main drawing) or along a model line
// (chosen by its number or clicked on the main drawing), as a graph over the distance from the
// start. The window reads the course points of its result source from the model and hands the
// distances and values to its graph view; its segment or line is marked on the main drawing.
//
// What the window needs of the main window (the model, the main drawing, its graphic entry and
// the keeper of the line settings) comes through LineValuesHost, which the program sets. Main
// thread only.

#include "DS_LineValues.h"
#include "DS_ResultLayers.h"
#include "DS_Settings.h"
#include "KVGraphView.h"
#include "KVNumber.h"
#include "KVTypes.h"
#include "RCDesktop.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QToolBar;
class QToolButton;
class TCustomDropDown;
class TCustomSettingsAdmin;
class TFloatEdit;
class TIntEdit;
class TSettingsToolbar;

namespace velt::plate {

class TDSData;
class TForm_HodnotyNaLinii;

inline constexpr char kFormHodnotyNaLiniiUnit[] = "DS_Form_HodnotyNaLinii";

// The window's item: its settings, "Průběh %d" with a running number per run.
class TItem_HodnotyNaLinii : public TDesktopItem {
  VELT_CLASS(TItem_HodnotyNaLinii)
 public:
  TItem_HodnotyNaLinii();
  // The window goes first: it watches the settings.
  ~TItem_HodnotyNaLinii() override { DestroyForm(); }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::unique_ptr<TPostprocessorHodnotyNaLiniiSettings> Settings;
};

// The numbering of new windows, restarted with the views'.
void ResetLineValuesCounter();

// What the windows reach of the main window.
struct TLineValuesHost {
  std::function<TDSData*()> Model;
  // The markers of the windows on the main drawing are invalidated; the drawing is updated.
  std::function<void()> InvalidateMarkers;
  std::function<void()> UpdateDrawing;
  // The window becomes the target of the main drawing's entry: of a segment (Line false) or of
  // the pick of a line (Line true); false when the drawing offers none.
  std::function<bool(TForm_HodnotyNaLinii* Window, bool Line)> StartEntry;
  // The main drawing leaves its current mode (before an entry starts).
  std::function<void()> ResetEntry;
  // The main drawing's entry leaves its adding mode when the window is its target.
  std::function<void(TForm_HodnotyNaLinii* Window)> EndEntry;
  std::function<TCustomSettingsAdmin*()> SettingsAdmin;
  // The monitor that tells the main window which window is active.
  std::function<TActivationMonitor*()> ActivationMonitor;
};
TLineValuesHost& LineValuesHost();

// The courses of a result source along a line or segment, ordered by station.
struct TLineCourses {
  std::unique_ptr<TBodPrubehuCol> Deformations, Forces, Contact, Design, LineReactions, Beam;
  double SumPz = 0, SumMt = 0;
  void Clear();
};
// The courses of the settings' result source along their line or segment (nothing for result
// kind 0 or a segment without points); a missing line, load case or combination, a wrong
// envelope number or result kind is internal error "DS_Form_HodnotyNaLinii" (see the window).
void BuildLineCourses(const TDSData& Model, const TPostprocessorHodnotyNaLiniiSettings& Settings, TLineCourses& Out);

// The graph of one quantity (0 to 30): the stations and values (a value not given as 0), the
// quantity's text and unit, whether it is drawn reversed, its value format fitted to its span,
// and the sum label of the line reactions ("" hidden). Without the course the lists are nil and
// the texts empty. Another quantity is internal error "DS_Form_HodnotyNaLinii" 14.
struct TLineGraph {
  std::unique_ptr<TDoubleList> X, Y;
  double Min = 1.7e308, Max = -1.7e308;
  std::string QuantityText, UnitText;
  bool Flip = false;
  std::unique_ptr<TFloatFormatAttr> YFormat;
  std::string SumText;
};
TLineGraph BuildLineGraph(const TLineCourses& Courses, std::int32_t Quantity, std::int32_t DesignStandard);
// Whether a quantity is drawn with the y direction reversed (the moments).
bool LineQuantityFlipped(std::int32_t Quantity);

class TForm_HodnotyNaLinii : public TDesktopForm, public IPlateSettingsWindow, public IResultPickWindow {
  Q_OBJECT
  VELT_DESKTOP_FORM(TForm_HodnotyNaLinii)
 public:
  explicit TForm_HodnotyNaLinii(QWidget* Owner = nullptr);
  ~TForm_HodnotyNaLinii() override;

  TItem_HodnotyNaLinii* LineItem() const;
  TPostprocessorHodnotyNaLiniiSettings* Settings() const;

  // Each returns at once when nothing changes; else stores into the settings, signals the change
  // and tells the model its display changed.
  void SetResultSource(std::int32_t Kind, std::int32_t Number) override;
  void SetQuantity(std::int32_t Quantity);
  // A model line; the segment's points become not given.
  void SetLine(std::int32_t LineNumber);
  // A segment; the line number becomes 0.
  void SetSegment(TXYPt P1, TXYPt P2);
  void GetResultSource(std::int32_t& Kind, std::int32_t& Number) const override;
  std::int32_t GetQuantity() const;
  std::int32_t GetLineNumber() const;
  void GetSegment(TXYPt& P1, TXYPt& P2) const;
  // The window's number in its caption ("Průběh %d"), 0 when it has none.
  std::int32_t Number() const;

  void RefreshLineView(std::uint32_t Flags) override;
  // The picks of the main drawing: a window without a result source takes the active view's, then
  // the line (its index in the model's list) or the segment.
  void LinePicked(std::int32_t Index) override;
  void SegmentPicked(TXYPt A, TXYPt B) override;
  // The window's marker on the main drawing; false while it follows nothing.
  bool Marker(TResultMarker& Out) const;
  // The result sources again (after an analysis or a change of the load cases).
  void RefillResultSelector();

  void TB_EditDialogClick();
  void TB_VyberDialogClick();
  void TB_EditGrafickyClick();
  void TB_VyberGrafickyClick();
  // The main drawing left its entry: both entry buttons go up.
  void EntryEnded();

  const TLineCourses& Courses() const { return FCourses; }
  // Whether a control of the place toolbar is shown.
  bool PlaceShown(QWidget* Control) const;

  bool Updating = false;
  QToolBar* TP_ZatizeniAVelicina = nullptr;
  QToolBar* TP_Umisteni = nullptr;
  TSettingsToolbar* TP_Settings = nullptr;
  TCustomDropDown* CX_Zatizeni = nullptr;
  TCustomDropDown* CX_Velicina = nullptr;
  QLabel* LA_SumaVel = nullptr;
  QLabel* LA_X1 = nullptr;
  QLabel* LA_Y1 = nullptr;
  QLabel* LA_X2 = nullptr;
  QLabel* LA_Y2 = nullptr;
  TFloatEdit* FE_X1 = nullptr;
  TFloatEdit* FE_Y1 = nullptr;
  TFloatEdit* FE_X2 = nullptr;
  TFloatEdit* FE_Y2 = nullptr;
  QLabel* LAU_X1 = nullptr;
  QLabel* LAU_Y1 = nullptr;
  QLabel* LAU_X2 = nullptr;
  QLabel* LAU_Y2 = nullptr;
  QLabel* LA_Linie = nullptr;
  TIntEdit* IE_Linie = nullptr;
  QLabel* LA_InfoLinie = nullptr;
  QToolButton* TB_EditDialog = nullptr;
  QToolButton* TB_EditGraficky = nullptr;
  QToolButton* TB_VyberDialog = nullptr;
  QToolButton* TB_VyberGraficky = nullptr;
  TGraphView* GV_Main = nullptr;

 private:
  void BuildCourses();
  void BuildGraph();
  void ChangeSettings(std::uint32_t Flags);
  void ShowPlace(QWidget* Control, bool Shown);
  TLineCourses FCourses;
  std::vector<std::pair<QWidget*, QAction*>> FPlaceActions;
};

// The window and item classes the stored desktops name.
void RegisterLineValuesClasses();

}  // namespace velt::plate
