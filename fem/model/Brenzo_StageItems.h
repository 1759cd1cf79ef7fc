#pragma once
// The question a stage asks before it hands a region's soil or activity, or its water, on to
// later stages that hold another value ("Předání parametrů"). The input user interface sets the
// handler; tests answer directly.

#include <cstdint>
#include <functional>

namespace velt::fem {

enum class TTransferChoice : std::int32_t {
  Cancel = 0,     // Storno: nothing changes, this stage included
  Unchanged = 1,  // "Předat parametry nezměněným fázím": up to the first stage that differed
  All = 2,        // "Předat parametry všem fázím "
};

using TTransferQuestion = std::function<TTransferChoice()>;
// Without a handler the value goes to the unchanged stages only: no deliberate change of a later
// stage is overwritten without the user's word.
void SetTransferQuestionHandler(TTransferQuestion Handler);
TTransferChoice AskTransfer();

}  // namespace velt::fem
