#include "BrenzoZ_Kontakty.h"

#include "BrenzoZ_Dlg_1Kontakt.h"
#include "Brenzo_Base.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_FRA_Kontakt.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_SupportDraw.h"
#include "Brenzo_Vysledky.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "RCHooks.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace velt::brenzo {

namespace {

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Kontakty::StaticClass());
  return true;
}();

// The pens of the contacts (mm): the current and the selected contact on the active layer stand
// out; a contact left out of the stage's analysis is a hairline.
constexpr double kPenCurrent = 1.2, kPenSelected = 1.6, kPenOther = 0.8, kPenInactive = 0.1;
// The shared line styles of a contact taken into the analysis and of one left out.
constexpr std::int32_t kContactStyle = 2, kInactiveContactStyle = 3;

TBrenzo_Kontakt* ListItem(TBrenzo_KontaktList* List, std::int32_t Item) {
  if (!List || Item < 0 || Item >= List->GetCount()) return nullptr;
  return List->GetItem(List->GetBaseIndex() + Item);
}

}  // namespace

// --- Layer ---------------------------------------------------------------------------------------

TLayer_Kontakty::TLayer_Kontakty(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoPickedItems(Adapter), Settings(std::make_unique<TNastaveniKontakty>()) {
  (void)unitStarted;
  SetItemClass(icDontCare);
}

TBrenzo_KontaktList* TLayer_Kontakty::GetContactList() const {
  if (Context != 0 && Context != 1) RaiseInternalError(kKontaktyUnit, 9);
  const TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  if (!stage) return nullptr;
  return Context == 0 ? stage->Kontakty.get() : stage->KontaktySit.get();
}

TBrenzo_DediraPrvekList* TLayer_Kontakty::GetBeamList() const {
  if (Context != 0 && Context != 1) RaiseInternalError(kKontaktyUnit, 11);
  const TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  if (!stage) return nullptr;
  return Context == 0 ? stage->Dediray.get() : stage->DediraySit.get();
}

TBrenzo_Kontakt* TLayer_Kontakty::Contact(std::int32_t Item) const { return ListItem(GetContactList(), Item); }

std::int32_t TLayer_Kontakty::ItemTotal() const {
  const TBrenzo_KontaktList* list = GetContactList();
  return list ? list->GetCount() : 0;
}

std::uint8_t TLayer_Kontakty::ItemFlags(std::int32_t Item) const {
  const TBrenzo_Kontakt* k = Contact(Item);
  return k ? k->PriznakyKontaktu : 0;
}

void TLayer_Kontakty::SetItemFlags(std::int32_t Item, std::uint8_t Flags) {
  if (TBrenzo_Kontakt* k = Contact(Item)) k->PriznakyKontaktu = Flags;
}

void TLayer_Kontakty::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TBrenzo_Kontakt* contact = Contact(Item);
  if (!contact || !IsDrawn(Settings->KreslitLinie)) return;
  const std::uint8_t flags = contact->PriznakyKontaktu;
  const TItemLook look = ItemLook(Active(), flags);
  const bool activeLayer = Active() && !DrawingSettingsModeActive();
  double pen = kPenOther;
  if (activeLayer && (flags & kItemSelect))
    pen = kPenSelected;
  else if (activeLayer && (flags & kItemFocus))
    pen = kPenCurrent;
  const bool leftOut = Context == 1 && !contact->Aktivni;
  if (leftOut && !(activeLayer && (flags & kItemFocus))) pen = kPenInactive;
  const TColor colour = look.Of(static_cast<TColor>(Settings->BarvaLinie));
  World->SetPenStyle(psSolid);
  World->SetPenColor(colour);
  World->SetTextFontColor(colour);
  World->SetPenWidth(TUnitsValue{pen, unMM});
  // A patterned line strokes in the world's text colour, its strokes as wide as the text height.
  World->SetTextColor(colour);
  World->SetTextHeight(TUnitsValue{pen, unMM});
  DrawOffsetLine(*World, *contact, &SharedLineStyle(leftOut ? kInactiveContactStyle : kContactStyle), 0);
  // The ends carry no number of their own: the numbers switch shows nothing for them.
  std::uint8_t parts = 0;
  if (IsDrawn(Settings->KreslitZnacky)) parts |= 1;
  if (look.Texts && IsDrawn(Settings->KreslitPopis)) parts |= 4;
  const TSymbolColors colours =
      MakeSymbolColors4(look.Of(static_cast<TColor>(Settings->BarvaZnacky)),
                        look.Of(static_cast<TColor>(Settings->BarvaPopisu)), colour,
                        look.Of(static_cast<TColor>(Settings->BarvaCisla)));
  World->SetPenWidth(TUnitsValue{0.1, unMM});
  const bool circle = contact->GeometrickyTyp == TBrenzo_LinieBase::kKruznice;
  for (const TXYPt& p : {circle ? contact->Stred : contact->GetStartPoint(), contact->GetEndPoint()}) {
    DrawPointSymbol(*World, XYPtToDisplay(p), 0, TUnitsValue{2.0, unMM}, TUnitsValue{2.0, unMM}, parts, colours,
                    XYPtToText(p, 2), false, 0);
    if (circle) break;
  }
  if (!circle && IsDrawn(Settings->KreslitZacatek))
    DrawLineDirectionArrow(*World, *contact, look.Of(static_cast<TColor>(Settings->BarvaZacatku)));
  DrawDiagrams(*World, *contact);
  World->SetPenStyle(psSolid);
  World->SetPenWidth(TUnitsValue{0.1, unMM});
}

