// The terrain data file: the documents, the configuration, the packed working folder and the
// desktop settings in one file, the older layouts it still reads, and the folder an opened file's
// engine files go into before they take the working folder's place.

#include "OldReals.h"
#include "QL_PackDir.h"
#include "QLZ_NastaveniKresby.h"
#include "RiruzZ_Util.h"
#include "Riruz_Config.h"
#include "Riruz_DataFile.h"
#include "Riruz_Soubory.h"
#include "TerrainTestSupport.h"
#include "WRStream.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using namespace velt;

std::string FileText(const fs::path& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const fs::path& Name, const std::string& Text) { std::ofstream(Name, std::ios::binary) << Text; }

const TDataFileKind kKind{kTerrainFileKind, kTerrainFileVersion, "Vuver"};

// The three documents a window holds.
struct TDocuments {
  std::unique_ptr<TTRData> Data = std::make_unique<TTRData>();
  std::unique_ptr<TTRKubaturyData> Volumes = std::make_unique<TTRKubaturyData>(Data.get());
  std::unique_ptr<TTRConfigData> Config = std::make_unique<TTRConfigData>();
};

class TerrainDataFile : public TerrainTempDir {
 protected:
  void SetUp() override {
    TerrainTempDir::SetUp();
    RegisterTerrainClasses();
    RegisterTerrainConfigClasses();
    TNastaveniCommon::UseTerrainLayout(true);
    Common.Reset(1);
    Desktop.Add(&Common);
    CreateTempDir();
    ASSERT_TRUE(TempDirReady());
  }
  void TearDown() override {
    RemoveTempDir();
    Common.Reset(1);
    Common.BarvaPopisu = 0xFFFFFF;
    TNastaveniCommon::UseTerrainLayout(false);
    TerrainTempDir::TearDown();
  }

  std::string Save(const std::string& Name, const TDocuments& D, std::int32_t HeaderVersion = kTerrainFileVersion) {
    const std::string file = (dir_ / Name).string();
    SaveDataFile(file, {kTerrainFileKind, HeaderVersion, "Vuver"}, [&](TStream& S) {
      WriteTerrainFileBody(S, *D.Data, *D.Volumes, *D.Config, TempDir(), Desktop);
    });
    return file;
  }
  // Opens as the program does: into a folder of its own, handed to the working folder only when
  // the whole file was read.
  TDocuments Open(const std::string& File) {
    TUnpackFolder folder;
    TTerrainFile read;
    OpenDataFile(File, kKind, [&](TStream& S, std::int32_t) { read = ReadTerrainFileBody(S, Desktop, folder.Path()); });
    folder.Commit();
    TDocuments d;
    d.Data = std::move(read.Data);
    d.Volumes = std::move(read.Parts.Volumes);
    d.Config = std::move(read.Parts.Config);
    ConfigRead = read.Parts.ConfigRead;
    return d;
  }

  // Folders under the test's temporary folder beside the working folder.
  std::size_t Folders() const {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir_)) n += e.is_directory();
    return n;
  }

  TNastaveniCommon Common;
  TNastaveniDesktop Desktop;
  bool ConfigRead = false;
};

// A document with an item of every kind, two surfaces with a soil, a model, its configuration,
// a volume document with a point and a generated model, engine files in the working folder.
TDocuments FullDocuments() {
  TDocuments d;
  TTRData& t = *d.Data;
  t.PridejVrstvu();
  t.GetZeminy().Add(new TQLZemina());
  t.SetZeminaVrstvy(2, t.GetZeminy().GetZemina(1));
  t.PracovniOknoMin = {-20, -15};
  t.PracovniOknoMax = {30, 45};
  t.AktivniOkraj = 0.05;
  TTRBodTerenu* p = AddBod(t, 1, {1.5, 2.5, 101.25});
  AddHrana(t, 1, p, AddVrt(t, 1, {10, 20, 105}, {3.5}), true);
  auto* s = new TTRRariruStavba(&t, t.PocetVrstev());
  s->Cislo = 1;
  s->Nazev = "Patka";
  t.BodoveStavby->Add(s);
  t.GenerujOkraj();
  t.ModelVygenerovan = true;
  t.Trojuhelniky = {{{{{0, 0, 100}, {1, 0, 100}, {0, 1, 101}}}}, {}};
  t.Vrstevnice = {{1, {{4, 4, 100}, {5, 5, 100}}}};
  t.ProjectText = "Silnice";
  d.Config->Vrstevnice->Krok = 2.5;
  d.Config->CtvercovaSit->Krok = 5;
  d.Config->Vyhlazeni = 2;
  auto* k = new TTRBodTerenu(d.Volumes.get());
  k->Cislo = 3;
  k->Bod = {2, 3, 99.5};
  d.Volumes->Body->Add(k);
  d.Volumes->ModelVygenerovan = true;
  return d;
}

