/*
 * Holds the drawing, picking and entry helpers for slip surfaces, both circular and polygonal.
 * Drawing and picking work in display coordinates, while circles and point rows are kept in model
 * coordinates and converted with XYPtToDisplay on the way. TSlipSurfaceRect gathers the extent of
 * several shapes and adds a margin when it is asked for the rectangle. The editing helpers keep
 * the ends of a slip line on the terrain and change a circle only when its terrain angles could be
 * found. The rest sets up tool buttons, analysis tabs and the factor label.
 */
#include "StabZ_SmykovaPlocha.h"

#include "GDEAdmin.h"
#include "KVSysUtils.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniObrysu.h"
#include "QLZ_Obrys.h"
#include "QLZ_RadaBodu.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "VGLWorld.h"
#include "gg_geom.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace velt::stab {

// A radius below 0.001 means that there is no circle.
bool HasCircle(const SmPlochaKruh& K) { return K.R >= 0.001; }

void DrawPolyline(TWorld& World, const std::vector<TXYPt>& Points) {
  // Starting at 1 lets an empty or single-point list draw nothing.
  for (std::size_t i = 1; i < Points.size(); ++i) World.LineXY(dfPen, Points[i - 1], Points[i], true);
}

void DrawCircle(TWorld& World, const std::vector<TXYPt>& Arc, const SmPlochaKruh& K, const TNastaveniObrysu& Settings,
                TColor Line, bool Labels, const TQelLayer& Layer) {
  World.SetPenColor(Line);
  DrawPolyline(World, Arc);
  if (!Labels) return;
  // The arc arrives in display coordinates, but the centre does not and is converted here. The
  // label below still prints the unconverted centre.
  const TXYPt c = XYPtToDisplay(K.Stred);
  const double half = World.MMToWorld(kVelikostZnacky / 2);
  World.SetTextHeight(TUnitsValue{kVelikostZnacky, unMM});
  World.SetTextAngle(0);
  if (Layer.IsDrawn(Settings.KreslitZnackaBodu)) {
    World.SetPenColor(Settings.BarvaZnackaBodu);
    World.LineXY(dfPen, TXYPt{c.X - half, c.Y}, TXYPt{c.X + half, c.Y}, true);
    World.LineXY(dfPen, TXYPt{c.X, c.Y - half}, TXYPt{c.X, c.Y + half}, true);
  }
  if (Layer.IsDrawn(Settings.KreslitSouradnice)) {
    World.SetTextFontColor(Settings.BarvaSouradnice);
    World.TextOutXY(TXYPt{c.X + half, c.Y - half}, XYPtToText(K.Stred, 2), true);
  }
  // The centre mark may have changed the pen, so the caller gets it back in the line colour.
  World.SetPenColor(Line);
}

bool NearArc(TWorld& World, const std::vector<TXYPt>& Arc, TXYPt P) {
  // The tolerance is given in millimetres and converted, so the reach of a pick follows the zoom.
  const double tolerance = World.MMToWorld(0.75);
  for (std::size_t i = 1; i < Arc.size(); ++i)
    if (SegmentDistance(P, Arc[i - 1], Arc[i]) <= tolerance) return true;
  return false;
}

