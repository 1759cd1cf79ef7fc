/*
 * Edits how a terrain document's local coordinates relate to a global system: a kind chosen from a
 * list and two reference points, each entered in both systems. NactiData copies the document's
 * system into the fields, creating one if there is none. Potvrd checks the fields, writes them
 * back and has the system recomputed; accept closes the dialog only when it succeeds. The kind is
 * one number throughout: the index in the combo box, the stored Druh and the argument of the
 * legend drawing.
 */
#include "RiruzZ_Dlg_SouradneSystemy.h"

#include "FClasses.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "RiruzZ_FrameHost.h"
#include "RiruzZ_PanelSupp.h"
#include "Riruz_Base.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr char kUnit[] = "RiruzZ_Dlg_SouradneSystemy";

TFloatEdit* Edit(QWidget* Parent, const char* Name) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  velt::riruz::SetupCoordinateEdit(e);
  e->AttrRange()->SetAllowEmpty(false);
  return e;
}

// An arrow from From to To with its label beyond the head.
void Axis(QPainter& P, QPointF From, QPointF To, const QString& Label) {
  P.drawLine(From, To);
  // d is the unit vector along the arrow; From and To must differ, or the division has a zero
  // length.
  const QPointF d = (To - From) / std::hypot(To.x() - From.x(), To.y() - From.y());
  // n stands at a right angle to d, so the head's strokes end 8 back and 4 to either side. For an
  // arrow from (75, 75) to (125, 75) they end at (117, 79) and (117, 71).
  const QPointF n{-d.y(), d.x()};
  P.drawLine(To, To - 8 * d + 4 * n);
  P.drawLine(To, To - 8 * d - 4 * n);
  // The text box is centred 12 beyond the head: for that arrow at (137, 75), and its right edge at
  // 147 still fits the 150 wide picture.
  P.drawText(QRectF(To + 12 * d - QPointF(10, 8), QSizeF(20, 16)), Qt::AlignCenter, Label);
}

}  // namespace

QPixmap SouradnySystemLegenda(int Druh) {
  // Kinds outside 0 to 2 are refused here, so the default branch below stands for kind 2 alone.
  if (Druh < 0 || Druh > 2) RaiseInternalError(kUnit, 1);
  QPixmap picture(150, 150);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // The local system, right-handed, in grey; the global one as the kind turns its axes.
  const QPointF o{75, 75};
  p.setPen(QPen(Qt::gray, 1));
  Axis(p, o, o + QPointF(50, 0), QStringLiteral("x"));
  // Picture rows grow downwards, so an axis pointing up has a negative offset.
  Axis(p, o, o + QPointF(0, -50), QStringLiteral("y"));
  p.setPen(QPen(Qt::blue, 2));
  // Kind 0 points Y' left and X' down, kind 1 points Y' right and X' up, and kind 2 lies along the
  // local axes.
  switch (Druh) {
    case 0:
      Axis(p, o, o + QPointF(-50, 0), QStringLiteral("Y'"));
      Axis(p, o, o + QPointF(0, 50), QStringLiteral("X'"));
      break;
    case 1:
      Axis(p, o, o + QPointF(50, 0), QStringLiteral("Y'"));
      Axis(p, o, o + QPointF(0, -50), QStringLiteral("X'"));
      break;
    default:
      Axis(p, o, o + QPointF(50, 0), QStringLiteral("X'"));
      Axis(p, o, o + QPointF(0, -50), QStringLiteral("Y'"));
      break;
  }
  return picture;
}

