// The finite-element window's data files: a save that reopens to the same bytes, refused headers
// that keep the open document, the tunnel edition opening a finite-element file unnamed, the
// topology export and import, the log files of version-1 files, a save cut short by the file-size
// limit, a packed name that leaves its folder, and the text report printed to PDF.

#include "BrenzoWindowTestSupport.h"
#include "FClasses.h"
#include "FileDialogs.h"
#include "KVModuleInfo.h"
#include "MemVystup.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_PackDir.h"
#include "ReportUi.h"
#include "RtlStreams.h"

#include <QAction>
#include <QProcess>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace brenzotest;
namespace fs = std::filesystem;

std::string Bytes(const fs::path& Path) {
  std::ifstream file(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& Path, const std::string& Data) {
  std::ofstream file(Path, std::ios::binary | std::ios::trunc);
  file.write(Data.data(), static_cast<std::streamsize>(Data.size()));
}

// The header's int32 at Offset (kind id 32, version 36).
void PatchInt(std::string& Data, std::size_t Offset, std::int32_t Value) {
  std::memcpy(Data.data() + Offset, &Value, sizeof Value);
}

// A file's bytes with the document's working folder (stored in the stages' file names) in a
// neutral form and without the checksum: each document has a folder of its own.
std::string Neutral(std::string Data, const std::string& Folder) {
  for (std::size_t at = Data.find(Folder); at != std::string::npos; at = Data.find(Folder, at))
    Data.replace(at, Folder.size(), std::string(Folder.size(), '@'));
  std::memset(Data.data() + 40, 0, 4);
  return Data;
}

// The checksum over everything after the header, written again.
void PatchCrc(std::string& Data) {
  const std::uint32_t crc = ~velt::DataFileCRCUpdate(0xFFFFFFFF, Data.data() + kDataFileHeaderSize,
                                                     Data.size() - kDataFileHeaderSize);
  std::memcpy(Data.data() + 40, &crc, sizeof crc);
}

struct Files : ::testing::Test {
  QTemporaryDir dir;
  fs::path Path(const char* Name) const { return fs::path(dir.path().toStdString()) / Name; }
};

TEST_F(Files, ASavedFileReopensAndSavesToTheSameBytes) {
  Window w;
  w.Take(LayeredDocument(1, true));
  // A log of the stage is kept in the packed folder when the document keeps the run's logs.
  w.Doc()->UkladatInfoOVypoctu = true;
  const fs::path f = Path("uloha.qmk");
  // As "Uložit jako..." does: the name first, then the file.
  w.Form->SetFileName(f.string());
  ASSERT_TRUE(w.Form->SaveToFile(f.string()));
  WriteBytes(fs::path(w.Doc()->GetFaze(w.Doc()->GetStages().GetBaseIndex())->SouborLog), "log");
  ASSERT_TRUE(w.Form->SaveToFile(f.string()));
  const std::string first = Neutral(Bytes(f), w.Doc()->PracovniSlozka);
  w.Form->OpenAnyFile(f.string());
  EXPECT_EQ(w.Form->GetFileName(), f.string());
  EXPECT_FALSE(w.Doc()->GetModified());
  ASSERT_TRUE(w.Form->SaveToFile(f.string()));
  const std::string second = Neutral(Bytes(f), w.Doc()->PracovniSlozka);
  EXPECT_EQ(second.size(), first.size());
  EXPECT_TRUE(second == first);
  // Only the file itself is left in its folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(f.parent_path()), fs::directory_iterator()), 1);
}

// A job saved in its second stage with the results drawing zoomed comes back as it was saved,
// whether the program is started on it (the file named on the command line, opened before the
// first show) or it is opened again from the recent files: in the stages at that stage, in the
// analysis, at the zoom, with no "*", and its first save writes the bytes of the file.
TEST_F(Files, AJobReopensInTheStageModeAndViewItWasSavedIn) {
  for (const std::int32_t edition : {1, 2}) {
  SCOPED_TRACE(edition == 1 ? "the finite-element edition" : "the tunnel edition");
  const char* name = edition == 1 ? "faze.qmk" : "faze.qtu";
  const fs::path f = Path(name);
  fs::create_directories(Path("again"));
  const fs::path again = Path("again") / name;
  TXYPt centre{};
  double scale = 0;
  {
    Window w(edition);
    Messages answers;
    w.Take(LayeredDocument(edition, true));
    w.Form->TB_FazeBud->click();
    // The first stage's made-up results, with what an analysis leaves beside them.
    FillResults(*w.Doc());
    w.Doc()->GetCurrentStage()->BuildNodeStatus();
    w.Doc()->GetCurrentStage()->FillTerrainNodes();
    w.Form->TB_Faze_Add->click();
    TBrenzoBase& doc = *w.Doc();
    ASSERT_EQ(doc.GetStages().GetCount(), 2);
    doc.SetCurrentStage(doc.GetFaze(doc.GetStages().GetBaseIndex() + 1));
    w.Form->TB_FazeBud->click();
    w.Form->ModeClick(kModeVypocet);
    ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts[0]);
    ASSERT_EQ(w.Form->StagePosition(), 2);
    // The user's zoom of the results drawing.
    w.Form->SchemaView->GetWorld()->FitWorldRect(TXYRect{-2, -3, 2, 1}, 0, 0, nullptr, nullptr);
    QApplication::processEvents();
    centre = w.Form->SchemaView->GetWorld()->GetCentre();
    scale = w.Form->SchemaView->GetWorld()->GetScale();
    w.Form->SetFileName(f.string());
    ASSERT_TRUE(w.Form->SaveToFile(f.string()));
  }
  const std::string saved = Bytes(f);
  const auto asSaved = [&](Window& W, const char* How) {
    SCOPED_TRACE(How);
    QApplication::processEvents();
    W.Form->TimerTimer();
    EXPECT_EQ(W.Form->GetFileName(), f.string());
    EXPECT_FALSE(W.Form->TopologyRegime());
    EXPECT_EQ(W.Form->StagePosition(), 2);
    EXPECT_EQ(W.Form->CurrentMode(), kModeVypocet);
    const TWorld& world = *W.Form->SchemaView->GetWorld();
    const double pixel = world.GetPixelSizeMM() / scale;
    EXPECT_NEAR(world.GetScale(), scale, 1e-9 * scale);
    EXPECT_NEAR(world.GetCentre().X, centre.X, pixel);
    EXPECT_NEAR(world.GetCentre().Y, centre.Y, pixel);
    EXPECT_FALSE(W.Form->windowTitle().contains(QLatin1Char('*')));
    ASSERT_TRUE(W.Form->SaveToFile(again.string()));
    // The header's checksum follows what comes after it: the first difference past it.
    const std::string now = Bytes(again);
    std::size_t at = 44;
    while (at < now.size() && at < saved.size() && now[at] == saved[at]) ++at;
    EXPECT_TRUE(now == saved) << "the saves part at byte " << at << " of " << saved.size();
  };
  Messages answers;
  Window w(edition, f.string());
  asSaved(w, "the file named on the command line");
  w.Form->RecentFileClick(f.string());
  asSaved(w, "the file opened again from the recent files");
  EXPECT_TRUE(answers.Texts.empty()) << answers.Texts.front();
  }
}