TSlipSurfaceRect::TSlipSurfaceRect(double XMin, double YMin, double XMax, double YMax) {
  const TXYPt a = XYPtToDisplay(TXYPt{XMin, YMin});
  const TXYPt b = XYPtToDisplay(TXYPt{XMax, YMax});
  // Corners are sorted after the conversion, since it may turn an axis round and swap minimum and
  // maximum.
  r_ = TXYRect{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

// Expects a point already in display coordinates; the other overloads convert before they call it.
void TSlipSurfaceRect::Add(TXYPt P) {
  r_ = TXYRect{std::min(r_.X1, P.X), std::min(r_.Y1, P.Y), std::max(r_.X2, P.X), std::max(r_.Y2, P.Y)};
}

void TSlipSurfaceRect::Add(const TQLRadaBodu* Row) {
  if (!Row) return;
  for (std::int32_t i = Row->GetBaseIndex(); i <= Row->GetLastIndex(); ++i) {
    const TBodRady p = Row->GetPoint(i);
    Add(XYPtToDisplay(TXYPt{p.X, p.Y}));
  }
}

void TSlipSurfaceRect::Add(const SmPlochaKruh& K) {
  if (!HasCircle(K)) return;
  Add(XYPtToDisplay(TXYPt{K.Stred.X - K.R, K.Stred.Y - K.R}));
  Add(XYPtToDisplay(TXYPt{K.Stred.X + K.R, K.Stred.Y + K.R}));
}

void TSlipSurfaceRect::Add(const std::optional<SmPlochaKruh>& K) {
  if (K) Add(*K);
}

TXYRect TSlipSurfaceRect::Rect(TWorld& World) const {
  // The margin is worked out on each call and not stored in r_, so it fits the current zoom and
  // never adds up.
  const double m = World.MMToWorld(25);
  return TXYRect{r_.X1 - m, r_.Y1 - m, r_.X2 + m, r_.Y2 + m};
}

QToolButton* AddTool(QWidget* Owner, QHBoxLayout* Bar, const QString& Text, bool Checkable) {
  auto* b = new QToolButton(Owner);
  b->setText(Text);
  b->setCheckable(Checkable);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Bar->addWidget(b);
  return b;
}

void PointToolClick(QToolButton* Button, QToolButton* Add, QToolButton* Edit, QToolButton* Del,
                    TSubForm_RadaBodu& Panel) {
  // One of the three at most is down; pressing the down one again releases it.
  const bool down = Button->isChecked();
  // The pressed button is left alone, because its state, read above, decides between entering a
  // mode and mode 0.
  for (QToolButton* b : {Add, Edit, Del})
    if (b != Button) b->setChecked(false);
  const std::int32_t entry = Button == Add ? 1 : Button == Edit ? 2 : 3;
  Panel.SetEntryMode(down ? entry : 0);
}

void EndsOntoTerrain(const TQLRadaBodu* Terrain, TQLRadaBodu& Row) {
  if (!Terrain || Row.GetCount() == 0) return;
  for (std::int32_t i : {Row.GetBaseIndex(), Row.GetLastIndex()}) {
    double y = 0;
    // An end with no terrain at its x keeps its own y.
    if (Terrain->TryYAt(Row.GetPoint(i).X, y)) Row.SetPointY(i, y);
  }
}

void ChangeSlipPoint(TQLRadaBodu& Row, std::int32_t& Index, TXYPt P, double XMin, double XMax, std::int32_t Side,
                     std::int32_t& Result, std::string& Msg, const TQLRadaBodu* Terrain) {
  Row.ChangePoint(Index, P, XMin, XMax, Side, Result, Msg);
  // A refused change, or a change to an inner point, ends here; only the two ends are drawn onto
  // the terrain.
  if (Result != 0 || (Index != Row.GetBaseIndex() && Index != Row.GetLastIndex())) return;
  double y = 0;
  if (Terrain && Terrain->TryYAt(Row.GetPoint(Index).X, y)) Row.SetPointY(Index, y);
}

void StartCircleEntry(TQelLayer& Layer, TCustomGDEAdmin& Admin) {
  Layer.Activate();
  Layer.SetCurrentMode(Layer.AddMode());
  Admin.SetEntryLinieKind(lkArc);
  Admin.SetEntryLinieMethod(lmAddOnly);
  // The mode is switched on last, when the kind and method of the entry are already set.
  Admin.SetMode(3);
}

void EndCircleEntry(TCustomGDEAdmin& Admin) {
  // Another mode is left running.
  if (Admin.GetMode() == 3) Admin.ResetMode();
}

std::string PlaceCircle(TXYPt Centre, double R, const TQLRadaBodu& Terrain, SmPlochaKruh& K) {
  // The angles are computed into a copy, so a failure returns the message and leaves K as it was.
  SmPlochaKruh k = K;
  std::string message;
  SlipCircleTerrainAngles(Centre, Terrain, R, k.Alfa1, k.Alfa2, message);
  if (!message.empty()) return message;
  k.Stred = Centre;
  k.R = R;
  K = k;
  return {};
}

void FillAnalysisTabs(QTabBar* Tabs, std::int32_t Count) {
  while (Tabs->count() > 0) Tabs->removeTab(Tabs->count() - 1);
  for (std::int32_t i = 1; i <= Count; ++i) Tabs->addTab(QStringLiteral("[%1]").arg(i));
}

void FitAnalysisTabs(QTabBar* Tabs, int Width, std::initializer_list<const QWidget*> Others) {
  // With a width of 300 and neighbours of 100 and 80, the tabs get 300 - 14 - 180 = 106. If less
  // than 40 remains, they still get 40.
  int rest = Width - 14;
  for (const QWidget* w : Others) rest -= w->width();
  Tabs->setMaximumWidth(std::max(rest, 40));
}

std::string FactorText(double Value, bool Running) { return FloatToFixedStr(11, Running ? 6 : 2, Value); }

void ShowFactor(QLabel* Label, const QString& Text, bool Computed, double Value) {
  Label->setText(Text);
  // Blue marks a value not yet computed, whatever Value holds; a factor of exactly 1.0 is green.
  const QColor colour = !Computed ? QColor(0, 0, 255) : Value >= 1.0 ? QColor(0, 128, 0) : QColor(255, 0, 0);
  QPalette p = Label->palette();
  p.setColor(QPalette::WindowText, colour);
  Label->setPalette(p);
}

}  // namespace velt::stab
