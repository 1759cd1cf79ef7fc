#include "OsteniZ_Dlg_1GenerDataTvar.h"

#include "BrenzoZ_Dlg_1DediraPrvek.h"
#include "Brenzo_Base.h"
#include "Brenzo_DediraPrvky.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GeomFramework.h"
#include "HXOblouk.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "MaterialCatalogue.h"
#include "QLZ_GrSupp.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"
#include "TunnelUiResources.h"
#include "VGLViewD.h"
#include "VGLWorld.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velt::tunnel {

namespace {

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_GenerDataTvar::StaticClass());
  return true;
}();

const std::string kOpravte = "\rOpravte zadání!";

// Windows colour values (blue in the high byte).
constexpr TColor kOutlineColour = 0x00FFFF;
constexpr TColor kMarkColour = 0xFFFF00;
constexpr TColor kDimensionColour = 0xFF00FF;
// The default line width of the drawings; the outline and the cross are ten times as wide.
constexpr double kDefaultWidthMM = 0.1;

QString Q(const char* Text) { return QString::fromUtf8(Text); }
QString Q(const std::string& Text) { return QString::fromStdString(Text); }

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

int QuantityOf(std::int32_t Kind) {
  switch (Kind) {
    case TGenerParamDef::kAngle: return ql_unit::kAngle;
    case TGenerParamDef::kCount: return ql_unit::kRatio2;
    default: return ql_unit::kMainLength;
  }
}

QString UnitLabel(int Quantity, const char* Fallback) {
  const std::string name = QuantityUnit(Quantity);
  return QStringLiteral("[%1]").arg(name.empty() ? Q(Fallback) : Q(name));
}

// Points along an arc from its start to its end in its direction.
std::vector<TXYPt> ArcPoints(const TXYPt& Start, const TXYPt& End, const TXYPt& Centre, double Radius,
                             std::uint8_t Direction) {
  TOblouk arc;
  MakeArc(Start, End, Centre, Radius, Direction, arc);
  std::vector<TXYPt> points;
  constexpr int kSteps = 72;
  for (int i = 0; i <= kSteps; ++i) {
    TXYPt p{};
    if (ArcPointAt(arc, p, static_cast<double>(i) / kSteps) != 0) return {Start, End};
    points.push_back(p);
  }
  return points;
}

// The outline of a generated record as polylines in model coordinates.
std::vector<std::vector<TXYPt>> OutlinePolylines(const TGenerTvar_Rec& R) {
  std::vector<std::vector<TXYPt>> lines;
  switch (R.Template) {
    case 1:
    case 2:
    case 3: lines.push_back(ArcPoints(R.Start, R.End, R.Centre, R.Radius, R.Direction)); break;
    case 4:
      if (R.Points) {
        const auto p = Pts(*R.Points);
        lines.emplace_back(p.begin(), p.end());
      }
      break;
    case 5:
    case 6:
      lines.push_back(ArcPoints(R.Start, R.End, R.Centre, R.Radius, R.Direction));
      lines.push_back(ArcPoints(R.LeftFoot, R.Start, R.LeftCentre, R.WallRadius, R.LeftDirection));
      lines.push_back(ArcPoints(R.RightFoot, R.End, R.RightCentre, R.WallRadius, R.RightDirection));
      if (R.Template == 6) {
        lines.push_back({R.LeftCorner, R.LeftFoot});
        lines.push_back({R.RightCorner, R.RightFoot});
      }
      break;
    default: RaiseInternalError(kDlgGenerDataTvarUnit, 8);
  }
  return lines;
}

void DrawPolyline(TWorld& World, const std::vector<TXYPt>& Points) {
  std::vector<TXYPt> shown;
  shown.reserve(Points.size());
  for (const TXYPt& p : Points) shown.push_back(XYPtToDisplay(p));
  World.PolylinePts(dfPen, shown, false);
}

void Pen(TWorld& World, TColor Colour, double Times, TPenStyle Style) {
  World.SetPenColor(Colour);
  World.SetPenStyle(Style);
  World.SetPenWidth(TUnitsValue{kDefaultWidthMM * Times, unMM});
}

void Line(TWorld& World, const TXYPt& A, const TXYPt& B) {
  World.LineXY(dfPen, XYPtToDisplay(A), XYPtToDisplay(B), false);
}

