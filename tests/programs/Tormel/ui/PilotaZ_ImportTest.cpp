// Old DOS data in the pile program's window, through a stand-in converter (a script that copies a
// hand-made converted file where its control file says): the missing converter, a whole old job,
// a file the import refuses, and no temporary file left behind.

#include "PilotaConvertedFile.h"
#include "Pilota_Base.h"
#include "RCWinGDI.h"
#include "TormelWindow.h"
#include "QL_FileSide.h"
#include "RCRecent.h"
#include "StandInConverter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::pilota;
using tormeltest::MessageLog;
using tormeltest::Window;

struct OldData : velt::test::TStandInConverter {
  OldData() : TStandInConverter("TormelDos", "pilota.qe5") {}
};

TEST(PilotaImport, WithoutTheConverterTheMessageNamesItsPathAndTheDocumentStays) {
  OldData d;
  MessageLog log;
  Window w;
  TPilotaBase* before = w.Form->GetDocument();
  w.Form->OpenAnyFile(d.old.string());
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0].rfind("Import dat: Nebyl nalezen konvertor dat DOS->Windows", 0), 0u) << log.Texts[0];
  EXPECT_NE(log.Texts[0].find((d.folder / "TormelDos").string()), std::string::npos) << log.Texts[0];
  EXPECT_EQ(w.Form->GetDocument(), before);
  EXPECT_EQ(d.TemporaryFiles(), 0);
}

TEST(PilotaImport, AnOldJobBecomesANewDocumentNamedAfterTheOldFile) {
  OldData d;
  MessageLog log;
  Window w;
  d.Converter(piletest::WholeJob().write(d.root / "prevedeny.dat"));
  w.Form->OpenAnyFile(d.old.string());
  ASSERT_TRUE(log.Texts.empty()) << log.Texts[0];
  EXPECT_EQ(w.Form->GetFileName(), (d.root / "pilota.qpi").string());
  EXPECT_EQ(w.Doc().GetGeometrie().DelkaZivira, 10);
  EXPECT_EQ(w.Stage().GetZatizeni().GetCount(), 1);
  EXPECT_EQ(w.Stage().GetVodorUnos().GetCount(), 1);
  EXPECT_EQ(w.Form->FileSide->RecentFiles->Files().Items.front(), d.old.string());
  EXPECT_EQ(d.TemporaryFiles(), 0);
  // The imported job computes: its horizontal mode opens on the old record.
  w.Button(kModeVodorUnos)->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModeVodorUnos);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

TEST(PilotaImport, ARefusedFileKeepsTheDocumentAndLeavesNoTemporaryFile) {
  OldData d;
  MessageLog log;
  Window w;
  TPilotaBase* before = w.Form->GetDocument();
  // A horizontal layer entry beyond its block.
  convtest::ConvertedFile file = piletest::WholeJob();
  file.entry(32, piletest::KhEntry(2, {}, {{0, 0, 0, false}}));
  d.Converter(file.write(d.root / "prevedeny.dat"));
  w.Form->OpenAnyFile(d.old.string());
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_NE(log.Texts[0].find("Import dat"), std::string::npos) << log.Texts[0];
  EXPECT_EQ(w.Form->GetDocument(), before);
  EXPECT_EQ(d.TemporaryFiles(), 0);
  // A converter that fails.
  log.Texts.clear();
  d.Converter(file.write(d.root / "prevedeny.dat"), 3);
  w.Form->OpenAnyFile(d.old.string());
  EXPECT_FALSE(log.Texts.empty());
  EXPECT_EQ(w.Form->GetDocument(), before);
  EXPECT_EQ(d.TemporaryFiles(), 0);
}

}  // namespace
