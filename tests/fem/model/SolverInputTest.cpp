// The solver input file of a stage: whole files written by hand for a small model, the cases of
// the single sections, a read-back of every written file against its header's counters, the
// title that must stay one line, numbers whatever the locale, and a full disk.

#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Prurez.h"
#include "Brenzo_SolverInput.h"
#include "ModelTestSupport.h"
#include "SolverInputFixtures.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using solverinput::Column;

class SolverInput : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("solverinput_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // The stage's checks word their messages in the report language.
    modeltest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()}});
  }
  void TearDown() override {
    modeltest::RemoveCzechTexts();
    fs::remove_all(dir_);
  }

  std::string Path(const std::string& Name = "stage.in") const { return (dir_ / Name).string(); }

  // The file's raw text, and its lines without the CR LF that must end each.
  static std::string Raw(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::vector<std::string> Lines(const std::string& Path) {
    const std::string raw = Raw(Path);
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < raw.size()) {
      const std::size_t end = raw.find("\r\n", at);
      EXPECT_NE(end, std::string::npos) << "a line without CR LF at " << at;
      if (end == std::string::npos) break;
      lines.push_back(raw.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  std::vector<std::string> Write(TBrenzoFaze& Stage, std::int32_t Kind, const std::string& Name = "stage.in") {
    Stage.WriteSolverInput(Kind, Path(Name), nullptr);
    return Lines(Path(Name));
  }
  // The content lines of one section.
  static std::vector<std::string> Section(const std::vector<std::string>& Lines, const std::string& Keyword) {
    std::vector<std::string> content;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
      if (Lines[i] != Keyword) continue;
      for (std::size_t k = i + 1; k < Lines.size() && Lines[k] != "end"; ++k) content.push_back(Lines[k]);
      return content;
    }
    ADD_FAILURE() << "no section " << Keyword;
    return content;
  }
  static std::string Find(const std::vector<std::string>& Lines, const std::string& Start) {
    for (const std::string& l : Lines)
      if (l.rfind(Start, 0) == 0) return l;
    return "";
  }

  fs::path dir_;
};

// Line by line, so that a difference names its line.
void ExpectLines(const std::vector<std::string>& Actual, const std::vector<std::string>& Expected) {
  for (std::size_t i = 0; i < std::max(Actual.size(), Expected.size()); ++i) {
    const std::string a = i < Actual.size() ? Actual[i] : "<none>";
    const std::string e = i < Expected.size() ? Expected[i] : "<none>";
    EXPECT_EQ(a, e) << "line " << i + 1;
  }
}

// The sections of every file, in their order.
const std::vector<std::string> kSections = {
    "problem description", "nodes", "faces", "elements", "freenodes", "freeelements", "freeelementsets", "facetypes",
    "elemtypes", "materialtypes", "constrainttypes", "materials", "constraints", "load-nodes", "load-faces",
    "load-elements", "load-excavations", "active-fields", "solver-general-parameters", "solver-method-parameters",
    "solver-linesearch-parameters", "solver-plasticity-parameters", "output-fields"};

// Reads a written file back section by section: the header's counters, then every node, face,
// element and free-element number in every list must lie within them.
void CheckReadBack(const std::vector<std::string>& Lines) {
  std::map<std::string, long> counters;
  std::size_t i = 0;
  ASSERT_GE(Lines.size(), 2u);
  EXPECT_EQ(Lines[0], "% QELO MKP INPUT FILE");
  for (i = 1; i < Lines.size() && Lines[i] != kSections[0]; ++i) {
    const std::string& l = Lines[i];
    if (l.rfind("% ", 0) != 0) continue;
    const std::size_t dots = l.find_first_of(". ", 2);
    const std::size_t value = l.find_last_of(". ");
    if (dots == std::string::npos || value == std::string::npos) continue;
    const std::string text = l.substr(value + 1);
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
      counters[l.substr(2, dots - 2)] = std::stol(text);
  }
  for (const char* key : {"NODE_COUNT", "ELEMENT_COUNT", "FACE_COUNT", "FREEELEMENTS_COUNT"})
    ASSERT_TRUE(counters.count(key)) << key;
  const long lastFree = counters.count("LAST_FREEELEMENTS_NUMBER") ? counters["LAST_FREEELEMENTS_NUMBER"] : 0;
  const std::map<std::string, long> limits = {{"nodes", counters["NODE_COUNT"]},
                                              {"faces", counters["FACE_COUNT"]},
                                              {"elements", counters["ELEMENT_COUNT"]},
                                              {"freeelements", lastFree},
                                              {"element", counters["ELEMENT_COUNT"]},
                                              {"node", counters["NODE_COUNT"]},
                                              {"face", counters["FACE_COUNT"]}};
  for (const std::string& section : kSections) {
    ASSERT_LT(i, Lines.size()) << "missing " << section;
    ASSERT_EQ(Lines[i], section);
    std::size_t count = 0;
    for (++i; i < Lines.size() && Lines[i] != "end"; ++i, ++count) {
      const std::string& line = Lines[i];
      EXPECT_TRUE(!line.empty() && (line[0] == ' ' || line[0] == '%')) << section << ": " << line;
      // The leading number of a numbered record.
      static const std::map<std::string, std::string> numbered = {
          {"nodes", "nodes"}, {"faces", "faces"}, {"elements", "elements"}, {"freeelements", "freeelements"}};
      if (numbered.count(section) && line.size() > 1 && std::isdigit(static_cast<unsigned char>(line[1]))) {
        const long n = std::stol(line.substr(1));
        EXPECT_TRUE(n >= 1 && n <= limits.at(numbered.at(section))) << section << ": " << line;
      }
      if (section == "nodes" || section == "freenodes" || section == "problem description") continue;
      // Every "key=[...]" list of numbers and ranges.
      for (std::size_t at = line.find("=["); at != std::string::npos; at = line.find("=[", at + 2)) {
        std::size_t start = at;
        while (start > 0 && (std::islower(static_cast<unsigned char>(line[start - 1])) || line[start - 1] == '_')) --start;
        const std::string key = line.substr(start, at - start);
        const std::size_t close = line.find(']', at);
        if (!limits.count(key) || close == std::string::npos) continue;
        std::stringstream items(line.substr(at + 2, close - at - 2));
        std::string item;
        while (std::getline(items, item, ',')) {
          const std::size_t dash = item.find('-');
          const long a = std::stol(item.substr(0, dash));
          const long b = dash == std::string::npos ? a : std::stol(item.substr(dash + 1));
          EXPECT_TRUE(a >= 1 && a <= b && b <= limits.at(key)) << section << ": " << line;
        }
      }
    }
    ASSERT_LT(i, Lines.size()) << section << " has no end";
    ++i;
    if (section != kSections.back()) {
      ASSERT_LT(i, Lines.size());
      EXPECT_EQ(Lines[i], "") << "after " << section;
      ++i;
    }
  }
  EXPECT_EQ(i, Lines.size()) << "text after the last section";
}

}  // namespace