void Mark(TWorld& World, const TXYPt& P) {
  World.CircleXY(dfPen, XYPtToDisplay(P), World.MMToWorld(1.0), false);
}

// The symbol font's letters as the labels use them.
QString SymbolLetter(QChar C) {
  static const char* const greek[] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
                                      "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
  const char16_t c = C.toLower().unicode();
  if (c >= u'a' && c <= u'z') return Q(greek[c - u'a']);
  return QString(C);
}

}  // namespace

int RunDialog(QDialog& Dialog, const TDialogRunner& Runner) { return Runner ? Runner(Dialog) : Dialog.exec(); }

QString TemplateLabelText(const std::string& Label) {
  const QString text = Q(Label);
  QString out;
  bool symbol = false;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == u'\\' && i + 1 < text.size()) {
      const QChar k = text[++i];
      if (k == u'S') symbol = true;
      else if (k == u'N') symbol = false;
      else if (k == u'_') out += QStringLiteral("<sub>");
      else if (k == u'-') out += QStringLiteral("</sub>");
      else out += symbol ? SymbolLetter(k) : QString(k);
      continue;
    }
    out += symbol ? SymbolLetter(text[i]) : QString(text[i]).toHtmlEscaped();
  }
  return out;
}

// --- Layer ---------------------------------------------------------------------------------------

TLayer_GenerDataTvar::TLayer_GenerDataTvar(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
  InsertMode = false;
  Rec.Beam.reset();
  Rec.Points.reset();
}

std::int32_t TLayer_GenerDataTvar::GetItemCount() { return Document && Params && !Params->empty() ? 1 : 0; }

std::string TLayer_GenerDataTvar::Regenerate(const TXYPt& C, const TBrenzo_DediraPrvek* Beam, bool BeamFlag) {
  Rec.Beam.reset();
  Rec.Points.reset();
  if (!Params) return std::string();
  return GenerateTvar(*Params, Rec.Template, C, Rec, Beam, BeamFlag);
}

TXYRect TLayer_GenerDataTvar::GetItemRect(TWorld* World, std::int32_t) {
  if (Rec.Failed) return World->GetWorldRect();
  TXYRect r{1e99, 1e99, -1e99, -1e99};
  auto add = [&r](const TXYPt& P) {
    const TXYPt d = XYPtToDisplay(P);
    r = TXYRect{std::min(r.X1, d.X), std::min(r.Y1, d.Y), std::max(r.X2, d.X), std::max(r.Y2, d.Y)};
  };
  for (const auto& line : OutlinePolylines(Rec))
    for (const TXYPt& p : line) add(p);
  const TXYPt origin = Rec.Template == 4 ? Rec.Start : Rec.Centre;
  add(origin);
  add(TXYPt{origin.X + 10, origin.Y});
  add(TXYPt{origin.X, origin.Y + 10});
  // The dimension texts and arrows reach beyond the outline.
  const double m = World->MMToWorld(15.0);
  return TXYRect{r.X1 - m, r.Y1 - m, r.X2 + m, r.Y2 + m};
}

void TLayer_GenerDataTvar::ItemDraw(TWorld* World, std::int32_t, const TXYRect&) {
  if (!World || !Params) return;
  TWorld& w = *World;
  if (Rec.Failed) {
    const TXYRect r = w.GetWorldRect();
    Pen(w, kMarkColour, 10, psSolid);
    w.LineXY(dfPen, TXYPt{r.X1, r.Y1}, TXYPt{r.X2, r.Y2}, false);
    w.LineXY(dfPen, TXYPt{r.X1, r.Y2}, TXYPt{r.X2, r.Y1}, false);
    return;
  }
  Pen(w, kOutlineColour, 10, psSolid);
  for (const auto& line : OutlinePolylines(Rec)) DrawPolyline(w, line);
  if (!InsertMode) DrawDimensions(w);

  // The axes of the template's own coordinates.
  const TXYPt origin = Rec.Template == 4 ? Rec.Start : Rec.Centre;
  Pen(w, kMarkColour, 2, psSolid);
  w.SetTextFontColor(kMarkColour);
  w.SetTextHeight(TUnitsValue{3.0, unMM});
  w.SetTextAngle(0);
  const double head = w.MMToWorld(2.0);
  const struct {
    TXYPt Tip;
    TXYPt Back;
    const char* Name;
  } axes[] = {{TXYPt{origin.X + 10, origin.Y}, TXYPt{-1, 0}, "x"}, {TXYPt{origin.X, origin.Y + 10}, TXYPt{0, -1}, "z"}};
  for (const auto& a : axes) {
    const TXYPt o = XYPtToDisplay(origin), tip = XYPtToDisplay(a.Tip);
    w.LineXY(dfPen, o, tip, false);
    const TXYPt side{-a.Back.Y, a.Back.X};
    w.LineXY(dfPen, tip, TXYPt{tip.X + head * (a.Back.X + 0.4 * side.X), tip.Y + head * (a.Back.Y + 0.4 * side.Y)}, false);
    w.LineXY(dfPen, tip, TXYPt{tip.X + head * (a.Back.X - 0.4 * side.X), tip.Y + head * (a.Back.Y - 0.4 * side.Y)}, false);
    w.SetTextAlign(TextAlign(0, 2));
    w.TextOutXY(TXYPt{tip.X + head, tip.Y + head}, a.Name, false);
  }
  w.SetPenStyle(psSolid);
}

