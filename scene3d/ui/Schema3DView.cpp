/*
 * Puts a 3D schema on screen in a Qt widget, as one main world and up to three side worlds
 * separated by draggable bars. Layout turns the splitter ratios into viewports. Any change of
 * settings marks the picture stale, and the next paint renders OpenGL into an offscreen buffer,
 * copies it to canvas_ and draws the GDI pass and the cross on top. Pointer and key events are
 * converted to plane points and offered to the schema. Canvas, cross snapshot and matrices are
 * shared state, so the cross must be erased before it moves.
 */
#include "Schema3DView.h"

#include "Administrator3D.h"
#include "FClasses.h"
#include "FConstUi.h"
#include "HXGeom2D.h"
#include "RCHooks.h"
#include "RtlStreams.h"
#include "VGLViewD.h"
#include "WRStream.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QWheelEvent>

#include <GL/gl.h>

#include <cmath>

namespace velt::scene3d {

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::int32_t RoundEven(double V) { return static_cast<std::int32_t>(std::nearbyint(V)); }

// Red sits in the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor ToQColor(std::uint32_t C) { return QColor(int(C & 255), int((C >> 8) & 255), int((C >> 16) & 255)); }

TWorld3DOptions ScreenOptions(bool DoubleBuffer) { return MakeWorldOptions(0, {0, 0}, 0, DoubleBuffer); }

}  // namespace

TShiftState3D ShiftStateOf(Qt::KeyboardModifiers M, Qt::MouseButtons B) {
  TShiftState3D S = 0;
  if (M & Qt::ShiftModifier) S |= ssShift;
  if (M & Qt::AltModifier) S |= ssAlt;
  if (M & Qt::ControlModifier) S |= ssCtrl;
  if (B & Qt::LeftButton) S |= ssLeft;
  if (B & Qt::RightButton) S |= ssRight;
  if (B & Qt::MiddleButton) S |= ssMiddle;
  return S;
}

// ---- Splitter ----

TSplitBar::TSplitBar(TSchema3DSplitter* Splitter, QWidget* Parent) : QWidget(Parent), splitter_(Splitter) {
  // Moves must arrive with no button held, because BarMouseMove picks the cursor shape while
  // hovering and that shape later decides what a drag changes.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
}

void TSplitBar::paintEvent(QPaintEvent*) {
  QPainter P(this);
  P.fillRect(rect(), ToQColor(splitter_->Color()));
  P.setPen(palette().light().color());
  P.drawLine(0, 0, width() - 1, 0), P.drawLine(0, 0, 0, height() - 1);
  P.setPen(palette().dark().color());
  P.drawLine(0, height() - 1, width() - 1, height() - 1), P.drawLine(width() - 1, 0, width() - 1, height() - 1);
  // The horizontal bar lies above the vertical one, so it wipes its own edge lines where they
  // cross. With the vertical bar at 101 and size 4, columns 102 and 103 are filled, while 101 and
  // 104 keep their lines.
  TSplitBar* V = splitter_->VertBar();
  if (this == splitter_->HorzBar() && V && V->isVisible()) {
    const int L = V->x() - x() + 1, R = V->x() + splitter_->Size() - x() - 1;
    P.fillRect(QRect(QPoint(L, 0), QPoint(R - 1, height() - 1)), ToQColor(splitter_->Color()));
  }
}

void TSplitBar::mousePressEvent(QMouseEvent* E) { splitter_->BarMouseDown(this, E->button()); }
void TSplitBar::mouseMoveEvent(QMouseEvent* E) {
  // The splitter works in the control's coordinates, not the bar's, since the ratios are shares of
  // the control's size.
  const QPoint P = mapToParent(E->position().toPoint());
  splitter_->BarMouseMove(this, {P.x(), P.y()});
}
void TSplitBar::mouseReleaseEvent(QMouseEvent*) { splitter_->BarMouseUp(this); }

TSchema3DSplitter::TSchema3DSplitter(TSchema3DControl* Control)
    : control_(Control), vert_(new TSplitBar(this, Control)), horz_(new TSplitBar(this, Control)) {}

TSchema3DSplitter::~TSchema3DSplitter() = default;  // the bars are the control's children

void TSchema3DSplitter::UpdateBarVisibility() {
  vert_->setVisible(visible_ && (bars_ == sbVertical || bars_ == sbBoth));
  horz_->setVisible(visible_ && (bars_ == sbHorizontal || bars_ == sbBoth));
}

// Like the other setters, this nests inside BeginUpdate and EndUpdate, so a caller that opened its
// own update gets a single layout when its outermost EndUpdate runs.
void TSchema3DSplitter::SetSplitterBars(TSplitterBars V) {
  BeginUpdate();
  bars_ = V;
  UpdateBarVisibility();
  EndUpdate();
}
void TSchema3DSplitter::SetSplitterMode(TSplitterMode V) {
  BeginUpdate();
  mode_ = V;
  EndUpdate();
}
void TSchema3DSplitter::SetVisible(bool V) {
  BeginUpdate();
  visible_ = V;
  UpdateBarVisibility();
  EndUpdate();
}
void TSchema3DSplitter::SetSize(std::int32_t V) {
  // Sizes outside 2 to 10 are ignored and the old size stays.
  if (V < 2 || V > 10) return;
  BeginUpdate();
  size_ = V;
  // The limits of both ratios depend on the bar size, so the stored ratios are passed through
  // their setters again.
  SetLeftRatio(leftRatio_), SetTopRatio(topRatio_);
  EndUpdate();
}

// The ratio is the first pane's share of the width left after the bar. With a width of 410, size
// 10 and minimum 40, it is held between 40/400 = 0.1 and 370/400 = 0.925. When the control is no
// wider than the bar, the value is stored unclamped, which avoids a zero or negative divisor.
void TSchema3DSplitter::SetLeftRatio(double V) {
  BeginUpdate();
  leftRatio_ = V;
  const double W = control_->width();
  if (W - size_ > 0) {
    if (minWidth_ / (W - size_) > leftRatio_)
      leftRatio_ = minWidth_ / (W - size_);
    else if ((W - minWidth_) / (W - size_) < leftRatio_)
      leftRatio_ = (W - minWidth_) / (W - size_);
  }
  EndUpdate();
}

// Same clamping as SetLeftRatio, on the height.
void TSchema3DSplitter::SetTopRatio(double V) {
  BeginUpdate();
  topRatio_ = V;
  const double H = control_->height();
  if (H - size_ > 0) {
    if (minHeight_ / (H - size_) > topRatio_)
      topRatio_ = minHeight_ / (H - size_);
    else if ((H - minHeight_) / (H - size_) < topRatio_)
      topRatio_ = (H - minHeight_) / (H - size_);
  }
  EndUpdate();
}

void TSchema3DSplitter::SetMinWidth(std::int32_t V) {
  if (V < 10 || V > 200) return;
  BeginUpdate();
  minWidth_ = V;
  // A larger minimum may push the present ratio out of its limits, so it is clamped again.
  SetLeftRatio(leftRatio_);
  EndUpdate();
}
void TSchema3DSplitter::SetMinHeight(std::int32_t V) {
  if (V < 10 || V > 200) return;
  BeginUpdate();
  minHeight_ = V;
  SetTopRatio(topRatio_);
  EndUpdate();
}
void TSchema3DSplitter::SetColor(std::uint32_t V) {
  color_ = V;
  vert_->update(), horz_->update();
}

