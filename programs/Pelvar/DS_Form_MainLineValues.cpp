/*
 * Links the windows that plot values along a line with the main window through one shared table of
 * functions, the one LineValuesHost() returns. Installing fills the table with lambdas through
 * which those windows reach the model, the markers and the graphic entry. The lambdas hold the
 * main window by reference, so the table has to be cleared before that window is destroyed. The
 * remaining functions open a new window of this kind and gather what is needed to print one.
 */
#include "DS_Form_MainLineValues.h"

#include "DS_Desktop.h"
#include "DS_Form_HodnotyNaLinii.h"
#include "DS_Form_Main.h"
#include "DS_ModelLayers.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "RCDesktop.h"

#include <string>

namespace velt::plate {

namespace {

constexpr char kMarkersLayer[] = "PrubehyNaLinii";
constexpr char kLinePickMode[] = "VyberLiniePrubehu";

// The first layer with exactly this name wins; a missing schema or an unknown name gives nullptr,
// which callers treat as nothing to do or as a refusal.
TCustomGDESchemaLayer* LayerNamed(TForm_Main& Main, const std::string& Name) {
  if (!Main.GDESchema) return nullptr;
  TGDESchemaLayers& layers = Main.GDESchema->Layers();
  for (std::int32_t i = 0; i < layers.Count(); ++i)
    if (TCustomGDESchemaLayer* layer = layers.GetLayer(i); layer && layer->Name() == Name) return layer;
  return nullptr;
}

TGDESchemaLayerMode* UserModeNamed(TCustomGDESchemaLayer& Layer, const std::string& Name) {
  for (std::int32_t i = 0; i < Layer.UserModes().Count(); ++i)
    if (Layer.UserModes().Items(i)->Name() == Name) return Layer.UserModes().Items(i);
  return nullptr;
}

}  // namespace

void InstallLineValuesHost(TForm_Main& Main) {
  TLineValuesHost& host = LineValuesHost();
  host.Model = [&Main] { return Main.Model(); };
  host.InvalidateMarkers = [&Main] {
    if (TCustomGDESchemaLayer* layer = LayerNamed(Main, kMarkersLayer))
      Main.GDESchema->InvalidateLayer(Main.GDESchema->Layers().IndexOf(layer));
  };
  host.UpdateDrawing = [&Main] {
    if (Main.GDESchema) Main.GDESchema->Update();
  };
  // Line true picks an existing line through the line layer's pick mode; false lets the user draw
  // a new segment on the marker layer. Each refusal returns before PickForm, the active layer or
  // the mode changes, so a false answer leaves a running entry as it was.
  host.StartEntry = [&Main](TForm_HodnotyNaLinii* Window, bool Line) {
    if (!Main.GDEAdmin || !Main.GDESchema) return false;
    TCustomGDESchemaLayer* layer = nullptr;
    TGDESchemaLayerMode* mode = nullptr;
    if (Line) {
      if (kLayerLinie >= Main.GDESchema->Layers().Count()) return false;
      layer = Main.GDESchema->Layers().GetLayer(kLayerLinie);
      mode = UserModeNamed(*layer, kLinePickMode);
      if (!mode) return false;
    } else {
      layer = LayerNamed(Main, kMarkersLayer);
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
  // Ends the entry only for the window that started it: if window A waits for a pick and window B
  // ends its own, A's entry goes on.
  host.EndEntry = [&Main](TForm_HodnotyNaLinii* Window) {
    if (Main.GDEAdmin && Main.PickForm == Window && Main.GDEAdmin->GetMode() == 3) Main.GDEAdmin->ResetMode();
  };
  host.SettingsAdmin = [&Main] { return Main.SettingsAdminHodnotyNaLinii; };
  host.ActivationMonitor = [&Main] { return Main.ActivationMonitor.get(); };
}

void RemoveLineValuesHost() { LineValuesHost() = TLineValuesHost{}; }

void NewLineValuesWindow(TForm_Main& Main) {
  if (Main.ProcessorMode == 2 && Main.DesktopPost)
    Main.DesktopPost->AddItem(TItem_HodnotyNaLinii::StaticClass(), TForm_HodnotyNaLinii::FormClass(), 0);
}

// Graph and GraphView point into Window, so the record may be used only while that window exists.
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
