/*
 * Checks how a file dialog's filter string is turned into the platform's form and how a chosen
 * name is completed, with a callback answering in place of the user.
 */
#include "FileDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using velt::TFileDialog;

TEST(FileDialogs, FiltersBecomeThePlatformsForm) {
  // The input alternates description and patterns, parted by bars; in the result ";;" parts the
  // filters.
  const std::pair<const char*, const char*> cases[] = {
      {"Soubory QEL Daridovuv (*.qst)|*.qst|Soubory QEL Dos (*.q11)|*.q11",
       "Soubory QEL Daridovuv (*.qst);;Soubory QEL Dos (*.q11)"},
      {"Data|*.a;*.b", "Data (*.a *.b)"},  // patterns missing from the description are added
      {"", ""},
  };
  for (const auto& [filter, expected] : cases) EXPECT_EQ(velt::FileDialogFilter(filter), expected) << filter;
}

TEST(FileDialogs, TheAnswererStandsForTheUserAndANameWithoutExtensionGetsTheDefault) {
  TFileDialog dialog;
  dialog.DefaultExt = "qst";
  std::string answer;
  // The callback holds answer by reference, so each round below only sets the variable; an empty
  // one plays the cancelled dialog.
  velt::SetFileDialogAnswerer([&](TFileDialog& D) {
    D.FileName = answer;
    return !answer.empty();
  });
  const std::pair<const char*, const char*> cases[] = {
      {"/data/svah", "/data/svah.qst"},
      {"/data/svah.qst", "/data/svah.qst"},
      {"/data.v1/svah", "/data.v1/svah.qst"},  // a dot in a folder is no extension
      {"/data/svah.q11", "/data/svah.q11"},
  };
  for (const auto& [chosen, expected] : cases) {
    answer = chosen;
    ASSERT_TRUE(dialog.Execute(nullptr)) << chosen;
    EXPECT_EQ(dialog.FileName, expected);
  }
  answer.clear();
  EXPECT_FALSE(dialog.Execute(nullptr));
  // Removed because it refers to local variables of this test.
  velt::SetFileDialogAnswerer(nullptr);
}
