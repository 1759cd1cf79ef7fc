/*
 * Connects the values-along-a-line windows to the main window through a shared host of callbacks.
 * A window asks the host to start a graphic entry, either a pick of a model line or the drawing of
 * a segment; the main window remembers it in PickForm until the entry ends. The windows' markers
 * are added to the main drawing through a chained ResultMarkers callback. The callbacks hold a
 * reference to the main window, so RemoveLineValuesHost has to run before that window goes.
 */
#include "DS_Form_MainLineValues.h"

#include "DS_Desktop.h"
#include "DS_Form_HodnotyNaLinii.h"
#include "DS_Form_Main.h"
#include "DS_ModelLayers.h"
#include "DS_ResultLayers.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "RCDesktop.h"

#include <string>
#include <vector>

namespace velt::plate {

namespace {

// A layer of the main drawing (nil while the drawing has none of that index).
TCustomGDESchemaLayer* LayerAt(TForm_Main& Main, std::int32_t Index) {
  if (!Main.GDESchema || Index >= Main.GDESchema->Layers().Count()) return nullptr;
  return Main.GDESchema->Layers().GetLayer(Index);
}

}  // namespace

void InstallLineValuesHost(TForm_Main& Main) {
  TLineValuesHost& host = LineValuesHost();
  host.Model = [&Main] { return Main.Model(); };
  host.InvalidateMarkers = [&Main] {
    // The layer is tested first because the drawing may not have it yet.
    if (LayerAt(Main, kLayerPrubehyNaLinii)) Main.GDESchema->InvalidateLayer(kLayerPrubehyNaLinii);
  };
  host.UpdateDrawing = [&Main] {
    if (Main.GDESchema) Main.GDESchema->Update();
  };
  // True means that the entry is running and Window waits for it. Every refusal comes before
  // PickForm is set, so a false leaves the previous waiting window in place.
  host.StartEntry = [&Main](TForm_HodnotyNaLinii* Window, bool Line) {
    if (!Main.GDEAdmin || !Main.GDESchema) return false;
    TCustomGDESchemaLayer* layer = nullptr;
    TGDESchemaLayerMode* mode = nullptr;
    if (Line) {
      layer = LayerAt(Main, kLayerLinie);
      if (!layer || kModeVyberLiniePrubehu >= layer->UserModes().Count()) return false;
      mode = layer->UserModes().Items(kModeVyberLiniePrubehu);
    } else {
      // A segment is entered with the layer's current mode, so mode stays null; the administrator
      // is told instead to take a plain line and only to add.
      layer = LayerAt(Main, kLayerPrubehyNaLinii);
      if (!layer) return false;
      Main.GDEAdmin->SetEntryLinieKind(lkLine);
      Main.GDEAdmin->SetEntryLinieMethod(lmAddOnly);
    }
    Main.PickForm = Window;
    layer->Activate();
    if (mode) layer->SetCurrentMode(mode);
    Main.GDEAdmin->SetMode(3);
    return true;
  };
  host.ResetEntry = [&Main] {
    if (Main.GDEAdmin) Main.GDEAdmin->ResetMode();
  };
  host.EndEntry = [&Main](TForm_HodnotyNaLinii* Window) {
    // A window may end only its own entry. If another one is waiting, or the administrator has
    // left mode 3, the running work is not disturbed.
    if (Main.GDEAdmin && Main.PickForm == Window && Main.GDEAdmin->GetMode() == 3) Main.GDEAdmin->ResetMode();
  };
  host.SettingsAdmin = [&Main] { return Main.SettingsAdminHodnotyNaLinii; };
  host.ActivationMonitor = [&Main] { return Main.ActivationMonitor.get(); };
  // The markers of the windows on the main drawing, after those of the other result windows.
  Main.ResultMarkers = [&Main, others = Main.ResultMarkers](std::vector<TResultMarker>& Points,
                                                           std::vector<TResultMarker>& Lines) {
    if (others) others(Points, Lines);
    if (!Main.DesktopPost) return;
    for (std::int32_t i = 0; i < Main.DesktopPost->ItemCount(); ++i)
      if (auto* w = dynamic_cast<TForm_HodnotyNaLinii*>(Main.DesktopPost->Items(i)->Form()))
        if (TResultMarker m; w->Marker(m)) Lines.push_back(m);
  };
}

// An empty host replaces the callbacks and with them the references to the main window.
void RemoveLineValuesHost() { LineValuesHost() = TLineValuesHost{}; }

void NewLineValuesWindow(TForm_Main& Main) {
  if (Main.ProcessorMode == 2 && Main.DesktopPost)
    Main.DesktopPost->AddItem(TItem_HodnotyNaLinii::StaticClass(), TForm_HodnotyNaLinii::FormClass(), 0);
}

// The record points to the window's graph and view without owning them, so it has to be used while
// the window lives.
TDSLineWindow PrintedLineValuesOf(const TForm_Main& Main, TForm_HodnotyNaLinii& Window) {
  TDSLineWindow w;
  w.Model = Main.Model();
  Window.GetResultSource(w.ResultKind, w.ResultNumber);
  w.LineNumber = Window.GetLineNumber();
  TXYPt p1, p2;
  Window.GetSegment(p1, p2);
  w.X1 = p1.X;
  w.Y1 = p1.Y;
  w.X2 = p2.X;
  w.Y2 = p2.Y;
  w.Graph = &Window.GV_Main->GraphSchema();
  w.GraphView = Window.GV_Main;
  return w;
}

}  // namespace velt::plate
