// The gallery: resource names, objects that are independent copies, only drawing styles handed
// out, the file form, and a program start without the gallery file.

#include "GraphicsTestUtil.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace velt {
namespace {

TEST(GraphicGallery, ResourceNamesCutTheNameTo32Characters) {
  const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
  ASSERT_EQ(forty.size(), 40u);
  // The prefix doesn't count towards the limit: 26 letters and the digits 0 to 5 make 32
  // characters, 35 with "FL_".
  EXPECT_EQ(TGraphicGallery::GetResourceName(gkFill, forty), "FL_" + forty.substr(0, 32));
  EXPECT_EQ(TGraphicGallery::GetResourceName(gkLine, "X"), "LN_X");
  EXPECT_EQ(TGraphicGallery::GetResourceName(gkPattern, "X"), "PT_X");
  // Characters, not bytes: 32 letters with diacritics are 64 bytes of UTF-8.
  std::string czech;
  for (int i = 0; i < 40; ++i) czech += "č";
  // Each letter takes two bytes. A cut at 32 bytes would keep just 16 of them and give 35 bytes
  // instead of 67.
  EXPECT_EQ(TGraphicGallery::GetResourceName(gkFill, czech).size(), 3u + 64u);
}

TEST(GraphicGallery, ObjectsAreIndependentCopiesAndOnlyStylesAreHandedOut) {
  VGLLinesInit();
  VGLFillInit();
  TGraphicGallery gallery;
  TLineStyle dash;
  InitLineStyle(psDash, dash);
  gallery.AddObject(gkLine, "DASH", TLine(dash));
  // Also 40 characters long, so it is cut when stored and again when looked up.
  const std::string forty = "ZEMINA_JEMNOZRNNA_S_VYSOKOU_PLASTICITOU_";
  gallery.AddObject(gkFill, forty, TFill());
  // Save and read back through the file form.
  TMemoryStream stream;
  gallery.SaveToStream(stream);
  // Saving leaves the position behind the last byte written, so the stream is rewound before
  // loading.
  stream.SetPosition(0);
  TGraphicGallery read;
  read.LoadFromStream(stream);
  auto a = read.LoadObject(gkLine, "DASH");
  auto b = read.LoadObject(gkLine, "DASH");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Each load builds an object of its own for the caller, so changing one copy can't alter the
  // other.
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(dynamic_cast<TLine*>(a.get())->Style().Kind, psDash);
  // An unknown name gives null, not an exception.
  EXPECT_EQ(read.LoadObject(gkFill, "NEEXISTUJE"), nullptr);
  EXPECT_NE(read.LoadObject(gkFill, forty + "ANYTHING"), nullptr);  // found by its first 32 characters
  // DASH was added as a line, and the kind is part of the lookup, so the same name asked for as a
  // pattern isn't found.
  EXPECT_EQ(read.LoadObject(gkPattern, "DASH"), nullptr);
}

TEST(GraphicGallery, DamagedFileIsRefused) {
  TMemoryStream stream;
  WriteString(stream, "VELT GRAPHIC GALLERY");
  WriteInteger(stream, 1);
  WriteInteger(stream, 5);
  WriteString(stream, "LN_X");
  // Announces 1073741824 after the name, and then the stream ends. Loading must raise a read
  // error.
  WriteInteger(stream, 1 << 30);
  stream.SetPosition(0);
  TGraphicGallery g;
  EXPECT_THROW(g.LoadFromStream(stream), EReadError);
}

TEST(GraphicGalleryDeathTest, MissingFileEndsTheProgramWithExitCode1) {
  // A gallery file in any candidate place could let the start succeed, so the test stops here if
  // one exists.
  for (const std::string& f : GalleryFileCandidates()) ASSERT_FALSE(std::filesystem::exists(f)) << f;
  // The call runs in a child process, so its exit doesn't end the test run; the message is matched
  // against the child's error output.
  EXPECT_EXIT(VolkarImportInit(), testing::ExitedWithCode(1), "Nepodařilo se otevřít knihovnu Volkar.gal");
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// The gallery written at build time holds every fill the programs ask for by name.
TEST(GraphicGallery, BuiltFileHoldsTheSoilAndStructureFills) {
  VGLLinesInit();
  VGLFillInit();
  const auto gallery = TGraphicGallery::LoadFromFile(std::string(VELT_BIN_DIR) + "/Volkar.gal");
  const char* names[] = {
      "HLINA", "HLINA_PISCITA", "HLINA_STERKOVITA", "JIL", "JIL_PISCITY", "JIL_STERKOVITY",
      "NAVAZKA_JEMNOZRNNA", "NAVAZKA_HRUBOZRNNA", "PISEK", "PISEK_HLINITY", "PISEK_JILOVITY", "STERK",
      "STERK_HLINITY", "STERK_JILOVITY", "NAVAZKA_OBECNE", "RASELINA", "BREKCIE", "FYLIT", "GABRO",
      "GRANULIT", "JILOVEC", "PRACHOVEC", "PISKOVEC", "SVOR", "TRACHYT", "TUF", "VAPENEC", "ZULA",
      "VYPLNE_DISKONTINUIT", "ULTRABAZICKE_HORNINY", "TUHE_TELESO", "JINA_HORNINA", "ZEMINA_45_PLNA",
      "ZEMINA_135_PLNA", "ZEMINA_0_TECKOVANA", "ZEMINA_45_TECKOVANA", "ZEMINA_45_135_CARKOVANA",
      "ZEMINA_90_CARKOVANA", "ZEMINA_30_120_PLNA", "ZEMINA_60_150_PLNA"};
  for (const char* name : names) {
    const auto object = gallery->LoadObject(gkFill, name);
    // The cast gives null both for a missing name and for an object of another class, so one check
    // covers both. The pointer is borrowed from object and lives for this pass of the loop.
    const auto* fill = dynamic_cast<const TFill*>(object.get());
    ASSERT_NE(fill, nullptr) << name;
    EXPECT_GT(fill->Count(), 0) << name;
  }
}

}  // namespace
}  // namespace velt
