#pragma once
// The class object that makes a new object of one class for each request, and the registration
// of a component class whose objects store themselves in the program's files: its class object
// in this process's table and its class as stored for the interface its readers ask. Both are
// used on the main thread.

#include "ComCreate.h"
#include "ComObject.h"
#include "ComPtr.h"

namespace velt::com {

// Makes a new T for each request (no aggregation).
template <class T>
class ClassFactory final : public ComObject<ClassFactory<T>, IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    ComPtr<T> made(new T);
    return made->QueryInterface(iid, object);
  }
  HRESULT LockServer(bool) override { return S_OK; }
};

// T's class object under ClassId, and ClassId as stored for the interface Iid; revoked when the
// registration goes. Held as a module static (ModuleStatic), so that it goes among the module's
// last acts, before the class table itself.
template <class T, const CLSID& (*ClassId)(), const IID& (*Iid)()>
class StoredClassRegistration {
 public:
  StoredClassRegistration() {
    cookie_ = CoRegisterClassObject(ClassId(), ComPtr<IClassFactory>(new ClassFactory<T>).Get());
    RegisterStoredClass(Iid(), ClassId());
  }
  ~StoredClassRegistration() { CoRevokeClassObject(cookie_); }
  StoredClassRegistration(const StoredClassRegistration&) = delete;
  StoredClassRegistration& operator=(const StoredClassRegistration&) = delete;

 private:
  ULONG cookie_ = 0;
};

}  // namespace velt::com
