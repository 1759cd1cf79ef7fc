#include "VGLViewS.h"

#include "FConst.h"
#include "RCHooks.h"
#include "ScopedFlag.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

TXYRect Normalized(const TXYRect& R) {
  return TXYRect{std::min(R.X1, R.X2), std::min(R.Y1, R.Y2), std::max(R.X1, R.X2), std::max(R.Y1, R.Y2)};
}

void Place(QWidget* W, bool Visible, int L, int T, int Width, int Height) {
  if (!Visible) L = T = Width = Height = 0;
  W->setGeometry(L, T, Width, Height);
  W->setVisible(Visible);
}

}  // namespace

std::uint16_t VirtualKeyOf(int QtKey) {
  switch (QtKey) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    default: break;
  }
  if ((QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) || (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z))
    return static_cast<std::uint16_t>(QtKey);
  if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24) return static_cast<std::uint16_t>(0x70 + (QtKey - Qt::Key_F1));
  return 0;
}

// ---------------------------------------------------------------------------------------------
// TSchemaViewScroller

TSchemaViewScroller::TSchemaViewScroller(TCustomStaticSchemaView* View) : view_(View) {
  range_.OnChange = [this](TRecordClass&) {
    SetupBar(0);
    SetupBar(1);
  };
  SetButtonStyle(bsSizeGrip);
  SetupBar(0);
  SetupBar(1);
}

void TSchemaViewScroller::SetScrollMethods(TScrollMethods Value) {
  const bool bars = HasScrollMethod(Value, smScrollbar) != HasScrollMethod(methods_, smScrollbar);
  methods_ = Value;
  if (bars) view_->UpdateLayout();
}

void TSchemaViewScroller::SetPlaceHorizontal(TControlBarPlaceHorizontal Value) {
  placeH_ = Value;
  if (HasScrollMethod(methods_, smScrollbar)) view_->UpdateLayout();
}

void TSchemaViewScroller::SetPlaceVertical(TControlBarPlaceVertical Value) {
  placeV_ = Value;
  if (HasScrollMethod(methods_, smScrollbar)) view_->UpdateLayout();
}

TSchemaButtonStyle TSchemaViewScroller::ButtonStyle() const { return view_->ScrollerButton()->ButtonStyle(); }
void TSchemaViewScroller::SetButtonStyle(TSchemaButtonStyle Value) { view_->ScrollerButton()->SetButtonStyle(Value); }
QImage TSchemaViewScroller::ButtonImage() const { return view_->ScrollerButton()->Glyph(); }
void TSchemaViewScroller::SetButtonImage(const QImage& Value) { view_->ScrollerButton()->SetGlyph(Value); }

void TSchemaViewScroller::SetupBar(std::int32_t Index) {
  TWorld* world = view_->GetWorld();
  if (!world) return;
  TScrollBarMapping& b = bars_[Index & 1];
  const std::int32_t a = world->GetAxisModeA(), m = world->GetAxisModeB();
  if ((Index & 1) == 0) {
    b.Axis = m == 0 ? 'X' : 'Y';
    b.Inverted = m != 0 && a == 1;
  } else {
    b.Axis = m == 0 ? 'Y' : 'X';
    b.Inverted = m == 0 && a == 0;
  }
  const TXYRect visible = Normalized(world->GetWorldRect());
  const TXYRect range = Normalized(range_.XYRect());
  const bool x = b.Axis == 'X';
  const double r = x ? visible.X2 - visible.X1 : visible.Y2 - visible.Y1;
  double p = (x ? range.X1 : range.Y1) + r / 2, q = (x ? range.X2 : range.Y2) - r / 2;
  if (p > q) p = q = (p + q) / 2;
  if (b.Inverted) std::swap(p, q);
  b.VisibleSize = r;
  b.StartCentre = p;
  b.EndCentre = q;
  // The visible share of the range as the bar's page, kept within the bar: a view or a range too
  // large to measure (a damaged drawing) shows as one full page instead of failing to convert.
  const double share = r * 4096 / (r + std::abs(q - p));
  b.Page = q != p && share == share ? RoundInt(std::clamp(share, 0.0, 4096.0)) : 4096;
  b.MinPos = -2048;
  b.MaxPos = 2048 - b.Page;
  b.Scale = q != p ? (4096 - b.Page) / (q - p) : 0;
  b.Offset = -(b.Scale * p + 2048);
  if (TSchemaScrollBar* bar = (Index & 1) == 0 ? view_->HorzScrollBar() : view_->VertScrollBar())
    bar->SetScrollBar(-2048, 2048, 3, 0, b.Page);
  UpdateBarPosition(Index);
}

