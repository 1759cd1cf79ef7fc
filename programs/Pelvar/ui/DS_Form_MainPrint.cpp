// The main window's graphic print and picture copy: the active window chooses what is printed.
#include "DS_Form_Main.h"

#include "DS_Desktop.h"
#include "DS_Form_ChildScale.h"
#include "DS_Form_HodnotaVBode.h"
#include "DS_Print.h"
#include "DS_Units.h"
#include "GDEAdmin.h"
#include "VGLViewS.h"

namespace velt::plate {

// Gathers what the print and the picture copy need from a view. The record borrows the model,
// view, settings and formats by pointer, so it must not outlive the view.
TDSDrawingWindow PrintedDrawingOf(const TForm_Main& Main, TForm_Child& View) {
  TDSDrawingWindow w;
  w.Mode = Main.ProcessorMode;
  w.Model = Main.Model();
  w.Client = View.GDEClient;
  w.View = View.SchemaView;
  // A print's or a picture's world draws with the view's drawing flags.
  w.Arg = &View;
  w.ReactionForceUnit = ResultForceUnit();
  w.ReactionMomentUnit = ResultBeamMomentUnit();
  // The result fields are filled only for a result item in processor mode 2; otherwise they keep
  // their initial values.
  if (TItem_Post* item = View.PostItem(); item && Main.ProcessorMode == 2) {
    const TPostprocessorSettings& set = *item->Settings;
    w.ResultKind = set.ResultKind;
    w.ResultNumber = set.ResultNumber;
    w.Quantity = set.Velicina;
    w.FillMode = set.Plosne;
    w.LabelMode = set.Hodnoty;
    w.ReactionFlags = set.Reakce;
    w.ScaleHasContent = ScaleLayerAttributes(true, set) != 0;
    // Result kind 0 means that no result is chosen, so there are no extremes to ask for.
    if (set.ResultKind != 0) w.Extremes = View.GetExtremes();
    w.QuantityUnit = TForm_Child::QuantityUnit(set.Velicina);
    w.ValueFormat = item->ValueFormat.Get();
    w.Scale = View.StaticSchemaSkala;
    w.ScaleView = View.StaticSchemaSkalaView;
  }
  return w;
}

// Takes both the node number and the point from the window, along with its finished value lines;
// nothing is recalculated for the print.
TDSPointWindow PrintedPointsOf(const TForm_Main& Main, const TForm_HodnotaVBode& Window) {
  TDSPointWindow w;
  w.Model = Main.Model();
  Window.GetResultSource(w.ResultKind, w.ResultNumber);
  w.NodeNumber = Window.GetNodeNumber();
  w.Point = Window.GetValuePoint();
  w.Values = Window.ValueLines();
  return w;
}

}  // namespace velt::plate
