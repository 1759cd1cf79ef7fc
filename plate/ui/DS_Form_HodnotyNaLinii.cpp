/*
 * Shows one result quantity as a graph along a model line or along a free segment between two
 * points. A choice goes through a setter into the settings owned by the desktop item;
 * RefreshLineView then matches the controls to the settings, rebuilds the courses if the place or
 * source changed, and draws the graph. The courses hold the sampled results for the whole source,
 * so a change of quantity needs only a new graph. A line and a segment exclude each other: line
 * number 0 means that the two points count.
 */
#include "DS_Form_HodnotyNaLinii.h"
#include "DS_Dlg_1Item.h"

#include "ComPtr.h"
#include "ComUtils.h"
#include "DS_Const.h"
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_DlgSupp.h"
#include "DS_Dlg_CisloLinie.h"
#include "DS_Dlg_Usecka2D.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Obalka.h"
#include "DS_Selectors.h"
#include "DS_Texts.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "FConst.h"
#include "HXMath.h"
#include "KVSysUtils.h"
#include "QL_EditLimits.h"
#include "RCCtrls.h"
#include "RCEdits.h"
#include "RCHooks.h"
#include "RCSettings.h"
#include "ScopedFlag.h"
#include "WRStream.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace velt::plate {

namespace {

// Passed with each internal error together with a number. Most checks have numbers of their own,
// so that a report leads back to the failing place.
constexpr char kUnit[] = "DS_Form_HodnotyNaLinii";
std::int32_t g_counter = 1;

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Null when there is no unit, when the call fails or when it delivers no format. Callers test for
// null and then leave the format they have unchanged.
com::ComPtr<format::IFloatFormatAttr> UnitFormat(units::IFU_Base* Unit) {
  com::ComPtr<format::IFloatFormatAttr> f;
  if (Unit && com::SUCCEEDED(Unit->GetFormat(f.Put())) && f) return f;
  return nullptr;
}

// The result arrays of one result set.
struct TCourseArrays {
  // These are plain pointers into results owned by the model; nothing is copied. Use them only
  // within one build, while the model's results stay in place.
  const std::vector<TUzlDef>* Deformations = nullptr;
  const std::vector<TUzlSily>* Forces = nullptr;
  const std::vector<TReakce>* Reactions = nullptr;
  const std::vector<double>* Contact = nullptr;
  const std::vector<std::vector<TLinSila>>* Beam = nullptr;
};

TCourseArrays ArraysOf(const TDSResultSet& Set) {
  return {&Set.NodeDeformations, &Set.NodeForces, &Set.Reactions, &Set.ContactStress, &Set.BeamForces};
}

// The result set of the kinds 1 to 4 with the errors of a missing load case, combination (service
// and extreme set) and a wrong envelope number; false for an envelope without results.
bool ResultArraysOf(const TDSData& Model, std::int32_t Kind, std::int32_t Number, const std::array<int, 4>& Errors,
                    TCourseArrays& Out) {
  // Kind 1 is a load case, 2 and 3 are the service and extreme sets of a combination, and the
  // default branch serves envelopes. Both callers turn away kinds outside 1 to 4, so in practice
  // the default branch means 4.
  switch (Kind) {
    case 1:
      // Number is the load case's own number, not its position, so the list is searched between
      // its own first and last index.
      for (std::int32_t i = Model.LoadCases->GetBaseIndex(); i <= Model.LoadCases->GetLastIndex(); ++i)
        if (auto* lc = dynamic_cast<TDSZatStav*>(Model.LoadCases->GetZatStav(i)); lc && lc->Number == Number) {
          Out = {&lc->NodeDeformations, &lc->NodeForces, &lc->Reactions, &lc->ContactStress, &lc->BeamForces};
          return true;
        }
      // Reached only when the search found nothing. The cases have no break and rely on
      // RaiseInternalError not returning, since control would otherwise run on into the next kind.
      RaiseInternalError(kUnit, Errors[0]);
    case 2:
    case 3:
      for (std::int32_t i = Model.Combinations->GetBaseIndex(); i <= Model.Combinations->GetLastIndex(); ++i)
        if (auto* c = dynamic_cast<TDSKombinace*>(Model.Combinations->GetItem(i)); c && c->Number == Number) {
          Out = ArraysOf(Kind == 2 ? c->Service : c->Extreme);
          return true;
        }
      // The caller supplies the error numbers. With {11, 12, 13, 2}, a missing combination reports
      // 12 for kind 2 and 13 for kind 3.
      RaiseInternalError(kUnit, Errors[Kind == 2 ? 1 : 2]);
    default:
      // Here Number is a direct index into the envelopes, so it is checked before it is used. A
      // valid index whose envelope is absent is no error and gives false below.
      if (Number < 0 || Number > 3) RaiseInternalError(kUnit, Errors[3]);
      if (const TDSObalka* e = Model.Envelopes[static_cast<std::size_t>(Number)].get()) {
        Out = ArraysOf(e->Values);
        return true;
      }
      return false;
  }
}

// The course that a quantity reads and its value at a sample.
const TBodPrubehuCol* CourseOf(const TLineCourses& C, std::int32_t Q) {
  // The tests run upwards, so each needs only its upper bound. Quantity 12 passes 2, 10 and 11 and
  // ends at the line reactions. The result is null when that course was not built for the current
  // source or place.
  if (Q <= 2) return C.Deformations.get();
  if (Q <= 10) return C.Forces.get();
  if (Q == 11) return C.Contact.get();
  if (Q <= 13) return C.LineReactions.get();
  if (Q <= 16) return C.Beam.get();
  return C.Design.get();
}

// The static casts are right only for a sample from the course that CourseOf picks for the same
// quantity. The ranges in both functions must therefore be changed together.
double ValueOf(const TBodPrubehu& S, std::int32_t Q) {
  // The force quantities 3 to 10 by their place among the ten force components (alfa is skipped).
  static constexpr std::array<int, 8> force{0, 1, 2, 3, 4, 5, 6, 8};
  if (Q <= 2) return static_cast<const TBodPrubehuDef&>(S).Deformations[Q];
  // Quantity 9 has place 6 and reads component 6; quantity 10 has place 7 and reads component 8,
  // so component 7 is left out.
  if (Q <= 10) return static_cast<const TBodPrubehuSil&>(S).Forces[force[static_cast<std::size_t>(Q - 3)]];
  if (Q == 11) return static_cast<const TBodPrubehuKN&>(S).Sigma;
  if (Q == 12) return static_cast<const TBodPrubehuReaLin&>(S).Pz;
  if (Q == 13) return static_cast<const TBodPrubehuReaLin&>(S).Mt;
  // Quantities 14, 15 and 16 read beam components 0, 1 and 2.
  if (Q <= 16) return static_cast<const TBodPrubehuSilNos&>(S).BeamForces[Q - 14];
  // What was not designed has no value.
  double v = 0;
  return DesignCodeValue(static_cast<const TBodPrubehuDim&>(S).DesignRecord, Q, v) ? v : UnsetDouble();
}

// Quantities from 17 up come from the design course and take their unit from there.
units::IFU_Base* UnitOf(std::int32_t Q) { return Q <= 16 ? ResultQuantityUnit(Q) : DesignUnit(Q); }

}  // namespace

