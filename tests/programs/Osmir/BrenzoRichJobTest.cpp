// The rich jobs of both editions (tests/programs/Osmir/data/rich.qmk and
// tests/programs/Kavrin/data/rich.qtu), which the sweep of every stored number runs besides each
// program's new job: every list of the job holds an item, and the first stage is computed, so that
// its results are stored. The job is entered by the document's own calls in the window the
// program's driver makes, the mesh generated and the stage computed by the window's button, as a
// user does, and saved by the window; with VELT_RICH_JOB_DIR naming a folder the test writes the
// job there as rich.qmk or rich.qtu, which is how the committed jobs were made. The mesh is as
// coarse as its items allow and the second stage is left to compute, for every stored number of
// the job is swept with four values, each case running the whole window.
//
// The job: a world from -3 to 3 m, the terrain at 0 and a layer boundary at -1.5, ground down to
// -3; a Mohr-Coulomb clay above and an elastic gravel below; free points A (-1.5, -0.75) and
// B (1.5, -0.75), the free line A-B carrying a beam of its own section; a contact of its own along
// the layer boundary; a refinement round A and along A-B; a point support at B besides the
// edges'; an anchor from the terrain at x = -2.6 and a strip of 20 kPa from -1 to 1; a second
// stage. The tunnel edition adds a circle of 0.4 m round (1.8, -2.3) with its lining beam, the
// circle's core excavated in stage 2, a point monitor above it, a lining shape and a
// two-dimensional material.

#include "BrenzoWholePathSupport.h"
#include "BrenzoZ_Dlg_1Kotva.h"
#include "BrenzoZ_SubForm_Vypocet.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_Podepreni.h"
#include "Brenzo_Pritizeni.h"
#include "Brenzo_Prurez.h"
#include "Brenzo_Sit.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "Brenzo_ZahusLinie.h"
#include "Brenzo_ZahusUzlu.h"
#include "MaterialCatalogue.h"
#include "Vozev_Base.h"
#include "Vozev_Excavation.h"
#include "Vozev_Material2D.h"
#include "Vozev_Monitory.h"
#include "Vozev_Osteni.h"
#include "RCEdits.h"
#include "../DialogTestUtil.h"
#include "../WindowOutputCheck.h"
#include "ReportUi.h"
#include "../../support/HangWatchdog.h"
#include "../../fem/tunnel/ExcavationTestSupport.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>

