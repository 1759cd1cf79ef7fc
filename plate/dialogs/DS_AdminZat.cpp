// The input manager's part for the element loads of the current load case: the prototypes of the
// add dialogs, the runners of the load dialogs and of the choice among several loads, the node
// and macro-element loads, and the tables after a selection change.

#include "DS_Admin.h"

#include <array>

namespace velt::plate {

namespace {

TZatPrototypy prototypes_;
std::array<TLoadDialogRunner, kLoadDialogCount> load_runners_;
std::array<TLoadChoiceRunner, 2> choice_runners_;

}  // namespace

TZatPrototypy& ZatPrototypy() { return prototypes_; }

void ZatPrototypyReset() { prototypes_ = TZatPrototypy{}; }

void SetLoadDialogRunner(TDSLoadDialog Dialog, TLoadDialogRunner Runner) {
  if (Dialog >= 0 && Dialog < kLoadDialogCount) load_runners_[static_cast<std::size_t>(Dialog)] = std::move(Runner);
}

bool RunLoadDialog(TDSLoadDialog Dialog, std::int32_t Mode, std::int32_t Index, QWidget* Table,
                   const std::vector<TXYPt>& Points) {
  if (Dialog < 0 || Dialog >= kLoadDialogCount) return false;
  const TLoadDialogRunner& run = load_runners_[static_cast<std::size_t>(Dialog)];
  return run ? run(Mode, Index, Table, Points) : false;
}

void SetLoadChoiceRunner(bool Macro, TLoadChoiceRunner Runner) { choice_runners_[Macro ? 1 : 0] = std::move(Runner); }

std::int32_t RunLoadChoice(bool Macro, std::int32_t Mode, const TWRCollection& Loads) {
  const TLoadChoiceRunner& run = choice_runners_[Macro ? 1 : 0];
  return run ? run(Mode, Loads) : -1;
}

}  // namespace velt::plate
