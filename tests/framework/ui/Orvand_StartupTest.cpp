// The print administration's start-up: made when the units start, gone when they end; its set-up
// menu calls the administration's firm, text and graphic set-up; closing a finite-element main
// window withdraws what the window registered with it.

#include "ComObject.h"
#include "Orvand_Startup.h"
#include "PrintAdmin.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using namespace velt;
using com::HRESULT;

namespace {

// Records the dialogs the administration asks for instead of showing them.
class RecordingHooks final : public report::PrintAdminHooks {
 public:
  bool EditFirma(report::IVeltPrintAdmin*, void* window) override {
    calls.push_back("firma " + Window(window));
    return false;
  }
  bool EditSetup(report::IVeltPrintAdmin*, std::int32_t kind, std::int32_t mode,
                 void* window) override {
    calls.push_back("setup " + std::to_string(kind) + "," + std::to_string(mode) + " " +
                    Window(window));
    return false;
  }
  void DrawPageDecoration(report::IVeltPrintAdmin*, std::int32_t, void*, std::int32_t) override {}
  static std::string Window(void* window) { return window ? "window" : "none"; }
  std::vector<std::string> calls;
};

class Texts final : public com::ComObject<Texts, report::IPrintTextProvider> {
 public:
  HRESULT GetPrintText(std::int32_t, std::int32_t, std::string* text) override {
    *text = "Projekt";
    return com::S_OK;
  }
  HRESULT PrintDataChanged() override { return com::S_OK; }
};

TEST(OrvandStartup, ThePrintAdministrationLivesFromInitToExit) {
  EXPECT_EQ(GetPrintAdmin(), nullptr);
  OrvandStartupInit();
  report::IVeltPrintAdmin* admin = GetPrintAdmin();
  ASSERT_NE(admin, nullptr);
  std::int32_t orientation = -1;
  EXPECT_EQ(admin->GetPageOrientation(1, &orientation), com::S_OK);
  OrvandStartupExit();
  EXPECT_EQ(GetPrintAdmin(), nullptr);
  ResetPrintAdmin();  // nothing to reset
}

TEST(OrvandStartup, SetupMenuCallsTheAdministration) {
  AddPrintSetupMenu(nullptr);  // nothing happens
  OrvandStartupInit();
  RecordingHooks hooks;
  report::SetPrintAdminHooks(&hooks);
  QMenu parent;
  AddPrintSetupMenu(&parent);
  auto* menu = parent.findChild<QMenu*>("MI_VeltPrintSetup");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QString::fromUtf8("Výstupy"));
  ASSERT_EQ(parent.actions().size(), 1);
  EXPECT_EQ(parent.actions()[0]->menu(), menu);
  const QList<QAction*> items = menu->actions();
  ASSERT_EQ(items.size(), 4);
  const char* names[] = {"MI_FirmaSetup", "MI_VystupPlacka", "MI_VeltPrintTextSetup",
                         "MI_VeltPrintGrafSetup"};
  const char* captions[] = {"Firma...", "", "Textové...", "Grafické..."};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(items[i]->objectName(), names[i]);
    EXPECT_EQ(items[i]->text(), QString::fromUtf8(captions[i]));
  }
  EXPECT_TRUE(items[1]->isSeparator());
  items[0]->trigger();
  items[2]->trigger();
  items[3]->trigger();
  EXPECT_EQ(hooks.calls,
            (std::vector<std::string>{"firma none", "setup 1,1 none", "setup 0,1 none"}));

  // A main window registered for both kinds; after ResetPrintAdmin neither is left.
  report::IVeltPrintAdmin* admin = GetPrintAdmin();
  int window = 0;
  com::ComPtr<Texts> texts(new Texts);
  admin->RegisterTextProvider(0, texts.Get());
  admin->RegisterTextProvider(1, texts.Get());
  admin->SetJobWindow(0, &window);
  admin->SetJobWindow(1, &window);
  std::string text;
  admin->GetHeaderText(1, 0, &text);
  EXPECT_EQ(text, "Projekt");
  hooks.calls.clear();
  items[0]->trigger();
  ResetPrintAdmin();
  admin->GetHeaderText(1, 0, &text);
  EXPECT_EQ(text, "");
  items[0]->trigger();
  items[3]->trigger();
  EXPECT_EQ(hooks.calls,
            (std::vector<std::string>{"firma window", "firma none", "setup 0,1 none"}));

  report::SetPrintAdminHooks(nullptr);
  OrvandStartupExit();
  items[0]->trigger();  // no administration: the item does nothing
}

}  // namespace