// The ratios are clamped against this control's own size, so they can end up different from those
// of the source. The inner setters trigger no layout of their own; the last EndUpdate does it
// once.
void TSchema3DSplitter::Assign(const TSchema3DSplitter& S) {
  BeginUpdate();
  SetSplitterBars(S.bars_), SetSplitterMode(S.mode_), SetVisible(S.visible_), SetSize(S.size_);
  SetLeftRatio(S.leftRatio_), SetTopRatio(S.topRatio_), SetMinWidth(S.minWidth_), SetMinHeight(S.minHeight_);
  SetAutoUpdate(S.autoUpdate_), SetColor(S.color_);
  EndUpdate();
}

// Must pair with BeginUpdate: the layout runs when the count is back at exactly zero, so an
// unmatched call would block it.
void TSchema3DSplitter::EndUpdate() {
  --updateCount_;
  ApplyLayout();
}

void TSchema3DSplitter::ApplyLayout() {
  if (!control_ || updateCount_ != 0) return;
  // While a bar is being dragged the layout runs under draw purpose 3, and the world goes back to
  // 0 right after it.
  if (moved_) control_->World().SetDrawPurpose(3);
  control_->Layout();
  if (moved_) control_->World().SetDrawPurpose(0);
  // The crossing painted by the horizontal bar depends on where the vertical bar now stands, so it
  // is repainted even if it did not move itself.
  horz_->update();
}

// X and Y are the far edges of the first panes, as computed by Layout. With X = 100 and size 4 the
// bar covers columns 101 to 104, and the next pane starts at 105.
void TSchema3DSplitter::PlaceBars(std::int32_t X, std::int32_t Y) {
  // The bars are children of the control, so its client origin is (0, 0).
  vert_->setGeometry(X + 1, 0, size_, control_->height());
  horz_->setGeometry(0, Y + 1, control_->width(), size_);
  // The horizontal bar is raised last and so ends on top, which its crossing paint and the
  // four-way cursor in BarMouseMove rely on.
  vert_->raise(), horz_->raise();
}

TSplitterRecord TSchema3DSplitter::GetRecord() const {
  return {bars_, mode_, visible_, size_, leftRatio_, topRatio_, minWidth_, minHeight_, autoUpdate_,
          static_cast<std::int32_t>(color_)};
}

// Takes values read from a stream, so a bar or mode number outside its enumeration is skipped and
// the current one stays. Sizes and minimums are range checked by their own setters.
void TSchema3DSplitter::SetRecord(const TSplitterRecord& R) {
  BeginUpdate();
  if (R.SplitterBars >= sbVertical && R.SplitterBars <= sbBoth) SetSplitterBars(TSplitterBars(R.SplitterBars));
  if (R.SplitterMode >= smNarys && R.SplitterMode <= smPudorys) SetSplitterMode(TSplitterMode(R.SplitterMode));
  SetVisible(R.Visible), SetSize(R.Size);
  // A NaN would pass both clamp comparisons of SetLeftRatio, as each is false for it, and would
  // then reach the pane arithmetic in Layout.
  if (std::isfinite(R.LeftRatio)) SetLeftRatio(R.LeftRatio);
  if (std::isfinite(R.TopRatio)) SetTopRatio(R.TopRatio);
  SetMinWidth(R.MinWidth), SetMinHeight(R.MinHeight), SetAutoUpdate(R.AutoUpdate);
  SetColor(static_cast<std::uint32_t>(R.Color));
  EndUpdate();
}

void TSchema3DSplitter::BarMouseDown(TSplitBar*, Qt::MouseButton B) {
  if (B == Qt::LeftButton) dragging_ = true;
}

void TSchema3DSplitter::BarMouseMove(TSplitBar* Bar, TPoint P) {
  // Without a drag this just chooses the cursor. Over the crossing the horizontal bar gets the
  // four-way shape, because it is the one on top.
  if (!dragging_) {
    if (bars_ != sbHorizontal && P.X >= vert_->x() && P.X <= vert_->x() + vert_->width()) {
      if (bars_ == sbBoth && P.Y >= horz_->y() && P.Y <= horz_->y() + horz_->height())
        horz_->setCursor(Qt::SizeAllCursor);
      else
        vert_->setCursor(Qt::SizeHorCursor);
    } else {
      horz_->setCursor(Qt::SizeVerCursor);
    }
    return;
  }
  moved_ = true;
  // The shape left by the last hover tells which ratios this drag changes: one direction, or both
  // when it began at the crossing.
  const Qt::CursorShape C = Bar->cursor().shape();
  BeginUpdate();
  // Half the bar size is taken off so that the bar is centred on the pointer. At width 410 and
  // size 10, a pointer at 205 gives 200/400 = 0.5.
  if (C == Qt::SizeHorCursor || C == Qt::SizeAllCursor)
    SetLeftRatio(double(P.X - size_ / 2) / (control_->width() - size_));
  if (C == Qt::SizeVerCursor || C == Qt::SizeAllCursor)
    SetTopRatio(double(P.Y - size_ / 2) / (control_->height() - size_));
  EndUpdate();
}

// With automatic update off, the full repaint waits for this release, and it happens only if the
// bar really moved. moved_ is cleared last because that test still needs it.
void TSchema3DSplitter::BarMouseUp(TSplitBar*) {
  if (dragging_) {
    dragging_ = false;
    if (!autoUpdate_ && moved_ && control_->GetSchema()) control_->InvalidateRect(control_->ClientRect());
  }
  moved_ = false;
}

// ---- Control ----

TSchema3DControl::TSchema3DControl(QWidget* Parent)
    : QWidget(Parent), canvas_(32, 32, QImage::Format_RGB32) {
  resize(32, 32);
  setFocusPolicy(Qt::StrongFocus);
  // Qt need not clear the background, since painting covers the whole widget with canvas_.
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.fill(Qt::black);
  splitter_ = std::make_unique<TSchema3DSplitter>(this);
  // The main world is the master: it reports its settings changes here, and the three side worlds
  // below are built on it, so it has to exist first.
  world_ = std::make_unique<TWorld3D>(&canvas_, ScreenOptions(true), nullptr, 0,
                                      [this](TWorld3D& W, const TWorld3DSettings& S) { WorldSettingsChanged(W, S); });
  borderSize_.OnChange = [this](TRecordClass&) { Layout(); };
  front_ = std::make_unique<TWorld3D>(&canvas_, ScreenOptions(true), world_.get(), 5);
  side_ = std::make_unique<TWorld3D>(&canvas_, ScreenOptions(true), world_.get(), 2);
  plan_ = std::make_unique<TWorld3D>(&canvas_, ScreenOptions(true), world_.get(), 3);
}

TSchema3DControl::~TSchema3DControl() {
  // The notification goes out before SetSchema(nullptr), because Notify does nothing once schema_
  // is empty.
  Notify(snSchema3DViewDestroy);
  SetSchema(nullptr);
  // The followers before the master, whose context they share.
  front_.reset(), side_.reset(), plan_.reset();
  world_.reset();
}

void TSchema3DControl::Notify(TSchema3DNotify N) {
  if (schema_) schema_->Notify(N, this);
}

