#pragma once
// Module-wide objects of a shared library that must outlive the C++ static destructors: a
// program module's state is still used by its unload notification, which at process exit runs
// after the statics are gone. Such objects are made on first use and freed by the module's last
// act (FreeModuleStatics), last made first. In an executable they live until the process ends.

namespace velt {

void RegisterModuleStatic(void (*free)(void*), void* object);
void FreeModuleStatics();

template <class T>
T& ModuleStatic() {
  static T* object = [] {
    T* made = new T;
    RegisterModuleStatic([](void* p) { delete static_cast<T*>(p); }, made);
    return made;
  }();
  return *object;
}

}  // namespace velt
