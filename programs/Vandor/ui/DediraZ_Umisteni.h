#pragma once
// The location frame of the beam program: the beam's left bottom corner (X, Z) in the world of
// the cross-section. X is kept so that the whole beam stays inside the world. Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

class TDediraBase;
class TFloatEdit;

class TSubForm_DediraUmisteni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_DediraUmisteni(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;
  // X from the left world limit to the right one less the beam length.
  void UpdateRange();
  void ValueChanged();

  TDediraBase* Document = nullptr;
  // The layer whose schema is updated after a move (the geometry layer).
  TQelLayer* Layer = nullptr;
  bool Updating = false;
  TFloatEdit* FE_X;
  TFloatEdit* FE_Z;

 protected:
  void showEvent(QShowEvent* Event) override;
};
