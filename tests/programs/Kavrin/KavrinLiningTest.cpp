// A tunnel lining entered the two ways the tunnel program offers, as a new user goes, and computed
// where it is drawn: a ring of beam elements round the opening, none on the terrain.
//
// The job: ground x −25 … 25 m under the terrain at z 0, 60 m deep, one elastic soil of γ 20 kN/m³,
// E 100 MPa, ν 0.3 whose geostatic stress takes K0 0.5; the lining a circle of radius 2.5 m about
// (0, −30) carrying a beam of a 0.3 m × 1.0 m rectangle of an own material of Eb 34 500 MPa, without
// self-weight and contacts; a mesh of element length 2 m (coarse: nothing here is compared with a
// closed form, and the ring is a ring of straight elements whatever their length); phase 1 the
// geostatic state, phase 2 with the region inside the ring excavated.
//
// First way: "Ostění" → "&Přidat" opens the lining designer, where the circle is drawn about the
// designer's origin ("Linie") and the beam put on it ("Nosníky"); "Vlož ostění" places the shape at
// (0, −30) and "Předat do Tunelu" hands it over. Second way: the circle about (0, −30) in "Linie" of
// the main window and the beam on it in "Nosníky". Both give the same lining: the 2π · 2.5 m =
// 15.7 m of the ring in elements of 2 m, 7 or 8 of them, every node on the circle, between the
// same nodes of the one mesh; phase 2's input check takes both, and the main window's job is
// computed through both phases (the same ring on the same mesh computes the same).

#include "BrenzoWholePathSupport.h"
#include "BrenzoZ_Dlg_1DediraPrvek.h"
#include "BrenzoZ_Dlg_1VolnaLinie.h"
#include "BrenzoZ_Dlg_1ZahusLinie.h"
#include "BrenzoZ_InputFrame.h"
#include "BrenzoZ_Nastaveni.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Sit.h"
#include "Brenzo_VolneLinie.h"
#include "MaterialCatalogue.h"
#include "OsteniZ_Main.h"
#include "QLZ_ListGrid.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "RichEdit98X.h"
#include "VozevZ_Dlg_VlozitOsteni.h"
#include "VozevZ_Osteni.h"
#include "Vozev_Base.h"
#include "../DialogTestUtil.h"

#include <QComboBox>
#include <QLabel>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace brenzotest;
using velt::test::Named;
using velt::test::WhenShown;
namespace lg = velt::list_grid;
namespace mat = velt::materials;

constexpr double kRadius = 2.5;
constexpr double kCentreZ = -30;
constexpr double kElement = 2;

struct TunnelPhases {
  TunnelPhases() { velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass()); }
  ~TunnelPhases() { velt::fem::SetTunnelStageClass(nullptr); }
};

// The ground by the document's own calls: the soil and the terrain.
void EnterGround(TVozevBase& Doc) {
  Doc.SetWorldRange(-25, 25);
  Doc.GetRozhrani()->XMin = Doc.XMin;
  Doc.GetRozhrani()->XMax = Doc.XMax;
  auto* soil = new TQLZemina();
  soil->Nazev = "Zemina";
  soil->MaterModel = 0;
  soil->E_Pruznosti = soil->Edef = 100;
  soil->ny = 0.3;
  soil->gama = soil->gama_sat = kGamma;
  soil->KoProVypocetGeostatNapjatosti = true;
  soil->SoucBocnihoTlakuKo = 0.5;
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  Doc.HloubkaPod = 60;
  AddInterface(Doc, 0, soil);
  Doc.ProfilChanged();
}

