/*
 * Shows an abutment's bridge loads as a panel of number edits and as a bearing drawn on the
 * section, both working on the loads record held by the document. A change in an edit runs
 * ValueChanged, Apply and StoreValues, which write the record and redraw the layer. A change to a
 * dimension goes through SetDimensionValue, which writes the record and, if the panel shows the
 * same document, reloads the edits before running the same Apply. The Updating flag keeps that
 * reload from being taken for user input.
 */
#include "VizivZ_Zatizeni.h"
#include "QL_EditLimits.h"

#include "FClasses.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"
#include "Viziv_Base.h"

#include <QLabel>

#include <utility>

using namespace velt;

VELT_DEFINE_CLASS(TNastaveniViziv_Zatizeni, TQelNastaveni)

namespace {

constexpr char kUnit[] = "VizivZ_Zatizeni";

// Registration happens as a side effect of initializing this constant; its value carries no
// information.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniViziv_Zatizeni::StaticClass()});
  RegisterGDESchemaLayer(TLayer_Viziv_Zatizeni::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

}  // namespace

// --- Settings ---------------------------------------------------------------------------------------

TNastaveniViziv_Zatizeni::TNastaveniViziv_Zatizeni() : TNastaveniVizivVrstva(kUnit, 1) {
  (void)unitStarted;
  // Called here because virtual calls made while the base constructor runs cannot reach this
  // class's ColourFields.
  Reset(1);
}

// The two lists match by position: the second pair, 0xFFFFFF and 0x000000, belongs to
// BarvaCelkoveKoty. A new colour needs an entry at the same place in both.
TNastaveniVizivVrstva::TColours TNastaveniViziv_Zatizeni::ColourFields() {
  return {{&BarvaLoziska, &BarvaCelkoveKoty, &BarvaPodrobneKoty},
          {{0xFFFF00, 0xFF0000}, {0xFFFFFF, 0x000000}, {0xFFFF00, 0xFF0000}}};
}

// --- Layer ------------------------------------------------------------------------------------------

TLayer_Viziv_Zatizeni::TLayer_Viziv_Zatizeni(TPolyCollectionAdapter* Adapter)
    : TLayer_Viziv(Adapter), Settings(std::make_unique<TNastaveniViziv_Zatizeni>()) {}

// The eleventh outline point, counted from the list's own base index, so it does not matter
// whether numbering starts at 0 or 1. Without a current stage, or with fewer than 13 points, the
// result is the origin.
TXYPt TLayer_Viziv_Zatizeni::Point11() const {
  TVizivFaze* stage = Document ? Document->GetAktVizivFaze() : nullptr;
  if (!stage || stage->GetKonstrukce().GetObrys().GetCount() < 13) return {0, 0};
  const TXYPtList& outline = stage->GetKonstrukce().GetObrys();
  return outline.GetPoint(outline.GetBaseIndex() + 10);
}

// Needs a document. Vyska is subtracted because smaller Y lies higher on the section: from point
// (1.2, -3.0) with a1 = 0.4 and Vyska = 0.5 the bearing is at (1.6, -3.5).
TXYPt TLayer_Viziv_Zatizeni::Bearing() const {
  const TVizivZatizeni& z = Document->GetZatizeni();
  const TXYPt p = Point11();
  return {p.X + z.a1, p.Y - z.Vyska};
}

void TLayer_Viziv_Zatizeni::DrawBody(TWorld& World) {
  const TXYPt b = Bearing();
  World.SetPenColor(Shown(Settings->BarvaLoziska));
  World.LineXY(dfPen, TXYPt{b.X, Document->GetGeometrie().Rez.k7}, b, false);
  // The radius is given as 0.5 mm and converted to world units, unlike the line, whose ends are
  // model coordinates.
  World.CircleXY(dfPen, b, World.MMToWorld(0.5), false);
}

// DrawItemDimension relies on the Document test here before it reads the loads.
bool TLayer_Viziv_Zatizeni::IsDimensionShown(std::int32_t Item, std::int32_t) {
  return Item == 0 && Document && DimensionsShown(Settings->PodrobneKoty);
}

double TLayer_Viziv_Zatizeni::GetDimensionValue(std::int32_t, std::int32_t Index) {
  const TVizivZatizeni& z = Document->GetZatizeni();
  switch (Index) {
    case 0: return z.a1;
    case 1: return z.Vyska;
    case 2: return z.a2;
    default: RaiseInternalError(kUnit, 3);
  }
}

bool TLayer_Viziv_Zatizeni::DimensionRange(std::int32_t, double& Min, bool& IncludeMin, double& Max,
                                           bool& IncludeMax) {
  // All three dimensions accept zero but must stay below kMaxFieldLength.
  Min = 0, IncludeMin = true, Max = kMaxFieldLength, IncludeMax = false;
  return true;
}

// The load frame's fields of the bearing point.
QString TLayer_Viziv_Zatizeni::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  static const char* const captions[] = {"Umístění a1", "Výška", "Umístění a2"};
  return Index >= 0 && Index <= 2 ? QString::fromUtf8(captions[Index]) : QString();
}

