/*
 * Builds a grid of check boxes, colour buttons and one offset edit, and keeps it in step with a
 * settings object reached through a plain pointer. Showing the page runs Nacti, which fills the
 * controls while loading_ is raised; a user's change then runs Uloz, which copies the whole page
 * back rather than the one control that moved. Colours take another path: EditColour changes the
 * field directly and calls Nacti to repaint the buttons. Both paths end in Redraw and OnModified.
 * With no Settings assigned, loading, storing and colour editing do nothing.
 */
#include "BrenzoN_VysledkySit.h"

#include "BrenzoZ_Vypocet.h"
#include "Brenzo_NastaveniKresby.h"
#include "Dlg_Barvy.h"
#include "GDESchem.h"
#include "QL_EditLimits.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name repeats the member name, so a box can be found by name from outside. The parent
// matters too: the constructor wires the boxes by searching the children of GB_Sit.
QCheckBox* Check(QWidget* Parent, const char* Name, const QString& Caption) {
  auto* box = new QCheckBox(Caption, Parent);
  box->setObjectName(Name);
  return box;
}

// The button gets no caption; its face stays blank until Nacti paints the colour on it.
QPushButton* ColourButton(QWidget* Parent, const char* Name) {
  auto* button = new QPushButton(Parent);
  button->setObjectName(Name);
  button->setFixedSize(40, 21);
  return button;
}

}  // namespace