TEST_F(TerrainDataFile, ADocumentBuiltThroughTheDataSavesReopensAndSavesTheSameBytes) {
  TDocuments d = FullDocuments();
  // The engine files as a generation run leaves them: the control file already points here.
  const std::string control = "[Model]\r\nDefaultDir= " + TempDir() + "\r\nModel=model0\r\n";
  const std::string model("\x00\x01\xFF\x7F model", 10);
  WriteText(TempDir() + "velt_ter.vic", control);
  WriteText(TempDir() + "model0.dat", model);
  const std::string first = Save("a.qtr", d);
  const std::string bytes = FileText(first);
  EXPECT_EQ(bytes.substr(32, 8), std::string("\xEE\x00\x00\x10\x01\x00\x00\x00", 8));  // kind, version 1

  ClearTempDir();
  TDocuments r = Open(first);
  ASSERT_TRUE(r.Data && r.Volumes && r.Config);
  EXPECT_TRUE(ConfigRead);
  EXPECT_EQ(r.Volumes->Riruz, r.Data.get());
  EXPECT_EQ(r.Data->ProjectText, "Silnice");
  EXPECT_EQ(r.Data->PracovniOknoMax.Y, 45);
  EXPECT_EQ(static_cast<TTRVrt*>(r.Data->Vrty->GetItem(r.Data->Vrty->GetBaseIndex()))->Nazev, "V1");
  EXPECT_EQ(r.Config->Vrstevnice->Krok, 2.5);
  EXPECT_EQ(r.Config->Vyhlazeni, 2);
  EXPECT_EQ(static_cast<TTRBodTerenu*>(r.Volumes->Body->GetItem(r.Volumes->Body->GetBaseIndex()))->Bod.Z, 99.5);
  EXPECT_EQ(FileText(TempDir() + "velt_ter.vic"), control);
  EXPECT_EQ(FileText(TempDir() + "model0.dat"), model);
  EXPECT_EQ(Folders(), 1u);  // the folder the file was unpacked into is gone

  EXPECT_EQ(FileText(Save("b.qtr", r)), bytes);
}

// The working folder is each run's own: the file stores the control files naming no folder, and
// a file opened in another run, with another working folder, saves the same bytes.
TEST_F(TerrainDataFile, TheFileHoldsNoWorkingFolderAndSavesTheSameBytesInAnotherRun) {
  TDocuments d = FullDocuments();
  WriteText(TempDir() + "velt_ter.vic", "[Model]\r\nDefaultDir= " + TempDir() + "\r\nModel=model0\r\n");
  WriteText(TempDir() + "velt_kub.VIC", "DEFAULTDIR= " + TempDir() + "\r\n");
  const std::string file = Save("a.qtr", d);
  const std::string bytes = FileText(file);
  {
    TUnpackFolder stored;
    OpenDataFile(file, kKind, [&](TStream& S, std::int32_t) { (void)ReadTerrainFileBody(S, Desktop, stored.Path()); });
    EXPECT_EQ(FileText(stored.Path() + "velt_ter.vic"), "[Model]\r\nDefaultDir= \r\nModel=model0\r\n");
    EXPECT_EQ(FileText(stored.Path() + "velt_kub.VIC"), "DefaultDir= \r\n");
  }
  // The file in the working folder is as the run wrote it.
  EXPECT_EQ(FileText(TempDir() + "velt_ter.vic"), "[Model]\r\nDefaultDir= " + TempDir() + "\r\nModel=model0\r\n");

  const std::string earlier = TempDir();
  RemoveTempDir();
  CreateTempDir();
  ASSERT_NE(TempDir(), earlier);
  TDocuments r = Open(file);
  EXPECT_EQ(FileText(TempDir() + "velt_ter.vic"), "[Model]\r\nDefaultDir= " + TempDir() + "\r\nModel=model0\r\n");
  EXPECT_EQ(FileText(Save("b.qtr", r)), bytes);
}