namespace {

using namespace brenzotest;
namespace fs = std::filesystem;

std::int32_t Point(TBrenzoBase& Doc, TXYPt P) {
  std::int32_t index = -1;
  Doc.AddVolnyUzel(index, new TBrenzo_VolnyUzel(P), true);
  return index;
}

std::int32_t Line(TBrenzoBase& Doc, std::int32_t A, std::int32_t B) {
  auto* line = new TBrenzo_VolnaLinie(&Doc);
  line->Bod1Volny = line->Bod2Volny = true;
  line->Index1 = A;
  line->Index2 = B;
  std::int32_t index = -1;
  Doc.AddVolnaLinie(index, line, true);
  return index;
}

// A model line of the document's lying on free line Index.
template <class T>
T* OnFreeLine(TBrenzoBase& Doc, std::int32_t Index) {
  auto* item = new T(&Doc);
  CopyFreeLineGeometry(*Doc.GetVolneLinie()->GetItem(Index), *item);
  item->Volna = true;
  item->IndexLinie = Index;
  item->Aktivni = true;
  return item;
}

TQLZemina* Soil(TBrenzoBase& Doc, const char* Name, std::int32_t Model, double E, double Gamma) {
  auto* soil = new TQLZemina();
  soil->Nazev = Name;
  soil->MaterModel = Model;
  soil->E_Pruznosti = soil->Edef = E;
  soil->ny = 0.3;
  soil->gama = soil->gama_sat = Gamma;
  soil->fi = 25;
  soil->c = 10;
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  return soil;
}

// The job entered into the window's document; the mesh not yet generated.
void EnterTheJob(TBrenzoBase& Doc, bool Tunnel) {
  Doc.SetWorldRange(-3, 3);
  Doc.GetRozhrani()->XMin = -3;
  Doc.GetRozhrani()->XMax = 3;
  Doc.HloubkaPod = 1.5;
  TQLZemina* clay = Soil(Doc, "Hlína", 1, 10, 19);
  TQLZemina* gravel = Soil(Doc, "Štěrk", 0, 50, 20);
  AddInterface(Doc, 0, clay);
  AddInterface(Doc, -1.5, gravel);
  Doc.ProfilChanged();

  const std::int32_t a = Point(Doc, {-1.5, -0.75}), b = Point(Doc, {1.5, -0.75});
  const std::int32_t ab = Line(Doc, a, b);
  auto* zone = new TBrenzo_ZahusUzlu(&Doc);
  zone->NaVolnemBode = true;
  zone->IndexBodu = a;
  zone->Polomer = 1;
  zone->DelkaPrvku = 2;
  std::int32_t index = -1;
  Doc.AddZahusUzel(index, zone);
  auto* dense = OnFreeLine<TBrenzo_ZahusLinie>(Doc, ab);
  dense->Polomer = 0.5;
  dense->Delka = 2;
  index = -1;
  Doc.AddZahusLinie(index, dense);

  TBrenzoFaze& first = *Doc.GetFaze(Doc.GetStages().GetBaseIndex());
  auto* beam = OnFreeLine<TBrenzo_DediraPrvek>(Doc, ab);
  beam->TypPrurezu = TBrenzo_DediraPrvek::kVlastni;
  beam->A = 0.3;
  beam->I = 0.00225;
  beam->E = 30000;
  beam->G = 12500;
  first.AddDedira(beam);
  // A contact of its own along the layer boundary, between its two points.
  auto* contact = new TBrenzo_Kontakt(&Doc);
  contact->IndexRozhr1 = contact->IndexRozhr2 = Doc.GetRozhrani()->GetBaseIndex() + 1;
  contact->Index1 = 1;
  contact->Index2 = 2;
  contact->Aktivni = true;
  contact->Redukce = false;
  contact->Soudrznost = 5;
  first.AddKontakt(contact);
  auto* support = new TBrenzoPodepreni(&Doc);
  support->NaVolnemBode = true;
  support->IndexBodu = b;
  support->Aktivni = true;
  first.AddPodepreni(support);

  if (Tunnel) {
    auto& tunnel = static_cast<TVozevBase&>(Doc);
    auto* circle = new TBrenzo_VolnaLinie(&Doc);
    circle->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
    circle->Stred = TXYPt{1.8, -2.3};
    circle->Polomer = 0.4;
    std::int32_t ring = -1;
    Doc.AddVolnaLinie(ring, circle, true);
    // The least elements round the circle, three.
    auto* round = OnFreeLine<TBrenzo_ZahusLinie>(Doc, ring);
    round->Polomer = 0.5;
    round->Delka = 2;
    index = -1;
    Doc.AddZahusLinie(index, round);
    auto* lining = new TBrenzo_DediraPrvek(&Doc);
    CopyFreeLineGeometry(*circle, *lining);
    lining->Volna = true;
    lining->IndexLinie = ring;
    lining->Aktivni = true;
    lining->Sirka = 1;
    lining->Vyska = 0.2;
    lining->Prurez = RectangleSection(1, 0.2);
    velt::materials::OwnMaterialValues concrete;
    concrete.name = "Ostění";
    concrete.modulus = 30000;
    concrete.shear = 12500;
    concrete.unit_weight = 25;
    lining->Material = velt::materials::CreateOwnMaterial(concrete);
    first.AddDedira(lining);
    auto* shape = new TVozevOsteni();
    shape->Name = "Ostění čís. 1";
    shape->FreePoints->Add(new TBrenzo_VolnyUzel(TXYPt{-1, 0}));
    shape->FreePoints->Add(new TBrenzo_VolnyUzel(TXYPt{1, 0}));
    auto* floor = new TBrenzo_VolnaLinie(&Doc);
    floor->Bod1Volny = floor->Bod2Volny = true;
    floor->Index1 = 0;
    floor->Index2 = 1;
    shape->FreeLines->Add(floor);
    tunnel.AddLiningShape(-1, shape);
    auto* material = new TVozevMaterial2D();
    velt::materials::GetMaterialEditor()->CreateMaterial(velt::materials::kKindConcrete, 324, material->Material.Put());
    tunnel.AddMaterial2D(-1, material);
    auto* monitor = new TVozev_Monitor();
    monitor->Typ = TVozev_Monitor::kPoint;
    monitor->Popis = "strop";
    monitor->StartPoint = {1.8, -1.7};
    tunnel.GetVozevFaze(Doc.GetStages().GetBaseIndex())->AddMonitor(-1, monitor);
  }

  Doc.SitData->Sit_Delka = 3;
  Doc.SitData->QuadraticElements = false;
  Doc.TopologyChanged(true, true);
  Doc.AddFaze();
  auto* anchor = new TBrenzoKotva();
  anchor->NaRozhrani = true;
  anchor->IndexRozhrani = 0;
  anchor->Hlava = {-2.6, 0};
  anchor->Delka = 1.5;
  anchor->Sklon = 20;
  anchor->CalcKonec();
  first.AddKotva(anchor);
  auto* strip = new TBrenzoPritizeni();
  strip->Typ = TBrenzoPritizeni::kPasove;
  strip->Vel1 = 20;
  strip->X1 = -1;
  strip->X2 = 1;
  first.AddPritizeni(strip);
}

// The region inside the tunnel's circle: it holds the centre, but not the ground beside the circle.
std::int32_t CoreRegion(const TBrenzoBase& Doc) {
  for (std::int32_t r = 0; r < Doc.SitData->Regions->GetCount(); ++r)
    if (Doc.SitData->PointInRegion(r, 1.8, -2.3) == 1 && Doc.SitData->PointInRegion(r, 1.2, -2.3) != 1) return r;
  return -1;
}

template <std::int32_t Edition, class Document>
void MakeTheRichJob(const char* FileName) {
  const bool tunnel = Edition == 2;
  if (tunnel) velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
  {
    ProgramRunOf<Edition, Document> run;
    ASSERT_TRUE(run.Registered);
    TForm_Main& form = run.Form();
    TBrenzoBase& doc = *form.GetDocument();
    EnterTheJob(doc, tunnel);
    const auto last = [&] { return run.Answers.Texts.empty() ? std::string() : run.Answers.Texts.back(); };
    form.ModeClick(kModeGenerace);
    ASSERT_TRUE(doc.GenerateMesh()) << last();
    ASSERT_TRUE(doc.SitData->MeshValid) << last();
    TBrenzoFaze& first = *doc.GetFaze(doc.GetStages().GetBaseIndex());
    TBrenzoFaze& second = *doc.GetFaze(doc.GetStages().GetBaseIndex() + 1);
    if (tunnel) {
      const std::int32_t core = CoreRegion(doc);
      ASSERT_GE(core, 0);
      second.Oblasti->GetItem(core)->Aktivni = TBrenzo_Oblast::kNeaktivni;
      static_cast<TVozevFaze&>(second).AddExcavation(-1, tunneltest::ExcavationOfRegions(doc, 100, {core}, "Jádro"));
    }
    form.TB_FazeBud->click();
    doc.SetCurrentStage(&first);
    form.StageChanged();
    form.ModeClick(kModeVypocet);
    ASSERT_EQ(form.CurrentMode(), kModeVypocet) << last();
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(form.CurrentFrame());
    ASSERT_NE(frame, nullptr);
    run.Answers.Texts.clear();
    frame->BB_PocitejClick();
    ASSERT_TRUE(first.Vysledky->IsComputed()) << last();
    EXPECT_FALSE(second.Vysledky->IsComputed());
    // Every list the job keeps holds an item.
    EXPECT_EQ(doc.GetZeminy().GetCount(), 2);
    EXPECT_GT(doc.GetVolneUzly()->GetCount(), 0);
    EXPECT_GT(doc.GetVolneLinie()->GetCount(), 0);
    EXPECT_GT(doc.ZahusUzly->GetCount(), 0);
    EXPECT_GT(doc.ZahusLinie->GetCount(), 0);
    for (TBrenzoFaze* stage : {&first, &second}) {
      EXPECT_GT(stage->Oblasti->GetCount(), 0);
      EXPECT_GT(stage->Dediray->GetCount(), 0);
      EXPECT_GT(stage->Kontakty->GetCount(), 0);
      EXPECT_GT(stage->Podepreni->GetCount(), 0);
    }
    EXPECT_GT(first.Kotvy->GetCount(), 0);
    EXPECT_GT(first.Pritizeni->GetCount(), 0);
    if (tunnel) {
      auto& t = static_cast<TVozevBase&>(doc);
      EXPECT_GT(t.LiningShapes->GetCount(), 0);
      EXPECT_GT(t.Materials->GetCount(), 0);
      EXPECT_GT(static_cast<TVozevFaze&>(first).Monitors->GetCount(), 0);
      EXPECT_GT(static_cast<TVozevFaze&>(second).Excavations->GetCount(), 0);
    }
    doc.SetCurrentStage(&first);
    form.StageChanged();
    form.ModeClick(kModeRozhrani);
    const std::string file = run.Dir.filePath(QString::fromLatin1(FileName)).toStdString();
    SaveOpenSave(form, file);
    if (const char* keep = std::getenv("VELT_RICH_JOB_DIR"))
      fs::copy_file(file, fs::path(keep) / FileName, fs::copy_options::overwrite_existing);
  }
  if (tunnel) velt::fem::SetTunnelStageClass(nullptr);
}

TEST(BrenzoRichJob, TheFiniteElementProgramsRichJobHoldsAnItemInEveryListAndTheResultsOfItsFirstStage) {
  MakeTheRichJob<1, TBrenzoBase>("rich.qmk");
}

TEST(BrenzoRichJob, TheTunnelEditionsRichJobHoldsAnItemInEveryListAndTheResultsOfItsFirstStage) {
  MakeTheRichJob<2, TVozevBase>("rich.qtu");
}

// The rich job of an edition in its window, meshed, both stages computed (made-up results) and
// saved: nothing marked, and the job what its file holds.
template <std::int32_t Edition, class Document>
struct ComputedRichJob {
  ComputedRichJob() {
    const bool tunnel = Edition == 2;
    if (tunnel) velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
    run = std::make_unique<ProgramRunOf<Edition, Document>>();
    TForm_Main& form = run->Form();
    TBrenzoBase& doc = *form.GetDocument();
    EnterTheJob(doc, tunnel);
    // A beam of its own values entered in its dialog keeps the material the dialog offered: one
    // without any opens as the template's type, which asks for a material on OK.
    velt::materials::OwnMaterialValues concrete;
    concrete.name = "Beton";
    concrete.modulus = 30000;
    concrete.shear = 12500;
    concrete.unit_weight = 25;
    for (std::int32_t s = doc.GetStages().GetBaseIndex(); s <= doc.GetStages().GetLastIndex(); ++s) {
      TBrenzo_DediraPrvekList& beams = *doc.GetFaze(s)->Dediray;
      for (std::int32_t b = beams.GetBaseIndex(); b <= beams.GetLastIndex(); ++b)
        if (!beams.GetItem(b)->Material) beams.GetItem(b)->Material = velt::materials::CreateOwnMaterial(concrete);
    }
    form.ModeClick(kModeGenerace);
    EXPECT_TRUE(doc.GenerateMesh());
    TBrenzoFaze& second = *doc.GetFaze(doc.GetStages().GetBaseIndex() + 1);
    if (tunnel)
      static_cast<TVozevFaze&>(second).AddExcavation(-1, tunneltest::ExcavationOfRegions(doc, 100, {CoreRegion(doc)}, "Jádro"));
    form.TB_FazeBud->click();
  }
  ~ComputedRichJob() {
    run.reset();
    if (Edition == 2) velt::fem::SetTunnelStageClass(nullptr);
  }
  TBrenzoBase& Doc() { return *run->Form().GetDocument(); }
  bool Computed(std::int32_t Stage) { return Doc().GetFaze(Doc().GetStages().GetBaseIndex() + Stage - 1)->Vysledky->IsComputed(); }

