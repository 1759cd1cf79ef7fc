/*
 * Registers one class factory for the generator and one for the optimizer, so that creating either
 * by class id yields an inert object. Such an object hands back the data pointer it was given, has
 * no progress object and does no meshing. Registration must come before the first document is
 * read.
 */
#pragma once
// Stand-ins for the mesh generator and optimizer that a finite-element document creates by class
// id: reading a document never runs them, so a fuzzer registers these in its process before the
// first input.
#include "ComCreate.h"
#include "ComObject.h"
#include "Meshvo.h"

namespace velt::fuzz::meshstandins {

class Generator final : public com::ComObject<Generator, meshgen::IVelt2DGenerator> {
 public:
  std::int32_t Generuj() override { return -1; }
  void Dump(report::IVeltVystup*) override {}
  meshgen::I2DGenData* get_Data() override { return data_; }
  // Kept as a plain pointer with no reference taken, so the caller must keep the data alive while
  // it is set here.
  void put_Data(meshgen::I2DGenData* Value) override { data_ = Value; }
  meshgen::I2DGenProgress* get_Progress() override { return nullptr; }
  void put_Progress(meshgen::I2DGenProgress*) override {}
  std::int32_t get_ErrInfo1() override { return 0; }
  std::int32_t get_ErrInfo2() override { return 0; }

 private:
  meshgen::I2DGenData* data_ = nullptr;
};

class Optimizer final : public com::ComObject<Optimizer, meshgen::IVeltOptimizer> {
 public:
  // The array is never read or written, so even null is accepted.
  std::int32_t Optimize(double*) override { return -1; }
  meshgen::IVeltOptimizerData* get_Data() override { return data_; }
  void put_Data(meshgen::IVeltOptimizerData* Value) override { data_ = Value; }
  meshgen::I2DGenProgress* get_Progress() override { return nullptr; }
  void put_Progress(meshgen::I2DGenProgress*) override {}

 private:
  meshgen::IVeltOptimizerData* data_ = nullptr;
};

template <class T>
class Factory final : public com::ComObject<Factory<T>, com::IClassFactory> {
 public:
  com::HRESULT CreateInstance(com::IUnknown* Outer, const com::IID& iid, void** Object) override {
    if (!Object) return com::E_POINTER;
    *Object = nullptr;
    if (Outer) return com::CLASS_E_NOAGGREGATION;
    // The local pointer drops its reference on return; the object outlives the call only if
    // QueryInterface gave the caller one.
    com::ComPtr<T> made(new T);
    return made->QueryInterface(iid, Object);
  }
  com::HRESULT LockServer(bool) override { return com::S_OK; }
};

}  // namespace velt::fuzz::meshstandins

namespace velt::fuzz {

inline void RegisterMeshStandIns() {
  using namespace meshstandins;
  // The static initializer runs once per process, so calling this for every input registers
  // nothing twice.
  static const bool done = [] {
    com::CoInitialize();
    com::CoRegisterClassObject(meshgen::CLSID_Velt2DGenerator(),
                               com::ComPtr<com::IClassFactory>(new Factory<Generator>).Get());
    com::CoRegisterClassObject(meshgen::CLSID_VeltOptimizer(),
                               com::ComPtr<com::IClassFactory>(new Factory<Optimizer>).Get());
    return true;
  }();
  (void)done;
}

}  // namespace velt::fuzz
