#pragma once
// The plate program driven through its driver as a new user drives it: the test's folder, registry,
// modules, print administration and Czech report texts, the user's steps that every whole path
// takes on the running window, and the reading of its result windows and printed texts.

#include "PlateWindowFixture.h"

#include "ComCreate.h"
#include "CzechReportTexts.h"
#include "DS_AdminTexts.h"
#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Desktop.h"
#include "DS_Dlg_1Makroprvek.h"
#include "DS_Dlg_Bod2D.h"
#include "DS_Dlg_ObecnaData.h"
#include "DS_Dlg_Prirazeni.h"
#include "DS_Dlg_Zat_Makroprvku.h"
#include "DS_Form_HodnotaVBode.h"
#include "DS_Form_Main.h"
#include "DS_Kombinace.h"
#include "DS_LineValues.h"
#include "DS_Mesh.h"
#include "DS_Oblast.h"
#include "DS_Options.h"
#include "DS_Selectors.h"
#include "DS_SubForm_Kombinace.h"
#include "DS_SubForm_ObecnaData.h"
#include "DS_Subform_ZatStavy.h"
#include "DS_PrintTexts.h"
#include "DS_TextoveVystupy.h"
#include "DS_VysledkyTexts.h"
#include "DS_VystupyTexts.h"
#include "DS_ZatStav.h"
#include "DialogTestUtil.h"
#include "KVApplication.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "Orvand_Startup.h"
#include "PlateModules.h"
#include "RCPrintDlg.h"
#include "RCWinGDI.h"
#include "RCCtrls.h"
#include "RCDesktop.h"
#include "ReportUi.h"
#include "WholePathSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace velt::plate::pathtest {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::plate;
namespace pt = velt::plate::test;

class PlateWholePath : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = std::string(tmp ? tmp : "/tmp") + "/velt-pelvarpath-XXXXXX";
    dir_ = mkdtemp(base.data());
    registry_ = std::make_unique<velt::test::TScopedRegistryDir>(dir_ / "registry");
    SetCommandLineArgs({"Pelvar"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    com::CoInitialize();
    // What tools/run does before it starts the program: the modules registered.
    ASSERT_TRUE(velt::test::RegisterPlateModules());
    // The print administration, which the module's load would start.
    OrvandStartupInit();
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Messages.push_back(R.text);
      return DefaultMessageResult(R.buttons);
    });
    reporttest::InstallCzechTexts({{&DSPrintTextBase, &DSPrintCzechTexts()},
                                   {&DSAdminTextBase, &DSAdminCzechTexts()},
                                   {&DSVystupyTextBase, &DSVystupyCzechTexts()},
                                   {&DSVystupyDimTextBase, &DSVystupyDimCzechTexts()},
                                   {&DefVystupyTextBase, &DefVystupyCzechTexts()},
                                   {&SilVystupyTextBase, &SilVystupyCzechTexts()},
                                   {&KontNapVystupyTextBase, &KontNapVystupyCzechTexts()},
                                   {&ReakcVystupyTextBase, &ReakcVystupyCzechTexts()}});
  }
  void TearDown() override {
    reporttest::RemoveCzechTexts();
    SetMessageBoxAnswerer(nullptr);
    OrvandStartupExit();
    com::CoUninitialize();
    UnpublishApplicationObject();
    SetCommandLineArgs({});
    registry_.reset();
    fs::remove_all(dir_);
  }

  fs::path dir_;
  std::unique_ptr<velt::test::TScopedRegistryDir> registry_;
  std::vector<std::string> Messages;
};

// The user's steps on the running window.
class TPlateUser {
 public:
  TPlateUser(TForm_Main& Window, const fs::path& Dir, std::vector<std::string>& Messages)
      : W(Window), Dir(Dir), Messages(Messages) {}