// --- Item ------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TItem_HodnotyNaLinii, TDesktopItem)

TItem_HodnotyNaLinii::TItem_HodnotyNaLinii() : Settings(std::make_unique<TPostprocessorHodnotyNaLiniiSettings>()) {
  // Each constructed item takes the next number: "Průběh 1", then "Průběh 2".
  // ResetLineValuesCounter starts again at 1.
  SetCaption(Q("Průběh %1").arg(g_counter++));
  ArrangeOrder = 3;
  SetProportion(2, 1);
}

void TItem_HodnotyNaLinii::Load(TStream& Stream, std::int32_t Context) {
  TDesktopItem::Load(Stream, Context);
  ReadVersion(Stream, 0);
  // Read in the order in which Store writes. The settings from the constructor are replaced, and a
  // missing object is treated as a damaged stream, because the window relies on an item having
  // settings.
  Settings = ReadObjectAs<TPostprocessorHodnotyNaLiniiSettings>(Stream, Context);
  if (!Settings) throw EReadError(kDamagedStreamText);
}

void TItem_HodnotyNaLinii::Store(TStream& Stream, std::int32_t Context) const {
  TDesktopItem::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteObject(Stream, Settings.get(), Context);
}

void ResetLineValuesCounter() { g_counter = 1; }

TLineValuesHost& LineValuesHost() {
  static TLineValuesHost host;
  return host;
}

// --- Courses and graph -----------------------------------------------------------------------------

void TLineCourses::Clear() {
  Deformations.reset();
  Forces.reset();
  Contact.reset();
  Design.reset();
  LineReactions.reset();
  Beam.reset();
  // The sums are filled only for a model line, so without this reset a segment would keep the sums
  // of the line shown before.
  SumPz = SumMt = 0;
}