// Null unless the panel shows this layer's document, so a dimension is never paired with an edit
// holding another document's value.
TCustomFloatEdit* TLayer_Viziv_Zatizeni::GetDimensionField(std::int32_t, std::int32_t Index) {
  if (!Frame || Frame->Document != Document || Index < 0 || Index > 2) return nullptr;
  TFloatEdit* const fields[] = {Frame->FE_a1, Frame->FE_Vyska, Frame->FE_a2};
  return fields[Index];
}

void TLayer_Viziv_Zatizeni::SetDimensionValue(std::int32_t, std::int32_t Index, double Value) {
  TVizivZatizeni& z = Document->GetZatizeni();
  // Comes before the change, while the bearing still has its old position; Refresh at the end
  // follows the new one.
  Invalidate();
  switch (Index) {
    case 0: z.a1 = Value; break;
    case 1: z.Vyska = Value; break;
    case 2: z.a2 = Value; break;
    default: RaiseInternalError(kUnit, 2);
  }
  // Loading must precede Apply, because Apply copies every edit back into the record. If a1 goes
  // from 0.40 to 0.55, skipping the load would write the edit's 0.40 over the new value. Apply
  // also marks the document modified, which the other branch has to do itself.
  if (Frame && Frame->Document == Document) {
    Frame->LoadValues();
    Frame->Apply();
  } else {
    Document->SetModified(true);
  }
  Refresh();
}

void TLayer_Viziv_Zatizeni::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  if (!IsDimensionShown(Item, Index)) return;
  const TVizivZatizeni& z = Document->GetZatizeni();
  const TXYPt p = Point11();
  const TColor c = Settings->BarvaPodrobneKoty;
  switch (Index) {
    case 0: DrawDimensionLine(p, {p.X + z.a1, p.Y}, false, c, 2.0); break;
    case 1: DrawDimensionLine({p.X, p.Y - z.Vyska}, p, true, c, 2.0); break;
    // Index 2. The distance a2 is measured from the section's origin towards negative X, not from
    // point 11: a2 = 0.8 gives a line from (0, 0) to (-0.8, 0).
    default: DrawDimensionLine({0, 0}, {-z.a2, 0}, false, c, 1.0); break;
  }
}

// --- Panel ------------------------------------------------------------------------------------------

