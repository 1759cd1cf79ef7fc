// The main window's side of the model input: the four model layers of its schema, the input
// manager's view of the window, the one-item dialogs the manager runs, the layer modes behind the
// add, edit and delete sub-modes, and the commands on the selected items and the prototypes.

#include "DS_Admin.h"
#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Desktop.h"
#include "DS_Dlg_1Linie.h"
#include "DS_Dlg_1Makroprvek.h"
#include "DS_Dlg_1Otvor.h"
#include "DS_Dlg_1Stycnik.h"
#include "DS_Dlg_Zat_Base.h"
#include "DS_Dlg_Zat_Makroprvku.h"
#include "DS_Dlg_Zat_Stycniku.h"
#include "DS_Zatizeni.h"
#include "DS_Form_Main.h"
#include "DS_Form_HodnotyNaLinii.h"
#include "DS_ModelLayers.h"
#include "DS_LoadLayers.h"
#include "DS_ResultLayers.h"
#include "DS_Options.h"
#include "DS_SubForm_ObecnaData.h"
#include "DS_SubForm_Topologie.h"
#include "DS_SubForm_Kombinace.h"
#include "DS_Subform_ZatStavy.h"
#include "DS_SubForm_Zat_Linii.h"
#include "DS_SubForm_Zat_Volne.h"
#include "DS_Settings.h"
#include "GDEAdmin.h"
#include "KVNumber.h"
#include "PhysUnits.h"
#include "DS_Units.h"
#include "ComPtr.h"
#include "FClasses.h"
#include "VGLSchem.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