void BuildLineCourses(const TDSData& Model, const TPostprocessorHodnotyNaLiniiSettings& S, TLineCourses& Out) {
  // Clearing first means that each early return below leaves an empty result and not the courses
  // of an earlier choice.
  Out.Clear();
  const std::int32_t kind = S.ResultKind;
  if (kind == 0) return;
  // A line number takes precedence over the points, which are looked at only when it is 0.
  if (S.LineNumber != 0) {
    const std::int32_t line = S.LineNumber;
    // Design results have one course of their own and no result arrays, so this kind is finished
    // before the arrays are looked up.
    if (kind == 5) {
      Out.Design = DesignAlongModelLine(Model, line);
      return;
    }
    if (kind < 1 || kind > 4) RaiseInternalError(kUnit, 10);
    TCourseArrays a;
    // An envelope without results leaves the courses empty, and the graph then has no data.
    if (!ResultArraysOf(Model, kind, S.ResultNumber, {11, 12, 13, 2}, a)) return;
    Out.Deformations = DeformationsAlongModelLine(Model, line, *a.Deformations);
    Out.Forces = ForcesAlongModelLine(Model, line, *a.Forces);
    Out.Contact = ContactStressAlongModelLine(Model, line, *a.Contact);
    // Besides the course, this call fills the two sums that BuildLineGraph prints for quantities
    // 12 and 13.
    Out.LineReactions = LineReactionsAlongModelLine(Model, line, *a.Reactions, Out.SumPz, Out.SumMt);
    Out.Beam = BeamForcesAlongModelLine(Model, line, *a.Beam);
    return;
  }
  // Testing one coordinate is enough, because SetLine unsets both points together and SetSegment
  // stores both together.
  if (IsUnsetDouble(S.P1.X)) return;
  if (kind == 5) {
    Out.Design = DesignAlongLine(Model, S.P1, S.P2);
    return;
  }
  if (kind < 1 || kind > 4) RaiseInternalError(kUnit, 6);
  TCourseArrays a;
  if (!ResultArraysOf(Model, kind, S.ResultNumber, {7, 8, 9, 1}, a)) return;
  // A free segment gets no line reactions and no beam forces, so CourseOf yields null for
  // quantities 12 to 16. RefreshLineView accordingly does not offer them for a segment.
  Out.Deformations = DeformationsAlongLine(Model, S.P1, S.P2, nullptr, *a.Deformations);
  Out.Forces = ForcesAlongLine(Model, S.P1, S.P2, nullptr, *a.Forces);
  Out.Contact = ContactStressAlongLine(Model, S.P1, S.P2, nullptr, *a.Contact);
}

bool LineQuantityFlipped(std::int32_t Q) {
  // For example, quantities 5, 8 and 9 are flipped, while 6, 7 and 10 are not. BuildGraph hands
  // the answer to the graph view as its SetOtocitX setting.
  return (Q >= 3 && Q <= 5) || Q == 8 || Q == 9 || Q == 15 || Q == 16 || (Q >= 17 && Q <= 20);
}

TLineGraph BuildLineGraph(const TLineCourses& Courses, std::int32_t Q, std::int32_t DesignStandard) {
  if (Q < 0 || Q > 30) RaiseInternalError(kUnit, 14);
  TLineGraph g;
  const TBodPrubehuCol* course = CourseOf(Courses, Q);
  // Without a course the graph goes back with null lists and empty texts, which also hides the sum
  // label in BuildGraph.
  if (!course) return g;
  g.X = std::make_unique<TDoubleList>();
  g.Y = std::make_unique<TDoubleList>();
  for (std::int32_t i = course->GetBaseIndex(); i <= course->GetLastIndex(); ++i) {
    const TBodPrubehu& s = *course->Sample(i);
    double v = ValueOf(s, Q);
    // A sample without a value, such as a place that was not designed, is drawn as 0. It keeps its
    // distance on the axis, and the 0 counts in the minimum and maximum.
    if (IsUnsetDouble(v)) v = 0;
    g.X->Add(s.Distance);
    g.Y->Add(v);
    g.Min = std::min(g.Min, v);
    g.Max = std::max(g.Max, v);
  }
  units::IFU_Base* unit = UnitOf(Q);
  g.QuantityText = PlateQuantityText(Q, DesignStandard);
  g.UnitText = UnitNameOf(unit);
  g.Flip = LineQuantityFlipped(Q);
  const com::ComPtr<format::IFloatFormatAttr> format = UnitFormat(unit);
  // Only these two quantities have a sum. For the others SumText stays empty, and BuildGraph takes
  // that as the sign to hide the label.
  if (Q == 12 || Q == 13) {
    const double sum = Q == 12 ? Courses.SumPz : Courses.SumMt;
    g.SumText = std::string(Q == 12 ? "Suma pz = " : "Suma mt = ") + FormatFloatValue(format.Get(), true, sum) + " [" +
                StripTextFormatCodes(g.UnitText) + "]";
  }
  if (format) {
    // The digits are fitted on a format object of the graph's own, filled from the unit's format,
    // and not on the one obtained from the unit.
    g.YFormat = std::make_unique<TFloatFormatAttr>();
    g.YFormat->AssignFromIntf(format.Get());
    // The spread decides the format: a minimum of -2 and a maximum of 6 pass on 8. A range whose
    // minimum lies above its maximum is left out.
    if (g.Min <= g.Max) FormatForMagnitude(GetFloatFormatIntf(g.YFormat.get()).Get(), g.Max - g.Min);
  }
  return g;
}

// --- Window ----------------------------------------------------------------------------------------

VELT_DEFINE_DESKTOP_FORM(TForm_HodnotyNaLinii)

