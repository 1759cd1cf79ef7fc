#include "BrenzoN_Vypocet.h"

#include "Brenzo_NastaveniKresby.h"

TBrenzo_Dlg_NastaveniVypocet::TBrenzo_Dlg_NastaveniVypocet(QWidget* Parent)
    : QDialog(Parent), copy_(std::make_unique<TBrenzoNastaveniKresby>()) {}
TBrenzo_Dlg_NastaveniVypocet::~TBrenzo_Dlg_NastaveniVypocet() = default;
void TBrenzo_Dlg_NastaveniVypocet::Setup(const TBrenzoNastaveniKresby&, TBrenzoBase*, std::int32_t) {}
void TBrenzo_Dlg_NastaveniVypocet::Load() {}
void TBrenzo_Dlg_NastaveniVypocet::Store() {}
void TBrenzo_Dlg_NastaveniVypocet::EnableGroups() {}
void TBrenzo_Dlg_NastaveniVypocet::StandardClick() {}
void TBrenzo_Dlg_NastaveniVypocet::accept() { QDialog::accept(); }
bool NastaveniGrafiky(TBrenzoNastaveniKresby&, TBrenzoBase*, std::int32_t, std::int32_t, QWidget*) { return false; }
