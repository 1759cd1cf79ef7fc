// The plate program's main window, headless: a new model's desktops, the caption's modified mark,
// the close questions, the input modes under the active load case, results without an analysis,
// the text print, the command line, and the ".fds" file: the same bytes again, the refused
// files, older versions, the settings block and a failing save.

#include "../../support/DesktopSettle.h"
#include "../../support/ScopedRegistryDir.h"
#include "DS_Data.h"
#include "DS_Obalka.h"
#include "DS_DataFile.h"
#include "DS_Desktop.h"
#include "DS_Form_Main.h"
#include "DS_Form_HodnotyNaLinii.h"
#include "DS_Form_VyberPrirazeni.h"
#include "DS_Items.h"
#include "DS_LineValues.h"
#include "DosRecords.h"
#include "DS_OptionsStore.h"
#include "DS_Settings.h"
#include "DS_Styles.h"
#include "DS_Units.h"
#include "KVNumber.h"
#include "DS_ZatStav.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDEEntry.h"
#include "FileDialogs.h"
#include "FZatStav.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "RCCtrls.h"
#include "RCDesktop.h"
#include "VGLViewD.h"
#include "VeltVystup.h"
#include "WRStream.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QDockWidget>
#include <QStackedWidget>
#include <QThread>
#include <QMdiArea>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::plate;

std::string Bytes(const fs::path& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void WriteBytes(const fs::path& Name, const std::string& Text) { std::ofstream(Name, std::ios::binary) << Text; }

// A file of the given header (kind, version) around Body, with a sound checksum.
std::string DataFile(std::int32_t Kind, std::int32_t Version, const std::function<void(TStream&)>& Body) {
  TMemoryStream s;
  WriteDataFileHeader(s, Kind, Version);
  Body(s);
  PatchDataFileCRC(s);
  return std::string(static_cast<const char*>(s.Memory()), static_cast<std::size_t>(s.GetSize()));
}


// A DOS main file of the square 4 m x 4 m: nodes 1 to 4, segments 1 to 4 and macro-element 1, in
// the fixed columns of its data version 1.
using velt::test::Rec;
std::string DosSquare() {
  auto ko = [](long N, const char* X, const char* Y) {
    return std::string(Rec("KO").I(5, N).S(3).T(16, "K").S(1).I(4, 0).S(5).R(10, X).S(4).R(10, Y));
  };
  auto ka = [](long N, long A, long B) {
    return std::string(Rec("KA").I(5, N).S(2).T(8, "G").S(2).I(4, A).S(3).I(4, B).S(5).I(3, 4));
  };
  const std::vector<std::string> lines{
      Rec("A8").R(8, "1.0"),
      Rec("MA").I(5, 1).S(2).T(18, "Beton").S(3).R(10, "30").S(2).R(10, "0.2").S(2).R(10, "2.5E-8").S(2).R(10, "0.00001"),
      ko(1, "0", "0"), ko(2, "4", "0"), ko(3, "4", "-4"), ko(4, "0", "-4"),
      ka(1, 1, 2), ka(2, 2, 3), ka(3, 3, 4), ka(4, 4, 1),
      Rec("TE").I(5, 1).S(3).I(2, 1).S(4).R(7, "200").S(4).T(33, "1-4").S(19)};
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// An item whose stream fails: the settings block cannot be written.
class TFailingItem : public TItem_Pre {
  VELT_CLASS(TFailingItem)
 public:
  void Store(TStream&, std::int32_t) const override { throw std::runtime_error("item failed"); }
};
VELT_DEFINE_CLASS(TFailingItem, TItem_Pre)

class PlateWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-pelvar-XXXXXX";
    const char* tmp = std::getenv("TMPDIR");
    std::string base = std::string(tmp ? tmp : "/tmp") + "/velt-pelvar-XXXXXX";
    std::vector<char> name(base.begin(), base.end());
    name.push_back('\0');
    (void)pattern;
    dir_ = mkdtemp(name.data());
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      if (R.text.rfind("Nenalezen", 0) == 0) return static_cast<int>(mrOk);
      Messages.push_back(R.text);
      return Answer ? Answer(R) : DefaultMessageResult(R.buttons);
    });
    SetFileDialogAnswerer([this](TFileDialog& D) {
      if (Chosen.empty()) return false;
      D.FileName = Chosen;
      return true;
    });
    SetCommandLineArgs({"Pelvar"});
  }
  void TearDown() override {
    Window.reset();
    SetMessageBoxAnswerer(nullptr);
    SetFileDialogAnswerer(nullptr);
    SetCommandLineArgs({});
    fs::remove_all(dir_);
  }
  TForm_Main& Open() {
    Window = std::make_unique<TForm_Main>();
    Window->resize(1000, 700);
    Window->show();
    QApplication::processEvents();
    // Items are added here without the prototype dialogs of a model's first additions.
    Window->Model()->NodeTemplateSet = Window->Model()->LineTemplateSet = Window->Model()->MacroTemplateSet = true;
    // The flags are saved with the job: the job so set is the new job the tests start from.
    Window->FileSide->TakeAsMade();
    return *Window;
  }
  // Lets the desktops settle: their stretching waits for the client area to stop changing size.
  void Settle() const {
    if (Window) velt::test::SettleDesktops({Window->DesktopPre.get(), Window->DesktopPost.get()});
  }
  std::string Caption() const { return Window->windowTitle().toStdString(); }
  fs::path Path(const char* Name) const { return dir_ / Name; }
  // A load case of the code added to the model.
  void AddLoadCase(std::int32_t Number, std::int32_t Code) {
    auto lc = std::make_unique<TDSZatStav>(Window->Model());
    lc->Number = Number;
    lc->Code = Code;
    Window->Model()->LoadCases->AddZatStav(lc.release());
  }

  fs::path dir_;
  std::unique_ptr<TForm_Main> Window;
  std::vector<std::string> Messages;
  std::function<int(const TMessageRequest&)> Answer;
  std::string Chosen;
};

