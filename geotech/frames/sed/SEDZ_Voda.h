#pragma once
// The water mode of the settlement-based programs: whether the active stage has a ground-water
// table and an incompressible subsoil, and their depths below the original terrain. A change is
// stored at once into the stage's water (which re-derives the later stages and marks the document
// modified) and the water layer is redrawn. An unchecked item keeps its stored depth. The micropile
// program (kind 21) has no incompressible subsoil. Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class TFloatEdit;
class TLayer_SED_Voda;
class TSedBase;

inline constexpr std::int32_t kMicropileProgramKind = 21;

class TSubForm_SED_Voda : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_SED_Voda(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  // The depths were set on the canvas: the controls show them and the stage takes them.
  void Refresh() override;
  void FillControls();
  void UpdateEnabled();
  void StoreAndUpdate();

  TSedBase* Document = nullptr;
  TLayer_SED_Voda* Layer = nullptr;
  std::int32_t ProgramKind = 0;
  bool Updating = false;

  QCheckBox* CB_HPV;
  QGroupBox* GB_HPV;
  TFloatEdit* FE_HPV;
  QCheckBox* CB_NP;
  QGroupBox* GB_NP;
  TFloatEdit* FE_NP;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void Changed();
};
