#pragma once
// One point of a point list: added after the others, inserted before a row, or edited at its row.
// The point-list dialog that owns the list serves it through IPointListHost. Main thread only.

#include "XYPoints.h"

#include <QDialog>

#include <cstdint>

class QGroupBox;
class QPushButton;
class TFloatEdit;

namespace velt::plate {

// The point list and its grid as the one-point dialog uses them.
class IPointListHost {
 public:
  virtual ~IPointListHost() = default;
  // The new point's index in the list (its sorted place when the list is sorted).
  virtual std::int32_t AddPoint(TXYPt Point) = 0;
  virtual void InsertPoint(std::int32_t Row, TXYPt Point) = 0;
  virtual void DeletePoint(std::int32_t Row) = 0;
  virtual TXYPt GetPoint(std::int32_t Row) const = 0;
  virtual void SetPoint(std::int32_t Row, TXYPt Point) = 0;
  virtual bool Sorted() const = 0;
  virtual void RefreshCells() = 0;
  // The grid's rows.
  virtual void AddGridRow() = 0;
  virtual void InsertGridRow(std::int32_t Row) = 0;
  virtual void FocusGridRow(std::int32_t Row) = 0;
  // The grid the dialog is placed at (nil: the screen centre).
  virtual QWidget* GridWidget() const = 0;
};

inline constexpr char kDlg2DBodUnit[] = "Dlg_2D_Bod";
// The modes: a new point, an edited one, one inserted before a row.
inline constexpr std::int32_t kPointNew = 1;
inline constexpr std::int32_t kPointEdit = 2;
inline constexpr std::int32_t kPointInsert = 3;

class TDlg_2D_Bod : public QDialog {
  Q_OBJECT
 public:
  TDlg_2D_Bod(IPointListHost& Host, QWidget* Parent = nullptr);
  void Setup(std::int32_t Mode, TXYPt Start, std::int32_t Row);
  // "&Přidej" ("&Vsunout" in insert mode): the point into the list; the dialog stays open.
  void AddClick();
  void done(int Result) override;

  QGroupBox* GB_Souradnice = nullptr;
  TFloatEdit* FE_X = nullptr;
  TFloatEdit* FE_Y = nullptr;
  QPushButton* BT_Pridej = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Storno = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  bool ValidPoint();
  IPointListHost& FHost;
  std::int32_t FMode = kPointNew;
  std::int32_t FRow = -1;
};

// The dialog in its mode; true only when it closed with OK. An exception meanwhile gives false.
bool ShowNewPointDialog(TXYPt Start, IPointListHost& Host);
bool ShowInsertPointDialog(TXYPt Start, std::int32_t Row, IPointListHost& Host);
bool ShowEditPointDialog(std::int32_t Row, IPointListHost& Host);

}  // namespace velt::plate