TSubForm_Viziv_Zatizeni::TSubForm_Viziv_Zatizeni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Viziv_Zatizeni"));
  setWindowTitle(Q("Zatížení"));
  setMinimumSize(625, 145);
  auto label = [this](const char* Text, int X, int Y, int W = 140) {
    auto* l = new QLabel(Q(Text), this);
    l->setGeometry(X, Y, W, 17);
    return l;
  };
  // Each in the range the loads' reader holds it to.
  using Z = TVizivZatizeni;
  // Creates one edit, limits it to Range and connects its changes to ValueChanged. The optional
  // unit label ends 106 pixels right of X, so for the vertical forces at 330 it stops at 436, just
  // before the coefficients at 440.
  auto edit = [this](const char* Name, int X, int Y, int Quantity, const TEntryRange& Range, bool Unit) {
    auto* e = new TFloatEdit(static_cast<QWidget*>(this));
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(X, Y, 70, 21);
    QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = 2, .Range = FieldRange(Range)});
    e->SetCapturedEnter(true);
    e->OnChangedValue = [this](TCustomTextEdit*) { ValueChanged(); };
    if (Unit) {
      auto* u = new QLabel(QString::fromStdString(BracketedUnit(Quantity)), this);
      u->setGeometry(X + 72, Y + 2, 34, 17);
    }
    return e;
  };
  const int L = ql_unit::kMainLength, F = ql_unit::kForce, K = ql_unit::kRatio2;
  label("Zatížení mostu :", 4, 4);
  label("Svislé", 330, 4, 70);
  label("Koef.", 440, 4, 60);
  label("Vodorovné", 520, 4, 90);
  // Top of each row of edits. The larger step to the last row leaves space for its heading, placed
  // 18 pixels above it at 94.
  const int rows[] = {24, 50, 76, 112};
  label("Umístění a1 :", 4, rows[0] + 2, 80);
  FE_a1 = edit("FE_a1", 86, rows[0], L, Z::kDelkaRange, true);
  label("Výška :", 4, rows[1] + 2, 80);
  FE_Vyska = edit("FE_Vyska", 86, rows[1], L, Z::kDelkaRange, true);
  label("Přechodová vavov :", 4, rows[3] - 18);
  label("Umístění a2 :", 4, rows[3] + 2, 80);
  FE_a2 = edit("FE_a2", 86, rows[3], L, Z::kDelkaRange, true);
  label("Stálé", 200, rows[0] + 2, 128);
  label("Nahodilé dlouhodobé", 200, rows[1] + 2, 128);
  label("Nahodilé krátkodobé", 200, rows[2] + 2, 128);
  label("Velikost", 200, rows[3] + 2, 128);
  FE_Stale_Svis = edit("FE_Stale_Svis", 330, rows[0], F, Z::kSvislaRange, true);
  FE_NahodDlouhod_Svis = edit("FE_NahodDlouhod_Svis", 330, rows[1], F, Z::kSvislaRange, true);
  FE_NahodKratkod_Svis = edit("FE_NahodKratkod_Svis", 330, rows[2], F, Z::kSvislaRange, true);
  FE_PrechVavov_Svis = edit("FE_PrechVavov_Svis", 330, rows[3], F, Z::kSvislaRange, true);
  FE_KoefStale = edit("FE_KoefStale", 440, rows[0], K, Z::kKoefRange, false);
  FE_KoefNahodDlouhod = edit("FE_KoefNahodDlouhod", 440, rows[1], K, Z::kKoefRange, false);
  FE_KoefNahodKratkod = edit("FE_KoefNahodKratkod", 440, rows[2], K, Z::kKoefRange, false);
  FE_KoefPrechVavov = edit("FE_KoefPrechVavov", 440, rows[3], K, Z::kKoefRange, false);
  // Horizontal forces may act either way.
  FE_NahodKratkod_Vodor = edit("FE_NahodKratkod_Vodor", 520, rows[2], F, Z::kVodorovnaRange, false);
  FE_PrechVavov_Vodor = edit("FE_PrechVavov_Vodor", 520, rows[3], F, Z::kVodorovnaRange, false);
  // The edits of the coefficient and horizontal columns stand right of another edit: their
  // warnings name them by their row and column.
  const std::pair<TFloatEdit*, const char*> named[] = {
      {FE_KoefStale, "Stálé - koef."},
      {FE_KoefNahodDlouhod, "Nahodilé dlouhodobé - koef."},
      {FE_KoefNahodKratkod, "Nahodilé krátkodobé - koef."},
      {FE_KoefPrechVavov, "Přechodová vavov - koef."},
      {FE_NahodKratkod_Vodor, "Nahodilé krátkodobé - vodorovné"},
      {FE_PrechVavov_Vodor, "Přechodová vavov - vodorovné"}};
  for (const auto& [e, name] : named) e->setAccessibleName(Q(name));
}