void TSchemaViewScroller::UpdateBarPosition(std::int32_t Index) {
  TWorld* world = view_->GetWorld();
  TSchemaScrollBar* bar = (Index & 1) == 0 ? view_->HorzScrollBar() : view_->VertScrollBar();
  if (!world || !bar) return;
  const TScrollBarMapping& b = bars_[Index & 1];
  const TXYPt c = world->GetCentre();
  const double v = b.Scale * (b.Axis == 'X' ? c.X : c.Y) + b.Offset;
  // A position that is not a number (a scale over an unmeasurable range) stands at the start.
  const double held = v == v ? std::clamp(v, -1e9, 1e9) : static_cast<double>(b.MinPos);
  const std::int32_t pos = std::clamp(RoundInt(held), b.MinPos, std::max(b.MinPos, b.MaxPos));
  bar->SetScrollBar(0, 0, 4, pos, 0);
}

void TSchemaViewScroller::HorzScroll(TScrollMethod Method, std::int32_t Code, double Pos) {
  if (HasScrollMethod(methods_, Method)) Scroll(Code, 0, TXYPt{Pos, Pos});
}

void TSchemaViewScroller::VertScroll(TScrollMethod Method, std::int32_t Code, double Pos) {
  if (HasScrollMethod(methods_, Method)) Scroll(Code, 1, TXYPt{Pos, Pos});
}

void TSchemaViewScroller::ScrollTo(TScrollMethod Method, TXYPt Pt) {
  if (HasScrollMethod(methods_, Method)) Scroll(scThumbPosition, 2, Pt);
}

void TSchemaViewScroller::Scroll(std::int32_t Code, std::int32_t Axes, TXYPt Pt) {
  TWorld* world = view_->GetWorld();
  if (!world) return;
  const TXYPt step = world->UnitsPtToWorld(step_.UnitsPt());
  const TXYRect draw = Normalized(world->GetDrawWorldRect());
  const TXYPt page{draw.X2 - draw.X1 - step.X, draw.Y2 - draw.Y1 - step.Y};
  const std::int32_t ix = bars_[0].Axis == 'X' ? 0 : 1, iy = 1 - ix;
  const TScrollBarMapping& X = bars_[ix];
  const TScrollBarMapping& Y = bars_[iy];
  const bool changeX = Axes == 2 || Axes == ix, changeY = Axes == 2 || Axes == iy;
  const TXYPt c = world->GetCentre();
  auto along = [](const TScrollBarMapping& R, double S) { return R.Inverted ? -S : S; };
  TXYPt n = c;
  switch (Code) {
    case scLineBack: n = TXYPt{c.X - along(X, step.X), c.Y - along(Y, step.Y)}; break;
    case scLineForward: n = TXYPt{c.X + along(X, step.X), c.Y + along(Y, step.Y)}; break;
    case scPageBack: n = TXYPt{c.X - along(X, page.X), c.Y - along(Y, page.Y)}; break;
    case scPageForward: n = TXYPt{c.X + along(X, page.X), c.Y + along(Y, page.Y)}; break;
    case scThumbPosition:
    case scThumbTrack: n = Pt; break;
    case scToStart: n = TXYPt{X.StartCentre, Y.StartCentre}; break;
    case scToEnd: n = TXYPt{X.EndCentre, Y.EndCentre}; break;
    default: return;
  }
  if (!changeX) n.X = c.X;
  if (!changeY) n.Y = c.Y;
  if (!ScrollOutOfRange) {
    if (changeX) n.X = FEnsureRange(n.X, X.StartCentre, X.EndCentre);
    if (changeY) n.Y = FEnsureRange(n.Y, Y.StartCentre, Y.EndCentre);
  }
  if (!std::isfinite(n.X) || !std::isfinite(n.Y) || (n.X == c.X && n.Y == c.Y)) return;
  world->PanBy(c, n);
}