TForm_HodnotyNaLinii::TForm_HodnotyNaLinii(QWidget* Owner) : TDesktopForm(Owner) {
  setObjectName(QStringLiteral("Form_HodnotyNaLinii"));
  if (Item()) setWindowTitle(Item()->Caption());
  auto* host = new QWidget(this);
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* top = new QWidget(host);
  top->setObjectName(QStringLiteral("TD_Top"));
  auto* rows = new QVBoxLayout(top);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* first = new QHBoxLayout;
  TP_Settings = new TSettingsToolbar(top);
  TP_Settings->setObjectName(QStringLiteral("TP_Settings"));
  first->addWidget(TP_Settings);
  TP_ZatizeniAVelicina = new QToolBar(Q("Zatížení a veličina"), top);
  TP_ZatizeniAVelicina->setObjectName(QStringLiteral("TP_ZatizeniAVelicina"));
  // The choices sit in one strip, so that the sum label can be shown and hidden by itself.
  auto* choices = new QWidget(TP_ZatizeniAVelicina);
  auto* choiceRow = new QHBoxLayout(choices);
  choiceRow->setContentsMargins(2, 0, 2, 0);
  auto drop = [&](const char* Label, const char* Name, int Width) {
    choiceRow->addWidget(new QLabel(Q(Label), choices));
    auto* d = new TCustomDropDown(choices);
    d->setObjectName(QString::fromLatin1(Name));
    d->setMinimumWidth(Width);
    choiceRow->addWidget(d);
    return d;
  };
  CX_Zatizeni = drop(" Zat.: ", "CX_Zatizeni", 110);
  CX_Zatizeni->setToolTip(Q("Výběr zatěžovacího případu"));
  CX_Velicina = drop(" Vel.: ", "CX_Velicina", 80);
  LA_SumaVel = new QLabel(choices);
  LA_SumaVel->setObjectName(QStringLiteral("LA_SumaVel"));
  LA_SumaVel->setVisible(false);
  choiceRow->addWidget(LA_SumaVel);
  // Fixed here while the sum label is still hidden. BuildGraph sets the minimum size again
  // whenever it shows or hides the sum.
  choices->setMinimumSize(choices->sizeHint());
  TP_ZatizeniAVelicina->addWidget(choices);
  first->addWidget(TP_ZatizeniAVelicina);
  first->addStretch(1);
  rows->addLayout(first);

  TP_Umisteni = new QToolBar(Q("Umístění"), top);
  TP_Umisteni->setObjectName(QStringLiteral("TP_Umisteni"));
  // Each place control is an item of the toolbar, shown and hidden by its action, so that a
  // narrow window offers the rest behind the toolbar's extension.
  QToolBar* bar = TP_Umisteni;
  // Qt shows and hides a widget in a toolbar through the action that addWidget returns, so each
  // pair is kept for ShowPlace. A control put on this toolbar without going through add could not
  // be hidden that way.
  auto add = [this](QWidget* W) { FPlaceActions.emplace_back(W, TP_Umisteni->addWidget(W)); };
  units::IFU_Base* length = LengthUnit();
  const QString unitLabel = QString::fromStdString(" [" + StripTextFormatCodes(UnitNameOf(length)) + "]");
  auto coordinate = [&](QLabel*& Label, const char* LabelName, const char* Caption, TFloatEdit*& Edit,
                        const char* EditName, QLabel*& UnitLabel, const char* UnitName) {
    Label = new QLabel(QString::fromUtf8(Caption), bar);
    Label->setObjectName(QString::fromLatin1(LabelName));
    Edit = new TFloatEdit(bar);
    Edit->setObjectName(QString::fromLatin1(EditName));
    Edit->AttrFormat()->SetPlaces(11);
    Edit->AttrFormat()->SetDecPlaces(2);
    QuantityEdit(Edit, length, -kHuge, kHuge, true);
    Edit->setReadOnly(true);
    Edit->setFixedWidth(80);
    UnitLabel = new QLabel(unitLabel, bar);
    UnitLabel->setObjectName(QString::fromLatin1(UnitName));
    add(Label);
    add(Edit);
    add(UnitLabel);
  };
  coordinate(LA_X1, "LA_X1", "<b>X<sub>1</sub></b>", FE_X1, "FE_X1", LAU_X1, "LAU_X1");
  coordinate(LA_Y1, "LA_Y1", "<b>Y<sub>1</sub></b>", FE_Y1, "FE_Y1", LAU_Y1, "LAU_Y1");
  coordinate(LA_X2, "LA_X2", "<b>X<sub>2</sub></b>", FE_X2, "FE_X2", LAU_X2, "LAU_X2");
  coordinate(LA_Y2, "LA_Y2", "<b>Y<sub>2</sub></b>", FE_Y2, "FE_Y2", LAU_Y2, "LAU_Y2");
  LA_Linie = new QLabel(Q("<b> Číslo linie: </b>"), bar);
  LA_Linie->setObjectName(QStringLiteral("LA_Linie"));
  IE_Linie = new TIntEdit(bar);
  IE_Linie->setObjectName(QStringLiteral("IE_Linie"));
  // Empty is allowed because the refresh puts an unset number here while a segment is shown.
  IntegerEntry(IE_Linie, kItemNumberRange, {.AllowEmpty = true, .Places = 5});
  IE_Linie->setReadOnly(true);
  IE_Linie->setFixedWidth(50);
  LA_InfoLinie = new QLabel(bar);
  LA_InfoLinie->setObjectName(QStringLiteral("LA_InfoLinie"));
  add(LA_Linie);
  add(IE_Linie);
  add(LA_InfoLinie);
  auto button = [&, add](QToolButton*& B, const char* Name, const char* Text, const char* Hint, bool Toggle) {
    B = new QToolButton(bar);
    B->setObjectName(QString::fromLatin1(Name));
    B->setText(Q(Text));
    B->setToolTip(Q(Hint));
    B->setCheckable(Toggle);
    add(B);
  };
  button(TB_EditDialog, "TB_EditDialog", "ÚD", "Zadat úsečku dialogem", false);
  button(TB_EditGraficky, "TB_EditGraficky", "ÚG", "Zadat úsečku graficky", true);
  button(TB_VyberDialog, "TB_VyberDialog", "VD", "Vybrat linii dialogem", false);
  button(TB_VyberGraficky, "TB_VyberGraficky", "VG", "Vybrat linii graficky", true);
  rows->addWidget(TP_Umisteni);
  layout->addWidget(top);

  GV_Main = new TGraphView(host);
  GV_Main->setObjectName(QStringLiteral("GV_Main"));
  GV_Main->Osy().Color = clBlack;
  GV_Main->Osy().SetKreslit(true);
  GV_Main->Values().SetVisible(true);
  GV_Main->Values().FormatXAttr().SetPlaces(11);
  GV_Main->Values().FormatYAttr().SetPlaces(11);
  GV_Main->Values().SetWidth(15);
  GV_Main->Values().KX = 0;
  GV_Main->Values().KY = 0;
  GV_Main->SetGraphColor(clBlue);
  GV_Main->SetFontHeight(3);
  GV_Main->SetBorderWidth(3);
  GV_Main->SetPaperColor(clBtnFace);
  layout->addWidget(GV_Main, 1);
  auto* bottom = new QWidget(host);
  bottom->setObjectName(QStringLiteral("TD_Bottom"));
  layout->addWidget(bottom);
  setWidget(host);
  resize(560, 320);

  CX_Zatizeni->OnChange = [this](TCustomDropDown* D) {
    // The refresh selects entries itself while Updating is set. Such a selection must not come
    // back as a choice by the user.
    if (Updating) return;
    if (const auto s = SelectorResultSource(*D, D->ItemIndex())) SetResultSource(s->ResultKind, s->ResultNumber);
  };
  CX_Velicina->OnChange = [this](TCustomDropDown* D) {
    if (Updating) return;
    if (const auto q = SelectorQuantity(*D, D->ItemIndex())) SetQuantity(*q);
  };
  connect(TB_EditDialog, &QToolButton::clicked, this, [this] { TB_EditDialogClick(); });
  connect(TB_VyberDialog, &QToolButton::clicked, this, [this] { TB_VyberDialogClick(); });
  connect(TB_EditGraficky, &QToolButton::clicked, this, [this] { TB_EditGrafickyClick(); });
  connect(TB_VyberGraficky, &QToolButton::clicked, this, [this] { TB_VyberGrafickyClick(); });

  if (LineValuesHost().ActivationMonitor)
    if (TActivationMonitor* monitor = LineValuesHost().ActivationMonitor()) SetActivationMonitor(monitor);
  // Loaded: the result sources, the settings' toolbar, and the settings, which refresh fully.
  RefillResultSelector();
  if (TPostprocessorHodnotyNaLiniiSettings* s = Settings()) {
    if (LineValuesHost().SettingsAdmin) TP_Settings->SetAdmin(LineValuesHost().SettingsAdmin());
    TP_Settings->SetSettings(s);
    s->SetMainForm(this);
  }
}