TEST_F(PlateWindow, NewModelShowsAnInputViewOverTheDefaultRectangleAndTheTableWindow) {
  TForm_Main& w = Open();
  EXPECT_EQ(Caption().substr(Caption().size() - std::string("[nepojmenovaný]").size()), "[nepojmenovaný]");
  EXPECT_EQ(w.ProcessorMode, 1);
  EXPECT_EQ(w.InputMode, 1);
  EXPECT_TRUE(w.InputButtons[1]->isChecked());
  EXPECT_FALSE(w.TW_Preprocesor->isHidden());
  ASSERT_EQ(w.DesktopPre->ItemCount(), 2);
  auto* view = dynamic_cast<TForm_Child*>(w.DesktopPre->Items(0)->Form());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(w.DesktopPre->Items(0)->Caption().toStdString(), "Zadávání 1");
  ASSERT_TRUE(view->ViewInitialised);
  // The view fits (-1, -1)-(11, 11): the whole square shows, and one side of it fills the view.
  const TXYRect r = view->SchemaView->GetWorld()->GetWorldRect();
  const double lowX = std::min(r.X1, r.X2), highX = std::max(r.X1, r.X2);
  const double lowY = std::min(r.Y1, r.Y2), highY = std::max(r.Y1, r.Y2);
  EXPECT_LE(lowX, -1 + 1e-9);
  EXPECT_GE(highX, 11 - 1e-9);
  EXPECT_LE(lowY, -1 + 1e-9);
  EXPECT_GE(highY, 11 - 1e-9);
  EXPECT_TRUE(std::abs(highX - lowX - 12) < 1e-6 || std::abs(highY - lowY - 12) < 1e-6);
  ASSERT_NE(w.GetTableWindow(), nullptr);
  // The nodes' table is the panel of the first mode, under its caption.
  EXPECT_EQ(w.DesktopPre->TableItem()->Caption().toStdString(), "Styčníky");
  EXPECT_EQ(w.GetTablePanel()->metaObject()->className(), std::string("velt::plate::TSubForm_Stycniky"));
  EXPECT_TRUE(w.AI_Window_Tabulky->isChecked());
  EXPECT_TRUE(Messages.empty());
}

TEST_F(PlateWindow, CaptionMarksEditsUntilSavedAndTheCloseQuestionsFollowTheMark) {
  TForm_Main& w = Open();
  const std::string title = GetAppTitle();
  // Unchanged: "really end?", and No keeps the program.
  Answer = [](const TMessageRequest&) { return static_cast<int>(mrNo); };
  EXPECT_FALSE(w.FormCloseQuery());
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Opravdu ukončit program " + title + "?");
  // A load case added: the job would save to other bytes.
  AddLoadCase(1, kCodeForce);
  w.Model()->Update(0);
  EXPECT_EQ(Caption().substr(Caption().size() - 2), "*]");
  // Changed: save yes/no/cancel; Storno keeps the program, so does a save that fails.
  Messages.clear();
  Answer = [](const TMessageRequest& R) { return R.buttons == mbYesNoCancel ? static_cast<int>(mrCancel) : static_cast<int>(mrOk); };
  EXPECT_FALSE(w.FormCloseQuery());
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Konec programu " + title + ". Uložit data [nepojmenovaný]?");
  Answer = [](const TMessageRequest& R) { return R.buttons == mbYesNoCancel ? static_cast<int>(mrYes) : static_cast<int>(mrOk); };
  Chosen.clear();  // the save dialog is cancelled
  EXPECT_FALSE(w.FormCloseQuery());
  // A save clears the mark.
  w.SaveToFile(Path("a.fds").string());
  w.SetFileName(Path("a.fds").string());
  EXPECT_NE(Caption().substr(Caption().size() - 2), "*]");
  EXPECT_EQ(Caption().back(), ']');
  EXPECT_FALSE(w.Model()->Modified);
}

TEST_F(PlateWindow, ActiveLoadCaseAdmitsItsLoadsAndFallsBackToTheLoadCases) {
  // The table window shows the panel of the mode and the active load case's code.
  TForm_Tables::PanelMaker() = [](std::int32_t, std::int32_t, QWidget* Parent) { return new QWidget(Parent); };
  struct TNoPanels {
    ~TNoPanels() { TForm_Tables::PanelMaker() = nullptr; }
  } noPanels;
  TForm_Main& w = Open();
  EXPECT_EQ(w.DesktopPre->TableItem()->Caption().toStdString(), "Styčníky");
  AddLoadCase(1, kCodeForce);
  AddLoadCase(2, kCodeSelfWeight);
  AddLoadCase(3, kCodeTemperature);
  w.RefillLoadCaseCombo();
  ASSERT_EQ(w.CX_AktZS->count(), 4);
  EXPECT_EQ(w.CX_AktZS->itemText(0).toStdString(), "(neurčený)");
  EXPECT_EQ(w.CX_AktZS->itemText(2).toStdString(), "ZS 2");
  EXPECT_TRUE(w.InputButtons[6]->isEnabled());
  w.SetActiveLoadCase(0);
  for (int m = 7; m <= 12; ++m) EXPECT_TRUE(w.InputButtons[m]->isEnabled()) << m;
  w.SetInputMode(10);
  // A temperature case: free point loads turn into the load cases.
  w.SetActiveLoadCase(2);
  EXPECT_EQ(w.InputMode, 5);
  const std::vector<bool> temperature{false, true, true, false, false, false};
  for (int m = 7; m <= 12; ++m) EXPECT_EQ(w.InputButtons[m]->isEnabled(), temperature[m - 7]) << m;
  // Line loads stay in a temperature case, with their panel for it.
  w.SetInputMode(8);
  w.SetActiveLoadCase(2);
  EXPECT_EQ(w.InputMode, 8);
  EXPECT_EQ(w.DesktopPre->TableItem()->Caption().toStdString(), "Teplotní zatížení linií");
  // Self weight: every load button off, the load mode back to the load cases.
  w.SetActiveLoadCase(1);
  EXPECT_EQ(w.InputMode, 5);
  for (int m = 7; m <= 12; ++m) EXPECT_FALSE(w.InputButtons[m]->isEnabled()) << m;
  EXPECT_EQ(w.CX_AktZS->toolTip().toStdString(), "ZS 2 (Vlastní tíha): Zatěžovací stav");
  // None: the hint goes.
  w.SetActiveLoadCase(-1);
  EXPECT_TRUE(w.CX_AktZS->toolTip().isEmpty());
  EXPECT_EQ(w.CX_AktZS->currentIndex(), 0);
}

TEST(PlateTables, PanelCaptionsByModeAndLoadCode) {
  EXPECT_EQ(TForm_Tables::PanelCaption(-1, 0), "");
  EXPECT_EQ(TForm_Tables::PanelCaption(6, 0), "Kombinace zatěžovacích stavů");
  EXPECT_EQ(TForm_Tables::PanelCaption(7, 2), "Deformační zatížení styčníků");
  EXPECT_EQ(TForm_Tables::PanelCaption(9, 4), "Teplotní zatížení makroprvků");
  EXPECT_EQ(TForm_Tables::PanelCaption(14, 0), "Vlastnosti makroprvků pro dimenzování");
  // Load codes no input mode reaches with them.
  EXPECT_THROW(TForm_Tables::PanelCaption(7, 4), EVeltException);
  EXPECT_THROW(TForm_Tables::PanelCaption(8, 3), EVeltException);
  EXPECT_THROW(TForm_Tables::PanelCaption(9, 2), EVeltException);
}

