/*
 * Builds a layer's drawing-settings page from rows of captions, switches and colours and keeps it
 * in step with the settings behind it. LoadControls copies the settings into the controls,
 * StoreControls copies the switches and the line width back, and Changed marks the document
 * modified and refreshes the layer's schema. The page holds pointers to the settings, not copies,
 * so they must outlive it.
 */
#include "DiDodiZ_Supp.h"

#include "Dlg_Barvy.h"
#include "GDESchem.h"
#include "KVNumber.h"
#include "QL_Base.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace velt::didodi {

namespace {

constexpr std::int32_t kNoQuantity = -1;

// The lowest byte of the colour is its red part, so the bytes are written from low to high:
// 0x00FFFF gives #ffff00, yellow.
void SetColourStyle(QPushButton* Button, TColor C) {
  // Only a change restyles: the page reloads its controls on every paint.
  const QString style = QStringLiteral("background-color: #%1%2%3;")
                            .arg(C & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
}

}  // namespace

TDiDodiSettingsPage::TDiDodiSettingsPage(QWidget* Parent, const QString& Group, std::vector<TSettingsRow> Rows,
                                         double* LineWidth)
    : QWidget(Parent), rows_(std::move(Rows)), lineWidth_(LineWidth) {
  GB_Kresleni = new QGroupBox(Group, this);
  auto* grid = new QGridLayout(GB_Kresleni);
  int r = 0;
  for (const TSettingsRow& row : rows_) {
    grid->addWidget(new QLabel(QString::fromUtf8(row.Caption), GB_Kresleni), r, 0);
    QCheckBox* check = nullptr;
    if (row.Flag) {
      check = new QCheckBox(QStringLiteral("Kreslit"), GB_Kresleni);
      grid->addWidget(check, r, 1);
      connect(check, &QCheckBox::toggled, this, [this] {
        if (!Updating) StoreControls();
      });
    }
    // A row without a switch pushes nullptr, so that Checks, Buttons and rows_ share one index.
    Checks.push_back(check);
    auto* button = new QPushButton(GB_Kresleni);
    button->setObjectName(QString::fromUtf8(row.ButtonName));
    button->setFixedWidth(40);
    grid->addWidget(button, r, 2);
    Buttons.push_back(button);
    TColor* colour = row.Colour;
    connect(button, &QPushButton::clicked, this, [this, colour] {
      // The dialog works on a copy: when it is cancelled, the setting keeps its colour and nothing
      // is marked modified.
      TColor c = *colour;
      if (!ExecuteDlgBarva(c, this)) return;
      *colour = c;
      LoadControls();
      Changed();
    });
    ++r;
  }
  if (lineWidth_) {
    grid->addWidget(new QLabel(QStringLiteral("Tl. čáry:"), GB_Kresleni), r, 0);
    FE_TlCary = new TFloatEdit(GB_Kresleni);
    FE_TlCary->setObjectName(QStringLiteral("FE_TlCary"));
    // A line's width on paper has no quantity object: only its own range bounds it.
    QuantityEntry(FE_TlCary, kNoQuantity, {.DecPlaces = 1, .Range = FieldRange(kLineWidthRange)});
    FE_TlCary->SetExitChecks(ecFormat | ecRange);
    grid->addWidget(FE_TlCary, r, 1);
    grid->addWidget(new QLabel(QStringLiteral("[mm]"), GB_Kresleni), r, 2);
    FE_TlCary->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Updating) StoreControls();
    };
  }
  GB_Kresleni->move(4, 4);
}

void TDiDodiSettingsPage::Setup(TQelLayer* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TDiDodiSettingsPage::LoadControls() {
  // Loading a control can fire its change handler. Without the flag, StoreControls would run
  // halfway through and write controls that are not loaded yet over their settings.
  const velt::ScopedFlag updatingGuard(Updating);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (Checks[i]) Checks[i]->setChecked(rows_[i].Flag->Always);
    SetColourStyle(Buttons[i], *rows_[i].Colour);
  }
  if (FE_TlCary) FE_TlCary->SetValue(*lineWidth_);
}

void TDiDodiSettingsPage::StoreControls() {
  // Only the Always bytes: the pages never touch what is drawn while a mode is active.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (Checks[i]) rows_[i].Flag->Always = Checks[i]->isChecked();
  // A width that fails its checks is skipped and the last good one stays; the switches are stored
  // all the same.
  if (FE_TlCary && FE_TlCary->PassesChecks(ecFormat | ecRange)) *lineWidth_ = FE_TlCary->Value();
  Changed();
}

void TDiDodiSettingsPage::Changed() {
  if (Document) Document->SetModified(true);
  if (Layer)
    if (TCustomGDESchema* schema = Layer->GetSchema()) schema->Refresh();
}

void TDiDodiSettingsPage::paintEvent(QPaintEvent* Event) {
  LoadControls();
  QWidget::paintEvent(Event);
}

void TDiDodiSettingsPage::resizeEvent(QResizeEvent* Event) {
  // With the box at (4, 4), 8 pixels less leave 4 on each side: a page 300 wide gives 292, one 90
  // wide gives the minimum of 100.
  GB_Kresleni->resize(std::max(width() - 8, 100), GB_Kresleni->sizeHint().height());
  QWidget::resizeEvent(Event);
}

}  // namespace velt::didodi
