/*
 * Builds a 4 by 4 square of nodes with one macro-element and one current load case before each
 * test, and installs a view that hands out a recording load table. The input manager reaches the
 * table through LoadView, and its calls end up as counters, a row count and a focused row. Message
 * texts collect in texts, while answers supplies the replies from its front. The view, the
 * answerer and the dialog runners are global hooks, so TearDown must clear them before the members
 * they point to are destroyed.
 */
#pragma once
// A model with nodes, a macro-element and a current load case behind a view that also shows a
// load table, for the tests of the load operations and dialogs. Message boxes are written down
// and answered with the next answer queued (OK when none).

#include "DS_Admin.h"
#include "DS_Oblast.h"
#include "DS_ZatStav.h"
#include "PlateAdminRecorder.h"

#include <deque>

namespace velt::plate {

// A load table that writes down what the manager asks of it.
struct RecordingLoadTable : IDSLoadTable {
  std::int32_t kind = 1;
  std::int32_t rows = 0;
  std::int32_t focused = -1;
  int reloads = 0, refreshed = 0, details = 0;
  TDSData* model = nullptr;
  void InsertRow(std::int32_t) override { ++rows; }
  void DeleteRow(std::int32_t) override { --rows; }
  void FocusRow(std::int32_t Index) override { focused = Index; }
  std::int32_t FocusedRow() const override { return focused; }
  void RefreshRow(std::int32_t) override { ++refreshed; }
  void ReloadRows() override {
    ++reloads;
    TDSZatStav* lc = model->CurrentLoadCase;
    // Without a current load case there are no rows; a kind other than 1 or 2 counts the
    // macro-element loads.
    rows = !lc ? 0 : kind == 1 ? lc->NodeLoads->GetCount() : kind == 2 ? lc->LineLoads->GetCount() : lc->MacroLoads->GetCount();
  }
  void UpdateCountAndButtons() override {}
  void UpdateDetail() override { ++details; }
};

struct LoadView : RecordingView {
  IDSLoadTable* loadTable = nullptr;
  std::int32_t loadKind = 1;
  // loadKind decides whether the table is offered, table.kind which list it counts. Both start at
  // 1, and a test of another kind has to change both.
  IDSLoadTable* CurrentElementLoadTable(std::int32_t Kind) override { return Kind == loadKind ? loadTable : nullptr; }
};

class PlateLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlateUnits();
    // A provisional answerer, so that messages raised during construction neither land in texts
    // nor use up a queued answer.
    SetMessageBoxAnswerer([](const TMessageRequest&) { return static_cast<int>(mrOk); });
    model.AfterConstruction();
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      texts.push_back(R.text);
      if (answers.empty()) return static_cast<int>(mrOk);
      const int a = answers.front();
      answers.pop_front();
      return a;
    });
    n1 = b.Node(1, {0, 0});
    n2 = b.Node(2, {4, 0});
    n3 = b.Node(3, {4, 4});
    n4 = b.Node(4, {0, 4});
    n1->Supports[0].SupportKind = 1;  // fixed in Z only
    n3->Supports[0].SupportKind = n3->Supports[1].SupportKind = n3->Supports[2].SupportKind = 1;
    n4->Supports[0].SupportKind = 2;  // elastic only
    macro = b.Region<TDSMakroprvek>(1);
    macro->Thickness = 0.25;
    Case(1, kCodeForce);
    model.CurrentLoadCase = static_cast<TDSZatStav*>(model.LoadCases->GetItem(0));
    // Set after the first load case is added, so that building the model does not count as a
    // change.
    model.OnChange = [this] { ++changes; };
    table.model = &model;
    view.model = &model;
    view.loadTable = &table;
    SetDSAdminView(&view);
    ZatPrototypyReset();
  }
  void TearDown() override {
    // Runners outlive the fixture; one left installed would answer for the dialogs of the next
    // test.
    for (int d = 0; d < kLoadDialogCount; ++d) SetLoadDialogRunner(static_cast<TDSLoadDialog>(d), nullptr);
    SetLoadChoiceRunner(false, nullptr);
    SetLoadChoiceRunner(true, nullptr);
    SetDSAdminView(nullptr);
    SetMessageBoxAnswerer(nullptr);
    model.OnChange = nullptr;
    ZatPrototypyReset();
  }
  TDSZatStav* Case(std::int32_t Number, std::int32_t Code) {
    auto* z = new TDSZatStav(&model);
    z->Number = Number;
    z->Code = Code;
    model.LoadCases->AddZatStav(z);
    return z;
  }
  TDSZatStav& Current() { return *model.CurrentLoadCase; }
  TDSZatStycniku* NodeLoad(TDSStycnik* Node, double Fz, double Mx = 0, double My = 0) {
    auto load = std::make_unique<TDSZatStycniku>();
    load->Node = Node;
    load->Values[0] = Fz;
    load->Values[1] = Mx;
    load->Values[2] = My;
    // The raw pointer is taken before the move, which leaves load empty; the load case owns the
    // object from then on.
    TDSZatStycniku* p = load.get();
    Current().AddNodeLoad(std::move(load));
    return p;
  }
  TDSZatMakroprvku* MacroLoad(double F) {
    auto load = std::make_unique<TDSZatMakroprvku>();
    load->Macro = macro;
    load->Values[0] = F;
    TDSZatMakroprvku* p = load.get();
    Current().AddMacroLoad(std::move(load));
    return p;
  }

  TDSData model;
  PlateBuilder b{model};
  LoadView view;
  RecordingLoadTable table;
  std::vector<std::string> texts;
  std::deque<int> answers;
  int changes = 0;
  TDSStycnik *n1 = nullptr, *n2 = nullptr, *n3 = nullptr, *n4 = nullptr;
  TDSMakroprvek* macro = nullptr;
};

}  // namespace velt::plate
