// The beam program's main window: a new document, the profile modes that follow the subsoil kind,
// the order of the refusals before a mode opens, the desktop settings in the data file, what
// opening and saving ".qno" files (also of the older generation) leave behind, and the analysis
// mode with its toolbar, its saved views and their print.

#include "DediraTestSupport.h"

#include "ConvertedFileFixture.h"

#include "DediraN_Nastaveni.h"
#include "DediraZ_Geometrie.h"
#include "DediraZ_Main.h"
#include "DediraZ_ReakcePodl.h"
#include "DediraZ_SadyKresby.h"
#include "DediraZ_Podpory.h"
#include "FileDialogs.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVLang.h"
#include "QLZ_PrubehVypoctu.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "Orvand_Startup.h"
#include "ProfilDocs.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_Voda_2D.h"
#include "QL_Rozhrani_2D.h"
#include "RCPrintDlg.h"
#include "RCSettings.h"
#include "ReportUi.h"
#include "VGLViewD.h"
#include "VeltVystup.h"
#include "WRStream.h"

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QScreen>
#include <QGuiApplication>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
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

// A beam of 10 m without subsoil, held against deflection at both ends, with 100 kN at midspan in
// one load case of factor 1, combined as service and extreme: M max = P·L/4 = 250 kNm.
void SimplyLoaded(TDediraBase& Doc) {
  TDediraReakcePodl& subsoil = Doc.GetReakcePodl();
  subsoil.C1 = TQLRadaBodu::CreateAtHeight(-1000, 1000, 0);
  subsoil.C2 = TQLRadaBodu::CreateAtHeight(-1000, 1000, 0);
  subsoil.VylouceniTahu = false;
  for (const double x : {0.0, 10.0}) {
    auto* p = new TDediraPodpora;
    p->X = x;
    p->BranenPosun = true;
    Doc.GetPodpory().Add(p);
  }
  auto zs = std::make_unique<TDediraZatStav>();
  zs->Soucinitel = 1.0;
  const std::int32_t at = Doc.AddLoadCase(std::move(zs));
  TDediraZatStav& load = *Doc.GetZatStavy().GetZatStav(at);
  Doc.CopyLoadCaseEntry(load, *Doc.GetZatStavEntries().GetZatStav(at));
  auto force = std::make_unique<TDediraPritizeni>();
  force->Druh = TDediraPritizeni::kSila;
  force->X = 5;
  force->Hodnota1 = 100;
  load.GetZatizeni().Add(std::unique_ptr<TVeltObject>(std::move(force)));
  auto* k = new TFKombinaceBase(&Doc.GetKombinace());
  k->Number = Doc.GetKombinace().NextFreeNumber(0);
  k->BuildAsOperational = true;
  k->BuildAsExtremal = true;
  Doc.GetKombinace().AddKombinace(k);
  k->AddTerm(Doc.GetZatStavEntries().GetZatStav(at), 1.0);
  Doc.GeometryChanged();
  Doc.InvalidateResults();
}

// The saved views' own dialogs: a new set takes the next name of Names; the print's choice keeps
// every offered set while Choose holds.
struct ViewDialogs {
  ViewDialogs() {
    TSettingsDialogs d;
    d.Properties = [this](TCustomSettingsAdmin&, TSettings& Set, bool) {
      if (Names.empty()) return false;
      Set.SetName(Names.front());
      Set.SetDescription("popis " + Names.front());
      Names.erase(Names.begin());
      return true;
    };
    d.Preprint = [this](TCustomSettingsAdmin&, TSettingsList& List) {
      Offered = List.Count();
      return Choose;
    };
    SetSettingsDialogs(d);
  }
  ~ViewDialogs() { SetSettingsDialogs({}); }
  std::vector<std::string> Names;
  bool Choose = true;
  int Offered = -1;
};

int PdfPageCount(const QString& Pdf) {
  QProcess process;
  process.start(QStringLiteral("pdfinfo"), {Pdf});
  process.waitForFinished(60000);
  const QString info = QString::fromUtf8(process.readAllStandardOutput());
  for (const QString& line : info.split(QLatin1Char('\n')))
    if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
  return -1;
}