  // The mesh and both stages' results as they were made, and the job saved.
  void Compute() {
    TBrenzoBase& doc = Doc();
    if (!doc.SitData->MeshValid) EXPECT_TRUE(doc.GenerateMesh());
    for (std::int32_t s : {1, 0}) {
      doc.SetCurrentStage(doc.GetFaze(doc.GetStages().GetBaseIndex() + s));
      FillResults(doc);
    }
    run->Form().StageChanged();
    const QString file = run->Dir.filePath(QString::fromLatin1(Edition == 2 ? "computed.qtu" : "computed.qmk"));
    EXPECT_TRUE(run->Form().SaveToFile(file.toStdString()));
    ASSERT_FALSE(doc.GetModified());
  }

  // In input mode Mode of stage Stage (from 1), "Editovat" on the first item, Change in its
  // dialog Dialog, then OK; whether the dialog closed. What the dialog asked or told is in Answers.
  bool EditFirst(std::int32_t Mode, std::int32_t Stage, const char* Dialog, const std::function<void(QWidget*)>& Change) {
    TForm_Main& form = run->Form();
    (Mode == kModeKotvy || Mode == kModePritizeni || Mode == kModeDediraPrvkyFaze || Mode == kModeOkrajPodmFaze || Mode == kModeKontaktyFaze ||
     Mode == kModeMonitory || Mode == kModeExcavation)
        ? form.TB_FazeBud->click()
        : form.TB_Topologie->click();
    Doc().SetCurrentStage(Doc().GetFaze(Doc().GetStages().GetBaseIndex() + Stage - 1));
    form.StageChanged();
    form.ModeClick(Mode);
    QApplication::processEvents();
    EXPECT_EQ(form.CurrentMode(), Mode);
    // The button of the page in front (the supports frame has one for points and one for lines).
    QPushButton* edit = nullptr;
    if (form.CurrentFrame())
      for (QPushButton* b : form.CurrentFrame()->findChildren<QPushButton*>(QStringLiteral("BB_Editovat")))
        if (!edit && b->isVisible()) edit = b;
    EXPECT_TRUE(edit && edit->isEnabled());
    if (!edit || !edit->isEnabled()) return false;
    bool shown = false, closed = false;
    const QPointer<QTimer> watch = velt::test::WhenShown(velt::test::Named(Dialog), [&](QWidget* W) {
      shown = true;
      if (Change) Change(W);
      W->findChild<QPushButton*>(QStringLiteral("BB_OK"))->click();
      closed = !W->isVisible();
      if (!closed) static_cast<QDialog*>(W)->reject();
    });
    {
      velt::test::HangWatchdog watchdog(Dialog, std::chrono::seconds(300));
      edit->click();
    }
    // A dialog that never came leaves no watch behind for the next one.
    if (watch) delete watch.data();
    EXPECT_TRUE(shown);
    return closed;
  }

