#pragma once
// The input manager of the plate program: the one place through which the user interface adds
// model items (nodes, lines, macro-elements, openings), replaces them after editing and deletes
// them, keeping three views in step: the model, the drawing (one layer per item kind) and the
// item kind's table when it is the table shown. It also holds the two hooks of the general data
// and the caption of a result selection.
//
// The manager has no Qt of its own: the window that shows the model serves it through
// IDSAdminView (the drawing, the current table, the colour set in use), and the one-item dialogs
// are run through the runners that the dialogs library installs (SetItemDialogRunner). Without a
// view every procedure does nothing and answers false. Main thread only; not re-entrant.

#include "DS_AdminTexts.h"
#include "DS_Data.h"

#include "XYPoints.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;
namespace velt {
struct TItemAddInfo;
}

namespace velt::plate {

class IDSLoadTable;
class TColorSettings;
class TDSLinie;
class TDSMakroprvek;
class TDSOtvor;
class TDSStycnik;

inline constexpr char kDSAdminUnit[] = "DS_Admin";

// The item kinds; the value is also the kind's layer order among the model layers' callers.
enum TDSItemKind : std::int32_t { dkNode = 0, dkLine = 1, dkMacro = 2, dkOpening = 3 };
// The modes of a one-item dialog.
enum TDSDialogMode : std::int32_t { dmNew = 0, dmEdit = 1, dmPrototype = 2 };

// A kind's table as the manager drives it: rows are the items' positions in their model list.
class IDSItemTable {
 public:
  virtual ~IDSItemTable() = default;
  virtual void InsertRow(std::int32_t Index) = 0;
  virtual void DeleteRow(std::int32_t Index) = 0;
  virtual void FocusRow(std::int32_t Index) = 0;
  virtual std::int32_t FocusedRow() const = 0;
  virtual void SetRowSelected(std::int32_t Index, bool Selected) = 0;
  // The line that counts the rows and the buttons that depend on them.
  virtual void UpdateCountAndButtons() = 0;
  // Every row again from the model.
  virtual void Reload() = 0;
};

// The window that shows the model, as the manager sees it.
class IDSAdminView {
 public:
  virtual ~IDSAdminView() = default;
  virtual TDSData* Model() = 0;
  // The colour set in use (the deletion colour and the colours to go back to).
  virtual const TColorSettings* ColorSettings() = 0;
  // The item at Index of its kind's layer is drawn again.
  virtual void InvalidateItem(TDSItemKind Kind, std::int32_t Index) = 0;
  // A load of the current load case (1 node, 2 line, 4 macro-element loads; Index in its list) is
  // drawn again.
  virtual void InvalidateElementLoad(std::int32_t Kind, std::int32_t Index) = 0;
  // A free load of the current load case (1 point, 2 line, 4 area loads) is drawn again.
  virtual void InvalidateFreeLoad(std::int32_t /*Kind*/, std::int32_t /*Index*/) {}
  // The load table of the kind (element loads 1 node, 2 line, 4 macro-element; free loads 1 point,
  // 2 line, 4 area) when it is the current table, else nil. The table window shows only the
  // tables of the current load case's type.
  virtual IDSLoadTable* CurrentElementLoadTable(std::int32_t /*Kind*/) { return nullptr; }
  virtual IDSLoadTable* CurrentFreeLoadTable(std::int32_t /*Kind*/) { return nullptr; }
  // Every layer is drawn again.
  virtual void InvalidateAll() = 0;
  // What was invalidated is painted now.
  virtual void UpdateDrawing() = 0;
  // The kind's table when it is the current table of the input desktop, else nil.
  virtual IDSItemTable* CurrentTable(TDSItemKind Kind) = 0;
};

// A load table as the manager drives it: rows are the loads' positions in their list of the
// current load case.
class IDSLoadTable {
 public:
  virtual ~IDSLoadTable() = default;
  virtual void InsertRow(std::int32_t Index) = 0;
  virtual void DeleteRow(std::int32_t Index) = 0;
  virtual void FocusRow(std::int32_t Index) = 0;
  virtual std::int32_t FocusedRow() const = 0;
  // The row's cells again from its load.
  virtual void RefreshRow(std::int32_t Index) = 0;
  // The row count and the rows' marks from the loads, then the buttons (and the force tables'
  // column captions).
  virtual void ReloadRows() = 0;
  // The count line (free loads) and the buttons that depend on the rows.
  virtual void UpdateCountAndButtons() = 0;
  // What follows the focused load: the force tables' column captions and point text, the free
  // line and area tables' detail.
  virtual void UpdateDetail() {}
};

void SetDSAdminView(IDSAdminView* View);
IDSAdminView* DSAdminView();

// Runs the kind's one-item dialog modally (Index: the item's position in edit mode, else -1;
// Table: the asking table or nil) and answers whether it closed with OK. The dialog calls the
// kind's insert, replace or set-prototype procedure itself.
using TItemDialogRunner = std::function<bool(TDSDialogMode Mode, std::int32_t Index, QWidget* Table)>;
void SetItemDialogRunner(TDSItemKind Kind, TItemDialogRunner Runner);

// ---- Nodes ----
bool StycnikAddDialog(QWidget* Table);
void StycnikAddAt(const TItemAddInfo& Info);
bool StycnikEdit(std::int32_t Index, QWidget* Table);
bool StycnikDelete(std::int32_t Index);
bool StycnikDeleteSelected();
std::int32_t StycnikInsert(std::unique_ptr<TDSStycnik> Item);
void StycnikReplace(std::int32_t& Index, std::unique_ptr<TDSStycnik> Item);
void StycnikSetPrototype(std::unique_ptr<TDSStycnik> Item);

// ---- Lines ----
bool LinieAddDialog(QWidget* Table);
// Info.Kind 1 a segment, 2 an arc, 3 a circle; another kind is internal error "DS_Admin" 3.
void LinieAddAt(const TItemAddInfo& Info);
bool LinieEdit(std::int32_t Index, QWidget* Table);
bool LinieDelete(std::int32_t Index);
bool LinieDeleteSelected();
std::int32_t LinieInsert(std::unique_ptr<TDSLinie> Item);
// A line kind other than 0, 1 and 2 is internal error "DS_Admin" 1.
void LinieReplace(std::int32_t& Index, std::unique_ptr<TDSLinie> Item);
void LinieSetPrototype(std::unique_ptr<TDSLinie> Item);

// ---- Macro-elements ----
bool MakroprvekAddDialog(QWidget* Table);
void MakroprvekAddAt(const TItemAddInfo& Info);
bool MakroprvekEdit(std::int32_t Index, QWidget* Table);
bool MakroprvekDelete(std::int32_t Index);
bool MakroprvekDeleteSelected();
std::int32_t MakroprvekInsert(std::unique_ptr<TDSMakroprvek> Item);
void MakroprvekReplace(std::int32_t& Index, std::unique_ptr<TDSMakroprvek> Item);
void MakroprvekSetPrototype(std::unique_ptr<TDSMakroprvek> Item);

// ---- Openings ----
bool OtvorAddDialog(QWidget* Table);
void OtvorAddAt(const TItemAddInfo& Info);
bool OtvorEdit(std::int32_t Index, QWidget* Table);
bool OtvorDelete(std::int32_t Index);
bool OtvorDeleteSelected();
std::int32_t OtvorInsert(std::unique_ptr<TDSOtvor> Item);
void OtvorReplace(std::int32_t& Index, std::unique_ptr<TDSOtvor> Item);

// ---- General data ----
// Mesh and results go (update kind 2) and the whole drawing is refreshed.
void ObecnaDataChanged();
// Clears the beam materials of the lines and the prototype line, the plate materials of the
// macro-elements and the prototype macro-element and both design steels (update kind 3).
void MaterialyClear();

// ---- The caption of a result selection ----
// Kind 0 none, 1 a load case by number, 2 and 3 the service and extreme results of a combination
// by number, 4 an envelope (variant 0 to 3), 5 the design. A load case or combination that does
// not exist is internal error "DS_Admin" 2 (kind 1), 8 (kind 2) or 9 (kind 3), another variant 42
// and another kind 20.
void VysledekCaption(const TDSData& Model, std::int32_t Kind, std::int32_t Number, std::string& Text);

// ---- Loads of the current load case ----
// Every procedure works on the model's current load case and does nothing (false, -1) without
// one. Changes end in the model's update of kind 3 (results dropped).

// The values a new element load gets: those last accepted by the add dialog of its kind in this
// model (the dialog writes them here and calls the kind's create procedure).
struct TZatStycnikuProto {
  double Values[3] = {0, 0, 0};  // Fz, Mx, My or Wz, Fix, Fiy
};
struct TZatLinieSilProto {
  std::int32_t Kind = 1;       // 0 .. 4 as TDSZatLinie.Kind
  std::int32_t Direction = 0;  // 0 force in Z, 1 moment about X, 2 moment about Y
  double Values[4] = {0, 0, 0, 0};  // P1, P2, A, D
};
struct TZatLinieDefProto {
  double Values[2] = {0, 0};  // Wz, Fit
};
struct TZatTepProto {
  double DeltaT = 0;  // ΔT
  double Height = 0;  // H
};
struct TZatMakroSilProto {
  std::int32_t Kind = 0;  // 0 uniform, 1 a general plane
  TXYPt Points[3] = {{0, 0}, {0, 0}, {0, 0}};
  double Values[3] = {0, 0, 0};  // f (or F1), F2, F3
};
struct TZatPrototypy {
  TZatStycnikuProto NodeForce;
  TZatStycnikuProto NodeDeformation;
  TZatLinieSilProto LineForce;
  TZatLinieDefProto LineDeformation;
  TZatTepProto LineTemperature;
  TZatMakroSilProto MacroForce;
  TZatTepProto MacroTemperature;
};
TZatPrototypy& ZatPrototypy();
// All seven back to their defaults; the main window calls it whenever it takes a model.
void ZatPrototypyReset();

// The one-load dialogs as the manager runs them. Mode 1 add (Index: the item's position in its
// model list or -1 for a series; Table: the asking grid or nil), 2 edit (Index: the load's
// position; Table: the asking table or nil); answers whether the dialog closed with OK.
enum TDSLoadDialog : std::int32_t {
  ldNodeForce = 0,
  ldNodeDeformation,
  ldLineForce,
  ldLineDeformation,
  ldLineTemperature,
  ldMacroForce,
  ldMacroTemperature,
  ldFreePoint,
  ldFreeLine,
  ldFreeArea,
};
inline constexpr std::int32_t kLoadDialogCount = 10;
// Free loads: Mode 1 add from the table, 2 edit, 3 add with Points entered on the drawing (a
// point, a segment's two ends or an area's outline in entry order).
using TLoadDialogRunner =
    std::function<bool(std::int32_t Mode, std::int32_t Index, QWidget* Table, const std::vector<TXYPt>& Points)>;
void SetLoadDialogRunner(TDSLoadDialog Dialog, TLoadDialogRunner Runner);
// Runs the dialog (false without a runner).
bool RunLoadDialog(TDSLoadDialog Dialog, std::int32_t Mode, std::int32_t Index, QWidget* Table,
                   const std::vector<TXYPt>& Points = {});

// The choice among the force loads of one line (Macro false) or one macro-element: Mode 2 edit,
// 5 delete; Loads a non-owning list of the loads; answers the position chosen in Loads or -1.
using TLoadChoiceRunner = std::function<std::int32_t(std::int32_t Mode, const TWRCollection& Loads)>;
void SetLoadChoiceRunner(bool Macro, TLoadChoiceRunner Runner);
std::int32_t RunLoadChoice(bool Macro, std::int32_t Mode, const TWRCollection& Loads);

class TDSZatStycniku;
class TDSZatLinie;
class TDSZatMakroprvku;
class TDSZatVolneBodove;
class TDSZatVolneLiniove;
class TDSZatVolnePlosne;

// ---- Free loads ----
bool ZatVolneBodoveAddDialog(QWidget* Table);
bool ZatVolneLinioveAddDialog(QWidget* Table);
bool ZatVolnePlosneAddDialog(QWidget* Table);
bool ZatVolneBodoveAddAt(const TItemAddInfo& Info);
bool ZatVolneLinioveAddAt(const TItemAddInfo& Info);
bool ZatVolnePlosneAddAt(const TItemAddInfo& Info);
bool ZatVolneBodoveEdit(std::int32_t Index, QWidget* Table);
bool ZatVolneLinioveEdit(std::int32_t Index, QWidget* Table);
bool ZatVolnePlosneEdit(std::int32_t Index, QWidget* Table);
bool ZatVolneBodoveDelete(std::int32_t Index);
bool ZatVolneLinioveDelete(std::int32_t Index);
bool ZatVolnePlosneDelete(std::int32_t Index);
bool ZatVolneBodoveDeleteSelected();
bool ZatVolneLinioveDeleteSelected();
bool ZatVolnePlosneDeleteSelected();
std::int32_t ZatVolneBodoveInsert(std::unique_ptr<TDSZatVolneBodove> Load);
std::int32_t ZatVolneLinioveInsert(std::unique_ptr<TDSZatVolneLiniove> Load);
std::int32_t ZatVolnePlosneInsert(std::unique_ptr<TDSZatVolnePlosne> Load);
void ZatVolneBodoveReplace(std::int32_t Index, std::unique_ptr<TDSZatVolneBodove> Load);
void ZatVolneLinioveReplace(std::int32_t Index, std::unique_ptr<TDSZatVolneLiniove> Load);
void ZatVolnePlosneReplace(std::int32_t Index, std::unique_ptr<TDSZatVolnePlosne> Load);

// ---- Element loads ----
// The load on the item at Index of its model list: -1 none, -2 the choice among several force
// loads was cancelled (Mode of the choice: 2 edit, 5 delete). A case type without such loads is
// internal error "DS_Admin" 32 (lines) or 6 (macro-elements).
std::int32_t ZatStycnikuFind(std::int32_t NodeIndex);
std::int32_t ZatLinieFind(std::int32_t LineIndex, std::int32_t Mode);
std::int32_t ZatMakroprvkuFind(std::int32_t MacroIndex, std::int32_t Mode);
// The add dialog of the case type at the item (Index) or for a series (-1).
void ZatStycnikuAdd(std::int32_t NodeIndex, QWidget* Grid);
void ZatLinieAdd(std::int32_t LineIndex, QWidget* Grid);
void ZatMakroprvkuAdd(std::int32_t MacroIndex, QWidget* Grid);
// A new load on the item of the number from the prototype of the case type.
void ZatStycnikuCreate(std::int32_t NodeNumber);
void ZatLinieCreate(std::int32_t LineNumber);
void ZatMakroprvkuCreate(std::int32_t MacroNumber);
bool ZatStycnikuEdit(std::int32_t Index, QWidget* Table);
bool ZatLinieEdit(std::int32_t Index, QWidget* Table);
bool ZatMakroprvkuEdit(std::int32_t Index, QWidget* Table);
// The values of the case type from Values into the load at Index.
void ZatStycnikuApply(std::int32_t Index, const TDSZatStycniku& Values);
void ZatLinieApply(std::int32_t Index, const TDSZatLinie& Values);
void ZatMakroprvkuApply(std::int32_t Index, const TDSZatMakroprvku& Values);
void ZatStycnikuDelete(std::int32_t Index);
void ZatLinieDelete(std::int32_t Index);
void ZatMakroprvkuDelete(std::int32_t Index);
void ZatStycnikuDeleteSelected();
void ZatLinieDeleteSelected();
void ZatMakroprvkuDeleteSelected();

// After a selection change on the drawing: the load table of the item kind, when current,
// reloads its rows and marks (openings carry no loads).
void StycnikZatSelChanged();
void LinieZatSelChanged();
void MakroprvekZatSelChanged();
void OtvorZatSelChanged();

}  // namespace velt::plate