namespace {

// One square metre of Mohr-Coulomb soil (φ 30°, c 10 kPa, ψ 0) in two three-node triangles:
// nodes 1 (0,-1), 2 (1,-1), 3 (0,0), 4 (1,0).
struct Square : Column {
  Square() : Column(1, 1, 1, 1, false) {
    Soil->MaterModel = 1;
    Soil->fi = 30;
    Soil->c = 10;
    Soil->UhelDilatance = 0;
  }
};

// The lines every file of the square shares from "nodes" to "constrainttypes", then from
// "materials" to "load-nodes".
std::vector<std::string> SquareMesh() {
  return {"nodes", " 1 x=0.0000 y=-1.0000 z=0", " 2 x=1.0000 y=-1.0000 z=0", " 3 x=0.0000 y=0.0000 z=0",
          " 4 x=1.0000 y=0.0000 z=0", "end", "", "faces", " 1 nodes=[1,2]", " 2 nodes=[2,4]", " 3 nodes=[1,4]",
          " 4 nodes=[3,4]", " 5 nodes=[1,3]", "end", "", "elements", " 1 nodes=[1,2,4] faces=[1,2,3]",
          " 2 nodes=[1,4,3] faces=[3,4,5]", "end", "", "freenodes", "end", "", "freeelements", "end", "",
          "freeelementsets", "end", "", "facetypes", " type=FL2 faces=[1-5]", "end", "", "elemtypes",
          " type=T3s_PlaneStrain elements=[1-2]", "end", "", "materialtypes",
          " type=Zem1 mohrcoulomb  phi_in=30.00 c_in=10.00 E=10000.00 nu=0.30 psi=0.00 K0=0.429  t=1.00", "end", "",
          "constrainttypes", " type=Kloub fixed t1=c t2=c", " type=PosunX fixed t1=c", " type=PosunY fixed t2=c",
          " type=Pootoceni fixed t3=c", " type=Vetknuti fixed t1=c t2=c t3=c", "end", "", "materials",
          " \"Zem1\" elements=[1-2]", "end", "", "constraints", " \"Kloub\" nodes=[1,2]", " \"PosunX\" nodes=[3,4]",
          "end", ""};
}

std::vector<std::string> Header(const std::string& File) {
  return {"% QELO MKP INPUT FILE", "", "% NODE_COUNT.............. 4", "% ELEMENT_COUNT........... 2",
          "% FACE_COUNT.............. 5", "% ZEMINY_COUNT............ 1", "% TUHATELESA_COUNT........ 0",
          "% PRITIZENI_COUNT......... 0", "% KOTVY_COUNT............. 0", "% FREENODES_COUNT......... 0",
          "% FREEELEMENTS_COUNT...... 0", "% DEDIRAY_COUNT........... 0", "% DEDIRAY_KORIG_COUNT..... 0",
          "% KONTAKTY_COUNT.......... 0", "% KONTAKTY_KORIG_COUNT.... 0", "% INPUT_FILE.............. " + File, ""};
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> Parts) {
  std::vector<std::string> all;
  for (const auto& p : Parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

const std::vector<std::string> kLineSearch = {"solver-linesearch-parameters", " lstol=0.8000", " maxlsiterations=3",
                                              " etamin=0.100", " etamax=1.000", "end", ""};
const std::vector<std::string> kPlastic = {"solver-plasticity-parameters", " ystol=0.0001", " maxysiterations=10",
                                           "end", "", "output-fields", " strain", " stress", " strain-plastic", "end"};

TEST_F(SolverInput, WholeFilesOfASmallModelMatchTheFilesWrittenByHand) {
  Square m;
  m.Stage(1).DataVypocet->GeostatickaStandardni = false;  // the K0 procedure
  m.Doc.SetCurrentStage(&m.Stage(1));

  // A first stress stage with the K0 procedure: K0 gravity only, time step 1.00, no restart input.
  const std::vector<std::string> k0 = Join(
      {Header(Path("k0.in")),
       {"problem description", " title=\"Column\"", " 2D mechanical", " k0_procedure", "% restart_in=\"\"",
        " log_file=\"/tmp/work/f1.log\"", " restart_out=\"/tmp/work/f1.rst\"", " restart_step=\"/tmp/work/f1.stp\"",
        " iter_file=\"/tmp/work/f1.itr\"", "end", ""},
       SquareMesh(),
       {"load-nodes", " k0gravity stress=    -20.00 nodes=[1] history=[1,1]",
        " k0gravity stress=    -20.00 nodes=[2] history=[1,1]", "end", "", "load-faces", "end", "", "load-elements",
        "end", "", "load-excavations", "end", "", "active-fields", " active elements=[1-2]", "end", "",
        "solver-general-parameters", " timestep=1.00", "end", "", "solver-method-parameters", " relaxation=2",
        " maxrelaxations=2", " minstepiterations=1", "end", ""},
       kLineSearch, kPlastic});
  ExpectLines(Write(m.Stage(1), 0, "k0.in"), k0);

  // The second stress stage starts from the first one's restart file; nothing changed, so no load.
  m.Doc.SetCurrentStage(&m.Stage(2));
  const std::vector<std::string> second = Join(
      {Header(Path("s2.in")),
       {"problem description", " title=\"Column\"", " 2D mechanical nonsymmetric ", " updatefull linesearch",
        " newtonraphson", " restart_in=\"/tmp/work/f1.rst\"", " log_file=\"/tmp/work/f2.log\"",
        " restart_out=\"/tmp/work/f2.rst\"", " restart_step=\"/tmp/work/f2.stp\"", " iter_file=\"/tmp/work/f2.itr\"",
        "end", ""},
       SquareMesh(),
       {"load-nodes", "end", "", "load-faces", "end", "", "load-elements", "end", "", "load-excavations", "end", "",
        "active-fields", " active elements=[1-2]", "end", "", "solver-general-parameters", " tolerance_disp=0.0100",
        " tolerance_force=0.0100", " tolerance_energy=0.0100", " maxstepiterations=50", " timestep=0.25", "end", "",
        "solver-method-parameters", " relaxation=2", " maxrelaxations=2", " minstepiterations=1", "end", ""},
       kLineSearch, kPlastic});
  ExpectLines(Write(m.Stage(2), 0, "s2.in"), second);

  // The safety factor of the second stage: full gravity, its own log, no restart files.
  m.Stage(2).DataVypocetStab->JeDaridovuv = true;
  const std::vector<std::string> safety = Join(
      {Header(Path("sf.in")),
       {"problem description", " title=\"Column\"", " 2D mechanical nonsymmetric average_multinode_samematerial",
        " updatefull linesearch", " newtonraphson", " safetyfactor reduction_cphi", " log_file=\"/tmp/work/f2.slg\"",
        " restart_step=\"/tmp/work/f2.stp\"", " iter_file=\"/tmp/work/f2.itr\"", "end", ""},
       SquareMesh(),
       {"load-nodes", "end", "", "load-faces", "end", "", "load-elements",
        " gravity rho=-20.00 elements=[1-2] history=[1,1]", "end", "", "load-excavations", "end", "", "active-fields",
        " active elements=[1-2]", "end", "", "solver-general-parameters", " tolerance_disp=0.0100",
        " tolerance_force=0.0100", " tolerance_energy=0.0100", " maxstepiterations=50", " reductionfactor=0.900",
        " minreductionfactor=0.990", " timestep=1.00", "end", "", "solver-method-parameters", " relaxation=2",
        " maxrelaxations=4", "end", ""},
       kLineSearch, kPlastic});
  ExpectLines(Write(m.Stage(2), 1, "sf.in"), safety);
  for (const char* name : {"k0.in", "s2.in", "sf.in"}) CheckReadBack(Lines(Path(name)));
}

}  // namespace

namespace {

TEST_F(SolverInput, ThreeAndSixNodeTrianglesWriteTheirOwnFaceAndElementTypes) {
  struct Case {
    bool quadratic;
    const char* faces;
    const char* elements;
    const char* firstFace;
  } cases[] = {{false, " type=FL2 faces=[1-5]", " type=T3s_PlaneStrain elements=[1-2]", " 1 nodes=[1,2]"},
               {true, " type=FL3 faces=[1-5]", " type=T6s_PlaneStrain elements=[1-2]", " 1 nodes=[1,3,2]"}};
  for (const Case& c : cases) {
    Column m(1, 1, 1, 1, c.quadratic);
    const auto lines = Write(m.Stage(1), 0);
    EXPECT_EQ(Section(lines, "facetypes"), std::vector<std::string>{c.faces});
    EXPECT_EQ(Section(lines, "elemtypes"), std::vector<std::string>{c.elements});
    EXPECT_EQ(Section(lines, "faces").front(), c.firstFace);
    CheckReadBack(lines);
  }
}

// The soil's type line by its model and the stage: words, the limit on ν and the K0 rules.
TEST_F(SolverInput, SoilTypeLinesFollowTheModelAndTheStage) {
  struct Case {
    const char* what;
    std::int32_t model;
    double ny;
    bool k0flag;
    double k0;
    std::int32_t stage;
    const char* expected;
  } cases[] = {
      {"Drucker-Prager", 2, 0.3, false, 0, 1,
       " type=Zem1 druckerprager extension phi_in=30.00 c_in=10.00 E=10000.00 nu=0.30 psi=0.00 K0=0.429  t=1.00"},
      {"Mohr-Coulomb", 1, 0.3, false, 0, 2,
       " type=Zem1 mohrcoulomb  phi_in=30.00 c_in=10.00 E=10000.00 nu=0.30 psi=0.00 K0=0.429  t=1.00"},
      // 0.499 / (1 - 0.499) = 0.996.
      {"nu limited in stage 1", 0, 0.499, false, 0, 1, " type=Zem1 hook Edef=10000.00 nu=0.49 K0=0.996  t=1.00"},
      {"nu limited in stage 2", 0, 0.499, false, 0, 2, " type=Zem1 hook Edef=10000.00 nu=0.49 K0=0.996  t=1.00"},
      // K0 1.0 for the geostatic stress: ν = K0 / (1 + K0) = 0.5, limited; K0 from the soil's own ν.
      {"entered K0 on the first stage", 0, 0.25, true, 1.0, 1, " type=Zem1 hook Edef=10000.00 nu=0.49 K0=0.333  t=1.00"},
      {"entered K0 on a later stage", 0, 0.25, true, 1.0, 2, " type=Zem1 hook Edef=10000.00 nu=0.25 K0=0.333  t=1.00"},
      {"double hook", 4, 0.3, false, 0, 1, " type=Zem1 doublehook Edef=5000.00 Eur=10000.00 nu=0.30 K0=0.429  t=1.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Column m(1, 1, 1, 1, false);
    m.Soil->MaterModel = c.model;
    m.Soil->ny = c.ny;
    m.Soil->fi = 30;
    m.Soil->c = 10;
    m.Soil->Edef = 5;
    m.Soil->KoProVypocetGeostatNapjatosti = c.k0flag;
    m.Soil->SoucBocnihoTlakuKo = c.k0;
    EXPECT_EQ(Section(Write(m.Stage(c.stage), 0), "materialtypes"), std::vector<std::string>{c.expected});
  }
  // In a K0 step the entered K0 itself is written, with the soil's own ν.
  Column m(1, 1, 1, 1, false);
  m.Stage(1).DataVypocet->GeostatickaStandardni = false;
  m.Soil->ny = 0.25;
  m.Soil->KoProVypocetGeostatNapjatosti = true;
  m.Soil->SoucBocnihoTlakuKo = 0.6;
  EXPECT_EQ(Section(Write(m.Stage(1), 0), "materialtypes"),
            std::vector<std::string>{" type=Zem1 hook Edef=10000.00 nu=0.25 K0=0.600  t=1.00"});
}

// A region excavated in stage 2 is unloaded there, gets no gravity, and is reported.
TEST_F(SolverInput, AnExcavatedRegionIsUnloadedAndReported) {
  Column m(1, 1, 1, 1, false);
  m.Stage(2).Oblasti->GetItem(0)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  const auto first = Write(m.Stage(1), 0, "s1.in");
  EXPECT_EQ(Section(first, "load-elements"),
            std::vector<std::string>{" gravity rho=-20.00 elements=[1-2] history=[1,1]"});
  const auto second = Write(m.Stage(2), 0, "s2.in");
  EXPECT_EQ(Section(second, "load-elements"),
            std::vector<std::string>{" elementunloading_totalstress rho=-20.00 elements=[1-2] history=[1,1]"});
  EXPECT_TRUE(Section(second, "active-fields").empty());
  std::int32_t count = 0;
  m.Stage(2).ChybyVstupu->get_Count(&count);
  ASSERT_EQ(count, 1);
  std::u16string text;
  m.Stage(2).ChybyVstupu->get_Text(0, &text);
  EXPECT_EQ(text, u"Oblast č. 1 není aktivní pro výpočet!");
  CheckReadBack(second);
}

TEST_F(SolverInput, SolverSettingsChooseTheirWordsAndSections) {
  Column m(1, 1, 1, 1, false);
  TBrenzoDataVypocet& set = *m.Stage(1).DataVypocet;
  // Line search off: no word, the line ends in a blank, and the section is empty.
  set.LineSearch = false;
  set.UpdateStiffness = 2;
  auto lines = Write(m.Stage(1), 0);
  const auto description = Section(lines, "problem description");
  EXPECT_EQ(description[2], " updatestep ");
  EXPECT_TRUE(Section(lines, "solver-linesearch-parameters").empty());
  // Elastic soil: the time step is 1.00 whatever the setting, no plasticity parameters.
  EXPECT_EQ(Find(Section(lines, "solver-general-parameters"), " timestep="), " timestep=1.00");
  EXPECT_TRUE(Section(lines, "solver-plasticity-parameters").empty());
  EXPECT_EQ(Section(lines, "output-fields"), (std::vector<std::string>{" strain", " stress"}));
  // Arc length controlled by load, nothing optimised: the method section starts with beta.
  set.MetodaVypoctu = 1;
  set.ArcLengthMethod = 1;
  lines = Write(m.Stage(1), 0);
  EXPECT_EQ(Section(lines, "problem description")[3], " arclength_lalm arclength_load");
  EXPECT_EQ(Section(lines, "solver-method-parameters"),
            (std::vector<std::string>{" beta=0.000", " relaxation=2", " maxrelaxations=2", " maxarclengthsteps=10"}));
  // A given arc length comes first, in the exponent form.
  set.ArcLengthDelkaOblouku = 2;
  set.ArcLengthOptimalizovatDelkuOblouku = true;
  lines = Write(m.Stage(1), 0);
  EXPECT_EQ(Section(lines, "problem description")[3], " arclength_lalm arclength_set arclength_optim");
  EXPECT_EQ(Section(lines, "solver-method-parameters")[0], " arclength=2.000E-03");
  EXPECT_EQ(Section(lines, "solver-method-parameters")[1], " optimstepiterations=8");
  // A safety factor needs its prerequisite.
  EXPECT_THROW(m.Stage(1).WriteSolverInput(1, Path("sf.in"), nullptr), std::exception);
  EXPECT_FALSE(fs::exists(Path("sf.in")));
}

// The title must stay one quoted token on its line, whatever it holds.
TEST_F(SolverInput, ATitleWithQuotesAndLineBreaksStaysOneLine) {
  Column m(1, 1, 1, 1, false);
  m.Doc.JobName = "Pit \"A\"\r\n log_file=\"/etc/x\"\tend";
  const auto lines = Write(m.Stage(1), 0);
  const auto description = Section(lines, "problem description");
  EXPECT_EQ(description[0], " title=\"Pit  A    log_file= /etc/x  end\"");
  EXPECT_EQ(Find(description, " log_file="), " log_file=\"/tmp/work/f1.log\"");
  CheckReadBack(lines);
}

TEST_F(SolverInput, NumbersUseThePointWhateverTheLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new Comma));
  struct Case {
    double value;
    std::int32_t decimals;
    const char* fixed;
  } cases[] = {{0.25, 2, "0.25"}, {-0.001, 2, "0.00"}, {1234.56789, 4, "1234.5679"}, {-20, 2, "-20.00"}, {0.0001, 4, "0.0001"}};
  for (const Case& c : cases) EXPECT_EQ(velt::fem::SolverFixed(c.value, c.decimals), c.fixed) << c.value;
  EXPECT_EQ(velt::fem::SolverFixedW(-20, 2, 10), "    -20.00");
  EXPECT_EQ(velt::fem::SolverExp(0.002, 3, 1e-10), "2.000E-03");
  EXPECT_EQ(velt::fem::SolverExp(1e-11, 3, 1e-10), "0.000E+00");
  EXPECT_EQ(velt::fem::SolverExp(-3.14159e-5, 4, 1e-15), "-3.1416E-05");
  // Coordinates keep four decimals when they are exact and take every digit they need when not.
  const struct {
    double value;
    const char* text;
  } coordinates[] = {{1, "1.0000"},       {-20.25, "-20.2500"},     {-0.0, "0.0000"},
                     {1.05123, "1.05123"}, {0.1 + 0.2, "0.30000000000000004"}, {-1e-5, "-1e-05"},
                     {1234.56789, "1234.56789"}};
  for (const auto& c : coordinates) {
    EXPECT_EQ(velt::fem::SolverCoordinate(c.value), c.text) << c.value;
    EXPECT_EQ(std::stod(velt::fem::SolverCoordinate(c.value)), c.value) << c.value;
  }
  Column m(1, 1, 1, 1, false);
  const auto nodes = Section(Write(m.Stage(1), 0), "nodes");
  std::locale::global(saved);
  EXPECT_EQ(nodes[0], " 1 x=0.0000 y=-1.0000 z=0");
}

// What the writer tells while it works, in its order.
TEST_F(SolverInput, ProgressReportsEachStepBeforeIt) {
  struct Recorder : velt::fem::ISolverInputProgress {
    std::vector<double> positions;
    std::vector<std::u16string> texts;
    void Text(const std::u16string& T) override { texts.push_back(T); }
    void Position(double P) override { positions.push_back(P); }
  } recorder;
  Column m(1, 1, 1, 1, false);
  m.Stage(1).WriteSolverInput(0, Path(), &recorder);
  EXPECT_EQ(recorder.positions,
            (std::vector<double>{5, 10, 13, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 82, 85, 95}));
  ASSERT_EQ(recorder.texts.size(), recorder.positions.size());
  EXPECT_EQ(recorder.texts.front(), u"Dopočet vstupů pro výpočet...");
  EXPECT_EQ(recorder.texts[11], u"Materiály...");
  EXPECT_EQ(recorder.texts.back(), u"Nastavení výpočtu...");
}

// A full disk: the file that cannot be written whole is not left behind, and the caller hears.
TEST_F(SolverInput, AFullDiskLeavesNoFileAndAnError) {
  Column m(4, 4, 8, 8, true);  // big enough to pass the limit below
  const std::string path = Path();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int code = 3;
    try {
      m.Stage(1).WriteSolverInput(0, path, nullptr);
      code = 1;
    } catch (const std::system_error& e) {
      code = e.code().value() == EFBIG ? 0 : 2;
    } catch (...) {
      code = 4;
    }
    ::_exit(code + (fs::exists(path) ? 10 : 0));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1 written, 2 another error, 1x a file left";
  EXPECT_FALSE(fs::exists(path));
  // Without the limit the same stage writes its file.
  m.Stage(1).WriteSolverInput(0, path, nullptr);
  EXPECT_GT(fs::file_size(path), 4096u);
  // A folder that does not exist is an error too, told with the file and the reason in Czech,
  // and nothing is made.
  std::string told;
  try {
    m.Stage(1).WriteSolverInput(0, Path("missing/stage.in"), nullptr);
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code().value(), ENOENT);
    told = e.what();
  }
  EXPECT_EQ(told, "Nelze vytvořit soubor\r" + Path("missing/stage.in") + ": Soubor nebo složka neexistuje");
}

}  // namespace

