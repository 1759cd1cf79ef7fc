#include "VudidN_SterkPolstarStranky.h"

#include "Dlg_Barvy.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"
#include "VudidZ_SterkPolstar.h"
#include "Vudid_Base.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// One row of a page: its caption, the "Kreslit" check box and, when asked, a colour button.
void Row(QGroupBox* Group, const char* Caption, int Top, QLabel** Label, QCheckBox*& Box, QPushButton** Button) {
  auto* label = new QLabel(QString::fromUtf8(Caption), Group);
  label->setGeometry(8, Top + 3, 160, 17);
  if (Label) *Label = label;
  Box = new QCheckBox(QString::fromUtf8("Kreslit"), Group);
  Box->setGeometry(172, Top, 70, 21);
  if (Button) {
    *Button = new QPushButton(Group);
    (*Button)->setGeometry(248, Top - 1, 25, 23);
  }
}

void MarkModified(TLayer_Vudid_SterkPolstar* Layer) {
  if (Layer && Layer->GetDocument()) Layer->GetDocument()->SetModified(true);
}

void Redraw(TLayer_Vudid_SterkPolstar* Layer, bool Invalidate) {
  if (!Layer) return;
  if (Invalidate)
    Layer->Invalidate();
  else
    Layer->Refresh();
}

}  // namespace

// ---- Section page ------------------------------------------------------------------------------

TSubForm_NastaveniVudid_SterkPolstarRez::TSubForm_NastaveniVudid_SterkPolstarRez(QWidget* Parent) : QWidget(Parent) {
  resize(300, 110);
  GB_SterkPolstar = new QGroupBox(QString::fromUtf8("Kreslení štěrkopískového polštáře"), this);
  GB_SterkPolstar->setGeometry(4, 4, width() - 8, 100);
  Row(GB_SterkPolstar, "Štěrkopískový polštář :", 20, nullptr, CB_KreslitSterkPolstar, &BB_BarvaSterkPolstar);
  Row(GB_SterkPolstar, "Kóty :", 46, &L_Koty, CB_KreslitKoty, &BB_BarvaKoty);
  Row(GB_SterkPolstar, "Výplň štěrk. polštáře :", 72, &L_Vypln, CB_KresliVyplnSterkPolstar, nullptr);
  for (QCheckBox* box : {CB_KreslitSterkPolstar, CB_KreslitKoty, CB_KresliVyplnSterkPolstar})
    connect(box, &QCheckBox::clicked, this, [this] { Clicked(); });
  connect(BB_BarvaSterkPolstar, &QPushButton::clicked, this, [this] {
    if (Layer) PickColour(Layer->Settings->BarvaPolstare);
  });
  connect(BB_BarvaKoty, &QPushButton::clicked, this, [this] {
    if (Layer) PickColour(Layer->Settings->BarvaKoty);
  });
}

void TSubForm_NastaveniVudid_SterkPolstarRez::LoadControls() {
  if (!Layer) return;
  const TNastaveniVudid_SterkPolstar& s = *Layer->Settings;
  const velt::ScopedFlag updatingGuard(Updating);
  CB_KreslitSterkPolstar->setChecked(s.KreslitPolstar.Always);
  CB_KreslitKoty->setChecked(s.KreslitKoty.Always);
  CB_KresliVyplnSterkPolstar->setChecked(s.KreslitVypln.Always);
  velt::SetColorButtonGlyph(BB_BarvaSterkPolstar, s.BarvaPolstare);
  velt::SetColorButtonGlyph(BB_BarvaKoty, s.BarvaKoty);
  UpdateEnabled();
}

void TSubForm_NastaveniVudid_SterkPolstarRez::StoreControls() {
  if (!Layer) return;
  TNastaveniVudid_SterkPolstar& s = *Layer->Settings;
  s.KreslitPolstar.Always = CB_KreslitSterkPolstar->isChecked();
  s.KreslitKoty.Always = CB_KreslitKoty->isChecked();
  s.KreslitVypln.Always = CB_KresliVyplnSterkPolstar->isChecked();
}

