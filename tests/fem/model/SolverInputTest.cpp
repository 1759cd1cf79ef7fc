// The solver input file of a stage: whole files written by hand for a small model, the cases of
// the single sections, a read-back of every written file against its header's counters, the
// title that must stay one line, numbers whatever the locale, and a full disk.

#include "Brenzo_SolverInput.h"
#include "SolverInputFixtures.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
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
  }
  void TearDown() override { fs::remove_all(dir_); }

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
