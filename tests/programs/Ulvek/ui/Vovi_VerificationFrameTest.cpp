// The nailed block verified as a wall through the shared verification frame: showing the frame
// analyses the stage's first record, which builds the block as the stage's structure and gives
// the pressure on its back and the four verdicts.
#include "QLZ_Vypocet_Base.h"

#include "GDEAdmin.h"
#include "TLZ_SpocteneSily.h"
#include "UlvekTestSupport.h"

#include <QLabel>
#include <QTabBar>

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
    EXPECT_EQ(frame.LA_ZaklPuda_2->text(), QString::fromUtf8("nezadáno"));  // Rd not given
    EXPECT_GT(layer->GetItemCount(), 0);
  }
  LayerSpocteneSily = nullptr;
}

}  // namespace
