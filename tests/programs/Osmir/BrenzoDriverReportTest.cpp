// Starting either edition of the finite-element program makes the model's report sections write
// their tables: without the section writers the printed report holds only the shared lists
// (soils, water, surcharges) and drops the topology, activation, settings and results.

#include "BrenzoWindowTestSupport.h"
#include "Brenzo_Driver.h"
#include "Brenzo_Vystupy.h"
#include "MemVystup.h"
#include "ReportDocument.h"

#include <gtest/gtest.h>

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

}  // namespace