void TSchemaViewScroller::Assign(const TSchemaViewScroller& Source) {
  if (&Source == this) return;
  SetScrollMethods(Source.methods_);
  range_.Assign(Source.range_);
  step_.Assign(Source.step_);
  ScrollOutOfRange = Source.ScrollOutOfRange;
  SetPlaceVertical(Source.placeV_);
  SetPlaceHorizontal(Source.placeH_);
  SetButtonStyle(Source.ButtonStyle());
  SetButtonImage(Source.ButtonImage());
}

// ---------------------------------------------------------------------------------------------
// TSchemaViewRulersNumFmt

TSchemaViewRulersNumFmt::TSchemaViewRulersNumFmt() {
  horizontal_.OnChange = [this](TEditAttr*) {
    BeginUpdate();
    if (bind_ && !copying_) Copy(horizontal_, vertical_);
    Signal();
    EndUpdate();
  };
  vertical_.OnChange = [this](TEditAttr*) {
    BeginUpdate();
    if (bind_ && !copying_) Copy(vertical_, horizontal_);
    Signal();
    EndUpdate();
  };
}

void TSchemaViewRulersNumFmt::Copy(TFloatFormatAttr& From, TFloatFormatAttr& To) {
  copying_ = true;
  try {
    To.Assign(&From);
  } catch (...) {
    copying_ = false;
    throw;
  }
  copying_ = false;
}

void TSchemaViewRulersNumFmt::SetBind(bool Value) {
  if (Value == bind_) return;
  bind_ = Value;
  BeginUpdate();
  if (bind_) Copy(horizontal_, vertical_);
  Signal();
  EndUpdate();
}

void TSchemaViewRulersNumFmt::Signal() {
  if (updates_ > 0) pending_ = true;
  else Changed();
}

void TSchemaViewRulersNumFmt::EndUpdate() {
  if (updates_ > 0) --updates_;
  if (updates_ == 0 && pending_) {
    pending_ = false;
    Changed();
  }
}

void TSchemaViewRulersNumFmt::AssignTo(TSchemaViewRulersNumFmt& Dest) {
  if (&Dest == this) return;
  Dest.BeginUpdate();
  Dest.SetBind(bind_);
  Dest.Copy(horizontal_, Dest.horizontal_);
  Dest.Copy(vertical_, Dest.vertical_);
  Dest.Signal();
  Dest.EndUpdate();
}

void TSchemaViewRulersNumFmt::Changed() {
  if (OnChanged) OnChanged();
}

// ---------------------------------------------------------------------------------------------
// TSchemaViewRulers

TSchemaViewRulers::TSchemaViewRulers(TCustomStaticSchemaView* View) : view_(View) {
  scale_.SetXYPt(TXYPt{1, 1});
  format_.OnChanged = [this] {
    view_->HorzRuler()->SetFormat(format_.Horizontal());
    view_->VertRuler()->SetFormat(format_.Vertical());
  };
  origin_.OnChange = [this](TRecordClass&) {
    UpdateRulerScale(0);
    UpdateRulerScale(1);
  };
  scale_.OnChange = origin_.OnChange;
  range_.OnChange = [this](TRecordClass&) {
    UpdateRulerRange(0);
    UpdateRulerRange(1);
  };
  SetButtonStyle(bsButton);
}

void TSchemaViewRulers::SetVisibleRulers(TVisibleRulers Value) {
  visible_ = Value;
  view_->UpdateLayout();
}

