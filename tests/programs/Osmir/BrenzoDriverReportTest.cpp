// Starting either edition of the finite-element program makes the model's report sections write
// their tables: without the section writers the printed report holds only the shared lists
// (soils, water, surcharges) and drops the topology, activation, settings and results. With the
// texts each edition's module carries in its built report-text companions, the whole report of
// the edition's document asks for no text they lack.

#include "BrenzoWindowTestSupport.h"
#include "Brenzo_Driver.h"
#include "Brenzo_Vystupy.h"
#include "MemVystup.h"
#include "ReportDocument.h"
#include "../../support/CompanionReportTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace brenzotest;

template <std::int32_t Edition, class Document>
struct Driver : TBrenzoDriver<Edition, Document> {
  ~Driver() {
    if (this->GetForm()) this->DestroyMainForm();
  }
};

// The number of blocks the interfaces' section writes for a two-layer document.
std::size_t InterfaceBlocks() {
  std::unique_ptr<TBrenzoBase> doc = LayeredDocument(1, false);
  auto report = velt::report::CoVeltMemVystup::Create();
  velt::com::ComPtr<velt::report::IVeltVystup> out(report.Get());
  EXPECT_EQ(doc->VystupRozhrani->WriteVypis(out.Get(), 0), velt::com::S_OK);
  return velt::report::BodyOf(report.Get())->blocks.size();
}

template <class D>
void ExpectStartInstallsTheReport() {
  reporttest::InstallCzechTexts({{&VystupyTextBase, &VystupyCzechTexts()},
                                 {&RadaBoduTextBase, &RadaBoduCzechTexts()},
                                 {&Rozhrani2DTextBase, &Rozhrani2DCzechTexts()}});
  SetBrenzoVystupyWriter(nullptr);
  EXPECT_EQ(InterfaceBlocks(), 0u);
  {
    Messages messages;
    D driver;
    ASSERT_EQ(driver.Initialize(), velt::com::S_OK);
  }
  // The terrain's and the interface's point rows, each under its heading.
  EXPECT_GE(InterfaceBlocks(), 4u);
  reporttest::RemoveCzechTexts();
}

TEST(BrenzoDriverReport, StartingEitherEditionInstallsTheReportSections) {
  ExpectStartInstallsTheReport<Driver<1, TBrenzoBase>>();
  ExpectStartInstallsTheReport<Driver<2, TVozevBase>>();
}

void TickAll(velt::report::ReportTreeNode& Node) {
  Node.printed = true;
  for (velt::report::ReportTreeNode& child : Node.children) TickAll(child);
}

// The edition's whole report tree, every section ticked, written with its module's texts, as
// plain text.
template <class D>
std::string WholeReportWithModuleTexts(std::int32_t Edition, const char* Module) {
  Messages messages;
  D driver;
  EXPECT_EQ(driver.Initialize(), velt::com::S_OK);
  const std::vector<std::string> missing = companiontest::InstallCompanionTexts(VELT_BIN_DIR, Module);
  EXPECT_TRUE(missing.empty()) << missing.front();
  std::unique_ptr<TBrenzoBase> doc = LayeredDocument(Edition, true);
  auto* root = static_cast<velt::report::IReportItem*>(doc.get());
  velt::report::ReportTreeNode tree = velt::report::ReadReportTree(root);
  TickAll(tree);
  velt::report::StoreReportTreeFlags(tree);
  auto report = velt::report::CoVeltMemVystup::Create();
  velt::com::ComPtr<velt::report::IVeltVystup> out(report.Get());
  EXPECT_EQ(velt::report::WriteReportTree(root, out.Get()), velt::com::S_OK);
  companiontest::RemoveCompanionTexts();
  return velt::report::RenderText(*velt::report::BodyOf(report.Get()));
}

TEST(BrenzoDriverReport, EachEditionsWholeReportFindsItsTextsInItsModule) {
  const std::string plain = WholeReportWithModuleTexts<Driver<1, TBrenzoBase>>(1, "Osmirmod");
  EXPECT_EQ(plain.find("(No Index text"), std::string::npos) << plain;
  for (const char* text : {"Souřadnice terénu:", "Nastavení generace sítě:", "Fáze budování číslo 1:"})
    EXPECT_NE(plain.find(text), std::string::npos) << text << "\n" << plain;
  const std::string tunnel = WholeReportWithModuleTexts<Driver<2, TVozevBase>>(2, "Kavrinmod");
  EXPECT_EQ(tunnel.find("(No Index text"), std::string::npos) << tunnel;
  for (const char* text : {"Souřadnice terénu:", "Fáze budování číslo 1:", "Bobt."})
    EXPECT_NE(tunnel.find(text), std::string::npos) << text << "\n" << tunnel;
}

}  // namespace
