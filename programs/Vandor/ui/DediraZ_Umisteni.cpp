/*
 * Shows the beam's corner in two edits and moves the beam as soon as valid values are typed.
 * SetDocument loads the edits with Updating raised, which keeps their change handler from writing
 * the values back. ValueChanged goes the other way: it stores the corner, tells the document,
 * renews the range of X and redraws the layer. Showing the frame and Refresh both reload through
 * SetDocument.
 */
#include "DediraZ_Umisteni.h"

#include "Dedira_Base.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

using namespace velt;

TSubForm_DediraUmisteni::TSubForm_DediraUmisteni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_DediraUmisteni"));
  setWindowTitle(QStringLiteral("Nastavení"));
  setMinimumSize(335, 105);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Umístění nosníku"), this);
  layout->addWidget(group);
  layout->addStretch();
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel(QStringLiteral("Levý dolní roh nosníku:"), group), 0, 0, 1, 3);
  const QString unit = QString::fromStdString(BracketedUnit(ql_unit::kMainLength));
  auto edit = [group](const char* Name) {
    auto* e = new TFloatEdit(group);
    e->setObjectName(QLatin1String(Name));
    // A coordinate either way within the length's bound; X within the world as well.
    QuantityEntry(e, ql_unit::kMainLength, {.Places = 11, .DecPlaces = 2});
    // An emptied field fails the range check, so it does not move the beam.
    e->AttrRange()->SetAllowEmpty(false);
    return e;
  };
  FE_X = edit("FE_X");
  FE_Z = edit("FE_Z");
  grid->addWidget(new QLabel(QStringLiteral("X :"), group), 1, 0);
  grid->addWidget(FE_X, 1, 1);
  grid->addWidget(new QLabel(unit, group), 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Z :"), group), 2, 0);
  grid->addWidget(FE_Z, 2, 1);
  grid->addWidget(new QLabel(unit, group), 2, 2);
  for (TFloatEdit* e : {FE_X, FE_Z})
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Updating) ValueChanged();
    };
}

void TSubForm_DediraUmisteni::UpdateRange() {
  if (!Document) return;
  double xmin = 0, xmax = 0;
  Document->GetWorldRange(xmin, xmax);
  const TDediraUsekList& list = Document->GetUseky();
  // The upper limit leaves room for the beam's length: in a world from -5 to 20 a beam 6 long may
  // start between -5 and 14.
  QuantityEntry(FE_X, ql_unit::kMainLength,
                {.KeepFormat = true, .Range = TFieldRange{xmin, xmax - std::fabs(list.EndX - list.StartX)}});
}

void TSubForm_DediraUmisteni::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TDediraBase*>(Value);
  // Null or a document of another type leaves Document null, and the handlers then return early.
  if (!Document) return;
  const velt::ScopedFlag updatingGuard(Updating);
  FE_X->SetValue(Document->GetUseky().Pocatek.X);
  // The Z shown to the user is kept in the Y of the origin.
  FE_Z->SetValue(Document->GetUseky().Pocatek.Y);
  UpdateRange();
}

void TSubForm_DediraUmisteni::ValueChanged() {
  if (!Document) return;
  // Only values that pass the edits' own checks move the beam.
  if (!FE_X->PassesChecks(ecFormat | ecRange) || !FE_Z->PassesChecks(ecFormat | ecRange)) return;
  TDediraUsekList& list = Document->GetUseky();
  list.Pocatek = TXYPt{FE_X->Value(), FE_Z->Value()};
  Document->GeometryChanged();
  // Worked out after GeometryChanged, from the list as it stands then.
  UpdateRange();
  if (Layer) {
    Layer->Invalidate();
    Layer->Refresh();
  }
}

void TSubForm_DediraUmisteni::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Picks up a corner changed elsewhere while the frame was hidden.
  SetDocument(Document);
}

void TSubForm_DediraUmisteni::Refresh() { SetDocument(Document); }