void TSchemaViewRulers::SetPlaceHorizontal(TControlBarPlaceHorizontal Value) {
  placeH_ = Value;
  if (visible_ & vrHorizontal) view_->UpdateLayout();
}

void TSchemaViewRulers::SetPlaceVertical(TControlBarPlaceVertical Value) {
  placeV_ = Value;
  if (visible_ & vrVertical) view_->UpdateLayout();
}

void TSchemaViewRulers::SetRulerSize(std::int32_t Value) {
  size_ = Value;
  if (visible_) view_->UpdateLayout();
}

TSchemaButtonStyle TSchemaViewRulers::ButtonStyle() const { return view_->RulersButton()->ButtonStyle(); }
void TSchemaViewRulers::SetButtonStyle(TSchemaButtonStyle Value) { view_->RulersButton()->SetButtonStyle(Value); }
QImage TSchemaViewRulers::ButtonImage() const { return view_->RulersButton()->Glyph(); }
void TSchemaViewRulers::SetButtonImage(const QImage& Value) { view_->RulersButton()->SetGlyph(Value); }
QString TSchemaViewRulers::Units() const { return view_->UnitsBox()->Text(); }
void TSchemaViewRulers::SetUnits(const QString& Value) {
  view_->UnitsBox()->SetText(Value, (visible_ & vrVertical) && placeV_ == pvRight);
}
TRulerStyle TSchemaViewRulers::RulersStyle() const { return view_->HorzRuler()->Style(); }
void TSchemaViewRulers::SetRulersStyle(TRulerStyle Value) {
  view_->HorzRuler()->SetStyle(Value);
  view_->VertRuler()->SetStyle(Value);
}

// Which world axis a ruler shows, and whether its values run against the ruler's pixels.
static void RulerAxis(std::int32_t Index, std::int32_t A, std::int32_t B, bool& UseX, bool& Reversed) {
  if (Index == 0) {
    UseX = B == 0;
    Reversed = B != 0 && A == 1;
  } else {
    UseX = B != 0;
    Reversed = B == 0 ? A == 1 : true;
  }
}

void TSchemaViewRulers::UpdateRulerScale(std::int32_t Index) {
  TWorld* world = view_->GetWorld();
  TSchemaRuler* ruler = Index == 0 ? view_->HorzRuler() : view_->VertRuler();
  if (!world || !ruler) return;
  bool useX = true, reversed = false;
  RulerAxis(Index, world->GetAxisModeA(), world->GetAxisModeB(), useX, reversed);
  const TXYRect r = Normalized(world->GetDrawWorldRect());
  const double origin = useX ? origin_.X() : origin_.Y(), scale = useX ? scale_.X() : scale_.Y();
  double w0 = origin + scale * (useX ? r.X1 : r.Y1), w1 = origin + scale * (useX ? r.X2 : r.Y2);
  if (reversed) std::swap(w0, w1);
  ruler->SetWorldRange(w0, w1);
}

void TSchemaViewRulers::UpdateRulerRange(std::int32_t Index) {
  TWorld* world = view_->GetWorld();
  TSchemaRuler* ruler = Index == 0 ? view_->HorzRuler() : view_->VertRuler();
  if (!world || !ruler) return;
  const TXYRect r = Normalized(range_.XYRect());
  const bool xRange = (Index == 0) == (world->GetAxisModeB() == 0);
  if (xRange) ruler->SetRange(r.X1, r.X2);
  else ruler->SetRange(r.Y1, r.Y2);
}

void TSchemaViewRulers::Assign(const TSchemaViewRulers& Source) {
  if (&Source == this) return;
  SetVisibleRulers(Source.visible_);
  SetPlaceHorizontal(Source.placeH_);
  SetPlaceVertical(Source.placeV_);
  SetRulerSize(Source.size_);
  SetButtonStyle(Source.ButtonStyle());
  SetButtonImage(Source.ButtonImage());
}

// ---------------------------------------------------------------------------------------------
// TCustomStaticSchemaView