// Typed into a field and left as the user leaves it (the field takes it then).
void Type(TCustomTextEdit* Edit, const QString& Text) {
  QApplication::setActiveWindow(Edit->window());
  Edit->setFocus(Qt::OtherFocusReason);
  QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(Edit, &in);
  Edit->setText(Text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(Edit, &out);
  // The focus has moved on: the edit is not left a second time later.
  Edit->clearFocus();
  QCoreApplication::processEvents();
}

// "&Přidat" of a frame's free lines: the circle about Centre of the lining's radius in the dialog.
void AddCircle(TSubForm_BrenzoItems& Lines, TXYPt Centre) {
  bool added = false;
  WhenShown(Named("TBrenzo_Dlg_1_VolnaLinie"), [&](QWidget* W) {
    auto* d = static_cast<TBrenzo_Dlg_1_VolnaLinie*>(W);
    d->CX_TypLinie->setCurrentIndex(TBrenzo_LinieBase::kKruznice);
    Type(d->FE_StredX, QString::number(Centre.X));
    Type(d->FE_StredY, QString::number(Centre.Y));
    Type(d->FE_PolomerR, QString::number(kRadius));
    Press(d->BB_Pridej);
    added = true;
    Press(d->BB_Storno);
  });
  Press(Lines.BB_Pridat);
  EXPECT_TRUE(added);
}

// What a line dialog's page "Topologie" offers as it opens: its sources, the one chosen, and the
// free lines (once they are chosen).
struct Offered {
  std::vector<QString> Sources;
  std::int32_t Chosen = -1;
  std::int32_t FreeLines = 0;
};

// "&Přidat" of a frame's beams: the lining's beam in the dialog on the free line Line (-1: on the
// line the dialog offers), "&Přidej", "&Storno". The own material is typed in its dialog, E in the third edit (the concrete keeps its
// Poisson's ratio).
Offered AddLiningBeam(TSubForm_BrenzoItems& Beams, std::int32_t Line) {
  Offered offered;
  mat::SetCatalogueDialogs(nullptr, nullptr);
  WhenShown(Named("TBrenzo_Dlg_1_DediraPrvek"), [&](QWidget* W) {
    auto* d = static_cast<TBrenzo_Dlg_1_DediraPrvek*>(W);
    EXPECT_TRUE(d->PC_1->isTabVisible(d->PC_1->indexOf(d->TS_Topologie)));
    for (int i = 0; i < d->CX_Linie->count(); ++i) offered.Sources.push_back(d->CX_Linie->itemText(i));
    offered.Chosen = d->CX_Linie->currentIndex();
    if (Line >= 0) {
      d->CX_Linie->setCurrentIndex(0);
      lg::SetFocusedRow(d->CG_VolneLinie, Line);
    }
    offered.FreeLines = lg::RowCount(d->CG_VolneLinie);
    d->CX_Typ->setCurrentIndex(TBrenzo_DediraPrvek::kObdelnik);
    Type(d->FE_H, "0.3");
    Type(d->FE_B, "1");
    // A concrete of the catalogue, then made the lining's own by its modulus.
    const auto titled = [](const char* Title) {
      return [Title](QWidget* O) { return O->windowTitle() == QString::fromUtf8(Title); };
    };
    WhenShown(titled("Katalog materiálů"), [](QWidget* C) {
      auto* list = C->findChild<QListWidget*>();
      ASSERT_NE(list, nullptr);
      list->setCurrentRow(0);
      static_cast<QDialog*>(C)->accept();
    });
    Press(d->BB_Katalog);
    WhenShown(titled("Vlastní materiál"), [](QWidget* O) {
      O->findChild<QLineEdit*>()->setText(QString::fromUtf8("Ostění"));
      const QList<TFloatEdit*> edits = O->findChildren<TFloatEdit*>();
      ASSERT_GE(edits.size(), 3);
      Type(edits[2], "34500");
      static_cast<QDialog*>(O)->accept();
    });
    Press(d->BB_Vlastni);
    EXPECT_EQ(d->L_Material->text(), QString::fromUtf8("Ostění"));
    if (d->CB_VlastniTiha->isChecked()) Press(d->CB_VlastniTiha);
    if (d->CB_KontaktVlevo->isChecked()) Press(d->CB_KontaktVlevo);
    if (d->CB_KontaktVpravo->isChecked()) Press(d->CB_KontaktVpravo);
    Press(d->BB_Pridej);
    Press(d->BB_Storno);
  });
  Press(Beams.BB_Pridat);
  return offered;
}

// What phase Phase's mesh holds of the lining: its active beams, their elements and where their
// nodes lie, and the moment's extremes of the computed results.
struct Lining {
  std::int32_t ActiveBeams = 0;
  std::int32_t Elements = 0;
  std::int32_t NodesOffTheRing = 0;
  std::int32_t NodesOnTheTerrain = 0;
  std::int32_t Results = 0;
  double MMin = 0, MMax = 0;
  double A = 0, I = 0, E = 0, Weight = -1;
  std::vector<std::pair<double, double>> Ends;  // the elements' end nodes, in element order
  std::string Check = "not checked";             // phase 2's input check
};

Lining LiningOf(const TBrenzoBase& Doc, const TBrenzoFaze& Phase) {
  Lining l;
  const auto& nodes = Doc.SitData->MeshNodes;
  const auto at = [&](std::int32_t N) { return nodes.at(static_cast<std::size_t>(N)); };
  const TBrenzo_DediraPrvekList& beams = *Phase.DediraySit;
  for (std::int32_t i = beams.GetBaseIndex(); i <= beams.GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& beam = *beams.GetItem(i);
    if (!beam.Aktivni) continue;
    ++l.ActiveBeams;
    const TBrenzoTuhost s = beam.GetStiffness();
    l.A = s.A, l.I = s.I, l.E = s.E, l.Weight = beam.GetUnitWeight();
    const auto* line = Doc.SitData->Line(beam.IndLinie);
    for (std::int32_t e : line->BeamElements) {
      ++l.Elements;
      // The element's ends lie on the ring; a three-node element's middle node between its
      // chord's middle and the arc over it, R − √(R² − (c/2)²) further out.
      const velt::fem::TIntArray& corners = Doc.SitData->Elements.at(static_cast<std::size_t>(e)).Nodes;
      if (corners.size() < 2) continue;
      const TXYPt start = at(corners[0]), end = at(corners[1]);
      l.Ends.emplace_back(start.X, start.Y);
      l.Ends.emplace_back(end.X, end.Y);
      const double half = std::hypot(end.X - start.X, end.Y - start.Y) / 2, rise = kRadius - std::sqrt(kRadius * kRadius - half * half);
      for (std::size_t k = 0; k < corners.size(); ++k) {
        const TXYPt p = at(corners[k]);
        const double off = kRadius - std::hypot(p.X, p.Y - kCentreZ);
        l.NodesOffTheRing += k < 2 ? std::fabs(off) > 1e-6 : off < -1e-6 || off > rise + 1e-6;
        l.NodesOnTheTerrain += std::fabs(p.Y) < 1e-6;
      }
    }
    const TDataVector& records = *beam.Vysledky[0];
    for (std::int32_t k = records.GetBaseIndex(); k <= records.GetLastIndex(); ++k) {
      const auto* r = static_cast<const TBrenzoVysledekPrvku*>(records.GetItem(k));
      ++l.Results;
      for (std::int32_t n : {r->UzelZac, r->UzelKon}) l.NodesOffTheRing += std::fabs(std::hypot(at(n).X, at(n).Y - kCentreZ) - kRadius) > 1e-6;
      for (double m : {r->Zacatek[0], r->Konec[0]}) l.MMin = std::min(l.MMin, m), l.MMax = std::max(l.MMax, m);
    }
  }
  return l;
}

// The program with the ground entered, in the topology regime.
struct Job {
  TunnelPhases Phases;
  ProgramRunOf<2, TVozevBase> Run;
  TForm_Main& Form = Run.Form();
  TVozevBase* Doc = dynamic_cast<TVozevBase*>(Form.GetDocument());

  Job() {
    // Every box is answered as the user goes on, OK where it offers OK, else Yes; its text kept.
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& R) {
      Run.Answers.Texts.push_back(R.text);
      return R.buttons & velt::mbOK ? velt::mrOk : velt::mrYes;
    });
    EnterGround(*Doc);
    Form.ReinitializeWorld();
  }
  std::string LastMessage() const { return Run.Answers.Texts.empty() ? "" : Run.Answers.Texts.back(); }
  TBrenzoFaze& Phase(std::int32_t N) const { return *Doc->GetFaze(Doc->GetStages().GetBaseIndex() + N - 1); }

  // The mesh of 2 m by the generation mode; phase 2 added with the ring's inside inactive (the
  // region that holds the centre but not a point of the ground 2 R above it); phase 2's input
  // check; with Compute both phases computed by "Výpočet"; the lining of phase 2.
  Lining MeshAndStages(bool Compute) {
    auto* generation = EnterMode<TSubForm_BrenzoNastaveni>(Form, kModeGenerace);
    EXPECT_NE(generation, nullptr);
    if (!generation) return {};
    Type(generation->FE_Delka, QString::number(kElement));
    EXPECT_DOUBLE_EQ(Doc->SitData->Sit_Delka, kElement);
    Press(generation->BB_GenerujSit);
    EXPECT_TRUE(Doc->SitData->MeshValid) << LastMessage();
    Press(Form.TB_FazeBud);
    Press(Form.TB_Faze_Add);
    EXPECT_EQ(Doc->GetStages().GetCount(), 2);
    std::int32_t inside = -1;
    for (std::int32_t r = 0; r < Doc->SitData->Regions->GetCount(); ++r)
      if (Doc->SitData->PointInRegion(r, 0, kCentreZ) == 1 && Doc->SitData->PointInRegion(r, 0, kCentreZ + 2 * kRadius) != 1)
        inside = r;
    EXPECT_GE(inside, 0);
    if (inside < 0) return {};
    Phase(2).Oblasti->GetItem(Phase(2).Oblasti->GetBaseIndex() + inside)->Aktivni = TBrenzo_Oblast::kNeaktivni;
    std::string check;
    Phase(2).CheckData(check);
    for (std::int32_t n = 1; Compute && n <= 2; ++n) {
      PressStage(Form, n);
      auto* analysis = EnterMode<TSubForm_Vypocet>(Form, kModeVypocet);
      EXPECT_NE(analysis, nullptr) << LastMessage();
      if (!analysis) return {};
      Run.Answers.Texts.clear();
      Press(analysis->BB_Pocitej);
      EXPECT_TRUE(Phase(n).Vysledky->IsComputed()) << "phase " << n << ": " << LastMessage() << " "
                                                   << analysis->RE_Vysledky->toPlainText().toStdString();
    }
    Lining l = LiningOf(*Doc, Phase(2));
    l.Check = check;
    return l;
  }
};