namespace {

// A point spring raised from 1000 to 1500 adds 500 in the later stage; an unchanged component
// adds nothing.
TEST_F(SolverInput, SpringsAreWrittenAsIncrementsOverThePreviousStage) {
  Column m(1, 1, 1, 1, false);
  const std::int32_t point = m.Doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{1, 0}));
  auto* spring = new TBrenzoPodepreni(&m.Doc);
  spring->NaVolnemBode = true;
  spring->IndexBodu = point;
  spring->Typ = TBrenzoPodepreni::kPruzne;
  spring->Aktivni = true;
  spring->PruzinaX = spring->PruzinaZ = true;
  spring->TuhostX = 1000;
  spring->TuhostZ = 200;
  m.Stage(1).AddPodepreni(spring);
  TBrenzoPodepreni& later = *m.Stage(2).Podepreni->GetItem(m.Stage(2).Podepreni->GetBaseIndex());
  ASSERT_EQ(later.Predchozi, spring);
  later.TuhostX = 1500;
  const auto first = Write(m.Stage(1), 0, "s1.in");
  EXPECT_EQ(Section(first, "constrainttypes").back(), " type=Pruzina1 spring s1=1000000.00 s2=200000.00");
  EXPECT_EQ(Section(first, "constraints").back(), " \"Pruzina1\" nodes=[4]");
  const auto second = Write(m.Stage(2), 0, "s2.in");
  EXPECT_EQ(Section(second, "constrainttypes").back(), " type=Pruzina1 spring s1=500000.00 s2=0.00");
  EXPECT_EQ(Section(second, "constraints").back(), " \"Pruzina1\" nodes=[4]");
  CheckReadBack(second);
}

