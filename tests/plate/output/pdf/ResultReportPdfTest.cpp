// The result tables of the hand-built model of ResultReportTestSupport.h, every ticked one of the
// results folder, written into the report document, printed to PDF and read back with pdftotext.
#include "MemVystup.h"
#include "ReportUi.h"
#include "ResultReportTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace result_report_test;

// The ticked sections below Section, in tree order.
void WriteTicked(TDSVystup& Section, report::IVeltVystup* Doc) {
  if (!Section.Selected) return;
  if (Section.Writes()) {
    ASSERT_EQ(Section.WriteVypis(Doc, 0), com::S_OK) << Section.ClassName();
  }
  for (const auto& child : Section.Children)
    if (child) WriteTicked(*child, Doc);
}

TEST_F(ResultReport, ResultTablesReachThePdf) {
  ResultModel r;
  TDSVystup& results = *static_cast<TDSVystup&>(*r.m.TextOutputs).Children[1];
  // The node tables are unticked by default; tick the deformations' one.
  results.Children[0]->Children[0]->Children[0]->Selected = true;
  auto report = report::CoVeltMemVystup::Create();
  com::ComPtr<report::IVeltVystup> out(report.Get());
  WriteTicked(results, out.Get());

  QTemporaryDir dir;
  const QString path = dir.filePath("vysledky.pdf");
  ASSERT_GT(report::WriteReportPdf(*report::BodyOf(report.Get()), path, nullptr, "Výsledky"), 0);
  if (!QFile::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  QProcess process;
  process.start("pdftotext", {"-layout", path, "-"});
  process.waitForFinished(60000);
  const std::string pdf = QString::fromUtf8(process.readAllStandardOutput()).toStdString();
  for (const char* title :
       {"Deformace v uzlech sítě od zatěžovacích stavů", "Deformace v bodech rastru od zatěžovacích stavů",
        "Extrémy deformací od zatěžovacích stavů", "Vnitřní síly v bodech rastru od kombinací",
        "Extrémy hlavních vnitřních sil od zatěžovacích stavů", "Vnitřní síly na nosnících od zatěžovacích stavů",
        "Reakce ve styčnících od zatěžovacích stavů", "Liniové reakce od kombinací",
        "Kontaktní napětí v bodech rastru od zatěžovacích stavů", "Zatěžovací stav č. 1: ZS1",
        "Kombinace č. 1: K1 - provozní"})
    EXPECT_NE(pdf.find(title), std::string::npos) << title;
  // Node 2's row of the deformation node table (pdftotext sets the blanks between the columns as
  // the face's width gives them: they are taken as one).
  std::string words;
  for (char c : pdf)
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
  const auto row = words.find("2.000 0.000 3.000M 0.500 2.000M");
  EXPECT_NE(row, std::string::npos) << pdf;
  EXPECT_EQ(pdf.find("(No Index text"), std::string::npos);
}

}  // namespace
