/*
 * Builds the settings pages as a grid of rows, bound by pointer to flags and colours inside the
 * layer's settings. LoadControls copies the settings into the widgets and StoreControls copies
 * them back; a click or a new line width goes through CheckClick, which redraws the layer around
 * that store. The base class runs this cycle and asks the page for its layer, document, extra
 * fields and rule of dependent rows. Updating marks a load in progress, so that values set by the
 * program are not taken for input.
 */
#include "TLN_Pages.h"

#include "Dlg_Barvy.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "TL_Base.h"
#include "VGLUtil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace velt;

TSettingsRowsPage::TSettingsRowsPage(QWidget* Parent, const char* Caption) : QWidget(Parent) {
  Group = new QGroupBox(QString::fromUtf8(Caption), this);
  Group->move(4, 4);
  new QGridLayout(Group);
}

// The row's index in Rows is also its grid row, which lets the pages address rows by number. The
// result refers into the vector and goes stale at the next AddRow, so a caller may keep the widget
// pointers but not the reference. Flags and Colour are kept as given and must outlive the page.
TSettingsRowsPage::TRow& TSettingsRowsPage::AddRow(const char* Caption, TDrawFlags* Flags, TColor* Colour) {
  auto* grid = static_cast<QGridLayout*>(Group->layout());
  const int r = static_cast<int>(Rows.size());
  TRow row;
  row.Label = new QLabel(QString::fromUtf8(Caption), Group);
  grid->addWidget(row.Label, r, 0);
  row.Flags = Flags;
  row.Value = Colour;
  if (Flags) {
    row.Check = new QCheckBox(QStringLiteral("Kreslit"), Group);
    grid->addWidget(row.Check, r, 1);
    connect(row.Check, &QCheckBox::clicked, this, [this] { CheckClick(); });
  }
  if (Colour) {
    row.Colour = new QPushButton(Group);
    row.Colour->setFixedSize(40, 22);
    grid->addWidget(row.Colour, r, 2);
    connect(row.Colour, &QPushButton::clicked, this, [this, Colour] { ChooseColor(*Colour); });
  }
  Rows.push_back(row);
  return Rows.back();
}

// The guard stops CheckClick when setting a value fires a field's change handler, which would
// otherwise store a half-loaded page. UpdateEnabling comes last because it reads the boxes just
// set; what it unticks reaches the flags only with the next StoreControls.
void TSettingsRowsPage::LoadControls() {
  const velt::ScopedFlag updatingGuard(Updating);
  for (const TRow& r : Rows) {
    if (r.Check) r.Check->setChecked(r.Flags->Always);
    if (r.Colour) SetColorButtonGlyph(r.Colour, *r.Value);
  }
  LoadExtra();
  UpdateEnabling();
}

void TSettingsRowsPage::StoreControls() {
  for (const TRow& r : Rows)
    if (r.Check) r.Flags->Always = r.Check->isChecked();
  StoreExtra();
  if (TQLBase* doc = PageDocument()) doc->SetModified(true);
}

// Invalidate is called while the old settings still stand, Refresh once the new ones are stored.
// UpdateEnabling precedes StoreControls so that the boxes it unticks are stored in the same pass.
void TSettingsRowsPage::CheckClick() {
  if (Updating) return;
  if (auto* layer = PageLayer()) layer->Invalidate();
  UpdateEnabling();
  StoreControls();
  if (auto* layer = PageLayer()) layer->Refresh();
}

void TSettingsRowsPage::ChooseColor(TColor& Colour) {
  if (!ExecuteDlgBarva(Colour, this)) return;
  if (auto* layer = PageLayer()) layer->Invalidate();
  LoadControls();
  if (auto* layer = PageLayer()) layer->Refresh();
  if (TQLBase* doc = PageDocument()) doc->SetModified(true);
}

void TSettingsRowsPage::paintEvent(QPaintEvent* Event) {
  QWidget::paintEvent(Event);
  if (!Updating) LoadControls();
}

void TSettingsRowsPage::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  Group->resize(width() - 8, Group->sizeHint().height());
}

// --- terrain ---------------------------------------------------------------------------------------

TSubForm_NastaveniRiruz::TSubForm_NastaveniRiruz(TLayer_Riruz* ALayer, QWidget* Parent)
    : TSettingsRowsPage(Parent, "Kreslení terénu"), Layer(ALayer) {
  TNastaveniRiruz& s = *Layer->Settings;
  CB_KreslitRiruz = AddRow("Vuver :", &s.KreslitRiruz, &s.BarvaRiruz).Check;
  CB_KreslitKoty = AddRow("Kóty :", &s.KreslitKoty, &s.BarvaRiruzKoty).Check;
  auto* grid = static_cast<QGridLayout*>(Group->layout());
  LA_TlCary = new QLabel(QString::fromUtf8("Tl. čáry :"), Group);
  FE_TlCary = new TFloatEdit(Group);
  FE_TlCary->AttrFormat()->SetPlaces(11);
  FE_TlCary->AttrFormat()->SetDecPlaces(1);
  // A pen's width on paper, in millimetres whatever the model's units: a plain number in its range.
  velt::QuantityEntry(FE_TlCary, velt::ql_unit::kRatio2,
                      {.KeepFormat = true, .Range = velt::FieldRange(velt::kLineWidthRange), .AllowEmpty = false});
  FE_TlCary->SetExitChecks(ecFormat | ecRange);
  FE_TlCary->OnChangedValue = [this](TCustomTextEdit*) { CheckClick(); };
  grid->addWidget(LA_TlCary, 2, 0);
  grid->addWidget(FE_TlCary, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("[mm]"), Group), 2, 2);
}