// A mesh beam of one element along the terrain, hinged at both ends.
TEST_F(SolverInput, AOneElementBeamHingedAtBothEndsWritesBothHinges) {
  Column m(1, 1, 1, 1, false);
  velt::fem::TQMKData& mesh = m.Mesh();
  // Without a mesh beam of the stage the beam family of the mesh is not declared.
  velt::fem::TPrvek element;
  element.Kind = 4;
  element.Nodes = {2, 3};
  element.Edges = {3};
  mesh.Elements.push_back(element);
  mesh.BeamFirst = 2;
  mesh.BeamCount = 1;
  EXPECT_EQ(Section(Write(m.Stage(1), 0), "elemtypes"),
            std::vector<std::string>{" type=T3s_PlaneStrain elements=[1-2]"});

  // The beam's mesh line; a mesh item's ends are nodes of the mesh's topology.
  const std::int32_t a = mesh.AddNode(TXYPt{0, 0});
  const std::int32_t b = mesh.AddNode(TXYPt{1, 0});
  // Kept out of the mesh's own lines, which the stage's node groups walk.
  auto owned = std::make_unique<velt::fem::TQMKLinie>(&mesh);
  velt::fem::TQMKLinie* line = owned.get();
  line->StartNode = mesh.Node(a);
  line->EndNode = mesh.Node(b);
  line->IsBeam = true;
  line->BeamElements = {2};
  line->BeamEdgeChain = line->EdgeChain1 = {3};  // the top edge, soil on its first side only
  line->Region1 = 0;
  line->Region2 = line->ParentRegion = -1;
  mesh.Sorted = true;  // a meshed topology is sorted; the terrain search would sort it again
  auto* beam = new TBrenzo_DediraPrvek(&m.Doc);
  beam->IndLinie = -1;
  beam->Index1 = a;
  beam->Index2 = b;
  beam->Aktivni = true;
  beam->Ulozeni = 3;
  beam->KorigTopo = true;
  beam->KorigUseky = NewRefCollection();
  beam->KorigUseky->Add(line);
  m.Stage(1).DediraySit->Add(beam);
  const auto lines = Write(m.Stage(1), 0);
  EXPECT_EQ(Section(lines, "elemtypes"),
            (std::vector<std::string>{" type=T3s_PlaneStrain elements=[1-2]", " type=B2n2D elements=[3-3]"}));
  EXPECT_EQ(Find(Section(lines, "materials"), " \"Sheeting1\""), " \"Sheeting1\" elements=[3]");
  EXPECT_EQ(Find(Section(lines, "active-fields"), " hinge="), " hinge=[1,1] elements=[3]");
  // Hinged at the start only: the element's first node is the start; with the beam turned
  // round, its second.
  beam->Ulozeni = 1;
  EXPECT_EQ(Find(Section(Write(m.Stage(1), 0), "active-fields"), " hinge="), " hinge=[1,0] elements=[3]");
  std::swap(beam->Index1, beam->Index2);
  EXPECT_EQ(Find(Section(Write(m.Stage(1), 0), "active-fields"), " hinge="), " hinge=[0,1] elements=[3]");
  // An element that touches neither end of the beam's line has no hinge.
  mesh.Node(a)->X = -5;
  mesh.Node(b)->X = 5;
  EXPECT_EQ(Find(Section(Write(m.Stage(1), 0), "active-fields"), " hinge="), " hinge=[0,0] elements=[3]");
}

