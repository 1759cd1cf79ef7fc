#pragma once
// How a program module declares itself. In exactly one source file of the module:
//
//   static void DeclareModule() {
//     velt::SetModuleVersionInfo({"Company", "Title", "Product", "1.0.0.0"});
//     velt::RegisterUnitProcs(InitSomething, ExitSomething, "SomeUnit");  // start-up work
//     velt::RegisterDalvossBetonStartup();  // outside editors beyond the print administration
//                                           // and the material editor, which every module starts
//     new velt::TVeltDriverFactory(velt::DriverCreator<TVeltProgram4>(), "TVeltProgram4",
//                                  velt::com::MakeGuid("{...}"));
//     velt::CreateConnectFactories("Programmod", velt::com::MakeGuid("{...}"));  // registry entry
//   }
//   VELT_PROGRAM_MODULE(DeclareModule)
//
// The macro defines the library's exports (DllGetClassObject, DllCanUnloadNow, DllRegisterServer,
// DllUnregisterServer, VeltGetVersionInfo, WriteModIndexTable for the tool that builds the
// report-text index) and its load and unload notifications: when the library has loaded, the
// outside components' start-up units (RegisterOutsideComponentUnits) and then DeclareModule
// register the units and the driver class, the module object joins the host and the load gate
// opens; when it unloads, the EXIT procedures run if the host
// did not run them, the module leaves the host and its class factories are freed.

#include "Dalvoss_Beton_Startup.h"
#include "KVConnect.h"
#include "KVDriver.h"
#include "KVInitExit.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "ModuleStatic.h"
#include "Orvand_Startup.h"
#include "Pirell_Startup.h"
#include "Quenbor_Startup.h"
#include "WRStrRes.h"

#define VELT_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

#define VELT_PROGRAM_MODULE(declare)                                                           \
  VELT_MODULE_EXPORT velt::com::HRESULT DllGetClassObject(                                     \
      const velt::com::CLSID* clsid, const velt::com::IID* iid, void** object) {               \
    return velt::ModuleGetClassObject(clsid, iid, object);                                     \
  }                                                                                            \
  VELT_MODULE_EXPORT velt::com::HRESULT DllCanUnloadNow() { return velt::ModuleCanUnloadNow(); } \
  VELT_MODULE_EXPORT velt::com::HRESULT DllRegisterServer() {                                  \
    return velt::ModuleRegisterServer();                                                       \
  }                                                                                            \
  VELT_MODULE_EXPORT velt::com::HRESULT DllUnregisterServer() {                                \
    return velt::ModuleUnregisterServer();                                                     \
  }                                                                                            \
  VELT_MODULE_EXPORT const velt::TModuleVersionInfo* VeltGetVersionInfo() {                    \
    return &velt::ModuleVersionInfo();                                                         \
  }                                                                                            \
  VELT_MODULE_EXPORT void WriteModIndexTable(const char16_t* file_name) {                      \
    velt::WriteModIndexTableWide(file_name);                                                   \
  }                                                                                            \
  static void VeltDeclareModule() {                                                            \
    velt::RegisterOutsideComponentUnits();                                                     \
    declare();                                                                                 \
    velt::RegisterOutLangUnit();                                                               \
  }                                                                                            \
  __attribute__((constructor)) static void VeltModuleAttach() {                                \
    velt::ModuleLoaded(VeltDeclareModule);                                                     \
  }                                                                                            \
  __attribute__((destructor)) static void VeltModuleDetach() {                                 \
    velt::ModuleUnloading(velt::ModuleCanUnloadNow() != velt::com::S_OK);                      \
    velt::ReleaseModuleClassFactories();                                                       \
    velt::FreeModuleStatics();                                                                 \
  }
