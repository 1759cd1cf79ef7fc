// The forms library's own dialogs speak Czech once its translation is loaded; the error of a
// command that reached the event delivery is shown once, in the error box.
#include "KVGuardedApp.h"

#include "KVMessage.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPageSetupDialog>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(QtTranslations, TheFileAndPageDialogsTextsAreCzechAndLoadedOnce) {
  velt::InstallQtTranslations();
  velt::InstallQtTranslations();
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8("Hledat v:"));
  EXPECT_NE(QCoreApplication::translate("QPageSetupWidget", "Orientation"), QStringLiteral("Orientation"));
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
}

TEST(UncaughtError, TheTextGoesToTheErrorBox) {
  std::vector<std::pair<std::string, int>> shown;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
    shown.emplace_back(R.text, R.kind);
    return int(velt::mrOk);
  });
  velt::ShowUncaughtError("Range check error");
  velt::SetMessageBoxAnswerer(nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "Range check error");
  EXPECT_EQ(shown[0].second, velt::mkError);
}

}  // namespace
