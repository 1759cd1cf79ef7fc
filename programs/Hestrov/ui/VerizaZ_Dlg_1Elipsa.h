#pragma once
// The ellipse from which the analysis frame generates a polygonal slip surface: the dialog that
// edits centre, semi-axes and divisions of an analysis case, and the temporary canvas layer that
// previews the ellipse on the main drawing while the dialog is open and follows every change.
// Main thread only.

#include "QLZ_LayerUi.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

class QPushButton;
class TFloatEdit;
class TIntEdit;
class TNastaveniSmykPlocha;
class TVerizaDataVypocet;

namespace velt {
class TCustomGDEAdmin;
class TCustomGDESchema;
}  // namespace velt

namespace velt::veriza {

// Centre, semi-axes (each may be unset) and divisions.
struct TEllipseRecord {
  double X = 0, Z = 0, A = 0, B = 0;
  std::int32_t Deleni = 8;
  // Whether the four lengths are all given.
  bool Complete() const;
};

class TLayer_Elipsa : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Elipsa)
 public:
  explicit TLayer_Elipsa(TPolyCollectionAdapter* Adapter);
  ~TLayer_Elipsa() override;

  // One item when the ellipse is complete.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // Takes the values and redraws the preview.
  void SetEllipse(const TEllipseRecord& Value);

  TEllipseRecord Ellipse;
  // The analysis layer's slip-surface settings, whose colours and options the preview uses; its
  // own defaults without them.
  const TNastaveniSmykPlocha* Settings = nullptr;

 private:
  std::unique_ptr<TNastaveniSmykPlocha> own_;
};

class TVYZ_Dlg_1_Elipsa : public QDialog {
  Q_OBJECT
 public:
  // Adds its preview layer to Schema (none without one); Admin zooms the main window's view.
  TVYZ_Dlg_1_Elipsa(QWidget* Parent, velt::TCustomGDESchema* Schema, velt::TCustomGDEAdmin* Admin,
                    const TNastaveniSmykPlocha* Settings);
  // Removes the preview layer.
  ~TVYZ_Dlg_1_Elipsa() override;

  void Load(const TEllipseRecord& Value);
  TEllipseRecord Read() const;
  void accept() override;

  TLayer_Elipsa* Layer = nullptr;
  TFloatEdit* FE_StredX;
  TFloatEdit* FE_StredZ;
  TFloatEdit* FE_A;
  TFloatEdit* FE_B;
  TIntEdit* IE_Deleni;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void ValuesChanged();
  bool loading_ = false;
};

// Opens the dialog on Case's ellipse beside Beside; on OK the values go into the case and the
// answer is true. Execute answers the dialog in the tests instead of showing it.
bool ExecuteEllipseDialog(TVerizaDataVypocet& Case, QWidget* Beside, velt::TCustomGDESchema* Schema,
                          velt::TCustomGDEAdmin* Admin, const TNastaveniSmykPlocha* Settings,
                          const std::function<int(QDialog&)>& Execute = {});

}  // namespace velt::veriza