TCustomStaticSchemaView::TCustomStaticSchemaView(QWidget* Parent)
    : TSchemaControl(Parent), idle_(1, 1, QImage::Format_RGB32) {
  viewer_ = new TSchemaViewer(this, [this] { return buffer_.get(); });
  buffer_ = std::make_unique<TSchemaBuffer>(this, viewer_);
  hScroll_ = new TSchemaScrollBar(Qt::Horizontal, this);
  vScroll_ = new TSchemaScrollBar(Qt::Vertical, this);
  hScroll_->OnScroll = [this](TSchemaScrollBar*, std::int32_t Code, std::int32_t Pos) { HorzScrollBarScroll(Code, Pos); };
  vScroll_->OnScroll = [this](TSchemaScrollBar*, std::int32_t Code, std::int32_t Pos) { VertScrollBarScroll(Code, Pos); };
  hRuler_ = new TSchemaRuler(this, 1);
  vRuler_ = new TSchemaRuler(this, 0);
  scrollerButton_ = new TSchemaButton(this);
  rulersButton_ = new TSchemaButton(this);
  scrollerButton_->OnClick = [this](TSchemaButton*) { DoButtonClick(-1); };
  rulersButton_->OnClick = [this](TSchemaButton*) { DoButtonClick(-2); };
  units_ = new TSchemaUnits(hRuler_);
  for (QWidget* w : std::initializer_list<QWidget*>{hScroll_, vScroll_, hRuler_, vRuler_, scrollerButton_, rulersButton_})
    Place(w, false, 0, 0, 0, 0);
  idleCanvas_ = std::make_unique<TCanvas>(&idle_);
  world_ = std::make_unique<TDrawWorld>(
      idleCanvas_.get(), this, TDeviceParams{0, 0, 0},
      WorldUnitsEvents([this](TWorldUnits&, const TWorldUnitsSettings& Old) { WorldDeviceChanged(Old); },
                       [this](TWorldUnits&, const TWorldUnitsSettings& Old) { WorldMappingChanged(Old); },
                       [this](TWorldUnits&, const TWorldUnitsSettings& Old) { WorldOriginMoved(Old); }));
  scroller_ = std::make_unique<TSchemaViewScroller>(this);
  rulers_ = std::make_unique<TSchemaViewRulers>(this);
  QFont small(QStringLiteral("Small Fonts"));
  small.setPixelSize(9);
  small.setStyleHint(QFont::SansSerif);
  SetSmallFont(small);
  font_ = font();
  setFocusPolicy(Qt::StrongFocus);
  resize(32, 32);
}

TCustomStaticSchemaView::~TCustomStaticSchemaView() {
  ViewDestroying();
  // The schema must not reach a half-destroyed view.
  SetSchema(nullptr);
  ready_ = false;
  delete units_;
  delete scrollerButton_;
  delete rulersButton_;
  delete hScroll_;
  delete vScroll_;
  delete hRuler_;
  delete vRuler_;
  units_ = nullptr;
  scrollerButton_ = rulersButton_ = nullptr;
  hScroll_ = vScroll_ = nullptr;
  hRuler_ = vRuler_ = nullptr;
  delete viewer_;
  viewer_ = nullptr;
}

void TCustomStaticSchemaView::ViewDestroying() {
  ready_ = false;
  if (!firstSizeDone_ || destroyNotified_) return;
  destroyNotified_ = true;
  try {
    NotifySchema(snViewDestroy, this);
  } catch (...) {
  }
}

void TCustomStaticSchemaView::ReplaceViewer(TSchemaViewer* Viewer) {
  const TDrawTechnology technology = buffer_->Technology();
  delete viewer_;
  viewer_ = Viewer;
  buffer_ = std::make_unique<TSchemaBuffer>(this, viewer_);
  buffer_->SetTechnology(technology);
  viewer_->lower();
  viewer_->setCursor(CursorEntry(cursorId_));
  UpdateLayout();
}

void TCustomStaticSchemaView::SetSchema(TCustomStaticSchema* Value) {
  TSchemaControl::SetSchema(Value);
  InitializeView();
}

