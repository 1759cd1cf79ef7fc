#include "QL_Clipboard.h"

#include "KVClipbrd.h"
#include "QLZ_Dlg_Clipboard.h"
#include "QL_Base.h"
#include "QL_Base_1D.h"
#include "QL_ProfilConnect.h"

#include <exception>
#include <memory>

void CopyProfilToClipboard(const TQLBase& Document) {
  const std::unique_ptr<TQLProfilConnect> connect = Document.CreateProfilConnect();
  KVClipboard().PutObject(*connect);
}

bool PasteProfilFromClipboard(TQLBase& Document) {
  std::unique_ptr<TQLProfilConnect> connect;
  try {
    std::unique_ptr<TVeltObject> object = KVClipboard().GetObject(TQLProfilConnect::StaticClass());
    connect.reset(dynamic_cast<TQLProfilConnect*>(object.get()));
    if (connect) object.release();
  } catch (const std::exception&) {
    // Another program's clipboard is outside input: data that do not read as a transfer are no
    // transfer at all.
    connect.reset();
  }
  if (!connect) RaiseInternalError("QL_Clipboard", 1);

  const bool interfaces =
      dynamic_cast<const TQLBase1D*>(&Document) ? connect->Rozhrani1D != nullptr : connect->Rozhrani2D != nullptr;
  TQLClipboardOptions options;
  options.ZeminyChecked = options.ZeminyEnabled = connect->Zeminy != nullptr;
  options.RozhraniChecked = options.RozhraniEnabled = interfaces;
  options.PrirazeniChecked = options.PrirazeniEnabled = options.ZeminyChecked && interfaces;
  if (!ExecuteDlgClipboard(options)) return false;
  // The dialog keeps the assignment unticked without both parts; an option the transfer cannot
  // serve stays off whatever the form answered.
  const bool soils = options.ZeminyChecked && options.ZeminyEnabled;
  const bool geometry = options.RozhraniChecked && options.RozhraniEnabled;
  const bool assignment = options.PrirazeniChecked && soils && geometry;
  Document.ApplyProfilConnect(*connect, geometry, assignment, soils);
  Document.SetModified(true);
  return true;
}