bool Covers(const TXYRect& Shown, const TXYRect& Wanted) {
  return std::min(Shown.X1, Shown.X2) <= std::min(Wanted.X1, Wanted.X2) + 1e-6 &&
         std::max(Shown.X1, Shown.X2) >= std::max(Wanted.X1, Wanted.X2) - 1e-6 &&
         std::min(Shown.Y1, Shown.Y2) <= std::min(Wanted.Y1, Wanted.Y2) + 1e-6 &&
         std::max(Shown.Y1, Shown.Y2) >= std::max(Wanted.Y1, Wanted.Y2) - 1e-6;
}

// What an older program would have written for a stream of now: the stream is read back as an
// older file is read, and every real the reader takes as a 10-byte extended value (a point as two
// of them) is handed to it in that form, from the double of the source. A count that ends the read
// just before and names as many bytes marks a string or a set, and bytes that are no number as a
// double mark a component's own record; those stay as they are.
class TOlderGeneration final : public TStream {
 public:
  explicit TOlderGeneration(TStream& Source) : source_(Source) {}
  std::int64_t Read(void* Buffer, std::int64_t Count) override {
    const std::int64_t at = source_.GetPosition();
    const bool counted = last_count_ == Count;
    int reals = counted ? 0 : Count == 10 ? 1 : Count == 20 ? 2 : 0;
    if (reals > 0 && !PlausibleReals(at, reals)) reals = 0;
    std::string out;
    if (reals > 0) {
      Bytes b;
      for (int i = 0; i < reals; ++i) {
        double v = 0;
        source_.ReadBuffer(&v, 8);
        convtest::ext(b, v);
      }
      out.assign(b.data.begin(), b.data.end());
      Converted += reals;
    } else {
      out.resize(static_cast<std::size_t>(Count));
      out.resize(static_cast<std::size_t>(source_.Read(out.data(), Count)));
    }
    last_count_ = -1;
    if (out.size() >= 4) std::memcpy(&last_count_, out.data() + out.size() - 4, 4);
    std::memcpy(Buffer, out.data(), out.size());
    given_[at] = out;
    return static_cast<std::int64_t>(out.size());
  }
  std::int64_t Write(const void*, std::int64_t) override { return 0; }
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override { return source_.Seek(Offset, Origin); }
  std::int64_t GetSize() override { return source_.GetSize(); }
  void SetSize(std::int64_t) override {}
  // The bytes handed out, in the order of the source.
  std::string Given() const {
    std::string all;
    for (const auto& [at, bytes] : given_) all += bytes;
    return all;
  }
  int Converted = 0;

 private:
  // A 10-byte record of a stored component (a signature, a version and a size) is no real: the
  // source's doubles there are not numbers a model holds.
  bool PlausibleReals(std::int64_t At, int Reals) {
    for (int i = 0; i < Reals; ++i) {
      double v = 0;
      if (source_.Read(&v, 8) != 8) Reals = 0;
      if (v != 0 && !(std::isfinite(v) && std::fabs(v) > 1e-100 && std::fabs(v) < 1e100)) Reals = 0;
    }
    source_.SetPosition(At);
    return Reals > 0;
  }

