#include "VGLViewS.h"

#include <QResizeEvent>

namespace velt {

TCustomStaticSchemaView::TCustomStaticSchemaView(QWidget* Parent)
    : TSchemaControl(Parent), idle_(1, 1, QImage::Format_RGB32) {
  viewer_ = new TSchemaViewer(this, [this] { return buffer_.get(); });
  buffer_ = std::make_unique<TSchemaBuffer>(this, viewer_);
  idleCanvas_ = std::make_unique<TCanvas>(&idle_);
  world_ = std::make_unique<TDrawWorld>(
      idleCanvas_.get(), this, TDeviceParams{0, 0, 0},
      WorldUnitsEvents([this](TWorldUnits&, const TWorldUnitsSettings& Old) { WorldDeviceChanged(Old); },
                       [this](TWorldUnits&, const TWorldUnitsSettings& Old) { WorldMappingChanged(Old); },
                       [this](TWorldUnits&, const TWorldUnitsSettings& Old) { WorldOriginMoved(Old); }));
  setFocusPolicy(Qt::StrongFocus);
  resize(32, 32);
}

TCustomStaticSchemaView::~TCustomStaticSchemaView() {
  // The schema must not reach a half-destroyed view.
  SetSchema(nullptr);
  ready_ = false;
  delete viewer_;
  viewer_ = nullptr;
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
  if (!viewer_) return;
  viewer_->setGeometry(0, 0, width(), height());
  UpdateWorldDevice();
}

void TCustomStaticSchemaView::WorldMappingChanged(const TWorldUnitsSettings&) {
  NotifySchema(snWorldSettingsChanged, this);
  buffer_->RefreshAll();
  DoWorldChanged(world_->GetSettings());
}

void TCustomStaticSchemaView::WorldOriginMoved(const TWorldUnitsSettings& Old) {
  NotifySchema(snWorldSettingsChanged, this);
  buffer_->Scroll(Old.Centre, world_->GetCentre());
  DoWorldChanged(world_->GetSettings());
}

void TCustomStaticSchemaView::WorldDeviceChanged(const TWorldUnitsSettings& Old) {
  buffer_->Resize(viewer_ ? viewer_->width() : 0, viewer_ ? viewer_->height() : 0, firstSizeDone_);
  if (!ready_ || !firstSizeDone_) return;
  if (ZoomMode == zmCenter) world_->MoveCentre(Old.Centre);
  else world_->FitWorldRect(Old.WorldRect, Old.AxisModeA, Old.AxisModeB, nullptr, nullptr);
}

void TCustomStaticSchemaView::DoBeginPaint(TDrawType DrawType) {
  if (OnBeginPaint) OnBeginPaint(this, DrawType);
}

void TCustomStaticSchemaView::DoEndPaint(TDrawType DrawType) {
  if (OnEndPaint) OnEndPaint(this, DrawType);
}

void TCustomStaticSchemaView::DoWorldChanged(const TWorldUnitsSettings& Settings) {
  if (OnWorldChanged) OnWorldChanged(this, Settings);
}

void TCustomStaticSchemaView::Perform(std::uint32_t Msg, std::int32_t WParam, std::int32_t) {
  if (Msg == WM_VGL_BEGINDRAW) DoBeginPaint(static_cast<TDrawType>(WParam));
  else if (Msg == WM_VGL_ENDDRAW) DoEndPaint(static_cast<TDrawType>(WParam));
}

void TCustomStaticSchemaView::SetPaperColor(TColor Value) {
  if (Value == paperColor_) return;
  paperColor_ = Value;
  buffer_->RefreshAll();
}

void TCustomStaticSchemaView::SetBorderSize(const TXYRect& MM) {
  border_ = MM;
  UpdateWorldDevice();
}

// No exception may leave a Qt event handler: a failing schema leaves the view as it was.
void TCustomStaticSchemaView::resizeEvent(QResizeEvent* Event) {
  TSchemaControl::resizeEvent(Event);
  try {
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

}  // namespace velt
