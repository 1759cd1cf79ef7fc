#pragma once
// The driver of either edition of the finite-element program: it sets the edition and installs the
// report's section writers before the main window is made, in normal and in dialog mode, and in
// dialog mode opens the interface mode with OK and Storno at the bottom of the topology panel, 8
// pixels apart. Each edition's module derives its named driver class from it.

#include "BrenzoZ_Main.h"
#include "Brenzo_Base.h"
#include "Brenzo_VystupyZapis.h"
#include "QLPrograms.h"
#include "QL_Driver.h"

#include <QDockWidget>
#include <QLayout>
#include <QPushButton>

template <std::int32_t Edition, class Document>
class TBrenzoDriver : public TQLWindowDriver<velt::brenzo::TForm_Main, Document> {
 public:
  TBrenzoDriver() : TQLWindowDriver<velt::brenzo::TForm_Main, Document>(velt::brenzo::kModeRozhrani) {}
  velt::HRESULT Initialize() override {
    SetEdition();
    return TQLDriver::Initialize();
  }
  velt::HRESULT InitializeDialog() override {
    SetEdition();
    return TQLDriver::InitializeDialog();
  }

 protected:
  void PrepareDialogMode() override {
    TQLWindowDriver<velt::brenzo::TForm_Main, Document>::PrepareDialogMode();
    velt::brenzo::TForm_Main* form = this->GetForm();
    QWidget* panel = velt::TProgramWindow::DockPanel(form->TW_Topologie);
    // The buttons leave the panel's column for their own places at its bottom.
    panel->layout()->removeWidget(form->BB_OK);
    panel->layout()->removeWidget(form->BB_Storno);
    panel->layout()->activate();
    velt::PlaceDialogButtons(panel, nullptr, form->BB_OK, form->BB_Storno);
  }

 private:
  static void SetEdition() {
    ProgramVariant = Edition;
    velt::FileType = Edition;
    // The report sections of every model write their tables.
    velt::fem::InstallBrenzoReport();
  }
};
