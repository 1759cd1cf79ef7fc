#include "VudidZ_Dlg_NavrhRozmeru.h"

#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "Vudid_Base.h"
#include "Vudid_NavrhRozmeru.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace velt;

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

std::string UnitName(int Number, const char* Fallback) {
  std::string name;
  if (const auto unit = QLUnit(Number)) unit->GetUnitName(&name);
  return name.empty() ? Fallback : name;
}

QLabel* Value(QWidget* Parent, QGridLayout* Grid, int Row, int Column, const QString& Style) {
  auto* label = new QLabel(Parent);
  label->setMinimumWidth(70);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setStyleSheet(Style);
  Grid->addWidget(label, Row, Column);
  return label;
}

}  // namespace

TVudidZ_Dlg_Navrh_Rozmeru::TVudidZ_Dlg_Navrh_Rozmeru(QWidget* Parent) : QDialog(Parent) {
  setWindowTitle(Q("Návrh rozměrů vudid"));
  auto* outer = new QVBoxLayout(this);
  auto* rd = new QGroupBox(this);
  auto* rdLayout = new QGridLayout(rd);
  auto* caption = new TIndexLabel(rd);
  caption->SetCaption(Q("Únosnost základové půdy R\\_d\\- :"));
  rdLayout->addWidget(caption, 0, 0);
  RB_Rd_Pocitat = new QRadioButton(Q("&Počítat"), rd);
  RB_Rd_Zadat = new QRadioButton(Q("&Zadat"), rd);
  rdLayout->addWidget(RB_Rd_Pocitat, 0, 1);
  rdLayout->addWidget(RB_Rd_Zadat, 0, 2);
  L_Rd = new QLabel(Q("R<sub>d</sub> :"), rd);
  FE_Rd = new TFloatEdit(rd);
  FE_Rd->AttrFormat()->SetDecPlaces(2);
  // A bearing capacity is a pressure the soil takes: above 0 and within what any soil can.
  QuantityEntry(FE_Rd, ql_unit::kStress, {.Range = TFieldRange{0, kPressureLimit, false}, .AllowEmpty = true});
  FE_Rd->setAccessibleName(QStringLiteral("Rd"));
  IL_U_Rd = new QLabel(QStringLiteral("[%1]").arg(QString::fromStdString(UnitName(ql_unit::kStress, "kPa"))), rd);
  rdLayout->addWidget(L_Rd, 1, 0);
  rdLayout->addWidget(FE_Rd, 1, 1, 1, 2);
  rdLayout->addWidget(IL_U_Rd, 1, 3);
  outer->addWidget(rd);

  auto* design = new QGroupBox(Q("Návrh rozměrů vudid"), this);
  auto* grid = new QGridLayout(design);
  const QString blue = QStringLiteral("color: #0000FF; font-weight: bold;");
  const QString maroon = QStringLiteral("color: #800000;");
  const QString length = QString::fromStdString(UnitName(ql_unit::kMainLength, "m"));
  const QString force = QString::fromStdString(UnitName(ql_unit::kForce, "kN"));
  auto row = [&](int Row, const char* Text, const QString& Style) {
    auto* label = new QLabel(Q(Text), design);
    label->setStyleSheet(Style);
    grid->addWidget(label, Row, 0);
  };
  row(0, "Navržené rozměry vudid :", blue);
  grid->addWidget(new QLabel(QStringLiteral("x ="), design), 0, 1);
  IL_x_2 = Value(design, grid, 0, 2, blue);
  grid->addWidget(new QLabel(QStringLiteral("y ="), design), 0, 3);
  IL_y_2 = Value(design, grid, 0, 4, blue);
  grid->addWidget(new QLabel(QStringLiteral("[%1]").arg(length), design), 0, 5);
  row(1, "Posun středu sloupu :", {});
  grid->addWidget(new QLabel(QStringLiteral("dx ="), design), 1, 1);
  IL_dx_2 = Value(design, grid, 1, 2, {});
  grid->addWidget(new QLabel(QStringLiteral("dy ="), design), 1, 3);
  IL_dy_2 = Value(design, grid, 1, 4, {});
  grid->addWidget(new QLabel(QStringLiteral("[%1]").arg(length), design), 1, 5);
  row(2, "Vlastní tíha vudid :", maroon);
  grid->addWidget(new QLabel(QStringLiteral("G ="), design), 2, 1);
  IL_G_2 = Value(design, grid, 2, 2, maroon);
  grid->addWidget(new QLabel(QStringLiteral("[%1]").arg(force), design), 2, 5);
  row(3, "Vlastní tíha zeminy pod patkou :", maroon);
  grid->addWidget(new QLabel(QStringLiteral("Z ="), design), 3, 1);
  IL_Z_2 = Value(design, grid, 3, 2, maroon);
  grid->addWidget(new QLabel(QStringLiteral("[%1]").arg(force), design), 3, 5);
  IL_Posouzeni = new QLabel(design);
  IL_Posouzeni->setAlignment(Qt::AlignCenter);
  // The check names R_d with its subscript, as the label of its field does.
  IL_Posouzeni->setTextFormat(Qt::RichText);
  grid->addWidget(IL_Posouzeni, 4, 0, 1, 6);
  outer->addWidget(design);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  outer->addLayout(buttons);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  connect(RB_Rd_Pocitat, &QRadioButton::clicked, this, [this] { Changed(); });
  connect(RB_Rd_Zadat, &QRadioButton::clicked, this, [this] {
    Changed();
    if (FE_Rd->isVisible() && FE_Rd->isEnabled()) FE_Rd->setFocus();
  });
  // The design runs on an entered R_d only once it is one a soil can take: a value out of range is
  // refused naming the field, before the design would lift it to its least.
  FE_Rd->OnChangedValue = [this](TCustomTextEdit*) {
    if (Updating || FE_Rd->CheckValid()) Changed();
  };
}

