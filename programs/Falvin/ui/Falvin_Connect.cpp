// The slope-stability window's analysis mode and interface export connected to their classes.

#include "Falvin_Main.h"
#include "QLZ_Dlg_ExportRozhrani.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "StabZ_NastaveniSmykPlocha.h"
#include "StabZ_Vypocet.h"
#include "Stab_Base.h"

namespace velt::stab {

namespace {

// The analysis layer and its frame know each other; a null frame unlinks the layer.
void LinkFrame(TQelLayer* Analysis, QWidget* Frame) {
  auto* layer = dynamic_cast<TLayer_Vypocet*>(Analysis);
  if (!layer) return;
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(Frame);
  layer->Frame = frame;
  if (frame) frame->Layer = layer;
}

}  // namespace

// The analysis mode's frame, its two layers and their drawing settings, and the interface export.
void ConnectAnalysisMode() {
  TAnalysisConnection& c = velt::stab::AnalysisConnection();
  c.CreateLayers = [](velt::TGDESchema& Schema, TQelLayer*& Analysis, TQelLayer*& Output, TQelNastaveni*& Settings) {
    auto* layer = static_cast<TLayer_Vypocet*>(Schema.Layers().AddLayer(TLayer_Vypocet::StaticClass()));
    Analysis = layer;
    Output = static_cast<TQelLayer*>(Schema.Layers().AddLayer(TLayer_Vypocet_Vystup::StaticClass()));
    Settings = layer->Settings.get();
  };
  c.SetLayersDocument = [](TQelLayer* Analysis, TQelLayer* Output, TStabBase* Document) {
    if (auto* a = dynamic_cast<TLayer_Vypocet*>(Analysis)) a->SetDocument(Document);
    if (auto* o = dynamic_cast<TLayer_Vypocet_Vystup*>(Output)) o->SetDocument(Document);
  };
  // The frame and the layer know each other before the frame is given the document.
  c.CreateFrame = [](QWidget* Parent, TForm_Main& Form) -> QWidget* {
    auto* frame = new TSubForm_Vypocet(Parent);
    LinkFrame(Form.LayerVypocet, frame);
    return frame;
  };
  c.SetLayersFrame = [](TQelLayer* Analysis, TQelLayer*, QWidget* Frame) { LinkFrame(Analysis, Frame); };
  c.AddSettingsPage = [](TSubForm_NastaveniKresby& Frame, TQelLayer* Analysis) {
    auto* layer = dynamic_cast<TLayer_Vypocet*>(Analysis);
    if (!layer) return;
    Frame.AddPage<TSubForm_NastaveniSmykPlocha>(QStringLiteral("Smyková plocha"))
        ->Setup(layer, layer->Settings.get(), layer->Document);
  };
  c.ExecuteExport = [](QWidget*, TStabBase& Document) { ExecuteExportRozhrani(&Document); };
}

}  // namespace velt::stab