// Keeps the pairing one to one: a schema shown elsewhere is first taken from its other control,
// and the schema held here is released before the new one comes in.
void TSchema3DControl::SetSchema(TCustomSimpleSchema3D* Schema) {
  if (Schema && Schema->GetControl() && Schema->GetControl() != this) Schema->GetControl()->SetSchema(nullptr);
  if (schema_ == Schema) return;
  if (schema_) {
    TCustomSimpleSchema3D* Old = schema_;
    // Cleared before the old schema is told, so that a call back into SetSchema(nullptr) finds
    // nothing to change and returns.
    schema_ = nullptr;
    Old->SetControl(nullptr);
  }
  // Set before SetControl for the same reason: a nested call with this schema returns at the
  // equality test.
  schema_ = Schema;
  if (Schema) {
    Schema->SetControl(this);
    BindSchema();
  }
}

// Does nothing before the first paint; Render calls it again then. Later schemas are bound at once
// from SetSchema.
void TSchema3DControl::BindSchema() {
  if (!schema_ || !paintedOnce_) return;
  TCustomSimpleSchema3D* S = schema_;
  world_->OnDrawSelect = [S](TWorld3D& W, TDrawSelectInfo& Info) { S->DrawSelect(W, Info); };
  world_->SetBox(S->GetSchemaRange(world_.get()));
  // Settings read by Load must survive, so the schema is just refreshed instead of initialising
  // the world. The flag is used up here, and the next schema bound gets the normal initialisation.
  if (loadedFromStream_) {
    loadedFromStream_ = false;
    S->Refresh();
  } else {
    S->InitializeWorld(*world_);
  }
}

// The rectangle is ignored and the whole picture is rendered again. A plain update() without the
// flag would merely copy the existing canvas_ to the screen.
void TSchema3DControl::InvalidateRect(const TRect&) {
  needsRender_ = true;
  QWidget::update();
}

void TSchema3DControl::WorldSettingsChanged(TWorld3D& World, const TWorld3DSettings& Settings) {
  if (schema_) InvalidateRect(ClientRect());
  Notify(snWorld3DSettingsChanged);
  if (OnSettingWorld) OnSettingWorld(World, Settings);
}

void TSchema3DControl::Layout() {
  // Reentry is expected: setting the minimum size may resize the control, and the ratio setters
  // below end in ApplyLayout, which calls Layout. The world_ test covers calls made during
  // construction.
  if (inLayout_ || !world_) return;
  inLayout_ = true;
  TSchema3DSplitter& S = *splitter_;
  const bool Vert = S.Visible() && (S.SplitterBars() == sbVertical || S.SplitterBars() == sbBoth);
  const bool Horz = S.Visible() && (S.SplitterBars() == sbHorizontal || S.SplitterBars() == sbBoth);
  // A split direction needs room for two panes and the bar: with a minimum of 40 and size 4 that
  // is 84.
  const int MinW = Vert ? 2 * S.MinWidth() + S.Size() : S.MinWidth();
  const int MinH = Horz ? 2 * S.MinHeight() + S.Size() : S.MinHeight();
  // The constraint stays while the control stands at its minimum (the resize it causes comes
  // back as a layout of its own) and goes when the control is wider again.
  setMinimumSize(width() <= MinW ? MinW : 0, height() <= MinH ? MinH : 0);
  // Read after the minimum size is set, because Qt may enlarge the control at once.
  const std::int32_t W = width(), H = height();
  const TRect B = borderSize_.Rect();
  if (!S.Visible()) {
    // The last argument is the height of the whole control for every pane, as OpenGL counts window
    // rows from the bottom of the full surface.
    world_->SetViewport({0, 0, W, H}, B, H);
  } else {
    // Passing the ratio through its own setter clamps it to the control's new width.
    S.SetLeftRatio(S.LeftRatio());
    S.SetTopRatio(S.TopRatio());
    // With a width of 404, size 4 and ratio 0.5, X is 200, the bar takes 201 to 204 and the second
    // pane begins at X + G = 205.
    const std::int32_t X = RoundEven((W - S.Size()) * S.LeftRatio());
    const std::int32_t Y = RoundEven((H - S.Size()) * S.TopRatio());
    const std::int32_t G = S.Size() + 1;
    switch (S.SplitterBars()) {
      case sbVertical:
        world_->SetViewport({0, 0, X, H}, B, H);
        SplitWorld(S.SplitterMode()).SetViewport({X + G, 0, W, H}, B, H);
        break;
      case sbHorizontal:
        world_->SetViewport({0, 0, W, Y}, B, H);
        SplitWorld(S.SplitterMode()).SetViewport({0, Y + G, W, H}, B, H);
        break;
      // Four panes: the main world is upper left, side upper right, plan lower left and front
      // lower right. SplitterMode plays no part here.
      case sbBoth:
        world_->SetViewport({0, 0, X, Y}, B, H);
        side_->SetViewport({X + G, 0, W, Y}, B, H);
        plan_->SetViewport({0, Y + G, X, H}, B, H);
        front_->SetViewport({X + G, Y + G, W, H}, B, H);
        break;
    }
    S.PlaceBars(X, Y);
  }
  inLayout_ = false;
}

void TSchema3DControl::resizeEvent(QResizeEvent*) {
  // An empty size keeps the old image, since a QImage of zero width or height cannot be painted
  // on. A new one is filled because its pixels start out undefined.
  if (canvas_.size() != size() && width() > 0 && height() > 0) {
    canvas_ = QImage(size(), QImage::Format_RGB32);
    canvas_.fill(ToQColor(viewColor_));
  }
  Layout();
  needsRender_ = true;
}

void TSchema3DControl::moveEvent(QMoveEvent*) {
  // Uses the same formula as Layout, so the bars keep their places; the viewports are not touched.
  if (splitter_->Visible() && !inLayout_)
    splitter_->PlaceBars(RoundEven((width() - splitter_->Size()) * splitter_->LeftRatio()),
                         RoundEven((height() - splitter_->Size()) * splitter_->TopRatio()));
}

void TSchema3DControl::showEvent(QShowEvent*) {
  // The creation notice is sent on the first show only, not each time the widget is shown again.
  if (!created_) {
    created_ = true;
    Notify(snSchema3DViewCreate);
  }
}

void TSchema3DControl::focusInEvent(QFocusEvent* E) {
  QWidget::focusInEvent(E);
  Notify(snSchema3DViewSetFocus);
}

void TSchema3DControl::focusOutEvent(QFocusEvent* E) {
  QWidget::focusOutEvent(E);
  world_->DoneCurrent();
  Notify(snSchema3DViewKillFocus);
}

void TSchema3DControl::Store(TStream& Stream) {
  TControlRecord R;
  // Right and Bottom carry the width and height here, not the far edges, and Load reads them back
  // that way.
  R.Bounds = {x(), y(), width(), height()};
  QWidget* Form = parentWidget() && parentWidget()->isWindow() ? parentWidget() : nullptr;
  R.ParentIsForm = Form != nullptr;
  if (Form) {
    R.ParentBounds = {Form->x(), Form->y(), Form->width(), Form->height()};
    // 2 stands for maximised, 1 for minimised and 0 for a normal window.
    R.ParentWindowState = Form->isMaximized() ? 2 : Form->isMinimized() ? 1 : 0;
  }
  R.Splitter = splitter_->GetRecord();
  R.BorderSize = borderSize_.Rect();
  R.SideViewKinds[0] = front_->GetViewKind(), R.SideViewKinds[1] = side_->GetViewKind();
  R.SideViewKinds[2] = plan_->GetViewKind();
  // The world's own data is written through the callback, so it lies inside the control record,
  // where Load finds it by WorldPosition.
  WriteControlRecord(Stream, R, [this](TStream& S) { world_->SaveToStream(S); });
}