// The order counts: the controls come first, then the grid rows that place them, and the signals
// last. A new option needs its box here plus one line each in Nacti and Uloz; the toggle itself is
// connected by the search below.
TSubForm_NastaveniVysledkySit::TSubForm_NastaveniVysledkySit(QWidget* Parent) : QWidget(Parent) {
  setObjectName("TSubForm_NastaveniVysledkySit");
  // The group box follows the page's width less 4 pixels on either side.
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(4, 4, 4, 4);
  GB_Sit = new QGroupBox(this);
  page->addWidget(GB_Sit);
  page->addStretch(1);
  auto* grid = new QGridLayout(GB_Sit);
  // Column 4 takes the spare width, so the caption, the two box columns and the colour column stay
  // together at the left.
  grid->setColumnStretch(4, 1);

  CB_KreslitHrany = Check(GB_Sit, "CB_KreslitHrany", QStringLiteral("Kreslit"));
  CB_KreslitPopisHrany = Check(GB_Sit, "CB_KreslitPopisHrany", QStringLiteral("Popis"));
  BB_BarvaHranySite = ColourButton(GB_Sit, "BB_BarvaHranySite");
  CB_KreslitPrvkySite = Check(GB_Sit, "CB_KreslitPrvkySite", QStringLiteral("Popis"));
  BB_BarvaPrvkySite = ColourButton(GB_Sit, "BB_BarvaPrvkySite");
  CB_KreslitUzlySite = Check(GB_Sit, "CB_KreslitUzlySite", QStringLiteral("Popis"));
  BB_BarvaUzlySite = ColourButton(GB_Sit, "BB_BarvaUzlySite");
  CB_KreslitUzlyKorig = Check(GB_Sit, "CB_KreslitUzlyKorig", QStringLiteral("Kreslit"));
  CB_PopisUzlyKorig = Check(GB_Sit, "CB_PopisUzlyKorig", QStringLiteral("Popis"));
  BB_BarvaUzlyKorig = ColourButton(GB_Sit, "BB_BarvaUzlyKorig");
  CB_KreslitLinieKorig = Check(GB_Sit, "CB_KreslitLinieKorig", QStringLiteral("Kreslit"));
  CB_PopisLinieKorig = Check(GB_Sit, "CB_PopisLinieKorig", QStringLiteral("Popis"));
  BB_BarvaLinieKorig = ColourButton(GB_Sit, "BB_BarvaLinieKorig");
  CB_KreslitOblastiKorig = Check(GB_Sit, "CB_KreslitOblastiKorig", QStringLiteral("Kreslit"));
  CB_PopisOblastiKorig = Check(GB_Sit, "CB_PopisOblastiKorig", QStringLiteral("Popis"));
  BB_BarvaOblastiKorig = ColourButton(GB_Sit, "BB_BarvaOblastiKorig");
  CB_KreslitBodyDedirau = Check(GB_Sit, "CB_KreslitBodyDedirau", QStringLiteral("Kreslit"));
  CB_PopisBodyDedirau = Check(GB_Sit, "CB_PopisBodyDedirau", QStringLiteral("Popis"));
  BB_BarvaBodyDedirauKorig = ColourButton(GB_Sit, "BB_BarvaBodyDedirauKorig");
  CB_PopisBodyKontaktu = Check(GB_Sit, "CB_PopisBodyKontaktu", QStringLiteral("Popis"));
  BB_BarvaBodyKontaktuKorig = ColourButton(GB_Sit, "BB_BarvaBodyKontaktuKorig");
  CB_KreslitDediray = Check(GB_Sit, "CB_KreslitDediray", QStringLiteral("Kreslit"));
  BB_BarvaDediray = ColourButton(GB_Sit, "BB_BarvaDediray");
  CB_ZacatekLinie = Check(GB_Sit, "CB_ZacatekLinie", QStringLiteral("Začátek"));
  // Uloz takes Value() from this edit without testing for an empty text, which is why an empty
  // entry is ruled out below.
  FE_OdstupOdVrcholu = new TFloatEdit(GB_Sit);
  FE_OdstupOdVrcholu->setObjectName("FE_OdstupOdVrcholu");
  // An offset on the drawing in millimetres, either way, as the result dialog's offset takes it.
  velt::QuantityEntry(FE_OdstupOdVrcholu, velt::ql_unit::kRatio2,
                      {.KeepFormat = true, .Range = velt::FieldRange(TBrenzoNastaveniKresby::kOdstupOdVrcholuRange)});
  FE_OdstupOdVrcholu->AttrRange()->SetAllowEmpty(false);

  // One row per object: its caption, "Kreslit", "Popis" and its colour.
  int row = 0;
  // A null widget leaves its cell empty, so the columns stay aligned for objects that lack a
  // "Kreslit" or "Popis" box. The row counter moves on at the end, so after a call the row just
  // filled is row - 1.
  auto addRow = [&](const QString& Caption, QWidget* Draw, QWidget* Label, QWidget* Colour) {
    grid->addWidget(new QLabel(Caption, GB_Sit), row, 0);
    if (Draw) grid->addWidget(Draw, row, 1);
    if (Label) grid->addWidget(Label, row, 2);
    if (Colour) grid->addWidget(Colour, row, 3);
    ++row;
  };
  addRow(QStringLiteral("Hrany prvků sítě :"), CB_KreslitHrany, CB_KreslitPopisHrany, BB_BarvaHranySite);
  addRow(QStringLiteral("Prvky sítě :"), nullptr, CB_KreslitPrvkySite, BB_BarvaPrvkySite);
  addRow(QStringLiteral("Uzly prvků sítě :"), nullptr, CB_KreslitUzlySite, BB_BarvaUzlySite);
  // This row is laid out by hand because the edit spans both box columns and the unit stands where
  // the other rows have their colour button.
  grid->addWidget(new QLabel(QStringLiteral("Odstup od vrcholu :"), GB_Sit), row, 0);
  grid->addWidget(FE_OdstupOdVrcholu, row, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("mm"), GB_Sit), row, 3);
  ++row;
  addRow(QStringLiteral("Uzly korig. sítě :"), CB_KreslitUzlyKorig, CB_PopisUzlyKorig, BB_BarvaUzlyKorig);
  addRow(QStringLiteral("Linie korig. sítě :"), CB_KreslitLinieKorig, CB_PopisLinieKorig, BB_BarvaLinieKorig);
  // Belongs to the line row just added: that row was number 5, the counter now stands at 6, and
  // row - 1 leads back to 5. Another addRow call slipped in between would move the box to the
  // wrong object.
  grid->addWidget(CB_ZacatekLinie, row - 1, 4);
  addRow(QStringLiteral("Oblasti korig. sítě :"), CB_KreslitOblastiKorig, CB_PopisOblastiKorig, BB_BarvaOblastiKorig);
  addRow(QStringLiteral("Body nosníků :"), CB_KreslitBodyDedirau, CB_PopisBodyDedirau, BB_BarvaBodyDedirauKorig);
  addRow(QStringLiteral("Body kontaktů :"), nullptr, CB_PopisBodyKontaktu, BB_BarvaBodyKontaktuKorig);
  addRow(QStringLiteral("Nosníky :"), CB_KreslitDediray, nullptr, BB_BarvaDediray);

  // Finds every check box placed under GB_Sit so far, so a box created after this loop would stay
  // unconnected and its changes would not be stored.
  for (QCheckBox* box : GB_Sit->findChildren<QCheckBox*>())
    connect(box, &QCheckBox::toggled, this, [this] {
      // Nacti switches the boxes too, and those toggles must not be taken for the user's.
      if (!loading_) Uloz();
    });
  FE_OdstupOdVrcholu->OnChangedValue = [this](TCustomTextEdit*) {
    if (!loading_) Uloz();
  };
  // Pairs each button with a pointer to member, not with the address of a field: Settings is still
  // null while the constructor runs and may be assigned later.
  const std::pair<QPushButton*, std::int32_t TNastaveniVysledkySit::*> colours[] = {
      {BB_BarvaHranySite, &TNastaveniVysledkySit::BarvaHrany},
      {BB_BarvaPrvkySite, &TNastaveniVysledkySit::BarvaPrvky},
      {BB_BarvaUzlySite, &TNastaveniVysledkySit::BarvaUzly},
      {BB_BarvaUzlyKorig, &TNastaveniVysledkySit::BarvaUzlyKorig},
      {BB_BarvaLinieKorig, &TNastaveniVysledkySit::BarvaLinieKorig},
      {BB_BarvaOblastiKorig, &TNastaveniVysledkySit::BarvaOblastiKorig},
      {BB_BarvaBodyDedirauKorig, &TNastaveniVysledkySit::BarvaBodyDedirau},
      {BB_BarvaBodyKontaktuKorig, &TNastaveniVysledkySit::BarvaBodyKontaktu},
      {BB_BarvaDediray, &TNastaveniVysledkySit::BarvaDediray},
  };
  // The lambda copies the member pointer into its own capture, because the table is a local that
  // is gone by the time a button is clicked.
  for (const auto& [button, colour] : colours)
    connect(button, &QPushButton::clicked, this, [this, colour = colour] { EditColour(colour); });
}

