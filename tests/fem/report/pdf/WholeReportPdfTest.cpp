// The whole report of a computed two-stage model: the ticked sections of the report tree written
// into the report document, printed to PDF and read back with pdftotext. The results are read from
// output files written here by hand: a layer of 20 kN/m³ in a grid of 1 m squares (ground at
// z = 0, base at z = -2) whose stresses are known in closed form.

#include "Brenzo_Base.h"
#include "Brenzo_VystupyZapis.h"
#include "MemVystup.h"
#include "ModelTestSupport.h"
#include "QL_Zeminy.h"
#include "ReportUi.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kCols = 2, kRows = 2;
int Node(int i, int j) { return j * (kCols + 1) + i; }

// sigma_z = 20 z, sigma_x = 10 z (K0 = 0.5) [kPa]; settlement 2 mm a metre above the base [m].
std::string StressFile(const std::vector<TXYPt>& Nodes) {
  std::string text = "NODAL DISPLACEMENTS\n";
  char line[160];
  for (std::size_t n = 0; n < Nodes.size(); ++n) {
    std::snprintf(line, sizeof line, "%zu %zu %.6e %.6e\n", n + 1, n + 1, 0.0, -0.002 * (Nodes[n].Y + kRows));
    text += line;
  }
  text += "NODAL STRESSES\n";
  for (std::size_t n = 0; n < Nodes.size(); ++n) {
    std::snprintf(line, sizeof line, "%zu %zu %.6e %.6e %.6e %.6e\n", n + 1, n + 1, 10 * Nodes[n].Y, 20 * Nodes[n].Y,
                  0.0, 10 * Nodes[n].Y);
    text += line;
  }
  return text;
}

void WriteTree(velt::com::IUnknown* Node, velt::report::IVeltVystup* Doc) {
  velt::com::ComPtr<velt::report::IReportItem> item;
  if (Node->QueryInterface(velt::report::IReportItem::iid(), reinterpret_cast<void**>(item.Put())) != velt::com::S_OK)
    return;
  std::int16_t printed = 0;
  item->GetPrinted(&printed);
  // A folder left unticked still holds ticked sections (the stage list is one).
  velt::com::ComPtr<velt::report::IProvideVypis> writer;
  if (printed && Node->QueryInterface(velt::report::IProvideVypis::iid(), reinterpret_cast<void**>(writer.Put())) ==
      velt::com::S_OK) {
    ASSERT_EQ(writer->WriteVypis(Doc, 0), velt::com::S_OK);
  }
  velt::com::ComPtr<velt::report::IReportChildren> children;
  if (Node->QueryInterface(velt::report::IReportChildren::iid(), reinterpret_cast<void**>(children.Put())) !=
      velt::com::S_OK)
    return;
  std::int32_t n = 0;
  ASSERT_EQ(children->GetCount(&n), velt::com::S_OK);
  for (std::int32_t i = 0; i < n; ++i) {
    velt::com::IUnknown* child = nullptr;
    ASSERT_EQ(children->GetItem(i, &child), velt::com::S_OK);
    if (!child) continue;
    WriteTree(child, Doc);
    child->Release();
  }
}

