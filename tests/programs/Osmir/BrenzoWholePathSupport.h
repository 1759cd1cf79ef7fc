#pragma once
// What the finite-element program's whole-path tests share: the program's driver with the window
// it makes, the texts and module name of a run of the program, and the checks at the path's end
// (the first stage's vertical stress against the K0 closed form, the report printed to PDF, the
// data file saved, opened and saved again).

#include "BrenzoWindowTestSupport.h"
#include "Brenzo_Driver.h"
#include "Brenzo_Sit.h"
#include "Brenzo_VystupyZapis.h"
#include "KVSysUtils.h"
#include "ReportDocument.h"
#include "ReportUi.h"
#include "../WholePathSupport.h"
#include "../../support/CompanionReportTexts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace brenzotest {

inline constexpr double kGamma = 20;
inline constexpr std::int32_t kSigmaZ = 35;

template <std::int32_t Edition, class Document>
struct Driver : TBrenzoDriver<Edition, Document> {
  ~Driver() { Free(); }
  void Make() { this->CreateMainForm(); }
  void Free() {
    if (this->GetForm()) this->DestroyMainForm();
  }
  TForm_Main* Form() { return this->GetForm(); }
};

// The window's texts and module name as a run of the program has them.
struct ProgramTexts {
  ProgramTexts() {
    ProgramVariant = 1;
    reporttest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()},
                                   {&ZeminyTextBase, &ZeminyCzechTexts()},
                                   {&StringCommonTextBase, &StringCommonCzechTexts()}});
    SetModuleVersionInfo({"VELT", "Brenzo", "VELT Brenzo", "1.0.0.0"});
    SetCommandLineArgs({"Osmir"});
  }
  ~ProgramTexts() {
    SetCommandLineArgs({});
    reporttest::RemoveCzechTexts();
  }
};

inline void TickAll(velt::report::ReportTreeNode& Node) {
  Node.printed = true;
  for (velt::report::ReportTreeNode& child : Node.children) TickAll(child);
}

// The mesh's depth and its longest element side.
struct MeshSize {
  double H = 0;
  double Side = 0;
};

// The first stage's σz at every node of the mesh, corners and midside nodes, against the closed
// form of the K0 procedure σz = γ z: the field is linear in depth, which each element holds exactly.
inline MeshSize CheckGeostaticStress(const TBrenzoBase& Doc, const TBrenzoFaze& First) {
  MeshSize size;
  const auto& nodes = Doc.SitData->MeshNodes;
  for (const TXYPt& p : nodes) size.H = std::max(size.H, -p.Y);
  std::set<std::size_t> corners;
  for (const auto& e : Doc.SitData->Elements) {
    EXPECT_GE(e.Nodes.size(), 3u);
    if (e.Nodes.size() < 3) return size;
    for (int k = 0; k < 3; ++k) corners.insert(static_cast<std::size_t>(e.Nodes[k]));
    for (int k = 0; k < 3; ++k) {
      const TXYPt& p = nodes[static_cast<std::size_t>(e.Nodes[k])];
      const TXYPt& q = nodes[static_cast<std::size_t>(e.Nodes[(k + 1) % 3])];
      size.Side = std::max(size.Side, std::hypot(p.X - q.X, p.Y - q.Y));
    }
  }
  EXPECT_GT(corners.size(), 20u);
  EXPECT_GT(nodes.size(), corners.size()) << "six-node triangles have midside nodes";
  const std::vector<double>& sz = First.Vysledky->GetQuantity(kSigmaZ).Values;
  EXPECT_EQ(sz.size(), nodes.size());
  if (sz.size() != nodes.size()) return size;
  for (std::size_t n = 0; n < nodes.size(); ++n)
    EXPECT_NEAR(sz[n], kGamma * nodes[n].Y, 0.001 * kGamma * size.H)
        << "node " << n << " at " << nodes[n].X << " " << nodes[n].Y;
  return size;
}

// The report with every section ticked, as the user does, written to Pdf with the section writers
// the program's start installs and the texts its module's built companions carry; its text.
inline QString PrintTheReport(TForm_Main& Form, TBrenzoBase& Doc, const QString& Pdf) {
  int pages = 0;
  Form.OnShowOutput = [&](velt::report::IReportItem* Root) {
    auto report = velt::report::BuildReport(Root);
    pages = velt::report::WriteReportPdf(*velt::report::BodyOf(report.Get()), Pdf, nullptr, QStringLiteral("Výstup"));
  };
  velt::fem::InstallBrenzoReport();
  const std::vector<std::string> missing = companiontest::InstallCompanionTexts(VELT_BIN_DIR, "Osmirmod");
  EXPECT_TRUE(missing.empty()) << missing.front();
  {
    // The tree holds the document's items: it goes before the document does.
    velt::report::ReportTreeNode tree = velt::report::ReadReportTree(static_cast<velt::report::IReportItem*>(&Doc));
    TickAll(tree);
    velt::report::StoreReportTreeFlags(tree);
  }
  Form.TextovyTiskExecute();
  EXPECT_GE(pages, 1);
  const QString text = velt::test::PdfText(Pdf);
  EXPECT_FALSE(text.contains(QStringLiteral("(No Index text"))) << text.left(3000).toStdString();
  for (const char* heading : {"Parametry zemin", "Fáze budování číslo 1", "Fáze budování číslo 2"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(heading), Qt::CaseInsensitive)) << heading << "\n"
                                                                                << text.left(3000).toStdString();
  return text;
}

// The data file saved, opened again (the second stage's results with it) and saved to the same
// bytes; its bytes.
inline std::string SaveOpenSave(TForm_Main& Form, const std::string& File) {
  EXPECT_TRUE(Form.SaveToFile(File));
  const std::string saved = velt::test::ReadAll(File);
  EXPECT_TRUE(Form.LoadFromFile(File));
  EXPECT_TRUE(Form.GetDocument()->GetFaze(1)->Vysledky->IsComputed());
  EXPECT_TRUE(Form.SaveToFile(File));
  const std::string again = velt::test::ReadAll(File);
  EXPECT_GT(saved.size(), 1000u);
  EXPECT_TRUE(saved == again) << saved.size() << " bytes, then " << again.size();
  return saved;
}

}  // namespace brenzotest