TEST_F(Files, ARefusedHeaderShowsItsMessageAndKeepsTheDocument) {
  Window w;
  w.Take(LayeredDocument(1, false));
  const fs::path f = Path("uloha.qmk");
  ASSERT_TRUE(w.Form->SaveToFile(f.string()));
  const std::string good = Bytes(f);
  struct Case {
    const char* Name;
    std::size_t Offset;
    std::int32_t Value;  // written at Offset; a value of -1 flips a byte of the body instead
    std::string Message;
  };
  const std::vector<Case> cases = {
      {"crc", 0, -1, "Chybné CRC souboru - soubor je poškozen!"},
      {"version", 36, 3, "Data novější verze programu " + GetAppTitle() + "!"},
      {"kind", 32, 0x10000005, "Tento soubor nebyl vytvořen programem " + GetProductTitleText() + "!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string bytes = good;
    if (c.Value == -1)
      bytes[bytes.size() / 2] ^= 0x5A;
    else
      PatchInt(bytes, c.Offset, c.Value);
    const fs::path bad = Path("spatny.qmk");
    WriteBytes(bad, bytes);
    TBrenzoBase* before = w.Doc();
    Messages answers;
    EXPECT_FALSE(w.Form->LoadFromFile(bad.string()));
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], c.Message);
    EXPECT_EQ(w.Doc(), before);
  }
}

