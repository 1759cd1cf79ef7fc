/*
 * Sets up one schema, its administrator and two clients with their views in a single window, swaps
 * input modes in the panel underneath, and takes pictures of either view. The order matters at
 * both ends: clients join the administrator before one is made active, and the destructor leaves
 * the mode before it cuts those links.
 */
#include "VizivFrameHost.h"

#include <QCoreApplication>
#include <QHBoxLayout>

using namespace velt;

namespace yselttest {

TVizivFrameHost::TVizivFrameHost() {
  Window.resize(1000, 640);
  auto* layout = new QVBoxLayout(&Window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* views = new QHBoxLayout;
  ViewRez.setParent(&Window);
  ViewPudorys.setParent(&Window);
  views->addWidget(&ViewRez);
  views->addWidget(&ViewPudorys);
  layout->addLayout(views, 1);
  Panel = new QWidget(&Window);
  Panel->setObjectName(QStringLiteral("TW_Edit"));
  Panel->setFixedHeight(250);
  auto* panelLayout = new QVBoxLayout(Panel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Panel);

  // The abutment's drawings have y downwards.
  Schema.OnInitializeWorld = [](TCustomStaticSchema*, TWorld* W) {
    W->SetMapping(TXYPt{0, 0}, W->GetMMPerPixel().X, 1, 0);
  };
  Common = static_cast<TLayer_Common*>(Schema.Layers().AddLayer(TLayer_Common::StaticClass()));
  LayerCommon = Common;
  Desktop.Add(Common->Settings.get());
  Admin.SetGDESchema(&Schema);
  ViewRez.SetSchema(&ClientRez);
  ViewPudorys.SetSchema(&ClientPudorys);
  ClientRez.SetGDEAdmin(&Admin);
  ClientPudorys.SetGDEAdmin(&Admin);
  Admin.SetActiveClient(&ClientRez);
  Document.Loaded();
  ApplyPaperColor({&ViewRez, &ViewPudorys}, &Schema);

  SettingsMode.ShowsWholeModel = true;
  SettingsMode.Layers = {Common};
  SettingsMode.SetLayersFrame = [this](QWidget* F) { Common->Frame = static_cast<TSubForm_NastaveniKresby*>(F); };
}

TVizivFrameHost::~TVizivFrameHost() {
  LeaveMode();
  ClientRez.SetGDEAdmin(nullptr);
  ClientPudorys.SetGDEAdmin(nullptr);
  ViewRez.SetSchema(nullptr);
  ViewPudorys.SetSchema(nullptr);
  Admin.SetGDESchema(nullptr);
  // The global is cleared only while it still points at this host's layer, so another host that
  // has set it since keeps its own.
  if (LayerCommon == Common) LayerCommon = nullptr;
  KreslitZadani = false;
}

void TVizivFrameHost::LeaveMode() { test::LeaveInputMode(Frame, Mode); }

bool TVizivFrameHost::SelectMode(test::TInputMode& NewMode) {
  return test::SwitchInputMode(Schema, Panel, Frame, Mode, NewMode, &Document,
                               [this](TQelFrame& F) { F.SetSchema(&Schema, &Admin, &ViewRez); });
}

bool TVizivFrameHost::SelectSettingsMode() {
  SettingsMode.CreateFrame = [this](QWidget* Parent) -> QWidget* {
    // The pointer owns the frame until all pages are in, so an exception from Setup or AddPages
    // frees it; release then hands it to the mode.
    auto frame = std::make_unique<TSubForm_NastaveniKresby>(Parent);
    frame->Views = {&ViewRez, &ViewPudorys};
    frame->Setup(&Schema, &Desktop, &Document, Document.GetProgramKind());
    if (AddPages) AddPages(*frame);
    return frame.release();
  };
  return SelectMode(SettingsMode);
}

QImage TVizivFrameHost::Image(TSchemaView& View, const TXYRect& Rect) {
  // The first picture shows the window and lets its events run, so the views have their laid-out
  // size before Rect is fitted to them.
  if (!Window.isVisible()) {
    Window.show();
    QCoreApplication::processEvents();
  }
  View.GetWorld()->FitWorldRectKeepAxes(Rect);
  Schema.InvalidateAll();
  Schema.Update();
  QCoreApplication::processEvents();
  View.Buffer().Flush();
  // The copy is deep, so a later repaint leaves pictures already taken unchanged and two of them
  // can be compared.
  return View.Buffer().ScreenImage().copy();
}

QImage TVizivFrameHost::Section(const TXYRect& Rect) { return Image(ViewRez, Rect); }
QImage TVizivFrameHost::Plan(const TXYRect& Rect) { return Image(ViewPudorys, Rect); }

}  // namespace yselttest
