// The earth-pressure program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "ZirerZ_Main.h"
#include "Zirer_Base.h"

#include <QPushButton>

namespace {

using velt::zirer::TForm_Main;

class TVeltZirer4 final : public TQLDriver {
 protected:
  TForm_Main* Form() const { return static_cast<TForm_Main*>(MainWindow()); }

  void CreateMainForm() override {
    // OK and Storno end dialog mode through the window itself.
    SetMainWindow(new TForm_Main);
  }
  void DestroyMainForm() override {
    QWidget* window = MainWindow();
    SetMainWindow(nullptr);
    delete window;
  }
  bool OpenDataFile(const std::string& FileName) override { return Form() && Form()->LoadFromFile(FileName); }
  void SaveDataFile(const std::string& FileName) override {
    std::string error = velt::WriteErrorText(FileName);
    if (!Form() || !Form()->SaveToFile(FileName, &error)) throw velt::EDataFileError(error);
  }
  std::unique_ptr<TQLBase> NewDocument() override { return std::make_unique<TZirerBase>(); }
  TQLBase* GetDocument() override { return Form() ? Form()->GetDocument() : nullptr; }
  void SetDocument(std::unique_ptr<TQLBase> Document) override {
    auto* zirer = dynamic_cast<TZirerBase*>(Document.get());
    if (!zirer) throw Exception("The earth-pressure window takes only its own document.");
    Document.release();
    Form()->SetDocument(std::unique_ptr<TZirerBase>(zirer));
  }
  void SetFileName(const std::string& FileName) override { Form()->SetFileName(FileName); }
  void PrepareDialogMode() override {
    TForm_Main* form = Form();
    // The dialog opens in the profile mode.
    if (form->CurrentMode() != velt::zirer::kModeProfil) form->ModeClick(velt::zirer::kModeProfil);
    form->BB_Storno->setText(QStringLiteral("Storno"));
    form->BB_OK->show();
    form->BB_Storno->show();
  }
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TZirerBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltZirer4>());
  velt::DeclareProgramModule("Ilvar");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