TEST_F(PlateWindow, SubModesAndButtonsFollowTheInputMode) {
  TForm_Main& w = Open();
  struct TRow {
    std::int32_t Mode;
    bool Items, Prototype, Deletion;
  };
  for (const TRow& r : {TRow{1, true, true, true}, TRow{4, true, false, true}, TRow{0, false, false, false},
                        TRow{13, false, false, false}}) {
    SCOPED_TRACE(r.Mode);
    w.SetInputMode(r.Mode);
    EXPECT_EQ(w.TB_Add->isEnabled(), r.Items);
    EXPECT_FALSE(w.TB_ZatAdd->isEnabled());
    EXPECT_EQ(w.TB_Prototyp->isEnabled(), r.Prototype);
    EXPECT_EQ(w.TB_Mazani->isEnabled(), r.Deletion);
    EXPECT_EQ(w.TB_PrirVlastnosti->isEnabled(), r.Prototype);
    EXPECT_FALSE(w.TB_TypLinie->isEnabled());
  }
  w.SetInputMode(2);
  w.TB_Add->click();
  EXPECT_EQ(w.EditMode, 1);
  EXPECT_TRUE(w.TB_Add->isChecked());
  w.TB_Edit->click();
  EXPECT_EQ(w.EditMode, 2);
  EXPECT_FALSE(w.TB_Add->isChecked());
  w.SetInputMode(3);  // a new mode leaves the sub-mode
  EXPECT_EQ(w.EditMode, 0);
  EXPECT_FALSE(w.TB_Edit->isChecked());
  // Deleting or assigning with nothing selected says so.
  w.TB_Mazani->click();
  w.TB_PrirVlastnosti->click();
  EXPECT_EQ(Messages, (std::vector<std::string>{"Není vybrán žádný makroprvek!", "Není vybrán žádný makroprvek!"}));
  EXPECT_FALSE(w.TB_PrirVlastnosti->isChecked());
  EXPECT_EQ(w.PickForm, nullptr);
  EXPECT_THROW(w.SetInputMode(15), EVeltException);
}

TEST_F(PlateWindow, PropertyAssignmentAsksForAnExistingPatternNode) {
  TForm_Main& w = Open();
  for (std::int32_t n : {1, 2}) {
    auto node = std::make_unique<TDSStycnik>();
    node->Number = n;
    node->Selected = n == 2;
    w.Model()->Nodes->Add(std::move(node));
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> assigned;
  w.AssignDialog = [&](std::int32_t Mode, std::int32_t Number) { assigned.push_back({Mode, Number}); };
  w.SetInputMode(1);
  w.TB_PrirVlastnosti->click();
  auto* picker = qobject_cast<TForm_VyberPrirazeni*>(w.PickForm.data());
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(w.TB_PrirVlastnosti->isChecked());
  EXPECT_EQ(picker->windowTitle().toStdString(), "Vyberte vzorový styčník");
  EXPECT_EQ(picker->LA_Pocet->text().toStdString(), "Počet vybraných styčníků: 1");
  picker->DalsiClick();
  picker->IE_Cislo->setText("7");
  picker->DalsiClick();
  EXPECT_EQ(Messages, (std::vector<std::string>{"Styčník není zadán!", "Styčník číslo 7 neexistuje!"}));
  picker->IE_Cislo->setText("1");
  picker->DalsiClick();
  QApplication::sendPostedEvents();
  QApplication::processEvents();
  EXPECT_EQ(assigned, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}}));
  EXPECT_EQ(w.PickForm, nullptr);
  EXPECT_FALSE(w.TB_PrirVlastnosti->isChecked());
  // Ended without a pattern: nothing is assigned.
  w.TB_PrirVlastnosti->click();
  ASSERT_NE(w.PickForm, nullptr);
  qobject_cast<TForm_VyberPrirazeni*>(w.PickForm.data())->UkoncitClick();
  QApplication::processEvents();
  EXPECT_EQ(w.PickForm, nullptr);
  EXPECT_EQ(assigned.size(), 1u);
}

TEST_F(PlateWindow, ResultsNeedAnAnalysisAndTheInputModeSurvivesThem) {
  TForm_Main& w = Open();
  w.SetInputMode(4);
  w.SetProcessorMode(2);
  EXPECT_EQ(Messages, std::vector<std::string>{"Nebyl proveden výpočet!"});
  EXPECT_EQ(w.ProcessorMode, 1);
  // With results: the result desktop, then back to the same input mode.
  w.Model()->State = 3;
  w.SetProcessorMode(2);
  EXPECT_EQ(w.ProcessorMode, 2);
  EXPECT_TRUE(w.TW_Preprocesor->isHidden());
  EXPECT_EQ(w.Desktops->currentWidget(), w.MdiPost);
  EXPECT_FALSE(w.AI_Vypocet_Vypocet->isEnabled());
  // The default result windows: a view, the values at a point and the values along a line.
  ASSERT_EQ(w.DesktopPost->ItemCount(), 3);
  EXPECT_EQ(w.DesktopPost->Items(0)->Caption().toStdString(), "Výsledky 1");
  EXPECT_EQ(w.DesktopPost->Items(1)->Caption().toStdString(), "Hodnoty 1");
  EXPECT_EQ(w.DesktopPost->Items(2)->Caption().toStdString(), "Průběh 1");
  EXPECT_TRUE(dynamic_cast<TForm_HodnotyNaLinii*>(w.DesktopPost->Items(2)->Form()));
  w.SetProcessorMode(1);
  EXPECT_EQ(w.InputMode, 4);
  EXPECT_TRUE(w.InputButtons[4]->isChecked());
  EXPECT_EQ(w.Desktops->currentWidget(), w.MdiPre);
  // The analysis waits for the question before it; an analysis without results stays in input.
  w.Model()->State = 0;
  Messages.clear();
  w.PredVypoctemDialog = [] { return false; };
  w.VypocetExecute();
  EXPECT_TRUE(Messages.empty());
  w.PredVypoctemDialog = [] { return true; };
  w.VypocetExecute();
  EXPECT_FALSE(Messages.empty());  // the model says why it cannot run
  EXPECT_EQ(w.ProcessorMode, 1);
  EXPECT_NE(w.Model()->State, 3);
}