TDlg_TR_SouradneSystemy::TDlg_TR_SouradneSystemy(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dlg_TR_SouradneSystemy"));
  setWindowTitle(QStringLiteral("Souřadné systémy"));
  auto* layout = new QGridLayout(this);
  auto* typ = new QGroupBox(QStringLiteral("Typ souřadného systému"), this);
  typ->setObjectName(QStringLiteral("FGB_TSS"));
  auto* typRow = new QHBoxLayout(typ);
  typRow->addWidget(new QLabel(QStringLiteral("Souřadný systém:"), typ));
  COB_SS = new QComboBox(typ);
  COB_SS->setObjectName(QStringLiteral("COB_SS"));
  // The order is the numbering of Druh: the index is stored as it is, so moving an entry here
  // would change what a stored kind means.
  COB_SS->addItems({QStringLiteral("JTSK"), QStringLiteral("Gauss-Krüger"), QStringLiteral("Kartézský ")});
  typRow->addWidget(COB_SS, 1);
  layout->addWidget(typ, 0, 0);

  auto* body = new QGroupBox(QStringLiteral("Srovnávací body"), this);
  body->setObjectName(QStringLiteral("GB_3DBod"));
  auto* bodyGrid = new QGridLayout(body);
  bodyGrid->addWidget(new QLabel(QStringLiteral("Body v lokálních souřadnicích"), body), 0, 0, 1, 3);
  L_BodyVSS = new QLabel(body);
  L_BodyVSS->setObjectName(QStringLiteral("L_BodyVSS"));
  bodyGrid->addWidget(L_BodyVSS, 0, 3, 1, 3);
  // Places four fields column by column: i = 0 and 1 fill the local half, i = 2 and 3 start at
  // column 3 with the global half.
  auto pair = [body, bodyGrid](const char* Title, int Row, TFloatEdit* Edits[4], const char* const Labels[4]) {
    auto* group = new QGroupBox(QString::fromUtf8(Title), body);
    auto* g = new QGridLayout(group);
    for (int i = 0; i < 4; ++i) {
      g->addWidget(new QLabel(QString::fromUtf8(Labels[i]), group), i % 2, (i / 2) * 3);
      Edits[i]->setParent(group);
      g->addWidget(Edits[i], i % 2, (i / 2) * 3 + 1);
      g->addWidget(new QLabel(QStringLiteral("[m]"), group), i % 2, (i / 2) * 3 + 2);
    }
    bodyGrid->addWidget(group, Row, 0, 1, 6);
  };
  FE_X1Lokal = Edit(this, "FE_X1Lokal");
  FE_Y1Lokal = Edit(this, "FE_Y1Lokal");
  FE_X1SS = Edit(this, "FE_X1SS");
  FE_Y1SS = Edit(this, "FE_Y1SS");
  FE_X2Lokal = Edit(this, "FE_X2Lokal");
  FE_Y2Lokal = Edit(this, "FE_Y2Lokal");
  FE_X2SS = Edit(this, "FE_X2SS");
  FE_Y2SS = Edit(this, "FE_Y2SS");
  TFloatEdit* first[4] = {FE_X1Lokal, FE_Y1Lokal, FE_X1SS, FE_Y1SS};
  TFloatEdit* second[4] = {FE_X2Lokal, FE_Y2Lokal, FE_X2SS, FE_Y2SS};
  const char* const firstLabels[4] = {"X1:", "Y1:", "X1':", "Y1':"};
  const char* const secondLabels[4] = {"X2:", "Y2:", "X2':", "Y2':"};
  pair("První body", 1, first, firstLabels);
  pair("Druhé body", 2, second, secondLabels);
  layout->addWidget(body, 1, 0);

  auto* legenda = new QGroupBox(QStringLiteral("Legenda"), this);
  auto* legendaRow = new QVBoxLayout(legenda);
  GSSImage = new QLabel(legenda);
  GSSImage->setObjectName(QStringLiteral("GSSImage"));
  legendaRow->addWidget(GSSImage);
  layout->addWidget(legenda, 0, 1, 2, 1);

  layout->addLayout(OkStornoRow(this, BB_OK, BB_Storno), 2, 0, 1, 2);
  // Filling the list has already selected its first item, before this connection; the heading and
  // the legend therefore stay empty until NactiData.
  connect(COB_SS, &QComboBox::currentIndexChanged, this, [this] { COB_SSChange(); });
}

void TDlg_TR_SouradneSystemy::COB_SSChange() {
  const int kind = COB_SS->currentIndex();
  if (kind < 0) return;
  L_BodyVSS->setText(QStringLiteral("Body v souřadném systému ") + COB_SS->itemText(kind));
  GSSImage->setPixmap(SouradnySystemLegenda(kind));
}

