#pragma once
// The raster of points at which result values are drawn: origin, steps and rotation.

#include <QDialog>

class QPushButton;
class TFloatEdit;

namespace velt::plate {

class TDSRastr;

class TDS_Dlg_NastaveniRastru : public QDialog {
  Q_OBJECT
 public:
  explicit TDS_Dlg_NastaveniRastru(QWidget* Parent = nullptr);
  void done(int Result) override;

  TFloatEdit* FE_X = nullptr;
  TFloatEdit* FE_Y = nullptr;
  TFloatEdit* FE_DX = nullptr;
  TFloatEdit* FE_DY = nullptr;
  TFloatEdit* FE_Uhel = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;
};

// Shows the raster's values; on OK writes them into the raster, regenerates its points and answers
// true.
bool ShowRasterDialog(TDSRastr& Raster, QWidget* Parent = nullptr);

}  // namespace velt::plate
