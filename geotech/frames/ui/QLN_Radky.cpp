#include "QLN_Radky.h"

#include "Dlg_Barvy.h"
#include "QLZ_LayerUi.h"
#include "QL_Base.h"
#include "QL_EditLimits.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

TSubForm_NastaveniRadky::TSubForm_NastaveniRadky(const QString& Group, TQelLayer* ALayer, TQLBase* ADocument,
                                                 std::vector<TRow> ARows, QWidget* Parent)
    : QWidget(Parent), Layer(ALayer), Document(ADocument), Rows(std::move(ARows)) {
  auto* layout = new QVBoxLayout(this);
  GB_Group = new QGroupBox(Group, this);
  layout->addWidget(GB_Group);
  layout->addStretch();
  auto* grid = new QGridLayout(GB_Group);
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const int line = static_cast<int>(i);
    grid->addWidget(new QLabel(QString::fromUtf8(Rows[i].Label), GB_Group), line, 0);
    QCheckBox* check = nullptr;
    if (Rows[i].Flag) {
      check = new QCheckBox(QStringLiteral("Kreslit"), GB_Group);
      grid->addWidget(check, line, 1);
      connect(check, &QCheckBox::clicked, this, [this] {
        if (Loading) return;
        StoreControls();
        Changed();
      });
    }
    Checks.push_back(check);
    // Tall enough for the glyph to show the colour.
    auto* button = new QPushButton(GB_Group);
    button->setFixedSize(44, 24);
    grid->addWidget(button, line, 2);
    Buttons.push_back(button);
    std::int32_t* colour = Rows[i].Colour;
    connect(button, &QPushButton::clicked, this, [this, colour] {
      TColor c = *colour;
      if (!ExecuteDlgBarva(c, this)) return;
      *colour = c;
      LoadControls();
      Changed();
    });
  }
  LoadControls();
}

void TSubForm_NastaveniRadky::AddPenWidth(double* Width) {
  FPenWidth = Width;
  auto* grid = static_cast<QGridLayout*>(GB_Group->layout());
  const int line = static_cast<int>(Rows.size());
  FE_TlCary = new TFloatEdit(GB_Group);
  FE_TlCary->setObjectName(QStringLiteral("FE_TlCary"));
  FE_TlCary->AttrFormat()->SetPlaces(11);
  FE_TlCary->AttrFormat()->SetDecPlaces(1);
  // A pen's width on paper, in millimetres whatever the model's units: a plain number in its range.
  velt::QuantityEntry(FE_TlCary, velt::ql_unit::kRatio2,
                      {.KeepFormat = true, .Range = velt::FieldRange(velt::kLineWidthRange), .AllowEmpty = false});
  grid->addWidget(new QLabel(QString::fromUtf8("Tl. čáry :"), GB_Group), line, 0);
  grid->addWidget(FE_TlCary, line, 1);
  grid->addWidget(new QLabel(QStringLiteral("[mm]"), GB_Group), line, 2);
  FE_TlCary->OnChangedValue = [this](TCustomTextEdit*) {
    if (Loading) return;
    StoreControls();
    Changed();
  };
  LoadControls();
}

void TSubForm_NastaveniRadky::LoadControls() {
  const velt::ScopedFlag loadingGuard(Loading);
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    if (Checks[i]) Checks[i]->setChecked(Rows[i].Flag->Always);
    velt::SetColorButtonGlyph(Buttons[i], *Rows[i].Colour);
  }
  if (FE_TlCary) FE_TlCary->SetValue(*FPenWidth);
}

void TSubForm_NastaveniRadky::StoreControls() {
  for (std::size_t i = 0; i < Rows.size(); ++i)
    if (Checks[i]) Rows[i].Flag->Always = Checks[i]->isChecked();
  if (FE_TlCary) *FPenWidth = FE_TlCary->Value();
}

void TSubForm_NastaveniRadky::Changed() {
  if (Document) Document->SetModified(true);
  if (Layer) Layer->Refresh();
}

void TSubForm_NastaveniRadky::paintEvent(QPaintEvent* Event) {
  // A focused pen width keeps what the user is typing.
  if (!FE_TlCary || !FE_TlCary->hasFocus()) LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniRadky::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  GB_Group->setFixedWidth(std::max(0, Event->size().width() - 8));
}
