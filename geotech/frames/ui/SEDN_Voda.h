#pragma once
// The groundwater layer of the settlement-based programs and its page in the drawing-settings
// frame: whether the layer draws its dimensions, the water table ("HPV") and the incompressible
// subsoil, and in which colours. The layer owns its settings; the page edits them in place and
// marks the layer's document modified. Main thread only.

#include "QLZ_LayerUi.h"
#include "SED_NastaveniVoda.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TQLBase;

class TLayer_SED_Voda : public TQelLayer {
  VELT_POLY_ITEM(TLayer_SED_Voda)
 public:
  explicit TLayer_SED_Voda(TPolyCollectionAdapter* Adapter);
  ~TLayer_SED_Voda() override;

  TQLBase* Document = nullptr;  // not owned; set by the main window
  std::unique_ptr<TNastaveniSED_Voda> Settings;
};

class TSubForm_NastaveniSED_Voda : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniSED_Voda(QWidget* Parent = nullptr);

  TLayer_SED_Voda* Layer = nullptr;  // set by the main window when it adds the page
  bool Updating = false;

  void LoadControls();
  // The Always switches and the colours from the controls (the WhenActive switches stay).
  void StoreControls();
  void SetModified();
  // The colour dialog on one of the settings' colours; on OK the layer is redrawn and the
  // document modified, on cancel nothing changes.
  void ChooseColor(std::int32_t& Color);

  QGroupBox* GB_KresleniHPV;
  QLabel* L_Koty;
  QLabel* L_HPV;
  QLabel* L_NP;
  QCheckBox* CB_KreslitKoty;
  QCheckBox* CB_KreslitHPV;
  QCheckBox* CB_KreslitNP;
  QPushButton* BB_BarvaKoty;
  QPushButton* BB_BarvaHPV;
  QPushButton* BB_BarvaNP;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void CB_KreslitHPVClick();
};