TEST_F(PlateWindow, ResultViewShowsTheFirstLoadCaseAndDropsASourceNoLongerOffered) {
  TForm_Main& w = Open();
  AddLoadCase(7, kCodeForce);
  AddLoadCase(8, kCodeForce);
  w.Model()->State = 3;
  ASSERT_NE(w.Model()->Envelopes[1], nullptr);
  w.Model()->Envelopes[1]->Stav = 1;
  w.SetProcessorMode(2);
  auto* post = dynamic_cast<TItem_Post*>(w.DesktopPost->Items(0));
  ASSERT_NE(post, nullptr);
  auto* view = dynamic_cast<TForm_Child*>(post->Form());
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(post->NeedsDefaultResult);
  EXPECT_EQ(post->Settings->ResultKind, 1);
  EXPECT_EQ(post->Settings->ResultNumber, 7);
  ASSERT_NE(view->CX_Zatizeni, nullptr);
  EXPECT_EQ(view->CX_Zatizeni->Text().toStdString(), "ZS 7");
  EXPECT_EQ(view->CX_Velicina->Items().size(), 12);
  EXPECT_EQ(view->CX_Plosne->Text().toStdString(), "izoplochy");
  // Choosing another source marks the model; a source that is not offered goes to none.
  w.Model()->Modified = false;
  view->CX_Zatizeni->SelectIndex(2, true);
  EXPECT_EQ(post->Settings->ResultNumber, 8);
  EXPECT_TRUE(w.Model()->Modified);
  view->SetResultSource(3, 4);
  EXPECT_EQ(post->Settings->ResultKind, 0);
  EXPECT_EQ(post->Settings->ResultNumber, 0);
  EXPECT_EQ(view->CX_Zatizeni->Text().toStdString(), "(žádné)");
  // Another quantity of the list is taken.
  post->Settings->Velicina = 3;
  view->SetQuantity(11);
  EXPECT_EQ(post->Settings->Velicina, 11);
  // A load case shows all reactions and the directions; the buttons set the reaction bits.
  view->SetResultSource(1, 8);
  EXPECT_FALSE(view->TP_Reakce->isHidden());
  EXPECT_FALSE(view->TP_Smery->isHidden());
  EXPECT_TRUE(view->TB_Reakce[3]->isEnabled());
  const std::uint8_t before = post->Settings->Reakce;
  view->TB_Reakce[1]->click();
  EXPECT_EQ(post->Settings->Reakce, before ^ 2u);
  // The value and direction layers show in the view as its modes say.
  view->SetValuesMode(2);
  view->SetDirectionsMode(3);
  EXPECT_FALSE(view->ShowsLayer(10));
  EXPECT_TRUE(view->ShowsLayer(11));
  EXPECT_TRUE(view->ShowsLayer(15));
  EXPECT_FALSE(view->ShowsLayer(16));
  EXPECT_TRUE(view->ShowsLayer(3));
  // An envelope: the node reactions only, no directions.
  view->SetResultSource(4, 1);
  EXPECT_EQ(post->Settings->ResultKind, 4);
  EXPECT_FALSE(view->TB_Reakce[3]->isEnabled());
  EXPECT_FALSE(view->TB_Reakce[3]->isChecked());
  EXPECT_TRUE(view->TB_Reakce[0]->isEnabled());
  EXPECT_TRUE(view->TP_Smery->isHidden());
}

// The unit's own text of Value, as its format writes it.
std::string InUnit(units::IFU_Base* Unit, double Value) {
  com::ComPtr<format::IFloatFormatAttr> f;
  Unit->GetFormat(f.Put());
  return FormatFloatValue(f.Get(), true, Value);
}

TEST_F(PlateWindow, ResultViewExtremesFollowTheQuantityAlsoWithoutAreaDrawing) {
  TForm_Main& w = Open();
  AddLoadCase(7, kCodeForce);
  auto* lc = dynamic_cast<TDSZatStav*>(w.Model()->LoadCases->GetZatStav(0));
  lc->Extremes[0] = {-2.5, 1, 4.0, 2};     // wz
  lc->Extremes[11] = {-12.25, 3, 7.5, 4};  // qmax
  w.Model()->State = 3;
  w.SetProcessorMode(2);
  auto* post = dynamic_cast<TItem_Post*>(w.DesktopPost->Items(0));
  auto* view = dynamic_cast<TForm_Child*>(post->Form());
  ASSERT_NE(view, nullptr);
  view->SetAreaMode(0);
  view->SetQuantity(0);
  EXPECT_EQ(view->LA_Min->text().toStdString(), "Min: " + InUnit(DeflectionUnit(), -2.5));
  EXPECT_EQ(view->LA_Max->text().toStdString(), "Max: " + InUnit(DeflectionUnit(), 4.0));
  std::string name;
  DeflectionUnit()->GetUnitName(&name);
  EXPECT_EQ(view->LA_Units->text().toStdString(), "[" + name + "]");
  view->SetQuantity(10);
  EXPECT_EQ(view->LA_Min->text().toStdString(), "Min: " + InUnit(ResultShearUnit(), -12.25));
  view->SetResultSource(0, 0);
  EXPECT_TRUE(view->LA_Min->text().isEmpty());
  // The qmax directions write their values as the shear unit does.
  view->SetDirectionsMode(2);
  EXPECT_EQ(FormatFloatValue(post->DirectionFormat.Get(), true, 1.2345678),
            InUnit(ResultShearUnit(), 1.2345678));
}

TEST_F(PlateWindow, ResultViewLevelsForTheAreaModes) {
  TForm_Main& w = Open();
  AddLoadCase(7, kCodeForce);
  auto* lc = dynamic_cast<TDSZatStav*>(w.Model()->LoadCases->GetZatStav(0));
  lc->Extremes[0] = {-2.5, 1, 4.0, 2};
  lc->Extremes[1] = {3.0, 1, 3.0, 1};  // fiX: one value everywhere
  w.Model()->State = 3;
  w.SetProcessorMode(2);
  auto* post = dynamic_cast<TItem_Post*>(w.DesktopPost->Items(0));
  auto* view = dynamic_cast<TForm_Child*>(post->Form());
  ASSERT_NE(view, nullptr);
  view->SetQuantity(0);
  view->SetAreaMode(1);
  view->SetAreaMode(2);  // iso-areas: a band colour and hatch each, from Min to Max
  ASSERT_GE(post->Levels.size(), 3u);
  EXPECT_DOUBLE_EQ(post->Levels.front()->Hodnota, -2.5);
  EXPECT_DOUBLE_EQ(post->Levels.back()->Hodnota, 4.0);
  for (std::size_t i = 1; i < post->Levels.size(); ++i) EXPECT_LT(post->Levels[i - 1]->Hodnota, post->Levels[i]->Hodnota);
  ASSERT_EQ(post->LevelColors.size(), post->Levels.size() - 1);
  EXPECT_EQ(post->LevelColors.front(), 0x0000B0);  // dark red at the lowest band
  EXPECT_EQ(post->LevelColors.back(), 0xFF0000);   // blue at the highest
  ASSERT_EQ(post->LevelFills.size(), post->LevelColors.size());
  // The lowest band's hatch: spacing (c - b) * 1.5 / (a - b) + 0.3 = 0.3 mm at 0 degrees.
  EXPECT_DOUBLE_EQ(post->LevelFills.front().Spacing, 0.3);
  EXPECT_DOUBLE_EQ(post->LevelFills.front().Angle, 0.0);
  // Iso-lines: strictly inside, widths from 0.1 to 1.8 mm.
  view->SetAreaMode(3);
  ASSERT_FALSE(post->Levels.empty());
  EXPECT_GT(post->Levels.front()->Hodnota, -2.5);
  EXPECT_LT(post->Levels.back()->Hodnota, 4.0);
  EXPECT_EQ(post->LevelColors.size(), post->Levels.size());
  EXPECT_TRUE(post->LevelFills.empty());
  EXPECT_DOUBLE_EQ(post->LevelWidths.front(), 0.1);
  if (post->Levels.size() > 1) {
    EXPECT_DOUBLE_EQ(post->LevelWidths.back(), 1.8);
  }
  // A transition over one value: one blue box, hatched 1 mm at 0 degrees.
  view->SetAreaMode(1);
  view->SetQuantity(1);
  EXPECT_EQ(post->LevelColors, std::vector<std::int32_t>{0xFF0000});
  ASSERT_EQ(post->LevelFills.size(), 1u);
  EXPECT_DOUBLE_EQ(post->LevelFills[0].Spacing, 1.0);
  // ... which the scale beside the drawing shows as one blue box with one label.
  ASSERT_NE(view->StaticSchemaSkalaView, nullptr);
  Settle();
  auto blue = [&] {
    const QImage shot = view->StaticSchemaSkalaView->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) n += (shot.pixel(x, y) & 0xFFFFFF) == 0x0000FFu;
    return n;
  };
  EXPECT_GT(blue(), 200);  // 4 mm high over most of the panel's width
  EXPECT_EQ(view->StaticSchemaSkala->GetItemCount(1), 1);
  view->SetAreaMode(0);
  EXPECT_TRUE(post->Levels.empty());
  // Without a source the scale is hidden, also with directions drawn.
  view->SetDirectionsMode(1);
  EXPECT_EQ(view->StaticSchemaSkala->GetLayerAttributes(2), 262);
  view->SetResultSource(0, 0);
  Settle();
  EXPECT_EQ(view->StaticSchemaSkala->GetLayerAttributes(2), 0);
  EXPECT_EQ(blue(), 0);
}