// Anchors, props and geo-reinforcements: new ones are written with their free nodes, elements
// and sets; a safety-factor file leaves the anchors out.
TEST_F(SolverInput, AnchorItemsAreWrittenAsFreeElements) {
  Column m(2, 1, 2, 1, false);
  auto add = [&m](std::int32_t Druh, TXYPt Head, double Length, double Slope) {
    auto* item = new TBrenzoKotva();
    item->Druh = Druh;
    item->Hlava = Head;
    item->Delka = Length;
    item->Sklon = Slope;
    item->CalcKonec();
    m.Stage(1).AddKotva(item);
    return item;
  };
  TBrenzoKotva* anchor = add(TBrenzoKotva::kKotva, {0, -0.25}, 0.5, 0);
  anchor->Predpeti = 150;
  anchor->Rozestup = 2;
  TBrenzoKotva* prop = add(TBrenzoKotva::kRozpera, {0, -0.9}, 0.2, 0);
  TBrenzoKotva* reinforcement = add(TBrenzoKotva::kGeovyztuha, {0, -0.5}, 2, 0);
  ASSERT_EQ(anchor->CisloReseni, 1);
  ASSERT_EQ(prop->CisloReseni, 2);
  ASSERT_EQ(reinforcement->CisloReseni, 3);
  m.Stage(2).DataVypocetStab->JeDaridovuv = true;

  const auto lines = Write(m.Stage(1), 0);
  const auto elements = Section(lines, "freeelements");
  // Anchor, prop, then one line per piece of the geo-reinforcement.
  ASSERT_GE(elements.size(), 3u);
  EXPECT_EQ(elements[0], " 1 freenodes=[1,2] anchor nocompression");
  EXPECT_EQ(elements[1], " 2 freenodes=[3,4] prop ");
  const std::size_t pieces = elements.size() - 2;
  EXPECT_EQ(pieces, reinforcement->Prvky.size());
  EXPECT_GE(pieces, 2u);  // the mesh's edges cut it
  EXPECT_EQ(Section(lines, "freenodes").size(), 4 + pieces + 1);
  ASSERT_EQ(Section(lines, "freeelementsets").size(), 1u);
  EXPECT_EQ(Section(lines, "freeelementsets")[0].rfind(" 3 freeelements=[", 0), 0u);
  // The anchor's prestress per metre run.
  EXPECT_EQ(Find(Section(lines, "load-elements"), " stress"), " stress Sxx=75.00 freeelements=[1] history=[1,1]");
  CheckReadBack(lines);

  // In stage 2 nothing is new: no free nodes or elements, no prestress again.
  const auto later = Write(m.Stage(2), 0, "s2.in");
  EXPECT_TRUE(Section(later, "freenodes").empty());
  EXPECT_TRUE(Section(later, "freeelements").empty());
  EXPECT_EQ(Find(Section(later, "load-elements"), " stress"), "");

  // The safety factor writes the prop and the geo-reinforcement, never the anchor.
  const auto safety = Write(m.Stage(2), 1, "sf.in");
  EXPECT_EQ(Section(safety, "freeelements")[0], " 2 freenodes=[3,4] prop ");
  EXPECT_EQ(Find(Section(safety, "materialtypes"), " type=Anchor"), "");
  EXPECT_EQ(Find(Section(safety, "materialtypes"), " type=Prop2 "), " type=Prop2 E=210000000.00 A=" +
            velt::fem::SolverExp(prop->Plocha / 1e6, 4, 1e-15) + " Rc=0.00");
  CheckReadBack(safety);
}

}  // namespace

