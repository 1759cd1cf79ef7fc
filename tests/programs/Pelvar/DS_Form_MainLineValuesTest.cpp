// The values-along-a-line windows in the plate program: one comes with the result desktop, the
// window command adds more, each one lists the model's result sources, and closing the views
// closes them too.
#include "DS_Form_HodnotyNaLinii.h"
#include "DS_ZatStav.h"
#include "PlateWindowFixture.h"
#include "RCCtrls.h"

namespace velt::plate::test {
namespace {

using LineValuesInWindow = TPlateWindowTest;

std::int32_t LineWindows(TForm_Main& W) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < W.DesktopPost->ItemCount(); ++i)
    n += dynamic_cast<TForm_HodnotyNaLinii*>(W.DesktopPost->Items(i)->Form()) != nullptr;
  return n;
}

TEST_F(LineValuesInWindow, ResultDesktopCommandsAndTheResultSources) {
  TForm_Main& w = *Window;
  auto* lc = new TDSZatStav(w.Model());
  lc->Number = 1;
  w.Model()->LoadCases->AddZatStav(lc);
  w.Model()->State = 3;
  // Not in input mode.
  const std::int32_t items = w.DesktopPost->ItemCount();
  w.AI_Window_NoveHodnotyNaLinii->trigger();
  EXPECT_EQ(w.DesktopPost->ItemCount(), items);
  w.SetProcessorMode(2);
  ASSERT_EQ(LineWindows(w), 1);
  w.AI_Window_NoveHodnotyNaLinii->trigger();
  QApplication::processEvents();
  ASSERT_EQ(LineWindows(w), 2);
  auto* second = dynamic_cast<TForm_HodnotyNaLinii*>(w.DesktopPost->Items(w.DesktopPost->ItemCount() - 1)->Form());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Item()->Caption().toStdString(), "Průběh 2");
  EXPECT_EQ(second->Number(), 2);
  EXPECT_EQ(second->CX_Zatizeni->Items(), (QStringList{QStringLiteral("(žádné)"), QStringLiteral("ZS 1")}));
  second->CX_Zatizeni->SelectIndex(1, true);
  std::int32_t kind = 0, number = 0;
  second->GetResultSource(kind, number);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(number, 1);
  // "&Zavři pohledy" closes the views and the values-along-a-line windows.
  w.CloseViewsExecute();
  EXPECT_EQ(LineWindows(w), 0);
}

}  // namespace
}  // namespace velt::plate::test