namespace velt::plate {

namespace {

// The input mode of an item kind: 1 nodes, 2 lines, 3 macro-elements, 4 openings.
bool KindOfMode(std::int32_t InputMode, TDSItemKind& Kind) {
  // Kind is written only when the mode has an item kind; on false it keeps whatever the caller had
  // in it, so callers test the result before they read it.
  switch (InputMode) {
    case 1: Kind = dkNode; return true;
    case 2: Kind = dkLine; return true;
    case 3: Kind = dkMacro; return true;
    case 4: Kind = dkOpening; return true;
    default: return false;
  }
}

// The model layer whose load user modes serve a load input mode: 7 node, 9 macro-element loads.
bool LoadModeLayer(std::int32_t InputMode, std::int32_t& Layer) {
  // Load modes work on the layer of the loaded item, not on the layer that draws the loads,
  // because the user picks a node, line or macro-element there. Mode 8 stands for line loads.
  // Layer stays unset on false.
  if (InputMode == 7) Layer = kLayerStycniky;
  else if (InputMode == 8) Layer = kLayerLinie;
  else if (InputMode == 9) Layer = kLayerMakroprvky;
  else return false;
  return true;
}

// The layer of a free-load input mode (10 point, 11 line, 12 area loads).
bool FreeLoadModeLayer(std::int32_t InputMode, std::int32_t& Layer) {
  if (InputMode < 10 || InputMode > 12) return false;
  // Relies on the three free-load layers having consecutive indices in the order point, line,
  // area: mode 12 gives kLayerZatVolneBodove + 2.
  Layer = kLayerZatVolneBodove + (InputMode - 10);
  return true;
}

// Inverse partner of KindOfMode on the drawing side. The opening case leaves the switch, so the
// last return serves it and the function has a value on every path.
std::int32_t LayerOfKind(TDSItemKind Kind) {
  switch (Kind) {
    case dkNode: return kLayerStycniky;
    case dkLine: return kLayerLinie;
    case dkMacro: return kLayerMakroprvky;
    case dkOpening: break;
  }
  return kLayerOtvory;
}

// The input manager's window onto the main form. It holds only a reference and reads the model,
// colours and drawing afresh on each call, so a replaced model needs no new registration. The form
// must outlive it; DetachModelInput withdraws the registration.
class TMainAdminView : public IDSAdminView {
 public:
  explicit TMainAdminView(TForm_Main& Main) : main_(Main) {}
  TDSData* Model() override { return main_.Model(); }
  const TColorSettings* ColorSettings() override {
    return main_.ColorSets ? &main_.ColorSets->ActiveColorSet() : nullptr;
  }
  void InvalidateItem(TDSItemKind Kind, std::int32_t Index) override {
    // A layer that the drawing lacks is skipped silently, so the manager may report changes while
    // the layers are still being set up.
    if (TCustomGDESchemaLayer* layer = Layer(LayerOfKind(Kind))) layer->InvalidateItem(Index);
  }
  // Kind 1 node, 2 line, 4 macro-element loads, 8, 16, 32 free point, line and area loads.
  void InvalidateElementLoad(std::int32_t Kind, std::int32_t Index) override {
    std::int32_t layer = kLayerZatStycniku;
    // Turns the kind's bit into a layer offset by counting the shifts needed to reach it. Kind 8
    // passes bits 1, 2 and 4, which gives kLayerZatStycniku + 3, the free point loads. The load
    // layers must therefore keep consecutive indices in the order of the bits. The upper limit
    // stops an unexpected kind at the area loads.
    for (std::int32_t bit = 1; bit < Kind && layer < kLayerZatVolnePlosne; bit <<= 1) ++layer;
    if (TCustomGDESchemaLayer* l = Layer(layer)) l->InvalidateItem(Index);
  }
  // Kind 1 point, 2 line, 4 area loads.
  void InvalidateFreeLoad(std::int32_t Kind, std::int32_t Index) override {
    // Unlike the element loads above, the kind here counts within the free loads alone, so 1 means
    // the point layer and not the node loads. Anything other than 1 or 2 goes to the area layer.
    const std::int32_t layer = Kind == 1 ? kLayerZatVolneBodove : Kind == 2 ? kLayerZatVolneLiniove : kLayerZatVolnePlosne;
    if (TCustomGDESchemaLayer* l = Layer(layer)) l->InvalidateItem(Index);
  }
  void InvalidateAll() override {
    if (main_.GDESchema) main_.GDESchema->InvalidateAll();
  }
  void UpdateDrawing() override {
    if (main_.GDESchema) main_.GDESchema->Update();
  }
  // The load tables of the kind when the table window shows them.
  IDSLoadTable* CurrentElementLoadTable(std::int32_t Kind) override {
    // The cast yields null both for no panel and for a panel of another family, so the manager
    // gets a table only when it shows exactly this kind.
    auto* table = dynamic_cast<TDS_SubForm_ZatBase*>(main_.GetTablePanel());
    return table && table->Kind() == Kind ? table : nullptr;
  }
  IDSLoadTable* CurrentFreeLoadTable(std::int32_t Kind) override {
    auto* table = dynamic_cast<TSubForm_ZatVolneBase*>(main_.GetTablePanel());
    return table && table->Kind() == Kind ? table : nullptr;
  }
  // The topology table of the kind when the table window shows it.
  IDSItemTable* CurrentTable(TDSItemKind Kind) override {
    auto* table = dynamic_cast<TDSTopologyTable*>(main_.GetTablePanel());
    return table && table->Kind() == Kind ? table : nullptr;
  }