void TLayer_GenerDataTvar::DrawDimensions(TWorld& W) {
  const TGenerTvar_Rec& r = Rec;
  const TDataGenerArr& p = *Params;
  TGDEDimension& d = *Dimension();
  d.SetWorld(&W);
  d.Draw = true;
  d.Attr.Color = kDimensionColour;
  d.Attr.Font.Color = kDimensionColour;
  TDimensionGeometry g;
  auto D = [](const TXYPt& P) { return XYPtToDisplay(P); };
  auto value = [&](std::size_t I, int Quantity) { return I < p.size() ? QuantityText(Quantity, p[I].Real) : std::string(); };
  auto length = [&](std::size_t I) { return value(I, ql_unit::kMainLength); };
  auto angle = [&](std::size_t I) { return value(I, ql_unit::kAngle); };
  auto plain = [&](const TXYPt& A, const TXYPt& B) {
    Pen(W, kDimensionColour, 1, psSolid);
    Line(W, A, B);
  };
  auto dotted = [&](const TXYPt& A, const TXYPt& B) {
    Pen(W, kMarkColour, 1, psDot);
    Line(W, A, B);
  };
  auto marks = [&](std::initializer_list<TXYPt> Points) {
    Pen(W, kMarkColour, 2, psSolid);
    for (const TXYPt& q : Points) Mark(W, q);
  };
  // A radius: its line from the centre with the value written on it, above its middle.
  auto radius = [&](const TXYPt& From, const TXYPt& To, std::size_t I) {
    Pen(W, kDimensionColour, 1, psSolid);
    Line(W, From, To);
    const TXYPt a = D(From), b = D(To);
    W.SetTextFontColor(kDimensionColour);
    W.SetTextHeight(TUnitsValue{2.5, unMM});
    W.SetTextAngle(0);
    W.SetTextAlign(TextAlign(1, 4));
    W.TextOutXY(TXYPt{(a.X + b.X) / 2, (a.Y + b.Y) / 2}, length(I), false);
  };
  const TXYPt c = r.Centre;
  const TXYPt bottom{c.X, c.Y - r.Radius};
  const TXYPt right{c.X + r.Radius, c.Y};
  switch (r.Template) {
    case 1:
      d.DrawAngle(D(c), D(bottom), D(r.End), angle(1), 1, false, false, g);
      plain(c, r.End);
      plain(c, bottom);
      radius(c, right, 0);
      dotted(r.Start, r.End);
      marks({c});
      break;
    case 2:
      d.DrawAngle(D(c), D(r.Start), D(bottom), angle(1), 1, false, false, g);
      d.DrawAngle(D(c), D(bottom), D(r.End), angle(2), 1, false, false, g);
      plain(c, r.Start);
      plain(c, r.End);
      plain(c, bottom);
      radius(c, right, 0);
      dotted(r.Start, TXYPt{c.X, r.Start.Y});
      dotted(r.End, TXYPt{c.X, r.End.Y});
      marks({c});
      break;
    case 3:
      Pen(W, kDimensionColour, 1, psSolid);
      d.DrawHorizontal(D(TXYPt{c.X, r.Start.Y}), D(r.Start), length(1), 1, 0, false, g);
      d.DrawHorizontal(D(r.End), D(TXYPt{c.X, r.End.Y}), length(2), 1, 0, false, g);
      radius(c, right, 0);
      dotted(r.Start, TXYPt{c.X, r.Start.Y});
      dotted(r.End, TXYPt{c.X, r.End.Y});
      marks({c});
      break;
    case 4: marks({r.Start, r.End, r.Third}); break;
    case 5:
    case 6: {
      const double floor = c.Y + r.Radius - r.FloorDepth, crown = c.Y + r.Radius;
      const double x = r.Template == 5 ? r.LeftCentre.X - r.WallRadius : r.LeftCorner.X;
      Pen(W, kDimensionColour, 1, psSolid);
      d.DrawVertical(D(TXYPt{x, floor}), D(TXYPt{x, crown}), length(2), 1, 0, false, g);
      if (r.Template == 6) d.DrawHorizontal(D(TXYPt{c.X, floor}), D(r.LeftCorner), length(3), 1, 0, false, g);
      plain(c, r.Start);
      plain(c, r.End);
      plain(r.RightCentre, r.End);
      if (r.Template == 6) plain(r.LeftCentre, r.Start);
      radius(c, right, 0);
      radius(r.LeftCentre, r.LeftFoot, 1);
      if (r.Template == 5) {
        dotted(r.LeftFoot, r.RightFoot);
        marks({r.Start, r.End, r.LeftCentre, r.RightCentre});
      } else {
        dotted(r.LeftCorner, r.RightCorner);
        marks({r.Start, r.End, r.LeftFoot, r.RightFoot, r.LeftCentre, r.RightCentre});
      }
      break;
    }
    default: RaiseInternalError(kDlgGenerDataTvarUnit, 8);
  }
  W.SetPenStyle(psSolid);
}