void TCustomStaticSchemaView::InitializeView() {
  if (!ready_) return;
  if (!Schema()) world_->SetMapping(TXYPt{0, 0}, 10, 0, 0);
  else Schema()->InitializeWorld(world_.get());
}

void TCustomStaticSchemaView::UpdateWorldDevice() {
  if (!ready_ || !viewer_) return;
  world_->SetDeviceRect(TRect{0, 0, viewer_->width(), viewer_->height()}, border_);
}

void TCustomStaticSchemaView::UpdateLayout() {
  if (!viewer_ || !rulers_ || !scroller_) return;
  int L = 0, T = 0, R = width(), B = height();
  const TVisibleRulers vis = rulers_->VisibleRulers();
  const int rs = rulers_->RulerSize();
  const bool fit = (!(vis & vrHorizontal) || B - T >= rs + 32) && (!(vis & vrVertical) || R - L >= rs + 32);
  const bool hVis = fit && (vis & vrHorizontal), vVis = fit && (vis & vrVertical), rCorner = hVis && vVis;
  const bool rLeft = rulers_->PlaceVertical() == pvLeft;
  if (hVis) {
    const int hl = L + (rCorner && rLeft ? rs : 0), hr = R - (rCorner && !rLeft ? rs : 0);
    if (rulers_->PlaceHorizontal() == phTop) {
      Place(hRuler_, true, hl, T, hr - hl, rs);
      hRuler_->SetPlacement(1);
      T += rs;
    } else {
      Place(hRuler_, true, hl, B - rs, hr - hl, rs);
      hRuler_->SetPlacement(3);
      B -= rs;
    }
  } else {
    Place(hRuler_, false, 0, 0, 0, 0);
  }
  if (vVis) {
    if (rLeft) {
      Place(vRuler_, true, L, T, rs, B - T);
      vRuler_->SetPlacement(0);
      L += rs;
    } else {
      Place(vRuler_, true, R - rs, T, rs, B - T);
      vRuler_->SetPlacement(2);
      R -= rs;
    }
  } else {
    Place(vRuler_, false, 0, 0, 0, 0);
  }
  Place(rulersButton_, rCorner, vRuler_->x(), hRuler_->y(), vRuler_->width(), hRuler_->height());
  if (hVis) units_->UpdateBounds((vis & vrVertical) && !rLeft);

  const bool bars = HasScrollMethod(scroller_->ScrollMethods(), smScrollbar);
  const int sw = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vScroll_);
  const int sh = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, hScroll_);
  const bool sFit = fit && (!bars || (R - L >= sw + 32 && B - T >= sh + 32));
  const bool sVis = sFit && bars;
  const bool sLeft = scroller_->PlaceVertical() == pvLeft;
  if (sVis) {
    const int hl = L + (sLeft ? sw : 0), hr = R - (sLeft ? 0 : sw);
    if (scroller_->PlaceHorizontal() == phTop) {
      Place(hScroll_, true, hl, T, hr - hl, sh);
      T += sh;
    } else {
      Place(hScroll_, true, hl, B - sh, hr - hl, sh);
      B -= sh;
    }
    if (sLeft) {
      Place(vScroll_, true, L, T, sw, B - T);
      L += sw;
    } else {
      Place(vScroll_, true, R - sw, T, sw, B - T);
      R -= sw;
    }
  } else {
    Place(hScroll_, false, 0, 0, 0, 0);
    Place(vScroll_, false, 0, 0, 0, 0);
  }
  Place(scrollerButton_, sVis, vScroll_->x(), hScroll_->y(), vScroll_->width(), hScroll_->height());

  viewer_->setGeometry(L, T, std::max(0, R - L), std::max(0, B - T));
  hRuler_->SetPixelRange(L - hRuler_->x(), R - hRuler_->x());
  const int rulerBottom = vRuler_->y() + vRuler_->height();
  vRuler_->SetPixelRange(rulerBottom - B, rulerBottom - T);
  UpdateWorldDevice();
  // The pixel ranges may have moved without any change of the world.
  rulers_->UpdateRulerScale(0);
  rulers_->UpdateRulerScale(1);
}

