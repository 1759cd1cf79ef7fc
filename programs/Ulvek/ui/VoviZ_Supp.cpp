/*
 * Builds the colour swatches, unit captions and record header rows that the frames use, and runs
 * the common part of the settings pages. A page works directly on its layer's settings:
 * LoadControls fills the controls from them, and a user's edit goes back through EditColour or
 * SettingsChanged, which refresh the layer and mark the document modified. PageLayer and Document
 * start as null, so both are tested before use.
 */
#include "VoviZ_Supp.h"

#include "Dlg_Barvy.h"
#include "QL_Base.h"

#include <QLabel>

#include <algorithm>

namespace velt::vovi {

void SetColourButton(QPushButton* Button, std::int32_t Colour) {
  // Red is the low byte, so the bytes are written in reverse: 0x00804020 gives "#204080".
  const QString style = QStringLiteral("background-color: #%1%2%3;")
                            .arg(Colour & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((Colour >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((Colour >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
  // The settings pages call this from their paint event, and a new style sheet makes Qt repaint
  // the button, so an unchanged colour must not set it again.
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
}

std::string UnitName(std::int32_t Unit, const char* Fallback) {
  const std::string name = QuantityUnit(Unit);
  return name.empty() ? std::string(Fallback) : name;
}

QString UnitCaption(std::int32_t Unit, const char* Fallback) {
  return QStringLiteral("[%1]").arg(QString::fromStdString(UnitName(Unit, Fallback)));
}

void AddRecordHeader(QWidget* Frame, QBoxLayout& Layout, const QString& Caption, QPushButton*& Add, QPushButton*& Del,
                     QTabBar*& Tabs, QPushButton*& Details) {
  auto* header = new QHBoxLayout;
  auto* caption = new QLabel(Caption, Frame);
  caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
  header->addWidget(caption);
  Add = new QPushButton(QString::fromUtf8("&Přidat"), Frame);
  Add->setObjectName(QStringLiteral("BB_Posouzeni_Add"));
  Del = new QPushButton(QStringLiteral("&Odstranit"), Frame);
  Del->setObjectName(QStringLiteral("BB_Posouzeni_Del"));
  Tabs = new QTabBar(Frame);
  Tabs->setObjectName(QStringLiteral("TC_Posouzeni"));
  Tabs->setExpanding(false);
  Details = new QPushButton(QString::fromUtf8("Po&drobně"), Frame);
  Details->setObjectName(QStringLiteral("BB_Podrobne"));
  header->addWidget(Add);
  header->addWidget(Del);
  header->addWidget(Tabs, 1);
  header->addWidget(Details);
  Layout.addLayout(header);
}

TVoviSettingsPage::TVoviSettingsPage(QWidget* Parent, const char* Name, const QString& Group, int Width, int Height)
    : QWidget(Parent) {
  setObjectName(QLatin1String(Name));
  GB_Group = new QGroupBox(Group, this);
  GB_Group->setGeometry(4, 4, Width, Height);
}

QPushButton* TVoviSettingsPage::ColourButton(const char* Name, std::function<TColor*()> Target) {
  auto* b = new QPushButton(GB_Group);
  b->setObjectName(QLatin1String(Name));
  b->setFixedWidth(40);
  if (Target)
    connect(b, &QPushButton::clicked, this, [this, Target] {
      if (TColor* c = Target()) EditColour(*c);
    });
  return b;
}

QCheckBox* TVoviSettingsPage::DrawCheck(const char* Name) {
  auto* c = new QCheckBox(QStringLiteral("Kreslit"), GB_Group);
  c->setObjectName(QLatin1String(Name));
  // setChecked emits toggled but not clicked, so filling the box in LoadControls does not come
  // back here as an edit.
  connect(c, &QCheckBox::clicked, this, [this] {
    if (!Loading) ControlsChanged();
  });
  return c;
}

// The dialog edits a copy, so Cancel leaves the setting as it was. The layer is invalidated while
// it still has the old colour and refreshed once the new one is stored; LoadControls in between
// updates the swatch.
void TVoviSettingsPage::EditColour(TColor& Colour) {
  TColor c = Colour;
  if (!PageLayer || !ExecuteDlgBarva(c, this)) return;
  PageLayer->Invalidate();
  Colour = c;
  LoadControls();
  PageLayer->Refresh();
  if (Document) Document->SetModified(true);
}

void TVoviSettingsPage::SettingsChanged() {
  if (Document) Document->SetModified(true);
  if (PageLayer) PageLayer->Refresh();
}

void TVoviSettingsPage::paintEvent(QPaintEvent* Event) {
  LoadControls();
  QWidget::paintEvent(Event);
}

void TVoviSettingsPage::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  GB_Group->resize(std::max(0, width() - 8), GB_Group->height());
}

}  // namespace velt::vovi
