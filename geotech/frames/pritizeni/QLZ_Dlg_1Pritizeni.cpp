#include "QLZ_Dlg_1Pritizeni.h"
#include "QL_EditLimits.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCPshRad.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

using namespace velt;

std::function<void(TQL_Dlg_1_Pritizeni*)> OnSurchargeDialogShown;

namespace {

constexpr char kUnit[] = "QLZ_Dlg_1Pritizeni";
constexpr int kLineForce = 32;  // kN/m: the magnitude of a concentrated surcharge


bool Usable(const QWidget* W) { return W->isEnabled() && !W->isHidden(); }

// The value of an edit, the unset double when it holds none.
double ValueOf(const TFloatEdit* E) {
  try {
    return E->Value();
  } catch (...) {
    return UnsetDouble();
  }
}

// The picture set of a program kind (resource names) and the labels on its strip and trapezoid
// pictures and on its concentrated one.
struct TPictureSet {
  const char* name;
  std::vector<const char*> strip;
  std::vector<const char*> point;
};

bool PictureSet(std::int32_t Kind, TPictureSet& Set) {
  const std::vector<const char*> full{"x", "Délka"}, fullPoint{"x", "Délka", "Šířka"};
  const std::vector<const char*> shortened{"x", "Dél."}, shortPoint{"x", "Dél.", "Šířka"};
  switch (Kind) {
    case 1: case 10: Set = {"zemni_tlak", full, fullPoint}; return true;
    case 2: Set = {"uhlova_zed", full, fullPoint}; return true;
    case 3: Set = {"gravitacni_zed", full, fullPoint}; return true;
    case 7: Set = {"navrh_pazeni", full, fullPoint}; return true;
    case 8: Set = {"posudek_pazeni", full, fullPoint}; return true;
    case 9: Set = {"stabilita", shortened, shortPoint}; return true;
    case 17: Set = {"stabilita", full, fullPoint}; return true;
    case 11: Set = {"operna", full, fullPoint}; return true;
    case 14: Set = {"sedani", shortened, shortPoint}; return true;
    case 15: Set = {"zaruro", full, fullPoint}; return true;
    case 19: Set = {"vyztuzeny_svah", full, {"x"}}; return true;
    case 22: Set = {"vyztuzeny_svah", shortened, shortPoint}; return true;
    case 25: Set = {"program25", full, fullPoint}; return true;
    case 26: Set = {"prefabrikovana", full, fullPoint}; return true;
    default: return false;
  }
}

}  // namespace