void TSchema3DControl::Load(TStream& Stream) {
  // The whole record is checked first; the world is then read again from its place.
  const TControlRecord R = ReadControlRecord(Stream);
  const std::int64_t End = Stream.GetPosition();
  // Tells BindSchema to keep the loaded settings when the schema is next bound.
  loadedFromStream_ = true;
  QWidget* Form = parentWidget() && parentWidget()->isWindow() ? parentWidget() : nullptr;
  // A stored minimised state changes nothing, so the form stays as it is; only states 2 and 0 are
  // applied.
  if (R.ParentIsForm && Form) {
    if (R.ParentWindowState == 2)
      Form->showMaximized();
    else if (R.ParentWindowState == 0)
      Form->setGeometry(R.ParentBounds.Left, R.ParentBounds.Top, R.ParentBounds.Right, R.ParentBounds.Bottom);
  }
  // A record with an empty or negative size leaves the present geometry.
  if (R.Bounds.Right > 0 && R.Bounds.Bottom > 0)
    setGeometry(R.Bounds.Left, R.Bounds.Top, R.Bounds.Right, R.Bounds.Bottom);
  splitter_->SetRecord(R.Splitter);
  Stream.SetPosition(R.WorldPosition);
  world_->LoadFromStream(Stream);
  // Back to the end of the record, since the derived Load reads its own record from that point.
  Stream.SetPosition(End);
  borderSize_.SetRect(R.BorderSize);
  front_->SetViewKind(R.SideViewKinds[0]);
  side_->SetViewKind(R.SideViewKinds[1]);
  plan_->SetViewKind(R.SideViewKinds[2]);
}

// ---- Cross appearance and pictures ----

void TXYCross3DAppereance::Assign(const TXYCross3DAppereance& S) {
  activeCursor_ = S.activeCursor_;
  // Index 0 is the look while the pointer is inside the view and index 1 the look while it is
  // outside, as ShowXYCross selects them.
  for (int I = 0; I < 2; ++I) style_[I] = S.style_[I], width_[I] = S.width_[I], size_[I] = S.size_[I], color_[I] = S.color_[I];
  // Reports the whole assignment as one change with nine bits set, so the cross is redrawn once
  // and not per value.
  Changed(0x1FF);
}

namespace {
// The values past the plane pictures: the three points of a new coordinate system.
const char* const kSystemCursorNames[] = {"ENTRYSS1SELECT", "ENTRYSS1NA", "ENTRYSS2SELECT",
                                          "ENTRYSS2NA",     "ENTRYSS3SELECT", "ENTRYSS3NA"};

// An axis corner with the number of the point chosen; red crossed when not allowed here.
QImage DrawSystemCursorPicture(int Index) {
  QImage I(32, 32, QImage::Format_ARGB32);
  I.fill(Qt::transparent);
  QPainter P(&I);
  // Indices run in pairs, chosen then not allowed, for points 1 to 3. Index 3 is odd, so it is
  // crossed out, and 3 / 2 + 1 shows the number 2.
  const bool NA = Index % 2 == 1;
  P.setPen(QPen(NA ? QColor(200, 0, 0) : QColor(0, 70, 200), 2));
  P.drawLine(6, 26, 26, 26), P.drawLine(6, 26, 6, 6);
  P.setPen(QPen(Qt::black, 1));
  P.drawText(QRect(12, 6, 14, 14), Qt::AlignCenter, QString::number(Index / 2 + 1));
  if (NA) P.setPen(QPen(QColor(200, 0, 0), 2)), P.drawLine(22, 22, 30, 30), P.drawLine(30, 22, 22, 30);
  return I;
}
}  // namespace

// Values up to kXYCrossPictureCount take the shared picture names. Those after it index the table
// above from zero, so the first one past the count gives ENTRYSS1SELECT. None and out-of-range
// values give an empty string.
std::string XYCrossCursorName(TXYCross3DCursor C) {
  if (C <= ccNone || C > ccEntrySS3NA) return {};
  const std::string Name = C <= kXYCrossPictureCount ? velt::XYCrossCursorName(static_cast<velt::TXYCrossCursor>(C))
                                                     : kSystemCursorNames[C - kXYCrossPictureCount - 1];
  return "IDB_XYCROSS3D_CURSOR_" + Name;
}

const QImage& XYCrossCursorImage(TXYCross3DCursor C) {
  static const QImage None;
  if (C <= ccNone || C > ccEntrySS3NA) return None;
  if (C <= kXYCrossPictureCount) return velt::XYCrossPicture(C - 1);
  // Drawn on first use instead of at program start, because Qt can draw text only once the
  // application object exists. The vector is never changed after it is filled, so returned
  // references stay valid.
  static std::vector<QImage> System;
  if (System.empty())
    for (int I = 0; I < 6; ++I) System.push_back(DrawSystemCursorPicture(I));
  return System[size_t(C - kXYCrossPictureCount - 1)];
}

// ---- View ----

TCustomSchema3DView::TCustomSchema3DView(QWidget* Parent) : TSchema3DControl(Parent) {
  setMouseTracking(true);
  // Rotation steps are in tenths, so 50 turns by 5.0; scroll steps go through MMToWorld in
  // ScrollView.
  rotateStep_.SetPoint({50, 50});
  scrollStep_.SetPoint({10, 10});
  appereance_.OnChange = [this](TXYCross3DAppereance&, TXYCross3DAppereanceChanges C) {
    if (C && crossInfo_.Visible) UpdateXYCross();
  };
}

TCustomSchema3DView::~TCustomSchema3DView() {
  // The framebuffer's GL objects must be freed with their context current. This is the last
  // chance, as the base destructor destroys the world that owns the context.
  if (fbo_ && world_->MakeCurrent()) {
    fbo_.reset();
    world_->DoneCurrent();
  }
  fbo_.reset();
}

// An administrator's factor takes precedence over the view's own, which then has no effect on
// zooming.
double TCustomSchema3DView::GetZoomFactor() {
  if (auto* C = dynamic_cast<TCustomClient3D*>(schema_); C && C->Administrator()) return C->Administrator()->ZoomFactor();
  return zoomFactor_;
}

void TCustomSchema3DView::SetZoomFactor(double V) {
  // Other values are ignored. Zero in particular must stay out, because the minus key zooms by the
  // inverse.
  if (V > 0 && V < 1) zoomFactor_ = V;
}

void TCustomSchema3DView::SetCursorId(int Id) {
  cursorId_ = Id;
  // The system cursor is blanked for the cross, which ShowXYCross paints into the canvas itself.
  setCursor(Id == crXYCross3D ? QCursor(Qt::BlankCursor) : CursorEntry(Id));
  UpdateXYCross();
}