void TLayer_Kontakty::DrawDiagrams(TWorld& World, const TBrenzo_Kontakt& Contact) {
  // No diagrams while the view is dragged or an item is entered with the mouse.
  if (!ResultsShown || !Document || !ResultsShown() || World.Simplified()) return;
  const TBrenzoFaze* stage = Document->GetCurrentStage();
  if (!stage || !stage->Vysledky || !stage->Vysledky->IsComputed()) return;
  const bool hasResults = (Contact.Vysledky[0] && Contact.Vysledky[0]->GetCount() > 0) ||
                          (Contact.Vysledky[1] && Contact.Vysledky[1]->GetCount() > 0);
  const auto* kresba = dynamic_cast<const TBrenzoNastaveniKresby*>(Document->NastaveniKresby.get());
  const TBrenzo_KontaktList* contacts = GetContactList();
  if (!hasResults || !kresba || !contacts) return;
  const TDiagramStyle style = DiagramStyleFromSettings(*kresba);
  const TBrenzo_DediraPrvekList* beams = GetBeamList();
  // The contact stresses are quantities 4 (normal) and 5 (shear) of the element records, 1 and 2
  // of a contact list's maximum.
  for (const auto& [on, quantity] : {std::pair{kresba->KreslitNormNap != 0, 4}, std::pair{kresba->KreslitSmykNap != 0, 5}}) {
    if (!on) continue;
    double max = MaxContactResult(0, quantity - 3, *contacts);
    if (beams) max = std::max(max, MaxBeamResult(0, quantity, *beams));
    DrawLineResultDiagram(World, Contact, quantity, 0, style, kresba->ZkresleniPrubehu, max);
  }
}

bool TLayer_Kontakty::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  const TBrenzo_Kontakt* contact = Contact(Item);
  if (Active() && contact && contact->HitTest(RemoveHeightExaggeration(Pt), World->MMToWorld(3.0))) return true;
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

TXYRect TLayer_Kontakty::GetItemRect(TWorld* World, std::int32_t Item) {
  const TBrenzo_Kontakt* contact = Contact(Item);
  return contact ? LineItemRect(*World, *contact) : TXYRect{0, 0, 0, 0};
}

