// The plate window's DXF commands: the import of a drawing as a new task and the export of the
// task's geometry.
#include "DS_DXF.h"
#include "DS_Data.h"
#include "DS_Dlg_DXFExport.h"
#include "DS_Form_Main.h"
#include "DS_FormProgress.h"
#include "FileDialogs.h"
#include "KVMessage.h"
#include "QL_FileSide.h"
#include "RCHooks.h"

#include <QMenu>

#include <filesystem>

namespace velt::plate {

namespace {

// Puts the two DXF submenus ahead of the base window's output actions and carries out their
// commands. Both commands get a path from the same dialog setup and turn a standard exception into
// an error message. Import builds the new model completely before it touches the window, then
// swaps it in between processor modes 0 and 1.
constexpr char kDxfFilter[] = "Soubory DXF (*.DXF)|*.DXF";

TFileDialog DxfDialog(bool Save) {
  TFileDialog dialog;
  dialog.Save = Save;
  dialog.Filter = kDxfFilter;
  dialog.DefaultExt = "DXF";
  return dialog;
}

}  // namespace

std::vector<QAction*> TForm_Main::FileOutputActions() {
  AI_File_Import_DXF = MakeAction(*this, "AI_File_Import_DXF", "Formát &DXF", [this] { AI_File_Import_DXFExecute(); });
  AI_File_Export_DXF = MakeAction(*this, "AI_File_Export_DXF", "Formát &DXF", [this] { AI_File_Export_DXFExecute(); });
  auto submenu = [this](const char* Name, const char* Caption, QAction* Item) {
    auto* menu = new QMenu(QString::fromUtf8(Caption), this);
    menu->setObjectName(QString::fromLatin1(Name));
    menu->addAction(Item);
    return menu->menuAction();
  };
  std::vector<QAction*> actions{submenu("MI_Soubory_Importovat", "&Importovat", AI_File_Import_DXF),
                                submenu("MI_Soubory_Exportovat", "&Exportovat", AI_File_Export_DXF)};
  // The qualified call gets the base class's list; an unqualified one would call this override
  // again without end.
  for (QAction* a : TProgramWindow::FileOutputActions()) actions.push_back(a);
  return actions;
}

void TForm_Main::AI_File_Import_DXFExecute() {
  if (!QuerySaveChanges()) return;
  TFileDialog dialog = DxfDialog(false);
  if (!dialog.Execute(this)) return;
  std::unique_ptr<TDSData> model;
  try {
    model = ImportDrawingFromDxf(dialog.FileName, ProgressFormMaker());
  } catch (const std::exception& e) {
    AppMessageDlg(e.what(), mkError, mbOK, 0, -1);
    return;
  }
  // A null result without an exception ends the import with no message, the current task still in
  // place.
  if (!model) return;
  SetProcessorMode(0);
  ClearDesktopsAndSettings();
  SetModel(std::move(model));
  // Only the last extension is replaced: "slab.v2.DXF" becomes "slab.v2.fds", in the drawing's own
  // folder.
  FileSide->SetImportedFileName(std::filesystem::path(dialog.FileName).replace_extension(".fds").string());
  ResetDesktopsAndSettings();
  SetProcessorMode(1);
  ReinitializeWorld();
}

void TForm_Main::AI_File_Export_DXFExecute() {
  if (!FModel) return;
  TFileDialog dialog = DxfDialog(true);
  if (!dialog.Execute(this)) return;
  // Every kind, whatever was chosen last time.
  DxfExportContent content = kDxfAllContent;
  if (!ExecuteDxfExportDialog(content, this)) return;
  try {
    // Declared inside the try block, so unwinding destroys it before the handler opens the message
    // box.
    TBusyCursorScope busy;
    ExportDrawingToDxf(*FModel, dialog.FileName, content);
  } catch (const std::exception& e) {
    AppMessageDlg(e.what(), mkError, mbOK, 0, -1);
  }
}

}  // namespace velt::plate