TEST_F(Files, TheTunnelEditionOpensAFiniteElementFileUnnamed) {
  const fs::path f = Path("uloha.qmk");
  {
    Window w;
    w.Take(LayeredDocument(1, false));
    ASSERT_TRUE(w.Form->SaveToFile(f.string()));
  }
  Window w(2);
  Messages answers;
  w.Form->OpenAnyFile(f.string());
  ASSERT_TRUE(answers.Texts.empty()) << answers.Texts[0];
  EXPECT_NE(dynamic_cast<TVozevBase*>(w.Doc()), nullptr);
  EXPECT_EQ(w.Doc()->GetRozhrani()->GetCount(), 2);
  EXPECT_TRUE(w.Form->GetFileName().empty());
  // Its own files it keeps by name, and it writes them with its own kind.
  const fs::path t = Path("tunel.qtu");
  ASSERT_TRUE(w.Form->SaveToFile(t.string()));
  std::int32_t kind = 0;
  std::memcpy(&kind, Bytes(t).data() + 32, sizeof kind);
  EXPECT_EQ(kind, kVozevFileKindId);
  w.Form->OpenAnyFile(t.string());
  EXPECT_EQ(w.Form->GetFileName(), t.string());
}

// The tunnel program's open and save dialogs name its files by the program's own title, the one its
// caption shows; the finite-element files it also opens keep theirs.
TEST_F(Files, TheTunnelDialogsNameItsFilesByTheProgramsTitle) {
  Window w(2);
  velt::SetModuleVersionInfo({"VELT", "Kavrin", "VELT Kavrin", "1.0.0.0"});
  w.Form = std::make_unique<TForm_Main>();
  w.Form->show();
  QApplication::processEvents();
  std::vector<std::string> filters;
  velt::SetFileDialogAnswerer([&](velt::TFileDialog& Dialog) {
    filters.push_back(Dialog.Filter);
    return false;
  });
  for (const char* name : {"Open", "SaveAs"}) {
    auto* action = w.Form->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
  velt::SetFileDialogAnswerer(nullptr);
  EXPECT_EQ(filters, (std::vector<std::string>{"Soubory QEL Kavrin (*.qtu)|*.qtu|Soubory QEL MKP (*.qmk)|*.qmk",
                                               "Soubory QEL Kavrin (*.qtu)|*.qtu"}));
}

TEST_F(Files, ATopologyReimportsWithoutResultsUnnamedAndModified) {
  for (std::int32_t edition : {1, 2}) {
    SCOPED_TRACE(edition);
    Window w(edition);
    w.Take(LayeredDocument(edition, true));
    w.Doc()->GetFaze(w.Doc()->GetStages().GetBaseIndex())->Vysledky->Stav = TQMKVysledky::kComputed;
    w.Form->SetFileName(Path("uloha.qmk").string());
    const fs::path t = Path("topologie.qmt");
    ASSERT_TRUE(w.Form->ExportTopology(t.string()));
    EXPECT_FALSE(QMKTopologyExport);
    // The packed folder is empty: the file ends in an empty packed directory.
    Messages answers;
    ASSERT_TRUE(w.Form->ImportTopology(t.string())) << (answers.Texts.empty() ? "" : answers.Texts[0]);
    TBrenzoBase& doc = *w.Doc();
    for (std::int32_t s = doc.GetStages().GetBaseIndex(); s <= doc.GetStages().GetLastIndex(); ++s)
      EXPECT_FALSE(doc.GetFaze(s)->Vysledky->IsComputed());
    EXPECT_EQ(doc.GetRozhrani()->GetCount(), 2);
    EXPECT_TRUE(w.Form->GetFileName().empty());
    EXPECT_TRUE(doc.GetModified());
    EXPECT_EQ(CountDirectoryFiles(doc.PracovniSlozka), 0);
  }
}

// A version-1 file by hand: the header of version 1, the document whose stage names its one log
// "stary.LOG", the desktop settings and the packed folder holding that log.
TEST_F(Files, AVersionOneLogBecomesTheStressAndTheStabilityLog) {
  Window w;
  auto doc = LayeredDocument(1, false);
  TBrenzoFaze& stage = *doc->GetFaze(doc->GetStages().GetBaseIndex());
  stage.SouborLog = "/jinde/stary.LOG";
  const fs::path folder = Path("slozka");
  fs::create_directory(folder);
  WriteBytes(folder / "stary.LOG", "protokol");
  const fs::path f = Path("stara.qmk");
  SaveDataFile(f.string(), {kBrenzoFileKind, 1, "x"}, [&](TStream& Stream) {
    WriteObject(Stream, doc.get(), 0);
    w.Form->Desktop->Store(Stream);
    PackDirectory(folder.string(), Stream, nullptr, "");
  });
  Messages answers;
  ASSERT_TRUE(w.Form->LoadFromFile(f.string())) << (answers.Texts.empty() ? "" : answers.Texts[0]);
  const TBrenzoFaze& read = *w.Doc()->GetFaze(w.Doc()->GetStages().GetBaseIndex());
  const fs::path work = w.Doc()->PracovniSlozka;
  EXPECT_EQ(fs::path(read.SouborLog), work / "stary.LGN");
  EXPECT_EQ(fs::path(read.SouborLogStab), work / "stary.LGS");
  EXPECT_EQ(Bytes(work / "stary.LGN"), "protokol");
  EXPECT_EQ(Bytes(work / "stary.LGS"), "protokol");
  EXPECT_FALSE(fs::exists(work / "stary.LOG"));
}

TEST_F(Files, ASaveCutShortByTheFileSizeLimitLeavesTheOldFile) {
  Window w;
  const fs::path f = Path("uloha.qmk");
  ASSERT_TRUE(w.Form->SaveToFile(f.string()));
  const std::string old = Bytes(f);
  w.Take(LayeredDocument(1, true));
  w.Doc()->SetModified(true);
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = old.size() + 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool saved = w.Form->SaveToFile(f.string(), &error);
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(error, "Chyba při zápisu do souboru " + f.string() + "!");
  EXPECT_EQ(Bytes(f), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(f.parent_path()), fs::directory_iterator()), 1);
  // The data still count as not saved.
  EXPECT_TRUE(w.Doc()->GetModified());
}