bool TLayer_Kontakty::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                                     TXYPt Pt) {
  if (auto* panel = dynamic_cast<TSubForm_Kontakty*>(Panel); panel && panel->Mode() > 1)
    RaiseInternalError(kKontaktyUnit, 6);
  return TLayer_BrenzoPickedItems::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_Kontakty::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                        TShiftState Shift, TXYPt Pt) {
  if (auto* panel = dynamic_cast<TSubForm_Kontakty*>(Panel); panel && panel->Mode() > 1)
    RaiseInternalError(kKontaktyUnit, 7);
  return TLayer_BrenzoPickedItems::ItemMouseDblClick(Root, Item, Button, Shift, Pt);
}

void TLayer_Kontakty::EdgeClick(std::int32_t Item) {
  auto* edges = dynamic_cast<TLayer_Hrany*>(PickLayer);
  if (!Document || !edges) return;
  const TBrenzo_LinieBase* edge = edges->Edge(Item);
  if (!edge) return;
  IO_Linie_Rec placement;
  TKontaktRecord values;
  KontaktToRecord(placement, values, nullptr, Document);
  // The edges layer draws the lines exaggerated; the search takes model points.
  if (!PickLine(edge->GetStartPoint(), edge->GetEndPoint(), Item, *Document, placement) || !Panel) return;
  Document->SortTopologyShown(true);
  TBrenzoFaze* stage = Document->GetCurrentStage();
  if (!stage) return;
  TBrenzo_Kontakt probe(Document);
  RecordToKontakt(placement, values, probe);
  std::string text;
  stage->CheckKontakt(probe, -1, text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return;
  }
  ExecutePickedKontakt(placement, values, Panel);
  Panel->UpdateButtons();
}

// --- Panel ---------------------------------------------------------------------------------------

namespace {

TPanelTexts KontaktyTexts() {
  TPanelTexts t;
  t.Name = QStringLiteral("Kontakty");
  t.ItemLabel = QStringLiteral(" Kontakt: ");
  t.ButtonPrefix = QStringLiteral("TB_Kontakt");
  t.GridName = QStringLiteral("CG_Kontakty");
  t.AskOne = "Chcete odstranit kontakt č.: ";
  t.AskMany = "Opravdu odstranit všechny vybrané kontakty (aktuální počet: %d z %d)";
  t.BadRow = "Pozice pro zrušení kontaktu v řádku není správně nastavena\rKončím odstranění kontaktu.";
  return t;
}

std::vector<list_grid::TColumnDef> KontaktyColumns() {
  using C = list_grid::TColumnDef;
  const QString stress = ContactUnitText(kContactStress), reduction = ContactUnitText(kContactReduction);
  return {{QStringLiteral("Aktivní"), QString(), 50, C::kLabel},
          {QStringLiteral("Změna"), QStringLiteral("param."), 50, C::kLabel},
          {QStringLiteral("Model"), QStringLiteral("kontaktu"), 105, C::kLabel},
          {QStringLiteral("Red."), QStringLiteral("par."), 40, C::kLabel},
          {QStringLiteral("c, (δc)"), stress + QStringLiteral(", ") + reduction, 80, C::kLabel},
          {QStringLiteral("μ, (δμ)"), reduction + QStringLiteral(", ") + reduction, 80, C::kLabel},
          {QStringLiteral("Úhel dilat."), QStringLiteral("ψ") + ContactUnitText(kContactAngle), 70, C::kLabel}};
}

QString YesNo(bool Value) { return Value ? QStringLiteral("ANO") : QStringLiteral("NE"); }

}  // namespace

TSubForm_Kontakty::TSubForm_Kontakty(QWidget* Parent)
    : TSubForm_BrenzoItems(Parent, KontaktyTexts(), KontaktyColumns()) {
  setObjectName(QStringLiteral("TSubForm_Kontakty"));
  list_grid::Widget(Grid())->setFixedWidth(540);
  const std::vector<list_grid::TColumnDef> columns = KontaktyColumns();
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) list_grid::SpanHeader(Grid(), c, columns[c].Row0, 1);
  AddEditSelectedButton();
  setMinimumWidth(540 + 130);
  SetMode(0);
}

