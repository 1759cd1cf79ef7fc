// The beam program's main window: a new document, the profile modes that follow the subsoil kind,
// the order of the refusals before a mode opens, the desktop settings in the data file, and what
// opening and saving ".qno" files leave behind.

#include "DediraTestSupport.h"

#include "DediraN_Nastaveni.h"
#include "DediraZ_Geometrie.h"
#include "DediraZ_Main.h"
#include "DediraZ_ReakcePodl.h"
#include "FileDialogs.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "ProfilDocs.h"
#include "QL_Rozhrani_2D.h"
#include "WRStream.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace velt;
using namespace velt::dedira;
using velt::test::MessageLog;

struct Window {
  Window() {
    SetModuleVersionInfo({"VELT", "Dedira", "VELT Dedira", "1.0.0.0"});
    SetCommandLineArgs({"Vandor"});
    Form = std::make_unique<TForm_Main>();
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TDediraBase& Doc() { return *Form->GetDocument(); }
  QToolButton* Button(std::int32_t Mode) { return Form->ModeButtons[static_cast<std::size_t>(Mode)]; }
  void AddInterface(double Y) {
    auto* row = new TQLRozhrani2D(Doc().XMin, Doc().XMax);
    row->Clear();
    for (const TBodRady& p : {MakeBodRady(true, Doc().XMin, Y), MakeBodRady(true, Doc().XMax, Y)}) row->Add(&p);
    Doc().GetRozhrani().Add(row);
  }
  dediratest::CzechTexts texts;
  std::unique_ptr<TForm_Main> Form;
};

std::string ReadBytes(const std::string& Name) {
  QFile file(QString::fromStdString(Name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

TEST(DediraMainWindow, ANewDocumentHasTheWorldOfThirtyMetresAndOpensInTheGeometry) {
  Window w;
  ASSERT_NE(w.Form->GetDocument(), nullptr);
  double xmin = 0, xmax = 0;
  w.Doc().GetWorldRange(xmin, xmax);
  EXPECT_EQ(xmin, -15.0);
  EXPECT_EQ(xmax, 15.0);
  EXPECT_EQ(w.Form->CurrentMode(), kModeGeometrie);
  EXPECT_NE(dynamic_cast<TSubForm_Dedira_Geometrie*>(w.Form->CurrentFrame()), nullptr);
  EXPECT_TRUE(w.Form->LayerGeometrie->Active());
  EXPECT_FALSE(w.Doc().GetModified());
  EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]"))) << w.Form->windowTitle().toStdString();
  EXPECT_EQ(w.Form->ModeCount(), kModeCount);
  // The first edit marks the caption.
  w.Doc().GeometryChanged();
  EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný*]"))) << w.Form->windowTitle().toStdString();
}

TEST(DediraMainWindow, TheProfileModesAndTheAuxiliaryLayerFollowTheSubsoilKind) {
  Window w;
  const struct {
    std::int32_t kind;
    bool profile;
  } cases[] = {{TDediraReakcePodl::kZadat, false}, {TDediraReakcePodl::kPocitat, true}, {TDediraReakcePodl::kZEdef, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    w.Doc().GetReakcePodl().Mode = c.kind;
    w.Form->UpdateSubsoilModes();
    for (const std::int32_t mode : {kModeRozhrani, kModeUmisteni, kModeZeminy, kModePrirazeni, kModeVoda})
      EXPECT_EQ(w.Button(mode)->isEnabled(), c.profile) << mode;
    for (const std::int32_t mode : {kModeGeometrie, kModePodlozi, kModePodpory}) EXPECT_TRUE(w.Button(mode)->isEnabled());
    // In the geometry mode two world limits, in the desktop mode also the scale.
    w.Button(kModeGeometrie)->click();
    EXPECT_EQ(w.Form->PomocnyItemCount(), c.profile ? 2 : 0);
    w.Button(kModeDesktop)->click();
    EXPECT_EQ(w.Form->PomocnyItemCount(), c.profile ? 3 : 0);
  }
}

TEST(DediraMainWindow, ModesRefuseWithoutABeamAndWithoutAnInterfaceInThatOrder) {
  Window w;
  MessageLog log;
  w.Doc().GetUseky().Clear();
  w.Doc().GeometryChanged();
  for (const std::int32_t mode : {kModeZatStavy, kModeKombinace, kModePodpory, kModeVypocet}) {
    SCOPED_TRACE(mode);
    log.Texts.clear();
    w.Form->ModeClick(mode);
    EXPECT_EQ(log.Texts, std::vector<std::string>{"Není zadána geometrie nosníku!"});
    EXPECT_EQ(w.Form->CurrentMode(), kModeGeometrie);
    EXPECT_TRUE(w.Button(kModeGeometrie)->isChecked());
  }
  // From the profile, and without an interface, the interfaces are missing first.
  w.Doc().GetReakcePodl().Mode = TDediraReakcePodl::kPocitat;
  for (const std::int32_t mode : {kModePrirazeni, kModeVoda, kModeVypocet}) {
    SCOPED_TRACE(mode);
    log.Texts.clear();
    w.Form->ModeClick(mode);
    EXPECT_EQ(log.Texts, std::vector<std::string>{"Není zadáno žádné rozhraní!"});
    EXPECT_EQ(w.Form->CurrentMode(), kModeGeometrie);
  }
}

TEST(DediraMainWindow, AFailedInputCheckKeepsTheModeAndAPassedOneAnalyses) {
  Window w;
  MessageLog log;
  // A beam without supports and load cases: the check refuses it.
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_NE(log.Texts[0].find("Opravte zadání!"), std::string::npos) << log.Texts[0];
  EXPECT_EQ(w.Form->CurrentMode(), kModeGeometrie);
  EXPECT_TRUE(w.Button(kModeGeometrie)->isChecked());

  // Supported at both ends, one load case in one combination: the analysis runs on entering.
  TDediraBase& doc = w.Doc();
  for (const double x : {0.0, 10.0}) {
    auto* p = new TDediraPodpora;
    p->X = x;
    p->BranenPosun = true;
    doc.GetPodpory().Add(p);
  }
  auto zs = std::make_unique<TDediraZatStav>();
  const std::int32_t at = doc.AddLoadCase(std::move(zs));
  TDediraZatStav& load = *doc.GetZatStavy().GetZatStav(at);
  doc.CopyLoadCaseEntry(load, *doc.GetZatStavEntries().GetZatStav(at));
  auto force = std::make_unique<TDediraPritizeni>();
  force->Druh = TDediraPritizeni::kSila;
  force->X = 5;
  force->Hodnota1 = 100;
  load.GetZatizeni().Add(std::unique_ptr<TVeltObject>(std::move(force)));
  auto* k = new TFKombinaceBase(&doc.GetKombinace());
  k->Number = doc.GetKombinace().NextFreeNumber(0);
  doc.GetKombinace().AddKombinace(k);
  k->AddTerm(doc.GetZatStavEntries().GetZatStav(at), 1.0);
  doc.InvalidateResults();
  log.Texts.clear();
  w.Form->ModeClick(kModeVypocet);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  EXPECT_EQ(w.Form->CurrentMode(), kModeVypocet);
  EXPECT_TRUE(doc.VysledkyPlatne);
  EXPECT_GT(doc.GetVysledky().GetCount(), 0);
}

TEST(DediraMainWindow, TheDesktopHoldsNineChunksWithTheSubsoilFourthAndSeventh) {
  Window w;
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < w.Form->Desktop->Items.GetCount(); ++i)
    names.push_back(w.Form->Desktop->GetItem(i)->ClassName());
  EXPECT_EQ(names, (std::vector<std::string>{"TNastaveniCommon", "TNastaveniRozhrani_2D", "TNastaveniDedira_Geometrie",
                                             "TNastaveniReakcePodl", "TNastaveniDediraZatStav",
                                             "TNastaveniDedira_Podpory", "TNastaveniReakcePodl", "TNastaveniVoda_2D",
                                             "TNastaveniDediraVypocet"}));
  EXPECT_EQ(w.Form->Desktop->GetItem(3), w.Form->LayerReakcePodl->Settings.get());
  EXPECT_EQ(w.Form->Desktop->GetItem(6), w.Form->LayerReakcePodl->Settings.get());
  // Both chunks carry the same settings back.
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("a.qno")).toStdString();
  w.Form->LayerReakcePodl->Settings->VelikostPopisu = 5;
  w.Form->LayerReakcePodl->Settings->Barvy[2] = 0x123456;
  ASSERT_TRUE(w.Form->SaveToFile(file));
  w.Form->LayerReakcePodl->Settings->Reset(1);
  ASSERT_TRUE(w.Form->LoadFromFile(file));
  EXPECT_EQ(w.Form->LayerReakcePodl->Settings->VelikostPopisu, 5);
  EXPECT_EQ(w.Form->LayerReakcePodl->Settings->Barvy[2], 0x123456);
}

TEST(DediraMainWindow, AQnoFileSavesReopensAndSavesAgainToTheSameBytes) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.Doc().GetUseky().GetUsek(1)->Delka = 7.5;
  w.Doc().GeometryChanged();
  const std::string first = dir.filePath(QStringLiteral("a.qno")).toStdString();
  const std::string second = dir.filePath(QStringLiteral("b.qno")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(first));
  EXPECT_FALSE(w.Doc().GetModified());
  ASSERT_TRUE(w.Form->LoadFromFile(first));
  EXPECT_EQ(w.Doc().GetUseky().GetUsek(1)->Delka, 7.5);
  ASSERT_TRUE(w.Form->SaveToFile(second));
  EXPECT_EQ(ReadBytes(first), ReadBytes(second));
  EXPECT_TRUE(log.Texts.empty());
  // The header names the program's kind 0x1000000C.
  EXPECT_NE(ReadBytes(first).find(std::string("\x0C\x00\x00\x10", 4)), std::string::npos);
}

