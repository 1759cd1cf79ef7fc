#pragma once
// Creating objects by class id. Class objects registered in this process come first; otherwise
// the in-process server registered for the class is found and loaded (see the registry store).

#include "Com.h"
#include "ComPtr.h"

#include <functional>
#include <string>

namespace velt::com {

// The apartment of the calling process. CoInitialize may be called more than once; the last
// CoUninitialize asks every in-process server loaded since for DllCanUnloadNow and unloads those
// that allow it.
HRESULT CoInitialize();
void CoUninitialize();
// Unloads the in-process servers loaded through this layer whose DllCanUnloadNow allows it (a
// program module does so for the servers it loaded, when it unloads itself).
void CoFreeUnusedLibraries();

// Registers a class object of this process for a class id; returns a cookie for revoking it.
ULONG CoRegisterClassObject(const CLSID& clsid, IClassFactory* factory);
void CoRevokeClassObject(ULONG cookie);

// The lookup of class objects outside this process's table. Without one installed, the in-process
// server registered for the class (HKCR "CLSID\{...}\InprocServer32") is loaded with
// dlopen(RTLD_NOW | RTLD_LOCAL) and asked through its DllGetClassObject.
using ServerLocator = std::function<HRESULT(const CLSID&, const IID&, void**)>;
void SetServerLocator(ServerLocator locator);

// The in-process server lookup that is used when no other locator is installed.
HRESULT GetInprocServerClassObject(const CLSID& clsid, const IID& iid, void** object);

// The exports of an in-process server (a shared library): extern "C" with these signatures.
using DllGetClassObjectProc = HRESULT (*)(const CLSID* clsid, const IID* iid, void** object);
using DllCanUnloadNowProc = HRESULT (*)();
using DllRegisterServerProc = HRESULT (*)();

// The usual in-process server entries of a class: HKCR "CLSID\{id}" with the description,
// its "InprocServer32" with the library's path and threading model, and the program id (key
// "ProgID" and HKCR "<progid>\CLSID"). A version-independent program id adds the class's
// "VersionIndependentProgID" and HKCR "<vi-progid>" with its "CLSID" and "CurVer" (the versioned
// id); a type library id adds the class's "TypeLib". Unregistering removes them again.
HRESULT RegisterInprocServer(const CLSID& clsid, const std::string& library_path,
                             const std::string& description, const std::string& prog_id,
                             const std::string& threading_model,
                             const std::string& version_independent_prog_id = {},
                             const std::string& type_lib = {});
HRESULT UnregisterInprocServer(const CLSID& clsid, const std::string& prog_id,
                               const std::string& version_independent_prog_id = {});

// The component classes a stream may name where its reader expects an interface. A component
// that stores itself in the program's files registers its class for the interface its readers
// ask for; a reader checks a stored class id here before it creates anything or loads a library,
// so that a file cannot make the program create whatever class the machine has registered.
void RegisterStoredClass(const IID& iid, const CLSID& clsid);
bool IsStoredClass(const IID& iid, const CLSID& clsid);

// The class id registered for a program id (HKCR "<progid>\CLSID").
HRESULT CLSIDFromProgID(const std::string& prog_id, CLSID* clsid);

HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** object);
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object);

template <class T>
HRESULT CoCreateInstance(const CLSID& clsid, ComPtr<T>* out) {
  return CoCreateInstance(clsid, nullptr, T::iid(), out->PutVoid());
}

}  // namespace velt::com