TForm_HodnotyNaLinii::~TForm_HodnotyNaLinii() {
  FCourses.Clear();
  TLineValuesHost& host = LineValuesHost();
  if (host.InvalidateMarkers) host.InvalidateMarkers();
  // The settings live in the item and can outlast the window, so their pointer to it is taken
  // back.
  if (TPostprocessorHodnotyNaLiniiSettings* s = Settings()) s->SetMainForm(nullptr);
  if (TP_Settings) {
    TP_Settings->SetSettings(nullptr);
    TP_Settings->SetAdmin(nullptr);
  }
  // Asked for again now that the settings no longer know this window, and followed by an update of
  // the drawing.
  if (host.InvalidateMarkers) host.InvalidateMarkers();
  if (host.UpdateDrawing) host.UpdateDrawing();
  if (host.EndEntry) host.EndEntry(this);
  if (CX_Zatizeni) FreeResultSelector(*CX_Zatizeni);
  SetActivationMonitor(nullptr);
}

TItem_HodnotyNaLinii* TForm_HodnotyNaLinii::LineItem() const { return dynamic_cast<TItem_HodnotyNaLinii*>(Item()); }

TPostprocessorHodnotyNaLiniiSettings* TForm_HodnotyNaLinii::Settings() const {
  TItem_HodnotyNaLinii* item = LineItem();
  return item ? item->Settings.get() : nullptr;
}