// The lining of phase 2: one active beam on the ring in elements of 2 m, every node on it, none
// on the terrain, of the section and material typed.
void ExpectTheRing(const Lining& L) {
  EXPECT_EQ(L.Check, "");
  EXPECT_EQ(L.ActiveBeams, 1);
  const double pieces = 2 * std::numbers::pi * kRadius / kElement;
  EXPECT_GE(L.Elements, 7) << pieces;
  EXPECT_LE(L.Elements, 8) << pieces;
  EXPECT_EQ(L.NodesOffTheRing, 0);
  EXPECT_EQ(L.NodesOnTheTerrain, 0);
  EXPECT_NEAR(L.A, 0.3 * 1.0, 1e-12);
  EXPECT_NEAR(L.I, 1.0 * 0.3 * 0.3 * 0.3 / 12, 1e-12);
  EXPECT_DOUBLE_EQ(L.E, 34500);
  EXPECT_EQ(L.Weight, 0);
}

Lining ThroughTheDesigner() {
  Job job;
  auto* shapes = EnterMode<velt::tunnel::TSubForm_VozevOsteni>(job.Form, kModeOsteni);
  EXPECT_NE(shapes, nullptr) << job.LastMessage();
  if (!shapes) return {};
  Offered offered, densified;
  std::vector<std::string> refused;
  shapes->DesignerRunner = [&](velt::tunnel::TForm_MainOsteni& D) {
    D.show();
    QApplication::processEvents();
    // A beam before there is a line to put it on is refused, naming the field.
    D.ModeClick(velt::tunnel::kOsteniModeNosniky);
    job.Run.Answers.Texts.clear();
    WhenShown(Named("TBrenzo_Dlg_1_DediraPrvek"), [&](QWidget* W) {
      auto* d = static_cast<TBrenzo_Dlg_1_DediraPrvek*>(W);
      Press(d->BB_Pridej);
      Press(d->BB_Storno);
    });
    Press(static_cast<TSubForm_BrenzoItems*>(D.CurrentFrame())->BB_Pridat);
    refused = job.Run.Answers.Texts;
    EXPECT_EQ(D.GetDocument()->GetFaze(1)->Dediray->GetCount(), 0);
    D.ModeClick(velt::tunnel::kOsteniModeLinie);
    AddCircle(*static_cast<TSubForm_BrenzoItems*>(D.CurrentFrame()), TXYPt{0, 0});
    // A densification line is offered the same line.
    D.ModeClick(velt::tunnel::kOsteniModeZahusLinii);
    WhenShown(Named("TBrenzo_Dlg_1_ZahusLinie"), [&](QWidget* W) {
      auto* d = static_cast<TBrenzo_Dlg_1_ZahusLinie*>(W);
      for (int i = 0; i < d->CX_Linie->count(); ++i) densified.Sources.push_back(d->CX_Linie->itemText(i));
      densified.Chosen = d->CX_Linie->currentIndex();
      densified.FreeLines = lg::RowCount(d->CG_VolneLinie);
      Press(d->BB_Storno);
    });
    Press(static_cast<TSubForm_BrenzoItems*>(D.CurrentFrame())->BB_Pridat);
    D.ModeClick(velt::tunnel::kOsteniModeNosniky);
    offered = AddLiningBeam(*static_cast<TSubForm_BrenzoItems*>(D.CurrentFrame()), -1);
    return velt::kModalResultOK;
  };
  Press(shapes->BB_Pridat);
  EXPECT_EQ(refused, std::vector<std::string>{"Linie nosníku není zadána!\rOpravte zadání!"});
  // The page "Topologie" offers the designer's one line, the circle, chosen.
  EXPECT_EQ(offered.Sources, std::vector<QString>{QString::fromUtf8("volné linie")});
  EXPECT_EQ(offered.Chosen, 0);
  EXPECT_EQ(offered.FreeLines, 1);
  EXPECT_EQ(densified.Sources, offered.Sources);
  EXPECT_EQ(densified.Chosen, 0);
  EXPECT_EQ(densified.FreeLines, 1);
  EXPECT_EQ(job.Doc->LiningShapes->GetCount(), 1);

  auto* placed = EnterMode<velt::tunnel::TSubForm_VozevOsteni>(job.Form, kModeVlozOsteni);
  EXPECT_NE(placed, nullptr);
  if (!placed) return {};
  WhenShown(Named("TVozev_Dlg_VlozitOsteni"), [&](QWidget* W) {
    auto* d = static_cast<velt::tunnel::TVozev_Dlg_VlozitOsteni*>(W);
    Type(d->FE_RefBodX, "0");
    Type(d->FE_RefBodZ, QString::number(kCentreZ));
    Press(d->BB_Pridej);
    Press(d->BB_Storno);
  });
  Press(placed->BB_Pridat);
  EXPECT_EQ(job.Doc->Linings->GetCount(), 1);
  lg::SetFocusedRow(placed->CG_Osteni, 0);
  Press(placed->BB_Predat);
  EXPECT_EQ(job.Doc->Linings->GetCount(), 0);
  // The beam lies on the whole of the model's circle about (0, −30).
  const TBrenzo_DediraPrvekList& beams = *job.Phase(1).Dediray;
  EXPECT_EQ(beams.GetCount(), 1);
  if (beams.GetCount() != 1) return {};
  const TBrenzo_DediraPrvek& beam = *beams.GetItem(beams.GetBaseIndex());
  EXPECT_TRUE(beam.Volna);
  EXPECT_EQ(beam.GeometrickyTyp, TBrenzo_LinieBase::kKruznice);
  EXPECT_EQ(beam.IndexLinie, job.Doc->VolneLinie->GetBaseIndex());
  EXPECT_DOUBLE_EQ(beam.Stred.Y, kCentreZ);
  return job.MeshAndStages(false);
}

