#pragma once
// Creating objects by class id. Class objects registered in this process come first; otherwise
// the in-process server registered for the class is found and loaded (see the registry store).

#include "Com.h"
#include "ComPtr.h"

#include <functional>

namespace velt::com {

// Registers a class object of this process for a class id; returns a cookie for revoking it.
ULONG CoRegisterClassObject(const CLSID& clsid, IClassFactory* factory);
void CoRevokeClassObject(ULONG cookie);

// The lookup of class objects outside this process's table (the registry store and dlopen);
// installed by the layer that knows where servers are registered.
using ServerLocator = std::function<HRESULT(const CLSID&, const IID&, void**)>;
void SetServerLocator(ServerLocator locator);

HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** object);
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object);

template <class T>
HRESULT CoCreateInstance(const CLSID& clsid, ComPtr<T>* out) {
  return CoCreateInstance(clsid, nullptr, T::iid(), out->PutVoid());
}

}  // namespace velt::com
