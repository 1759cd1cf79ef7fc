// The main window's side of the result layers: the drawing of a result view's world and the picks
// of the result windows.
#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Desktop.h"
#include "DS_Form_Main.h"
#include "DS_Options.h"
#include "DS_ResultLayers.h"
#include "DS_Settings.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "VGLViewD.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace velt::plate {

// Collects the drawing data in stages and returns what it has as soon as a stage is missing: the
// base without a world, the base with flags for a view without result settings. Layers must
// therefore expect null settings and levels.
TResultDrawing TForm_Main::ResultDrawingOf(TWorld* World) {
  TResultDrawing d;
  d.Base.Model = FModel.get();
  d.Base.ProcessorMode = ProcessorMode;
  d.Base.Colors = ColorSets ? &ColorSets->ActiveColorSet() : nullptr;
  if (!World) return d;
  d.Base.Flags = DrawingFlagsOf(World);
  TForm_Child* view = ViewOfWorld(World);
  TItem_Post* item = view ? view->PostItem() : nullptr;
  if (!item || !item->Settings) return d;
  d.Settings = item->Settings.get();
  if (FModel) d.Results = ResultArraysOf(*FModel, d.Settings->ResultKind, d.Settings->ResultNumber);
  // Levels, colours, fills and widths are borrowed from the view's item, so the record is meant
  // for the drawing at hand and not for keeping.
  d.Levels = &item->Levels;
  d.LevelColors = &item->LevelColors;
  d.LevelFills = &item->LevelFills;
  d.LevelWidths = &item->LevelWidths;
  d.ValueFormat = item->ValueFormat.Get();
  d.DirectionFormat = item->DirectionFormat.Get();
  // The chain of callbacks appends to both lists, one link for each family of result windows.
  if (ResultMarkers) ResultMarkers(d.PointMarkers, d.LineMarkers);
  return d;
}

// Finds the view for its own world or for a print's or picture's world. The latter is no view's
// own world and is recognised by its UserValue, which names the view it draws for.
TForm_Child* TForm_Main::ViewOfWorld(TWorld* World) {
  TForm_Child* found = nullptr;
  if (!World) return found;
  ForEachView([&](TForm_Child& View) {
    TWorld* own = View.SchemaView ? View.SchemaView->GetWorld() : nullptr;
    if (!own) return;
    // Every view's world is marked on the way, so the loop does not stop at the first match; found
    // keeps the first one.
    own->UserValue = &View;
    if (!found && (own == World || World->UserValue == &View)) found = &View;
  });
  return found;
}

void TForm_Main::AttachResultLayers() {
  // The window waiting for the pick; a window without a source takes the active result view's.
  auto target = [this](std::int32_t Error) -> IResultPickWindow* {
    // A pick with no window waiting is an internal error, and the number tells which pick it was:
    // 62 node, 65 point, 68 line, 69 segment. A waiting window that takes no result picks is
    // passed over with null.
    if (!PickForm) RaiseInternalError(kFormMainUnit, Error);
    auto* window = dynamic_cast<IResultPickWindow*>(PickForm.data());
    if (!window) return nullptr;
    // The result view active last: the waiting window itself is the active one while its user
    // works in it.
    if (window->PickResultSource().ResultKind == 0 && MdiPost) {
      // Qt lists the window activated last at the end, hence the walk from the back. The first
      // result view with settings gives the source; if there is none, the window is returned with
      // its source unset.
      const QList<QMdiSubWindow*> history = MdiPost->subWindowList(QMdiArea::ActivationHistoryOrder);
      for (auto it = history.crbegin(); it != history.crend(); ++it)
        if (auto* view = dynamic_cast<TForm_Child*>(*it); view && view->PostItem() && view->PostItem()->Settings) {
          const TPostprocessorSettings& set = *view->PostItem()->Settings;
          window->SetPickResultSource({set.ResultKind, set.ResultNumber});
          break;
        }
    }
    return window;
  };
  TResultLayerHost host;
  host.Drawing = [this](TWorld* World) { return ResultDrawingOf(World); };
  // target is copied into each callback, as the local one ends with this method. It runs at the
  // time of the pick and so sees the PickForm of that moment.
  host.NodePicked = [target](std::int32_t Node) {
    if (IResultPickWindow* w = target(62)) w->NodePicked(Node);
  };
  host.PointEntered = [target](TXYPt P) {
    if (IResultPickWindow* w = target(65)) w->PointPicked(P);
  };
  host.LinePicked = [target](std::int32_t Line) {
    if (IResultPickWindow* w = target(68)) w->LinePicked(Line);
  };
  host.SegmentEntered = [target](TXYPt A, TXYPt B) {
    if (IResultPickWindow* w = target(69)) w->SegmentPicked(A, B);
  };
  CreateResultLayers(*GDESchema, std::move(host));
}

}  // namespace velt::plate
