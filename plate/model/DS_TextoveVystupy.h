#pragma once
// The text outputs of one plate model: the root of the report tree that every model owns, keeps
// with its data file and frees with itself. This root carries only its tick and offers no
// sections; the report program's own tree takes its place under the same class name through the
// creation hook below, so the model never depends on the report code.
//
// Stored layout: the object's class name and base level, version 3, the tick (Boolean), then the
// three folders, each "NIL". Reading accepts only that form.
//
// Used on the main thread only.

#include "FClasses.h"
#include "VeltVystup.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace velt::plate {

class TDSData;

class TDSTextoveVystupy : public TVeltObject, public report::IReportItem {
  VELT_CLASS(TDSTextoveVystupy)
  TDSTextoveVystupy() = default;
  explicit TDSTextoveVystupy(TDSData* AModel) : Model(AModel) {}

  static constexpr std::int32_t kVersion = 3;

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  com::ULONG Release() override { return TVeltObject::Release(); }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  void SetModel(TDSData* AModel) { Model = AModel; }

  // The report tree's face: the tick, no children, no caption.
  com::HRESULT GetPrinted(std::int16_t* Printed) override;
  com::HRESULT SetPrinted(std::int16_t Printed) override;
  com::HRESULT GetSubCount(std::int32_t* Kind) override;
  com::HRESULT GetTitle(std::string* Title) override;

  bool Selected = true;
  TDSData* Model = nullptr;  // not owned, not stored
};

// How a model makes its text outputs and binds the ones it has read. The report program sets both
// once at start; by default they make and bind the root above.
struct TTextOutputsHooks {
  std::function<std::unique_ptr<TVeltObject>(TDSData* Model)> Create;
  std::function<void(TVeltObject& Outputs, TDSData* Model)> SetModel;
};
TTextOutputsHooks& TextOutputsHooks();
// The name under which a model's text outputs are stored; a stream naming another class there is
// a read error.
inline constexpr const char* kTextOutputsClassName = "TDSTextoveVystupy";

std::unique_ptr<TVeltObject> CreateTextOutputs(TDSData* Model);
void BindTextOutputs(TVeltObject& Outputs, TDSData* Model);

}  // namespace velt::plate