void TCustomStaticSchemaView::WorldMappingChanged(const TWorldUnitsSettings&) {
  NotifySchema(snWorldSettingsChanged, this);
  buffer_->RefreshAll();
  scroller_->SetupBar(0);
  scroller_->SetupBar(1);
  for (int i = 0; i < 2; ++i) {
    rulers_->UpdateRulerScale(i);
    rulers_->UpdateRulerRange(i);
  }
  DoWorldChanged(world_->GetSettings());
}

bool TCustomStaticSchemaView::ShowsLayerFittingView() {
  TCustomStaticSchema* schema = Schema();
  if (!schema) return false;
  const std::int32_t layers = schema->GetLayerCount();
  for (std::int32_t L = 0; L < layers; ++L)
    if (HasAll(schema->GetLayerAttributes(L), laVisible | laFitsView)) return true;
  return false;
}

void TCustomStaticSchemaView::WorldOriginMoved(const TWorldUnitsSettings& Old) {
  NotifySchema(snWorldSettingsChanged, this);
  // Moved pixels would carry a picture laid out to the former area along.
  if (ShowsLayerFittingView())
    buffer_->RefreshAll();
  else
    buffer_->Scroll(Old.Centre, world_->GetCentre());
  scroller_->SetupBar(0);
  scroller_->SetupBar(1);
  rulers_->UpdateRulerScale(0);
  rulers_->UpdateRulerScale(1);
  DoWorldChanged(world_->GetSettings());
}

void TCustomStaticSchemaView::WorldDeviceChanged(const TWorldUnitsSettings& Old) {
  buffer_->Resize(viewer_ ? viewer_->width() : 0, viewer_ ? viewer_->height() : 0, firstSizeDone_);
  if (!ready_ || !firstSizeDone_) return;
  const velt::ScopedFlag followingGuard(followingSize_);
  if (ZoomMode == zmCenter) world_->MoveCentre(Old.Centre);
  else world_->FitWorldRect(Old.WorldRect, Old.AxisModeA, Old.AxisModeB, nullptr, nullptr);
  if (ShowsLayerFittingView()) buffer_->RefreshAll();
}

void TCustomStaticSchemaView::DoBeginPaint(TDrawType DrawType) {
  if (OnBeginPaint) OnBeginPaint(this, DrawType);
}

void TCustomStaticSchemaView::DoEndPaint(TDrawType DrawType) {
  if (OnEndPaint) OnEndPaint(this, DrawType);
}

void TCustomStaticSchemaView::DoButtonClick(TSchemaButtonID ButtonID) {
  if (OnButtonClick) OnButtonClick(this, ButtonID);
}

void TCustomStaticSchemaView::DoWorldChanged(const TWorldUnitsSettings& Settings) {
  if (OnWorldChanged) OnWorldChanged(this, Settings);
}

void TCustomStaticSchemaView::KeyDown(std::uint16_t& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
  const bool alt = Shift & Qt::AltModifier, shift = Shift & Qt::ShiftModifier;
  const std::int32_t back = alt ? scToStart : shift ? scPageBack : scLineBack;
  const std::int32_t forward = alt ? scToEnd : shift ? scPageForward : scLineForward;
  switch (Key) {
    case VK_LEFT: scroller_->HorzScroll(smKey, back, 0); break;
    case VK_RIGHT: scroller_->HorzScroll(smKey, forward, 0); break;
    case VK_UP: scroller_->VertScroll(smKey, back, 0); break;
    case VK_DOWN: scroller_->VertScroll(smKey, forward, 0); break;
    default: break;
  }
}

void TCustomStaticSchemaView::Perform(std::uint32_t Msg, std::int32_t WParam, std::int32_t) {
  if (Msg == WM_VGL_BEGINDRAW) DoBeginPaint(static_cast<TDrawType>(WParam));
  else if (Msg == WM_VGL_ENDDRAW) DoEndPaint(static_cast<TDrawType>(WParam));
}

