// The nailed block verified as a wall through the shared verification frame: showing the frame
// analyses the stage's first record, which builds the block as the stage's structure and gives
// the pressure on its back and the four verdicts.
#include "QLZ_Vypocet_Base.h"

#include "GDEAdmin.h"
#include "TLZ_SpocteneSily.h"
#include "UlvekTestSupport.h"
#include "RCEdits.h"
#include "TLTestSupport.h"

#include <QLabel>
#include <QTabBar>

#include <algorithm>
#include <tuple>

using namespace velt;

namespace {

TEST(VoviVerificationFrame, ShowingTheFrameVerifiesTheNailedBlock) {
  ulvektest::Document d;
  d.SetFace({{0.0, 0.0}, {6.0, 0.0}});
  d.SetRows({{1.5, 2.5}, {3.5, 4.5}}, 3.0, 0.0);
  TGDESchema schema;
  auto* layer = static_cast<TLayer_SpocteneSily*>(schema.Layers().AddLayer(TLayer_SpocteneSily::StaticClass()));
  LayerSpocteneSily = layer;
  {
    TSubForm_Vypocet_Posouzeni frame;
    frame.SetDocument(&d.doc);
    frame.show();
    ASSERT_EQ(d.stage().GetPosouzeni().GetCount(), 1);
    EXPECT_EQ(frame.TC_Posouzeni->count(), 1);
    // The block 3 m wide and 6 m high, its back in soil (delta = phi) under Coulomb's pressure.
    const TTLKonstrukce& block = d.stage().GetKonstrukce();
    EXPECT_EQ(block.GetKind(), 1);
    ASSERT_EQ(block.GetObrys().GetCount(), 6);
    EXPECT_DOUBLE_EQ(block.GetObrys().GetPoint(block.GetObrys().GetBaseIndex() + 3).X, 3.0);
    const double p = ulvektest::Rad(30);
    const double root = 1 + std::sqrt(std::sin(2 * p) * std::sin(p) / std::cos(p));
    const double ka = std::cos(p) * std::cos(p) / (std::cos(p) * root * root);
    const double force = ka * 18 * 36 / 2 * std::cos(p);
    EXPECT_NEAR(d.stage().GetSpocteneSily().CelkovaSilaX, force, 1e-4 * force);
    for (QLabel* verdict : {frame.LA_Preklopeni_2, frame.LA_Posunuti_2, frame.LA_Excentr_2})
      EXPECT_TRUE(verdict->text() == "VYHOVUJE" || verdict->text() == "NEVYHOVUJE") << verdict->text().toStdString();
    EXPECT_GT(layer->GetItemCount(), 0);

    // Rd not given: the bearing is not checked, on the screen and in the report alike.
    EXPECT_EQ(frame.LA_ZaklPuda_2->text(), QString::fromUtf8("NEPOSOUZENO"));
    EXPECT_EQ(frame.LA_ZaklPuda_3->text(), "");
    auto report = velt::report::CoVeltMemVystup::Create();
    d.stage().AnalyseStage(1, report.Get(), nullptr);
    const std::vector<std::string> lines = tltest::Lines(report.Get());
    auto has = [&lines](const std::string& Line) { return std::find(lines.begin(), lines.end(), Line) != lines.end(); };
    EXPECT_TRUE(has("Únosnost základové půdy NEPOSOUZENO - výpočtová únosnost základové půdy Rd nebyla zadána"));
    EXPECT_FALSE(has("Únosnost základové půdy NEVYHOVUJE"));
    EXPECT_TRUE(has("Celkové posouzení - ZEĎ NEPOSOUZENO - chybí posouzení únosnosti základové půdy (Rd nebyla zadána)"));

    // By hand: Ev = Eh tan 30 on the back; N = 324 + Ev, about the toe (324 x 1.5 + Ev x 3 - Eh x
    // 2) / N from the toe, e = |1.5 - that|, sigma = N / (3 - 2e) (about 149 kPa).
    const double ev = force * std::tan(p), n = 324 + ev;
    const double e = std::fabs(1.5 - (324 * 1.5 + ev * 3 - force * 2) / n);
    const double sigma = n / (3 - 2 * e);
    const TTLPosouzeni& record = *d.stage().GetPosouzeni().GetPosouzeni(1);
    EXPECT_NEAR(record.Vysledky[TTLPosouzeni::vSigma], sigma, 1e-3 * sigma);
    for (const auto& [rd, verdict, overall] :
         {std::tuple{1.25 * sigma, "VYHOVUJE", "Celkové posouzení - ZEĎ VYHOVUJE"},
          std::tuple{0.8 * sigma, "NEVYHOVUJE", "Celkové posouzení - ZEĎ NEVYHOVUJE"}}) {
      SCOPED_TRACE(rd);
      frame.FE_Rd->SetValue(rd);
      frame.FE_ChangedValue();
      EXPECT_EQ(frame.LA_ZaklPuda_2->text(), QString::fromUtf8(verdict));
      EXPECT_NEAR(record.Vyuziti[TTLPosouzeni::cUnosnost], sigma / rd * 100, 0.1);
      auto entered = velt::report::CoVeltMemVystup::Create();
      d.stage().AnalyseStage(1, entered.Get(), nullptr);
      const std::vector<std::string> with = tltest::Lines(entered.Get());
      EXPECT_NE(std::find(with.begin(), with.end(), std::string("Únosnost základové půdy ") + verdict), with.end());
      EXPECT_NE(std::find(with.begin(), with.end(), overall), with.end());
    }
  }
  LayerSpocteneSily = nullptr;
}

}  // namespace
