/*
 * Forwards the making and binding of a model's text outputs to one shared set of hooks; binding
 * without a hook does nothing.
 */
#include "DS_TextOutputs.h"

namespace velt::plate {

TTextOutputsHooks& TextOutputsHooks() {
  static TTextOutputsHooks hooks;
  return hooks;
}

std::unique_ptr<TVeltObject> CreateTextOutputs(TDSData* Model) {
  if (const auto& create = TextOutputsHooks().Create) return create(Model);
  return nullptr;
}

void BindTextOutputs(TVeltObject& Outputs, TDSData* Model) {
  if (const auto& bind = TextOutputsHooks().SetModel) bind(Outputs, Model);
}

}  // namespace velt::plate
