/*
 * Lets the user tick the kinds of geometry to export and turns the ticks into a bit set and back.
 * ExecuteDxfExportDialog loads the caller's bits, runs the dialog and reads the boxes again after
 * OK. Both buttons end in done, where FormCloseQuery can hold the dialog open.
 */
#include "DS_Dlg_DXFExport.h"

#include "KVMessage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace velt::plate {

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

}  // namespace

TDlg_DXFExport::TDlg_DXFExport(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dlg_DXFExport"));
  setWindowTitle(Q("Export DXF"));
  QFont font(QStringLiteral("Tahoma"));
  setFont(font);
  GB_DXFExport = new QGroupBox(Q("Exportovat do DXF souboru"), this);
  GB_DXFExport->setObjectName(QStringLiteral("GB_DXFExport"));
  auto box = [this](const char* Name, const char* Caption) {
    auto* b = new QCheckBox(Q(Caption), GB_DXFExport);
    b->setObjectName(QString::fromLatin1(Name));
    return b;
  };
  // In the order of the bits.
  CB_Stycniky = box("CB_Stycniky", "Styčníky");
  CB_Linie = box("CB_Linie", "Linie");
  CB_Makroprvky = box("CB_Makroprvky", "Makroprvky");
  CB_Otvory = box("CB_Otvory", "Otvory");
  CB_SitKP = box("CB_SitKP", "Síť konečných prvků");
  auto* boxes = new QVBoxLayout(GB_DXFExport);
  for (QCheckBox* b : {CB_Stycniky, CB_Linie, CB_Makroprvky, CB_Otvory, CB_SitKP}) boxes->addWidget(b);

  BB_OK = new QPushButton(Q("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno = new QPushButton(Q("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  BB_OK->setDefault(true);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GB_DXFExport);
  layout->addLayout(buttons);
  // A dialog border of the size the form has, centred over the screen.
  setFixedSize(219, 197);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// The position in the array is the bit number, so this order must match the one in Content(). A
// value of 5 (bits 0 and 2) ticks CB_Stycniky and CB_Makroprvky and clears the rest; bits above 4
// are ignored.
void TDlg_DXFExport::SetContent(DxfExportContent Content) {
  const std::array<QCheckBox*, 5> boxes{CB_Stycniky, CB_Linie, CB_Makroprvky, CB_Otvory, CB_SitKP};
  for (std::size_t bit = 0; bit < boxes.size(); ++bit) boxes[bit]->setChecked((Content >> bit) & 1);
}

DxfExportContent TDlg_DXFExport::Content() const {
  const std::array<QCheckBox*, 5> boxes{CB_Stycniky, CB_Linie, CB_Makroprvky, CB_Otvory, CB_SitKP};
  DxfExportContent content = 0;
  // Builds the set from zero, so bits without a box that came in through SetContent are not
  // returned.
  for (std::size_t bit = 0; bit < boxes.size(); ++bit)
    if (boxes[bit]->isChecked()) content |= static_cast<DxfExportContent>(1u << bit);
  return content;
}

bool TDlg_DXFExport::FormCloseQuery(int Result) {
  if (Result != Accepted || Content() != 0) return true;
  AppMessageDlg("Musíte zapnout alespoň jednu volbu!", mkError, mbOK, 0, -1);
  return false;
}

// QDialog's accept and reject both arrive here, so one check covers the button and the Enter key.
// When it refuses, exec keeps running and the ticks stay.
void TDlg_DXFExport::done(int Result) {
  if (FormCloseQuery(Result)) QDialog::done(Result);
}

bool ExecuteDxfExportDialog(DxfExportContent& Content, QWidget* Parent) {
  TDlg_DXFExport dialog(Parent);
  dialog.SetContent(Content);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The boxes are still readable after exec because the dialog lives on this stack frame.
  Content = dialog.Content();
  return true;
}

}  // namespace velt::plate
