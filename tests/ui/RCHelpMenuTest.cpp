#include "RCHelpMenu.h"

#include "KVMessage.h"
#include "UrlHandler.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include <fstream>

namespace {

struct Boxes {
  Boxes() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& r) {
      texts.push_back(r.text);
      return int(velt::mrOk);
    });
  }
  ~Boxes() { velt::SetMessageBoxAnswerer(nullptr); }
  std::vector<std::string> texts;
};

}  // namespace

TEST(HelpMenu, ManualIsNamedAfterTheModule) {
  EXPECT_EQ(HelpFileNameFor("/opt/velt/libKavrinmod.so", "cs"), "/opt/velt/KavrinmodHlp_cs.pdf");
  EXPECT_EQ(HelpFileNameFor("/opt/velt/libKavrinmod.so", ""), "/opt/velt/KavrinmodHlp.pdf");
  EXPECT_EQ(HelpFileNameFor("/opt/velt/Ilvar", "en"), "/opt/velt/IlvarHlp_en.pdf");
}

TEST(HelpMenu, ItemsFollowTheManualAndOpenIt) {
  QTemporaryDir dir;
  const std::string manual = (dir.path() + "/KavrinmodHlp_cs.pdf").toStdString();
  QAction contents("Obsah"), second("O programu");
  InitHelpMenu(&contents, &second, manual);
  EXPECT_FALSE(contents.isVisible());
  EXPECT_FALSE(second.isVisible());
  std::ofstream(manual) << "%PDF-1.4\n";
  InitHelpMenu(&contents, &second, manual);
  InitHelpMenu(nullptr, nullptr, manual);
  EXPECT_TRUE(contents.isVisible());
  EXPECT_TRUE(second.isVisible());
  TestUrlHandler handler({"file"});
  contents.trigger();
  ASSERT_EQ(handler.opened.size(), 1);
  EXPECT_EQ(handler.opened[0].toLocalFile().toStdString(), manual);
}

TEST(HelpMenu, FailuresAreReportedInCzech) {
  QTemporaryDir dir;
  const std::string manual = (dir.path() + "/XHlp.pdf").toStdString();
  Boxes boxes;
  EXPECT_FALSE(OpenHelpFile(manual));
  std::ofstream(manual) << "%PDF-1.4\n";
  {
    TestUrlHandler refusing({"file"}, true);
    EXPECT_FALSE(OpenHelpFile(manual));
  }
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], "Soubor s nápovědou " + manual + " nebyl nalezen!");
  EXPECT_EQ(boxes.texts[1],
            "Nemáte nainstalován žádný prohlížeč PDF souborů. Nainstalujte jej z originálního CD VELT!");
  TestUrlHandler handler({"file"});
  EXPECT_TRUE(OpenHelpFile(manual));
  EXPECT_EQ(boxes.texts.size(), 2u);
}
