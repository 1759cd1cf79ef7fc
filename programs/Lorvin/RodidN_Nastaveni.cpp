/*
 * Edits a drawing layer's settings in place, through the raw pointers that each table row carries,
 * so the settings must outlive the page. The derived constructors supply the tables; the base
 * constructor builds the grid and connects its signals. LoadControls copies settings into the
 * widgets and StoreControls copies flags and pen width back, while a chosen colour is written
 * straight from its button's handler. Changed follows an edit, and Loading is set while the
 * widgets are being filled.
 */
#include "RodidN_Nastaveni.h"

#include "Dlg_Barvy.h"
#include "QL_Base.h"
#include "RCEdits.h"
#include "RodidZ_Geometrie.h"
#include "RodidZ_Vypocet.h"
#include "VGLUtil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

TSubForm_NastaveniRodid::TSubForm_NastaveniRodid(const QString& Group, TQelLayer* ALayer, TQLBase* ADocument,
                                                 std::vector<TRow> ARows, double* APenWidth, QWidget* Parent)
    : QWidget(Parent), Layer(ALayer), Document(ADocument), Rows(std::move(ARows)), PenWidth(APenWidth) {
  auto* layout = new QVBoxLayout(this);
  GB_Group = new QGroupBox(Group, this);
  layout->addWidget(GB_Group);
  layout->addStretch();
  auto* grid = new QGridLayout(GB_Group);
  // The click handler copies the Colour pointer, since it runs after this constructor's locals are
  // gone.
  auto colourButton = [&](std::int32_t* Colour, int Line) {
    auto* button = new QPushButton(GB_Group);
    button->setFixedSize(44, 24);
    grid->addWidget(button, Line, 2);
    Buttons.push_back(button);
    connect(button, &QPushButton::clicked, this, [this, Colour] {
      // The dialog works on a copy, so cancelling leaves the stored colour as it was.
      TColor c = *Colour;
      if (!ExecuteDlgBarva(c, this)) return;
      *Colour = c;
      LoadControls();
      Changed();
    });
  };
  int line = 0;
  for (const TRow& row : Rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(row.Label), GB_Group), line, 0);
    QCheckBox* check = nullptr;
    if (row.Flag) {
      check = new QCheckBox(QStringLiteral("Kreslit"), GB_Group);
      grid->addWidget(check, line, 1);
      connect(check, &QCheckBox::clicked, this, [this] {
        if (Loading) return;
        StoreControls();
        Changed();
      });
    }
    // Pushed even when null, so that Checks, Buttons and Rows share one index.
    Checks.push_back(check);
    colourButton(row.Colour, line);
    ++line;
  }
  // Here line is one past the last row: five geometry rows take 0 to 4 and the pen width goes to
  // 5.
  if (PenWidth) {
    FE_TlCaryOtvory = new TFloatEdit(GB_Group);
    FE_TlCaryOtvory->setObjectName(QStringLiteral("FE_TlCaryOtvory"));
    FE_TlCaryOtvory->AttrFormat()->SetPlaces(11);
    FE_TlCaryOtvory->AttrFormat()->SetDecPlaces(1);
    FE_TlCaryOtvory->AttrRange()->SetMin(0);
    // Zero itself is refused, so the accepted widths are above 0 and up to 10.
    FE_TlCaryOtvory->AttrRange()->SetIncludeMin(false);
    FE_TlCaryOtvory->AttrRange()->SetMax(10);
    FE_TlCaryOtvory->AttrRange()->SetAllowEmpty(false);
    grid->addWidget(new QLabel(QString::fromUtf8("Tl. čáry :"), GB_Group), line, 0);
    grid->addWidget(FE_TlCaryOtvory, line, 1);
    grid->addWidget(new QLabel(QStringLiteral("[mm]"), GB_Group), line, 2);
    FE_TlCaryOtvory->OnChangedValue = [this](TCustomTextEdit*) {
      // Filling the edit from LoadControls must not count as a user's change and mark the document
      // modified.
      if (Loading) return;
      StoreControls();
      Changed();
    };
  }
  // Comes last, because LoadControls indexes a check slot and a button for each row.
  LoadControls();
}