void TSubForm_Kontakty::SetMode(std::int32_t AMode) {
  FMode = AMode;
  list_grid::SetColumnVisible(Grid(), 0, AMode == 1);
  list_grid::SetColumnVisible(Grid(), 1, AMode == 1);
  UpdateButtons();
}

TBrenzo_KontaktList* TSubForm_Kontakty::GetContactList() const {
  if (FMode != 0 && FMode != 1) RaiseInternalError(kKontaktyUnit, 8);
  const TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  if (!stage) return nullptr;
  return FMode == 0 ? stage->Kontakty.get() : stage->KontaktySit.get();
}

TBrenzo_Kontakt* TSubForm_Kontakty::Contact(std::int32_t Row) const { return ListItem(GetContactList(), Row); }

void TSubForm_Kontakty::UpdateButtons() {
  if (FMode != 0 && FMode != 1) RaiseInternalError(kKontaktyUnit, 5);
  TSubForm_BrenzoItems::UpdateButtons();
  PN_Butt->setVisible(true);
  TP_Edit->setVisible(true);
  if (FMode == 1)
    for (QWidget* w : {static_cast<QWidget*>(BB_Pridat), static_cast<QWidget*>(BB_Odstranit),
                       static_cast<QWidget*>(TB_Add), static_cast<QWidget*>(TB_Del)})
      w->setEnabled(false);
}

list_grid::TCellValue TSubForm_Kontakty::ReadCell(std::int32_t Row, std::int32_t Column) const {
  if (Column < 0 || Column > 6) RaiseInternalError(kKontaktyUnit, 2);
  list_grid::TCellValue v;
  v.Type = list_grid::TCellValue::kText;
  const TBrenzo_Kontakt* k = Contact(Row);
  if (!k) return v;
  const bool strength = k->Model == TBrenzo_Kontakt::kMohrCoulomb || k->Model == TBrenzo_Kontakt::kSawTooth;
  auto bracketed = [](const QString& Text) { return QStringLiteral("(%1)").arg(Text); };
  switch (Column) {
    case 0: v.Text = YesNo(k->Aktivni); break;
    case 1: v.Text = YesNo(k->Zmena); break;
    case 2: v.Text = QString::fromStdString(TBrenzo_Kontakt::ModelName(k->Model)); break;
    case 3: if (strength) v.Text = YesNo(k->Redukce); break;
    case 4:
      if (strength)
        v.Text = k->Redukce ? bracketed(ContactValueText(kContactReduction, k->RedukceC))
                            : ContactValueText(kContactStress, k->Soudrznost);
      break;
    case 5:
      if (strength)
        v.Text = k->Redukce ? bracketed(ContactValueText(kContactReduction, k->RedukceTreni))
                            : ContactValueText(kContactFriction, k->KoefTreni);
      break;
    case 6:
      if (k->Model == TBrenzo_Kontakt::kMohrCoulomb) v.Text = ContactValueText(kContactAngle, k->Dilatance);
      if (k->Model == TBrenzo_Kontakt::kSawTooth) v.Text = bracketed(ContactValueText(kContactAngle, k->Drsnost));
      break;
  }
  return v;
}

void TSubForm_Kontakty::DeleteItem(std::int32_t Row, bool) {
  if (TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr)
    stage->DeleteKontakt(stage->Kontakty->GetBaseIndex() + Row);
}

void TSubForm_Kontakty::ExecuteNew(std::int32_t FromRow) {
  if (FMode != 0) return;
  IO_Linie_Rec placement;
  TKontaktRecord values;
  KontaktToRecord(placement, values, Contact(FromRow), Document);
  ExecuteNewKontakt(placement, values, this);
}

void TSubForm_Kontakty::ExecuteEdit(std::int32_t Row) {
  if (Contact(Row)) ExecuteEditKontakt(this, Row);
}

void TSubForm_Kontakty::ExecuteEditSelected(std::int32_t Row) {
  if (Contact(Row)) ExecuteEditVybraneKontakty(this, Row);
}

}  // namespace velt::brenzo
