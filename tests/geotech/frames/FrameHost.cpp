#include "FrameHost.h"

namespace velt::test {

VELT_DEFINE_CLASS(THostFaze, TQLFaze)
VELT_DEFINE_CLASS(THostDocument, TQLBase)

void RegisterHostClasses() {
  static const bool registered = [] {
    RegisterPersistentClasses({THostFaze::StaticClass(), THostDocument::StaticClass()});
    return true;
  }();
  (void)registered;
}

TFrameHost::TFrameHost() {
  RegisterHostClasses();
  Window.resize(700, 420);
  auto* layout = new QHBoxLayout(&Window);
  layout->setContentsMargins(0, 0, 0, 0);
  Panel = new QWidget(&Window);
  Panel->setObjectName(QStringLiteral("TD_Right"));
  Panel->setFixedWidth(460);
  auto* panelLayout = new QVBoxLayout(Panel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Panel);
  View.setParent(&Window);
  layout->addWidget(&View);

  // Form creation: the common layer first, its settings first on the desktop.
  Schema.OnInitializeWorld = [](TCustomStaticSchema*, TWorld* W) {
    TRect d;
    TXYRect m;
    W->GetDeviceRect(d, m);
    // Geotechnical drawings have y upward.
    W->SetMapping(TXYPt{0, 0}, W->GetMMPerPixel().X, 0, 0);
  };
  Common = static_cast<TLayer_Common*>(Schema.Layers().AddLayer(TLayer_Common::StaticClass()));
  LayerCommon = Common;
  Desktop.Add(Common->Settings.get());
  Admin.SetGDESchema(&Schema);
  View.SetSchema(&Client);
  Client.SetGDEAdmin(&Admin);
  Admin.SetActiveClient(&Client);

  auto document = std::make_unique<THostDocument>();
  document->GetFazeList().Add(new THostFaze(document.get()));
  document->AktFaze = document->GetFazeList().GetFaze(1);
  SetDocument(std::move(document));

  SettingsMode.ShowsWholeModel = true;
  SettingsMode.Layers = {Common};
  SettingsMode.SetLayersFrame = [this](QWidget* F) { Common->Frame = static_cast<TSubForm_NastaveniKresby*>(F); };
}

TFrameHost::~TFrameHost() {
  LeaveMode();
  Client.SetGDEAdmin(nullptr);
  View.SetSchema(nullptr);
  Admin.SetGDESchema(nullptr);
  if (LayerCommon == Common) LayerCommon = nullptr;
}

void TFrameHost::SetDocument(std::unique_ptr<THostDocument> Value) {
  Document = std::move(Value);
  if (auto* frame = dynamic_cast<TQelFrame*>(Frame)) frame->SetDocument(Document.get());
  ApplyPaperColor({&View}, &Schema);
}

void LeaveInputMode(QWidget*& Frame, TInputMode*& Mode) {
  if (!Frame) return;
  if (Mode && Mode->SetLayersFrame) Mode->SetLayersFrame(nullptr);
  Frame->hide();
  delete Frame;
  Frame = nullptr;
  Mode = nullptr;
}

void TFrameHost::LeaveMode() { LeaveInputMode(Frame, Mode); }

bool TFrameHost::SelectMode(TInputMode& NewMode) {
  return SwitchInputMode(Schema, Panel, Frame, Mode, NewMode, Document.get(),
                         [this](TQelFrame& F) { F.SetSchema(&Schema, &Admin, &View); });
}

bool SwitchInputMode(TGDESchema& Schema, QWidget* Panel, QWidget*& Frame, TInputMode*& Mode, TInputMode& NewMode,
                     TQLBase* Document, const std::function<void(TQelFrame&)>& Bind) {
  if (Frame) {
    if (auto* frame = dynamic_cast<TQelFrame*>(Frame); frame && !frame->CanLeave()) return false;
    if (!CheckControlsValid(Frame)) return false;
  }
  LeaveInputMode(Frame, Mode);
  Frame = NewMode.CreateFrame(Panel);
  Frame->hide();
  Panel->layout()->addWidget(Frame);
  if (auto* frame = dynamic_cast<TQelFrame*>(Frame)) {
    frame->SetDocument(Document);
    if (Bind) Bind(*frame);
  }
  if (NewMode.SetLayersFrame) NewMode.SetLayersFrame(Frame);
  Mode = &NewMode;
  Frame->show();

  const std::int32_t last = Schema.Layers().Count() - 1;
  for (auto it = NewMode.Layers.rbegin(); it != NewMode.Layers.rend(); ++it) (*it)->SetIndex(last);
  for (std::int32_t i = 0; i <= last; ++i)
    if (auto* layer = dynamic_cast<TQelLayer*>(Schema.Layers().GetLayer(i))) {
      layer->SetActive(false);
      layer->SetAttributes(layer->Attributes() & ~laMouseButton);
    }
  for (TQelLayer* layer : NewMode.Layers) layer->SetActive(true);
  if (!NewMode.Layers.empty())
    NewMode.Layers.front()->SetAttributes(NewMode.Layers.front()->Attributes() | laMouseButton);
  KreslitZadani = NewMode.ShowsWholeModel;
  return true;
}

bool TFrameHost::SelectSettingsMode(std::int32_t ProgramKind) {
  SettingsMode.CreateFrame = [this, ProgramKind](QWidget* Parent) -> QWidget* {
    auto frame = std::make_unique<TSubForm_NastaveniKresby>(Parent);
    frame->Views = {&View};
    frame->Setup(&Schema, &Desktop, Document.get(), ProgramKind);
    return frame.release();
  };
  return SelectMode(SettingsMode);
}

}  // namespace velt::test
