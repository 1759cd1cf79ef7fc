/*
 * Each test gets a fresh document on top of process-wide state: the program variant, stage class,
 * units and message box answerer are set first and the document is made last, while TearDown
 * destroys the document first, with the units and stage class still in place.
 */
#pragma once
// A tunnel document for the lining-designer tests, with lengths shown to three decimals and every
// message box answered with its default button and kept in Messages.

#include "Vozev_Base.h"

#include "FormatIntf.h"
#include "KVMessage.h"
#include "QL_Units.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class LiningDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramVariant = 2;
    velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
    velt::QLUnitsInit();
    velt::com::ComPtr<velt::format::IFloatFormatAttr> format;
    // A failed assertion here ends SetUp with Doc still null; TearDown runs all the same, and
    // resetting a null pointer does nothing.
    ASSERT_EQ(velt::QLUnit(velt::ql_unit::kMainLength)->GetFormat(format.Put()), velt::com::S_OK);
    format->set_DecPlaces(3);
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& R) {
      Messages.push_back(R.text);
      return velt::DefaultMessageResult(R.buttons);
    });
    Doc = std::make_unique<TVozevBase>();
  }
  void TearDown() override {
    Doc.reset();
    // The answerer captured this fixture's address, so it must not outlive the fixture.
    velt::SetMessageBoxAnswerer(nullptr);
    velt::QLUnitsExit();
    ProgramVariant = 1;
    velt::fem::SetTunnelStageClass(nullptr);
  }
  std::int32_t Points() const { return Doc->GetVolneUzly()->GetCount(); }
  std::int32_t Lines() const { return Doc->GetVolneLinie()->GetCount(); }
  TXYPt Point(std::int32_t I) const { return Doc->GetVolneUzly()->GetItem(Doc->GetVolneUzly()->GetBaseIndex() + I)->Bod; }
  const TBrenzo_VolnaLinie& Line(std::int32_t I) const {
    return *Doc->GetVolneLinie()->GetItem(Doc->GetVolneLinie()->GetBaseIndex() + I);
  }

  std::unique_ptr<TVozevBase> Doc;
  std::vector<std::string> Messages;
};