Lining ThroughTheMainWindow() {
  Job job;
  auto* lines = EnterMode<TSubForm_BrenzoItems>(job.Form, kModeVolneLinie);
  EXPECT_NE(lines, nullptr) << job.LastMessage();
  if (!lines) return {};
  AddCircle(*lines, TXYPt{0, kCentreZ});
  EXPECT_EQ(job.Doc->VolneLinie->GetCount(), 1);
  auto* beams = EnterMode<TSubForm_BrenzoItems>(job.Form, kModeDediraPrvky);
  EXPECT_NE(beams, nullptr);
  if (!beams) return {};
  const Offered offered = AddLiningBeam(*beams, 0);
  EXPECT_EQ(offered.Sources, (std::vector<QString>{QString::fromUtf8("volné linie"),
                                                   QString::fromUtf8("rozhraní číslo 0 (terén)")}));
  // The model's one free line, the circle just drawn, is what the page opens on.
  EXPECT_EQ(offered.Chosen, 0);
  EXPECT_EQ(offered.FreeLines, 1);
  EXPECT_EQ(job.Phase(1).Dediray->GetCount(), 1);
  return job.MeshAndStages(true);
}

// "Odstranit" of a frame's first row, answered yes.
void DeleteFirstRow(TSubForm_BrenzoItems& Frame) {
  ASSERT_GT(Frame.RowCount(), 0);
  lg::SetFocusedRow(Frame.Grid(), 0);
  Frame.UpdateButtons();
  Press(Frame.BB_Odstranit);
}