  TStream& source_;
  std::int32_t last_count_ = -1;
  std::map<std::int64_t, std::string> given_;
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

TEST(DediraMainWindow, TheSettingsMenuOpensWithTheInstalledLanguagesCzechAloneChecked) {
  // The installation of the delivered system: Czech user-interface and report texts only.
  auto czech = [] {
    auto list = NewLangList();
    list->Add(new TVeltLang("CS", "čeština", "", 0x05));
    return list;
  };
  SetAppLangList(czech());
  SetOutLangList(czech());
  ModuleApplication().language = "cs";
  {
    Window w;
    QMenu* settings = w.Form->findChild<QMenu*>(QStringLiteral("MI_Nastaveni"));
    ASSERT_NE(settings, nullptr);
    const QList<QAction*> head = settings->actions();
    ASSERT_GE(head.size(), 3);
    EXPECT_EQ(head[0]->text(), QString::fromUtf8("Jazyk &aplikace"));
    EXPECT_EQ(head[1]->text(), QString::fromUtf8("Jazyk &výstupů"));
    EXPECT_TRUE(head[2]->isSeparator());
    const QList<QAction*> app = head[0]->menu()->actions();
    ASSERT_EQ(app.size(), 1);
    EXPECT_EQ(app[0]->text(), QString::fromUtf8("čeština"));
    EXPECT_TRUE(app[0]->isChecked());
    EXPECT_FALSE(app[0]->isEnabled());  // the user-interface languages only inform
    // One report language: the reports follow the application's, the only choice there is.
    const QList<QAction*> out = head[1]->menu()->actions();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0]->text(), QString::fromUtf8("[podle aplikace]"));
    EXPECT_TRUE(out[0]->isChecked());
    EXPECT_FALSE(out[0]->isEnabled());
    EXPECT_TRUE(head[0]->isVisible());
  }
  ModuleApplication().language.clear();
  FreeLanguageLists();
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

  // Supported at both ends, one load case in one combination: the analysis runs on entering,
  // under its progress window, while the window's event loop goes on.
  TDediraBase& doc = w.Doc();
  SimplyLoaded(doc);
  log.Texts.clear();
  QString caption, name;
  bool drawnMeanwhile = false;
  QTimer::singleShot(0, [&] {
    QWidget* progress = QApplication::activeModalWidget();
    if (!progress) return;
    caption = progress->windowTitle();
    name = progress->objectName();
    // Under a display of its own the screen shows the window at work.
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      if (auto* window = dynamic_cast<TQLDlg_PrubehVypoctu*>(progress))
        window->OnStep = [window, keep] {
          if (!window->LA_Info->text().startsWith(QStringLiteral("Výpočet kombinace"))) return;
          QApplication::processEvents();
          if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(QString::fromLocal8Bit(keep) + QStringLiteral("/vandor_prubeh_vypoctu.png"));
          window->OnStep = nullptr;
        };
    // The main window still paints while the analysis runs.
    drawnMeanwhile = !w.Form->grab().isNull();
  });
  w.Form->ModeClick(kModeVypocet);
  EXPECT_EQ(caption, QString::fromUtf8("Průběh výpočtu"));
  EXPECT_EQ(name, QStringLiteral("TDediraDlg_PrubehVypoctu"));
  EXPECT_TRUE(drawnMeanwhile);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(doc.GetModified());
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

// A beam's material the user entered holds what the material dialog takes: a job whose material
// holds a modulus that is no number is refused on opening, the reason naming the modulus, and the
// job in the window stays.
TEST(DediraMainWindow, AJobWhoseOwnMaterialsModulusIsNoNumberIsRefusedNamingIt) {
  Window w;
  MessageLog log;
  TDediraBase* before = w.Form->GetDocument();
  EXPECT_FALSE(w.Form->LoadFromFile(VELT_TEST_DATA_DIR "/Vandor-material-modulus-nan-taken-without-a-word.qnv"));
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0].rfind("Chyba při čtení souboru!\rChyba čtení: Eb = ", 0), 0u) << log.Texts[0];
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

