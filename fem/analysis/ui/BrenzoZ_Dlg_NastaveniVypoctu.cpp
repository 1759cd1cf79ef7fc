#include "BrenzoZ_Dlg_NastaveniVypoctu.h"

TBrenzo_Dlg_NastaveniVypoctu::TBrenzo_Dlg_NastaveniVypoctu(TBrenzoBase* Document, std::int32_t Kind, QWidget* Parent)
    : QDialog(Parent), document_(Document), kind_(Kind) {}
void TBrenzo_Dlg_NastaveniVypoctu::Open(std::int32_t Mode) { mode_ = Mode; }
void TBrenzo_Dlg_NastaveniVypoctu::Arrange() {}
void TBrenzo_Dlg_NastaveniVypoctu::StandardClick() {}
void TBrenzo_Dlg_NastaveniVypoctu::accept() { QDialog::accept(); }
void TBrenzo_Dlg_NastaveniVypoctu::showEvent(QShowEvent* Event) { QDialog::showEvent(Event); }
bool ExecuteNastaveniVypoctu(TBrenzoBase*, std::int32_t, QWidget*) { return false; }