  std::unique_ptr<ProgramRunOf<Edition, Document>> run;
};

// An item's edit dialog closed with OK and nothing changed asks nothing and leaves the model as
// it was: the mesh, what every stage computed, the job unmarked. A real change still drops them.
template <std::int32_t Edition, class Document>
void AnOkThatChangesNothing() {
  const struct {
    std::int32_t mode;
    std::int32_t stage;
    const char* dialog;
    bool tunnel;
  } rows[] = {
      {kModeVolneUzly, 1, "TBrenzo_Dlg_1_VolnyUzel", false},
      {kModeVolneLinie, 1, "TBrenzo_Dlg_1_VolnaLinie", false},
      {kModeZahusUzlu, 1, "TBrenzo_Dlg_1_ZahusUzlu", false},
      {kModeZahusLinii, 1, "TBrenzo_Dlg_1_ZahusLinie", false},
      {kModeDediraPrvky, 1, "TBrenzo_Dlg_1_DediraPrvek", false},
      {kModeDediraPrvkyFaze, 1, "TBrenzo_Dlg_1_DediraPrvek", false},
      {kModeKontakty, 1, "TBrenzo_Dlg_1_Kontakt", false},
      {kModeKontaktyFaze, 1, "TBrenzo_Dlg_1_Kontakt", false},
      {kModeOkrajPodm, 1, "TBrenzo_Dlg_1_Podepreni", false},
      {kModeOkrajPodmFaze, 1, "TBrenzo_Dlg_1_Podepreni", false},
      {kModeKotvy, 1, "TQL_Dlg_1_Kotva", false},
      {kModePritizeni, 1, "TBrenzo_Dlg_1_Pritizeni", false},
      {kModeMonitory, 1, "TVozev_Dlg_1_Monitor", true},
      {kModeExcavation, 2, "TVozev_Dlg_1_Excavation", true},
  };
  ComputedRichJob<Edition, Document> job;
  TBrenzoBase& doc = job.Doc();
  // Every item once through its dialog, as the user entered it: the values its fields show, which
  // the job's own (an exact tan 30°, a bar's area of π r²) need not be.
  for (const auto& row : rows) {
    if (row.tunnel && Edition != 2) continue;
    SCOPED_TRACE(row.dialog);
    // The stages' items are those of the mesh.
    if (!doc.SitData->MeshValid) EXPECT_TRUE(doc.GenerateMesh());
    job.run->Answers.Texts.clear();
    EXPECT_TRUE(job.EditFirst(row.mode, row.stage, row.dialog, {})) << row.mode;
    for (const std::string& text : job.run->Answers.Texts)
      EXPECT_NE(text.find("síť"), std::string::npos) << "asked or told: " << text;
  }
  job.Compute();
  ASSERT_TRUE(doc.SitData->MeshValid);
  for (const auto& row : rows) {
    if (row.tunnel && Edition != 2) continue;
    SCOPED_TRACE(row.dialog);
    SCOPED_TRACE(row.mode);
    job.run->Answers.Texts.clear();
    EXPECT_TRUE(job.EditFirst(row.mode, row.stage, row.dialog, {}));
    for (const std::string& text : job.run->Answers.Texts) ADD_FAILURE() << "asked or told: " << text;
    EXPECT_TRUE(doc.SitData->MeshValid);
    EXPECT_TRUE(job.Computed(1));
    EXPECT_TRUE(job.Computed(2));
    EXPECT_FALSE(doc.GetModified());
    // What the job would save, back on the stage it was saved on, is what its file holds.
    doc.SetCurrentStage(doc.GetFaze(doc.GetStages().GetBaseIndex()));
    job.run->Form().StageChanged();
    job.run->Form().NoteUnmarkedChanges();
    EXPECT_FALSE(job.run->Form().windowTitle().contains(QLatin1Char('*'))) << job.run->Form().windowTitle().toStdString();
    if (!job.Computed(1) || doc.GetModified()) job.Compute();
  }

  // An anchor's length and a densification point's radius doubled: the results go and the job is
  // marked; the refinement, a part of the mesh, asks first whether the mesh may go.
  const auto doubled = [](TFloatEdit* Edit) { Edit->SetValue(Edit->Value() * 2); };
  const struct {
    std::int32_t mode;
    const char* dialog;
    std::function<void(QWidget*)> change;
    bool mesh;
  } changes[] = {
      {kModeKotvy, "TQL_Dlg_1_Kotva", [&](QWidget* W) { doubled(static_cast<TQL_Dlg_1_Kotva*>(W)->FE_Delka); }, false},
      {kModeZahusUzlu, "TBrenzo_Dlg_1_ZahusUzlu",
       [&](QWidget* W) { doubled(W->findChild<TFloatEdit*>(QStringLiteral("FE_PolomerZahus"))); }, true},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.dialog);
    job.Compute();
    job.run->Answers.Texts.clear();
    ASSERT_TRUE(job.EditFirst(change.mode, 1, change.dialog, change.change));
    EXPECT_FALSE(job.Computed(1));
    EXPECT_TRUE(doc.GetModified());
    EXPECT_EQ(doc.SitData->MeshValid, !change.mesh);
    ASSERT_EQ(job.run->Answers.Texts.size(), change.mesh ? 1u : 0u);
    if (change.mesh) EXPECT_EQ(job.run->Answers.Texts.front(), "Následující operace zruší síť a výsledky výpočtu!\rPokračovat?");
  }
}

