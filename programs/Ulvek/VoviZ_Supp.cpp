#include "VoviZ_Supp.h"

#include "Dlg_Barvy.h"
#include "QL_Base.h"

#include <algorithm>

namespace velt::vovi {

void SetColourButton(QPushButton* Button, std::int32_t Colour) {
  const QString style = QStringLiteral("background-color: #%1%2%3;")
                            .arg(Colour & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((Colour >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((Colour >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
}

void UnitFormatInto(TFloatFormatAttr* Format, std::int32_t Unit) {
  if (const auto unit = QLUnit(Unit)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    if (com::SUCCEEDED(unit->GetFormat(format.Put())) && format) Format->AssignFromIntf(format.Get());
  }
}

TVoviSettingsPage::TVoviSettingsPage(QWidget* Parent, const char* Name, const QString& Group, int Width, int Height)
    : QWidget(Parent) {
  setObjectName(QLatin1String(Name));
  GB_Group = new QGroupBox(Group, this);
  GB_Group->setGeometry(4, 4, Width, Height);
}

QPushButton* TVoviSettingsPage::ColourButton(const char* Name) {
  auto* b = new QPushButton(GB_Group);
  b->setObjectName(QLatin1String(Name));
  b->setFixedWidth(40);
  return b;
}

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
