/*
 * Keeps the document's launch list and the grid that shows it in step, and starts the program of
 * the focused structure. VytvorSeznam fills the list and sets the row count and the button; the
 * grid holds no texts of its own but asks TextBunky for them through OnDataRead. Grid rows count
 * from 0 and list entries from 1, so row r shows entry r + 1. The button and a double click both
 * end in BB_SpustClick, which repaints the grid and marks the document modified after the run.
 */
#include "RiruzZ_SubForm_Spousteni.h"

#include "RCCells.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "Riruz_ConnectUi.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString U(const std::string& S) { return QString::fromUtf8(S.data(), static_cast<int>(S.size())); }

// Tries the two structure classes in turn and lends the pointer held by their Info. Null comes
// back for a null object, another class or a structure without info, so callers test it before
// use.
const TTRStavbaInfo* InfoOf(const TVeltObject* S) {
  if (const auto* p = dynamic_cast<const TTRRariruStavba*>(S)) return p->Info.get();
  if (const auto* l = dynamic_cast<const TTRLiniovaStavba*>(S)) return l->Info.get();
  return nullptr;
}

}  // namespace

TSubForm_Spousteni::TSubForm_Spousteni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_Spousteni"));
  setWindowTitle(QStringLiteral("Spouštění výpočtů stveb"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  CG_Stavby = new TCellGrid(this);
  CG_Stavby->setObjectName(QStringLiteral("CG_Stavby"));
  CG_Stavby->Appereance().SetHeaderRowCount(1);
  const std::pair<const char*, int> columns[] = {{"Typ stavby", 110}, {"Program", 160}, {"Název", 200}, {"Stav", 150}};
  for (const auto& [caption, width] : columns) {
    auto* cell = new TTextEditCell(CG_Stavby);
    TColumn* column = CG_Stavby->Columns().Add();
    column->SetEnabled(false);
    column->SetCell(cell);
    column->SetWidth(width);
    column->Header().Row0()->SetCaption(QString::fromUtf8(caption));
  }
  CG_Stavby->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_Stavby->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Stavby->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_Stavby->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (!Data || !Data->SpustitelneStavby || !Data->SpustitelneStavby->ValidIndex(Row + 1)) return;
    static_cast<TTextEditCell*>(Cell)->SetText(TextBunky(Data->SpustitelneStavby->GetItem(Row + 1), Column));
  };
  CG_Stavby->OnLFocus = [this](TCustomCellGrid*, int) { Host.CallObnovScenu(); };
  CG_Stavby->OnLDblClick = [this](TCustomCellGrid*) { CG_StavbyLDblClick(); };
  layout->addWidget(CG_Stavby, 1);
  auto* buttons = new QVBoxLayout;
  BB_Spust = new QPushButton(QStringLiteral("&Spusť"), this);
  BB_Spust->setObjectName(QStringLiteral("BB_Spust"));
  BB_Spust->setEnabled(false);
  buttons->addWidget(BB_Spust);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(BB_Spust, &QPushButton::clicked, this, [this] { BB_SpustClick(); });
}

QString TSubForm_Spousteni::TextBunky(const TVeltObject* Stavba, int Column) {
  const TTRStavbaInfo* info = InfoOf(Stavba);
  switch (Column) {
    case 0:
      // The on-line test has to stay first: an object that also passes the general point structure
      // test would otherwise be labelled "Bodová stavba".
      if (dynamic_cast<const TTRRariruNaLinii*>(Stavba)) return QStringLiteral("Bodová na linii");
      if (dynamic_cast<const TTRRariruStavba*>(Stavba)) return QStringLiteral("Bodová stavba");
      return QStringLiteral("Liniová stavba");
    case 1: return info ? U(info->NazevProgramu) : QString();
    case 2:
      if (const auto* p = dynamic_cast<const TTRRariruStavba*>(Stavba)) return U(p->Nazev);
      if (const auto* l = dynamic_cast<const TTRLiniovaStavba*>(Stavba)) return U(l->Nazev);
      return {};
    case 3: return info ? U(NazevStavuVypoctu(info->Stav)) : QString();
    default: return {};
  }
}

void TSubForm_Spousteni::VytvorSeznam() {
  if (!Data) return;
  Data->SpustitelneStavby = NewRefCollection();
  TWRCollection& list = *Data->SpustitelneStavby;
  list.SetBaseIndex(1);
  auto each = [](const TWRCollection* L, const std::function<void(TVeltObject*)>& F) {
    if (!L) return;
    for (std::int32_t i = L->GetBaseIndex(); i <= L->GetLastIndex(); ++i) F(L->GetItem(i));
  };
  each(Data->BodoveStavby.get(), [&](TVeltObject* o) { list.Add(o); });
  each(Data->LinioveStavby.get(), [&](TVeltObject* o) {
    auto* l = dynamic_cast<TTRLiniovaStavba*>(o);
    if (l && l->Typ == 0) each(l->BodoveNaLinii.get(), [&](TVeltObject* p) { list.Add(p); });
  });
  // A second pass over the lines puts the Typ 1 lines after the point structures of every Typ 0
  // line, wherever they stand in LinioveStavby. Two point structures, a Typ 0 line with three
  // points and a Typ 1 line give 2 + 3 + 1 = 6 entries, the Typ 1 line being entry 6 in row 5; the
  // Typ 0 line itself gets no row.
  each(Data->LinioveStavby.get(), [&](TVeltObject* o) {
    auto* l = dynamic_cast<TTRLiniovaStavba*>(o);
    if (l && l->Typ == 1) list.Add(o);
  });
  CG_Stavby->Rows().SetCount(list.GetCount());
  BB_Spust->setEnabled(CG_Stavby->Rows().Count() > 0);
}

void TSubForm_Spousteni::NastavData(TTRData* Document) {
  Data = Document;
  VytvorSeznam();
}

void TSubForm_Spousteni::ObnovSeznam() {
  VytvorSeznam();
  // The new list can have as many rows as the old one but other entries, so the cells are read
  // again whatever the count.
  CG_Stavby->Cells()->RefreshAll();
}

int TSubForm_Spousteni::FocusedRow() const { return CG_Stavby->Cells()->FocusedRow(); }
void TSubForm_Spousteni::SetFocusedRow(int Row) { CG_Stavby->Cells()->SetFocusedRow(Row); }

void TSubForm_Spousteni::CG_StavbyLDblClick() {
  // A double click does not pass through the button, so the button's disabled state cannot stop it
  // on an empty list.
  if (CG_Stavby->Rows().Count() > 0) BB_SpustClick();
}

void TSubForm_Spousteni::BB_SpustClick() {
  if (!Data || !Data->SpustitelneStavby) return;
  const int row = FocusedRow();
  if (!Data->SpustitelneStavby->ValidIndex(row + 1)) return;
  TVeltObject* stavba = Data->SpustitelneStavby->GetItem(row + 1);
  // A Spust that is set replaces the choice by class below altogether and gets the structure
  // whatever its type.
  if (Spust) {
    Spust(*stavba);
  } else if (auto* p = dynamic_cast<TTRRariruStavba*>(stavba)) {
    SpustBodovouStavbu(*p);
  } else if (auto* l = dynamic_cast<TTRLiniovaStavba*>(stavba)) {
    SpustLiniovouStavbu(*l);
  }
  CG_Stavby->Cells()->RefreshAll();
  Data->SetModified(true);
}
