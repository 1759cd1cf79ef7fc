// The terrain window's DXF commands: the entered or the modified terrain written as a drawing
// with the parts the export dialog chose, and a drawing's points and edges read as a new terrain.

#include "FileDialogs.h"
#include "KVMessage.h"
#include "QL_FileSide.h"
#include "RCHooks.h"
#include "RiruzZ_Dlg_DXFExport.h"
#include "RiruzZ_Main.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Riruz_DXF.h"
#include "Riruz_MainWindow.h"

#include <exception>
#include <memory>

namespace velt::riruz {

namespace {

constexpr char kDxfFilter[] = "Soubory DXF (*.DXF)|*.DXF";

}  // namespace

void TForm_Main::ExportDXFClick() {
  if (!Data || !Config) return;
  TFileDialog dialog;
  dialog.Save = true;
  dialog.Filter = kDxfFilter;
  dialog.DefaultExt = "DXF";
  if (!dialog.Execute(this)) return;
  std::int32_t flags = kDxfExportVse;
  bool volume = KubaturyData && KubaturyData->Body && KubaturyData->Body->GetCount() > 0;
  if (!ExportDXFDialog(flags, Data->ModelVygenerovan, KubaturyData && KubaturyData->ModelVygenerovan, volume, this))
    return;
  BeginBusyCursor();
  try {
    ExportDXF(dialog.FileName, *Data, KubaturyData.get(), volume, flags, *Config);
  } catch (const std::exception& e) {
    EndBusyCursor();
    AppMessageDlg(e.what(), mkError, mbOK, 0, -1);
    return;
  }
  EndBusyCursor();
}

void TForm_Main::ImportDXFClick() {
  if (!FileSide || !FileSide->QuerySaveChanges()) return;
  TFileDialog dialog;
  dialog.Filter = kDxfFilter;
  dialog.DefaultExt = "DXF";
  if (!dialog.Execute(this)) return;
  std::unique_ptr<TTRData> data;
  BeginBusyCursor();
  try {
    data = ImportDXF(dialog.FileName);
  } catch (const std::exception& e) {
    EndBusyCursor();
    AppMessageDlg(e.what(), mkError, mbOK, 0, -1);
    return;
  }
  EndBusyCursor();
  // A drawing the reader refuses leaves the documents as they were.
  if (!data) {
    AppMessageDlg("Soubor se nepodařilo načíst jako výkres DXF.", mkError, mbOK, 0, -1);
    return;
  }
  // A drawing brings no boundary band.
  TakeOverImportedTerrain(*this, std::move(data), 0);
  PoImportu(true);
}

}  // namespace velt::riruz
