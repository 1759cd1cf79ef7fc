#pragma once
// The text outputs of one plate model: the root of the report tree that every model owns, keeps
// with its data file and frees with itself. The report tree lives with the report code; the model
// makes and binds its root only through the hooks below, so that it never depends on that code.
// Without hooks installed a model has no root (field stored as "NIL").
//
// Used on the main thread only.

#include "FClasses.h"

#include <functional>
#include <memory>

namespace velt::plate {

class TDSData;

// How a model makes its text outputs and binds the ones it has read. The report code sets both
// once at start.
struct TTextOutputsHooks {
  std::function<std::unique_ptr<TVeltObject>(TDSData* Model)> Create;
  std::function<void(TVeltObject& Outputs, TDSData* Model)> SetModel;
};
TTextOutputsHooks& TextOutputsHooks();
// The name under which a model's text outputs are stored; a stream naming another class there is
// a read error.
inline constexpr const char* kTextOutputsClassName = "TDSTextoveVystupy";

// A new root for the model (nil without a creation hook).
std::unique_ptr<TVeltObject> CreateTextOutputs(TDSData* Model);
// Points a root read from a stream at its model.
void BindTextOutputs(TVeltObject& Outputs, TDSData* Model);

}  // namespace velt::plate