 private:
  // Null while there is no drawing or it has too few layers. The invalidating methods above depend
  // on this test and make no other.
  TCustomGDESchemaLayer* Layer(std::int32_t Index) const {
    if (!main_.GDESchema || Index >= main_.GDESchema->Layers().Count()) return nullptr;
    return main_.GDESchema->Layers().GetLayer(Index);
  }
  TForm_Main& main_;
};

// A length as the program's length unit formats it.
std::string LengthText(double Value) {
  // Without a length unit the format stays null and std::to_string takes over, with six fixed
  // decimals: 2.5 becomes 2.500000.
  com::ComPtr<format::IFloatFormatAttr> format;
  if (units::IFU_Base* unit = LengthUnit()) unit->GetFormat(format.Put());
  return format ? FormatFloatValue(format.Get(), true, Value) : std::to_string(Value);
}

}  // namespace

// Shows the progress of a graphic entry in the first two status panels. Kind 0 leaves the old text
// standing, 1 empties both panels and 2 shows the entry. Entry kinds 0 to 2 use the point and both
// panels, 3 to 5 use the single value and the first panel only. With either panel absent nothing
// happens at all, not even the check of the kinds.
void TForm_Main::PlateStatusInfo(std::int32_t Kind, std::int32_t EntryKind, TXYPt Pt, double Value) {
  QLabel* x = SB_Panels[0];
  QLabel* y = SB_Panels[1];
  if (!x || !y) return;
  auto show = [](QLabel* Panel, const std::string& Text) { Panel->setText(QString::fromStdString(Text)); };
  switch (Kind) {
    case 0: return;
    case 1:
      x->clear();
      y->clear();
      return;
    case 2:
      switch (EntryKind) {
        case 0:
        case 1:
        case 2:
          show(x, "X = " + LengthText(Pt.X) + " [m]");
          show(y, "Y = " + LengthText(Pt.Y) + " [m]");
          return;
        case 3: show(x, "R = " + LengthText(Value) + " [m]"); break;
        case 4: show(x, "V = " + LengthText(Value) + " [m]"); break;
        case 5: show(x, "A = " + LengthText(Value) + " [°]"); break;
        default: RaiseInternalError("DS_Form_Main", 43);
      }
      // A single value fills just the first panel, so the Y left over from an earlier point entry
      // has to go.
      y->clear();
      return;
    default: RaiseInternalError("DS_Form_Main", 44);
  }
}

// Wires the window to the input manager, the dialogs, the table panels, the layers and the drawing
// administrator. GDESchema and GDEAdmin must exist already, as both are used here without a test.
// Most of the callbacks capture this window and read its members when they run, not now, so later
// changes of model or processor mode reach them by themselves.
void TForm_Main::CreateLayers() {
  AdminView = std::make_unique<TMainAdminView>(*this);
  // The manager gets a bare pointer; AdminView keeps the ownership, so the view has to be stored
  // before it is registered.
  SetDSAdminView(AdminView.get());
  InstallElementLoadDialogs();
  // The runner's result is that of the dialog it opens. The false after the switch is reached only
  // for a mode outside the three.
  SetItemDialogRunner(dkLine, [](TDSDialogMode Mode, std::int32_t Index, QWidget* Table) {
    switch (Mode) {
      case dmNew: return ShowNewLineDialog(Table);
      case dmEdit: return ShowEditLineDialog(Index, Table);
      case dmPrototype: return ShowLinePrototypeDialog();
    }
    return false;
  });
  SetItemDialogRunner(dkNode, [](TDSDialogMode Mode, std::int32_t Index, QWidget* Table) {
    switch (Mode) {
      case dmNew: return ShowNewNodeDialog(Table);
      case dmEdit: return ShowEditNodeDialog(Index, Table);
      case dmPrototype: return ShowNodePrototypeDialog();
    }
    return false;
  });
  SetItemDialogRunner(dkMacro, [](TDSDialogMode Mode, std::int32_t Index, QWidget* Table) {
    switch (Mode) {
      case dmNew: return ShowNewMacroElementDialog(Table);
      case dmEdit: return ShowEditMacroElementDialog(Index, Table);
      case dmPrototype: return ShowMacroElementPrototypeDialog();
    }
    return false;
  });
  // The table window's panels of the general data, the four topology modes and the design data.
  // One that is installed already (a test's) stays.
  if (!TForm_Tables::PanelMaker())
    TForm_Tables::PanelMaker() = [](std::int32_t Mode, std::int32_t Code, QWidget* Parent) -> QWidget* {
      // The cast relies on the item kinds having the values 0 to 3 in the order of input modes 1
      // to 4; mode 2, for instance, becomes value 1. Reordering the enumeration would open the
      // wrong table.
      if (Mode >= 1 && Mode <= 4) return NewTopologyTable(static_cast<TDSItemKind>(Mode - 1), Parent);
      if (Mode == 0) return new TSubForm_ObecnaData(Parent);
      if (Mode == 7 && (Code == kCodeForce || Code == kCodeDeformation))
        return new TSubForm_ZatStycniku(Parent, Code == kCodeDeformation);
      if (Mode == 9 && Code == kCodeForce) return new TSubForm_ZatSilMakroprvku(Parent);
      if (Mode == 9 && Code == kCodeTemperature) return new TSubForm_ZatTepMakroprvku(Parent);
      if (Mode == 13) return new TSubForm_DimObecnaData(Parent);
      if (Mode == 14) return new TSubForm_DimMakroprvky(Parent);
      if (Mode == 5) return new TSubForm_ZatStavy(Parent);
      if (Mode == 6) return new TSubForm_Kombinace(Parent);
      // The line loads by the type of the current load case, the free loads of a force case.
      if (Mode == 8 && Code == kCodeForce) return new TSubform_ZatSilLinii(Parent);
      if (Mode == 8 && Code == kCodeDeformation) return new TSubForm_ZatDefLinii(Parent);
      if (Mode == 8 && Code == kCodeTemperature) return new TSubForm_ZatTepLinii(Parent);
      if (Mode == 10) return new TSubForm_ZatVolneBodove(Parent);
      if (Mode == 11) return new TSubForm_ZatVolneLiniove(Parent);
      if (Mode == 12) return new TSubForm_ZatVolnePlosne(Parent);
      // A mode and load code without a panel end here, such as mode 9 with the deformation code.
      return nullptr;
    };
  // Openings have no prototype.
  SetItemDialogRunner(dkOpening, [](TDSDialogMode Mode, std::int32_t Index, QWidget* Table) {
    if (Mode == dmNew) return ShowNewOpeningDialog(Table);
    if (Mode == dmEdit) return ShowEditOpeningDialog(Index, Table);
    return false;
  });
  // The load-case and combination tables tell the window of their changes.
  LoadCaseHost() = TLoadCaseHost{
      [this] { RefillLoadCaseCombo(); },
      [this](std::int32_t Index) { SetActiveLoadCase(Index); },
      [this](const TFZatStavBase* Old, const TFZatStavBase* New) { LoadCaseReplaced(Old, New); },
      [this](const TFKombinaceBase* Old, const TFKombinaceBase* New) { CombinationReplaced(Old, New); },
  };
  // The first callback is asked for the drawing data of a world and fills it from the window's
  // state at that moment. Without a world the flags stay null and no result hooks are set.
  CreateModelLayers(*GDESchema, TModelLayerHost{
                                    [this](TWorld* World) {
                                      TModelDrawing d;
                                      d.Model = FModel.get();
                                      d.ProcessorMode = ProcessorMode;
                                      d.Colors = ColorSets ? &ColorSets->ActiveColorSet() : nullptr;
                                      d.Flags = World ? DrawingFlagsOf(World) : nullptr;
                                      // Only a result view's world gets the two result hooks. Each
                                      // of them builds the result drawing anew from the world it
                                      // is given, so it follows the settings of the view that owns
                                      // that world.
                                      if (World && ProcessorMode == 2) {
                                        d.ResultFillLeftOut = [this](TWorld& W) {
                                          return MacroFillLeftOut(W, ResultDrawingOf(&W));
                                        };
                                        d.MacroResults = [this](TWorld& W, const TDSMakroprvek& M) {
                                          DrawMacroResults(W, ResultDrawingOf(&W), M);
                                        };
                                      }
                                      return d;
                                    },
                                    {},
                                    [this](TDSItemKind, std::int32_t Index) { AssignmentPicked(Index); },
                                });
  // The loads of the current load case, over the model.
  TModelLayerHost loads;
  // Same base data as for the model layers, but without result hooks: loads draw alike in every
  // processor mode as far as this callback is concerned.
  loads.Drawing = [this](TWorld* World) {
    TModelDrawing d;
    d.Model = FModel.get();
    d.ProcessorMode = ProcessorMode;
    d.Colors = ColorSets ? &ColorSets->ActiveColorSet() : nullptr;
    d.Flags = World ? DrawingFlagsOf(World) : nullptr;
    return d;
  };
  CreateLoadLayers(*GDESchema, std::move(loads));
  AttachResultLayers();
  GDEAdmin->OnStatusInfo = [this](TCustomGDEAdmin*, const TStatusInfo& Info) {
    PlateStatusInfo(Info.Kind, Info.Info, Info.Pt, Info.Value);
  };
  // A selection change runs under the wait cursor; the tables of the kinds it touched follow.
  GDEAdmin->OnBeforeSelChanged = [](TCustomGDEAdmin*) {
    // Starts a count of the touched tables afresh for this change; the handler below reads it once
    // the change is complete.
    SelectionTables() = 0;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  };
  GDEAdmin->OnAfterSelChanged = [this](TCustomGDEAdmin*) {
    // A count still at zero means that no table was touched, and the redraw is spared.
    if (SelectionTables() != 0) {
      GDESchema->Update();
      SelectionTables() = 0;
    }
    // Qt keeps override cursors on a stack, so each one set before a change needs exactly one
    // restore. It therefore stands outside the condition.
    QGuiApplication::restoreOverrideCursor();
  };
  // Leaving the entry or a user mode on the drawing leaves the sub-mode and the pick.
  GDEAdmin->OnCleanupMode = [this](TCustomGDEAdmin*, const TGDEModeInfo& Info, bool Destroying) {
    // ModeChanging marks a change of mode that the window is making itself; reacting to it would
    // reset the sub-mode just being set. Modes other than 3 and 4 have no sub-mode or pick to end.
    if (Destroying || ModeChanging || (Info.Mode != 3 && Info.Mode != 4)) return;
    SetEditMode(0, false);
    // EntryEnded and EndPropertyAssignment run while PickForm still names the waiting window; the
    // pointer is cleared only after both.
    if (auto* line = qobject_cast<TForm_HodnotyNaLinii*>(PickForm.data())) line->EntryEnded();
    if (PickForm) EndPropertyAssignment();
    PickForm = nullptr;
  };
  // Has to follow the assignment of OnCleanupMode above: it saves that handler and installs its
  // own around it. Placed earlier, its handler would be overwritten and the point windows' buttons
  // would stay down.
  InstallPointWindows();
}

// Takes back the hooks that lead to this window, so that nothing calls into it afterwards. The
// manager's view and the load-case host are global and are cleared even without an administrator.
// Clearing OnCleanupMode also drops the handler that InstallPointWindows wrapped around the first
// one.
void TForm_Main::DetachModelInput() {
  SetDSAdminView(nullptr);
  LoadCaseHost() = {};
  if (!GDEAdmin) return;
  GDEAdmin->OnStatusInfo = nullptr;
  GDEAdmin->OnBeforeSelChanged = nullptr;
  GDEAdmin->OnAfterSelChanged = nullptr;
  GDEAdmin->OnCleanupMode = nullptr;
}

// Finds the view that a world belongs to and returns the flags of its model or result item. The
// pointer leads into that item's settings and is valid only as long as they are. Null for a world
// that belongs to no view.
const TPreprocessorDrawFlags* TForm_Main::DrawingFlagsOf(TWorld* World) {
  TForm_Child* view = ViewOfWorld(World);
  if (!view) return nullptr;
  if (TItem_Pre* pre = view->PreItem()) return &pre->Settings->DrawingFlags;
  if (TItem_Post* post = view->PostItem()) return &post->Settings->DrawingFlags;
  return nullptr;
}

// Puts the drawing into the sub-mode given by InputMode and EditMode, where 1 adds, 2 edits and 3
// deletes. Load modes are tried first, then free loads, then the model items, and any other
// combination changes nothing. Each path activates the layer, chooses its mode and only then
// switches the administrator to mode 3, which works with the mode chosen.
void TForm_Main::ActivateLayerMode() {
  if (std::int32_t load = 0; LoadModeLayer(InputMode, load) && EditMode >= 1 && EditMode <= 3) {
    if (load >= GDESchema->Layers().Count()) return;
    TCustomGDESchemaLayer* layer = GDESchema->Layers().GetLayer(load);
    // The load user modes for add, edit and delete must follow one another from
    // kModePridaniZatizeni; delete, EditMode 3, is two places further on.
    const std::int32_t mode = kModePridaniZatizeni + EditMode - 1;
    // Tested before the layer is activated, so a layer without this mode leaves the drawing as it
    // was.
    if (mode >= layer->UserModes().Count()) return;
    layer->Activate();
    layer->SetCurrentMode(layer->UserModes().Items(mode));
    GDEAdmin->SetMode(3);
    return;
  }
  // The free loads: added from the administrator's entry, edited and deleted by their own modes.
  if (std::int32_t free = 0; FreeLoadModeLayer(InputMode, free) && EditMode >= 1 && EditMode <= 3) {
    if (free >= GDESchema->Layers().Count()) return;
    TCustomGDESchemaLayer* layer = GDESchema->Layers().GetLayer(free);
    layer->Activate();
    if (EditMode == 1) layer->SetCurrentMode(layer->AddMode());
    else layer->SetCurrentMode(layer->UserModes().Items(EditMode == 2 ? kModeFreeEdit : kModeFreeDelete));
    GDEAdmin->SetMode(3);
    return;
  }
  TDSItemKind kind;
  if (!KindOfMode(InputMode, kind) || EditMode < 1 || EditMode > 3) return;
  const std::int32_t index = LayerOfKind(kind);
  if (index >= GDESchema->Layers().Count()) return;
  TCustomGDESchemaLayer* layer = GDESchema->Layers().GetLayer(index);
  layer->Activate();
  // On the model layers adding is the layer's own add mode, while user modes 0 and 1 are edit and
  // delete. User mode 2 is the pick that ActivateAssignmentPick starts.
  if (EditMode == 1) layer->SetCurrentMode(layer->AddMode());
  else layer->SetCurrentMode(layer->UserModes().Items(EditMode == 2 ? 0 : 1));
  GDEAdmin->SetMode(3);
}

// Lets the user click the sample item whose properties are to be assigned. The click comes back
// through the model layers' host to AssignmentPicked. Openings are refused, as they have no such
// pick here.
void TForm_Main::ActivateAssignmentPick() {
  TDSItemKind kind;
  if (!KindOfMode(InputMode, kind) || kind == dkOpening) return;
  const std::int32_t index = LayerOfKind(kind);
  if (index >= GDESchema->Layers().Count()) return;
  TCustomGDESchemaLayer* layer = GDESchema->Layers().GetLayer(index);
  layer->Activate();
  layer->SetCurrentMode(layer->UserModes().Items(2));
  GDEAdmin->SetMode(3);
}

void TForm_Main::AssignmentPicked(std::int32_t Index) {
  TDSItemKind kind;
  if (!FModel || !KindOfMode(InputMode, kind)) return;
  // The index comes from the drawing and may name no item; the cast passes the null on and the
  // pick is then ignored. The last branch serves macro-elements, since ActivateAssignmentPick
  // starts no pick for openings.
  auto* item = dynamic_cast<TDSBase*>(kind == dkNode   ? FModel->Nodes->ItemOrNil(Index)
                                      : kind == dkLine ? FModel->Lines->ItemOrNil(Index)
                                                       : FModel->MacroElements->ItemOrNil(Index));
  if (!item) return;
  if (PickForm) PickForm->hide();
  // Only the number is kept for the delayed call, not the item, because the pointer might no
  // longer be valid when the timer fires. With this window as the timer's context, the call is
  // dropped if the window is destroyed first.
  const std::int32_t number = item->Number;
  // After the click: the dialog runs once the administrator has finished with it.
  QTimer::singleShot(0, this, [this, number] { AssignPropertiesFrom(number); });
}

// Serves the four item modes only; in a load mode or a table-only mode it does nothing.
void TForm_Main::DeleteSelectedOfMode() {
  TDSItemKind kind;
  if (!KindOfMode(InputMode, kind)) return;
  switch (kind) {
    case dkNode: StycnikDeleteSelected(); break;
    case dkLine: LinieDeleteSelected(); break;
    case dkMacro: MakroprvekDeleteSelected(); break;
    case dkOpening: OtvorDeleteSelected(); break;
  }
}

// Decides whether adding may start. The dialog opens only while the prototype has not been set,
// because the || skips it otherwise, and its result is then the answer, so cancelling refuses the
// adding. Without a model, and in modes without a prototype such as openings, the answer is true.
bool TForm_Main::PrototypeConfirmedForAdding() {
  if (!FModel) return true;
  switch (InputMode) {
    case 1: return FModel->NodeTemplateSet || ShowNodePrototypeDialog();
    case 2: return FModel->LineTemplateSet || ShowLinePrototypeDialog();
    case 3: return FModel->MacroTemplateSet || ShowMacroElementPrototypeDialog();
    default: return true;
  }
}

// Opens the prototype dialog whether or not the prototype is already set, and ignores its result.
void TForm_Main::PrototypeOfMode() {
  if (InputMode == 1) ShowNodePrototypeDialog();
  if (InputMode == 2) ShowLinePrototypeDialog();
  if (InputMode == 3) ShowMacroElementPrototypeDialog();
}

}  // namespace velt::plate