void TCustomSchema3DView::BeginPaint(TDraw3DType T) {
  if (OnBeginPaint) OnBeginPaint(*this, T);
}
void TCustomSchema3DView::EndPaint(TDraw3DType T) {
  if (OnEndPaint) OnEndPaint(*this, T);
}

// With both bars all three side worlds are shown; with one bar, just the one selected by the
// splitter mode.
bool TCustomSchema3DView::SideShown(TSplitterMode M) {
  return splitter_->Visible() && (splitter_->SplitterBars() == sbBoth || splitter_->SplitterMode() == M);
}

// Needs a schema; Render returns early when there is none.
void TCustomSchema3DView::PaintOneWorld(TWorld3D& W, TDraw3DType T) {
  const TRect R = ClientRect();
  W.BeginPaint(T);
  schema_->PaintWorld(W, T, R);
  W.EndPaint(T);
}

void TCustomSchema3DView::PaintWorlds(TDraw3DType T) {
  PaintOneWorld(*world_, T);
  if (SideShown(smBokorys)) PaintOneWorld(*side_, T);
  if (SideShown(smPudorys)) PaintOneWorld(*plan_, T);
  if (SideShown(smNarys)) PaintOneWorld(*front_, T);
}

void TCustomSchema3DView::Render() {
  // Cleared first, so that an invalidation raised during rendering is kept for the next paint.
  needsRender_ = false;
  if (!schema_) {
    canvas_.fill(ToQColor(viewColor_));
    return;
  }
  if (!paintedOnce_) {
    paintedOnce_ = true;
    BindSchema();
    // Nothing is painted now; the next paint shows the initialised world.
    needsRender_ = true;
    QWidget::update();
    return;
  }
  // The canvas is about to be overwritten and the old cross goes with it. Leaving the flags set
  // would make the next HideXYCross draw lines and paste a stale background into the new picture.
  crossInfo_.Visible = crossInfo_.CursorShown = false;
  BeginPaint(dtOpenGL);
  bool Drawn = false;
  if (world_->GetContext()) {
    world_->MakeCurrent();
    // The buffer has to match the canvas pixel for pixel, so any change of size means a new one.
    if (!fbo_ || fbo_->size() != canvas_.size())
      fbo_ = std::make_unique<QOpenGLFramebufferObject>(canvas_.size(),
                                                        QOpenGLFramebufferObject::CombinedDepthStencil);
    if (fbo_->bind()) {
      world_->ClearBuffers(viewColor_);
      PaintWorlds(dtOpenGL);
      world_->FinishFrame();
      // Waits until the drawing is complete before the pixels are read back.
      glFinish();
      const QImage Frame = fbo_->toImage();
      fbo_->release();
      QPainter P(&canvas_);
      // Copies the frame as it is; the default mode would blend it with the old canvas wherever
      // its alpha is below full.
      P.setCompositionMode(QPainter::CompositionMode_Source);
      P.drawImage(0, 0, Frame);
      Drawn = true;
    }
    world_->DoneCurrent();
  }
  // With no context or no usable buffer, the GDI pass still runs, over a plain background and with
  // the worlds marked as not drawn.
  if (!Drawn) {
    canvas_.fill(ToQColor(viewColor_));
    world_->WindowDrawn = world_->FeedbackDrawn = false;
  }
  EndPaint(dtOpenGL);
  BeginPaint(dtGDI);
  PaintWorlds(dtGDI);
  EndPaint(dtGDI);
  // After a change of settings the same pixel lies over another plane point, so the cross is
  // worked out again from the pointer. Otherwise it is put back at its stored position.
  if (syncCrossAfterPaint_) {
    syncCrossAfterPaint_ = false;
    SyncXYCross();
  } else {
    ShowXYCross();
  }
}

void TCustomSchema3DView::paintEvent(QPaintEvent*) {
  // An ordinary expose just copies the finished canvas; rendering is done when something marked it
  // stale.
  if (needsRender_) Render();
  QPainter P(this);
  P.drawImage(0, 0, canvas_);
}

void TCustomSchema3DView::WorldSettingsChanged(TWorld3D& World, const TWorld3DSettings& Settings) {
  syncCrossAfterPaint_ = true;
  TSchema3DControl::WorldSettingsChanged(World, Settings);
}

bool TCustomSchema3DView::ScreenToGlobal(TPoint Pt, TXYZPt& P) {
  if (!schema_) return false;
  TSouradnySystem* SS = schema_->GetActiveSS();
  if (!SS) return false;
  // The matrices of the current settings, also between paints.
  world_->SetProjection(nullptr);
  world_->SetModelView(false);
  // Seen edge on, the plane is a line on screen and a pixel has no single point on it.
  if (world_->IsSystemEdgeOn(SS)) return false;
  // OpenGL window rows count upwards, Qt rows downwards.
  const TXYPt W = world_->FlipY(Pt);
  TXYZPt A, B;
  // Depth 0 and depth 1 give the ends of the sight line through the pixel, on the near and far
  // planes; where it meets the active plane is the result.
  if (!world_->UnProject({W.X, W.Y, 0}, A) || !world_->UnProject({W.X, W.Y, 1}, B)) return false;
  if (!SS->IntersectLine(A, B, P)) return false;
  // The line is infinite, so in perspective it can meet the plane behind the eye or past the far
  // plane. Both project to a depth above 1 and are refused.
  if (world_->GetProjectionType() == ptPerspective) {
    TXYZPt D;
    if (!world_->Project(P, D) || D.Z > 1) return false;
  }
  return true;
}

// On failure PtPlane is left untouched, which is why callers set kNoPlanePoint themselves.
bool TCustomSchema3DView::ScreenToPlane(TPoint Pt, TXYPt& PtPlane) {
  TXYZPt G;
  if (!ScreenToGlobal(Pt, G)) return false;
  PtPlane = schema_->GetActiveSS()->GlobalToPlane(G);
  return true;
}

void TCustomSchema3DView::PlaneToScreen(const TXYPt& PtPlane, TPoint& Pt) {
  if (!schema_) return;
  Pt = world_->ProjectToPoint(schema_->GetActiveSS()->PlaneToGlobal(PtPlane));
}

namespace {
// The right and bottom edges lie outside, so a pane from 0 to 200 holds pixels 0 to 199.
bool InBounds(const TWorld3D& W, TPoint P) {
  const TRect& B = W.Bounds();
  return P.X >= B.Left && P.X < B.Right && P.Y >= B.Top && P.Y < B.Bottom;
}
}  // namespace

bool TCustomSchema3DView::PtInMainView(TPoint Pt) { return InBounds(*world_, Pt); }

bool TCustomSchema3DView::PtInSideViews(TPoint Pt) {
  if (!splitter_->Visible()) return false;
  return (SideShown(smBokorys) && InBounds(*side_, Pt)) || (SideShown(smPudorys) && InBounds(*plan_, Pt)) ||
         (SideShown(smNarys) && InBounds(*front_, Pt));
}

