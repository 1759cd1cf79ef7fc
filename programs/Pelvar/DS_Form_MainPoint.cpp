// The main window's side of the value-at-a-point windows: their host hooks, the new window of the
// window menu and the pick of a node on the drawing for the window that waits for it.
#include "DS_Form_Main.h"

#include "DS_Data.h"
#include "DS_Desktop.h"
#include "DS_Form_HodnotaVBode.h"
#include "DS_Items.h"
#include "DS_ModelLayers.h"
#include "DS_ResultLayers.h"
#include "RCEdits.h"
#include "GDEAdmin.h"
#include "GDESchem.h"

#include <QToolButton>

namespace velt::plate {

namespace {

constexpr char kNodePickMode[] = "VyberStycnikuHodnoty";

// The layer that marks the windows' points on the drawing and takes the point entered for one.
constexpr char kPointLayer[] = "HodnotyVBode";

TCustomGDESchemaLayer* PointLayer(TCustomGDESchema& Schema) {
  for (std::int32_t i = 0; i < Schema.Layers().Count(); ++i)
    if (Schema.Layers().GetLayer(i)->Name() == kPointLayer) return Schema.Layers().GetLayer(i);
  return nullptr;
}

TGDESchemaLayerUserMode* NodePickMode(TCustomGDESchemaLayer& Layer) {
  for (std::int32_t i = 0; i < Layer.UserModes().Count(); ++i)
    if (Layer.UserModes().Items(i)->Name() == kNodePickMode) return Layer.UserModes().Items(i);
  return nullptr;
}

}  // namespace

void TForm_Main::InstallPointWindows() {
  TPointWindowHost& h = PointWindowHost();
  h.Model = [this] { return Model(); };
  h.SettingsAdmin = [this] { return SettingsAdminHodnotyVBode; };
  h.Monitor = [this] { return ActivationMonitor.get(); };
  h.LastResultSource = [this](std::int32_t& Kind, std::int32_t& Number) {
    Kind = Number = 0;
    if (TItem_Post* item = LastResultView ? LastResultView->PostItem() : nullptr) {
      Kind = item->Settings->ResultKind;
      Number = item->Settings->ResultNumber;
    }
  };
  h.RedrawMarks = [this] {
    if (GDESchema) GDESchema->Refresh();
  };
  h.GraphicEntry = [this](TForm_HodnotaVBode& Window, bool Node, bool Start) {
    GDEAdmin->ResetMode();
    if (!Start) return;
    TCustomGDESchemaLayer* layer =
        !Node ? PointLayer(*GDESchema)
        : kLayerStycniky < GDESchema->Layers().Count() ? GDESchema->Layers().GetLayer(kLayerStycniky)
                                                        : nullptr;
    TGDESchemaLayerMode* mode = nullptr;
    if (layer) mode = Node ? static_cast<TGDESchemaLayerMode*>(NodePickMode(*layer)) : layer->AddMode();
    if (!mode) {
      // No layer takes the entry: the window's button goes up again.
      (Node ? Window.TB_VyberGraficky : Window.TB_EditGraficky)->setChecked(false);
      return;
    }
    PickForm = &Window;
    layer->Activate();
    layer->SetCurrentMode(mode);
    GDEAdmin->SetMode(3);
  };
  // The marks of the windows' points on the result views: "H" and the window's number, which its
  // caption ends with; a window with neither a node nor a point has none. Marks of other windows
  // given before stay.
  ResultMarkers = [this, others = ResultMarkers](std::vector<TResultMarker>& Points,
                                                 std::vector<TResultMarker>& Lines) {
    if (others) others(Points, Lines);
    if (!DesktopPost || !FModel) return;
    for (std::int32_t i = 0; i < DesktopPost->ItemCount(); ++i) {
      auto* window = dynamic_cast<TForm_HodnotaVBode*>(DesktopPost->Items(i)->Form());
      if (!window || !window->Item()) continue;
      TResultMarker mark;
      mark.Number = window->Item()->Caption().section(QLatin1Char(' '), -1).toInt();
      if (const std::int32_t number = window->GetNodeNumber(); number != 0) {
        const TDSStycnik* node = FModel->NodeByNumber(number);
        if (!node) continue;
        mark.A = node->Point;
      } else if (!window->FE_X->text().isEmpty()) {
        mark.A = window->GetValuePoint();
      } else {
        continue;
      }
      Points.push_back(mark);
    }
  };
  h.Closing = [this](TForm_HodnotaVBode& Window) {
    if (PickForm.data() != &Window) return;
    PickForm = nullptr;
    if (GDEAdmin) GDEAdmin->ResetMode();
  };

  // The pick of a node for the window that waits for one, unless the result layers brought the
  // node layer's pick mode already (it hands the node to this window too).
  if (kLayerStycniky < GDESchema->Layers().Count() && !NodePickMode(*GDESchema->Layers().GetLayer(kLayerStycniky))) {
    TCustomGDESchemaLayer* nodes = GDESchema->Layers().GetLayer(kLayerStycniky);
    TGDESchemaLayerUserMode* mode = nodes->UserModes().Add();
    mode->SetName(kNodePickMode);
    mode->Cursor = 3;
    mode->ActiveCursor = 4;
    mode->OnModeMouseClick = [this](TGDESchemaLayerUserMode*, TSchemaControl*, std::int32_t Item, TMouseButton,
                                    TShiftState, TXYPt, bool& Continue) {
      Continue = true;
      auto* window = qobject_cast<TForm_HodnotaVBode*>(PickForm.data());
      auto* node = FModel ? dynamic_cast<TDSStycnik*>(FModel->Nodes->ItemOrNil(Item)) : nullptr;
      if (window && node) window->NodePicked(node->Number);
    };
  }
  // The point entered on the drawing goes to the window that waits for it.
  if (TCustomGDESchemaLayer* points = PointLayer(*GDESchema)) {
    auto added = points->OnItemAdd;
    points->OnItemAdd = [this, added](TCustomGDESchemaLayer* Layer, const TItemAddInfo& Info) {
      if (added) added(Layer, Info);
      if (auto* window = qobject_cast<TForm_HodnotaVBode*>(PickForm.data())) window->PointEntered(Info.Pt);
    };
  }
  // Leaving the entry lets the waiting window's buttons go up.
  auto previous = GDEAdmin->OnCleanupMode;
  GDEAdmin->OnCleanupMode = [this, previous](TCustomGDEAdmin* Admin, const TGDEModeInfo& Info, bool Destroying) {
    auto* window = qobject_cast<TForm_HodnotaVBode*>(PickForm.data());
    if (previous) previous(Admin, Info, Destroying);
    if (window && !Destroying && (Info.Mode == 3 || Info.Mode == 4)) {
      window->TB_EditGraficky->setChecked(false);
      window->TB_VyberGraficky->setChecked(false);
    }
  };
}

void TForm_Main::NewPointWindowExecute() {
  if (ProcessorMode == 2) DesktopPost->AddItem(TItem_HodnotaVBode::StaticClass(), TForm_HodnotaVBode::FormClass(), 0);
}

}  // namespace velt::plate
