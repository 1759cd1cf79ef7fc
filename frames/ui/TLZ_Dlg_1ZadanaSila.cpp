#include "TLZ_Dlg_1ZadanaSila.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCLabels.h"
#include "TLZ_ZadaneSily.h"
#include "TL_Base.h"
#include "TL_ReportValues.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace velt;

namespace {

constexpr const char* kUnit = "TLZ_Dlg_1ZadanaSila";

std::string NextName(TTLFaze* Stage) {
  const std::int32_t n = Stage ? Stage->GetZadaneSily().GetCount() : 0;
  return "Síla číslo: " + std::to_string(n + 1);
}

}  // namespace

std::string ZadanaSilaCaption(std::int32_t Mode) {
  switch (Mode) {
    case 1: return "Nová síla";
    case 2: return "Editace síly";
    case 3: return "Vsunutá síla";
    default: RaiseInternalError(kUnit, 1);
  }
}

TQL_ZadanaSila::TQL_ZadanaSila(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("QL_ZadanaSila"));
  setWindowTitle(QString::fromUtf8("Zadaná síla"));
  resize(330, 215);
  GB_Parametry = new QGroupBox(QString::fromUtf8("Parametry zadané síly"), this);
  GB_Parametry->setObjectName(QStringLiteral("GB_Parametry"));
  GB_Parametry->setGeometry(5, 5, 320, 165);
  int top = 22;
  auto caption = [&](const char* Text) {
    auto* l = new TIndexLabel(GB_Parametry);
    l->SetCaption(QString::fromUtf8(Text));
    l->setGeometry(10, top + 2, 120, 17);
  };
  auto floatEdit = [&](const char* Name, const char* Text, int Quantity, const TEntryRange& Range) {
    caption(Text);
    auto* e = new TFloatEdit(GB_Parametry);
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(135, top, 110, 21);
    e->AttrRange()->SetAllowEmpty(false);
    e->SetCapturedEnter(true);
    auto* u = new TIndexLabel(GB_Parametry);
    u->setGeometry(250, top + 2, 60, 17);
    QuantityEntry(e, Quantity, {.UnitLabel = u, .Places = 11, .DecPlaces = 2, .Range = FieldRange(Range)});
    top += 27;
    return e;
  };
  caption("Název :");
  TE_Nazev = new TTextEdit(GB_Parametry);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  TE_Nazev->setGeometry(135, top, 170, 21);
  TE_Nazev->SetMaxLength(18);
  TE_Nazev->SetCapturedEnter(true);
  top += 27;
  FE_Fx = floatEdit("FE_Fx", "Velikost   F\\_x\\N\\- :", tl::kForceQuantity, TTLZadanaSila::kSilaRange);
  FE_Fy = floatEdit("FE_Fy", "Velikost   F\\_z\\N\\- :", tl::kForceQuantity, TTLZadanaSila::kSilaRange);
  FE_x = floatEdit("FE_x", "Působiště x :", tl::kLengthQuantity, TTLZadanaSila::kBodRange);
  FE_y = floatEdit("FE_y", "Působiště z :", tl::kLengthQuantity, TTLZadanaSila::kBodRange);

  BB_Pridej = new QPushButton(QString::fromUtf8("&Přidej"), this);
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_OK = new QPushButton(QString::fromUtf8("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QString::fromUtf8("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  for (QPushButton* b : {BB_Pridej, BB_OK, BB_Storno}) b->resize(80, 27);
  BB_Storno->move(width() - 5 - BB_Storno->width(), 180);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void TQL_ZadanaSila::Setup(std::int32_t AMode, const IO_ZadanaSila_Rec& Record, std::int32_t AIndex) {
  Mode = AMode;
  Index = AIndex;
  setWindowTitle(QString::fromStdString(ZadanaSilaCaption(Mode)));
  const int y = BB_Storno->y();
  if (Mode == 1 || Mode == 3) {
    if (Mode == 3) BB_Pridej->setText(QString::fromUtf8("&Vsuň"));
    TE_Nazev->setText(QString::fromStdString(Record.Nazev));
    FE_Fx->SetValue(Record.Fx);
    FE_Fy->SetValue(Record.Fz);
    FE_x->SetValue(Record.x);
    FE_y->SetValue(Record.z);
    BB_OK->hide();
    BB_Pridej->show();
    BB_Pridej->setDefault(true);
    BB_Pridej->move(BB_Storno->x() - 5 - BB_Pridej->width(), y);
  } else if (Mode == 2) {
    TTLFaze* stage = Panel ? Panel->ForcesStage() : nullptr;
    if (!stage || !stage->GetZadaneSily().ValidIndex(Index)) RaiseInternalError(kUnit, 3);
    const TTLZadanaSila& f = *stage->GetZadaneSily().GetSila(Index);
    TE_Nazev->setText(QString::fromStdString(f.Nazev));
    FE_Fx->SetValue(f.Fx);
    FE_Fy->SetValue(f.Fz);
    FE_x->SetValue(f.Bod.X);
    FE_y->SetValue(f.Bod.Y);
    BB_OK->show();
    BB_Pridej->hide();
    BB_OK->move(BB_Storno->x() - 5 - BB_OK->width(), y);
  } else {
    RaiseInternalError(kUnit, 2);
  }
}

bool TQL_ZadanaSila::CheckNonZero() {
  if (std::fabs(FE_Fx->Value()) > 1e-6 || std::fabs(FE_Fy->Value()) > 1e-6) return true;
  AppMessage("Je zadána nulová hodnota zadané síly!", mkError, mbOK);
  FE_Fx->setFocus();
  return false;
}

void TQL_ZadanaSila::BB_PridejClick() {
  if (Mode != 1 && Mode != 3) return;
  if (!CheckControlsValid(this) || !CheckNonZero()) return;
  TTLFaze* stage = Panel ? Panel->ForcesStage() : nullptr;
  if (!stage) return;
  auto force = std::make_unique<TTLZadanaSila>();
  force->Nazev = TE_Nazev->text().toStdString();
  force->Fx = FE_Fx->Value();
  force->Fz = FE_Fy->Value();
  force->Bod = TXYPt{FE_x->Value(), FE_y->Value()};
  if (LayerZadaneSily) LayerZadaneSily->Invalidate();
  TTLZadanaSilaList& list = stage->GetZadaneSily();
  if (Mode == 1) {
    stage->SetZadanaSila(-1, force.release());
    Panel->ForceRowInserted(list.GetCount() - 1, true);
  } else {
    // A position past the end appends rather than failing inside the list.
    const std::int32_t at = std::clamp(Index, list.GetBaseIndex(), list.GetLastIndex() + 1);
    stage->SetZadanaSila(at, force.release());
    Panel->ForceRowInserted(at - list.GetBaseIndex(), false);
  }
  if (LayerZadaneSily) LayerZadaneSily->Refresh();
  TE_Nazev->setText(QString::fromStdString(NextName(stage)));
  TE_Nazev->setFocus();
}

void TQL_ZadanaSila::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!CheckControlsValid(this)) return;
    TTLFaze* stage = Panel ? Panel->ForcesStage() : nullptr;
    if (Mode == 2 && stage && stage->GetZadaneSily().ValidIndex(Index)) {
      TTLZadanaSila& f = *stage->GetZadaneSily().GetSila(Index);
      f.Nazev = TE_Nazev->text().toStdString();
      f.Fx = FE_Fx->Value();
      f.Fz = FE_Fy->Value();
      f.Bod = TXYPt{FE_x->Value(), FE_y->Value()};
      stage->ZadanaSilaChanged(Index);
      if (LayerZadaneSily) LayerZadaneSily->Refresh();
      Panel->ForceRowChanged(Index - stage->GetZadaneSily().GetBaseIndex());
    }
  }
  QDialog::done(Result);
}

void TQL_ZadanaSila::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  TE_Nazev->setFocus();
}

namespace {

bool Run(IZadaneSilyPanel* Panel, std::int32_t Mode, const IO_ZadanaSila_Rec& Record, std::int32_t Index) {
  try {
    TQL_ZadanaSila dialog;
    dialog.Panel = Panel;
    dialog.Setup(Mode, Record, Index);
    PlaceFormAtPoint(&dialog, Panel->TableBottomLeft(), Panel->TableTopLeft());
    return dialog.exec() == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool ShowNewForceDialog(const IO_ZadanaSila_Rec& Record, IZadaneSilyPanel* Panel) { return Run(Panel, 1, Record, 0); }

bool ShowInsertForceDialog(const IO_ZadanaSila_Rec& Record, IZadaneSilyPanel* Panel, std::int32_t Position) {
  return Run(Panel, 3, Record, Position);
}

bool ShowEditForceDialog(std::int32_t Index, IZadaneSilyPanel* Panel) { return Run(Panel, 2, {}, Index); }
