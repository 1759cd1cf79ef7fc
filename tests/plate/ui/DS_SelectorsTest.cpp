/*
 * Checks what the selector functions offer for a plate model and which outputs count as
 * monochrome. The tests fill a small model, then either ask ResultSources for the ordered list or
 * fill a drop-down and read its records back by position. A source is a pair of kind and number,
 * and the same pair serves the listing, the lookup by value and the lookup by index. Filling with
 * sources replaces what the drop-down held, while filling with quantities appends to it.
 */
#include "DS_Selectors.h"

#include "DS_Const.h"
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Kombinace.h"
#include "DS_Obalka.h"
#include "DS_Options.h"
#include "DS_ZatStav.h"
#include "RCToolbars.h"
#include "RCWinGDI.h"
#include "VGLUnits.h"

#include <QImage>
#include <QPicture>

#include <gtest/gtest.h>

namespace {

using namespace velt::plate;
using velt::TDeviceParams;
using velt::TWorldUnits;

struct Model {
  TDSData model;
  void Case(std::int32_t Number) {
    auto* z = new TDSZatStav(&model);
    z->Number = Number;
    model.LoadCases->AddZatStav(z);
  }
  // One combination can give two sources: number 2 with both flags is listed as Pr and as Ex,
  // number 3 with Extreme alone only as Ex.
  void Combination(std::int32_t Number, bool Service, bool Extreme, bool Computed = true) {
    auto* c = new TDSKombinace(&model);
    c->Number = Number;
    c->BuildAsOperational = Service;
    c->BuildAsExtremal = Extreme;
    c->Spocteno = Computed ? 1 : 0;
    model.Combinations->AddKombinace(c);
  }
  // A Stav of 1 is enough to get the envelope listed, and its slot becomes the number of the
  // source: slot 2 comes back as {4, 2}.
  void Envelope(int Index) { model.Envelopes[static_cast<std::size_t>(Index)]->Stav = 1; }
};

QStringList Texts(const std::vector<TResultSourceItem>& Items) {
  QStringList t;
  for (const auto& i : Items) t << QString::fromStdString(i.Text);
  return t;
}

TEST(PlateResultSelector, OrderOfTheSources) {
  Model m;
  m.Case(1);
  m.Case(4);
  m.Combination(2, true, true);
  m.Combination(3, false, true);
  m.Combination(5, true, true, false);  // not computed
  for (int e : {0, 1, 2, 3}) m.Envelope(e);
  m.model.DesignResults->Computed = true;

  EXPECT_EQ(Texts(ResultSources(m.model)), QStringList{"(žádné)"});  // not computed: no results
  m.model.State = 3;
  const auto items = ResultSources(m.model);
  EXPECT_EQ(Texts(items), (QStringList{"(žádné)", "ZS 1", "ZS 4", "KO 2 - Pr", "KO 2 - Ex", "KO 3 - Ex", "Ob.KO Pr [+]",
                                       "Ob.KO Pr [-]", "Ob.KO Ex [+]", "Ob.KO Ex [-]", "Dimenzace"}));
  // The envelopes do not follow their slots: they run 1, 0, 3, 2, because [+] has the odd slot and
  // precedes [-].
  const std::vector<TResultSource> sources = {{0, 0}, {1, 1}, {1, 4}, {2, 2}, {3, 2}, {3, 3},
                                              {4, 1}, {4, 0}, {4, 3}, {4, 2}, {5, 0}};
  ASSERT_EQ(items.size(), sources.size());
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].Source, sources[i]) << i;
}

TEST(PlateResultSelector, OnlyEnvelopesWithResultsAndTheDropDownsRecords) {
  Model m;
  m.model.State = 3;
  m.Case(7);
  m.Envelope(2);
  TDropDown97 dropDown;
  dropDown.SetItems({"stará"});
  FillResultSelector(m.model, dropDown);
  EXPECT_EQ(dropDown.Items(), (QStringList{"(žádné)", "ZS 7", "Ob.KO Ex [-]"}));
  EXPECT_EQ(SelectorResultSource(dropDown, 2), (TResultSource{4, 2}));
  EXPECT_EQ(FindResultSource(dropDown, {1, 7}), 1);
  EXPECT_EQ(FindResultSource(dropDown, {1, 8}), -1);
  // Three items occupy positions 0 to 2, so 3 is the first position without a record.
  EXPECT_FALSE(SelectorResultSource(dropDown, 3).has_value());

  // Filling again replaces the records with the items.
  m.Case(9);
  FillResultSelector(m.model, dropDown);
  EXPECT_EQ(dropDown.Items().size(), 4);
  EXPECT_EQ(FindResultSource(dropDown, {1, 9}), 2);

  // Freeing drops the records but leaves the texts, so position 0 still has an item and no longer
  // a source.
  FreeResultSelector(dropDown);
  EXPECT_EQ(dropDown.Items().size(), 4);
  EXPECT_FALSE(SelectorResultSource(dropDown, 0).has_value());
}

TEST(PlateQuantitySelector, AddsTheRangeWithItsIndexes) {
  TDropDown97 dropDown;
  // Both ends count: 12 to 13 gives 2 items and 17 to 30 gives 14, 16 in all. Position and
  // quantity therefore differ, with position 2 holding 17 and position 15 holding 30.
  FillQuantitySelector(dropDown, 12, 13, 1);
  FillQuantitySelector(dropDown, 17, 30, 1);
  FillQuantitySelector(dropDown, 5, 4, 1);  // nothing
  ASSERT_EQ(dropDown.Items().size(), 16);
  EXPECT_EQ(dropDown.Items()[0], "pz(lin)");
  EXPECT_EQ(dropDown.Items()[1], "mt(lin)");
  for (int i = 0; i < 14; ++i) EXPECT_EQ(SelectorQuantity(dropDown, 2 + i), 17 + i);
  EXPECT_EQ(dropDown.Items()[2], QString::fromStdString(PlateQuantityText(17, 1)));

  TDropDown97 area;
  FillQuantitySelector(area, 0, 11, 0);
  EXPECT_EQ(area.Items().front(), "wz");
  EXPECT_EQ(area.Items().back(), "sigma");
  EXPECT_EQ(SelectorQuantity(area, 11), 11);
}

// A picture device that reports a one-bit depth.
class TMonoPicture : public QPicture {
 protected:
  int metric(PaintDeviceMetric M) const override { return M == PdmDepth ? 1 : QPicture::metric(M); }
};

TEST(PlateMonochromeOutput, ScreenNeverOutputByOptionOrDepth) {
  // The option is shared by the whole program, so its value is kept here and put back at the end
  // for the tests that follow.
  const bool saved = PlateOptions().IsoBlackWhite;
  QImage screen(8, 8, QImage::Format_ARGB32);
  QPicture colour;
  TMonoPicture mono;
  auto monochrome = [](QPaintDevice& Device) {
    TCanvas canvas(&Device);
    TWorldUnits world(&canvas, TDeviceParams{0, 96, 96});
    return IsMonochromeOutput(world);
  };
  PlateOptions().IsoBlackWhite = false;
  EXPECT_FALSE(monochrome(screen));
  EXPECT_FALSE(monochrome(colour));
  EXPECT_TRUE(monochrome(mono));
  PlateOptions().IsoBlackWhite = true;
  EXPECT_FALSE(monochrome(screen));
  EXPECT_TRUE(monochrome(colour));
  PlateOptions().IsoBlackWhite = saved;
}

}  // namespace