// The computed lining job entered again as a user redraws it: "TOPO" → "Nosníky" → "Odstranit",
// "Linie" → "Odstranit" the circle, "Linie" → "Přidat" the same circle, "Nosníky" → "Přidat" on it
// (the page opening on the new circle, the only free line). The beam lies on the new circle, and
// the job is meshed, computed through both phases and saved.
TEST(KavrinLining, ALiningsBeamAndCircleRemovedAndEnteredAgainOnAComputedJobComputeAndSave) {
  Job job;
  auto* lines = EnterMode<TSubForm_BrenzoItems>(job.Form, kModeVolneLinie);
  ASSERT_NE(lines, nullptr) << job.LastMessage();
  AddCircle(*lines, TXYPt{0, kCentreZ});
  auto* beams = EnterMode<TSubForm_BrenzoItems>(job.Form, kModeDediraPrvky);
  ASSERT_NE(beams, nullptr);
  AddLiningBeam(*beams, -1);
  ASSERT_EQ(job.Phase(1).Dediray->GetCount(), 1);
  ExpectTheRing(job.MeshAndStages(true));

  Press(job.Form.TB_Topologie);
  beams = EnterMode<TSubForm_BrenzoItems>(job.Form, kModeDediraPrvky);
  ASSERT_NE(beams, nullptr) << job.LastMessage();
  DeleteFirstRow(*beams);
  EXPECT_EQ(job.Phase(1).Dediray->GetCount(), 0) << job.LastMessage();
  EXPECT_EQ(job.Phase(2).Dediray->GetCount(), 0);
  lines = EnterMode<TSubForm_BrenzoItems>(job.Form, kModeVolneLinie);
  ASSERT_NE(lines, nullptr) << job.LastMessage();
  DeleteFirstRow(*lines);
  EXPECT_EQ(job.Doc->VolneLinie->GetCount(), 0) << job.LastMessage();
  AddCircle(*lines, TXYPt{0, kCentreZ});
  ASSERT_EQ(job.Doc->VolneLinie->GetCount(), 1);
  beams = EnterMode<TSubForm_BrenzoItems>(job.Form, kModeDediraPrvky);
  ASSERT_NE(beams, nullptr);
  job.Run.Answers.Texts.clear();
  // The dialog opens, the terrain is looked at (where the page used to open) and left.
  bool opened = false;
  WhenShown(Named("TBrenzo_Dlg_1_DediraPrvek"), [&](QWidget* W) {
    auto* d = static_cast<TBrenzo_Dlg_1_DediraPrvek*>(W);
    opened = true;
    d->CX_Linie->setCurrentIndex(1);
    QApplication::processEvents();
    Press(d->BB_Storno);
  });
  Press(beams->BB_Pridat);
  EXPECT_TRUE(opened);
  const Offered offered = AddLiningBeam(*beams, -1);
  EXPECT_EQ(offered.Chosen, 0);
  EXPECT_EQ(job.Run.Answers.Texts, std::vector<std::string>{});
  ASSERT_EQ(job.Phase(1).Dediray->GetCount(), 1);
  const TBrenzo_DediraPrvek& beam = *job.Phase(1).Dediray->GetItem(job.Phase(1).Dediray->GetBaseIndex());
  EXPECT_TRUE(beam.Volna);
  EXPECT_EQ(beam.GeometrickyTyp, TBrenzo_LinieBase::kKruznice);
  EXPECT_EQ(beam.IndexLinie, job.Doc->VolneLinie->GetBaseIndex());
  EXPECT_EQ(job.Phase(2).Dediray->GetCount(), 1);

  auto* generation = EnterMode<TSubForm_BrenzoNastaveni>(job.Form, kModeGenerace);
  ASSERT_NE(generation, nullptr) << job.LastMessage();
  Press(generation->BB_GenerujSit);
  ASSERT_TRUE(job.Doc->SitData->MeshValid) << job.LastMessage();
  std::int32_t inside = -1;
  for (std::int32_t r = 0; r < job.Doc->SitData->Regions->GetCount(); ++r)
    if (job.Doc->SitData->PointInRegion(r, 0, kCentreZ) == 1 &&
        job.Doc->SitData->PointInRegion(r, 0, kCentreZ + 2 * kRadius) != 1)
      inside = r;
  ASSERT_GE(inside, 0);
  job.Phase(2).Oblasti->GetItem(job.Phase(2).Oblasti->GetBaseIndex() + inside)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  Press(job.Form.TB_FazeBud);
  for (std::int32_t n = 1; n <= 2; ++n) {
    PressStage(job.Form, n);
    auto* analysis = EnterMode<TSubForm_Vypocet>(job.Form, kModeVypocet);
    ASSERT_NE(analysis, nullptr) << job.LastMessage();
    Press(analysis->BB_Pocitej);
    EXPECT_TRUE(job.Phase(n).Vysledky->IsComputed()) << "phase " << n << ": " << job.LastMessage();
  }
  const Lining again = LiningOf(*job.Doc, job.Phase(2));
  ExpectTheRing(Lining{again.ActiveBeams, again.Elements, again.NodesOffTheRing, again.NodesOnTheTerrain,
                       again.Results, again.MMin, again.MMax, again.A, again.I, again.E, again.Weight, {}, ""});
  EXPECT_EQ(again.Results, again.Elements);
  const std::string file = job.Run.Dir.filePath("lining.qtu").toStdString();
  EXPECT_TRUE(job.Form.SaveToFile(file));
  EXPECT_TRUE(job.Form.LoadFromFile(file));
  EXPECT_TRUE(job.Form.GetDocument()->GetFaze(1)->Vysledky->IsComputed());
}

TEST(KavrinLining, TheDesignersLiningAndOneOnAMainWindowCircleAreTheSameRingRoundTheOpening) {
  const Lining designed = ThroughTheDesigner();
  {
    SCOPED_TRACE("designer and hand-over");
    ExpectTheRing(designed);
  }
  const Lining drawn = ThroughTheMainWindow();
  {
    SCOPED_TRACE("Linie → Kružnice and a beam on it");
    ExpectTheRing(drawn);
  }
  // One lining on one mesh: the same elements between the same nodes, which computes the same (the
  // main window's one is computed).
  EXPECT_EQ(designed.Ends, drawn.Ends);
  // Phase 2 computes the ring: a result record per element, between nodes of the ring, bending
  // both ways round the opening.
  EXPECT_EQ(drawn.Results, drawn.Elements);
  EXPECT_LT(drawn.MMin, 0);
  EXPECT_GT(drawn.MMax, 0);
}

}  // namespace
