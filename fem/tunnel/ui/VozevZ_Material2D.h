#pragma once
// The two-dimensional materials of the tunnel program: a table of their names and design values
// (R_bd, R_btd, E_b in MPa) with Přidat and Editovat through the shared material catalogue and
// Odstranit. The materials belong to the document; the frame holds no copy and draws nothing.
// Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>

class QPushButton;
class TCellGrid;
class TVozevBase;

namespace velt::tunnel {

inline constexpr char kMaterial2DFrameUnit[] = "VozevZ_Material2D";

class TSubForm_Vozev_Material2D : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vozev_Material2D(QWidget* Parent);

  // Binds the document and reads the table again (also the frame's refresh).
  void SetDocument(TQLBase* ADocument) override;
  void UpdateButtons();
  std::int32_t RowCount() const;
  std::int32_t FocusedRow() const;

  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  QWidget* PN_Butt = nullptr;
  QPushButton* BB_Pridat = nullptr;
  QPushButton* BB_Editovat = nullptr;
  QPushButton* BB_Odstranit = nullptr;
  TCellGrid* CG_Materialy = nullptr;

 private:
  TVozevBase* Document = nullptr;
  bool FLoading = false;
};

}  // namespace velt::tunnel