TEST_F(PlateWindow, LineEntryButtonsCycleWhileLinesAreAdded) {
  TForm_Main& w = Open();
  w.SetInputMode(2);
  EXPECT_FALSE(w.TB_TypLinie->isEnabled());
  w.TB_Add->click();
  ASSERT_TRUE(w.TB_TypLinie->isEnabled());
  EXPECT_EQ(w.TB_TypLinie->text().toStdString(), "Ús");
  EXPECT_FALSE(w.TB_Oblouk->isEnabled());
  w.TB_ObloukClick();  // segments: nothing
  w.TB_TypLinieClick();
  EXPECT_EQ(w.TB_TypLinie->text().toStdString(), "Ob");
  EXPECT_TRUE(w.TB_Oblouk->isEnabled());
  // Five clicks go round the arc methods: third point, angle, centre, height, radius.
  std::string methods;
  for (int i = 0; i < 5; ++i) {
    methods += w.TB_Oblouk->text().toStdString();
    w.TB_ObloukClick();
  }
  EXPECT_EQ(methods, "3ÚSVP");
  EXPECT_EQ(w.TB_Oblouk->text().toStdString(), "3");
  w.TB_SmerObloukuClick();
  EXPECT_EQ(w.TB_SmerOblouku->text().toStdString(), "-");
  EXPECT_EQ(w.GDEAdmin->EntryCircleOrientation(), coNegative);
  w.TB_TypLinieClick();
  EXPECT_EQ(w.TB_TypLinie->text().toStdString(), "Kr");
  EXPECT_EQ(w.GDEAdmin->EntryLinieMethod(), lmAddOnly);
  w.TB_ObloukClick();
  EXPECT_EQ(w.TB_Oblouk->text().toStdString(), "3");
  w.TB_TypLinieClick();
  EXPECT_EQ(w.TB_TypLinie->text().toStdString(), "Ús");
  // Leaving the sub-mode disables them again.
  w.TB_Add->click();
  EXPECT_FALSE(w.TB_TypLinie->isEnabled());
}

TEST_F(PlateWindow, GraphicOutputWithoutAViewSaysSo) {
  TForm_Main& w = Open();
  w.CloseViewsExecute();
  w.DesktopPre->FreeItem(w.DesktopPre->TableItem());
  QApplication::processEvents();
  w.CopyImageExecute();
  EXPECT_EQ(Messages, std::vector<std::string>{"Aktivní okno nezobrazuje konstrukci ani průběh!"});
}

TEST_F(PlateWindow, WindowCommandsActOnTheCurrentDesktop) {
  TForm_Main& w = Open();
  w.NewViewExecute();
  EXPECT_EQ(w.DesktopPre->ItemCount(), 3);
  EXPECT_EQ(w.DesktopPre->Items(2)->Caption().toStdString(), "Zadávání 2");
  w.TablesExecute();  // minimised to the panel
  EXPECT_EQ(w.GetTableWindow(), nullptr);
  w.TablesExecute();  // and back
  ASSERT_NE(w.GetTableWindow(), nullptr);
  w.CloseViewsExecute();  // the table window stays
  ASSERT_EQ(w.DesktopPre->ItemCount(), 1);
  EXPECT_EQ(w.DesktopPre->Items(0), w.DesktopPre->TableItem());
  // Closed by its close box, the table window goes with its item, and "Tabulky" does nothing.
  w.GetTableWindow()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  EXPECT_EQ(w.DesktopPre->TableItem(), nullptr);
  EXPECT_FALSE(w.AI_Window_Tabulky->isChecked());
  w.TablesExecute();
  EXPECT_EQ(w.DesktopPre->ItemCount(), 0);
  // A new model brings it back. The job's windows are saved with it: the new model asks first.
  Messages.clear();
  Answer = [](const TMessageRequest&) { return static_cast<int>(mrNo); };
  w.NewExecute();
  EXPECT_EQ(Messages, std::vector<std::string>{"Data byla změněna. Uložit [nepojmenovaný]?"});
  EXPECT_NE(w.GetTableWindow(), nullptr);
}

TEST_F(PlateWindow, ToolbarsKeepTheirPlaceFromOneRunToTheNext) {
  // A registry of its own: the window tests running beside it write the same toolbar keys.
  const velt::test::TScopedRegistryDir registry(dir_ / "registry");
  Open();
  // The selection bar is hidden through its item of "Panely nástrojů".
  auto* select = Window->findChild<QAction*>(QStringLiteral("AI_Options_ToolbarSelect"));
  ASSERT_NE(select, nullptr);
  select->trigger();
  EXPECT_TRUE(Window->TP_Select->isHidden());
  Window->TP_Vypocet->hide();
  Window.reset();
  EXPECT_TRUE(Open().TP_Vypocet->isHidden());
  EXPECT_TRUE(Window->TP_Select->isHidden());
  EXPECT_FALSE(Window->TP_Soubory->isHidden());
  Window->TP_Vypocet->show();
  Window.reset();
  EXPECT_FALSE(Open().TP_Vypocet->isHidden());
}