TEST(DediraMainWindow, TheAnalysisModeShowsItsToolbarInPlaceOfTheEditWindow) {
  Window w;
  MessageLog log;
  SimplyLoaded(w.Doc());
  TForm_Main& f = *w.Form;
  EXPECT_TRUE(f.ST_Vypocet->isHidden());
  EXPECT_TRUE(f.TW_Edit->isVisible());
  EXPECT_FALSE(f.MI_UlozenePohledy->isEnabled());
  EXPECT_EQ(f.ST_Vypocet->Admin(), f.SA_Vypocet);
  QStringList hints;
  for (const QToolButton* b : f.ST_Vypocet->findChildren<QToolButton*>()) hints << b->toolTip();
  EXPECT_TRUE(hints.contains(QString::fromUtf8("Nastavení grafického výstupu"))) << hints.join(u'|').toStdString();
  EXPECT_TRUE(hints.contains(QStringLiteral("Informace")));
  EXPECT_EQ(f.ST_Vypocet->Settings(), f.CurrentViewSet());
  ASSERT_NE(f.CurrentViewSet(), nullptr);
  EXPECT_EQ(&f.CurrentViewSet()->Values(), &w.Doc().GetNastaveniKresby());
  // The user looks at the midspan before the analysis.
  TWorld& world = *f.SchemaView->GetWorld();
  const TWorldUnitsSettings axes = world.GetSettings();
  const TXYRect middle{4, -0.5, 6, 0.5};
  world.FitWorldRect(middle, axes.AxisModeA, axes.AxisModeB, nullptr, nullptr);

  f.ModeClick(kModeVypocet);
  ASSERT_EQ(f.CurrentMode(), kModeVypocet) << (log.Texts.empty() ? "" : log.Texts.front());
  EXPECT_TRUE(f.ST_Vypocet->isVisible());
  EXPECT_FALSE(f.TW_Edit->isVisible());
  EXPECT_TRUE(f.MI_UlozenePohledy->isEnabled());
  // Every input layer is off; only the results show.
  for (TCustomGDESchemaLayer* layer : std::initializer_list<TCustomGDESchemaLayer*>{
           f.LayerGeometrie, f.LayerPodpory, f.LayerReakcePodl, f.LayerRozhrani, f.LayerProfil, f.LayerVoda})
    EXPECT_FALSE(f.GDEClient->GetLocalAttributes(f.GDESchema->Layers().IndexOf(layer), layer->Attributes()) & laVisible)
        << layer->ClassName();

  EXPECT_FALSE(Covers(middle, world.GetWorldRect()));  // the whole beam, fitted again

  f.ModeClick(kModePodpory);
  EXPECT_TRUE(f.ST_Vypocet->isHidden());
  EXPECT_TRUE(f.TW_Edit->isVisible());
  EXPECT_FALSE(f.MI_UlozenePohledy->isEnabled());
  // With the edit window back comes the view it was hidden from.
  const TXYRect back = world.GetWorldRect();
  EXPECT_TRUE(Covers(back, middle));
  EXPECT_LT(std::fabs(back.X2 - back.X1), 10.0);
  // A custom button the toolbar does not have is an internal fault.
  EXPECT_ANY_THROW(f.ST_VypocetCustomClick(3));
}