// Codes 0 to 3 move along X, 4 to 7 along Y and 8 and 9 in depth; the outer code of each group of
// four is a page, the inner ones a step. Any other code leaves the translation alone.
void TCustomSchema3DView::ScrollView(std::int32_t D) {
  TXYZPt T = world_->GetTranslation();
  const bool Across = D >= 0 && D <= 3;
  const double Step = world_->MMToWorld(Across ? scrollStep_.X() : scrollStep_.Y());
  // A page is the visible extent less one step, so a strip stays in sight: 200 units wide with a
  // step of 10 moves by 190.
  const double Page = world_->PixelsToWorld(Across ? world_->Viewport()[2] : world_->Viewport()[3]) - Step;
  switch (D) {
    case 0: T.X += Page; break;
    case 1: T.X += Step; break;
    case 2: T.X -= Step; break;
    case 3: T.X -= Page; break;
    case 4: T.Y -= Page; break;
    case 5: T.Y -= Step; break;
    case 6: T.Y += Step; break;
    case 7: T.Y += Page; break;
    case 8: T.Z += DistanceStep; break;
    case 9: T.Z -= DistanceStep; break;
    default: return;
  }
  world_->SetTranslation(T);
}

void TCustomSchema3DView::RotateView(std::int32_t D) {
  // The steps are stored in tenths, so 50 becomes 5.0. Codes 0 and 1 turn about Z, 2 and 3 about
  // X.
  const double X = rotateStep_.X() / 10.0, Y = rotateStep_.Y() / 10.0;
  if (D == 0 || D == 1) {
    // Rotation order 1 turns the other way; orders 0 and 2 alike.
    const double Sign = world_->GetRotationOrder() == 1 ? -1 : 1;
    world_->Rotate(TWorld3D::MakeRotateZ(D == 0 ? Sign * X : -Sign * X));
  } else if (D == 2 || D == 3) {
    world_->Rotate(TWorld3D::MakeRotateX(D == 2 ? Y : -Y));
  }
}

// ---- Cross ----

void TCustomSchema3DView::DrawXYCross(const TXYPt& PtPlane, TPoint Pt, Qt::PenStyle Style, std::int32_t Width,
                                      TXYCross3DLineSize Size, std::uint32_t Color) {
  if (Size == lsHidden) return;
  // On the view's colour the lines appear in Color; drawing them twice restores every pixel.
  const std::uint32_t PenColor = (Color ^ ~viewColor_) & 0xFFFFFF;
  QPainter P(&canvas_);
  P.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  QPen Pen(ToQColor(PenColor), std::max(Width, 1), Style, Qt::FlatCap);
  P.setPen(Pen);
  // Erasing must hit the very same pixels with the same values, which blended edges would not
  // allow.
  P.setRenderHint(QPainter::Antialiasing, false);
  if (Size == lsCross) {
    // Four strokes that meet at the point, drawn so that no pixel is covered twice.
    P.drawLine(Pt.X - 8, Pt.Y, Pt.X + 8, Pt.Y);
    // The horizontal stroke already covers the centre, so the vertical ones stop one pixel above
    // and below it; a pixel drawn twice would vanish.
    P.drawLine(Pt.X, Pt.Y - 8, Pt.X, Pt.Y - 1);
    P.drawLine(Pt.X, Pt.Y + 1, Pt.X, Pt.Y + 8);
    return;
  }
  // The lines are computed anew at each call, so erasing matches drawing only while the world has
  // the settings the cross was drawn with.
  std::array<TPoint, 4> L;
  if (!GetXYCrossLines(PtPlane, L)) return;
  P.drawLine(L[0].X, L[0].Y, L[1].X, L[1].Y);
  P.drawLine(L[2].X, L[2].Y, L[3].X, L[3].Y);
}

bool TCustomSchema3DView::GetXYCrossLines(const TXYPt& PtPlane, std::array<TPoint, 4>& Lines) {
  Lines.fill({0, 0});
  if (IsNoPlanePoint(PtPlane) || !schema_) return false;
  const TRect& V = world_->Bounds();
  const int Left = V.Left, Right = V.Right, Top = V.Top, Bottom = V.Bottom;
  TXYZPt Centre;
  // The point itself is not used. The call sets the matrices that Project needs below, and its
  // failure means the plane cannot be hit at the middle of the view.
  if (!ScreenToGlobal({(Left + Right) / 2, (Top + Bottom) / 2}, Centre)) return false;
  TSouradnySystem* SS = schema_->GetActiveSS();
  auto Window = [&](const TXYPt& Q) {
    TXYZPt W{0, 0, 0};
    world_->Project(SS->PlaneToGlobal(Q), W);
    return TXYPt{W.X, double(world_->WindowHeight()) - W.Y};
  };
  const TXYPt C = Window(PtPlane), A = Window({PtPlane.X + 100, PtPlane.Y}), B = Window({PtPlane.X, PtPlane.Y + 100});
  const TXYPt E[4][2] = {{{double(Left), double(Top)}, {double(Left), double(Bottom)}},
                         {{double(Left), double(Bottom)}, {double(Right), double(Bottom)}},
                         {{double(Right), double(Bottom)}, {double(Right), double(Top)}},
                         {{double(Right), double(Top)}, {double(Left), double(Top)}}};
  int Count[2] = {0, 0};
  const TXYPt* Ends[2] = {&A, &B};
  // The first two hits of each axis are kept. In a view 400 by 300, a level line at Y = 120 meets
  // the left edge at (0, 120) and the right edge at (400, 120).
  for (int Edge = 0; Edge < 4 && (Count[0] < 2 || Count[1] < 2); ++Edge) {
    for (int Line = 0; Line < 2; ++Line) {
      if (Count[Line] >= 2) continue;
      TXYPt P;
      if (LinesIntersection(C, *Ends[Line], E[Edge][0], E[Edge][1], P) != 0) continue;
      // The intersection is with the edge's infinite line, so it must also fall within the edge:
      // by Y for left and right, by X for bottom and top.
      const bool OnEdge = (Edge == 0 || Edge == 2) ? (P.Y >= Top && P.Y <= Bottom) : (P.X >= Left && P.X <= Right);
      if (!OnEdge) continue;
      Lines[size_t(2 * Line + Count[Line]++)] = {RoundEven(P.X), RoundEven(P.Y)};
    }
  }
  return true;
}

// Copies the wanted state into crossInfo_ and draws from that copy, so HideXYCross can later
// repeat exactly what was drawn even if position or appearance has changed meanwhile.
void TCustomSchema3DView::ShowXYCross() {
  if (inShow_ || inHide_) return;
  inShow_ = true;
  const TXYCross3DAppereance& A = appereance_;
  crossInfo_.PtPlane = crossPtPlane_;
  crossInfo_.Pt = crossPt_;
  // A cross without a plane point can still be shown while the pointer is inside, unless it is
  // full size, as those lines are computed from the plane point.
  crossInfo_.Visible = crossVisible_ && cursorId_ == crXYCross3D &&
                       (!IsNoPlanePoint(crossPtPlane_) || (mouseInside_ && A.Size(0) != lsFullSize));
  const int I = mouseInside_ ? 0 : 1;
  crossInfo_.Color = A.Color(I), crossInfo_.Style = A.Style(I), crossInfo_.Width = A.Width(I);
  crossInfo_.Size = A.Size(I);
  crossInfo_.CursorShown = crossInfo_.Visible && mouseInside_ && A.ActiveCursor() != ccNone;
  // Saved before the lines are drawn, so the copy holds clean canvas pixels even where a line runs
  // beneath the cursor picture.
  if (crossInfo_.CursorShown)
    crossInfo_.Background = canvas_.copy(crossInfo_.Pt.X + 1, crossInfo_.Pt.Y + 1, 32, 32);
  if (crossInfo_.Visible)
    DrawXYCross(crossInfo_.PtPlane, crossInfo_.Pt, crossInfo_.Style, crossInfo_.Width, crossInfo_.Size,
                crossInfo_.Color);
  if (crossInfo_.CursorShown) {
    QPainter P(&canvas_);
    P.drawImage(crossInfo_.Pt.X + 1, crossInfo_.Pt.Y + 1, XYCrossCursorImage(A.ActiveCursor()));
  }
  CanvasChanged();
  inShow_ = false;
}