TQLBase* TSubForm_NastaveniRiruz::PageDocument() const { return Layer->Document; }
void TSubForm_NastaveniRiruz::LoadExtra() { FE_TlCary->SetValue(Layer->Settings->TlCary); }
void TSubForm_NastaveniRiruz::StoreExtra() { Layer->Settings->TlCary = FE_TlCary->Value(); }

// Unticking the terrain line also unticks its dimensions. CheckClick stores that result, so
// ticking the line again does not bring the dimensions back.
void TSubForm_NastaveniRiruz::UpdateEnabling() {
  const bool on = CB_KreslitRiruz->isChecked();
  if (!on) CB_KreslitKoty->setChecked(false);
  SetControlsEnabled(on, {LA_TlCary, FE_TlCary, Rows[1].Label, CB_KreslitKoty, Rows[0].Colour, Rows[1].Colour});
}

// --- water -----------------------------------------------------------------------------------------

TSubForm_NastaveniVoda::TSubForm_NastaveniVoda(TLayer_Voda* ALayer, QWidget* Parent)
    : TSettingsRowsPage(Parent, "Kreslení vody"), Layer(ALayer) {
  // UpdateEnabling finds these rows by position, from 0 for the levels to 7 for the polygon fill,
  // so a row moved or inserted here needs the numbers there changed too.
  TNastaveniVoda& s = *Layer->Settings;
  AddRow("Hladiny :", &s.KreslitHladiny, &s.BarvaHladiny);
  AddRow("Kóty :", &s.KreslitKoty, &s.BarvaKoty);
  AddRow("Gradient :", &s.KreslitGradient, &s.BarvaGradient);
  AddRow("Tlak vody :", &s.KreslitTlakVody, &s.BarvaTlakVody);
  AddRow("Značky bodů :", &s.KreslitZnackyBodu, &s.BarvaZnackyBodu);
  AddRow("Popis bodů :", &s.KreslitPopisBodu, &s.BarvaPopisBodu);
  AddRow("Stupnice :", &s.KreslitStupnici, &s.BarvaStupnice);
  AddRow("Výplň polygonu :", &s.KreslitFillPolygonu, &s.BarvaFillPolygonu);
}

TQLBase* TSubForm_NastaveniVoda::PageDocument() const { return Layer->Document; }

void TSubForm_NastaveniVoda::UpdateEnabling() {
  const TRow &levels = Rows[0], &dims = Rows[1], &gradient = Rows[2], &pressure = Rows[3], &markers = Rows[4],
             &labels = Rows[5];
  if (!levels.Check->isChecked()) dims.Check->setChecked(false);
  SetControlsEnabled(levels.Check->isChecked(), {levels.Colour, dims.Label, dims.Check, dims.Colour});
  SetControlsEnabled(gradient.Check->isChecked(), {gradient.Colour});
  const bool diagram = pressure.Check->isChecked();
  std::vector<QWidget*> rows{pressure.Colour};
  // Rows 4 to 7 hang on the pressure diagram: with it off they are unticked and disabled. That
  // includes the labels in row 5, so the step below then finds them unticked as well.
  for (std::size_t i = 4; i < 8; ++i) {
    if (!diagram) Rows[i].Check->setChecked(false);
    rows.insert(rows.end(), {Rows[i].Label, Rows[i].Check, Rows[i].Colour});
  }
  SetControlsEnabled(diagram, TControlList(rows));
  // The point markers go with the point labels only.
  if (!labels.Check->isChecked()) markers.Check->setChecked(false);
  // Has to come after the loop, which enables row 4 for the diagram alone. With the diagram on and
  // the labels off, this call disables the marker row and the labels' colour again.
  SetControlsEnabled(labels.Check->isChecked() && diagram,
                     {labels.Colour, markers.Label, markers.Check, markers.Colour});
}

// --- front face ------------------------------------------------------------------------------------

TSubForm_NastaveniOdporNaLici::TSubForm_NastaveniOdporNaLici(TLayer_OdporNaLici* ALayer, QWidget* Parent)
    : TSettingsRowsPage(Parent, "Kreslení odporu na líci"), Layer(ALayer) {
  TNastaveniOdporNaLici& s = *Layer->Settings;
  // The soil row has no colour button and the edge row no check box, so Rows[0].Colour and
  // Rows[2].Check are null and UpdateEnabling must leave them out.
  AddRow("Zemina :", &s.KreslitZeminu, nullptr);
  AddRow("Kóty :", &s.KreslitKoty, &s.BarvaKotaOdporNaLici);
  AddRow("Okraj :", nullptr, &s.BarvaOkraje);
}

TQLBase* TSubForm_NastaveniOdporNaLici::PageDocument() const { return Layer->Document; }

void TSubForm_NastaveniOdporNaLici::UpdateEnabling() {
  const bool on = Rows[0].Check->isChecked();
  if (!on) Rows[1].Check->setChecked(false);
  SetControlsEnabled(on, {Rows[1].Label, Rows[1].Check, Rows[1].Colour, Rows[2].Label, Rows[2].Colour});
}
