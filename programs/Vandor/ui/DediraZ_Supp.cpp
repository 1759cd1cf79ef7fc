/*
 * Builds the shared widgets of the list frames, item dialogs and drawing pages, and runs their row
 * marking, row deletion and colour edit. The list items stay with the caller: marks, redraws and
 * deletions go through callbacks that take a row counted from 0. New widgets get a Qt parent that
 * owns them, and their pointers go back through the specs or the return value. Callbacks connected
 * to signals are copied into the connection, so the caller's function object may be gone by the
 * time a button is clicked.
 */
#include "DediraZ_Supp.h"

#include "Dedira_Common.h"
#include "Dlg_Barvy.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_LayerUi.h"
#include "QL_Base.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace velt::dedira {

void SetupListGrid(TCellGrid* Grid, int HeaderRows) {
  Grid->SetMode(cmListbox);
  Grid->Appereance().SetHeaderRowCount(HeaderRows);
  Grid->SetScrollbars(ssVertical);
  // Rows count from 0 inside, so row 0 is captioned 1.
  Grid->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  Grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  Grid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
}

void AddButtonColumn(QWidget* Owner, QBoxLayout* Layout, std::initializer_list<TButtonSpec> Buttons) {
  for (const TButtonSpec& b : Buttons) {
    *b.Button = new QPushButton(QString::fromUtf8(b.Caption), Owner);
    (*b.Button)->setObjectName(QLatin1String(b.Name));
    Layout->addWidget(*b.Button);
  }
  Layout->addStretch();
}

TItemDialogButtons AddItemDialogButtons(QDialog* Dialog, QBoxLayout* Row, const std::function<void()>& Add) {
  auto make = [&](const char* Caption, const char* Name) {
    auto* b = new QPushButton(QString::fromUtf8(Caption), Dialog);
    b->setObjectName(QLatin1String(Name));
    Row->addWidget(b);
    return b;
  };
  const TItemDialogButtons b{make("&Přidej", "BB_Pridej"), make("&OK", "BB_OK"), make("&Storno", "BB_Storno")};
  QObject::connect(b.Pridej, &QPushButton::clicked, Dialog, [Add] { Add(); });
  QObject::connect(b.OK, &QPushButton::clicked, Dialog, [Dialog] { Dialog->accept(); });
  QObject::connect(b.Storno, &QPushButton::clicked, Dialog, [Dialog] { Dialog->reject(); });
  return b;
}

// The old mark goes first over the whole list, so at most one item ends up hot. A Row outside the
// list, such as -1, just clears the mark. If Row was hot already it is cleared and set again, and
// redrawn twice.
void SetHotRow(std::int32_t Count, std::int32_t Row, const TMarksOf& Marks,
               const std::function<void(std::int32_t)>& Redraw) {
  for (std::int32_t r = 0; r < Count; ++r) {
    std::uint8_t& m = Marks(r);
    if (!(m & kDediraMarkFocus)) continue;
    m = static_cast<std::uint8_t>(m & ~kDediraMarkFocus);
    Redraw(r);
  }
  if (Row < 0 || Row >= Count) return;
  std::uint8_t& m = Marks(Row);
  m = static_cast<std::uint8_t>(m | kDediraMarkFocus);
  Redraw(Row);
}