TEST(BrenzoRichJob, AnItemDialogClosedWithNothingChangedKeepsEveryStagesResults) {
  AnOkThatChangesNothing<1, TBrenzoBase>();
}

TEST(BrenzoRichJob, AnItemDialogOfTheTunnelEditionClosedWithNothingChangedKeepsEveryStagesResults) {
  AnOkThatChangesNothing<2, TVozevBase>();
}

// A look writes nothing into the job. The job is opened as the user opens it and, where it is not
// yet, computed stage by stage; saved; then every mode of the topology and of every stage shown
// (each frame puts its focus on its first row), a graphic print made of each, the text output
// printed as the report dialog takes it when the user leaves its ticks as they are, the window
// brought back to the regime, stage and mode the job was saved in (the job keeps them, and the
// caption marks it while it stands elsewhere), and saved again: the same bytes, and no "*".
template <std::int32_t Edition, class Document>
void EveryModeLookedAtAndPrinted(const std::string& Job, bool Compute) {
  SCOPED_TRACE(Job);
  velt::test::HangWatchdog watchdog(Job, std::chrono::seconds(600));
  const bool tunnel = Edition == 2;
  if (tunnel) velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
  {
    velt::test::TPrintAdministration print;
    ProgramRunOf<Edition, Document> run;
    TForm_Main& form = run.Form();
    velt::fem::InstallBrenzoReport();
    const fs::path data = fs::path(VELT_TEST_DATA_DIR) / (tunnel ? "../../Kavrin/data" : ".") / Job;
    const fs::path file = fs::path(run.Dir.path().toStdString()) / fs::path(Job).filename();
    fs::copy_file(data, file);
    ASSERT_TRUE(form.LoadFromFile(file.string())) << (run.Answers.Texts.empty() ? "" : run.Answers.Texts.front());
    TBrenzoBase& doc = *form.GetDocument();
    const auto eachStage = [&](const std::function<void()>& Do) {
      form.TB_FazeBud->click();
      QApplication::processEvents();
      for (int n = 1; n <= doc.GetStages().GetCount(); ++n) {
        PressStage(form, n);
        Do();
      }
    };
    if (Compute) {
      ASSERT_TRUE(run.Registered);
      ASSERT_TRUE(doc.SitData->MeshValid);
      eachStage([&] {
        form.ModeClick(kModeVypocet);
        if (auto* frame = dynamic_cast<TSubForm_Vypocet*>(form.CurrentFrame())) frame->BB_PocitejClick();
        QApplication::processEvents();
      });
      ASSERT_TRUE(doc.GetFaze(doc.GetStages().GetLastIndex())->Vysledky->IsComputed());
    }
    ASSERT_TRUE(form.SaveToFile(file.string()));
    const std::string before = velt::test::ReadAll(file);
    // The job keeps the regime, stage and mode it was saved in: the look ends where it began.
    const bool topology = form.TopologyRegime();
    const std::int32_t stage = form.StagePosition(), mode = form.CurrentMode();
    const auto everyMode = [&] {
      for (std::int32_t m = 0; m < form.ModeCount(); ++m) {
        QToolButton* b = form.ModeButtons[static_cast<std::size_t>(m)];
        if (!b || !b->isEnabled() || !b->isVisibleTo(&form)) continue;
        b->click();
        QApplication::processEvents();
        velt::test::AfterTheWindowsTicks(form);
        (void)velt::test::TextsPrinted(form, run.Dir.path().toStdString());
      }
    };
    form.TB_Topologie->click();
    QApplication::processEvents();
    everyMode();
    eachStage(everyMode);
    form.OnShowOutput = [](velt::report::IReportItem* Root) {
      velt::report::ReportTreeDialog dialog(Root);
      dialog.StoreTicks();
      auto report = velt::report::BuildReport(dialog.Ticks());
      (void)velt::report::RenderText(*velt::report::BodyOf(report.Get()));
    };
    form.ActTextovyTisk->trigger();
    form.OnShowOutput = nullptr;
    (topology ? form.TB_Topologie : form.TB_FazeBud)->click();
    if (!topology && stage >= 1) PressStage(form, stage);
    form.ModeClick(mode);
    QApplication::processEvents();
    // The caption follows the bytes a save would write, at the window's ticks.
    velt::test::AfterTheWindowsTicks(form);
    EXPECT_FALSE(doc.GetModified());
    EXPECT_FALSE(form.windowTitle().contains(QLatin1Char('*'))) << form.windowTitle().toStdString();
    ASSERT_TRUE(form.SaveToFile(file.string()));
    const std::string after = velt::test::ReadAll(file);
    ASSERT_EQ(before.size(), after.size());
    std::size_t at = 0;
    while (at < before.size() && before[at] == after[at]) ++at;
    EXPECT_EQ(at, before.size()) << "the saves part at byte " << at;
  }
  if (tunnel) velt::fem::SetTunnelStageClass(nullptr);
}

TEST(BrenzoRichJob, EveryModeOfEveryStageLookedAtAndPrintedWritesNothing) {
  EveryModeLookedAtAndPrinted<1, TBrenzoBase>("rich.qmk", false);
  EveryModeLookedAtAndPrinted<1, TBrenzoBase>("sloupec_pritizeni.qmk", true);
}

TEST(BrenzoRichJob, EveryModeOfEveryStageOfTheTunnelEditionLookedAtAndPrintedWritesNothing) {
  EveryModeLookedAtAndPrinted<2, TVozevBase>("rich.qtu", false);
  EveryModeLookedAtAndPrinted<2, TVozevBase>("sloupec_pritizeni.qtu", true);
}


}  // namespace