// Refills before the base class handles the event, so the page picks up changes made to the shared
// settings while it was hidden.
void TSubForm_NastaveniVysledkySit::showEvent(QShowEvent* Event) {
  Nacti();
  QWidget::showEvent(Event);
}

// The reverse of Uloz for the check boxes and the offset; the colour buttons are filled only here.
void TSubForm_NastaveniVysledkySit::Nacti() {
  if (!Settings) return;
  const TNastaveniVysledkySit& s = *Settings;
  // Needed before the first setChecked. Without it, a box that changes state would run Uloz
  // halfway through, and the controls not yet filled would overwrite the settings with their old
  // contents.
  const velt::ScopedFlag loadingGuard(loading_);
  // Only the Always half of each pair is shown; the other half has no control on this page.
  CB_KreslitHrany->setChecked(s.HranyKreslit.Always);
  CB_KreslitPopisHrany->setChecked(s.HranyPopis.Always);
  CB_KreslitPrvkySite->setChecked(s.PrvkyPopis.Always);
  CB_KreslitUzlySite->setChecked(s.UzlyPopis.Always);
  FE_OdstupOdVrcholu->SetValue(s.OdstupOdVrcholu);
  CB_KreslitUzlyKorig->setChecked(s.UzlyKorigKreslit.Always);
  CB_PopisUzlyKorig->setChecked(s.UzlyKorigPopis.Always);
  CB_KreslitLinieKorig->setChecked(s.LinieKorigKreslit.Always);
  CB_PopisLinieKorig->setChecked(s.LinieKorigPopis.Always);
  CB_KreslitOblastiKorig->setChecked(s.OblastiKorigKreslit.Always);
  CB_PopisOblastiKorig->setChecked(s.OblastiKorigPopis.Always);
  CB_KreslitBodyDedirau->setChecked(s.BodyDedirauKreslit.Always);
  CB_PopisBodyDedirau->setChecked(s.BodyDedirauPopis.Always);
  CB_PopisBodyKontaktu->setChecked(s.BodyKontaktuPopis.Always);
  CB_KreslitDediray->setChecked(s.DedirayKreslit.Always);
  CB_ZacatekLinie->setChecked(s.ZacatekLinie.Always);
  // The buttons hold just a picture of the colour. The value itself stays in the settings, which
  // is why Uloz has no lines for colours.
  velt::SetColorButtonGlyph(BB_BarvaHranySite, s.BarvaHrany);
  velt::SetColorButtonGlyph(BB_BarvaPrvkySite, s.BarvaPrvky);
  velt::SetColorButtonGlyph(BB_BarvaUzlySite, s.BarvaUzly);
  velt::SetColorButtonGlyph(BB_BarvaUzlyKorig, s.BarvaUzlyKorig);
  velt::SetColorButtonGlyph(BB_BarvaLinieKorig, s.BarvaLinieKorig);
  velt::SetColorButtonGlyph(BB_BarvaOblastiKorig, s.BarvaOblastiKorig);
  velt::SetColorButtonGlyph(BB_BarvaBodyDedirauKorig, s.BarvaBodyDedirau);
  velt::SetColorButtonGlyph(BB_BarvaBodyKontaktuKorig, s.BarvaBodyKontaktu);
  velt::SetColorButtonGlyph(BB_BarvaDediray, s.BarvaDediray);
}