TEST_F(PlateWindow, ConfirmedOptionsGiveEveryViewThePaperOfTheActiveColourSet) {
  TForm_Main& w = Open();
  auto* view = dynamic_cast<TForm_Child*>(w.DesktopPre->Items(0)->Form());
  ASSERT_NE(view, nullptr);
  const TColor paper = view->SchemaView->GetPaperColor();
  view->SchemaView->SetPaperColor(paper == clRed ? clBlue : clRed);
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  w.OptionsExecute();
  EXPECT_EQ(view->SchemaView->GetPaperColor(), paper);
}

// The text heights of the options reach the drawings' fonts: when the window is loaded with the
// stored options, and at once when the options dialog is confirmed.
TEST_F(PlateWindow, TheOptionsFontHeightsAreTheDrawingsTextHeights) {
  const velt::test::TScopedRegistryDir registry(dir_ / "registry");
  TForm_Main& w = Open();
  EXPECT_EQ(PlateFont(TPlateFont::ModelScreen).Height.Value, 4.0);
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    const std::pair<const char*, const char*> edits[] = {{"FE_ObrPrvky", "6.5"}, {"FE_PrnSit", "1.5"},
                                                         {"FE_ObrSkala", "5"}, {"FE_PrnVysledky", "2.5"}};
    for (const auto& [name, text] : edits)
      if (auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name))) edit->setText(QLatin1String(text));
    dialog->accept();
  });
  w.OptionsExecute();
  EXPECT_EQ(PlateFont(TPlateFont::ModelScreen).Height.Value, 6.5);
  EXPECT_EQ(PlateFont(TPlateFont::ModelScreen).Height.Units, unMM);
  EXPECT_EQ(PlateFont(TPlateFont::MeshPrinter).Height.Value, 1.5);
  EXPECT_EQ(PlateFont(TPlateFont::PaletteScreen).Height.Value, 5.0);
  EXPECT_EQ(PlateFont(TPlateFont::ResultsPrinter).Height.Value, 2.5);
  EXPECT_EQ(PlateFont(TPlateFont::ModelPrinter).Height.Value, 3.0);  // left as it was
  // The window writes the options when it goes; the next one draws with them from the start.
  Window.reset();
  ApplyFontHeights(TPlateOptions{});
  PlateOptions() = TPlateOptions{};
  Open();
  EXPECT_EQ(PlateFont(TPlateFont::ModelScreen).Height.Value, 6.5);
  EXPECT_EQ(PlateFont(TPlateFont::MeshPrinter).Height.Value, 1.5);
  Window.reset();
  ApplyFontHeights(TPlateOptions{});
  PlateOptions() = TPlateOptions{};
}

TEST_F(PlateWindow, TheDebugSwitchShowsTheDebugMenu) {
  SetCommandLineArgs({"Pelvar", "/debugmode"});
  EXPECT_TRUE(Open().MI_Debug->menuAction()->isVisible());
}

TEST_F(PlateWindow, TextPrintHandsTheModelsReportRoot) {
  TForm_Main& w = Open();
  report::IReportItem* shown = nullptr;
  w.OnShowOutput = [&](report::IReportItem* Root) { shown = Root; };
  w.TextovyTiskExecute();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown, dynamic_cast<report::IReportItem*>(w.Model()->TextOutputs.get()));
}

TEST_F(PlateWindow, PrintTextsNameTheCurrentViewsSettingSet) {
  TForm_Main& w = Open();
  auto* item = dynamic_cast<TItem_Pre*>(w.DesktopPre->Items(0));
  ASSERT_NE(item, nullptr);
  w.DesktopPre->ActivateItem(item);
  QApplication::processEvents();
  std::string text;
  w.GetPrintText(2, 0, &text);
  EXPECT_EQ(text, "Zadávání 1");  // the view's working set has no name: the caption
  w.GetPrintText(3, 0, &text);
  EXPECT_EQ(text, "");
  w.GetPrintText(7, 0, &text);
  EXPECT_EQ(text, "");
}

TEST_F(PlateWindow, ResultViewsFollowARenumberedOrDeletedCombination) {
  TForm_Main& w = Open();
  auto* post = dynamic_cast<TItem_Post*>(w.DesktopPost->Items(0));
  ASSERT_NE(post, nullptr);
  TFKombinaceBase old, renumbered;
  old.Number = 4;
  renumbered.Number = 9;
  post->Settings->ResultKind = 3;
  post->Settings->ResultNumber = 4;
  w.LoadCaseReplaced(nullptr, nullptr);
  w.CombinationReplaced(&old, &renumbered);
  EXPECT_EQ(post->Settings->ResultNumber, 9);
  EXPECT_EQ(post->Settings->ResultKind, 3);
  renumbered.Number = 9;
  w.CombinationReplaced(&renumbered, nullptr);
  EXPECT_EQ(post->Settings->ResultKind, 0);
  EXPECT_EQ(post->Settings->ResultNumber, 0);
  // A load case of the same number is another source.
  post->Settings->ResultKind = 1;
  post->Settings->ResultNumber = 4;
  w.CombinationReplaced(&old, nullptr);
  EXPECT_EQ(post->Settings->ResultKind, 1);
}

TEST_F(PlateWindow, TemperatureSwitchAndAnAbsolutePathOnTheCommandLine) {
  {
    TForm_Main& w = Open();
    w.Model()->Description = "Deska";
    ASSERT_TRUE(w.SaveToFile(Path("start.fds").string()));
    Window.reset();
  }
  SetCommandLineArgs({"Pelvar", "/NS", "-TEPLOTA", Path("start.fds").string()});
  TForm_Main& w = Open();
  EXPECT_TRUE(TemperatureLoadsEnabled());
  EXPECT_FALSE(w.MI_Debug->menuAction()->isVisible());
  EXPECT_EQ(w.GetFileName(), Path("start.fds").string());
  EXPECT_EQ(w.Model()->Description, "Deska");
  EXPECT_FALSE(w.Model()->Modified);
  std::string text;
  w.GetPrintText(0, 0, &text);
  EXPECT_EQ(text, "[" + Path("start.fds").string() + "]");
  w.GetPrintText(1, 0, &text);
  EXPECT_EQ(text, "Deska");
  Window.reset();
  // A relative name of no file: "not found", then a new model.
  SetCommandLineArgs({"Pelvar", "missing.fds"});
  Messages.clear();
  TForm_Main& second = Open();
  EXPECT_FALSE(TemperatureLoadsEnabled());
  EXPECT_FALSE(second.MI_Debug->menuAction()->isVisible());
  EXPECT_EQ(Messages, std::vector<std::string>{"Soubor missing.fds nenalezen!"});
  EXPECT_EQ(second.GetFileName(), "");
}

// --- The data file ---