// An opened file's control files point at the working folder, whatever folder wrote them; files
// of the documents open before are gone.
TEST_F(TerrainDataFile, OpeningRewritesTheControlFilesAndReplacesTheWorkingFolder) {
  TDocuments d = FullDocuments();
  WriteText(TempDir() + "velt_ter.vic", "[Model]\r\ndefaultdir=C:\\TEMP\\TER1234\\\r\nModel=model0\r\n");
  const std::string file = Save("a.qtr", d);
  ClearTempDir();
  WriteText(TempDir() + "stary.vic", "x\r\n");
  Open(file);
  EXPECT_EQ(FileText(TempDir() + "velt_ter.vic"), "[Model]\r\nDefaultDir= " + TempDir() + "\r\nModel=model0\r\n");
  EXPECT_FALSE(fs::exists(TempDir() + "stary.vic"));
}

// A file that fails half-way leaves the working folder as the open documents had it.
TEST_F(TerrainDataFile, AFileThatFailsLeavesTheWorkingFolderAsItWas) {
  TDocuments d = FullDocuments();
  WriteText(TempDir() + "model0.dat", "novy");
  const std::string file = Save("a.qtr", d);
  // Cut inside the desktop settings, with the checksum made good again.
  std::string bytes = FileText(file);
  bytes.resize(bytes.size() - 6);
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  PatchDataFileCRC(s);
  WriteText(file, std::string(static_cast<const char*>(s.Memory()), bytes.size()));
  WriteText(TempDir() + "model0.dat", "stary");
  WriteText(TempDir() + "velt_kub.vic", "kub\r\n");
  EXPECT_THROW(Open(file), EDataFileError);
  EXPECT_EQ(FileText(TempDir() + "model0.dat"), "stary");
  EXPECT_EQ(FileText(TempDir() + "velt_kub.vic"), "kub\r\n");
  EXPECT_EQ(Folders(), 1u);
}

// Header version 0 holds 10-byte reals: the documents read from them, and are written with
// doubles again afterwards, as a file saved now.
TEST_F(TerrainDataFile, HeaderVersionZeroReadsExtendedRealsAndDoublesAreWrittenAgain) {
  TDocuments d;
  d.Data->PracovniOknoMin = {-12.5, -3.25};
  d.Data->PracovniOknoMax = {40.75, 60.5};
  d.Data->AktivniOkraj = 0.125;
  velt::SetHeightExaggeration(2.5);
  const std::string now = FileText(Save("now.qtr", d));

  // The same documents as the older generation wrote them: the reader records the reals it
  // takes in their ten-byte form.
  velt::test::TOldRealsRecorder recorder(now.substr(kDataFileHeaderSize));
  RealsAreDoubles = false;
  try {
    TUnpackFolder scratch;
    std::unique_ptr<TTRData> data = ReadObjectAs<TTRData>(recorder, 0);
    ReadTerrainFileParts(recorder, *data, scratch.Path());
  } catch (...) {
    RealsAreDoubles = true;
    throw;
  }
  RealsAreDoubles = true;
  // The desktop block by hand: count, class name, chunk size, version, background, stretch, then
  // the height multiplier, the one real of the chunk, two bytes longer.
  const std::string desktop = now.substr(kDataFileHeaderSize + static_cast<std::size_t>(recorder.Position));
  ASSERT_EQ(desktop.substr(8, 16), "TNastaveniCommon");
  std::int32_t size;
  std::memcpy(&size, desktop.data() + 24, 4);
  size += 2;
  const std::string old = recorder.Record + desktop.substr(0, 24) + std::string(reinterpret_cast<char*>(&size), 4) +
                          desktop.substr(28, 10) + velt::test::Extended(2.5) + desktop.substr(46);
  ASSERT_NE(old.find(velt::test::Extended(-12.5) + velt::test::Extended(-3.25)), std::string::npos);
  ASSERT_NE(old.find(velt::test::Extended(0.125)), std::string::npos);
  const std::string file = (dir_ / "old.qtr").string();
  SaveDataFile(file, {kTerrainFileKind, 0, "Vuver"}, [&](TStream& S) {
    S.WriteBuffer(old.data(), static_cast<std::int64_t>(old.size()));
  });
  ASSERT_EQ(FileText(file).substr(36, 4), std::string(4, '\0'));

  velt::SetHeightExaggeration(1.0);
  TDocuments r = Open(file);
  EXPECT_TRUE(RealsAreDoubles);
  EXPECT_EQ(r.Data->PracovniOknoMin.X, -12.5);
  EXPECT_EQ(r.Data->PracovniOknoMin.Y, -3.25);
  EXPECT_EQ(r.Data->PracovniOknoMax.X, 40.75);
  EXPECT_EQ(r.Data->PracovniOknoMax.Y, 60.5);
  EXPECT_EQ(r.Data->AktivniOkraj, 0.125);
  EXPECT_EQ(velt::HeightExaggeration(), 2.5);  // the desktop's real too
  EXPECT_EQ(FileText(Save("again.qtr", r)), now);
  velt::SetHeightExaggeration(1.0);
}