void TDlg_TR_SouradneSystemy::NactiData(TTRData* Document) {
  Data = Document;
  if (!Data) return;
  if (!Data->SouradnySystem) Data->SouradnySystem = std::make_unique<TTRSouradnySystem>();
  const TTRSouradnySystem& s = *Data->SouradnySystem;
  // Signals are held back while the index is set, because COB_SSChange is called once at the end
  // of the load.
  COB_SS->blockSignals(true);
  COB_SS->setCurrentIndex(s.Druh);
  COB_SS->blockSignals(false);
  // A stored kind outside 0 to 2 raises the internal error here; the combo box would merely lose
  // its selection.
  GSSImage->setPixmap(SouradnySystemLegenda(s.Druh));
  FE_X1Lokal->SetValue(s.Lokalni1.X);
  FE_Y1Lokal->SetValue(s.Lokalni1.Y);
  FE_X2Lokal->SetValue(s.Lokalni2.X);
  FE_Y2Lokal->SetValue(s.Lokalni2.Y);
  FE_X1SS->SetValue(s.Globalni1.X);
  FE_Y1SS->SetValue(s.Globalni1.Y);
  FE_X2SS->SetValue(s.Globalni2.X);
  FE_Y2SS->SetValue(s.Globalni2.Y);
  COB_SSChange();
}

void TDlg_TR_SouradneSystemy::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_X1Lokal->setFocus();
}

bool TDlg_TR_SouradneSystemy::Potvrd() {
  if (!CheckControlsValid(this) || !Data) return false;
  auto refuse = [](const std::string& Text, TFloatEdit* Focus) {
    velt::riruz::ShowEntryError(Text);
    Focus->setFocus();
    return false;
  };
  // The local points lie in the working window, bounds included; the global ones within the
  // edits' range, whatever the kind.
  struct TCheck {
    TFloatEdit* Edit;
    char Osa;
    double Min, Max;
  };
  const TXYPt lo = Data->PracovniOknoMin, hi = Data->PracovniOknoMax;
  const TCheck checks[] = {
      {FE_X1Lokal, 'X', lo.X, hi.X}, {FE_Y1Lokal, 'Y', lo.Y, hi.Y}, {FE_X2Lokal, 'X', lo.X, hi.X},
      {FE_Y2Lokal, 'Y', lo.Y, hi.Y}, {FE_X1SS, 'X', -kMezSouradnic, kMezSouradnic}, {FE_Y1SS, 'Y', -kMezSouradnic, kMezSouradnic},
      {FE_X2SS, 'X', -kMezSouradnic, kMezSouradnic}, {FE_Y2SS, 'Y', -kMezSouradnic, kMezSouradnic}};
  // The first value out of bounds ends the check, with its own limits in the message and the focus
  // in its field.
  for (const TCheck& c : checks) {
    const double v = c.Edit->Value();
    if (v < c.Min || v > c.Max) return refuse(velt::riruz::WindowRangeText(c.Osa, "bodu", c.Min, c.Max), c.Edit);
  }
  // A rotation and a shift keep distances: the two pairs must lie equally far apart.
  const double local = std::hypot(FE_X2Lokal->Value() - FE_X1Lokal->Value(), FE_Y2Lokal->Value() - FE_Y1Lokal->Value());
  const double global = std::hypot(FE_X2SS->Value() - FE_X1SS->Value(), FE_Y2SS->Value() - FE_Y1SS->Value());
  // A difference of up to 0.01 is tolerated: local points (0, 0) and (3, 4) lie 5 apart, so a
  // global distance of 5.008 passes and 5.02 is refused.
  if (std::fabs(local - global) > 0.01)
    return refuse("Vzdálenosti bodů v lokálních a v globálních souřadnicích musí být shodné.", FE_X1Lokal);
  // From here on no check can refuse, so the system's values are replaced together.
  TTRSouradnySystem& s = *Data->SouradnySystem;
  s.Druh = COB_SS->currentIndex();
  s.Lokalni1 = {FE_X1Lokal->Value(), FE_Y1Lokal->Value()};
  s.Lokalni2 = {FE_X2Lokal->Value(), FE_Y2Lokal->Value()};
  s.Globalni1 = {FE_X1SS->Value(), FE_Y1SS->Value()};
  s.Globalni2 = {FE_X2SS->Value(), FE_Y2SS->Value()};
  // Spocti takes no arguments and works from the fields of s, so it must run after the kind and
  // all four points are set.
  s.Spocti();
  Data->SetModified(true);
  return true;
}

void TDlg_TR_SouradneSystemy::accept() {
  if (Potvrd()) QDialog::accept();
}