TEST_F(PlateWindow, SaveOpenSaveGivesTheSameBytesWithTheWindows) {
  TForm_Main& w = Open();
  w.NewViewExecute();
  w.Model()->Description = "Deska 1";
  Settle();
  const fs::path a = Path("a.fds"), b = Path("b.fds");
  ASSERT_TRUE(w.SaveToFile(a.string()));
  ASSERT_TRUE(w.OpenFile(a.string()));
  Settle();
  EXPECT_EQ(w.DesktopPre->ItemCount(), 3);
  EXPECT_EQ(w.ProcessorMode, 1);
  ASSERT_TRUE(w.SaveToFile(b.string()));
  EXPECT_EQ(Bytes(a), Bytes(b));
  // The block: behind the model, of the length the file ends with, mode 1.
  const std::string bytes = Bytes(a);
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(kDataFileHeaderSize);
  ReadObject(s, 0);
  const std::int64_t start = s.GetPosition();
  EXPECT_EQ(ReadInteger(s), static_cast<std::int32_t>(bytes.size() - start));
  EXPECT_EQ(ReadInteger(s), 0);
  EXPECT_EQ(ReadInteger(s), 1);
  EXPECT_EQ(ReadInteger(s), 3);  // the input desktop's items
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    const fs::path seeds = fs::path(VELT_TEST_DATA_DIR) / "fuzz";
    fs::create_directories(seeds);
    WriteBytes(seeds / "saved-v3", std::string(1, '\x03') + bytes.substr(kDataFileHeaderSize));
    WriteBytes(seeds / "saved-v2", std::string(1, '\x02') + bytes.substr(kDataFileHeaderSize, start - kDataFileHeaderSize));
    WriteBytes(seeds / "whole-file", std::string(1, '\x13') + bytes);
    WriteBytes(seeds / "block-only", std::string(1, '\x0B') + bytes.substr(start));
  }
}

// A job whose windows were laid out on another screen: its layout is stretched onto this one
// when it opens. The window then changes size while the desktop may not follow (as while the mode
// changes its tool bars), and is saved before its layout is stretched again: what is saved opens
// to the layout saved, so that the reopened job saves to the same bytes, and again after that.
TEST_F(PlateWindow, AJobFromAnotherScreenSavedTwiceIsTheSameFile) {
  TForm_Main& w = Open();
  Settle();
  ASSERT_TRUE(w.OpenFile(std::string(VELT_FIXTURES_DIR) + "/plate-second-save-differs.fds"));
  Settle();
  w.DesktopPre->LockResize();
  w.resize(900, 650);
  QApplication::processEvents();
  w.DesktopPre->UnlockResize();
  std::vector<std::string> saves;
  for (const char* name : {"a.fds", "b.fds", "c.fds"}) {
    ASSERT_TRUE(w.SaveToFile(Path(name).string()));
    saves.push_back(Bytes(Path(name)));
    ASSERT_TRUE(w.OpenFile(Path(name).string()));
    Settle();
  }
  EXPECT_EQ(saves[0], saves[1]);
  EXPECT_EQ(saves[1], saves[2]);
  // The windows stand as the file says, on the whole client area.
  const TRect client = w.DesktopPre->GetClientArea();
  std::int32_t right = 0, bottom = 0;
  for (std::int32_t i = 0; i < w.DesktopPre->ItemCount(); ++i) {
    const TDesktopItem& item = *w.DesktopPre->Items(i);
    right = std::max(right, item.Left() + item.Width());
    bottom = std::max(bottom, item.Top() + item.Height());
  }
  EXPECT_EQ(right, client.Right);
  EXPECT_EQ(bottom, client.Bottom);
}

// The job opened, saved with its own name and closed, each time in a new window as a user
// restarts the program; the window gets its final size only once the job is open, as a window
// manager may give it. The job's window block is cut short, so the first opening warns and lays
// the windows out anew; from then on the stored windows are read without a word and written back
// as read: the file stays the same from its second save on.
TEST_F(PlateWindow, AJobSavedInANewWindowEachTimeStaysTheSameFile) {
  const fs::path job = Path("job.fds");
  fs::copy_file(fs::path(VELT_FIXTURES_DIR) / "plate-second-save-differs.fds", job);
  std::vector<std::string> saves;
  for (int round = 0; round < 3; ++round) {
    TForm_Main& w = Open();
    Settle();
    ASSERT_TRUE(w.OpenFile(job.string())) << round;
    Settle();
    w.resize(1010, 710);
    Settle();
    EXPECT_EQ(Messages, round == 0 ? std::vector<std::string>{kFdsSettingsReadWarning} : std::vector<std::string>{})
        << round;
    Messages.clear();
    ASSERT_TRUE(w.SaveToFile(job.string())) << round;
    saves.push_back(Bytes(job));
    Window.reset();
  }
  EXPECT_EQ(saves[2], saves[1]);
}

