#pragma once
// The light-direction dialog: a square view of the scene's axes, a blue ball and a yellow rod from
// its centre in the light's direction; a click on the ball sets the direction.

#include "Schema3D.h"
#include "Schema3DView.h"

#include <QDialog>

namespace velt::scene3d {

class TLightDirectionForm : public QDialog {
  Q_OBJECT
 public:
  explicit TLightDirectionForm(QWidget* Parent = nullptr);
  ~TLightDirectionForm() override;

  TSchema3DView* View = nullptr;
  TSimpleSchema3D Schema;
  // The world whose light is being edited (not owned); nullptr shows the default rotation.
  void SetWorld(TWorld3D* World);
  TWorld3D* EditedWorld() const { return editedWorld_; }

  void SchemaInitializeWorld(TWorld3D& World);
  void SchemaDrawItem(TWorld3D& World);
  // Any button: the direction of the trackball point under (X, Y).
  void ViewMouseDown(int X, int Y);

 private:
  double TrackballRadius() const;
  TWorld3D* editedWorld_ = nullptr;
};

// Shows the dialog for World modally; World's light follows every click (there is no cancel).
// The form is made on the first call and kept.
void ExecLightDirectionDlg(TWorld3D* World);
// The form of ExecLightDirectionDlg, nullptr before its first call.
TLightDirectionForm* LightDirectionForm();

}  // namespace velt::scene3d
