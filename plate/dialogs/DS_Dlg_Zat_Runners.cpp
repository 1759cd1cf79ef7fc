// The load dialogs of node and macro-element loads and the choice among several force loads, as
// the input manager runs them.

#include "DS_Dlg_Zat_Base.h"
#include "DS_Dlg_Zat_Linie.h"
#include "DS_Dlg_Zat_Volne.h"
#include "DS_Dlg_Zat_Makroprvku.h"
#include "DS_Dlg_Zat_Stycniku.h"
#include "DS_Dlg_Zat_Vyber.h"

namespace velt::plate {

namespace {

using TAdd = void (*)(std::int32_t, QWidget*);
using TEdit = bool (*)(std::int32_t, QWidget*);

// Adapts an add and an edit function to the one callable the input manager runs. The two pointers
// are captured by value, so the runner outlives this call; the point list is ignored because these
// dialogs work from an index alone.
TLoadDialogRunner Runner(TAdd Add, TEdit Edit) {
  return [Add, Edit](std::int32_t Mode, std::int32_t Index, QWidget* Table, const std::vector<TXYPt>&) {
    // Add returns nothing, so mode 1 reports true however the dialog ended.
    if (Mode == 1) {
      Add(Index, Table);
      return true;
    }
    // Any mode other than 1 or 2 gives false and opens no dialog; mode 3, for example, ends here.
    return Mode == 2 && Edit(Index, Table);
  };
}

}  // namespace

// A kind's runner must be set here before the input manager can open its dialog.
void InstallElementLoadDialogs() {
  SetLoadDialogRunner(ldNodeForce, Runner(&ExecuteAddZatSilStycniku, &ExecuteEditZatSilStycniku));
  SetLoadDialogRunner(ldNodeDeformation, Runner(&ExecuteAddZatDefStycniku, &ExecuteEditZatDefStycniku));
  SetLoadDialogRunner(ldMacroForce, Runner(&ExecuteAddZatSilMakroprvku, &ExecuteEditZatSilMakroprvku));
  SetLoadDialogRunner(ldMacroTemperature, Runner(&ExecuteAddZatTepMakroprvku, &ExecuteEditZatTepMakroprvku));
  SetLoadDialogRunner(ldLineForce, Runner(&ExecuteAddZatSilLinie, &ExecuteEditZatSilLinie));
  SetLoadDialogRunner(ldLineDeformation, Runner(&ExecuteAddZatDefLinie, &ExecuteEditZatDefLinie));
  SetLoadDialogRunner(ldLineTemperature, Runner(&ExecuteAddZatTepLinie, &ExecuteEditZatTepLinie));
  // The free loads need no adapter: these functions already take mode, index, table and points,
  // and use the points in mode 3.
  SetLoadDialogRunner(ldFreePoint, &ExecuteZatVolneBodove);
  SetLoadDialogRunner(ldFreeLine, &ExecuteZatVolneLiniove);
  SetLoadDialogRunner(ldFreeArea, &ExecuteZatVolnePlosne);
  SetLoadChoiceRunner(false, &ChooseLineForceLoad);
  SetLoadChoiceRunner(true, &ChooseMacroForceLoad);
}

}  // namespace velt::plate
