// The finite-element program's module: its row of the program table, with the program's own
// document and main window in place of the table's stand-ins, and the driver that runs the window
// on its own or as a dialog of another program.

#include "BrenzoZ_Main.h"
#include "Brenzo_Base.h"
#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"

#include <QPushButton>

namespace {

using velt::brenzo::TForm_Main;

class TVeltBrenzo4 final : public TQLDriver {
 public:
  // The finite-element edition's files.
  velt::HRESULT Initialize() override {
    velt::FileType = 1;
    return TQLDriver::Initialize();
  }
  velt::HRESULT InitializeDialog() override {
    velt::FileType = 1;
    return TQLDriver::InitializeDialog();
  }

 protected:
  TForm_Main* Form() const { return static_cast<TForm_Main*>(MainWindow()); }

  // OK and Storno end dialog mode through the window itself.
  void CreateMainForm() override { SetMainWindow(new TForm_Main); }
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
  std::unique_ptr<TQLBase> NewDocument() override { return std::make_unique<TBrenzoBase>(); }
  TQLBase* GetDocument() override { return Form() ? Form()->GetDocument() : nullptr; }
  void SetDocument(std::unique_ptr<TQLBase> Document) override {
    auto* brenzo = dynamic_cast<TBrenzoBase*>(Document.get());
    if (!brenzo) throw Exception("The finite-element window takes only its own document.");
    Document.release();
    Form()->SetDocument(std::unique_ptr<TBrenzoBase>(brenzo));
  }
  void SetFileName(const std::string& FileName) override { Form()->SetFileName(FileName); }
  void PrepareDialogMode() override {
    TForm_Main* form = Form();
    // The dialog opens in the interface mode.
    if (form->CurrentMode() != velt::brenzo::kModeRozhrani) form->ModeClick(velt::brenzo::kModeRozhrani);
    form->BB_Storno->setText(QStringLiteral("Storno"));
    form->BB_OK->show();
    form->BB_Storno->show();
  }
};

void DeclareModule() {
  // The document and its stages read files of this program as the finite-element program's.
  ProgramVariant = 1;
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TBrenzoBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltBrenzo4>());
  velt::DeclareProgramModule("Osmir");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