TEST_F(Files, APackedNameOutsideTheFolderIsRefused) {
  Window w;
  w.Take(LayeredDocument(1, false));
  // A packed file named "qzqx" in a saved file, renamed "../x".
  WriteBytes(fs::path(w.Doc()->PracovniSlozka) / "qzqx", "ven");
  const fs::path f = Path("uloha.qmk");
  ASSERT_TRUE(w.Form->SaveToFile(f.string()));
  std::string bytes = Bytes(f);
  const std::size_t at = bytes.rfind("qzqx");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 4, "../x");
  PatchCrc(bytes);
  WriteBytes(f, bytes);
  TBrenzoBase* before = w.Doc();
  Messages answers;
  EXPECT_FALSE(w.Form->LoadFromFile(f.string()));
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0].rfind("Chyba při čtení souboru!", 0), 0u) << answers.Texts[0];
  EXPECT_EQ(w.Doc(), before);
  // Nothing was written beside the working folders.
  EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "x"));
}

// Results read from an older program version are saved only when the user agrees, and then
// without them.
TEST_F(Files, OldResultsAreSavedOnlyAfterTheQuestionAndThenDropped) {
  Window w;
  w.Take(LayeredDocument(1, true));
  TBrenzoFaze& stage = *w.Doc()->GetFaze(w.Doc()->GetStages().GetBaseIndex());
  w.Doc()->StareVysledky = true;
  stage.Vysledky->Stav = TQMKVysledky::kComputed;
  const fs::path f = Path("stare.qmk");
  {
    Messages no(mrNo);
    EXPECT_FALSE(w.Form->SaveToFile(f.string()));
    ASSERT_EQ(no.Texts.size(), 1u);
    EXPECT_EQ(no.Texts[0], "Ukládáte starší verzi načtených výsledků.\rPři přechodu na aktuální verzi se zruší starší "
                           "výsledky.\rPokračovat?");
  }
  EXPECT_FALSE(fs::exists(f));
  EXPECT_TRUE(stage.Vysledky->IsComputed());
  Messages yes(mrYes);
  EXPECT_TRUE(w.Form->SaveToFile(f.string()));
  EXPECT_TRUE(fs::exists(f));
  EXPECT_FALSE(w.Doc()->StareVysledky);
  EXPECT_FALSE(stage.Vysledky->IsComputed());
}

