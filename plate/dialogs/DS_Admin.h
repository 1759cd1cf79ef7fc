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

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;
namespace velt {
struct TItemAddInfo;
}

namespace velt::plate {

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
  // A load of the current load case (1 node, 2 line loads; Index in its list) is drawn again.
  virtual void InvalidateElementLoad(std::int32_t Kind, std::int32_t Index) = 0;
  // Every layer is drawn again.
  virtual void InvalidateAll() = 0;
  // What was invalidated is painted now.
  virtual void UpdateDrawing() = 0;
  // The kind's table when it is the current table of the input desktop, else nil.
  virtual IDSItemTable* CurrentTable(TDSItemKind Kind) = 0;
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

}  // namespace velt::plate
