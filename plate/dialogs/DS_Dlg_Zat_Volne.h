#pragma once
// The free loads of the current load case, one at a time: a point load (Fz, Mx, My at a point), a
// line load along a segment (uniform or trapezoidal) and an area load over an outline (uniform or
// over a general plane through three points). Mode 1 adds from the table (a series), 2 edits the
// load at an index, 3 adds with the geometry drawn on the canvas. Every change goes through the
// input manager. Main thread only; modal.

#include "DS_Dlg_Zat_Base.h"
#include "Dlg_2D_BodySour.h"
#include "DS_Zatizeni.h"

#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class TFloatEdit;

namespace velt::plate {

inline constexpr char kDlgZat1VolneBodoveUnit[] = "DS_Dlg_Zat_1VolneBodove";
inline constexpr char kDlgZat1VolneLinioveUnit[] = "DS_Dlg_Zat_1VolneLiniove";
inline constexpr char kDlgZat1VolnePlosneUnit[] = "DS_Dlg_Zat_1VolnePlosne";
inline constexpr char kFreeZeroLoadText[] = "Byla zadána nulová hodnota zatížení.";

// The buttons and the mode of a free-load dialog, and the way its Enter keys move the focus.
class TFreeLoadButtons : public QObject {
  Q_OBJECT
 public:
  TFreeLoadButtons(QDialog& Dialog, const char* Unit);
  // Mode 1 shows "&Přidej", 2 and 3 "&OK"; another mode is internal error Error of the unit.
  void Arrange(std::int32_t Mode, int Error);
  // Enter in From moves the focus to To (nil: to "&OK", or "&Přidej" where OK is hidden).
  void EnterMovesTo(QWidget* From, QWidget* To);
  QPushButton* OkOrAdd() const;

  QPushButton* BB_Pridej = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;
  QHBoxLayout* Row = nullptr;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  std::vector<std::pair<QWidget*, QWidget*>> FMoves;
  const char* FUnit;
};

class TDlg_DS_1ZatVolneBodove : public TDS_Dlg_ZatBase {
  Q_OBJECT
 public:
  explicit TDlg_DS_1ZatVolneBodove(QWidget* Parent = nullptr);
  void SetMode(std::int32_t Mode, std::int32_t Index);
  void RefreshData() override {}
  void PridejClick();
  void done(int Result) override;

  TFloatEdit *FE_X = nullptr, *FE_Y = nullptr, *FE_Fz = nullptr, *FE_Mx = nullptr, *FE_My = nullptr;
  TFreeLoadButtons* Buttons = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  bool Check();
  void ControlsToData(TDSZatVolneBodove& Load) const;
  std::int32_t FMode = 0, FIndex = -1;
};

class TDlg_DS_1ZatVolneLiniove : public TDS_Dlg_ZatBase {
  Q_OBJECT
 public:
  explicit TDlg_DS_1ZatVolneLiniove(QWidget* Parent = nullptr);
  void SetMode(std::int32_t Mode, std::int32_t Index);
  void RefreshData() override {}
  // "f :" alone for the uniform type, "f1 :" and "f2 :" for the trapezoid.
  void ArrangeByType();
  void PridejClick();
  void done(int Result) override;

  TFloatEdit *FE_Bod1_X = nullptr, *FE_Bod1_Y = nullptr, *FE_Bod2_X = nullptr, *FE_Bod2_Y = nullptr;
  QComboBox* CX_TypVolneLiniove = nullptr;
  TFloatEdit *FE_F1 = nullptr, *FE_F2 = nullptr;
  QLabel *LA_F1 = nullptr, *LA_F2 = nullptr, *LA_U_F2 = nullptr;
  TFreeLoadButtons* Buttons = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  bool Check();
  void DataToControls(const TDSZatVolneLiniove& Load);
  void ControlsToData(TDSZatVolneLiniove& Load) const;
  std::int32_t FMode = 0, FIndex = -1;
};

class TDlg_DS_1ZatVolnePlosne : public TDlg_2D_BodySour {
  Q_OBJECT
 public:
  explicit TDlg_DS_1ZatVolnePlosne(QWidget* Parent = nullptr);
  ~TDlg_DS_1ZatVolnePlosne() override;
  void SetMode(std::int32_t Mode, std::int32_t Index);
  // The point groups for the general plane, the f row for the uniform type.
  void ArrangeByType();
  void PridejClick();
  void done(int Result) override;
  // The outline as the working load holds it.
  const THXPolygon& Outline() const { return *FLoad->Outline; }

  QComboBox* CX_TypVolnePlosne = nullptr;
  TFloatEdit* FE_f = nullptr;
  QLabel* LA_f = nullptr;
  QLabel* LA_U_f = nullptr;
  QGroupBox* GB_Bod[3] = {};
  TFloatEdit* FE_BodX[3] = {};
  TFloatEdit* FE_BodY[3] = {};
  TFloatEdit* FE_BodF[3] = {};
  // "...": a vertex of the outline into the plane point.
  QPushButton* BB_VyberBod[3] = {};
  void PickPoint(int Point);
  TFreeLoadButtons* Buttons = nullptr;
  // The load case the dialog works in.
  TDS_Dlg_ZatBase* Info = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  bool Check();
  bool CheckPlanePoints();
  bool CheckPolygon();
  void DataToControls();
  void ControlsToData();
  void NewWorkingLoad();
  std::int32_t FMode = 0, FIndex = -1;
  std::unique_ptr<TDSZatVolnePlosne> FLoad;
};

// The class functions of the input manager's runners: mode 1 from the table, 2 the load at Index,
// 3 with the drawn points (a point, a segment's ends, an outline); true when closed with OK.
bool ExecuteZatVolneBodove(std::int32_t Mode, std::int32_t Index, QWidget* Table, const std::vector<TXYPt>& Points);
bool ExecuteZatVolneLiniove(std::int32_t Mode, std::int32_t Index, QWidget* Table, const std::vector<TXYPt>& Points);
bool ExecuteZatVolnePlosne(std::int32_t Mode, std::int32_t Index, QWidget* Table, const std::vector<TXYPt>& Points);

}  // namespace velt::plate
