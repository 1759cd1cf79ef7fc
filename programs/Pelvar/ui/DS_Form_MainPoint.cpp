// The main window's side of the value-at-a-point windows: their host hooks, their markers on the
// drawing and the new window of the window menu. A node picked or a point entered on the drawing
// reaches the waiting window through the result layers' picks.
#include "DS_Form_Main.h"

#include "DS_Data.h"
#include "DS_Desktop.h"
#include "DS_Form_HodnotaVBode.h"
#include "DS_ModelLayers.h"
#include "DS_ResultLayers.h"
#include "GDEAdmin.h"
#include "GDESchem.h"

#include <QToolButton>

namespace velt::plate {

void TForm_Main::InstallPointWindows() {
  TPointWindowHost& h = PointWindowHost();
  h.Model = [this] { return Model(); };
  h.SettingsAdmin = [this] { return SettingsAdminHodnotyVBode; };
  h.Monitor = [this] { return ActivationMonitor.get(); };
  h.RedrawMarks = [this] {
    if (GDESchema) GDESchema->Refresh();
  };
  h.GraphicEntry = [this](TForm_HodnotaVBode& Window, bool Node, bool Start) {
    GDEAdmin->ResetMode();
    if (!Start) return;
    const std::int32_t index = Node ? kLayerStycniky : kLayerHodnotyVBode;
    TCustomGDESchemaLayer* layer = index < GDESchema->Layers().Count() ? GDESchema->Layers().GetLayer(index) : nullptr;
    TGDESchemaLayerMode* mode = nullptr;
    if (layer && Node && kModeVyberStycnikuHodnoty < layer->UserModes().Count())
      mode = layer->UserModes().Items(kModeVyberStycnikuHodnoty);
    else if (layer && !Node)
      mode = layer->AddMode();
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
  h.Closing = [this](TForm_HodnotaVBode& Window) {
    if (PickForm.data() != &Window) return;
    PickForm = nullptr;
    if (GDEAdmin) GDEAdmin->ResetMode();
  };

  // The windows' markers on the main drawing, beside those of the other result windows.
  ResultMarkers = [this, others = ResultMarkers](std::vector<TResultMarker>& Points, std::vector<TResultMarker>& Lines) {
    if (others) others(Points, Lines);
    if (!DesktopPost) return;
    for (std::int32_t i = 0; i < DesktopPost->ItemCount(); ++i)
      if (auto* w = dynamic_cast<TForm_HodnotaVBode*>(DesktopPost->Items(i)->Form()))
        if (TResultMarker m; w->Marker(m)) Points.push_back(m);
  };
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