TEST(WholeReport, TwoStageModelReachesThePdf) {
  modeltest::InstallCzechTexts({{&VystupyTextBase, &VystupyCzechTexts()}, {&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()}});
  ProgramVariant = 1;
  velt::fem::InstallBrenzoReport();

  TBrenzoBase doc;
  auto* soil = new TQLZemina();
  soil->Nazev = "Hlína";
  std::int32_t index = -1;
  doc.SetZemina(index, soil);
  doc.GetRozhrani()->Add(new TQLRozhrani2D(0, 2));
  doc.GetRozhrani()->GetItem(doc.GetRozhrani()->GetBaseIndex())->Zemina = soil;
  velt::fem::TQMKData& mesh = *doc.SitData;
  for (int j = 0; j <= kRows; ++j)
    for (int i = 0; i <= kCols; ++i) mesh.MeshNodes.push_back({double(i), -double(j)});
  mesh.MeshValid = true;
  mesh.Sorted = true;
  TBrenzoFaze& first = *doc.GetFaze(1);
  auto* region = new TBrenzo_Oblast();
  region->Zemina = soil;
  first.Oblasti->Add(region);
  TBrenzoFaze& second = *doc.AddFaze();

  QTemporaryDir dir;
  const std::string stress = dir.filePath("stage1.out").toStdString();
  const std::string stability = dir.filePath("stage2.out").toStdString();
  std::ofstream(stress) << StressFile(mesh.MeshNodes);
  std::ofstream(stability) << "SAFETY FACTOR\n  FS = 1.37\n";

  for (TBrenzoFaze* stage : {&first, &second}) {
    stage->StatusUzlu.assign(mesh.MeshNodes.size(), TStatusUzlu{});
    for (TStatusUzlu& s : stage->StatusUzlu) s.AktivniOblast = 1;
  }
  doc.SetCurrentStage(&first);
  first.Vysledky->AllocateValues(static_cast<std::int32_t>(mesh.MeshNodes.size()));
  ASSERT_TRUE(first.Vysledky->ReadOutputFile(0, stress, nullptr));
  first.DopocetVysledku(0, *first.Vysledky, nullptr);
  doc.SetCurrentStage(&second);
  second.VysledkyStab->AllocateValues(static_cast<std::int32_t>(mesh.MeshNodes.size()));
  ASSERT_TRUE(second.VysledkyStab->ReadOutputFile(1, stability, nullptr));
  ASSERT_TRUE(first.Vysledky->IsComputed());
  ASSERT_TRUE(second.VysledkyStab->IsComputed());

  // The continuum table of the first stage against the closed form: at (1, -2) sigma_x = -20 kPa
  // and sigma_z = -40 kPa.
  modeltest::TextReport plain;
  ASSERT_EQ(first.VystupMasiv->WriteVypis(&plain, 0), velt::com::S_OK);
  const std::string row = "black: " + std::to_string(Node(1, 2) + 1) + " |1 |1";
  const std::size_t at = plain.Text.find(row);
  ASSERT_NE(at, std::string::npos) << plain.Text;
  const std::string line = plain.Text.substr(at, plain.Text.find('\n', at) - at);
  EXPECT_NE(line.find("|-20"), std::string::npos) << line;
  EXPECT_NE(line.find("|-40"), std::string::npos) << line;
  EXPECT_EQ(std::count(plain.Text.begin(), plain.Text.end(), '\n') > 9, true);

  // The whole tree into the report document, then to PDF.
  auto report = velt::report::CoVeltMemVystup::Create();
  velt::com::ComPtr<velt::report::IVeltVystup> out(report.Get());
  WriteTree(static_cast<velt::report::IReportItem*>(&doc), out.Get());
  const QString path = dir.filePath("zprava.pdf");
  ASSERT_GT(velt::report::WriteReportPdf(*velt::report::BodyOf(report.Get()), path, nullptr, "Zpráva"), 0);
  if (!QFile::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  QProcess process;
  process.start("pdftotext", {"-layout", path, "-"});
  process.waitForFinished(30000);
  const std::string pdf = QString::fromUtf8(process.readAllStandardOutput()).toStdString();
  for (const char* heading :
       {"Topologie", "Přiřazení zemin do rozhraní (od nejspodnější vrstvy nahoru):", "Nastavení generace sítě:",
        "Aktivace rozhraní pro výpočet:", "Výsledky výpočtu", "Výsledky výpočtu napjatosti",
        "Výsledky výpočtu masívu", "Výsledky výpočtu stability", "Hlína"})
    EXPECT_NE(pdf.find(heading), std::string::npos) << heading;
  EXPECT_NE(pdf.find("1.37"), std::string::npos) << pdf;
  modeltest::RemoveCzechTexts();
}

}  // namespace