void TVudidZ_Dlg_Navrh_Rozmeru::LoadFromGeometry() {
  if (!Document) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  const velt::ScopedFlag updatingGuard(Updating);
  FE_Rd->SetValue(g.Rd);
  RB_Rd_Pocitat->setChecked(g.RdPocitat);
  RB_Rd_Zadat->setChecked(!g.RdPocitat);
}

void TVudidZ_Dlg_Navrh_Rozmeru::StoreToGeometry() {
  if (!Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  g.Rd = FE_Rd->Value();
  g.RdPocitat = RB_Rd_Pocitat->isChecked();
}

void TVudidZ_Dlg_Navrh_Rozmeru::UpdateRdControls() {
  const velt::ScopedFlag updatingGuard(Updating);
  const bool entered = !RB_Rd_Pocitat->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{L_Rd, FE_Rd, IL_U_Rd}) w->setEnabled(entered);
}

void TVudidZ_Dlg_Navrh_Rozmeru::RunDesign() {
  if (!Document) return;
  velt::footing::TSizeDesign design;
  design.Rd = FE_Rd->Value();
  const bool ok = velt::footing::DesignFootingSize(*Document, RB_Rd_Pocitat->isChecked(), design);
  velt::ScopedFlag updatingGuard(Updating);
  FE_Rd->SetValue(design.Rd);
  updatingGuard.Release();
  const auto fixed = [](double V) { return QString::number(V, 'f', 2); };
  if (ok) {
    IL_x_2->setText(fixed(design.x));
    IL_y_2->setText(fixed(design.y));
    IL_dx_2->setText(fixed(design.dx));
    IL_dy_2->setText(fixed(design.dy));
    IL_G_2->setText(fixed(design.G));
    IL_Z_2->setText(fixed(design.Z));
    IL_Posouzeni->setStyleSheet(QStringLiteral("color: #008000; font-weight: bold;"));
    IL_Posouzeni->setText(IndexTextHtml(QString::fromStdString(design.Text)));
  } else {
    for (QLabel* l : {IL_x_2, IL_y_2, IL_dx_2, IL_dy_2, IL_G_2, IL_Z_2}) l->clear();
    IL_Posouzeni->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold;"));
    IL_Posouzeni->setText(Q("Patka nejde navrhnout"));
  }
}

void TVudidZ_Dlg_Navrh_Rozmeru::Changed() {
  if (Updating) return;
  UpdateRdControls();
  RunDesign();
}

void TVudidZ_Dlg_Navrh_Rozmeru::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  LoadFromGeometry();
  UpdateRdControls();
  std::string text;
  if (Document) Document->CheckData(text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    CloseFlag = true;
    QTimer::singleShot(0, this, [this] { reject(); });
    return;
  }
  RunDesign();
}

void TVudidZ_Dlg_Navrh_Rozmeru::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!CheckControlsValid(this)) return;
    StoreToGeometry();
  }
  QDialog::done(Result);
}