std::int32_t TForm_HodnotyNaLinii::Number() const {
  return Item() ? CaptionNumber(Item()->Caption().toStdString()) : 0;
}

void TForm_HodnotyNaLinii::RefillResultSelector() {
  // Filling the list must not look like a choice by the user. Without a model the list is emptied,
  // so no entry of an earlier model remains.
  const velt::ScopedFlag updatingGuard(Updating);
  TDSData* model = LineValuesHost().Model ? LineValuesHost().Model() : nullptr;
  if (model) FillResultSelector(*model, *CX_Zatizeni);
  else CX_Zatizeni->SetItems({});
}

void TForm_HodnotyNaLinii::ChangeSettings(std::uint32_t Flags) {
  // The flags tell the refresh how much to redo: kChangeResultSource has the courses rebuilt,
  // while 0 renews only the controls and the graph. The model is told afterwards, when the new
  // values are already stored.
  if (TPostprocessorHodnotyNaLiniiSettings* s = Settings()) s->Changed(Flags);
  if (TDSData* model = LineValuesHost().Model ? LineValuesHost().Model() : nullptr) model->Update(0);
}

void TForm_HodnotyNaLinii::SetResultSource(std::int32_t Kind, std::int32_t Number) {
  TPostprocessorHodnotyNaLiniiSettings* s = Settings();
  if (!s || (s->ResultKind == Kind && s->ResultNumber == Number)) return;
  s->ResultKind = Kind;
  s->ResultNumber = Number;
  ChangeSettings(kChangeResultSource);
}

void TForm_HodnotyNaLinii::SetQuantity(std::int32_t Quantity) {
  TPostprocessorHodnotyNaLiniiSettings* s = Settings();
  if (!s || s->Velicina == Quantity) return;
  s->Velicina = Quantity;
  // No course flag is needed, because the courses already hold the other quantities of the same
  // source and place.
  ChangeSettings(0);
}

void TForm_HodnotyNaLinii::SetLine(std::int32_t LineNumber) {
  TPostprocessorHodnotyNaLiniiSettings* s = Settings();
  // The points are tested too, so a line number that happens to match does not hide a segment
  // still stored beside it.
  if (!s || (s->LineNumber == LineNumber && IsUnsetDouble(s->P1.X) && IsUnsetDouble(s->P2.X))) return;
  s->LineNumber = LineNumber;
  // Choosing a line gives up the segment; SetSegment does the reverse by setting the line number
  // to 0.
  s->P1 = s->P2 = TXYPt{UnsetDouble(), UnsetDouble()};
  ChangeSettings(kChangeResultSource);
}

void TForm_HodnotyNaLinii::SetSegment(TXYPt P1, TXYPt P2) {
  TPostprocessorHodnotyNaLiniiSettings* s = Settings();
  if (!s || (s->LineNumber == 0 && SameXYPoint(s->P1, P1) && SameXYPoint(s->P2, P2))) return;
  s->P1 = P1;
  s->P2 = P2;
  s->LineNumber = 0;
  ChangeSettings(kChangeResultSource);
}

void TForm_HodnotyNaLinii::GetResultSource(std::int32_t& Kind, std::int32_t& Number) const {
  const TPostprocessorHodnotyNaLiniiSettings* s = Settings();
  Kind = s ? s->ResultKind : 0;
  Number = s ? s->ResultNumber : 0;
}
std::int32_t TForm_HodnotyNaLinii::GetQuantity() const { return Settings() ? Settings()->Velicina : 0; }
std::int32_t TForm_HodnotyNaLinii::GetLineNumber() const { return Settings() ? Settings()->LineNumber : 0; }
void TForm_HodnotyNaLinii::GetSegment(TXYPt& P1, TXYPt& P2) const {
  const TXYPt none{UnsetDouble(), UnsetDouble()};
  P1 = Settings() ? Settings()->P1 : none;
  P2 = Settings() ? Settings()->P2 : none;
}

