#pragma once
// The choice of one node of the model, or of one point of a given polygon, from a table of their
// coordinates ("Výběr styčníku"). Main thread only; modal.

#include <QDialog>

#include "XYPoints.h"

#include <cstdint>
#include <vector>

class TCellGrid;
class TFloatEditCell;

namespace velt::plate {

class TDSData;

class TDlg_DS_VyberStycniku : public QDialog {
  Q_OBJECT
 public:
  // The rows: the model's nodes, or the points of Polygon when given.
  TDlg_DS_VyberStycniku(QWidget* Parent, const TDSData* Model, const std::vector<TXYPt>* Polygon);
  std::int32_t RowCount() const;

  TCellGrid* CG_Stycniky = nullptr;
  TFloatEditCell* FC_X = nullptr;
  TFloatEditCell* FC_Y = nullptr;

 private:
  TXYPt PointAt(std::int32_t Row) const;
  const TDSData* FModel;
  const std::vector<TXYPt>* FPolygon;
};

// The chosen row in Index (-1 otherwise); true when closed with OK. An empty polygon or a model
// without nodes is reported and nothing is shown.
bool VyberStycniku(std::int32_t& Index, const std::vector<TXYPt>* Polygon);

}  // namespace velt::plate