// A view saved in the analysis mode goes into the data file with the document and, applied again
// after reopening, brings back its settings and the part of the drawing it showed.
TEST(DediraMainWindow, SavedViewsTravelWithTheDataFileAndBringTheirViewBack) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  ViewDialogs dialogs;
  dialogs.Names = {"Střed"};
  SimplyLoaded(w.Doc());
  TForm_Main& f = *w.Form;
  f.ModeClick(kModeVypocet);
  ASSERT_EQ(f.CurrentMode(), kModeVypocet);
  // The user zooms in on the midspan; the result drawing keeps the view.
  TWorld& world = *f.SchemaView->GetWorld();
  const TWorldUnitsSettings axes = world.GetSettings();
  const TXYRect middle{4, -0.5, 6, 0.5};
  world.FitWorldRect(middle, axes.AxisModeA, axes.AxisModeB, nullptr, nullptr);
  const TXYRect zoomed = world.GetWorldRect();
  TDediraNastaveniKresby& current = w.Doc().GetNastaveniKresby();
  EXPECT_DOUBLE_EQ(current.Pohled.Rect[0], zoomed.X1);
  EXPECT_DOUBLE_EQ(current.Pohled.Rect[2], zoomed.X2);
  current.Zkresleni = 2.0;
  w.Doc().SetModified(false);
  ASSERT_EQ(f.SA_Vypocet->SaveCurrent(*f.CurrentViewSet()), 0);
  EXPECT_TRUE(w.Doc().GetModified());
  ASSERT_EQ(w.Doc().NastaveniUzivatelska.size(), 1u);
  const auto* stored = dynamic_cast<const TDediraNastaveniKresby*>(w.Doc().NastaveniUzivatelska[0].get());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->SettingsName, "Střed");
  EXPECT_EQ(stored->SettingsKind, 2);
  EXPECT_EQ(stored->Zkresleni, 2.0);

  const std::string file = dir.filePath(QStringLiteral("pohledy.qno")).toStdString();
  ASSERT_TRUE(f.SaveToFile(file));
  // Another document in between empties the keeper; reopening fills it again.
  f.SetDocument(std::make_unique<TDediraBase>());
  EXPECT_EQ(f.SA_Vypocet->Count(), 0);
  ASSERT_TRUE(f.LoadFromFile(file)) << (log.Texts.empty() ? "" : log.Texts.front());
  ASSERT_EQ(f.SA_Vypocet->UserCount(), 1);
  TSettings& set = *f.SA_Vypocet->User(0);
  EXPECT_EQ(set.Name(), "Střed");
  EXPECT_EQ(set.Description(), "popis Střed");
  EXPECT_FALSE(w.Doc().GetModified());

  f.ModeClick(kModeVypocet);
  ASSERT_EQ(f.CurrentMode(), kModeVypocet) << (log.Texts.empty() ? "" : log.Texts.front());
  w.Doc().GetNastaveniKresby().Zkresleni = 1.1;
  f.ReinitializeWorld();
  EXPECT_FALSE(Covers(middle, f.SchemaView->GetWorld()->GetWorldRect()));
  EXPECT_EQ(f.ST_Vypocet->Selected(), nullptr);
  // Applied as the toolbar applies it.
  ASSERT_EQ(f.SA_Vypocet->ApplySettings(0, *f.CurrentViewSet()), 0);
  f.CurrentViewSet()->Changed(0);
  EXPECT_EQ(w.Doc().GetNastaveniKresby().Zkresleni, 2.0);
  EXPECT_EQ(w.Doc().GetNastaveniKresby().SettingsKind, 0);
  const TXYRect shown = f.SchemaView->GetWorld()->GetWorldRect();
  EXPECT_TRUE(Covers(shown, middle));
  EXPECT_LT(std::fabs(shown.X2 - shown.X1), 10.0);
  EXPECT_EQ(f.ST_Vypocet->Selected(), &set);
}

TEST(DediraMainWindow, ThePrintOfSavedViewsGivesAPageForEachChosenViewAndKeepsTheCurrentOne) {
  struct PrintAdministration {
    PrintAdministration() { OrvandStartupInit(); }
    ~PrintAdministration() { OrvandStartupExit(); }
  } administration;
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  ViewDialogs dialogs;
  dialogs.Names = {"První", "Druhý"};
  SimplyLoaded(w.Doc());
  TForm_Main& f = *w.Form;
  f.ModeClick(kModeVypocet);
  ASSERT_EQ(f.CurrentMode(), kModeVypocet);
  TDediraNastaveniKresby& current = w.Doc().GetNastaveniKresby();
  for (const double z : {2.0, 3.0}) {
    current.Zkresleni = z;
    ASSERT_GE(f.SA_Vypocet->SaveCurrent(*f.CurrentViewSet()), 0);
  }
  current.Zkresleni = 1.5;
  TDediraNastaveniKresby before;
  before.AssignFrom(current);

  const QString pdf = dir.filePath(QStringLiteral("pohledy.pdf"));
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  SetPrintDialogAnswerer([](QDialog&) { return true; });
  f.MI_UlozenePohledy->trigger();
  EXPECT_EQ(dialogs.Offered, 2);
  EXPECT_EQ(PdfPageCount(pdf), 2);
  EXPECT_TRUE(current.Equals(before));
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();

  // A cancelled choice prints nothing; outside the analysis mode the command does nothing.
  QFile::remove(pdf);
  dialogs.Choose = false;
  f.UlozenePohledyClick();
  EXPECT_FALSE(QFile::exists(pdf));
  dialogs.Choose = true;
  dialogs.Offered = -1;
  f.ModeClick(kModePodpory);
  f.UlozenePohledyClick();
  EXPECT_EQ(dialogs.Offered, -1);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(current.Equals(before));
  SetPrintDialogAnswerer(nullptr);
  printer.setOutputFileName(QString());
}

