#pragma once
// A view and a table that write down what the input manager asks of them, for the tests of the
// manager and of the dialogs that hand items to it.

#include "DS_Admin.h"
#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Units.h"
#include "KVMessage.h"
#include "PlateTestModel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velt::plate {

// A table that writes down what the manager asks of it, with rows as numbers of the model's items.
struct RecordingTable : IDSItemTable {
  TDSItemKind kind;
  TDSData* model;
  std::vector<std::int32_t> rows;  // the numbers the rows show
  std::int32_t focused = -1;
  std::vector<bool> marks;
  void InsertRow(std::int32_t Index) override {
    auto* item = static_cast<TDSBase*>(List().GetItem(Index));
    rows.insert(rows.begin() + Index, item->Number);
    marks.insert(marks.begin() + Index, false);
  }
  void DeleteRow(std::int32_t Index) override {
    rows.erase(rows.begin() + Index);
    marks.erase(marks.begin() + Index);
  }
  void FocusRow(std::int32_t Index) override { focused = Index; }
  std::int32_t FocusedRow() const override { return focused; }
  void SetRowSelected(std::int32_t Index, bool Selected) override { marks[static_cast<std::size_t>(Index)] = Selected; }
  void UpdateCountAndButtons() override {}
  void Reload() override {
    rows.clear();
    marks.clear();
    for (std::int32_t i = 0; i < List().GetCount(); ++i) InsertRow(i);
  }
  TWRCollection& List() const {
    switch (kind) {
      case dkNode: return *model->Nodes;
      case dkLine: return *model->Lines;
      case dkMacro: return *model->MacroElements;
      default: return *model->Openings;
    }
  }
};

struct RecordingView : IDSAdminView {
  TDSData* model = nullptr;
  TColorSettings colors{0};
  RecordingTable* table = nullptr;
  std::vector<std::pair<int, int>> items;  // invalidated (kind, index)
  int all = 0;
  int loads = 0;
  // The drawing colours while a question waits.
  std::int32_t selected_at_question = 0, highlight_at_question = 0;
  TDSData* Model() override { return model; }
  const TColorSettings* ColorSettings() override { return &colors; }
  void InvalidateItem(TDSItemKind Kind, std::int32_t Index) override { items.emplace_back(Kind, Index); }
  void InvalidateElementLoad(std::int32_t, std::int32_t) override { ++loads; }
  void InvalidateAll() override { ++all; }
  void UpdateDrawing() override {}
  IDSItemTable* CurrentTable(TDSItemKind Kind) override { return table && table->kind == Kind ? table : nullptr; }
};

// A model with its sorter under a recording view, whose message boxes are written down and
// answered with OK.
class PlateDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlateUnits();
    SetMessageBoxAnswerer([](const TMessageRequest&) { return static_cast<int>(mrOk); });
    model.AfterConstruction();  // the sorter; the missing solver is answered above
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      texts.push_back(R.text);
      return static_cast<int>(mrOk);
    });
    view.model = &model;
    SetDSAdminView(&view);
  }
  void TearDown() override {
    SetDSAdminView(nullptr);
    SetMessageBoxAnswerer(nullptr);
  }
  TDSData model;
  PlateBuilder b{model};
  RecordingView view;
  std::vector<std::string> texts;
};

}  // namespace velt::plate