void TSubForm_NastaveniVudid_SterkPolstarRez::UpdateEnabled() {
  const bool on = CB_KreslitSterkPolstar->isChecked();
  if (!on) {
    CB_KreslitKoty->setChecked(false);
    CB_KresliVyplnSterkPolstar->setChecked(false);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{BB_BarvaSterkPolstar, L_Koty, CB_KreslitKoty, BB_BarvaKoty, L_Vypln,
                                                    CB_KresliVyplnSterkPolstar})
    w->setEnabled(on);
}

void TSubForm_NastaveniVudid_SterkPolstarRez::Redraw(bool Invalidate) {
  ::Redraw(Layer, Invalidate);
  ::Redraw(LayerPudorys, Invalidate);
}

void TSubForm_NastaveniVudid_SterkPolstarRez::Clicked() {
  if (Updating) return;
  Redraw(true);
  UpdateEnabled();
  StoreControls();
  MarkModified(Layer);
  Redraw(false);
}

void TSubForm_NastaveniVudid_SterkPolstarRez::PickColour(std::int32_t& Colour) {
  TColor colour = Colour;
  if (!ExecuteDlgBarva(colour, this) || colour == Colour) return;
  Colour = colour;
  Redraw(true);
  LoadControls();
  Redraw(false);
  MarkModified(Layer);
}

void TSubForm_NastaveniVudid_SterkPolstarRez::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  LoadControls();
}

void TSubForm_NastaveniVudid_SterkPolstarRez::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  GB_SterkPolstar->setGeometry(4, 4, width() - 8, GB_SterkPolstar->height());
}

// ---- Plan page ---------------------------------------------------------------------------------

TSubForm_NastaveniVudid_SterkPolstarPudorys::TSubForm_NastaveniVudid_SterkPolstarPudorys(QWidget* Parent)
    : QWidget(Parent) {
  resize(300, 84);
  GB_SterkPolstar = new QGroupBox(QString::fromUtf8("Kreslení štěrkopískového polštáře"), this);
  GB_SterkPolstar->setGeometry(4, 4, width() - 8, 74);
  Row(GB_SterkPolstar, "Štěrkopískový polštář :", 20, nullptr, CB_KreslitSterkPolstar, nullptr);
  Row(GB_SterkPolstar, "Kóty :", 46, nullptr, CB_KreslitKoty, &BB_BarvaKoty);
  for (QCheckBox* box : {CB_KreslitSterkPolstar, CB_KreslitKoty})
    connect(box, &QCheckBox::clicked, this, [this] { Clicked(); });
  connect(BB_BarvaKoty, &QPushButton::clicked, this, [this] {
    if (Layer) PickColour(Layer->Settings->BarvaKoty);
  });
}

void TSubForm_NastaveniVudid_SterkPolstarPudorys::LoadControls() {
  if (!Layer) return;
  const TNastaveniVudid_SterkPolstar& s = *Layer->Settings;
  const velt::ScopedFlag updatingGuard(Updating);
  CB_KreslitSterkPolstar->setChecked(s.KreslitPolstar.Always);
  CB_KreslitKoty->setChecked(s.KreslitKoty.Always);
  velt::SetColorButtonGlyph(BB_BarvaKoty, s.BarvaKoty);
}

void TSubForm_NastaveniVudid_SterkPolstarPudorys::StoreControls() {
  if (!Layer) return;
  Layer->Settings->KreslitPolstar.Always = CB_KreslitSterkPolstar->isChecked();
  Layer->Settings->KreslitKoty.Always = CB_KreslitKoty->isChecked();
}

void TSubForm_NastaveniVudid_SterkPolstarPudorys::Clicked() {
  if (Updating) return;
  Redraw(Layer, true);
  StoreControls();
  MarkModified(Layer);
  Redraw(Layer, false);
}

void TSubForm_NastaveniVudid_SterkPolstarPudorys::PickColour(std::int32_t& Colour) {
  TColor colour = Colour;
  if (!ExecuteDlgBarva(colour, this) || colour == Colour) return;
  Colour = colour;
  Redraw(Layer, true);
  LoadControls();
  Redraw(Layer, false);
  MarkModified(Layer);
}

void TSubForm_NastaveniVudid_SterkPolstarPudorys::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  LoadControls();
}

void TSubForm_NastaveniVudid_SterkPolstarPudorys::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  GB_SterkPolstar->setGeometry(4, 4, width() - 8, GB_SterkPolstar->height());
}
