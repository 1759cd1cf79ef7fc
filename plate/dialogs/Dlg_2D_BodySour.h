#pragma once
// "Souřadnice": a list of points in a grid (X, Y) with the buttons that add, insert, edit and
// delete points through the one-point dialog; optionally kept sorted. A descendant gives the list
// (the area-load dialog its outline). Main thread only; modal.

#include "Dlg_2D_Bod.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class TCellGrid;
class TFloatEditCell;
class TXYPtList;

namespace velt::plate {

inline constexpr char kDlg2DBodyUnit[] = "Dlg_2D_Body";

class TDlg_2D_BodySour : public QDialog, public IPointListHost {
  Q_OBJECT
 public:
  explicit TDlg_2D_BodySour(QWidget* Parent = nullptr);
  ~TDlg_2D_BodySour() override;

  // The list edited (not owned; nil: none).
  void SetList(TXYPtList* List);
  // Sorted by Compare (true when A goes before B) from now on; none: the list's own order.
  void SetSortMode(std::function<bool(const TXYPt& A, const TXYPt& B)> Compare);
  void UpdateButtons();
  // One row per point, every cell again.
  void RefreshCells() override;

  // IPointListHost
  std::int32_t AddPoint(TXYPt Point) override;
  void InsertPoint(std::int32_t Row, TXYPt Point) override;
  void DeletePoint(std::int32_t Row) override;
  TXYPt GetPoint(std::int32_t Row) const override;
  // A sorted list takes no point in place: internal error "Dlg_2D_Body" 1.
  void SetPoint(std::int32_t Row, TXYPt Point) override;
  bool Sorted() const override { return static_cast<bool>(FCompare); }
  void AddGridRow() override;
  void InsertGridRow(std::int32_t Row) override;
  void FocusGridRow(std::int32_t Row) override;
  QWidget* GridWidget() const override;
  std::int32_t PointCount() const;

  void PridejClick();
  void VlozitClick();
  void EditClick();
  void ZrusClick();

  QGroupBox* GB_Souradnice = nullptr;
  TCellGrid* CG_2D_Body = nullptr;
  TFloatEditCell* FC_X = nullptr;
  TFloatEditCell* FC_Y = nullptr;
  QPushButton* BB_Pridej = nullptr;
  QPushButton* BB_Vlozit = nullptr;
  QPushButton* BB_Zrus = nullptr;
  QPushButton* BB_Edit = nullptr;
  QPushButton* BB_Special = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
  // The grid with its buttons, the OK and Storno row: where a descendant puts its own controls.
  QHBoxLayout* FListRow = nullptr;
  QHBoxLayout* FButtons = nullptr;
  QVBoxLayout* FLayout = nullptr;

 private:
  void Resort();
  TXYPtList* FList = nullptr;
  std::function<bool(const TXYPt&, const TXYPt&)> FCompare;
};

}  // namespace velt::plate