QString PdfText(const QString& Path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Path, QStringLiteral("-")});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// "Textový tisk" of both editions: the stage folder, created unticked over its ticked stages,
// shows what its stages hold, and the report taken with the ticks as they come holds the stages.
TEST_F(Files, TheReportTreesStageFolderIsTickedAsItsStages) {
  for (std::int32_t edition : {1, 2}) {
    SCOPED_TRACE(edition);
    Window w(edition);
    w.Take(LayeredDocument(edition, true));
    FillResults(*w.Doc());
    std::int16_t printed = -1;
    ASSERT_EQ(w.Doc()->GetStages().GetPrinted(&printed), velt::com::S_OK);
    ASSERT_EQ(printed, 0);
    Qt::CheckState folder = Qt::Unchecked, stage = Qt::Unchecked;
    std::string text;
    // The report document's tree dialog over the tree the command hands on, accepted as it opens.
    w.Form->OnShowOutput = [&](report::IReportItem* Root) {
      report::ReportTreeDialog dialog(Root);
      ASSERT_EQ(dialog.Tree()->topLevelItemCount(), 2);
      QTreeWidgetItem* stages = dialog.Tree()->topLevelItem(1);
      folder = stages->checkState(0);
      if (stages->childCount() > 0) stage = stages->child(0)->checkState(0);
      dialog.StoreTicks();
      report::BuildReport(dialog.Ticks())->GetText(&text);
    };
    w.Form->TextovyTiskExecute();
    // Ticked but for the stability results, which the stage does not have.
    EXPECT_EQ(stage, Qt::PartiallyChecked);
    EXPECT_EQ(folder, Qt::PartiallyChecked);
    // The tree confirmed as it opened hands no flag back (a print writes nothing into the job),
    // and the report prints the stages as the folder's tick shows them.
    ASSERT_EQ(w.Doc()->GetStages().GetPrinted(&printed), velt::com::S_OK);
    EXPECT_EQ(printed, 0);
    if (edition == 1) {
      EXPECT_NE(text.find("Fáze budování číslo 1"), std::string::npos) << text;
      // A job without a name has no empty brackets in its headings.
      ASSERT_TRUE(w.Doc()->JobName.empty());
      EXPECT_EQ(text.find("(Akce - )"), std::string::npos) << text;
    }
  }
}

TEST_F(Files, TheTextReportPrintedToPdfHoldsTheProjectHeading) {
  Window w;
  w.Take(LayeredDocument(1, false));
  w.Doc()->ProjectText = "Zkušební svah MKP";
  const QString path = dir.filePath(QStringLiteral("vystup.pdf"));
  int pages = 0;
  w.Form->OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), path, nullptr, QStringLiteral("Výstup"));
  };
  w.Form->TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const QString text = PdfText(path);
  EXPECT_TRUE(text.contains(QString::fromUtf8("Zkušební svah MKP"))) << text.toStdString();
}

}  // namespace