namespace {

// The F2 values of the element loads.
std::vector<double> VerticalLoads(const std::vector<std::string>& Section) {
  std::vector<double> values;
  for (const std::string& line : Section) {
    if (line.rfind(" concentrated ", 0) != 0) continue;
    const std::size_t at = line.find(" F2=");
    values.push_back(std::stod(line.substr(at + 4)));
  }
  return values;
}

// A strip of 10 kPa over the whole terrain of a column three elements wide: its element loads add
// up to q × length; an unchanged copy in stage 2 adds nothing, a removed one takes it off again.
TEST_F(SolverInput, AStripSurchargeBecomesElementLoadsThatAddUpToItsResultant) {
  Column m(3, 1, 3, 1, false);
  auto* strip = new TBrenzoPritizeni();
  strip->Typ = TBrenzoPritizeni::kPasove;
  strip->Vel1 = 10;
  strip->X1 = 0;
  strip->X2 = 3;
  m.Stage(1).AddPritizeni(strip);
  const auto first = Section(Write(m.Stage(1), 0, "s1.in"), "load-elements");
  const auto loads = VerticalLoads(first);
  ASSERT_GE(loads.size(), 3u);
  double sum = 0;
  for (double f : loads) sum += f;
  EXPECT_NEAR(sum, -30.0, 0.01 * loads.size());
  // The forces keep the blanks of their field width.
  EXPECT_NE(first.front().find(" F1=      0.00 "), std::string::npos) << first.front();
  EXPECT_TRUE(VerticalLoads(Section(Write(m.Stage(2), 0, "s2.in"), "load-elements")).empty());
  m.Stage(2).DeletePritizeni(m.Stage(2).Pritizeni->GetBaseIndex());
  double removed = 0;
  for (double f : VerticalLoads(Section(Write(m.Stage(2), 0, "s3.in"), "load-elements"))) removed += f;
  EXPECT_NEAR(removed, 30.0, 0.01 * loads.size());
}

}  // namespace