void TForm_HodnotyNaLinii::RefreshLineView(std::uint32_t Flags) {
  // The refresh can itself report a settings change, when it replaces the quantity. This test
  // stops such a nested call from starting over.
  if (Updating) return;
  TPostprocessorHodnotyNaLiniiSettings* s = Settings();
  if (!s) return;
  // The flag and the busy cursor are restored by a destructor, so they are also put back when an
  // internal error leaves the refresh early. Otherwise the window would ignore later refreshes.
  struct TRefreshing {
    TForm_HodnotyNaLinii& Form;
    explicit TRefreshing(TForm_HodnotyNaLinii& F) : Form(F) {
      Form.Updating = true;
      BeginBusyCursor();
    }
    ~TRefreshing() {
      EndBusyCursor();
      Form.Updating = false;
    }
  } refreshing(*this);
  TLineValuesHost& host = LineValuesHost();
  if (host.InvalidateMarkers) host.InvalidateMarkers();
  TDSData* model = host.Model ? host.Model() : nullptr;

  // A line deleted since it was chosen leaves the window following nothing, as a new one.
  if (s->LineNumber != 0 && model && !model->LineByNumber(s->LineNumber)) {
    s->LineNumber = 0;
    // Forces a rebuild of the courses even if the caller asked for less, since the stored ones
    // belong to the deleted line. SetLine left the points unset, so the rebuild produces no
    // courses.
    Flags |= kChangeResultSource;
  }
  const bool withLine = s->LineNumber != 0;
  // Null when a segment is shown, and also for a line when there is no model to look it up in.
  const TDSLinie* modelLine = withLine && model ? model->LineByNumber(s->LineNumber) : nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{LA_X1, FE_X1, LAU_X1, LA_Y1, FE_Y1, LAU_Y1, LA_X2, FE_X2, LAU_X2,
                                                   LA_Y2, FE_Y2, LAU_Y2})
    ShowPlace(w, !withLine);
  for (QWidget* w : std::initializer_list<QWidget*>{LA_Linie, IE_Linie, LA_InfoLinie}) ShowPlace(w, withLine);
  if (withLine) {
    IE_Linie->SetValue(s->LineNumber);
    LA_InfoLinie->setText(modelLine ? QString::fromStdString(" (" + TextTvaruLinie(modelLine->LineKind) + ") ")
                                    : QString());
    for (TFloatEdit* e : {FE_X1, FE_Y1, FE_X2, FE_Y2}) e->SetValue(UnsetDouble());
  } else {
    FE_X1->SetValue(s->P1.X);
    FE_Y1->SetValue(s->P1.Y);
    FE_X2->SetValue(s->P2.X);
    FE_Y2->SetValue(s->P2.Y);
    IE_Linie->SetValue(UnsetInt());
    LA_InfoLinie->clear();
  }

  // The quantities of the result source and, along a model line, of its support and its beam.
  const std::int32_t standard = model ? model->DesignStandard : 1;
  // The list is emptied once, and the calls below then add their ranges. A supported line that is
  // also a beam offers 0 to 16, a supported one without a beam 0 to 13, and a design source only
  // 17 to 30.
  CX_Velicina->SetItems({});
  if (s->ResultKind == 5) {
    FillQuantitySelector(*CX_Velicina, 17, 30, standard);
  } else {
    FillQuantitySelector(*CX_Velicina, 0, 11, standard);
    if (withLine && model) {
      if (!modelLine) RaiseInternalError(kUnit, 5);
      if (modelLine->IsSupported()) FillQuantitySelector(*CX_Velicina, 12, 13, standard);
      if (modelLine->IsBeam) FillQuantitySelector(*CX_Velicina, 14, 16, standard);
    }
  }

  int source = FindResultSource(*CX_Zatizeni, TResultSource{s->ResultKind, s->ResultNumber});
  // The stored source is no longer on offer, so the settings fall back to kind 0, for which
  // BuildLineCourses makes no courses.
  if (source < 0) {
    s->ResultKind = 0;
    s->ResultNumber = 0;
    source = FindResultSource(*CX_Zatizeni, TResultSource{0, 0});
  }
  CX_Zatizeni->SetItemIndex(source);
  int quantity = -1;
  for (int i = 0; i < CX_Velicina->Items().size(); ++i)
    if (SelectorQuantity(*CX_Velicina, i) == s->Velicina) quantity = i;
  // The quantity may not exist for the new source or place. After a change from quantity 4 to a
  // design source, 4 is not in the list, so the first entry is taken and stored. The graph below
  // then draws what the selector shows.
  if (quantity < 0 && CX_Velicina->Items().size() > 0) {
    quantity = 0;
    s->Velicina = SelectorQuantity(*CX_Velicina, 0).value_or(0);
    s->Changed(0);  // the running refresh ignores it
  }
  CX_Velicina->SetItemIndex(quantity);

  if (host.InvalidateMarkers) host.InvalidateMarkers();
  if (host.UpdateDrawing) host.UpdateDrawing();
  // Comes after the corrections above, so that the courses are built from the final source and
  // line. The graph reads these courses and must therefore follow.
  if (Flags & kChangeResultSource) BuildCourses();
  BuildGraph();
}

void TForm_HodnotyNaLinii::ShowPlace(QWidget* Control, bool Shown) {
  // A control that was not registered with the toolbar matches nothing, and the call then has no
  // effect.
  for (auto& [w, action] : FPlaceActions)
    if (w == Control) action->setVisible(Shown);
}

bool TForm_HodnotyNaLinii::PlaceShown(QWidget* Control) const {
  for (const auto& [w, action] : FPlaceActions)
    if (w == Control) return action->isVisible();
  return false;
}

void TForm_HodnotyNaLinii::BuildCourses() {
  // Cleared before the test, so that without a model or settings the graph becomes empty instead
  // of keeping old data.
  FCourses.Clear();
  TDSData* model = LineValuesHost().Model ? LineValuesHost().Model() : nullptr;
  if (model && Settings()) BuildLineCourses(*model, *Settings(), FCourses);
}

