/*
 * Defines the interface and class ids that the header declares, and ties class factories to the
 * class-object table. A registration yields a cookie, which a ClassRegistrations object keeps and
 * hands back for revocation when it is destroyed. The two creators at the end look up their class
 * by clsid in that table, so its factory must be registered before they are called.
 */
#include "VeltVystup.h"

#include "ComCreate.h"
#include "MemVystup.h"
#include "ModuleStatic.h"

namespace velt::report {

// One macro serves both iid() and clsid(), which works because IID and CLSID name the same type.
// The function-local static is built on the first call, so an id can be used during another file's
// static initialisation, and the returned reference stays valid afterwards.
#define VELT_REPORT_ID(Type, fn, text)          \
  const IID& Type::fn() {                       \
    static const IID id = com::MakeGuid(text);  \
    return id;                                  \
  }

// IReportItem and IReportChildren differ in one digit (BE1, BE3), so copy these texts whole. The
// alias names in the header share the id of their interface.
VELT_REPORT_ID(IVeltVystup, iid, "{E0C0BBE1-20DB-11D2-9D18-000000000000}")
VELT_REPORT_ID(IProvideVypis, iid, "{2273C790-5FBA-11D2-9D9B-000000000000}")
VELT_REPORT_ID(IReportItem, iid, "{361E3BE1-724E-11D2-9DBA-000000000000}")
VELT_REPORT_ID(IReportChildren, iid, "{361E3BE3-724E-11D2-9DBA-000000000000}")
VELT_REPORT_ID(IVystupFolderOption, iid, "{3A601F71-2350-11D4-AD80-004F4C05DC50}")
VELT_REPORT_ID(IPrintTextProvider, iid, "{E8781906-EC50-11D3-AB11-DFEFB5068309}")
VELT_REPORT_ID(IVeltPrintAdmin, iid, "{FA8628A8-EB9F-11D3-AB11-B3A4CA7AE228}")
VELT_REPORT_ID(CoVeltPrintAdmin, clsid, "{FA8628AA-EB9F-11D3-AB11-B3A4CA7AE228}")
VELT_REPORT_ID(IVystupDokument, iid, "{1179CFCC-A700-11D2-AB10-9CD9BC2BBA03}")
VELT_REPORT_ID(CoVeltVystupDokument, clsid, "{1179CFD0-A700-11D2-AB10-9CD9BC2BBA03}")
// The component's own identifiers for the classes and interfaces that no caller names by id.
VELT_REPORT_ID(IVeltMemVystup, iid, "{FF6FDCAF-1704-4ED6-ACE4-3AE5BC530FEC}")
VELT_REPORT_ID(CoVeltMemVystup, clsid, "{11651EA0-B106-4E1C-B826-2BA3083AAB8D}")
VELT_REPORT_ID(IVeltMemVystupChecks, iid, "{EAD979B1-8171-470C-9F3C-F59C63836309}")
VELT_REPORT_ID(CoVeltMemVystupChecks, clsid, "{675A6AD2-7149-45B6-A3D3-318E6A87C691}")
VELT_REPORT_ID(IVeltStringList, iid, "{51E9E148-B19E-46CD-AE1E-88DA85E5973F}")
VELT_REPORT_ID(CoVeltStringList, clsid, "{24C2CC99-FCF5-4CC9-B5AC-2B6319D90419}")
VELT_REPORT_ID(IVeltVystupPreview, iid, "{FC5C27DE-752D-4416-AD26-F986C9BF0162}")
VELT_REPORT_ID(CoVeltVystupPreview, clsid, "{8E2B6C1A-3D47-4F0B-9C15-6A7E2D90B4C3}")
VELT_REPORT_ID(IReportBodyAccess, iid, "{3F0D9A57-61C2-4E88-A4B9-0C7D15E2F846}")

#undef VELT_REPORT_ID

ClassRegistrations::~ClassRegistrations() {
  for (com::ULONG cookie : cookies_) com::CoRevokeClassObject(cookie);
}

// The cookie is stored because revoking needs it; the factory pointer alone would not do.
void ClassRegistrations::Add(const CLSID& clsid, com::IClassFactory* factory) {
  com::ComPtr<com::IClassFactory> held(factory);
  cookies_.push_back(com::CoRegisterClassObject(clsid, held.Get()));
}

void RegisterModuleClassObject(const CLSID& clsid, com::IClassFactory* factory) {
  com::ComPtr<com::IClassFactory> held(factory);
  const com::ULONG cookie = com::CoRegisterClassObject(clsid, held.Get());
  // The holder is made after the class table (which the registration made), so it goes first.
  ModuleStatic<ClassRegistrations>().Keep(cookie);
}

// The status is not passed on: an empty pointer is the caller's sign that creation failed.
com::ComPtr<IVeltVystupPreview> CoVeltVystupPreview::Create() {
  com::ComPtr<IVeltVystupPreview> preview;
  com::CoCreateInstance(clsid(), &preview);
  return preview;
}

com::ComPtr<IVystupDokument> CoVeltVystupDokument::Create() {
  com::ComPtr<IVystupDokument> document;
  com::CoCreateInstance(clsid(), &document);
  return document;
}

}  // namespace velt::report