// --- Dialog --------------------------------------------------------------------------------------

TBrenzo_Dlg_1_GenerTvar::TBrenzo_Dlg_1_GenerTvar(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TBrenzo_Dlg_1_GenerTvar"));
  setWindowTitle(Q("Generace tvaru"));
  EditBeam = [](std::unique_ptr<TBrenzo_DediraPrvek>& Beam, TBrenzoBase* Document) {
    return brenzo::ExecuteDediraPrvekTemplate(Beam, Document);
  };
  auto* layout = new QVBoxLayout(this);
  PC_1 = new QTabWidget(this);
  PC_1->setObjectName(QStringLiteral("PC_1"));
  layout->addWidget(PC_1, 1);

  // Geometry: the parameters beside their picture, and the scheme.
  auto* geometry = new QWidget(PC_1);
  auto* geometryLayout = new QHBoxLayout(geometry);
  GB_Parametry = new QGroupBox(Q("Parametry"), geometry);
  GB_Parametry->setObjectName(QStringLiteral("GB_Parametry"));
  GB_Parametry->setFixedSize(370, 170);
  IM_Help = new QLabel(GB_Parametry);
  IM_Help->setObjectName(QStringLiteral("IM_Help"));
  IM_Help->setGeometry(200, 20, 160, 120);
  auto* left = new QVBoxLayout;
  left->addWidget(GB_Parametry);
  left->addStretch();
  geometryLayout->addLayout(left);
  auto* scheme = new QGroupBox(Q("Schéma"), geometry);
  scheme->setObjectName(QStringLiteral("GB_Schema"));
  auto* schemeLayout = new QVBoxLayout(scheme);
  FSchema = new TGDESchema(this);
  FAdmin = new TGDEAdmin(this);
  FAdmin->SetGDESchema(FSchema);
  FClient = new TGDEClient(this);
  FClient->SetGDEAdmin(FAdmin);
  SV_Schema = new TSchemaView(scheme);
  SV_Schema->setObjectName(QStringLiteral("SV_Schema"));
  SV_Schema->SetPaperColor(0x000000);
  SV_Schema->setMinimumSize(330, 330);
  schemeLayout->addWidget(SV_Schema);
  FClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* World, bool& AdminProcessing) {
    // The screen shows the square of 30 m about the origin; printing and copying take the view's range.
    FSchema->SetWorldReferenceScale(World);
    const std::int32_t kind = World->Tag();
    if (kind == 0) {
      World->FitWorldRect(TXYRect{-15, -15, 15, 15}, 0, 0, nullptr, nullptr);
      AdminProcessing = false;
    } else if (kind >= 1 && kind <= 3) {
      World->FitWorldRect(SV_Schema->GetWorld()->GetWorldRect(), 0, 0, nullptr, nullptr);
      AdminProcessing = false;
    }
  };
  SV_Schema->SetSchema(FClient);
  FLayer = static_cast<TLayer_GenerDataTvar*>(FSchema->Layers().AddLayer(TLayer_GenerDataTvar::StaticClass()));
  FLayer->Params = std::make_shared<TDataGenerArr>();
  geometryLayout->addWidget(scheme, 1);
  PC_1->addTab(geometry, Q("&Geometrie"));

  // The beam element.
  FBeamPage = new QWidget(PC_1);
  auto* beamLayout = new QVBoxLayout(FBeamPage);
  CB_DediraovyPrvek = new QCheckBox(Q("Zadat nosníkový prvek"), FBeamPage);
  CB_DediraovyPrvek->setObjectName(QStringLiteral("CB_DediraovyPrvek"));
  beamLayout->addWidget(CB_DediraovyPrvek);
  auto* beamGroup = new QGroupBox(FBeamPage);
  beamGroup->setObjectName(QStringLiteral("GB_Dedira"));
  auto* grid = new QGridLayout(beamGroup);
  BB_Dedira = new QPushButton(Q("Nosníkový prvek"), beamGroup);
  BB_Dedira->setObjectName(QStringLiteral("BB_Dedira"));
  grid->addWidget(BB_Dedira, 0, 0, 1, 3);
  grid->addWidget(new QLabel(Q("Typ:"), beamGroup), 1, 0);
  IL_TypDedirauPopis = new QLabel(beamGroup);
  IL_TypDedirauPopis->setObjectName(QStringLiteral("IL_TypDedirauPopis"));
  grid->addWidget(IL_TypDedirauPopis, 1, 1, 1, 2);
  grid->addWidget(new QLabel(Q("Materiál:"), beamGroup), 2, 0);
  LA_NazevMaterial_Popis = new QLabel(beamGroup);
  LA_NazevMaterial_Popis->setObjectName(QStringLiteral("LA_NazevMaterial_Popis"));
  grid->addWidget(LA_NazevMaterial_Popis, 2, 1, 1, 2);
  const std::string length = QuantityUnit(ql_unit::kMainLength).empty() ? "m" : QuantityUnit(ql_unit::kMainLength);
  const struct {
    TFloatEdit*& Edit;
    const char* Name;
    const char* Caption;
    QString Unit;
    int Quantity;
  } values[] = {
      {FE_Jiny_A, "FE_Jiny_A", "Plocha průřezu:", Q("[" + length + "2/" + length + "]"), ql_unit::kMainLength},
      {FE_Jiny_I, "FE_Jiny_I", "Moment setrvačnosti:", Q("[" + length + "4/" + length + "]"), ql_unit::kMainLength},
      {FE_Jiny_E, "FE_Jiny_E", "Modul pružnosti:", UnitLabel(ql_unit::kModulus, "MPa"), ql_unit::kModulus},
      {FE_Jiny_G, "FE_Jiny_G", "Modul pružnosti ve smyku:", UnitLabel(ql_unit::kModulus, "MPa"), ql_unit::kModulus},
      {FE_Jiny_MernaTiha, "FE_Jiny_MernaTiha", "Objemová tíha:", UnitLabel(ql_unit::kUnitWeight, "kN/m3"),
       ql_unit::kUnitWeight},
  };
  int row = 3;
  for (const auto& v : values) {
    v.Edit = new TFloatEdit(beamGroup);
    v.Edit->setObjectName(Q(v.Name));
    v.Edit->setReadOnly(true);
    QuantityEntry(v.Edit, v.Quantity);
    // They only show the element's values: empty stands for a value not given.
    v.Edit->AttrRange()->SetAllowEmpty(true);
    // Areas and second moments need more places than a length.
    if (v.Edit == FE_Jiny_A || v.Edit == FE_Jiny_I) v.Edit->AttrFormat()->SetDecPlaces(6);
    grid->addWidget(new QLabel(Q(v.Caption), beamGroup), row, 0);
    grid->addWidget(v.Edit, row, 1);
    grid->addWidget(new QLabel(v.Unit, beamGroup), row, 2);
    ++row;
  }
  beamLayout->addWidget(beamGroup);
  beamLayout->addStretch();
  PC_1->addTab(FBeamPage, Q("&Nosníkový prvek"));

  auto* buttons = new QHBoxLayout;
  BB_Prev = new QPushButton(Q("&Předchozí"), this);
  BB_Prev->setObjectName(QStringLiteral("BB_Prev"));
  BB_Standard = new QPushButton(Q("St&andard"), this);
  BB_Standard->setObjectName(QStringLiteral("BB_Standard"));
  BB_OK = new QPushButton(Q("&Dokonči"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  buttons->addWidget(BB_Prev);
  buttons->addWidget(BB_Standard);
  buttons->addStretch();
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);

  connect(BB_Prev, &QPushButton::clicked, this, [this] { BB_PrevClick(); });
  connect(BB_Standard, &QPushButton::clicked, this, [this] { BB_StandardClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { done(kFinish); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { done(kCancel); });
  connect(BB_Dedira, &QPushButton::clicked, this, [this] { BB_DediraClick(); });
  connect(CB_DediraovyPrvek, &QCheckBox::toggled, this, [this] { CB_DediraovyPrvekClick(); });
  connect(PC_1, &QTabWidget::currentChanged, this, [this] { PC_1Change(); });
  resize(760, 470);
}

TBrenzo_Dlg_1_GenerTvar::~TBrenzo_Dlg_1_GenerTvar() {
  SV_Schema->SetSchema(nullptr);
  FClient->SetGDEAdmin(nullptr);
}

void TBrenzo_Dlg_1_GenerTvar::Initialize(std::int32_t UsageMode, const IO_GenerDataTvar_Rec& Record,
                                         TBrenzoBase* Document) {
  if (UsageMode != 2) RaiseInternalError(kDlgGenerDataTvarUnit, 1);
  FUsageMode = UsageMode;
  FRec.Mode = Record.Mode;
  FRec.Template = Record.Template;
  FRec.Picture = Record.Picture;
  FDocument = Document;
  FLayer->Document = Document;
  FLayer->Rec.Template = Record.Template;
  // The dialog's beam starts as the document's template beam.
  if (Document && Document->VzorDedira)
    FBeam.reset(static_cast<TBrenzo_DediraPrvek*>(Document->VzorDedira->Clone(0).release()));
  else
    FBeam = std::make_unique<TBrenzo_DediraPrvek>(Document);
  const velt::ScopedFlag loadingGuard(FLoading);
  BuildRows();
  if (!FRows.empty()) {
    LoadStandard(false);
    Regenerate();
  }
}

void TBrenzo_Dlg_1_GenerTvar::BuildRows() {
  IM_Help->setPixmap(TunnelPicture(Q(FRec.Picture), IM_Help->size()));
  if (FRec.Mode == 1 || FRec.Template < 1 || FRec.Template > 6) {
    AppMessageDlg("Není implementováno!", mkInformation, mbOK, 0, -1);
    return;
  }
  if (FRec.Mode != 0) RaiseInternalError(kDlgGenerDataTvarUnit, 4);
  int y = 15 + 8;  // below the group's caption
  for (const TGenerParamDef& def : GenerTemplateParams(FRec.Template)) {
    TRow row;
    row.Kind = def.Kind;
    row.Label = new QLabel(TemplateLabelText(def.Label), GB_Parametry);
    row.Label->setTextFormat(Qt::RichText);
    row.Label->setGeometry(10, y + 2, 48, 20);
    const int quantity = QuantityOf(def.Quantity);
    if (def.Kind == 2) {
      row.Integer = new TIntEdit(GB_Parametry);
      row.Integer->setObjectName(QStringLiteral("IE_Param%1").arg(FRows.size()));
      row.Integer->setGeometry(108, y, 40, 21);
      velt::IntegerEntry(row.Integer, {def.Min, def.Max});
      row.Integer->SetExitChecks(ecFormat | ecRange);
      row.Integer->OnChangedValue = [this](TCustomTextEdit*) {
        if (!FLoading) Regenerate();
      };
    } else if (def.Kind == 1) {
      row.Real = new TFloatEdit(GB_Parametry);
      row.Real->setObjectName(QStringLiteral("FE_Param%1").arg(FRows.size()));
      row.Real->setGeometry(60, y, 88, 21);
      QuantityEntry(row.Real, quantity, {.Range = TFieldRange{def.Min, def.Max, def.MinIncluded, def.MaxIncluded}});
      row.Real->SetExitChecks(ecFormat | ecRange);
      row.Real->OnChangedValue = [this](TCustomTextEdit*) {
        if (!FLoading) Regenerate();
      };
    } else {
      RaiseInternalError(kDlgGenerDataTvarUnit, 2);
    }
    row.Unit = new QLabel(UnitLabel(quantity, def.Quantity == TGenerParamDef::kAngle ? "°" : def.Quantity == TGenerParamDef::kCount ? "-" : "m"),
                          GB_Parametry);
    row.Unit->setGeometry(155, y + 2, 40, 20);
    FRows.push_back(row);
    y += 27;
  }
}

void TBrenzo_Dlg_1_GenerTvar::LoadStandard(bool Regen) {
  const TDataGenerArr standard = StandardGenerParams(FRec.Template);
  velt::ScopedFlag loadingGuard(FLoading);
  for (std::size_t i = 0; i < FRows.size() && i < standard.size(); ++i) {
    if (FRows[i].Real) FRows[i].Real->SetValue(standard[i].Real);
    if (FRows[i].Integer) FRows[i].Integer->SetValue(standard[i].Integer);
  }
  loadingGuard.Release();
  if (Regen) Regenerate();
}

void TBrenzo_Dlg_1_GenerTvar::CoupleRanges() {
  switch (FRec.Template) {
    case 1:
    case 2:
    case 5:
    case 6: break;
    case 3: {
      const double r = FRows[0].Real->Value();
      for (std::size_t i : {std::size_t{1}, std::size_t{2}}) {
        FRows[i].Real->AttrRange()->SetMax(r);
        FRows[i].Real->AttrRange()->SetIncludeMax(true);
        if (FRows[i].Real->Value() > r) FRows[i].Real->SetValue(r);
      }
      break;
    }
    case 4: {
      const double least = FRows[1].Real->Value() + 0.1;
      FRows[3].Real->AttrRange()->SetMin(least);
      FRows[3].Real->AttrRange()->SetIncludeMin(true);
      if (FRows[3].Real->Value() < least) FRows[3].Real->SetValue(least);
      break;
    }
    default: RaiseInternalError(kDlgGenerDataTvarUnit, 9);
  }
}

TDataGenerArr TBrenzo_Dlg_1_GenerTvar::ReadRows() const {
  TDataGenerArr params;
  for (const TRow& row : FRows) {
    TDataGenerItem item;
    item.Kind = row.Kind;
    if (row.Kind == 1) item.Real = row.Real->Value();
    else if (row.Kind == 2) item.Integer = row.Integer->Value();
    else RaiseInternalError(kDlgGenerDataTvarUnit, 7);
    params.push_back(item);
  }
  return params;
}

bool TBrenzo_Dlg_1_GenerTvar::BeamChecked() const { return CB_DediraovyPrvek->isChecked(); }

void TBrenzo_Dlg_1_GenerTvar::Regenerate() {
  if (FRows.empty()) return;
  FLayer->Rec.Beam.reset();
  FLayer->Rec.Points.reset();
  CoupleRanges();
  FLayer->Params = std::make_shared<TDataGenerArr>(ReadRows());
  FLayer->Rec.Template = FRec.Template;
  const std::string text = FLayer->Regenerate(TXYPt{0, 0}, FBeam.get(), BeamChecked());
  if (!text.empty()) ShowError(text);
  FClient->RedrawView();
}

void TBrenzo_Dlg_1_GenerTvar::BB_StandardClick() {
  if (FRows.empty()) return;
  LoadStandard(true);
}

void TBrenzo_Dlg_1_GenerTvar::BB_PrevClick() { done(kPrevious); }

void TBrenzo_Dlg_1_GenerTvar::RefreshBeamPage() {
  const bool on = BeamChecked();
  IL_TypDedirauPopis->clear();
  LA_NazevMaterial_Popis->clear();
  TFloatEdit* edits[] = {FE_Jiny_A, FE_Jiny_I, FE_Jiny_E, FE_Jiny_G, FE_Jiny_MernaTiha};
  bool shown = false;
  if (on && FBeam) {
    IL_TypDedirauPopis->setText(Q(TBrenzo_DediraPrvek::SectionKindName(FBeam->TypPrurezu)));
    std::string material;
    if (const auto base = FBeam->MaterialBase(); base && com::SUCCEEDED(base->GetName(&material))) {
    } else {
      material.clear();
    }
    if (FBeam->TypPrurezu == TBrenzo_DediraPrvek::kVlastni) {
      shown = true;
    } else if (FBeam->Material) {
      LA_NazevMaterial_Popis->setText(Q(material));
      shown = true;
    } else {
      LA_NazevMaterial_Popis->setText(Q("materiál nezadán"));
    }
  }
  if (shown) {
    const TBrenzoTuhost s = FBeam->GetStiffness();
    const double values[] = {s.A, s.I, s.E, s.G, FBeam->ObjemovaTiha};
    for (int i = 0; i < 5; ++i) edits[i]->SetValue(values[i]);
  } else {
    for (TFloatEdit* e : edits) e->clear();  // a value not given
  }
  for (QWidget* w : FBeamPage->findChildren<QWidget*>())
    if (w != CB_DediraovyPrvek) w->setEnabled(on);
}

void TBrenzo_Dlg_1_GenerTvar::CB_DediraovyPrvekClick() {
  if (FLoading) return;
  RefreshBeamPage();
}

void TBrenzo_Dlg_1_GenerTvar::PC_1Change() { RefreshBeamPage(); }

void TBrenzo_Dlg_1_GenerTvar::BB_DediraClick() {
  if (!EditBeam) return;
  std::unique_ptr<TBrenzo_DediraPrvek> beam =
      FBeam ? std::unique_ptr<TBrenzo_DediraPrvek>(static_cast<TBrenzo_DediraPrvek*>(FBeam->Clone(0).release()))
            : nullptr;
  if (EditBeam(beam, FDocument) && beam) {
    FBeam = std::move(beam);
    RefreshBeamPage();
  }
}

bool TBrenzo_Dlg_1_GenerTvar::CloseQuery() {
  if (!CheckControlsValid(this)) return false;
  std::string text;
  if (BeamChecked() && FBeam) {
    const std::int32_t type = FBeam->TypPrurezu;
    if ((type == TBrenzo_DediraPrvek::kObdelnik || type == TBrenzo_DediraPrvek::kStetovnice ||
         type == TBrenzo_DediraPrvek::kOcelovyI) &&
        !FBeam->Material)
      text = "Materiál není zadán!";
    else if ((type == TBrenzo_DediraPrvek::kObdelnik || type == TBrenzo_DediraPrvek::kOcelovyI) && !FBeam->Prurez)
      text = "Průřez není zadán!";
  }
  if (text.empty() && (FRows.empty() || FLayer->Rec.Failed)) text = "Ostění není správně zadáno!";
  if (text.empty()) return true;
  AppMessageDlg(text + kOpravte, mkError, mbOK, 0, -1);
  return false;
}

void TBrenzo_Dlg_1_GenerTvar::done(int Result) {
  if (Result == kFinish && !CloseQuery()) return;
  QDialog::done(Result);
}

void TBrenzo_Dlg_1_GenerTvar::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (!FRows.empty()) {
    QWidget* first = FRows[0].Real ? static_cast<QWidget*>(FRows[0].Real) : FRows[0].Integer;
    first->setFocus();
  }
  RefreshBeamPage();
  FClient->RedrawView();
}

int ExecuteGenerTvar(IO_GenerDataTvar_Rec& Record, TDataGenerArr& Params, TBrenzoBase* Document,
                     const TDialogRunner& Runner) {
  try {
    TBrenzo_Dlg_1_GenerTvar dialog;
    dialog.Initialize(2, Record, Document);
    const int result = RunDialog(dialog, Runner);
    if (result == TBrenzo_Dlg_1_GenerTvar::kFinish) {
      Params = dialog.ReadRows();
      Record.BeamFlag = dialog.BeamChecked();
      Record.Beam.reset();
      if (dialog.OwnBeam() && Record.BeamFlag)
        Record.Beam.reset(static_cast<TBrenzo_DediraPrvek*>(dialog.OwnBeam()->Clone(0).release()));
      return result;
    }
    return result == TBrenzo_Dlg_1_GenerTvar::kPrevious ? result : TBrenzo_Dlg_1_GenerTvar::kCancel;
  } catch (const std::exception&) {
    return TBrenzo_Dlg_1_GenerTvar::kCancel;
  }
}

}  // namespace velt::tunnel