// Stores every control whichever one changed, so it relies on Nacti having filled the page first;
// running it on a page not yet loaded would write the controls' initial states.
void TSubForm_NastaveniVysledkySit::Uloz() {
  if (!Settings) return;
  TNastaveniVysledkySit& s = *Settings;
  // A check box sets the "always" half of its pair; the "while active" half stays as it was.
  s.HranyKreslit.Always = CB_KreslitHrany->isChecked();
  s.HranyPopis.Always = CB_KreslitPopisHrany->isChecked();
  s.PrvkyPopis.Always = CB_KreslitPrvkySite->isChecked();
  s.UzlyPopis.Always = CB_KreslitUzlySite->isChecked();
  s.OdstupOdVrcholu = FE_OdstupOdVrcholu->Value();
  s.UzlyKorigKreslit.Always = CB_KreslitUzlyKorig->isChecked();
  s.UzlyKorigPopis.Always = CB_PopisUzlyKorig->isChecked();
  s.LinieKorigKreslit.Always = CB_KreslitLinieKorig->isChecked();
  s.LinieKorigPopis.Always = CB_PopisLinieKorig->isChecked();
  s.OblastiKorigKreslit.Always = CB_KreslitOblastiKorig->isChecked();
  s.OblastiKorigPopis.Always = CB_PopisOblastiKorig->isChecked();
  s.BodyDedirauKreslit.Always = CB_KreslitBodyDedirau->isChecked();
  s.BodyDedirauPopis.Always = CB_PopisBodyDedirau->isChecked();
  s.BodyKontaktuPopis.Always = CB_PopisBodyKontaktu->isChecked();
  s.DedirayKreslit.Always = CB_KreslitDediray->isChecked();
  s.ZacatekLinie.Always = CB_ZacatekLinie->isChecked();
  // Comes after the last assignment, so that the layers are repainted from the complete new
  // settings.
  Redraw();
  // The settings are saved with the document: a change that did not mark it would be lost on
  // closing without the question.
  if (OnModified) OnModified();
}

// The colour dialog works on the settings field itself, so nothing is assigned here, and a
// cancelled dialog returns before any redraw or modified mark. Nacti then repaints the button,
// with the loading flag keeping Uloz out.
void TSubForm_NastaveniVysledkySit::EditColour(std::int32_t TNastaveniVysledkySit::*Colour) {
  if (!Settings) return;
  if (!ExecuteDlgBarva(Settings->*Colour, this)) return;
  Redraw();
  Nacti();
  if (OnModified) OnModified();
}

// Asks each served layer to repaint. Null entries are skipped, so the owner may leave a slot of
// Layers empty.
void TSubForm_NastaveniVysledkySit::Redraw() {
  for (velt::TCustomGDESchemaLayer* layer : Layers)
    if (layer) layer->Invalidate();
}