namespace {

// An anchor removed in stage 2 is named there once more, to be taken out of the model; in a
// stage after its state came back as 2 an anchor is named again.
TEST_F(SolverInput, ARemovedAnchorIsUnloadedInItsStage) {
  Column m(1, 1, 1, 1, false);
  m.Doc.AddFaze();
  auto* anchor = new TBrenzoKotva();
  anchor->Hlava = {0, -0.25};
  anchor->Delka = 0.5;
  anchor->CalcKonec();
  m.Stage(1).AddKotva(anchor);
  TBrenzoKotva& second = *m.Stage(2).Kotvy->GetItem(m.Stage(2).Kotvy->GetBaseIndex());
  EXPECT_EQ(Find(Section(Write(m.Stage(2), 0, "s2.in"), "elemtypes"), " type=A2D"), "");
  anchor->Stav0 = 2;
  const auto again = Write(m.Stage(2), 0, "s2b.in");
  EXPECT_EQ(Find(Section(again, "elemtypes"), " type=A2D"), " type=A2D freeelements=[1]");
  EXPECT_EQ(Find(Section(again, "active-fields"), " active freeelements"), " active freeelements=[1]");
  second.Stav0 = -1;
  m.Stage(3).DeleteKotva(m.Stage(3).Kotvy->GetBaseIndex());
  const auto removed = Write(m.Stage(3), 0, "s3.in");
  EXPECT_EQ(Find(Section(removed, "elemtypes"), " type=A2D"), " type=A2D freeelements=[1]");
  EXPECT_EQ(Find(Section(removed, "materialtypes"), " type=Anchor1 "), " type=Anchor1 E=210000000.00 A=" +
            velt::fem::SolverExp(anchor->Plocha / 1e6, 4, 1e-15) + " Rt=1000.00 Rc=0.00");
  EXPECT_EQ(Find(Section(removed, "materials"), " \"Anchor1\""), " \"Anchor1\" freeelements=[1]");
  EXPECT_EQ(Find(Section(removed, "load-elements"), " elementunloading"),
            " elementunloading freeelements=[1] history=[1,1]");
  EXPECT_TRUE(Section(removed, "freeelements").empty());
  CheckReadBack(removed);
}

}  // namespace

