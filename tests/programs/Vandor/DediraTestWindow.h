#pragma once
// The beam window of the frame tests: shown, with the Czech report texts, its document and its
// modes at hand; and what a display-only grid shows in a cell.

#include "DediraTestSupport.h"

#include "DediraZ_Main.h"
#include "KVModule.h"
#include "QLZ_LayerUi.h"
#include "KVModuleInfo.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <QAbstractButton>
#include <QApplication>

#include <memory>

namespace dediratest {

using namespace velt;
using namespace velt::dedira;

struct Window {
  Window() {
    SetModuleVersionInfo({"VELT", "Dedira", "VELT Dedira", "1.0.0.0"});
    SetCommandLineArgs({"Vandor"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1200, 800);
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TDediraBase& Doc() { return *Form->GetDocument(); }
  TDediraUsek& Segment(std::int32_t I) { return *Doc().GetUseky().GetUsek(I); }
  template <class Frame>
  Frame* Enter(std::int32_t Mode) {
    Form->ModeButtons[static_cast<std::size_t>(Mode)]->click();
    QApplication::processEvents();
    return dynamic_cast<Frame*>(Form->CurrentFrame());
  }
  void Segments(std::initializer_list<double> Lengths) {
    TDediraUsekList& list = Doc().GetUseky();
    list.Clear();
    for (const double l : Lengths) {
      auto* u = new TDediraUsek;
      u->Delka = l;
      list.Add(u);
    }
    Doc().GeometryChanged();
    if (auto* frame = dynamic_cast<TQelFrame*>(Form->CurrentFrame())) frame->Refresh();
  }
  dediratest::CzechTexts texts;
  std::unique_ptr<TForm_Main> Form;
};

// What a display-only grid shows in one cell of the cell class the column has.
template <class Cell = TTextEditCell>
QString CellText(TCellGrid* Grid, int Row, int Column) {
  Cell cell(Grid);
  Grid->OnDataRead(Grid, Row, Column, &cell);
  return cell.Data()->text();
}

}  // namespace dediratest