// Leaves crossInfo_ as it is, so every call must be followed by ShowXYCross. A second call on its
// own would draw the lines again instead of erasing them.
void TCustomSchema3DView::HideXYCross() {
  if (inHide_ || inShow_) return;
  inHide_ = true;
  if (crossInfo_.Visible)
    DrawXYCross(crossInfo_.PtPlane, crossInfo_.Pt, crossInfo_.Style, crossInfo_.Width, crossInfo_.Size,
                crossInfo_.Color);
  // The background goes back after the lines, repairing the square where the picture hid them from
  // the inverting pass.
  if (crossInfo_.CursorShown) {
    QPainter P(&canvas_);
    P.setCompositionMode(QPainter::CompositionMode_Source);
    P.drawImage(crossInfo_.Pt.X + 1, crossInfo_.Pt.Y + 1, crossInfo_.Background);
  }
  CanvasChanged();
  inHide_ = false;
}

void TCustomSchema3DView::UpdateXYCross() {
  HideXYCross();
  ShowXYCross();
}

// Redraws when the cross moved, was hidden, changed between the inside and outside look, or awaits
// a sync after a settings change.
void TCustomSchema3DView::SetXYCrossPos(TPoint Pt, const TXYPt& PtPlane) {
  prevCrossVisible_ = crossVisible_;
  crossVisible_ = true;
  const bool Changed = std::abs(PtPlane.X - crossPtPlane_.X) >= 1e-10 || std::abs(PtPlane.Y - crossPtPlane_.Y) >= 1e-10 ||
                       Pt.X != crossPt_.X || Pt.Y != crossPt_.Y;
  if (Changed || crossVisible_ != prevCrossVisible_ || mouseInside_ != prevMouseInside_ || syncCrossAfterPaint_) {
    // The old cross goes first, at its old place.
    HideXYCross();
    crossPt_ = Pt, crossPtPlane_ = PtPlane;
    prevCrossVisible_ = crossVisible_, prevMouseInside_ = mouseInside_;
    ShowXYCross();
  }
  // The schema hears of a move only when the position changed and the pointer is in this view, so
  // repeating a position sends nothing.
  if (mouseInside_ && Changed) SchemaMouseMove(static_cast<TShiftState3D>(GetShiftStateBits()), Pt, PtPlane);
}

void TCustomSchema3DView::HideXYCrossNow() {
  prevCrossVisible_ = crossVisible_;
  HideXYCross();
  crossVisible_ = false;
  // Needed although nothing will be drawn: it records the invisible state in crossInfo_, so the
  // next hide does not draw the old lines again.
  ShowXYCross();
}

void TCustomSchema3DView::SyncXYCross() {
  const QPoint G = QCursor::pos();
  // Another widget may cover the view or the pointer may have left; the cross is then not touched.
  if (QApplication::widgetAt(G) != this) return;
  const QPoint L = mapFromGlobal(G);
  const TPoint P{L.x(), L.y()};
  if (PtInSideViews(P)) return;
  TXYPt PtPlane = kNoPlanePoint;
  if (!ScreenToPlane(P, PtPlane)) PtPlane = kNoPlanePoint;
  XYCrossMove(P, PtPlane);
}

// ---- Input ----

bool TCustomSchema3DView::SchemaMouseDown(TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  // Kept for HandleClick, which reports a click with the button, shift state and position of the
  // last press or release.
  lastButton_ = B, lastShift_ = S, lastPt_ = Pt, lastPtPlane_ = P;
  return !schema_ || schema_->ViewMouseDown(this, B, S, Pt, P);
}
bool TCustomSchema3DView::SchemaMouseUp(TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  lastButton_ = B, lastShift_ = S, lastPt_ = Pt, lastPtPlane_ = P;
  return !schema_ || schema_->ViewMouseUp(this, B, S, Pt, P);
}
bool TCustomSchema3DView::SchemaMouseMove(TShiftState3D S, TPoint Pt, const TXYPt& P) {
  // Button and shift state stay those of the last press or release.
  lastPt_ = Pt, lastPtPlane_ = P;
  return !schema_ || schema_->ViewMouseMove(this, S, Pt, P);
}
void TCustomSchema3DView::XYCrossMove(TPoint Pt, const TXYPt& P) {
  if (schema_) schema_->ViewXYCrossMove(this, Pt, P);
}
void TCustomSchema3DView::XYCrossHide() {
  if (schema_) schema_->ViewXYCrossHide(this);
}

void TCustomSchema3DView::HandleMouseDown(TMouseButton3D B, TShiftState3D S, TPoint) {
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  // Presses act at the cross, not at the event's own position, which is why that parameter has no
  // name.
  if (!PtInMainView(crossPt_)) return;
  SchemaMouseDown(B, S, crossPt_, crossPtPlane_);
}

void TCustomSchema3DView::HandleMouseUp(TMouseButton3D B, TShiftState3D S, TPoint) {
  // Unlike a press, a release is held back only in the side views, so one that lies outside every
  // pane still reaches the schema.
  if (PtInSideViews(crossPt_)) return;
  SchemaMouseUp(B, S, crossPt_, crossPtPlane_);
}

void TCustomSchema3DView::HandleMouseMove(TShiftState3D, TPoint P) {
  // A move can come before the enter event, and the schema must be told of the entry first.
  if (!mouseInside_) HandleMouseEnter();
  TXYPt PtPlane = kNoPlanePoint;
  if (!PtInSideViews(P)) {
    try {
      if (!ScreenToPlane(P, PtPlane)) PtPlane = kNoPlanePoint;
      XYCrossMove(P, PtPlane);
    } catch (const std::exception&) {
      // A failed conversion only leaves the cross where it was.
    }
  }
}

void TCustomSchema3DView::HandleWheel(bool Down, TShiftState3D S) {
  if (!schema_) return;
  if (Down)
    schema_->ViewMouseWheelDown(this, S, crossPt_, crossPtPlane_);
  else
    schema_->ViewMouseWheelUp(this, S, crossPt_, crossPtPlane_);
}

void TCustomSchema3DView::HandleClick(bool Double) {
  if (!schema_ || !PtInMainView(crossPt_)) return;
  if (Double)
    schema_->SchemaMouseDblClick(this, lastButton_, lastShift_, lastPt_, lastPtPlane_);
  else
    schema_->SchemaMouseClick(this, lastButton_, lastShift_, lastPt_, lastPtPlane_);
}