bool DeleteRows(const TRowDeletion& D) {
  TRows& rows = D.Grid->Rows();
  const std::int32_t count = rows.Count();
  std::vector<std::uint8_t> before;
  // The whole mark byte is kept, so a refusal brings back the selection and focus bits too and not
  // just the deletion bit.
  for (std::int32_t r = 0; r < D.Count; ++r) before.push_back(D.Marks(r));
  auto mark = [&](std::int32_t r) {
    std::uint8_t& m = D.Marks(r);
    // The selection bit is dropped while the deletion bit is set; the grid's own selection is not
    // touched, and the deletion loop below relies on it.
    m = static_cast<std::uint8_t>((m | kDediraMarkToDelete) & ~kDediraMarkSelect);
    D.Redraw(r);
  };
  auto restore = [&](std::int32_t r) {
    D.Marks(r) = before[static_cast<std::size_t>(r)];
    D.Redraw(r);
  };
  const std::int32_t selected = rows.LSelectedCount();
  if (selected == 0) {
    const std::int32_t focused = D.Grid->Cells()->FocusedRow();
    // The focused row must exist both in the grid and in the item list, because its mark is
    // reached by the same number.
    if (focused < 0 || focused >= count || focused >= D.Count) {
      AppMessageDlg(D.PositionError, mkError, mbOK, 0, -1);
      return false;
    }
    mark(focused);
    if (AppMessageDlg(D.One + (D.Name ? D.Name(focused) : std::to_string(focused + 1)), mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      restore(focused);
      return false;
    }
    D.Delete(focused);
    return true;
  }
  std::vector<std::int32_t> chosen;
  for (std::int32_t r = 0; r < count && r < D.Count; ++r)
    if (rows.LSelected(r)) chosen.push_back(r);
  // Marked before the question, so the user sees which rows it is about.
  for (const std::int32_t r : chosen) mark(r);
  char question[200];
  // Many is a printf format that must take two integers, the selected count first and the count of
  // all rows second. Text over 199 characters is cut.
  std::snprintf(question, sizeof question, D.Many, selected, count);
  if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) {
    for (const std::int32_t r : chosen) restore(r);
    return false;
  }
  // From the first on; the walk stays where a row went.
  std::int32_t r = 0;
  // After a deletion the next row takes number r, so r grows just past kept rows. With rows 1 and
  // 2 of 0 to 3 selected: 0 is kept, 1 is deleted, the old 2 is now 1 and is deleted, the old 3 is
  // kept and the walk ends. Delete must take the row out of the grid, or the loop would not
  // advance.
  while (r < rows.Count()) {
    if (rows.LSelected(r))
      D.Delete(r);
    else
      ++r;
  }
  return true;
}

QPushButton* ColourButton(QWidget* Group, const char* Name) {
  auto* b = new QPushButton(Group);
  b->setObjectName(QLatin1String(Name));
  b->setFixedWidth(40);
  return b;
}

void AddDrawRows(QWidget* Group, QGridLayout* Grid, int First, std::initializer_list<TDrawRow> Rows,
                 const std::function<void()>& OnCheck) {
  int r = First;
  for (const TDrawRow& row : Rows) {
    auto* label = new QLabel(QString::fromUtf8(row.Label), Group);
    *row.Check = new QCheckBox(QStringLiteral("Kreslit"), Group);
    (*row.Check)->setObjectName(QLatin1String(row.CheckName));
    *row.Button = ColourButton(Group, row.ButtonName);
    Grid->addWidget(label, r, 0);
    Grid->addWidget(*row.Check, r, 1);
    Grid->addWidget(*row.Button, r, 2);
    // A hidden row still uses up its grid line, so the positions of later rows do not depend on
    // Shown.
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(*row.Check),
                       static_cast<QWidget*>(*row.Button)})
      w->setVisible(row.Shown);
    QObject::connect(*row.Check, &QCheckBox::clicked, Group, [OnCheck] { OnCheck(); });
    ++r;
  }
}

bool EditLayerColour(QWidget* Page, TColor& Colour, TQelLayer* Layer, TQLBase* Document) {
  // The dialog works on a copy, so Cancel leaves Colour as it was. Colour changes between
  // Invalidate and Refresh, so the redraw already reads the new value.
  TColor c = Colour;
  if (!ExecuteDlgBarva(c, Page)) return false;
  if (Layer) Layer->Invalidate();
  Colour = c;
  if (Layer) Layer->Refresh();
  if (Document) Document->SetModified(true);
  return true;
}

}  // namespace velt::dedira
