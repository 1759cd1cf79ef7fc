// The whole report of an analysed plate: a 4 m square of 0.2 m on subsoil, its edges simply
// supported, meshed in 1 m quadrilaterals and solved by the plate solver module for one surface
// load; every section of the tree goes into the report document, is printed to PDF and read back
// with pdftotext.
#include "DS_Dimenzace.h"
#include "DS_TextoveVystupy.h"
#include "DS_Units.h"
#include "DS_VysledkyTexts.h"
#include "DS_VystupyTexts.h"
#include "CzechReportTexts.h"
#include "MemVystup.h"
#include "PlateMessageBoxes.h"
#include "PlateSupportedSquare.h"
#include "ReportUi.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace velt::plate {
namespace {

// Ticks every section of the tree below Section.
void TickAll(TDSVystup& Section) {
  Section.Selected = true;
  for (auto& child : Section.Children)
    if (child) TickAll(*child);
}

std::vector<std::vector<std::string>> Rows(const std::string& Text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(Text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string w; words >> w;) row.push_back(w);
    rows.push_back(row);
  }
  return rows;
}

TEST(PlateWholeReport, AnAnalysedPlateReachesThePdf) {
  MessageBoxes boxes;
  boxes.answer = mrYes;
  InitPlateUnits();
  reporttest::InstallCzechTexts({{&DSVystupyTextBase, &DSVystupyCzechTexts()},
                                 {&DSVystupyDimTextBase, &DSVystupyDimCzechTexts()},
                                 {&DefVystupyTextBase, &DefVystupyCzechTexts()},
                                 {&SilVystupyTextBase, &SilVystupyCzechTexts()},
                                 {&KontNapVystupyTextBase, &KontNapVystupyCzechTexts()},
                                 {&ReakcVystupyTextBase, &ReakcVystupyCzechTexts()}});
  SupportedSquare square(4, 0.2, -10, 30000 / 2.6);
  TDSData& m = square.m;
  m.Description = "Základová deska";
  square.macro->OnSubsoil = true;
  square.macro->C1 = 10;
  square.macro->C2 = 1;
  square.Case().Name = "Užitné";
  m.Combinations->GetKombinace(0)->Name = "Základní";
  ASSERT_TRUE(m.RunAnalysis()) << (boxes.texts.empty() ? "" : boxes.texts.back());
  ASSERT_EQ(m.State, 3);
  ASSERT_TRUE(m.DesignResults->Computed);

  auto& root = static_cast<TDSVystup&>(*m.TextOutputs);
  TickAll(root);
  auto report = report::CoVeltMemVystup::Create();
  com::ComPtr<report::IVeltVystup> out(report.Get());
  ASSERT_EQ(report::WriteReportTree(root.Unknown(), out.Get()), com::S_OK);
  QTemporaryDir dir;
  const QString path = dir.filePath("deska.pdf");
  ASSERT_GT(report::WriteReportPdf(*report::BodyOf(report.Get()), path, nullptr, "Deska"), 0);
  reporttest::RemoveCzechTexts();
  DonePlateUnits();
  if (!QFile::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  QProcess process;
  process.start("pdftotext", {"-layout", path, "-"});
  process.waitForFinished(60000);
  const std::string pdf = QString::fromUtf8(process.readAllStandardOutput()).toStdString();

  for (const char* title : {"Obecná data", "Styčníky", "Linie", "Makroprvky", "Zatěžovací stavy", "Kombinace",
                            "Deformace v uzlech sítě od zatěžovacích stavů", "Vstupní data dimenzování",
                            "Výsledky dimenzování", "Popis úlohy: Základová deska", "Zatěžovací stav č. 1: Užitné"})
    EXPECT_NE(pdf.find(title), std::string::npos) << title;
  EXPECT_EQ(pdf.find("(No Index text"), std::string::npos);
  // The row of node 3 at (4, 4) with its three free supports.
  const std::vector<std::string> node3{"3", "4.000", "4.000", "volné", "volné", "volné"};
  bool found = false;
  for (const auto& row : Rows(pdf)) found = found || row == node3;
  EXPECT_TRUE(found) << pdf.substr(0, 3000);

  // The lines' table keeps its columns: its heading stands on one line and the rules around it
  // reach as far as it does.
  std::vector<std::string> lines;
  std::istringstream text(pdf);
  for (std::string line; std::getline(text, line);) lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("tvar") != std::string::npos && l.find("Fit[kNm/rad/m]") != std::string::npos;
  });
  ASSERT_NE(heading, lines.end()) << pdf.substr(0, 3000);
  ASSERT_TRUE(heading != lines.begin() && heading + 1 != lines.end());
  for (const std::string& rule : {*(heading - 2), *(heading + 1)}) {
    EXPECT_EQ(rule.find_first_not_of("- "), std::string::npos) << rule;
    EXPECT_GE(rule.size() + 2, heading->size()) << rule << "\n" << *heading;
  }
}

}  // namespace
}  // namespace velt::plate