void TCustomSchema3DView::HandleKeyDown(std::uint16_t Key, TShiftState3D S) {
  // The schema sees the key first; a false result means it has dealt with it and the view's own
  // navigation is skipped.
  if (schema_ && !schema_->SchemaKeyDown(this, Key, S)) return;
  if (!KeybordControl) return;
  const TShiftState3D Mods = S & (ssShift | ssAlt | ssCtrl);
  // Plain, Shift and Ctrl select columns 0 to 2. Alt or any combination gives -1 and no action.
  const int Column = Mods == 0 ? 0 : Mods == ssShift ? 1 : Mods == ssCtrl ? 2 : -1;
  if (Column < 0) return;
  struct TAction {
    int Kind;  // 0 nothing, 1 scroll, 2 rotate, 3 zoom in, 4 zoom out
    int Arg;
  };
  auto Do = [&](TAction A) {
    if (A.Kind == 1) ScrollView(A.Arg);
    if (A.Kind == 2) RotateView(A.Arg);
    // Plus and minus use inverse factors: with 0.8, plus passes 0.8 and minus 1.25.
    if (A.Kind == 3) world_->Zoom(GetZoomFactor());
    if (A.Kind == 4) world_->Zoom(1 / GetZoomFactor());
  };
  // Plain arrows scroll a step, with Shift a page, with Ctrl they rotate. Shift+Left picks {1, 0},
  // which is ScrollView(0).
  const TAction Left[3] = {{1, 1}, {1, 0}, {2, 0}}, Up[3] = {{1, 5}, {1, 4}, {2, 2}},
                Right[3] = {{1, 2}, {1, 3}, {2, 1}}, Down[3] = {{1, 6}, {1, 7}, {2, 3}},
                Plus[3] = {{3, 0}, {1, 8}, {0, 0}}, Minus[3] = {{4, 0}, {1, 9}, {0, 0}};
  switch (Key) {
    case vkLeft: Do(Left[Column]); break;
    case vkUp: Do(Up[Column]); break;
    case vkRight: Do(Right[Column]); break;
    case vkDown: Do(Down[Column]); break;
    case vkAdd: Do(Plus[Column]); break;
    case vkSubtract: Do(Minus[Column]); break;
    default: break;
  }
}

void TCustomSchema3DView::HandleMouseEnter() {
  // The old value lets SetXYCrossPos notice the change and redraw with the other look even at an
  // unchanged position.
  prevMouseInside_ = mouseInside_;
  mouseInside_ = true;
  if (schema_) schema_->SchemaMouseEnter(this);
}

void TCustomSchema3DView::HandleMouseLeave() {
  prevMouseInside_ = mouseInside_;
  mouseInside_ = false;
  // Resetting the position does not disturb erasing, because HideXYCross works from the copy in
  // crossInfo_.
  crossPt_ = {0, 0};
  crossPtPlane_ = kNoPlanePoint;
  XYCrossHide();
  world_->DoneCurrent();
  if (schema_) schema_->SchemaMouseLeave(this);
}

namespace {
TMouseButton3D ButtonOf(Qt::MouseButton B) {
  return B == Qt::LeftButton ? mbLeft : B == Qt::RightButton ? mbRight : B == Qt::MiddleButton ? mbMiddle : mbNone;
}
// Translates Qt keys to Windows virtual key codes. The keypad's plus and minus have codes of their
// own, 107 and 109, apart from 187 and 189 on the main keys.
std::uint16_t VirtualKey(const QKeyEvent* E) {
  switch (E->key()) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Plus: return (E->modifiers() & Qt::KeypadModifier) ? 107 : 187;
    case Qt::Key_Minus: return (E->modifiers() & Qt::KeypadModifier) ? 109 : 189;
    default: break;
  }
  const int K = E->key();
  // Letters and digits have equal codes in both sets, 'A' being 65; keys beyond this range, such
  // as function keys, become 0.
  return K >= 0x20 && K < 0x80 ? static_cast<std::uint16_t>(K) : 0;
}
}  // namespace

void TCustomSchema3DView::mousePressEvent(QMouseEvent* E) {
  pressMoved_ = false;
  HandleMouseDown(ButtonOf(E->button()), ShiftStateOf(E->modifiers(), E->buttons()),
                  {E->position().toPoint().x(), E->position().toPoint().y()});
}
void TCustomSchema3DView::mouseReleaseEvent(QMouseEvent* E) {
  // At this point Qt's buttons() no longer contains the released button, so the shift state lacks
  // it; the button is passed separately.
  HandleMouseUp(ButtonOf(E->button()), ShiftStateOf(E->modifiers(), E->buttons()),
                {E->position().toPoint().x(), E->position().toPoint().y()});
  // After HandleMouseUp, since the click reuses the values stored there.
  HandleClick(false);
}
void TCustomSchema3DView::mouseMoveEvent(QMouseEvent* E) {
  HandleMouseMove(ShiftStateOf(E->modifiers(), E->buttons()),
                  {E->position().toPoint().x(), E->position().toPoint().y()});
}
void TCustomSchema3DView::mouseDoubleClickEvent(QMouseEvent* E) {
  // Qt sends a double click in place of the second press, so the press is handled here as well.
  mousePressEvent(E);
  HandleClick(true);
}
void TCustomSchema3DView::wheelEvent(QWheelEvent* E) {
  // A negative angle means the wheel was turned towards the user.
  HandleWheel(E->angleDelta().y() < 0, ShiftStateOf(E->modifiers(), E->buttons()));
  E->accept();
}
void TCustomSchema3DView::keyPressEvent(QKeyEvent* E) {
  // The key code goes first, then the character it typed, if any; keys without text send no
  // character.
  HandleKeyDown(VirtualKey(E), ShiftStateOf(E->modifiers(), Qt::NoButton));
  if (schema_ && !E->text().isEmpty()) {
    char C = E->text().toLatin1().isEmpty() ? 0 : E->text().toLatin1()[0];
    if (C) schema_->SchemaKeyPress(this, C);
  }
}
void TCustomSchema3DView::keyReleaseEvent(QKeyEvent* E) {
  std::uint16_t K = VirtualKey(E);
  if (schema_) schema_->SchemaKeyUp(this, K, ShiftStateOf(E->modifiers(), Qt::NoButton));
}
void TCustomSchema3DView::enterEvent(QEnterEvent*) {
  // HandleMouseMove may already have reported the entry, so the flag keeps it from being sent
  // twice.
  if (!mouseInside_) HandleMouseEnter();
}
void TCustomSchema3DView::leaveEvent(QEvent*) {
  if (mouseInside_) HandleMouseLeave();
}

void TCustomSchema3DView::Store(TStream& Stream) {
  TSchema3DControl::Store(Stream);
  // Follows the base record, and Load must read in the same order. With an administrator present,
  // it is that factor which is stored.
  WriteViewRecord(Stream, {GetZoomFactor(), KeybordControl, rotateStep_.Point(), scrollStep_.Point(), DistanceStep});
}

void TCustomSchema3DView::Load(TStream& Stream) {
  TSchema3DControl::Load(Stream);
  const TViewRecord R = ReadViewRecord(Stream);
  // A stored factor outside 0 to 1 is ignored and the current one stays.
  SetZoomFactor(R.ZoomFactor);
  KeybordControl = R.KeybordControl;
  rotateStep_.SetPoint(R.RotateStep);
  scrollStep_.SetPoint(R.ScrollStep);
  DistanceStep = R.DistanceStep;
}

}  // namespace velt::scene3d