std::array<QImage, 4> TQL_Dlg_1_Pritizeni::KindPictures(std::int32_t ProgramKind) {
  // The pictures live in this library's resources, which a static library registers by hand.
  static const bool resources = [] {
    Q_INIT_RESOURCE(pritizeni);
    return true;
  }();
  (void)resources;
  TPictureSet set;
  if (!PictureSet(ProgramKind, set)) RaiseInternalError(kUnit, 1);
  std::array<QImage, 4> pictures;
  for (int k = 0; k < 4; ++k) {
    QSvgRenderer svg(QStringLiteral(":/pritizeni/pictures/%1_%2.svg").arg(QLatin1String(set.name)).arg(k));
    if (!svg.isValid()) RaiseInternalError(kUnit, 1);
    QImage image(110, 110, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    svg.render(&p);
    if (k > 0) {
      QFont font(QStringLiteral("DejaVu Sans"));
      font.setPixelSize(14);
      p.setFont(font);
      p.setPen(Qt::black);
      const std::vector<const char*>& labels = k == 3 ? set.point : set.strip;
      const QPoint places[3] = {{24, 64}, {44, 100}, {62, 26}};
      for (std::size_t i = 0; i < labels.size() && i < 3; ++i) p.drawText(places[i], QString::fromUtf8(labels[i]));
    }
    pictures[std::size_t(k)] = image;
  }
  return pictures;
}

IO_Pritizeni_Rec SurchargeToRecord(const TQLPritizeni* Surcharge, const TQLBase*, TPritizeniOffer Kinds) {
  IO_Pritizeni_Rec r;
  TQLPritizeni fresh;
  const TQLPritizeni* p = Surcharge;
  if (!p) {
    fresh.SetNaPovrchu(true);
    fresh.Sklon = IsCrossSectionOffer(Kinds) ? 0.0 : 90.0;
    p = &fresh;
  }
  r.Nazev = p->Nazev;
  r.Typ = p->Typ;
  r.Q1 = p->Velikost;
  r.Q2 = p->VelikostVpravo;
  r.X = p->PoradniceX;
  r.Delka = p->Delka;
  r.Sirka = p->Sirka;
  r.Sklon = p->Sklon;
  r.ZS1 = p->GetZS1();
  r.ZS2 = p->GetZS2();
  r.ZS3 = p->GetZS3();
  r.NaPovrchu = p->GetNaPovrchu();
  r.Hloubka = p->Hloubka;
  r.Zmena = p->ZmenaPritizeni;
  return r;
}

namespace {

bool RunDialog(TSubForm_Pritizeni* Frame, TPritizeniOffer Kinds, int Mode, const IO_Pritizeni_Rec& Rec,
               std::int32_t Index) {
  try {
    TQL_Dlg_1_Pritizeni dialog(Frame);
    dialog.Frame = Frame;
    dialog.Kinds = Kinds;
    dialog.Setup(Mode, Rec, Index);
    if (Frame) {
      const QWidget* grid = velt::list_grid::Widget(Frame->CG_Pritizeni);
      PlaceFormAtPoint(&dialog, grid->mapToGlobal(grid->rect().bottomLeft()), grid->mapToGlobal(QPoint(0, 0)));
    }
    if (OnSurchargeDialogShown) {
      dialog.show();
      OnSurchargeDialogShown(&dialog);
      const bool ok = dialog.result() == QDialog::Accepted;
      dialog.hide();
      return ok;
    }
    return dialog.exec() == QDialog::Accepted;
  } catch (...) {
    return false;
  }
}

}  // namespace

bool ShowNewSurchargeDialog(const IO_Pritizeni_Rec& Rec, TSubForm_Pritizeni* Frame, TPritizeniOffer Kinds) {
  return RunDialog(Frame, Kinds, 1, Rec, -1);
}

bool ShowInsertSurchargeDialog(const IO_Pritizeni_Rec& Rec, TSubForm_Pritizeni* Frame, std::int32_t Index,
                               TPritizeniOffer Kinds) {
  return RunDialog(Frame, Kinds, 3, Rec, Index);
}

bool ShowEditSurchargeDialog(TSubForm_Pritizeni* Frame, std::int32_t Index, TPritizeniOffer Kinds) {
  if (!Frame || !Frame->List()) return false;
  const TQLPritizeni* p = Frame->List()->GetPritizeni(Index);
  return RunDialog(Frame, Kinds, 2, SurchargeToRecord(p, Frame->Document, Kinds), Index);
}

TQL_Dlg_1_Pritizeni::TQL_Dlg_1_Pritizeni(QWidget* Parent) : QDialog(Parent) {
  setMinimumWidth(481);
  auto* outer = new QVBoxLayout(this);
  GB_Typ = new QGroupBox(QStringLiteral("Typ přitížení"), this);
  auto* kinds = new QHBoxLayout(GB_Typ);
  for (int k = 0; k < 4; ++k) {
    RB_Typ[std::size_t(k)] = new TPushRadioButton(GB_Typ);
    RB_Typ[std::size_t(k)]->setFixedSize(110, 110);
    kinds->addWidget(RB_Typ[std::size_t(k)]);
    connect(RB_Typ[std::size_t(k)], &QRadioButton::clicked, this, [this] { RB_CeloplosneClick(); });
  }
  outer->addWidget(GB_Typ);
  GB_Parametry = new QGroupBox(QStringLiteral("Parametry přitížení"), this);
  auto* grid = new QGridLayout(GB_Parametry);
  L_Nazev = new QLabel(QStringLiteral("Název :"), GB_Parametry);
  E_Nazev = new QLineEdit(GB_Parametry);
  E_Nazev->setMaxLength(18);
  grid->addWidget(L_Nazev, 0, 0);
  grid->addWidget(E_Nazev, 0, 1, 1, 2);
  auto row = [&](int R, const char* Caption, QLabel*& L, TFloatEdit*& E, QLabel*& U) {
    L = new QLabel(QString::fromUtf8(Caption), GB_Parametry);
    E = new TFloatEdit(GB_Parametry);
    U = new QLabel(GB_Parametry);
    E->AttrFormat()->SetPlaces(11);
    E->AttrFormat()->SetDecPlaces(2);
    E->AttrRange()->SetAllowEmpty(false);
    E->SetExitChecks(ecFormat | ecRange);
    E->SetCapturedEnter(true);
    E->OnChangedValue = [this](TCustomTextEdit*) { RememberValues(); };
    grid->addWidget(L, R, 0);
    grid->addWidget(E, R, 1);
    grid->addWidget(U, R, 2);
  };
  row(1, "q1 :", L_Q1, FE_Q1, U_Q1);
  row(2, "q2 :", L_Q2, FE_Q2, U_Q2);
  row(3, "x :", L_X, FE_X, U_X);
  row(4, "Délka :", L_Delka, FE_Delka, U_Delka);
  row(5, "Šířka :", L_Sirka, FE_Sirka, U_Sirka);
  row(6, "Sklon :", L_Sklon, FE_Sklon, U_Sklon);
  GB_Pusobiste = new QGroupBox(QStringLiteral("Působiště"), GB_Parametry);
  auto* pus = new QGridLayout(GB_Pusobiste);
  RB_NaPovrchu = new QRadioButton(QStringLiteral("Na povrchu"), GB_Pusobiste);
  RB_VHloubce = new QRadioButton(QStringLiteral("V hloubce "), GB_Pusobiste);
  FE_Hloubka = new TFloatEdit(GB_Pusobiste);
  FE_Hloubka->AttrRange()->SetAllowEmpty(false);
  FE_Hloubka->SetExitChecks(ecFormat | ecRange);
  FE_Hloubka->OnChangedValue = [this](TCustomTextEdit*) { RememberValues(); };
  U_Hloubka = new QLabel(GB_Pusobiste);
  pus->addWidget(RB_NaPovrchu, 0, 0);
  pus->addWidget(RB_VHloubce, 1, 0);
  pus->addWidget(FE_Hloubka, 1, 1);
  pus->addWidget(U_Hloubka, 1, 2);
  grid->addWidget(GB_Pusobiste, 7, 0, 1, 3);
  connect(RB_NaPovrchu, &QRadioButton::clicked, this, [this] { RB_NaPovrchuClick(); });
  connect(RB_VHloubce, &QRadioButton::clicked, this, [this] {
    RB_NaPovrchuClick();
    if (!Loading) FE_Hloubka->setFocus();
  });
  GB_ZS = new QGroupBox(QStringLiteral("Uvažované zat. stavy"), GB_Parametry);
  auto* zs = new QVBoxLayout(GB_ZS);
  CB_ZS1 = new QCheckBox(QStringLiteral("ZS1 - Duzer bez závěrné zídky"), GB_ZS);
  CB_ZS2 = new QCheckBox(QStringLiteral("ZS2 - Provozní stav - bez nahod. zat."), GB_ZS);
  CB_ZS3 = new QCheckBox(QStringLiteral("ZS3 - Provozní stav - celkové zat."), GB_ZS);
  for (QCheckBox* c : {CB_ZS1, CB_ZS2, CB_ZS3}) zs->addWidget(c);
  grid->addWidget(GB_ZS, 8, 0, 1, 3);
  outer->addWidget(GB_Parametry);
  CB_ZmenaPritizeni = new QCheckBox(QStringLiteral("&Změna přitížení na hodnotu"), this);
  outer->addWidget(CB_ZmenaPritizeni);
  GB_Zmena = new QGroupBox(this);
  auto* zm = new QGridLayout(GB_Zmena);
  QLabel* dummy = nullptr;
  L_ZmenaQ1 = new QLabel(GB_Zmena);
  FE_ZmenaQ1 = new TFloatEdit(GB_Zmena);
  L_ZmenaQ2 = new QLabel(QStringLiteral("q2 :"), GB_Zmena);
  FE_ZmenaQ2 = new TFloatEdit(GB_Zmena);
  (void)dummy;
  for (TFloatEdit* e : {FE_ZmenaQ1, FE_ZmenaQ2}) {
    e->AttrRange()->SetAllowEmpty(false);
    e->SetExitChecks(ecFormat | ecRange);
    e->OnChangedValue = [this](TCustomTextEdit*) { RememberValues(); };
    SetFieldRange(e->AttrRange(), Above(0));
  }
  zm->addWidget(L_ZmenaQ1, 0, 0);
  zm->addWidget(FE_ZmenaQ1, 0, 1);
  zm->addWidget(L_ZmenaQ2, 1, 0);
  zm->addWidget(FE_ZmenaQ2, 1, 1);
  outer->addWidget(GB_Zmena);
  // The change row's controls are hidden themselves, so that no check of the dialog reads them.
  HideControls({CB_ZmenaPritizeni, GB_Zmena, L_ZmenaQ1, FE_ZmenaQ1, L_ZmenaQ2, FE_ZmenaQ2});
  connect(CB_ZmenaPritizeni, &QCheckBox::clicked, this, [this] { CB_ZmenaPritizeniClick(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_Pridej = new QPushButton(QStringLiteral("&Přidej"), this);
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  for (QPushButton* b : {BB_Pridej, BB_OK, BB_Storno}) buttons->addWidget(b);
  outer->addLayout(buttons);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] {
    if (AcceptOK()) accept();
  });
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);

  // FormCreate: the quantities and ranges (the magnitudes' quantity as the kind is set); a
  // magnitude above 0 until the kind says otherwise, a place anywhere
  // within the length's bound, a length, width or depth above 0.
  for (TFloatEdit* magnitude : {FE_Q1, FE_Q2}) SetFieldRange(magnitude->AttrRange(), Above(0));
  QuantityEntry(FE_X, ql_unit::kMainLength, {.UnitLabel = U_X, .Places = 11, .DecPlaces = 2});
  for (auto [edit, unit] : {std::pair{FE_Delka, U_Delka}, {FE_Sirka, U_Sirka}, {FE_Hloubka, U_Hloubka}})
    QuantityEntry(edit, ql_unit::kMainLength, {.UnitLabel = unit, .Places = 11, .DecPlaces = 2, .Range = Above(0)});
  QuantityEntry(FE_Sklon, ql_unit::kAngle,
                {.UnitLabel = U_Sklon, .Places = 11, .DecPlaces = 2, .Range = TFieldRange{0, 360}});
  for (QWidget* w : {static_cast<QWidget*>(L_Nazev), static_cast<QWidget*>(E_Nazev), static_cast<QWidget*>(L_Q1),
                     static_cast<QWidget*>(FE_Q1), static_cast<QWidget*>(U_Q1), static_cast<QWidget*>(L_Q2),
                     static_cast<QWidget*>(FE_Q2), static_cast<QWidget*>(U_Q2), static_cast<QWidget*>(L_X),
                     static_cast<QWidget*>(FE_X), static_cast<QWidget*>(U_X), static_cast<QWidget*>(L_Delka),
                     static_cast<QWidget*>(FE_Delka), static_cast<QWidget*>(U_Delka), static_cast<QWidget*>(L_Sirka),
                     static_cast<QWidget*>(FE_Sirka), static_cast<QWidget*>(U_Sirka), static_cast<QWidget*>(L_Sklon),
                     static_cast<QWidget*>(FE_Sklon), static_cast<QWidget*>(U_Sklon),
                     static_cast<QWidget*>(GB_Pusobiste), static_cast<QWidget*>(GB_ZS)})
    w->hide();
}

TQLFaze* TQL_Dlg_1_Pritizeni::Stage() const { return Frame ? Frame->Stage() : nullptr; }

TQLPritizeni* TQL_Dlg_1_Pritizeni::Edited() const {
  TQLPritizeniList* list = Frame ? Frame->List() : nullptr;
  if (!list || Index < list->GetBaseIndex() || Index > list->GetLastIndex()) return nullptr;
  return list->GetPritizeni(Index);
}

void TQL_Dlg_1_Pritizeni::Focus(QWidget* W) {
  if (Usable(W)) W->setFocus();
}

void TQL_Dlg_1_Pritizeni::SetCaptionByMode() {
  switch (Mode) {
    case 1: setWindowTitle(QStringLiteral("Nové přitížení")); break;
    case 2: setWindowTitle(QStringLiteral("Editace přitížení")); break;
    case 3: setWindowTitle(QStringLiteral("Vsunuté přitížení")); break;
    default: RaiseInternalError(kUnit, 4);
  }
}

void TQL_Dlg_1_Pritizeni::ShowIfOffered() {
  using namespace pritizeni_offer;
  auto show = [&](int Member, std::initializer_list<QWidget*> W) {
    if (HasOffer(Kinds, Member)) ShowControls(W);
  };
  show(kNazev, {L_Nazev, E_Nazev});
  show(kVelikost1, {L_Q1, FE_Q1, U_Q1});
  show(kVelikost2, {L_Q2, FE_Q2, U_Q2});
  show(kX, {L_X, FE_X, U_X});
  show(kDelka, {L_Delka, FE_Delka, U_Delka});
  show(kSirka, {L_Sirka, FE_Sirka, U_Sirka});
  show(kSklon, {L_Sklon, FE_Sklon, U_Sklon});
  show(kHloubkaEdit, {FE_Hloubka, U_Hloubka});
  if (!HasOffer(Kinds, kHloubkaEdit)) HideControls({FE_Hloubka, U_Hloubka});
}

void TQL_Dlg_1_Pritizeni::Setup(int AMode, const IO_Pritizeni_Rec& Rec, std::int32_t AIndex) {
  Mode = AMode;
  Index = AIndex;
  SetCaptionByMode();
  Record = Rec;
  ShowIfOffered();
  const std::int32_t programKind = Frame && Frame->Document ? Frame->Document->GetProgramKind() : 0;
  const std::array<QImage, 4> pictures = KindPictures(programKind);
  for (std::size_t k = 0; k < 4; ++k) RB_Typ[k]->SetBitmap(pictures[k]);
  GB_ZS->setVisible(HasOffer(Kinds, pritizeni_offer::kZSGroup));
  GB_Pusobiste->setVisible(HasOffer(Kinds, pritizeni_offer::kPusobiste));
  if (GB_Pusobiste->isHidden()) HideControls({FE_Hloubka, U_Hloubka});
  if (Rec.Typ < 0 || Rec.Typ > 3) RaiseInternalError(kUnit, 2);
  RB_Typ[std::size_t(Rec.Typ)]->setChecked(true);
  Kind = Rec.Typ;
  if (Mode == 1 || Mode == 3) {
    if (Mode == 3) BB_Pridej->setText(QString::fromUtf8("&Vsuň"));
    LoadRecord(Rec);
    BB_OK->hide();
    BB_Pridej->show();
  } else if (Mode == 2) {
    LoadRecord(Rec);
    const TQLPritizeni* p = Edited();
    if (IsCrossSectionOffer(Kinds) && p && p->Prev) {
      DisableControls({GB_Typ, L_X, FE_X, U_X, L_Delka, FE_Delka, U_Delka, L_Sirka, FE_Sirka, U_Sirka, L_Sklon,
                       FE_Sklon, U_Sklon});
      ShowControls({CB_ZmenaPritizeni, GB_Zmena, L_ZmenaQ1, FE_ZmenaQ1});
      const bool trapezoid = Rec.Typ == 2;
      L_ZmenaQ2->setVisible(trapezoid);
      FE_ZmenaQ2->setVisible(trapezoid);
    }
    BB_OK->show();
    BB_Pridej->hide();
  } else {
    RaiseInternalError(kUnit, 3);
  }
  mQ1 = Rec.Q1, mQ2 = Rec.Q2, mX = Rec.X, mDelka = Rec.Delka, mSirka = Rec.Sirka, mSklon = Rec.Sklon;
  mHloubka = Rec.Hloubka, mZmena = Rec.Zmena;
  UpdateKind();
  UpdateRanges();
}

std::int32_t TQL_Dlg_1_Pritizeni::GetKind() const {
  for (int k = 0; k < 4; ++k)
    if (RB_Typ[std::size_t(k)]->isChecked()) return k;
  RaiseInternalError(kUnit, 5);
}

bool TQL_Dlg_1_Pritizeni::IsGeometryEditable() const { return CB_ZmenaPritizeni->isHidden(); }

void TQL_Dlg_1_Pritizeni::UpdateKind() {
  const bool editable = IsGeometryEditable();
  const bool reinforced = Kinds == 62;
  std::vector<QWidget*> on, off;
  auto rowOf = [&](QLabel* L, QWidget* E, QLabel* U) { return std::vector<QWidget*>{L, E, U}; };
  const auto q1 = rowOf(L_Q1, FE_Q1, U_Q1), q2 = rowOf(L_Q2, FE_Q2, U_Q2), x = rowOf(L_X, FE_X, U_X);
  const auto len = rowOf(L_Delka, FE_Delka, U_Delka), wid = rowOf(L_Sirka, FE_Sirka, U_Sirka),
             slope = rowOf(L_Sklon, FE_Sklon, U_Sklon);
  const std::vector<QWidget*> pus{GB_Pusobiste, RB_NaPovrchu, RB_VHloubce};
  auto add = [](std::vector<QWidget*>& To, const std::vector<QWidget*>& W) { To.insert(To.end(), W.begin(), W.end()); };
  switch (Kind) {
    case 0:
      add(on, q1), add(off, q2), add(off, x), add(off, len), add(off, wid), add(off, slope), add(off, pus);
      add(off, {FE_Hloubka, U_Hloubka});
      break;
    case 1: add(on, q1), add(on, x), add(on, len), add(on, slope), add(on, pus), add(off, q2), add(off, wid); break;
    case 2: add(on, q1), add(on, q2), add(on, x), add(on, len), add(on, slope), add(on, pus), add(off, wid); break;
    case 3:
      add(on, q1), add(on, x), add(on, slope), add(on, pus), add(off, q2);
      add(reinforced ? off : on, len), add(reinforced ? off : on, wid);
      break;
    default: RaiseInternalError(kUnit, 6);
  }
  if (editable) EnableControls(TControlList(on));
  DisableControls(TControlList(off));
  const QString q1Label = Kind == 3 ? QStringLiteral("F :") : QStringLiteral("q\\_1\\- :");
  L_Q1->setText(Kind == 3 ? QStringLiteral("F :") : QString::fromUtf8("q₁ :"));
  L_Q1->setProperty("IndexCaption", q1Label);
  L_ZmenaQ1->setText(L_Q1->text());
  // The settlement program spreads a concentrated surcharge's force over its length and width:
  // a force; the cross-section programs take it per running metre.
  const int concentrated = Kinds == pritizeni_offer::kSettlement ? ql_unit::kForce : kLineForce;
  const int quantity = Kind == 3 ? concentrated : ql_unit::kStress;
  // A surcharge's magnitude, within what a structure can carry (its range is the kind's).
  for (auto [edit, unit] :
       {std::pair<TFloatEdit*, QLabel*>{FE_Q1, U_Q1}, {FE_Q2, U_Q2}, {FE_ZmenaQ1, nullptr}, {FE_ZmenaQ2, nullptr}})
    QuantityEntry(edit, quantity, {.UnitLabel = unit, .Places = 11, .DecPlaces = 2});
  if (Kind != 0 && editable) {
    const bool deep = RB_VHloubce->isChecked();
    SetControlsEnabled(deep, {FE_Hloubka, U_Hloubka});
  }
  if (Kind == 3) EnableControls({GB_Pusobiste});
  if (!CB_ZmenaPritizeni->isHidden()) {
    DisableControls({FE_Q1, FE_Q2});
    SetControlsEnabled(CB_ZmenaPritizeni->isChecked(), {GB_Zmena, FE_ZmenaQ1, FE_ZmenaQ2, L_ZmenaQ1, L_ZmenaQ2});
  }
  ShowRememberedValues();
}

void TQL_Dlg_1_Pritizeni::UpdateRanges() {
  if (Kinds == pritizeni_offer::kWalls) {
    SetFieldRange(FE_Q1->AttrRange(), Kind == 2 ? AtLeast(0) : Above(0));
    if (Kind == 2) SetFieldRange(FE_Q2->AttrRange(), AtLeast(0));
    if (Kind != 0) SetFieldRange(FE_X->AttrRange(), AtLeast(0));
  } else if (IsCrossSectionOffer(Kinds)) {
    SetFieldRange(FE_Q1->AttrRange(), Kind == 2 ? AtLeast(0) : Above(0));
    SetFieldRange(FE_ZmenaQ1->AttrRange(), Kind == 2 ? AtLeast(0) : Above(0));
    if (Kind == 2) {
      SetFieldRange(FE_Q2->AttrRange(), AtLeast(0));
      SetFieldRange(FE_ZmenaQ2->AttrRange(), AtLeast(0));
    }
  }
}

void TQL_Dlg_1_Pritizeni::LoadRecord(const IO_Pritizeni_Rec& Rec) {
  const velt::ScopedFlag loadingGuard(Loading);
  RB_Typ[std::size_t(std::clamp(Rec.Typ, 0, 3))]->setChecked(true);
  E_Nazev->setText(QString::fromStdString(Rec.Nazev));
  FE_Q1->SetValue(Rec.Q1);
  FE_Q2->SetValue(Rec.Q2);
  FE_X->SetValue(Rec.X);
  FE_Delka->SetValue(Rec.Delka);
  FE_Sirka->SetValue(Rec.Sirka);
  FE_Sklon->SetValue(Rec.Sklon);
  CB_ZS1->setChecked(Rec.ZS1);
  CB_ZS2->setChecked(Rec.ZS2);
  CB_ZS3->setChecked(Rec.ZS3);
  RB_NaPovrchu->setChecked(Rec.NaPovrchu);
  RB_VHloubce->setChecked(!Rec.NaPovrchu);
  FE_Hloubka->SetValue(Rec.Hloubka);
  CB_ZmenaPritizeni->setChecked(Rec.Zmena);
  FE_ZmenaQ1->SetValue(Rec.Q1);
  FE_ZmenaQ2->SetValue(Rec.Q2);
}

void TQL_Dlg_1_Pritizeni::RememberValues() {
  if (Loading) return;
  auto take = [](TFloatEdit* E, double& V) {
    if (Usable(E) && !IsUnsetDouble(ValueOf(E))) V = ValueOf(E);
  };
  take(FE_Q1, mQ1);
  take(FE_Q2, mQ2);
  take(FE_X, mX);
  take(FE_Delka, mDelka);
  take(FE_Sirka, mSirka);
  take(FE_Sklon, mSklon);
  take(FE_Hloubka, mHloubka);
  if (!IsGeometryEditable()) {
    mZmena = CB_ZmenaPritizeni->isChecked();
    take(FE_ZmenaQ1, mQ1);
    take(FE_ZmenaQ2, mQ2);
  }
}

void TQL_Dlg_1_Pritizeni::ShowRememberedValues() {
  const velt::ScopedFlag loadingGuard(Loading);
  const double none = UnsetDouble();
  if (IsGeometryEditable()) {
    auto put = [&](TFloatEdit* E, double V) { E->SetValue(E->isEnabled() || E->isHidden() ? V : none); };
    put(FE_Q1, mQ1);
    put(FE_Q2, mQ2);
    put(FE_X, mX);
    put(FE_Delka, mDelka);
    put(FE_Sirka, mSirka);
    put(FE_Sklon, mSklon);
    put(FE_Hloubka, mHloubka);
    FE_ZmenaQ1->SetValue(Usable(FE_ZmenaQ1) ? mQ1 : none);
    FE_ZmenaQ2->SetValue(Usable(FE_ZmenaQ2) ? mQ2 : none);
  } else {
    std::vector<TFloatEdit*> unused;
    switch (Kind) {
      case 0: unused = {FE_Q2, FE_X, FE_Delka, FE_Sirka, FE_Sklon, FE_Hloubka}; break;
      case 1: unused = {FE_Q2, FE_Sirka}; break;
      case 2: unused = {FE_Sirka}; break;
      case 3:
        unused = {FE_Q2};
        if (Kinds == 62) unused.insert(unused.end(), {FE_Delka, FE_Sirka});
        break;
      default: break;
    }
    for (TFloatEdit* e : unused) e->SetValue(none);
  }
}

void TQL_Dlg_1_Pritizeni::RB_CeloplosneClick() {
  Kind = GetKind();
  UpdateKind();
  UpdateRanges();
}

void TQL_Dlg_1_Pritizeni::RB_NaPovrchuClick() {
  if (Loading) return;
  const bool deep = RB_VHloubce->isChecked();
  SetControlsEnabled(deep, {FE_Hloubka, U_Hloubka});
  FE_Hloubka->SetValue(deep ? mHloubka : UnsetDouble());
}

void TQL_Dlg_1_Pritizeni::CB_ZmenaPritizeniClick() {
  if (Loading) return;
  RememberValues();
  if (!CB_ZmenaPritizeni->isChecked()) LoadRecord(Record);
  UpdateKind();
}

bool TQL_Dlg_1_Pritizeni::CheckInput() {
  if (Kind < 0 || Kind > 3) RaiseInternalError(kUnit, 6);
  if (Kind == 2) {
    const bool editable = IsGeometryEditable();
    TFloatEdit* a = editable ? FE_Q1 : FE_ZmenaQ1;
    TFloatEdit* b = editable ? FE_Q2 : FE_ZmenaQ2;
    if (ValueOf(a) <= 1e-6 && ValueOf(b) <= 1e-6) {
      AppMessageDlg("Je zadána nulová hodnota přitížení.", mkError, mbOK, 0, -1);
      Focus(a);
      return false;
    }
  }
  if (IsCrossSectionOffer(Kinds) && Kind != 0 && Stage()) {
    double start = 0, extent = 0;
    Stage()->GetTerrainExtent(start, extent);
    const double x = ValueOf(FE_X), length = FE_Delka->isEnabled() ? ValueOf(FE_Delka) : 0.0;
    if (x < start || x + (IsUnsetDouble(length) ? 0.0 : length) > extent) {
      AppMessageDlg("Přitížení zadáno mimo rozměry světa!\nOpravte zadání!", mkError, mbOK, 0, -1);
      Focus(FE_X);
      return false;
    }
  }
  return true;
}

void TQL_Dlg_1_Pritizeni::WriteToSurcharge(TQLPritizeni& P) const {
  // An inherited surcharge keeps the geometry of the stage that passed it on: its greyed-out
  // fields would otherwise write empty values over it.
  if (Mode == 2 && !IsGeometryEditable()) {
    P.ZmenaPritizeni = CB_ZmenaPritizeni->isChecked();
    P.Velikost = ValueOf(FE_ZmenaQ1);
    if (P.Typ == 2) P.VelikostVpravo = ValueOf(FE_ZmenaQ2);
    return;
  }
  auto value = [](const TFloatEdit* E) { return E->isEnabled() ? ValueOf(E) : UnsetDouble(); };
  P.Nazev = E_Nazev->text().toStdString();
  P.Typ = GetKind();
  P.Velikost = value(FE_Q1);
  P.VelikostVpravo = value(FE_Q2);
  P.PoradniceX = value(FE_X);
  P.Delka = value(FE_Delka);
  P.Sirka = value(FE_Sirka);
  P.Sklon = value(FE_Sklon);
  P.SetZS1(CB_ZS1->isChecked());
  P.SetZS2(CB_ZS2->isChecked());
  P.SetZS3(CB_ZS3->isChecked());
  P.SetNaPovrchu(RB_NaPovrchu->isChecked());
  P.Hloubka = value(FE_Hloubka);
  P.ZmenaPritizeni = CB_ZmenaPritizeni->isChecked();
}

bool TQL_Dlg_1_Pritizeni::BB_PridejClick() {
  if (!CheckControlsValid(this) || !CheckInput() || !Stage()) return false;
  auto p = std::make_unique<TQLPritizeni>();
  WriteToSurcharge(*p);
  TQLFaze* stage = Stage();
  const std::int32_t base = stage->GetPritizeni().GetBaseIndex();
  std::int32_t at = -1;
  if (Mode == 1) {
    stage->AddPritizeni(at, p.release());
    Frame->RowAppended();
  } else {
    at = Index;
    stage->InsertPritizeni(at, p.release());
    // The grid row goes where the stage says the surcharge stands.
    Frame->RowInserted(at - base);
  }
  stage->PritizeniChanged(at);
  Frame->SetFocusedSurcharge(Frame->CurrentRow());
  Frame->RedrawSchema();
  E_Nazev->clear();
  Focus(E_Nazev);
  return true;
}

bool TQL_Dlg_1_Pritizeni::AcceptOK() {
  if (!CheckControlsValid(this) || !CheckInput()) return false;
  if (Mode == 2) {
    TQLPritizeni* p = Edited();
    if (!p) return false;
    WriteToSurcharge(*p);
    Stage()->PritizeniChanged(Index);
    Frame->RedrawSchema();
    Frame->RepaintRow(Index - Stage()->GetPritizeni().GetBaseIndex());
  }
  return true;
}

void TQL_Dlg_1_Pritizeni::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  Focus(E_Nazev);
  ShowRememberedValues();
}
