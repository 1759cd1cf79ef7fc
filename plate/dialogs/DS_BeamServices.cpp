/*
 * Fills the shared table of line beam services with lambdas that open the beam dialogs over the
 * active window and translate their results into the steps of the line dialog's beam loop. It must
 * run before that loop is used, since a service left empty makes the loop stop.
 */
#include "DS_BeamServices.h"

#include "DS_Dlg_1Linie.h"
#include "DS_Dlg_DeskovyDedira.h"
#include "DS_Dlg_PrurezCiselne.h"
#include "DS_Dlg_TypDedirau.h"
#include "DS_Linie.h"
#include "QL_Dlg_VyberPrurezu.h"

#include <QApplication>

namespace velt::plate {

void InstallPlateBeamServices() {
  TLineBeamServices& services = LineBeamServices();
  services.BeamType = [](bool HasMaterial, std::int32_t& Type, double T1, double T2) {
    return ShowBeamTypeDialog(HasMaterial, Type, T1, T2, QApplication::activeWindow()) == kBeamTypeNext
               ? TBeamStep::Next
               : TBeamStep::Cancel;
  };
  services.PlateBeam = [](std::string& Description, TDSDediraPrurez& Record, double T1, double T2) {
    TDSDediraDopocet r;
    r.Typ = Record.BeamKind;
    r.P1 = Record.Dim1;
    r.P2 = Record.Dim2;
    r.P3 = Record.Dim3;
    r.P4 = Record.Dim4;
    r.P5 = Record.Dim5;
    r.Tvar = Record.Section;
    const int result = ShowPlateBeamDialog(Description, r, T1, T2, QApplication::activeWindow());
    // Cancel leaves before the copy back, so the caller's dimensions stay; Previous still copies,
    // so the values typed so far are there when the dialog opens again.
    if (result == kBeamDialogCancel) return TBeamStep::Cancel;
    Record.BeamKind = r.Typ;
    Record.Dim1 = r.P1;
    Record.Dim2 = r.P2;
    Record.Dim3 = r.P3;
    Record.Dim4 = r.P4;
    Record.Dim5 = r.P5;
    Record.Section = r.Tvar;
    return result == kBeamDialogFinish ? TBeamStep::Finish : TBeamStep::Previous;
  };
  services.NumericSection = [](std::string& Description, double (&Values)[4]) {
    DDlg_PrurezCiselne r{Description, Values[0], Values[1], Values[2], Values[3]};
    if (!ShowNumericSectionDialog(r, QApplication::activeWindow())) return false;
    Description = r.Popis;
    // The order It, I2, A, As is the one in which the line dialog's NumericSection packs and
    // unpacks the array.
    Values[0] = r.It;
    Values[1] = r.I2;
    Values[2] = r.A;
    Values[3] = r.As;
    return true;
  };
  InstallSectionChoosers();
}

}  // namespace velt::plate