void TForm_HodnotyNaLinii::BuildGraph() {
  TPostprocessorHodnotyNaLiniiSettings* s = Settings();
  if (!s) return;
  TDSData* model = LineValuesHost().Model ? LineValuesHost().Model() : nullptr;
  // Without a model the design standard falls back to 1, the same value that the refresh uses for
  // the selector.
  TLineGraph g = BuildLineGraph(FCourses, s->Velicina, model ? model->DesignStandard : 1);
  LA_SumaVel->setText(QString::fromStdString(g.SumText));
  LA_SumaVel->setVisible(!g.SumText.empty());
  // The strip of the choices grows and shrinks with the sum.
  if (QWidget* strip = LA_SumaVel->parentWidget()) strip->setMinimumSize(strip->sizeHint());
  units::IFU_Base* length = LengthUnit();
  TGraphValues& v = GV_Main->Values();
  v.SetUnitX("[" + StripTextFormatCodes(UnitNameOf(length)) + "]");
  v.SetUnitY("[" + StripTextFormatCodes(g.UnitText) + "]");
  if (const com::ComPtr<format::IFloatFormatAttr> f = UnitFormat(length)) {
    TFloatFormatAttr x;
    x.AssignFromIntf(f.Get());
    v.SetFormatX(x);
  }
  if (g.YFormat) v.SetFormatY(*g.YFormat);
  GV_Main->SetOtocitX(g.Flip);
  // The lists are moved out of the local graph, so this must be the last use of g.X and g.Y. For a
  // missing course both are null.
  GV_Main->SetData(std::move(g.X), std::move(g.Y), "X", g.QuantityText);
}

void TForm_HodnotyNaLinii::TB_EditDialogClick() {
  // Both points start at (0, 0), not at the current segment. Since they are equal, pressing OK
  // without a change is refused by the dialog.
  TXYPt p1{0, 0}, p2{0, 0};
  if (EditSegmentDialog(p1, p2, this)) SetSegment(p1, p2);
}

void TForm_HodnotyNaLinii::TB_VyberDialogClick() {
  std::int32_t number = 0;
  TDSData* model = LineValuesHost().Model ? LineValuesHost().Model() : nullptr;
  if (SelectLineDialog(number, model, this)) SetLine(number);
}

void TForm_HodnotyNaLinii::TB_EditGrafickyClick() {
  TLineValuesHost& host = LineValuesHost();
  // Read first, because the steps below change the buttons and the decision must rest on what the
  // user clicked.
  const bool down = TB_EditGraficky->isChecked();
  if (host.ResetEntry) host.ResetEntry();
  TB_VyberGraficky->setChecked(false);
  // The button stays down only if the host has a StartEntry hook and that hook reports success.
  // setChecked does not emit clicked, so the handler is not run again.
  TB_EditGraficky->setChecked(down && host.StartEntry && host.StartEntry(this, false));
}

void TForm_HodnotyNaLinii::TB_VyberGrafickyClick() {
  TLineValuesHost& host = LineValuesHost();
  const bool down = TB_VyberGraficky->isChecked();
  if (host.ResetEntry) host.ResetEntry();
  TB_EditGraficky->setChecked(false);
  TB_VyberGraficky->setChecked(down && host.StartEntry && host.StartEntry(this, true));
}

void TForm_HodnotyNaLinii::LinePicked(std::int32_t Index) {
  TDSData* model = LineValuesHost().Model ? LineValuesHost().Model() : nullptr;
  if (!model) return;
  // The pick gives a position in the model's list, while the settings keep the line's own number.
  // A position without a line is ignored.
  if (auto* line = dynamic_cast<TDSLinie*>(model->Lines->ItemOrNil(Index))) SetLine(line->Number);
}

void TForm_HodnotyNaLinii::SegmentPicked(TXYPt A, TXYPt B) { SetSegment(A, B); }

bool TForm_HodnotyNaLinii::Marker(TResultMarker& Out) const {
  const TPostprocessorHodnotyNaLiniiSettings* s = Settings();
  if (!s) return false;
  // Out is overwritten even when the result is false further down, so callers must go by the
  // return value. A model line is passed on by its number, a segment by its two end points.
  Out = TResultMarker{};
  Out.Number = Number();
  if (s->LineNumber != 0) {
    Out.Line = s->LineNumber;
    return true;
  }
  if (IsUnsetDouble(s->P1.X)) return false;
  Out.A = s->P1;
  Out.B = s->P2;
  return true;
}

void TForm_HodnotyNaLinii::EntryEnded() {
  // Only the buttons are released here. setChecked emits no clicked signal, so the host is not
  // called back about an entry that has already ended.
  TB_EditGraficky->setChecked(false);
  TB_VyberGraficky->setChecked(false);
}

void RegisterLineValuesClasses() {
  RegisterDesktopFormClass(TForm_HodnotyNaLinii::FormClass());
  RegisterPersistentClasses({TItem_HodnotyNaLinii::StaticClass()});
}

}  // namespace velt::plate
