/*
 * Keeps one print administration object per program module and offers it to menus and windows. The
 * INIT procedure registers the component's classes, creates the object and stores it in the
 * module's state; the EXIT procedure releases it. The menu handlers and ResetPrintAdmin fetch it
 * through GetPrintAdmin at the moment of use and do nothing when it is null, so they may also run
 * outside that span.
 */
#include "Orvand_Startup.h"

#include "ComCreate.h"
#include "KVInitExit.h"
#include "KVMessage.h"
#include "ModuleStatic.h"
#include "OutsideEditors.h"
#include "Quenbor_Startup.h"
#include "ReportUi.h"

#include <QAction>
#include <QMenu>
#include <cstdio>
#include <stdexcept>

namespace velt {

namespace {

struct OrvandState {
  com::ComPtr<report::IVeltPrintAdmin> admin;
  bool quiet = false;
};
OrvandState& State() { return ModuleStatic<OrvandState>(); }

QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

}  // namespace

void RegisterOrvandStartup() {
  RegisterUnitProcs(OrvandStartupInit, OrvandStartupExit, "Orvand_Startup");
}

void RegisterOutsideComponentUnits() {
  editors::RegisterOutsideEditorClasses();
  RegisterOrvandStartup();
  RegisterQuenborStartup();
}

void OrvandStartupInit() {
  auto& s = State();
  try {
    // The component's classes are installed with every module: register them in its class table.
    report::RegisterReportUiClasses();
    s.admin.Reset();
    com::OleCheck(com::CoCreateInstance(report::CoVeltPrintAdmin::clsid(), &s.admin));
    // A creation that reports success but gives no object is a failed start too.
    if (!s.admin) throw std::runtime_error("Cannot create PrintAdmin.");
  } catch (const std::exception& e) {
    // Quiet drops the box, not the failure: the exception goes on to the caller either way.
    if (!s.quiet) {
      char text[1024];
      // The carriage return becomes a line break in the message form; a text over 1023 bytes is
      // cut.
      std::snprintf(text, sizeof text, "%s: interní chyba inicializace\r(%s)", "Orvand", e.what());
      AppMessageDlg(text, mkError, mbOK, 0, -1);
    }
    throw;
  }
}

void OrvandStartupExit() { State().admin.Reset(); }

// Must be set before the INIT procedure runs, which reads it when the creation fails.
void SetOrvandStartupQuiet(bool quiet) { State().quiet = quiet; }

report::IVeltPrintAdmin* GetPrintAdmin() { return State().admin.Get(); }

void AddPrintSetupMenu(QMenu* parent) {
  if (!parent) return;
  QMenu* menu = parent->addMenu(QString::fromUtf8("Výstupy"));
  menu->setObjectName("MI_VeltPrintSetup");
  menu->menuAction()->setObjectName("MI_VeltPrintSetup");
  // The administration is looked up on each click; a captured pointer could outlive the release in
  // the EXIT procedure.
  QObject::connect(AddItem(menu, "MI_FirmaSetup", "Firma..."), &QAction::triggered, [] {
    std::int32_t unused = 0;
    if (report::IVeltPrintAdmin* admin = GetPrintAdmin()) admin->SetupFirma(&unused);
  });
  menu->addSeparator()->setObjectName("MI_VystupPlacka");
  // The first argument chooses the kind of set-up: 1 text, 0 graphics.
  QObject::connect(AddItem(menu, "MI_VeltPrintTextSetup", "Textové..."), &QAction::triggered, [] {
    std::int32_t unused = 0;
    if (report::IVeltPrintAdmin* admin = GetPrintAdmin()) admin->EditHeader(1, 1, &unused);
  });
  QObject::connect(AddItem(menu, "MI_VeltPrintGrafSetup", "Grafické..."), &QAction::triggered, [] {
    std::int32_t unused = 0;
    if (report::IVeltPrintAdmin* admin = GetPrintAdmin()) admin->EditHeader(0, 1, &unused);
  });
}

void ResetPrintAdmin() {
  report::IVeltPrintAdmin* admin = GetPrintAdmin();
  if (!admin) return;
  admin->RegisterTextProvider(1, nullptr);
  admin->RegisterTextProvider(0, nullptr);
  admin->SetJobWindow(1, nullptr);
  admin->SetJobWindow(0, nullptr);
}

}  // namespace velt
