// Every report text of every program, as its Czech report-text library holds it, writes its Czech
// words with their accents.

#include "WRStrRes.h"

#include "../../support/UnaccentedWords.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The texts of a built report-text library; empty when it cannot be read.
velt::TReportTexts LibraryTexts(const std::string& File) {
  void* handle = dlopen(File.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return {};
  velt::TReportTexts texts;
  if (auto proc = reinterpret_cast<velt::TReportTextTableProc>(dlsym(handle, "VeltReportTextTable"))) {
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    proc(&data, &size);
    texts = velt::ReadReportTextTable(std::vector<std::uint8_t>(data, data + (data ? size : 0)), File);
  }
  dlclose(handle);
  return texts;
}

TEST(ReportTexts, EveryProgramsReportTextsWriteTheirCzechWordsWithAccents) {
  for (const char* program : {"Vandor", "Jorvek", "Corvel", "Zarvok", "Osmir", "Rudok", "Dunmar",
                              "Falvin", "Ilvar", "Selvan", "Pelvar", "Belmor", "Ulvek", "Garnek",
                              "Ekvor", "Tormel", "Yselt", "Kelmor", "Kavrin", "Wermit", "Lorvin",
                              "Hestrov"}) {
    SCOPED_TRACE(program);
    const velt::TReportTexts texts =
        LibraryTexts(std::string(VELT_BIN_DIR) + "/lib" + program + "modOut.CS");
    // Every program prints at least its job's title and its project block.
    ASSERT_GT(texts.size(), 20u);
    for (const auto& [id, text] : texts) {
      const QStringList words = velt::test::UnaccentedWords(QString::fromStdString(text));
      EXPECT_TRUE(words.isEmpty()) << "text " << id << " \"" << text << "\": "
                                   << words.join(QStringLiteral(", ")).toStdString();
    }
  }
}

// The list itself: whole words only, the accented words and the markup of a subscript pass.
TEST(ReportTexts, TheListedWordsAreFoundAsWholeWordsOnly) {
  using velt::test::UnaccentedWords;
  EXPECT_EQ(UnaccentedWords(QStringLiteral("Nazev : C. bloku, Do rozhrani 0; kPa = R_d (x_s, y_s)")),
            (QStringList{"Nazev", "C. bloku", "rozhrani", "R_d", "x_s", "y_s"}));
  EXPECT_TRUE(UnaccentedWords(QString::fromUtf8("Název : Č. bloku, Do rozhraní 0; Úhel, Únosnost, Životnost")).isEmpty());
  EXPECT_TRUE(UnaccentedWords(QStringLiteral("R\\_d\\- (x\\_s\\-) FE_Uhel TB_Rozhrani Rozhranich Posouzenim")).isEmpty());
  EXPECT_EQ(UnaccentedWords(QString::fromUtf8("Třecí úhel pasivni \\Sd\\_\\Np")), QStringList{"pasivni"});
}

}  // namespace