// A terrain document of class version 0 is followed by its volume document alone: the
// configuration is a default one, the desktop settings take their presets and the working
// folder stays empty; the document makes its working-window boundary.
TEST_F(TerrainDataFile, ADocumentOfClassVersionZeroOpensWithDefaults) {
  TTRData parent;
  TDocuments d;
  TMemoryStream body;
  const std::vector<std::uint8_t> level = ParentLevel(parent);
  body.WriteBuffer(level.data(), static_cast<std::int64_t>(level.size()));
  Bytes own = NewDocumentLevel(0);
  body.WriteBuffer(own.data.data(), static_cast<std::int64_t>(own.data.size()));
  WriteObject(body, d.Volumes.get(), 0);
  const std::string file = (dir_ / "v0.qtr").string();
  SaveDataFile(file, kKind, [&](TStream& S) { S.WriteBuffer(body.Memory(), body.GetSize()); });
  SetDrawingWideColors(2);
  TDocuments r = Open(file);
  ASSERT_TRUE(r.Data && r.Volumes && r.Config);
  EXPECT_EQ(r.Data->NactenaVerze, 0);
  EXPECT_FALSE(ConfigRead);
  EXPECT_FALSE(r.Config->NactenoZeSouboru);
  EXPECT_EQ(r.Config->Vrstevnice->Krok, TTRConfigData().Vrstevnice->Krok);
  EXPECT_EQ(BarvaPozadi, 0x000000);  // preset 1
  EXPECT_EQ(CountDirectoryFiles(TempDir()), 0);
}

// The white scheme of the drawing settings with black labels comes back from the file; a chunk
// of a settings object this build does not have is passed over.
TEST_F(TerrainDataFile, TheDesktopSettingsComeBackAndAnUnknownChunkIsSkipped) {
  Desktop.NotifyAll(2);
  SetDrawingWideColors(2);
  Common.BarvaPopisu = 0x000000;
  TDocuments d;
  const std::string file = Save("a.qtr", d);
  // A chunk behind the known one, as a later build with one more settings object writes it.
  std::string bytes = FileText(file);
  const Bytes head = Bytes().i32(1).str("TNastaveniCommon");
  const std::size_t count = bytes.rfind(std::string(head.data.begin(), head.data.end()));
  ASSERT_NE(count, std::string::npos);
  bytes[count] = 2;
  const Bytes extra = Bytes().str("TNastaveniBudouci").i32(12).i32(0).i32(0x00ABCDEF);
  bytes.append(extra.data.begin(), extra.data.end());
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  PatchDataFileCRC(s);
  WriteText(file, std::string(static_cast<const char*>(s.Memory()), bytes.size()));

  Desktop.NotifyAll(1);
  Common.BarvaPopisu = 0xFFFFFF;
  ASSERT_EQ(BarvaPozadi, 0x000000);
  Open(file);
  EXPECT_EQ(BarvaPozadi, 0xFFFFFF);
  EXPECT_EQ(ColorSleepZadavani, 0x808080);
  EXPECT_EQ(Common.BarvaPopisu, 0x000000);
}

}  // namespace