void TCustomStaticSchemaView::HorzScrollBarScroll(std::int32_t ScrollCode, std::int32_t Pos) {
  const TScrollBarMapping& b = scroller_->Bar(0);
  if (ScrollCode == scThumbPosition || ScrollCode == scThumbTrack)
    // A bar without a scale cannot move: its one position is the start.
    scroller_->HorzScroll(smScrollbar, ScrollCode, b.Scale != 0 ? (Pos - b.Offset) / b.Scale : b.StartCentre);
  else if (ScrollCode >= scLineBack && ScrollCode <= scToEnd)
    scroller_->HorzScroll(smScrollbar, ScrollCode, 0);
}

void TCustomStaticSchemaView::VertScrollBarScroll(std::int32_t ScrollCode, std::int32_t Pos) {
  const TScrollBarMapping& b = scroller_->Bar(1);
  if (ScrollCode == scThumbPosition || ScrollCode == scThumbTrack)
    scroller_->VertScroll(smScrollbar, ScrollCode, b.Scale != 0 ? (Pos - b.Offset) / b.Scale : b.StartCentre);
  else if (ScrollCode >= scLineBack && ScrollCode <= scToEnd)
    scroller_->VertScroll(smScrollbar, ScrollCode, 0);
}

void TCustomStaticSchemaView::SetPaperColor(TColor Value) {
  if (Value == paperColor_) return;
  paperColor_ = Value;
  buffer_->RefreshAll();
}

bool TCustomStaticSchemaView::InvalidateWorldRect(const TXYRect& Rect) {
  buffer_->InvalidateRect(Rect);
  return true;
}

void TCustomStaticSchemaView::SetBorderSize(const TXYRect& MM) {
  border_ = MM;
  UpdateWorldDevice();
}

void TCustomStaticSchemaView::SetSmallFont(const QFont& Value) {
  smallFont_ = Value;
  hRuler_->setFont(smallFont_);
  vRuler_->setFont(smallFont_);
}

void TCustomStaticSchemaView::SetCursorId(std::int32_t Value) {
  cursorId_ = Value;
  if (viewer_) viewer_->setCursor(CursorEntry(Value));
}

void TCustomStaticSchemaView::SetFilterRulerLabels(const TEventSchemaRulerFilterLabels& Handler) {
  hRuler_->OnFilterLabels = Handler;
  vRuler_->OnFilterLabels = Handler;
  hRuler_->Redraw(true);
  vRuler_->Redraw(true);
}

// No exception may leave a Qt event handler: a failing schema leaves the view as it was.
void TCustomStaticSchemaView::resizeEvent(QResizeEvent* Event) {
  TSchemaControl::resizeEvent(Event);
  const velt::ScopedFlag followingGuard(followingSize_);
  try {
    // The first size is the moment the view's window is there for good.
    if (!firstSizeDone_) NotifySchema(snViewCreate, this);
    ready_ = true;
    UpdateLayout();
    if (!firstSizeDone_) {
      firstSizeDone_ = true;
      InitializeView();
      buffer_->RefreshAll();
    }
  } catch (...) {
  }
}

void TCustomStaticSchemaView::focusInEvent(QFocusEvent* Event) {
  TSchemaControl::focusInEvent(Event);
  try {
    NotifySchema(snViewSetFocus, this);
  } catch (...) {
  }
}

void TCustomStaticSchemaView::focusOutEvent(QFocusEvent* Event) {
  TSchemaControl::focusOutEvent(Event);
  try {
    NotifySchema(snViewKillFocus, this);
  } catch (...) {
  }
}

void TCustomStaticSchemaView::keyPressEvent(QKeyEvent* Event) {
  try {
    std::uint16_t key = VirtualKeyOf(Event->key());
    KeyDown(key, Event->modifiers());
  } catch (...) {
  }
}

void TCustomStaticSchemaView::changeEvent(QEvent* Event) {
  TSchemaControl::changeEvent(Event);
  if (Event->type() == QEvent::FontChange) font_ = font();
}

}  // namespace velt