  TDSData& Model() const { return *W.Model(); }
  void OnDialog(std::function<void(QWidget*)> Act) { pt::OnDialog(&W, std::move(Act), Shown); }
  void Click(TXYPt P) { pt::ClickWorld(pt::InputView(W), P); }
  void Mode(std::int32_t M, QToolButton* SubMode) { pt::ChooseInputMode(W, M, SubMode); }
  // A command's button on the analysis toolbar.
  void Command(QAction* Action) {
    auto* button = qobject_cast<QToolButton*>(W.TP_Vypocet->widgetForAction(Action));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    pt::Press(button);
    pt::Settle();
  }
  void Shot(const char* Name) {
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      W.grab().save(QString::fromLocal8Bit(keep) + "/" + Name);
  }

  // The macro-element dialog's "Katalog": the material of this name chosen in the catalogue's
  // list and taken with OK. Answers whether the catalogue offered it.
  bool ChooseCatalogueMaterial(TDlg_DS_1Makroprvek& Dialog, const QString& Name) {
    bool chosen = false;
    int inner = 0;
    QPointer<QTimer> waiting = pt::OnDialog(
        &W,
        [&](QWidget* C) {
          auto* list = C->findChild<QListWidget*>();
          ASSERT_NE(list, nullptr) << C->metaObject()->className();
          QStringList names;
          for (int i = 0; i < list->count(); ++i) {
            names << list->item(i)->text();
            if (list->item(i)->text() == Name) list->setCurrentRow(i);
          }
          ASSERT_TRUE(list->currentItem() && list->currentItem()->text() == Name) << names.join('|').toStdString();
          chosen = true;
          pt::Press(C->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        },
        inner);
    pt::Press(Dialog.BT_Katalog);
    delete waiting;
    EXPECT_EQ(inner, 1);
    return chosen;
  }

  // A uniform load F [kN/m²] on the macro-element, typed into the dialog that a click at P inside
  // it opens in the active force case.
  void LoadMacroElement(TXYPt P, double F) {
    Mode(9, W.TB_ZatAdd);
    OnDialog([F](QWidget* D) {
      auto* d = qobject_cast<TDlg_ZatSilMakroprvku*>(D);
      ASSERT_NE(d, nullptr);
      pt::Retype(d->FE_f, QString::number(F));
      pt::Press(d->BB_OK);
    });
    Click(P);
    ASSERT_EQ(Shown, 1);
    Shown = 0;
  }
  // "Vý&počet" confirmed in the before-analysis dialog, after the generator ran: the results.
  void Analyse() {
    OnDialog([](QWidget* D) {
      auto* d = qobject_cast<TDlg_PredVypoctem*>(D);
      ASSERT_NE(d, nullptr);
      pt::Press(d->BB_OK);
    });
    Command(W.AI_Vypocet_Vypocet);
    ASSERT_EQ(Shown, 1);
    Shown = 0;
    ASSERT_EQ(Model().State, 3) << (Messages.empty() ? "" : Messages.front());
    EXPECT_EQ(W.ProcessorMode, 2);
  }
  // Back in the input, "Obecná data" edited to the mesh of triangles ("Typ sítě").
  void ChooseTriangles() {
    Command(W.AI_Vypocet_Preprocesor);
    ASSERT_EQ(W.ProcessorMode, 1);
    Mode(0, nullptr);
    auto* general = dynamic_cast<TSubForm_ObecnaData*>(W.GetTablePanel());
    ASSERT_NE(general, nullptr);
    OnDialog([](QWidget* D) {
      auto* d = qobject_cast<TDlg_DS_ObecnaData*>(D);
      ASSERT_NE(d, nullptr) << D->metaObject()->className();
      d->CX_TypSite->setFocus();
      while (d->CX_TypSite->currentIndex() > 0) QTest::keyClick(d->CX_TypSite, Qt::Key_Up);
      ASSERT_EQ(d->CX_TypSite->currentText(), QStringLiteral("Trojúhelníková"));
      pt::Press(d->BB_OK);
    });
    pt::Press(general->BB_Editace);
    ASSERT_EQ(Shown, 1);
    Shown = 0;
  }

  fs::path Pdf() const { return Dir / "vystup.pdf"; }
  // "Textový výstup" printed to a PDF.
  int PrintReport() {
    int pages = 0;
    W.OnShowOutput = [&](report::IReportItem* Root) {
      auto report = report::BuildReport(Root);
      pages = report::WriteReportPdf(*report::BodyOf(report.Get()), QString::fromStdString(Pdf().string()), nullptr,
                                     QStringLiteral("Deska"));
    };
    W.ActTextovyTisk->trigger();
    W.OnShowOutput = nullptr;
    return pages;
  }
  fs::path DrawingPdf() const { return Dir / "kresba.pdf"; }
  // "Grafický tisk" of the active view, its print dialog confirmed, to a PDF.
  QString PrintDrawing() {
    const QString pdf = QString::fromStdString(DrawingPdf().string());
    QPrinter& printer = CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    int dialogs = 0;
    SetPrintDialogAnswerer([&](QDialog&) {
      ++dialogs;
      return true;
    });
    W.ActGrafickyTisk->trigger();
    SetPrintDialogAnswerer(nullptr);
    printer.setOutputFileName(QString());
    EXPECT_EQ(dialogs, 1);
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      fs::copy_file(pdf.toStdString(), fs::path(keep) / "pelvar_drawing.pdf", fs::copy_options::overwrite_existing);
    return velt::test::PdfText(pdf);
  }

  TForm_Main& W;
  fs::path Dir;
  std::vector<std::string>& Messages;
  int Shown = 0;
};

// The result desktop's view.
inline TForm_Child* ResultView(const TForm_Main& W) {
  for (std::int32_t i = 0; i < W.DesktopPost->ItemCount(); ++i)
    if (auto* c = dynamic_cast<TForm_Child*>(W.DesktopPost->Items(i)->Form())) return c;
  return nullptr;
}

// The result desktop's value-at-a-point window.
inline TForm_HodnotaVBode* PointWindow(const TForm_Main& W) {
  for (std::int32_t i = 0; i < W.DesktopPost->ItemCount(); ++i)
    if (auto* c = dynamic_cast<TForm_HodnotaVBode*>(W.DesktopPost->Items(i)->Form())) return c;
  return nullptr;
}

// The window chosen by its entry in the "&Okna" menu, which makes it the active one.
inline void ActivateFromMenu(TForm_Main& W, TDesktopForm* Window) {
  bool found = false;
  for (QAction* a : W.MI_Okna->actions())
    if (auto* m = qobject_cast<TDesktopMenuItem*>(a); m && m->Item() == Window->Item()) {
      found = true;
      m->trigger();
    }
  ASSERT_TRUE(found);
  pt::Settle();
  ASSERT_EQ(W.ActivationMonitor->CurrentForm(), Window);
}

// The entry of a drop-down chosen by the keyboard: Space opens its list, the arrows move in it,
// Enter takes the entry.
inline void ChooseByKeys(TCustomDropDown* DropDown, int Index) {
  DropDown->setFocus();
  QTest::keyClick(DropDown, Qt::Key_Space);
  ASSERT_TRUE(DropDown->Dropped());
  for (int guard = 0; DropDown->List()->ItemIndex() != Index && guard < 100; ++guard)
    QTest::keyClick(DropDown, DropDown->List()->ItemIndex() < Index ? Qt::Key_Down : Qt::Key_Up);
  QTest::keyClick(DropDown, Qt::Key_Return);
  pt::Settle();
  ASSERT_FALSE(DropDown->Dropped());
  ASSERT_EQ(DropDown->ItemIndex(), Index);
}

// The value of a line "name = value unit" of the window's memo (NaN without one).
inline double MemoValue(const std::vector<std::string>& Lines, const std::string& Name) {
  for (const std::string& line : Lines) {
    std::istringstream words(line);
    std::string name, equals;
    double value = 0;
    if (words >> name >> equals >> value && name == Name && equals == "=") return value;
  }
  return std::nan("");
}

// Whether a line of the text begins with these words.
inline bool HasRow(const std::string& Text, const std::vector<std::string>& Words) {
  std::istringstream lines(Text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string w; row.size() < Words.size() && words >> w;) row.push_back(w);
    if (row == Words) return true;
  }
  return false;
}

}  // namespace velt::plate::pathtest
