// The writer's frame: preparation, header, the order of the sections, the problem description and
// the solver parameters.

#include "Brenzo_Base.h"
#include "Brenzo_SolverInputParts.h"
#include "QL_Zeminy.h"

#include <algorithm>
#include <filesystem>

namespace velt::fem {

namespace {

[[noreturn]] void Raise(std::int32_t Code) { RaiseInternalError(kBrenzoBaseUnit, Code); }

// Drops the folder, so that the caller can put the working folder in front instead.
std::string BareName(const std::string& Path) { return std::filesystem::path(Path).filename().string(); }

}  // namespace

TSolverInputWriter::TSolverInputWriter(TBrenzoFaze& Stage, std::int32_t AKind, const std::string& AFileName,
                                       ISolverInputProgress* AProgress)
    : S(Stage),
      D(*Stage.GetBrenzoBase()),
      M(*Stage.GetBrenzoBase()->SitData),
      Kind(AKind),
      FileName(AFileName),
      Progress(AProgress),
      Set(AKind == 1 ? *Stage.DataVypocetStab : *Stage.DataVypocet) {
  // Prev is assigned only for stages after the first. Code that dereferences it therefore has to
  // test First or Prev beforehand, as the sections do.
  const std::int32_t index = S.GetFazeIndex();
  First = index <= D.GetStages().GetBaseIndex();
  if (!First) Prev = D.GetFaze(index - 1);
  // K0Step changes several sections at once: the problem description shrinks to the k0 lines, the
  // general parameters to a time step, load-nodes writes only k0gravity lines, and load-faces and
  // load-elements stay empty. A new load section has to decide what it does in this case.
  K0Step = Kind == 0 && First && !S.DataVypocet->GeostatickaStandardni;
}

void TSolverInputWriter::Report(double Percent, const char* Text) {
  if (!Progress) return;
  Progress->Text(SolverUtf16(Text));
  Progress->Position(Percent);
}

// Messages are dropped when the stage has no ChybyVstupu list, so nothing may depend on their
// being recorded. The index that Add fills in is not used.
void TSolverInputWriter::Message(std::int32_t MessageKind, const std::string& Text) {
  if (!S.ChybyVstupu) return;
  std::int32_t index = 0;
  S.ChybyVstupu->Add(MessageKind, SolverUtf16(Text), &index);
}

// Runs in a fixed sequence: check the kind, clear the results and messages of an earlier run,
// complete the stage's derived data, then open the file and write the header and the sections. A
// kind 1 run is refused unless its settings have JeDaridovuv set.
void TSolverInputWriter::Write() {
  if (Kind != 0 && Kind != 1) Raise(18);
  if (Kind == 1 && !S.DataVypocetStab->JeDaridovuv) Raise(19);
  S.VystupniUzly->Clear();
  if (S.ChybyVstupu) S.ChybyVstupu->Clear();

  Report(5, "Dopočet vstupů pro výpočet...");
  // These calls work on the stage itself, and the sections rely on them; Constraints, for one,
  // reads PodepreniGener. They come before F.Open, so an exception in one of them is raised before
  // the file is opened.
  S.GenerujPodepreni(*S.PodepreniGener);
  Report(10, "Status bodů...");
  S.VytvorStatusUzlu(nullptr);
  S.KotvyNaVolnePrvky();
  S.PodepreniLinieNaReakce();

  F.Open(FileName);
  Header();
  // Percent doubles as a switch. A value from 0 up is reported before the keyword is written, -1
  // reports nothing and so has no text, and -2 reports 55 after the keyword.
  struct Step {
    double Percent;
    const char* Text;
    const char* Keyword;
    void (TSolverInputWriter::*Content)();
  };
  // The order is more than layout. ConstraintTypes fills Springs, which Constraints reads;
  // Constraints stores the node of each support in Uzel, which LoadNodes reads for forced
  // displacements. Moving a section means checking such links first.
  const Step steps[] = {
      {13, "Popis úlohy...", "problem description", &TSolverInputWriter::ProblemDescription},
      {15, "Topologie sítě (uzly)...", "nodes", &TSolverInputWriter::Nodes},
      {20, "Topologie sítě (hrany)...", "faces", &TSolverInputWriter::Faces},
      {25, "Topologie sítě (prvky)...", "elements", &TSolverInputWriter::Elements},
      {30, "Kotvy...", "freenodes", &TSolverInputWriter::FreeNodes},
      {-1, nullptr, "freeelements", &TSolverInputWriter::FreeElements},
      {-1, nullptr, "freeelementsets", &TSolverInputWriter::FreeElementSets},
      {35, "Typy hran...", "facetypes", &TSolverInputWriter::FaceTypes},
      {40, "Typy prvků...", "elemtypes", &TSolverInputWriter::ElemTypes},
      {45, "Typy materiálů...", "materialtypes", &TSolverInputWriter::MaterialTypes},
      {50, "Typy okrajových podmínek...", "constrainttypes", &TSolverInputWriter::ConstraintTypes},
      {-2, "Materiály...", "materials", &TSolverInputWriter::Materials},
      {60, "Okrajové podmínky...", "constraints", &TSolverInputWriter::Constraints},
      {70, "Zatížení v uzlech...", "load-nodes", &TSolverInputWriter::LoadNodes},
      {75, "Zatížení hran...", "load-faces", &TSolverInputWriter::LoadFaces},
      {80, "Zatížení prvků...", "load-elements", &TSolverInputWriter::LoadElements},
      {82, "Exkavace...", "load-excavations", &TSolverInputWriter::LoadExcavations},
      {85, "Aktivní prvky...", "active-fields", &TSolverInputWriter::ActiveFields},
      {95, "Nastavení výpočtu...", "solver-general-parameters", &TSolverInputWriter::GeneralParameters},
      {-1, nullptr, "solver-method-parameters", &TSolverInputWriter::MethodParameters},
      {-1, nullptr, "solver-linesearch-parameters", &TSolverInputWriter::LinesearchParameters},
      {-1, nullptr, "solver-plasticity-parameters", &TSolverInputWriter::PlasticityParameters},
      {-1, nullptr, "output-fields", &TSolverInputWriter::OutputFields}};
  try {
    for (const Step& step : steps) {
      // Loads are computed once, just ahead of the first section that reads them, and stay in the
      // writer until load-excavations is done. The test compares member pointers, so it holds
      // wherever the entry stands in the table, but the other load sections must come after it.
      if (step.Content == &TSolverInputWriter::LoadNodes) {
        Report(65, "Dopočet zatížení...");
        PrepareLoads();
      }
      if (step.Percent >= 0) Report(step.Percent, step.Text);
      L(step.Keyword);
      if (step.Percent == -2) Report(55, step.Text);
      (this->*step.Content)();
      // Each section is closed by "end" and a blank line, except the last, which ends the file
      // without the blank line.
      L("end");
      if (step.Content != &TSolverInputWriter::OutputFields) L("");
      if (step.Content == &TSolverInputWriter::LoadExcavations) ReleaseLoads();
    }
  } catch (...) {
    // When a section throws, the load arrays and springs are emptied here too, and the same
    // exception goes on to the caller.
    ReleaseLoads();
    throw;
  }
  F.Close();
}

void TSolverInputWriter::Header() {
  const std::int32_t anchors = S.Kotvy->GetCount();
  auto counter = [this](const char* Format, std::int32_t Value) { L(std::string("% ") + Format + std::to_string(Value)); };
  L("% QELO MKP INPUT FILE");
  L("");
  counter("NODE_COUNT.............. ", static_cast<std::int32_t>(M.MeshNodes.size()));
  counter("ELEMENT_COUNT........... ", static_cast<std::int32_t>(M.Elements.size()));
  counter("FACE_COUNT.............. ", static_cast<std::int32_t>(M.Edges.size()));
  counter("ZEMINY_COUNT............ ", D.GetZeminy().GetCount());
  counter("TUHATELESA_COUNT........ ", D.GetTuhaTelesa().GetCount());
  counter("PRITIZENI_COUNT......... ", S.Pritizeni->GetCount());
  counter("KOTVY_COUNT............. ", anchors);
  // Two free nodes and one free element are counted for each item, so 5 items give 10 and 5.
  // Pieces of a geo-reinforcement are not in these counts, only in the highest number below.
  counter("FREENODES_COUNT......... ", 2 * anchors);
  counter("FREEELEMENTS_COUNT...... ", anchors);
  // The highest free-element number the file names: a geo-reinforcement's pieces are numbered
  // after the anchor items, and an item removed in this stage is still named to unload it, so
  // the last item's own number would leave them out.
  std::int32_t last = 0;
  auto take = [&last](const TBrenzoKotva& A) {
    last = std::max(last, A.CisloReseni);
    for (const TInfoFreeElemChild& c : A.Prvky) last = std::max(last, c.Cislo);
  };
  for (std::int32_t i = S.Kotvy->GetBaseIndex(); i <= S.Kotvy->GetLastIndex(); ++i) take(*S.Kotvy->GetItem(i));
  // An item without Dalsi does not continue into this stage. LoadElements uses the same test, also
  // for kind 0 only, to write the unloading of free elements, so the two conditions must change
  // together.
  if (Kind == 0 && Prev)
    for (std::int32_t i = Prev->Kotvy->GetBaseIndex(); i <= Prev->Kotvy->GetLastIndex(); ++i)
      if (!Prev->Kotvy->GetItem(i)->Dalsi) take(*Prev->Kotvy->GetItem(i));
  if (last > 0) counter("LAST_FREEELEMENTS_NUMBER ", last);
  counter("DEDIRAY_COUNT........... ", S.Dediray->GetCount());
  counter("DEDIRAY_KORIG_COUNT..... ", S.DediraySit->GetCount());
  counter("KONTAKTY_COUNT.......... ", S.Kontakty->GetCount());
  counter("KONTAKTY_KORIG_COUNT.... ", S.KontaktySit->GetCount());
  L("% INPUT_FILE.............. " + SolverTitle(FileName));
  L("");
}

// The tests run in order of precedence. One active contact makes the problem nonsymmetric even
// with UpdateStiffness 0; without one, UpdateStiffness 0 settles it as symmetric before any soil
// is looked at. After that, a soil of model 1 or 2 counts when its dilation differs from fi, for
// example 0 against 30, and model 5 counts regardless.
bool TSolverInputWriter::Nonsymmetric() const {
  if (Kind != 0 && Kind != 1) Raise(71);
  for (std::int32_t i = S.KontaktySit->GetBaseIndex(); i <= S.KontaktySit->GetLastIndex(); ++i)
    if (S.KontaktySit->GetItem(i)->Aktivni) return true;
  if (Set.UpdateStiffness == 0) return false;
  for (std::int32_t r = S.Oblasti->GetBaseIndex(); r <= S.Oblasti->GetLastIndex(); ++r) {
    const TQLZemina* z = S.Oblasti->GetItem(r)->Zemina;
    if (!z) continue;
    if ((z->MaterModel == 1 || z->MaterModel == 2) && z->UhelDilatance != z->fi) return true;
    if (z->MaterModel == 5) return true;
  }
  return false;
}

void TSolverInputWriter::ProblemDescription() {
  L(" title=\"" + SolverTitle(D.JobName) + "\"");
  if (K0Step) {
    L(" 2D mechanical");
    L(" k0_procedure");
  } else {
    const std::string symmetry = Nonsymmetric() ? "nonsymmetric" : "";
    const std::string average = Set.RespektovatMaterRozhr ? "average_multinode_samematerial" : "";
    L(" 2D mechanical " + symmetry + " " + average);
    static const char* const update[] = {"updatenone", "updatefull", "updatestep"};
    // The range is checked before the value indexes the table of three names, and the same pattern
    // guards the arc-length and reduction tables below. A new option needs both a table entry and
    // a wider check.
    if (Set.UpdateStiffness < 0 || Set.UpdateStiffness > 2) Raise(37);
    std::string search;
    if (Set.LineSearch) {
      if (Set.MetodaLineSearch == 0)
        search = "iterlinesearch";
      else if (Set.MetodaLineSearch == 1)
        search = "linesearch";
      else
        Raise(36);
    }
    L(std::string(" ") + update[Set.UpdateStiffness] + " " + search);
    std::string method;
    if (Set.MetodaVypoctu == 0) {
      method = "newtonraphson";
    } else if (Set.MetodaVypoctu == 1) {
      if (Set.ArcLengthMethod == 0)
        method = "arclength_salm";
      else if (Set.ArcLengthMethod == 1)
        method = "arclength_lalm";
      else
        Raise(53);
      // The names start with a space because they are appended to the method. ArcLengthMethod 1
      // with ArcLengthDelkaOblouku 0 and length optimisation gives "arclength_lalm arclength_load
      // arclength_optim".
      static const char* const control[] = {" arclength_load", " arclength_keep", " arclength_set"};
      if (Set.ArcLengthDelkaOblouku < 0 || Set.ArcLengthDelkaOblouku > 2) Raise(54);
      method += control[Set.ArcLengthDelkaOblouku];
      if (Set.ArcLengthOptimalizovatDelkuOblouku) method += " arclength_optim";
      if (Set.ArcLengthOptimalizovatPomerZatizPosun) method += " beta_optim";
    } else {
      Raise(51);
    }
    L(" " + method);
    if (Kind == 1) {
      static const char* const reduction[] = {"reduction_c", "reduction_phi", "reduction_cphi"};
      if (Set.RedukceParametruZeminy < 0 || Set.RedukceParametruZeminy > 2) Raise(42);
      L(std::string(" safetyfactor ") + reduction[Set.RedukceParametruZeminy]);
    }
  }
  // Keeps only the file name and puts PracovniSlozka in front, so "sub/run.log" becomes the
  // working folder followed by "run.log". No separator is added here, so the folder text has to
  // end with its own.
  auto file = [this](const char* Key, const std::string& Name) {
    L(std::string(Key) + "\"" + SolverTitle(D.PracovniSlozka + BareName(Name)) + "\"");
  };
  // Stress stages form a chain: each names the previous stage's SouborRestartOut as its input and
  // writes its own for the next. The first stage has nothing to read and writes the key after a
  // percent sign. A kind 1 run names only a log here, with no restart input or output.
  if (Kind == 0) {
    if (First)
      L("% restart_in=\"\"");
    else
      file(" restart_in=", Prev->SouborRestartOut);
    file(" log_file=", S.SouborLog);
    file(" restart_out=", S.SouborRestartOut);
  } else if (Kind == 1) {
    file(" log_file=", S.SouborLogStab);
  } else {
    Raise(25);
  }
  file(" restart_step=", S.SouborRestartStep);
  file(" iter_file=", S.SouborRestartIter);
}

void TSolverInputWriter::GeneralParameters() {
  if (K0Step) {
    L(" timestep=1.00");
    return;
  }
  if (Kind != 0 && Kind != 1) Raise(38);
  L(" tolerance_disp=" + SolverFixed(Set.ToleranceChybyPosunu, 4));
  L(" tolerance_force=" + SolverFixed(Set.ToleranceChybyNevyrovSil, 4));
  L(" tolerance_energy=" + SolverFixed(Set.ToleranceChybyEnergie, 4));
  L(" maxstepiterations=" + std::to_string(Set.MaxIterTimeStep));
  if (Kind == 1) {
    L(" reductionfactor=" + SolverFixed(Set.RedukcniFaktor, 3));
    L(" minreductionfactor=" + SolverFixed(Set.MinRedukcniFaktor, 3));
  }
  // PocatCasKrok is used for kind 1 and for plastic stages; any other stage is solved in one full
  // step. With PocatCasKrok 0.25, a plastic stage writes 0.25 and an elastic one 1.00.
  const double step = Kind == 1 || S.IsPlasticAnalysis() ? Set.PocatCasKrok : 1.0;
  L(" timestep=" + SolverFixed(step, 2));
}

void TSolverInputWriter::MethodParameters() {
  if (Kind != 0 && Kind != 1) Raise(55);
  // MetodaVypoctu has to be read the same way as in ProblemDescription: 0 is newtonraphson there
  // and 1 is the arc-length family. A new method needs a branch in both.
  if (Set.MetodaVypoctu == 0) {
    L(" relaxation=" + std::to_string(Set.RelaxacniFaktor));
    L(" maxrelaxations=" + std::to_string(Set.MaxPocetRelaxaci));
    if (Kind == 0) L(" minstepiterations=" + std::to_string(Set.MinIterTimeStep));
  } else if (Set.MetodaVypoctu == 1) {
    // The length is written only for value 2, which ProblemDescription names arclength_set. The
    // other two controls get no arclength line.
    if (Set.ArcLengthDelkaOblouku == 2) L(" arclength=" + SolverExp(Set.DelkaOblouku, 3, 1e-10));
    if (Set.ArcLengthOptimalizovatDelkuOblouku)
      L(" optimstepiterations=" + std::to_string(Set.ArcLengthOptimPocetIteraci));
    L(" beta=" + SolverFixed(Set.ArcLengthPomerZatizPosun, 3));
    L(" relaxation=" + std::to_string(Set.ArcLengthRelaxacniFaktor));
    L(" maxrelaxations=" + std::to_string(Set.ArcLengthMaxPocetRelaxaci));
    L(" maxarclengthsteps=" + std::to_string(Set.ArcLengthMaxPocetVypoctKroku));
  } else {
    // ProblemDescription normally stops an unknown method earlier with code 51. A k0 step skips
    // that check, so there the value is first tested here.
    Raise(Kind == 1 ? 56 : 61);
  }
}

void TSolverInputWriter::LinesearchParameters() {
  if (Kind != 0 && Kind != 1) Raise(40);
  // Without line search the section stays in the file with only its keyword and "end", because
  // Write adds those itself.
  if (!Set.LineSearch) return;
  L(" lstol=" + SolverFixed(Set.ToleranceChybyLineSearch, 4));
  L(" maxlsiterations=" + std::to_string(Set.MaxPocetIterLineSearch));
  L(" etamin=" + SolverFixed(Set.LineSearchLimitMin, 3));
  L(" etamax=" + SolverFixed(Set.LineSearchLimitMax, 3));
}

void TSolverInputWriter::PlasticityParameters() {
  if (Kind != 0 && Kind != 1) Raise(41);
  // An elastic stage still needs these parameters if a contact takes part, so the contacts are
  // searched when the analysis itself is not plastic. A contact counts only if it is active and
  // its check returns no text, the same condition ActiveFields uses to list its elements. The
  // search stops at the first item that qualifies.
  bool plastic = S.IsPlasticAnalysis();
  std::string text;
  std::int32_t code = 0;
  for (std::int32_t i = S.DediraySit->GetBaseIndex(); !plastic && i <= S.DediraySit->GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& beam = *S.DediraySit->GetItem(i);
    if (!beam.Aktivni) continue;
    for (const std::int32_t side : {1, 0}) {
      const bool on = side == 1 ? beam.KontaktVlevo : beam.KontaktVpravo;
      if (!on) continue;
      S.CheckDediraSit(beam, side, text, code);
      if (text.empty()) plastic = true;
    }
  }
  for (std::int32_t i = S.KontaktySit->GetBaseIndex(); !plastic && i <= S.KontaktySit->GetLastIndex(); ++i) {
    const TBrenzo_Kontakt& contact = *S.KontaktySit->GetItem(i);
    S.CheckKontaktSit(contact, text);
    if (text.empty() && contact.Aktivni) plastic = true;
  }
  if (!plastic) return;
  L(" ystol=" + SolverFixed(Set.ToleranceChybyNavratuNaPlochuPlast, 4));
  L(" maxysiterations=" + std::to_string(Set.MaxIterLocal));
}

void TSolverInputWriter::OutputFields() {
  L(" strain");
  L(" stress");
  // This asks only about the analysis, not about contacts, so a stage whose only plastic parts are
  // contacts gets plasticity parameters but no plastic strain output.
  if (S.IsPlasticAnalysis()) L(" strain-plastic");
}

// ---- Regions and mesh items ----------------------------------------------------------------------

std::int32_t TSolverInputWriter::RegionCount() const { return S.Oblasti->GetCount(); }

bool TSolverInputWriter::RegionActive(const TBrenzoFaze& Stage, std::int32_t Region) const {
  // Region counts from 0 whatever the list's base index is. An index outside the stage's list
  // means inactive, which lets callers ask the previous stage about any region of the current one.
  if (Region < 0 || Region >= Stage.Oblasti->GetCount()) return false;
  return Stage.Oblasti->GetItem(Stage.Oblasti->GetBaseIndex() + Region)->Aktivni == TBrenzo_Oblast::kAktivni;
}

const TQLZemina* TSolverInputWriter::RegionSoil(const TBrenzoFaze& Stage, std::int32_t Region) const {
  if (Region < 0 || Region >= Stage.Oblasti->GetCount()) return nullptr;
  return Stage.Oblasti->GetItem(Stage.Oblasti->GetBaseIndex() + Region)->Zemina;
}

std::string TSolverInputWriter::RegionRange(std::int32_t Region) const {
  if (Region < 0 || Region >= M.Regions->GetCount()) return "";
  const TIntArray& elements = M.Region(Region)->Elements;
  if (elements.empty()) return "";
  std::int32_t low = elements.front(), high = elements.front();
  // Only the lowest and highest index are used, so the elements need not be sorted, but they must
  // be numbered without gaps: a foreign element in between would be taken into the range. Elements
  // {7, 5, 6}, counted from 0, give "6-8".
  for (std::int32_t e : elements) low = std::min(low, e), high = std::max(high, e);
  return std::to_string(low + 1) + "-" + std::to_string(high + 1);
}

// Which 0 selects the beam elements, 1 the transition elements of the first side, and any other
// value those of the second. Lines without such elements still add an empty entry, since callers
// match the results of separate calls by position.
std::vector<std::vector<std::int32_t>> TSolverInputWriter::Parts(const TBrenzo_LinieBase& Item, std::int32_t Which) {
  std::vector<std::vector<std::int32_t>> parts;
  if (!Item.KorigUseky) return parts;
  for (std::int32_t j = 0; j < Item.KorigUseky->GetCount(); ++j) {
    const auto& line = *static_cast<const TQMKLinie*>(Item.KorigUseky->GetItem(Item.KorigUseky->GetBaseIndex() + j));
    parts.push_back(Which == 0 ? line.BeamElements : Which == 1 ? line.TransitionElements1 : line.TransitionElements2);
  }
  return parts;
}

std::vector<std::int32_t> TSolverInputWriter::AllParts(const TBrenzo_LinieBase& Item, std::int32_t Which) {
  std::vector<std::int32_t> all;
  for (const auto& part : Parts(Item, Which)) all.insert(all.end(), part.begin(), part.end());
  return all;
}

void WriteSolverInputFile(TBrenzoFaze& Stage, std::int32_t Kind, const std::string& FileName,
                          ISolverInputProgress* Progress) {
  // A new writer is made for each call, so load arrays and springs never carry over from one stage
  // or kind to the next.
  TSolverInputWriter writer(Stage, Kind, FileName, Progress);
  writer.Write();
}

}  // namespace velt::fem

void TBrenzoFaze::WriteSolverInput(std::int32_t Kind, const std::string& FileName,
                                   velt::fem::ISolverInputProgress* Progress) {
  velt::fem::WriteSolverInputFile(*this, Kind, FileName, Progress);
}