TEST(DediraMainWindow, ANameWithoutExtensionOpensAsADataFile) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.Doc().GetUseky().GetUsek(1)->Delka = 4.0;
  const std::string plain = dir.filePath(QStringLiteral("nosnik")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(plain));
  w.Doc().GetUseky().GetUsek(1)->Delka = 10.0;
  w.Form->OpenAnyFile(plain);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  EXPECT_EQ(w.Doc().GetUseky().GetUsek(1)->Delka, 4.0);
  EXPECT_EQ(w.Form->GetFileName(), plain);
}

TEST(DediraMainWindow, ANewerOrUnreadableFileIsRefusedAndTheDocumentStays) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TDediraBase* before = w.Form->GetDocument();
  TDediraBase& doc = w.Doc();
  auto body = [&](TStream& Stream) {
    WriteObject(Stream, &doc, 0);
    w.Form->Desktop->Store(Stream);
  };
  const std::string newer = dir.filePath(QStringLiteral("newer.qno")).toStdString();
  SaveDataFile(newer, {kDediraFileKind, 2, "Dedira"}, body);
  EXPECT_FALSE(w.Form->LoadFromFile(newer));
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0].rfind("Data novější verze programu ", 0), 0u) << log.Texts[0];
  EXPECT_EQ(w.Form->GetDocument(), before);
  // A version-0 file reads its reals as 10-byte values; these are doubles, so the read fails,
  // and the reals are doubles again afterwards.
  log.Texts.clear();
  const std::string old = dir.filePath(QStringLiteral("old.qno")).toStdString();
  SaveDataFile(old, {kDediraFileKind, 0, "Dedira"}, body);
  EXPECT_FALSE(w.Form->LoadFromFile(old));
  EXPECT_EQ(log.Texts.size(), 1u);
  EXPECT_TRUE(RealsAreDoubles);
  EXPECT_EQ(w.Form->GetDocument(), before);
}

TEST(DediraMainWindow, ASaveFailingHalfWayLeavesTheOldFileAndTheModifiedMark) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  const std::string file = dir.filePath(QStringLiteral("kept.qno")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(file));
  const std::string before = ReadBytes(file);
  // Enough segments that the file outgrows the limit.
  for (int i = 0; i < 400; ++i) w.Doc().GetUseky().Add(new TDediraUsek);
  w.Doc().GeometryChanged();
  ASSERT_TRUE(w.Doc().GetModified());
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = before.size() + 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = w.Form->SaveToFile(file);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Chyba při zápisu do souboru " + file + "!"});
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_TRUE(w.Doc().GetModified());
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path().toStdString())) ++files;
  EXPECT_EQ(files, 1u);
}

}  // namespace