// The one table that both LoadValues and StoreValues walk, so an edit left out of it would be
// neither filled nor saved. It takes addresses inside the document's loads: callers check Document
// first and use the list at once.
std::vector<std::pair<TFloatEdit*, double*>> TSubForm_Viziv_Zatizeni::Fields() const {
  TVizivZatizeni& z = Document->GetZatizeni();
  return {{FE_a1, &z.a1},
          {FE_Vyska, &z.Vyska},
          {FE_a2, &z.a2},
          {FE_Stale_Svis, &z.Stale_Svis},
          {FE_KoefStale, &z.KoefStale},
          {FE_NahodDlouhod_Svis, &z.NahodDlouhod_Svis},
          {FE_KoefNahodDlouhod, &z.KoefNahodDlouhod},
          {FE_NahodKratkod_Svis, &z.NahodKratkod_Svis},
          {FE_KoefNahodKratkod, &z.KoefNahodKratkod},
          {FE_NahodKratkod_Vodor, &z.NahodKratkod_Vodor},
          {FE_PrechVavov_Svis, &z.PrechVavov_Svis},
          {FE_KoefPrechVavov, &z.KoefPrechVavov},
          {FE_PrechVavov_Vodor, &z.PrechVavov_Vodor}};
}

// A document of another type becomes null, and LoadValues then leaves the edits as they are.
void TSubForm_Viziv_Zatizeni::SetDocument(TQLBase* ADocument) {
  Document = dynamic_cast<TVizivBase*>(ADocument);
  LoadValues();
}

void TSubForm_Viziv_Zatizeni::LoadValues() {
  if (!Document) return;
  // Without the flag, a change event raised by the first SetValue would reach Apply, which would
  // store the edits not yet loaded over the document's values.
  const velt::ScopedFlag updatingGuard(Updating);
  for (const auto& [edit, field] : Fields()) edit->SetValue(*field);
}

void TSubForm_Viziv_Zatizeni::StoreValues() {
  if (!Document) return;
  for (const auto& [edit, field] : Fields()) *field = edit->Value();
}

void TSubForm_Viziv_Zatizeni::Apply() {
  if (!Document) return;
  // The layer is told before and after the store, since the stored values move the bearing.
  if (Layer) Layer->Invalidate();
  StoreValues();
  Document->SetModified(true);
  if (Layer) Layer->Refresh();
}

void TSubForm_Viziv_Zatizeni::ValueChanged() {
  if (!Updating) Apply();
}

void TSubForm_Viziv_Zatizeni::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Picks up values changed while the panel was hidden.
  LoadValues();
}

// --- Settings page ----------------------------------------------------------------------------------

TSubForm_NastaveniViziv_Zatizeni::TSubForm_NastaveniViziv_Zatizeni(TLayer_Viziv_Zatizeni* Layer, TQLBase* Document,
                                                                   QWidget* Parent)
    : TSubForm_NastaveniRadky(Q("Kreslení zatížení"), Layer, Document,
                              {{"Ložisko:", nullptr, &Layer->Settings->BarvaLoziska},
                               {"Podrobné kóty:", &Layer->Settings->PodrobneKoty, &Layer->Settings->BarvaPodrobneKoty}},
                              Parent) {}