TEST_F(PlateWindow, RefusedFilesKeepTheModelAndSayWhy) {
  TForm_Main& w = Open();
  const fs::path a = Path("a.fds");
  ASSERT_TRUE(w.SaveToFile(a.string()));
  std::string bytes = Bytes(a);
  TDSData* before = w.Model();
  struct TCase {
    const char* Name;
    std::string Bytes;
    std::string Message;
  };
  std::string flipped = bytes;
  flipped[kDataFileHeaderSize + 3] ^= 0x20;
  const std::vector<TCase> cases{
      {"crc.fds", flipped, "Chybné CRC souboru - soubor je poškozen!"},
      {"v4.fds", DataFile(kFdsKindId, 4, [](TStream&) {}),
       "Data novější verze programu " + GetAppTitle() + " - kontaktuje distributora pro novou verzi!"},
      {"other.fds", DataFile(0x20000004, 3, [](TStream&) {}),
       "Tento soubor nebyl vytvořen programem " + GetProductTitleText() + "!"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Messages.clear();
    WriteBytes(Path(c.Name), c.Bytes);
    EXPECT_FALSE(w.OpenFile(Path(c.Name).string()));
    EXPECT_EQ(Messages, std::vector<std::string>{c.Message});
    EXPECT_EQ(w.Model(), before);
  }
}

TEST_F(PlateWindow, OlderVersionsOpenWithDefaultWindows) {
  TForm_Main& w = Open();
  TDSData model;
  for (std::int32_t version : {1, 2}) {
    SCOPED_TRACE(version);
    Messages.clear();
    const fs::path p = Path(version == 1 ? "v1.fds" : "v2.fds");
    WriteBytes(p, DataFile(kFdsKindId, version, [&](TStream& S) { WriteObject(S, &model, 0); }));
    ASSERT_TRUE(w.OpenFile(p.string()));
    EXPECT_EQ(w.ProcessorMode, 1);
    EXPECT_EQ(w.DesktopPre->ItemCount(), 2);
    EXPECT_EQ(w.DesktopPost->ItemCount(), 3);
    EXPECT_EQ(w.GetFileName(), p.string());
    if (version == 1) {
      EXPECT_EQ(Messages, std::vector<std::string>{kFdsOldVersionWarning});
      EXPECT_TRUE(w.Model()->Modified);  // the mesh went
    } else {
      EXPECT_TRUE(Messages.empty());
      EXPECT_FALSE(w.Model()->Modified);
    }
  }
}

TEST_F(PlateWindow, SettingsBlockLongerFailingOrEmpty) {
  TForm_Main& w = Open();
  const fs::path a = Path("a.fds");
  ASSERT_TRUE(w.SaveToFile(a.string()));
  const std::string bytes = Bytes(a);
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(kDataFileHeaderSize);
  ReadObject(s, 0);
  const std::size_t start = static_cast<std::size_t>(s.GetPosition());
  const std::string body = bytes.substr(kDataFileHeaderSize);
  const std::string model = bytes.substr(kDataFileHeaderSize, start - kDataFileHeaderSize);
  std::string block = bytes.substr(start);

  // A longer block of a later program: read, the rest skipped, and what follows ignored.
  std::string longer = block + "LATER";
  const std::int32_t length = static_cast<std::int32_t>(longer.size());
  std::memcpy(longer.data(), &length, 4);
  WriteBytes(Path("longer.fds"), DataFile(kFdsKindId, 3, [&](TStream& S) {
               S.WriteBuffer(model.data(), static_cast<std::int64_t>(model.size()));
               S.WriteBuffer(longer.data(), static_cast<std::int64_t>(longer.size()));
               S.WriteBuffer("TAIL", 4);
             }));
  Messages.clear();
  ASSERT_TRUE(w.OpenFile(Path("longer.fds").string()));
  EXPECT_TRUE(Messages.empty());

  // A block that fails to read: default windows, the warning alone (not the reader's text), input
  // mode.
  std::string damaged = block;
  damaged[12] = '\x7f';  // the input desktop's item count
  WriteBytes(Path("damaged.fds"), DataFile(kFdsKindId, 3, [&](TStream& S) {
               S.WriteBuffer(model.data(), static_cast<std::int64_t>(model.size()));
               S.WriteBuffer(damaged.data(), static_cast<std::int64_t>(damaged.size()));
             }));
  Messages.clear();
  ASSERT_TRUE(w.OpenFile(Path("damaged.fds").string()));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], kFdsSettingsReadWarning);
  EXPECT_EQ(w.ProcessorMode, 1);
  EXPECT_EQ(w.DesktopPre->ItemCount(), 2);

  // A block that fails to be written: length 0 behind the model, the warning, the save done; the
  // file opens with the default windows.
  w.DesktopPre->AddItem(TFailingItem::StaticClass(), TForm_Child::FormClass(), 0);
  Messages.clear();
  ASSERT_TRUE(w.SaveToFile(Path("failing.fds").string()));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], std::string(kFdsSettingsWriteWarning) + "\nitem failed");
  const std::string failing = Bytes(Path("failing.fds"));
  EXPECT_EQ(failing.substr(kDataFileHeaderSize), model + std::string(4, '\0'));
  Messages.clear();
  ASSERT_TRUE(w.OpenFile(Path("failing.fds").string()));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(w.DesktopPre->ItemCount(), 2);
}

TEST_F(PlateWindow, ACombinationListOfBareCombinationsIsRefusedByTheModel) {
  TForm_Main& w = Open();
  auto* bare = new TFKombinaceBase(w.Model()->Combinations.get());
  bare->Number = 3;
  w.Model()->Combinations->AddKombinace(bare);
  ASSERT_TRUE(w.SaveToFile(Path("c.fds").string()));
  TDSData* before = w.Model();
  Messages.clear();
  // The model's stream takes only the plate's combinations: the file is not read, and the model
  // shown stays.
  EXPECT_FALSE(w.OpenFile(Path("c.fds").string()));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Chyba při čtení souboru!\rChyba čtení: soubor končí předčasně nebo je poškozen.");
  EXPECT_EQ(w.Model(), before);
}

TEST_F(PlateWindow, FailingSaveLeavesTheOldFileAndTheMark) {
  TForm_Main& w = Open();
  const fs::path a = Path("a.fds");
  ASSERT_TRUE(w.SaveToFile(a.string()));
  w.SetFileName(a.string());
  const std::string old = Bytes(a);
  // A region that is no region makes the model's stream fail.
  w.Model()->Update(0);
  TDSStycnik stray;
  w.Model()->Regions->Add(&stray);
  Messages.clear();
  EXPECT_FALSE(w.SaveToFile(a.string()));
  w.Model()->Regions->Delete(&stray);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].rfind("Chyba při zápisu do souboru " + a.string() + "!", 0), 0u);
  EXPECT_EQ(Bytes(a), old);
  EXPECT_TRUE(w.Model()->Modified);
  EXPECT_EQ(w.GetFileName(), a.string());
  for (const auto& entry : fs::directory_iterator(dir_)) EXPECT_EQ(entry.path(), a);
}

TEST_F(PlateWindow, ImportedTaskIsNamedAfterItAndAsksForItsNameOnTheFirstSave) {
  TForm_Main& w = Open();
  const fs::path dos = Path("DESKA.000"), named = Path("DESKA.fds");
  WriteBytes(named, "precious");
  WriteBytes(dos, DosSquare());
  ASSERT_TRUE(w.OpenFile(dos.string())) << (Messages.empty() ? "" : Messages[0]);
  EXPECT_EQ(w.GetFileName(), named.string());
  EXPECT_EQ(w.Model()->Nodes->GetCount(), 4);
  EXPECT_EQ(w.ProcessorMode, 1);
  // The first save asks for the name: cancelled, the file of that name stays.
  Chosen.clear();
  w.SaveExecute();
  EXPECT_EQ(Bytes(named), "precious");
  // Named in the dialog, it is written and later saves go there without asking.
  Chosen = Path("new.fds").string();
  w.SaveExecute();
  EXPECT_EQ(w.GetFileName(), Chosen);
  EXPECT_TRUE(fs::exists(Chosen));
  Chosen.clear();
  w.Model()->Update(0);
  w.SaveExecute();
  EXPECT_FALSE(w.Model()->Modified);
  EXPECT_EQ(Bytes(named), "precious");
}

TEST_F(PlateWindow, StornoBeforeDataAreLostCancelsNewAndOpen) {
  TForm_Main& w = Open();
  AddLoadCase(1, kCodeForce);
  w.Model()->Update(0);
  TDSData* before = w.Model();
  Answer = [](const TMessageRequest&) { return static_cast<int>(mrCancel); };
  w.NewExecute();
  EXPECT_EQ(w.Model(), before);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Data byla změněna. Uložit [nepojmenovaný]?");
  Chosen = "/nonexistent.fds";
  w.OpenExecute();
  EXPECT_EQ(w.Model(), before);
  Answer = [](const TMessageRequest&) { return static_cast<int>(mrNo); };
  w.NewExecute();
  EXPECT_NE(w.Model(), before);
  EXPECT_FALSE(w.Model()->Modified);
}

}  // namespace
