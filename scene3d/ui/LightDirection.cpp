/*
 * Runs a modal dialog that draws a ball in the edited world's rotation and turns a press on it
 * into that world's light direction. The form serves its own scene through Schema's callbacks,
 * which report one layer with one item and forward set-up and drawing to the form. An event filter
 * hands presses to ViewMouseDown, which changes the view's world first and copies the result to
 * the edited one. A single form is kept in gForm, so SetWorld has to attach the world before each
 * run and release it afterwards.
 */
#include "LightDirection.h"

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QVBoxLayout>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::scene3d {

namespace {

TLightDirectionForm* gForm = nullptr;

// Takes the view's mouse downs before the view handles them.
class TDownFilter : public QObject {
 public:
  explicit TDownFilter(TLightDirectionForm* Form) : QObject(Form), form_(Form) {}
  bool eventFilter(QObject*, QEvent* E) override {
    if (E->type() == QEvent::MouseButtonPress) {
      const QPoint P = static_cast<QMouseEvent*>(E)->position().toPoint();
      form_->ViewMouseDown(P.x(), P.y());
    }
    // False lets the press go on to the view's own handling.
    return false;
  }

 private:
  TLightDirectionForm* form_;
};

}  // namespace

TLightDirectionForm::TLightDirectionForm(QWidget* Parent) : QDialog(Parent) {
  setObjectName("LightDirectionForm");
  setWindowTitle(QString::fromUtf8("Nastavení směru osvětlení"));
  setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  resize(300, 300);
  setMinimumSize(100, 100);
  Schema.OnInitializeWorld = [this](TAbstractSchema3D&, TWorld3D& W) { SchemaInitializeWorld(W); };
  Schema.OnGetLayerCount = [](TAbstractSchema3D&, TWorld3D*, std::int32_t& N) { N = 1; };
  Schema.OnGetItemCount = [](TAbstractSchema3D&, TWorld3D*, std::int32_t, std::int32_t& N) { N = 1; };
  Schema.OnDrawItem = [this](TAbstractSchema3D&, TWorld3D& W, std::int32_t, std::int32_t, const TRect&) {
    SchemaDrawItem(W);
  };
  auto* L = new QVBoxLayout(this);
  L->setContentsMargins(0, 0, 0, 0);
  View = new TSchema3DView(this);
  View->setObjectName("View");
  View->SetViewColor(0x000000);
  View->setFocusPolicy(Qt::StrongFocus);
  View->Splitter().SetLeftRatio(0.5);
  View->Splitter().SetTopRatio(0.5);
  View->Splitter().SetMinWidth(150);
  View->Splitter().SetMinHeight(150);
  View->SetZoomFactor(0.8);
  View->KeybordControl = false;
  L->addWidget(View);
  View->installEventFilter(new TDownFilter(this));
  View->SetSchema(&Schema);
}

TLightDirectionForm::~TLightDirectionForm() {
  // Schema is a member and dies before QWidget deletes the child View, so the two are parted while
  // both still exist.
  View->SetSchema(nullptr);
  // A parent window may delete the form; with gForm cleared, the next ExecLightDirectionDlg builds
  // a new one.
  if (gForm == this) gForm = nullptr;
}

void TLightDirectionForm::SetWorld(TWorld3D* World) {
  editedWorld_ = World;
  View->BindSchema();
}

double TLightDirectionForm::TrackballRadius() const {
  const TWorld3D& W = View->World();
  const TRect& B = W.Bounds();
  // A third of the shorter side: 300 by 240 pixels gives 80. Drawing and hit testing share this
  // radius, so a press meets the ball that is seen.
  return W.PixelsToWorldF(std::min(B.Right - B.Left, B.Bottom - B.Top) / 3.0);
}

void TLightDirectionForm::SchemaInitializeWorld(TWorld3D& World) {
  const TRect& B = World.Bounds();
  const double S = World.PixelsToMM(std::round((B.Bottom - B.Top) * 0.33)).Y;
  if (editedWorld_) {
    World.SetView({0, 0, 0}, editedWorld_->GetRotationOrder(), editedWorld_->GetUpright(), editedWorld_->GetRotation(),
                  -10, S);
    World.SetLightDirection(editedWorld_->GetLightDirection());
  } else {
    World.SetView({0, 0, 0}, 0, 1, World.DefaultRotate().Point(), -10, S);
  }
}

void TLightDirectionForm::SchemaDrawItem(TWorld3D& World) {
  const double R = TrackballRadius();
  World.SetUnlit(1);
  World.SetColor(0xFFFFFF);
  World.SetLineWidth(0.5);
  World.SetTextColor(0xFFFFFF);
  World.SetTextHeight(3.0);
  World.DrawAxes({1.3 * R, 1.3 * R, 1.3 * R}, "X", 3.0, 1.25, "Y", "Z");
  World.SetUnlit(0);
  World.SetDetail(1);
  World.SetColor(0xFF0000);
  World.DrawSphere({0, 0, 0}, 1, R);
  if (!QOpenGLContext::currentContext()) return;
  // The rod is drawn in the viewer's frame: it does not turn with the scene.
  const TXYZPt T = World.GetTranslation();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(T.X, T.Y, T.Z);
  glPushMatrix();
  // The fourth component 0 makes the light directional, so the translation above does not affect
  // it.
  const GLfloat Light[4] = {0, 0, 1, 0};
  glLightfv(GL_LIGHT0, GL_POSITION, Light);
  World.SetColor(0xFFFF);
  const TXYZPt& L = World.GetLightDirection();
  const double Deg = 180 / std::numbers::pi;
  // The rod lies along +Z, turned first by pitch, then by yaw. L = (1, 0, 0) gives yaw 90 and
  // pitch 0, which carries +Z onto +X.
  glRotated(std::atan2(L.X, L.Z) * Deg, 0, 1, 0);
  glRotated(-std::atan2(L.Y, std::hypot(L.X, L.Z)) * Deg, 1, 0, 0);
  World.DrawCylinder({0, 0, 0}, {0, 0, 1.425 * R}, 0.025, 0.025, 1);
  glPopMatrix();
  // The rotation is already popped, so the tip is placed from L itself; it meets the rod's end
  // when L has length 1.
  World.DrawSphere({1.425 * R * L.X, 1.425 * R * L.Y, 1.425 * R * L.Z}, 1, 0.075);
}

void TLightDirectionForm::ViewMouseDown(int X, int Y) {
  TWorld3D& W = View->World();
  TXYZPt P{0, 0, 0};
  W.ScreenToSphere({X, Y}, P, TrackballRadius());
  W.LightDirection().SetPoint(P);
  View->InvalidateRect(View->ClientRect());
  if (editedWorld_) editedWorld_->SetLightDirection(W.GetLightDirection());
}

TLightDirectionForm* LightDirectionForm() { return gForm; }

void ExecLightDirectionDlg(TWorld3D* World) {
  if (!gForm) gForm = new TLightDirectionForm(QApplication::activeWindow());
  gForm->SetWorld(World);
  gForm->exec();
  // The kept form must not hold a world that its caller may destroy after this call.
  gForm->SetWorld(nullptr);
}

}  // namespace velt::scene3d