namespace {

// A beam of one mesh element along the top of a one-cell column, from (0, 0) to (1, 0), with the
// same temperatures in both stages: t1 from 10 to 20, t2 from 0 to −10, taken over a depth of 0.3.
TEST_F(SolverInput, TemperatureLoadsAreWrittenAsIncrementsOverThePreviousStage) {
  Column m(1, 1, 1, 1, false);
  velt::fem::TQMKData& mesh = m.Mesh();
  velt::fem::TPrvek element;
  element.Kind = 4;
  element.Nodes = {2, 3};
  element.Edges = {3};
  mesh.Elements.push_back(element);
  mesh.BeamFirst = 2;
  mesh.BeamCount = 1;
  const std::int32_t a = mesh.AddNode(TXYPt{0, 0});
  const std::int32_t b = mesh.AddNode(TXYPt{1, 0});
  auto owned = std::make_unique<velt::fem::TQMKLinie>(&mesh);
  velt::fem::TQMKLinie* line = owned.get();
  line->StartNode = mesh.Node(a);
  line->EndNode = mesh.Node(b);
  line->IsBeam = true;
  line->BeamElements = {2};
  line->BeamEdgeChain = line->EdgeChain1 = {3};
  line->Region1 = 0;
  line->Region2 = line->ParentRegion = -1;
  mesh.Sorted = true;
  TBrenzo_DediraPrvek* beams[2] = {};
  for (std::int32_t s = 1; s <= 2; ++s) {
    auto* beam = new TBrenzo_DediraPrvek(&m.Doc);
    beam->IndLinie = -1;
    beam->Index1 = a;
    beam->Index2 = b;
    beam->Aktivni = true;
    beam->KorigTopo = true;
    beam->KorigUseky = NewRefCollection();
    beam->KorigUseky->Add(line);
    beam->TypPrurezu = TBrenzo_DediraPrvek::kVlastni;
    beam->Teplota = true;
    beam->T1Zac = 10;
    beam->T1Kon = 20;
    beam->T2Zac = 0;
    beam->T2Kon = -10;
    m.Stage(s).DediraySit->Add(beam);
    beams[s - 1] = beam;
  }
  beams[1]->Predchozi = beams[0];
  beams[0]->Dalsi = beams[1];
  const auto temperatures = [&](std::int32_t Stage) {
    std::vector<std::string> found;
    for (const std::string& l : Section(Write(m.Stage(Stage), 0, "t" + std::to_string(Stage) + ".in"), "load-nodes"))
      if (l.rfind(" temperature", 0) == 0) found.push_back(l);
    return found;
  };
  // At the start T = (10 + 0) / 2 and gt = 10 / 0.3; at the end T = (20 − 10) / 2 and gt = 30 / 0.3.
  EXPECT_EQ(temperatures(1), (std::vector<std::string>{" temperature T=5.00 gt=33.33 nodes=[3] history=[1,1]",
                                                       " temperature T=5.00 gt=100.00 nodes=[4] history=[1,1]"}));
  // The same load in the next stage adds nothing.
  EXPECT_TRUE(temperatures(2).empty());
  // Warmer first face at the end only: the end node takes ΔT = 5 and Δgt = 10 / 0.3.
  beams[1]->T1Kon = 30;
  EXPECT_EQ(temperatures(2), std::vector<std::string>{" temperature T=5.00 gt=33.33 nodes=[4] history=[1,1]"});
  // Without the load in stage 1, stage 2 carries its whole load.
  beams[0]->Teplota = false;
  EXPECT_EQ(temperatures(2).size(), 2u);
  beams[0]->Teplota = true;

  // A rectangle without its section object has no depth: no temperature load, and a warning in
  // the stage's list instead of a gradient divided by nothing.
  beams[0]->TypPrurezu = TBrenzo_DediraPrvek::kObdelnik;
  EXPECT_TRUE(temperatures(1).empty());
  std::int32_t count = 0;
  m.Stage(1).ChybyVstupu->get_Count(&count);
  std::vector<std::u16string> messages;
  for (std::int32_t i = 0; i < count; ++i) {
    std::u16string text;
    m.Stage(1).ChybyVstupu->get_Text(i, &text);
    messages.push_back(text);
  }
  EXPECT_EQ(std::count(messages.begin(), messages.end(),
                       u"Nosník č. 1 nemá zadaný průřez: teplotní zatížení není uvažováno do výpočtu."),
            1);
  // Its section object gives the depth, and the load comes back (gt over 0.4 at the start).
  beams[0]->Prurez = RectangleSection(1.0, 0.4);
  EXPECT_EQ(temperatures(1).front(), " temperature T=5.00 gt=25.00 nodes=[3] history=[1,1]");
}

}  // namespace

namespace {

// The K0 procedure's vertical stress in layered ground is the weight of the ground above each
// node: a loam layer (γ 18) from the terrain down to -4 over the column's soil (γ 20). A node
// within the loam counts its own region's soil, one on the boundary the loam whole, one below it
// the loam's 4 m and its own soil beneath: at -6, 18·4 + 20·2 = 112 (the node's own 20 over the
// whole depth would give 120).
TEST_F(SolverInput, TheK0StressOfANodeWeighsTheLayersAboveIt) {
  Column m(1, 10, 1, 5, false);  // nodes every 2 m from -10 up to the terrain
  m.Stage(1).DataVypocet->GeostatickaStandardni = false;
  auto* loam = new TQLZemina();
  loam->gama = 18;
  std::int32_t index = -1;
  m.Doc.SetZemina(index, loam);
  for (TQLRozhrani2DList* rows : {m.Doc.GetRozhrani(), &m.Stage(1).GetRozhrani()}) {
    if (rows->GetCount() == 0) continue;
    rows->GetItem(rows->GetBaseIndex())->Zemina = loam;
    auto* boundary = new TQLRozhrani2D(0, 1);
    boundary->Clear();
    for (const TBodRady& p : {MakeBodRady(true, 0, -4), MakeBodRady(true, 1, -4)}) boundary->Add(&p);
    boundary->Zemina = m.Soil;
    rows->Add(boundary);
  }
  std::map<double, std::string> byDepth;
  const auto lines = Section(Write(m.Stage(1), 0), "load-nodes");
  for (const std::string& line : lines) {
    const std::size_t at = line.find("nodes=[");
    const std::int32_t node = std::stoi(line.substr(at + 7)) - 1;
    byDepth[m.Mesh().MeshNodes[static_cast<std::size_t>(node)].Y] = line.substr(0, at);
  }
  EXPECT_EQ(byDepth[-2], " k0gravity stress=    -40.00 ");   // 20·2: its own region's soil
  EXPECT_EQ(byDepth[-4], " k0gravity stress=    -72.00 ");   // 18·4: the loam whole
  EXPECT_EQ(byDepth[-6], " k0gravity stress=   -112.00 ");   // 18·4 + 20·2
  EXPECT_EQ(byDepth[-10], " k0gravity stress=   -192.00 ");  // 18·4 + 20·6
}

}  // namespace