void TSubForm_NastaveniRodid::LoadControls() {
  Loading = true;
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    if (Checks[i]) Checks[i]->setChecked(Rows[i].Flag->Always);
    velt::SetColorButtonGlyph(Buttons[i], *Rows[i].Colour);
  }
  if (FE_TlCaryOtvory) FE_TlCaryOtvory->SetValue(*PenWidth);
  Loading = false;
}

void TSubForm_NastaveniRodid::StoreControls() {
  for (std::size_t i = 0; i < Rows.size(); ++i)
    if (Checks[i]) Rows[i].Flag->Always = Checks[i]->isChecked();
  if (FE_TlCaryOtvory) *PenWidth = FE_TlCaryOtvory->Value();
}

// Both pointers may be null; the matching notice is then left out.
void TSubForm_NastaveniRodid::Changed() {
  if (Document) Document->SetModified(true);
  if (Layer) Layer->Refresh();
}

// Reloading at a paint picks up settings altered elsewhere; while the pen edit has the focus, the
// flags and colours are not reloaded either.
void TSubForm_NastaveniRodid::paintEvent(QPaintEvent* Event) {
  // A focused edit keeps what the user is typing.
  if (!FE_TlCaryOtvory || !FE_TlCaryOtvory->hasFocus()) LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniRodid::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // The group stays 8 pixels narrower than the page, 300 giving 292, and its width cannot go
  // negative.
  GB_Group->setFixedWidth(std::max(0, Event->size().width() - 8));
}

// ALayer is dereferenced to build the table, so it must not be null here, although the base class
// allows a null Layer.
TSubForm_NastaveniRodidGeometrie::TSubForm_NastaveniRodidGeometrie(TLayer_RodidGeometrie* ALayer, TQLBase* ADocument,
                                                                   QWidget* Parent)
    : TSubForm_NastaveniRodid(QString::fromUtf8("Kreslení geometrie výrubu"), ALayer, ADocument,
                              {{"Celkové kóty :", &ALayer->Settings->KreslitCelkoveKoty, &ALayer->Settings->BarvaCelkovaKota},
                               {"Podrobné kóty :", &ALayer->Settings->KreslitPodrobneKoty,
                                &ALayer->Settings->BarvaPodrobnaKota},
                               {"Vuver :", &ALayer->Settings->KreslitRiruz, &ALayer->Settings->BarvaRiruz},
                               {"Otvory :", &ALayer->Settings->KreslitOtvory, &ALayer->Settings->BarvaOtvory},
                               {"Okraj :", nullptr, &ALayer->Settings->BarvaOkraje}},
                              &ALayer->Settings->TlCaryOtvory, Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniRodidGeometrie"));
}

// The flags and the pen width are all null, so StoreControls has nothing to write on this page.
TSubForm_NastaveniRodidVypocet::TSubForm_NastaveniRodidVypocet(TLayer_RodidVypocet* ALayer, TQLBase* ADocument,
                                                               QWidget* Parent)
    : TSubForm_NastaveniRodid(QString::fromUtf8("Kreslení smykové plochy"), ALayer, ADocument,
                              {{"Kotlina :", nullptr, &ALayer->Settings->BarvaKotlina},
                               {"Hodnoty :", nullptr, &ALayer->Settings->BarvaHodnoty},
                               {"Celkové kóty :", nullptr, &ALayer->Settings->BarvaCelkovaKota},
                               {"Značka bodu :", nullptr, &ALayer->Settings->BarvaZnackaBodu},
                               {"Přitížení :", nullptr, &ALayer->Settings->BarvaPritizeni},
                               {"Inflexní bod :", nullptr, &ALayer->Settings->BarvaInflexniBod}},
                              nullptr, Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniRodidVypocet"));
}