// "Informace" analyses into a preview: the heading of the shown envelope and its extremes.
TEST(DediraMainWindow, TheInformationButtonPreviewsTheExtremesOfTheShownResults) {
  Window w;
  MessageLog log;
  SimplyLoaded(w.Doc());
  report::RegisterReportUiClasses();
  std::string shown;
  w.Form->OnShowPreview = [&](report::IVeltVystupPreview* Preview) {
    com::ComPtr<report::IVeltVystup> output;
    ASSERT_EQ(Preview->GetVystup(output.Put()), com::S_OK);
    output->GetText(&shown);
  };
  w.Form->ST_VypocetCustomClick(2);
  EXPECT_TRUE(w.Doc().VysledkyPlatne);
  EXPECT_NE(shown.find("Obálka extrémních kombinací"), std::string::npos) << shown;
  // P·L/4 = 100 · 10 / 4.
  EXPECT_NE(shown.find("M max = 250.00 kNm"), std::string::npos) << shown;
}

// A file of header version 0 stores its reals as 10-byte extended values; the window reads them
// so, and reads doubles again afterwards. The file holds the document and no desktop chunk.
TEST(DediraMainWindow, AVersionZeroFileReadsItsRealsAsExtendedValues) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TDediraBase& doc = w.Doc();
  doc.GetUseky().Pocatek = TXYPt{2.5, -0.75};
  doc.GeometryChanged();
  TMemoryStream now;
  WriteObject(now, &doc, 0);
  const std::string written(static_cast<const char*>(now.Memory()), static_cast<std::size_t>(now.GetSize()));

  now.SetPosition(0);
  TOlderGeneration older(now);
  RealsAreDoubles = false;
  try {
    ReadObjectExpecting(older, TDediraBase::StaticClass(), 0);
  } catch (...) {
    RealsAreDoubles = true;
    throw;
  }
  RealsAreDoubles = true;
  ASSERT_EQ(now.GetPosition(), now.GetSize());
  std::string old = older.Given();
  ASSERT_GT(older.Converted, 0);
  EXPECT_EQ(old.size(), written.size() + 2 * static_cast<std::size_t>(older.Converted));
  // The beam's start point: 2.5 = 1.25 · 2^1 and -0.75 = -1.5 · 2^-1, as doubles and as extended
  // values (significand with its integer bit, then the biased exponent 16383 + e and the sign).
  const std::string doubles("\0\0\0\0\0\0\x04\x40" "\0\0\0\0\0\0\xE8\xBF", 16);
  const std::string extended("\0\0\0\0\0\0\0\xA0\x00\x40" "\0\0\0\0\0\0\0\xC0\xFE\xBF", 20);
  EXPECT_NE(written.find(doubles), std::string::npos);
  EXPECT_NE(old.find(extended), std::string::npos);
  EXPECT_EQ(old.find(doubles), std::string::npos);
  old.append(4, '\0');  // no desktop chunk

  const std::string file = dir.filePath(QStringLiteral("stary.qno")).toStdString();
  SaveDataFile(file, {kDediraFileKind, 0, "Dedira"}, [&](TStream& Stream) {
    Stream.WriteBuffer(old.data(), static_cast<std::int64_t>(old.size()));
  });
  doc.GetUseky().Pocatek = TXYPt{0, 0};
  ASSERT_TRUE(w.Form->LoadFromFile(file)) << (log.Texts.empty() ? "" : log.Texts.front());
  EXPECT_TRUE(RealsAreDoubles);
  EXPECT_EQ(w.Doc().GetUseky().Pocatek.X, 2.5);
  EXPECT_EQ(w.Doc().GetUseky().Pocatek.Y, -0.75);
  // Every value came through: the document writes the bytes it was made from.
  TMemoryStream again;
  WriteObject(again, &w.Doc(), 0);
  EXPECT_EQ(std::string(static_cast<const char*>(again.Memory()), static_cast<std::size_t>(again.GetSize())), written);
}

}  // namespace
