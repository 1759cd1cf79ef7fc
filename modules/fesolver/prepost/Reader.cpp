/*
 * Fills the global problem and auxiliary records from the solver's input file. ReadCommonFrom
 * drives the work and reads the stream twice: once for the problem description, the file name
 * check and the counting pass, then again from the start for the sections themselves. The solution
 * mode found in the description decides which sections are read in the second pass. The order of
 * the calls matters, because the restart data and the loads refer to records read before them.
 * Errors leave by exception through FE_STOP or FileFailure, and ReadInputBuffer turns such a stop
 * into a return code and frees the records.
 */
#include "Reader.h"

#include "RestartFile.h"

#include "LoadReader.h"
#include "MaterialReader.h"
#include "MeshReader.h"
#include "RunContext.h"
#include "share/Problem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

namespace velt::fesolver {

namespace {

// Homogenization, unit-cell and failure problems take the whole mesh.
void SetAllElementsActive() {
  // The lists of problem hold pointers into the vectors of auxiliary, so those vectors must not
  // grow or be reordered after this point.
  for (Node& n : auxiliary->nodes) problem->nodes.push_back(&n);
  for (Element& e : auxiliary->elements) problem->elements.push_back(&e);
  for (FreeNode& f : auxiliary->freenodes) problem->freenodes.push_back(&f);
}

// Closes the stream when a stop is thrown in the middle of a read. The normal path calls release()
// first, so that it can check the result of fclose itself.
struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};

// A Name may be unset, and the messages need a C string either way.
const char* Shown(const Name& name) { return name ? name->c_str() : "(null)"; }

// A string keyword's field takes the next string token; a field set before is reported and
// replaced.
void SetName(Lexer& lexer, Name& field, const char* field_name) {
  // The lexer has to move on to the string first, since Word() gives the token it stands on, which
  // is still the keyword here.
  lexer.FindMode(kString);
  if (field)
    Log().Error(Format("You tried to allocate not NULL variable %s in file %s line %d\n", field_name,
                       SourceName(__FILE__), __LINE__));
  field = lexer.Word();
}


// Moves the lexer past the keyword to its value, so afterwards the keyword can no longer be
// compared.
int NextInteger(Lexer& lexer) {
  lexer.FindMode(kValue);
  return ParseInteger(lexer.Word());
}

}  // namespace

// Compares each token of the section with four tables whose entries point straight at the fields
// to set, then with three keywords that need their own code. A word that matches none of them is
// passed over without a message. Once "end" is reached, the solution mode decides which file names
// must be present, and the values that depend on mode and model are derived.
void ReadProblemDescription(Lexer& lexer) {
  Problem& p = *problem;
  Auxiliary& a = *auxiliary;
  lexer.FindSection("problem");
  struct Coded {
    const char* keyword;
    int* field;
    int value;
  };
  // Keywords that share a field exclude each other, and the last one in the file wins: "2d"
  // followed by "3d" leaves model at 6.
  const Coded coded[] = {
      {"1d", &p.model, 2}, {"axi", &p.model, 3}, {"2d", &p.model, 5}, {"3d", &p.model, 6},
      {"thermomechanical", &p.problem_type, 1}, {"heat", &p.problem_type, 2},
      {"moisture", &p.problem_type, 3}, {"coupled_mechheat", &p.problem_type, 4},
      {"coupled_mechmoist", &p.problem_type, 5}, {"standard", &p.solution_mode, 0},
      {"safetyfactor", &p.solution_mode, 1}, {"homogenization", &p.solution_mode, 2},
      {"unitcell", &p.solution_mode, 3}, {"failureanalysis", &p.solution_mode, 4},
      {"strain", &p.periodic, 2}, {"stress", &p.periodic, 1},
      {"newtonraphson", &p.solution_method, 1}, {"k0_procedure", &p.solution_method, 2},
      {"global_rotation", &p.global_rotation, 1}};
  // The bits in set are added first, then those in clear are removed. This lets one entry swap
  // alternatives, as "updatestep" does when it drops kUpdateFull, or only remove a bit, as
  // "nonsymmetric" does. The options add up: "renumber", "crack" and "open_crack_end" together
  // give 1 + 2 + 8 = 11.
  struct Bits {
    const char* keyword;
    int* field;
    int set, clear;
  };
  const Bits bits[] = {
      {"renumber", &p.options, 1, 0}, {"crack", &p.options, 2, 0},
      {"close_crack_start", &p.options, 4, 0}, {"open_crack_end", &p.options, 8, 0},
      {"nonsymmetric", &p.solution_flags, 0, kSymmetric},
      {"linesearch", &p.solution_flags, kLineSearch | kLineSearchEveryStep, 0},
      {"iterlinesearch", &p.solution_flags, kLineSearch, 0},
      {"updatefull", &p.solution_flags, kUpdateFull, 0},
      {"updatestep", &p.solution_flags, kUpdateStep, kUpdateFull},
      {"updatenone", &p.solution_flags, kUpdateNone, kUpdateFull},
      {"reduction_cphi", &p.solution_flags, kReductionCPhi, 0},
      {"reduction_c", &p.solution_flags, kReductionC, kReductionCPhi},
      {"reduction_phi", &p.solution_flags, kReductionPhi, kReductionCPhi},
      {"arclength_load", &p.arclength_flags, kArcLoad, 0},
      {"arclength_set", &p.arclength_flags, kArcSet, kArcLoad},
      {"arclength_optim", &p.arclength_flags, kArcOptim, 0},
      {"beta_optim", &p.arclength_flags, kBetaOptim, 0},
      {"average_multinode_samematerial", &p.solution_flags, kAverageMultinodeSameMaterial, 0}};
  // field_name serves only the message that SetName logs when the keyword occurs a second time.
  struct Names {
    const char* keyword;
    Name* field;
    const char* field_name;
  };
  const Names names[] = {{"title", &p.title, "problem->title"},
                         {"restart_out", &p.restart_out, "problem->restart_out"},
                         {"restart_in", &p.restart_in, "problem->restart_in"},
                         {"log_file", &p.log_file, "problem->log_file"},
                         {"iter_file", &p.iter_file, "problem->iter_file"},
                         {"restart_step", &a.restart_step, "auxiliary->restart_step"},
                         {"avg_stress", &a.avg_stress, "auxiliary->avg_stress"},
                         {"avg_strain", &a.avg_strain, "auxiliary->avg_strain"}};
  struct Reals {
    const char* keyword;
    double* field;
  };
  const Reals reals[] = {{"psi", &p.psi}, {"theta", &p.theta}, {"phi", &p.phi}, {"volume", &p.volume}};

  for (;;) {
    int mode = lexer.ReadToken();
    // The section must be closed by "end"; a file that stops before it ends the run instead of
    // being taken as complete.
    if (mode == kEndOfFile)
      FE_STOP(Format("Function FindMode() : cannot find mode %d : end of file encountered ", kWord));
    if (lexer.IsKeyword("end")) break;
    // Only one entry may act on a token. SetName and NextReal move the lexer on to the value, so
    // without this guard the remaining entries would be compared with the value instead of the
    // keyword.
    bool done = false;
    for (const auto& k : names)
      if (!done && lexer.IsKeyword(k.keyword)) SetName(lexer, *k.field, k.field_name), done = true;
    for (const auto& k : coded)
      if (!done && lexer.IsKeyword(k.keyword)) *k.field = k.value, done = true;
    for (const auto& k : bits)
      if (!done && lexer.IsKeyword(k.keyword)) *k.field = (*k.field | k.set) & ~k.clear, done = true;
    for (const auto& k : reals)
      if (!done && lexer.IsKeyword(k.keyword)) *k.field = NextReal(lexer), done = true;
    if (done) continue;
    // Both arc-length keywords also reset solution_method to 0, so their position relative to
    // "newtonraphson" or "k0_procedure" in the file decides which method stays.
    if (lexer.IsKeyword("arclength_salm")) {
      p.arclength_flags |= kArcSalm;
      p.solution_method = 0;
    } else if (lexer.IsKeyword("arclength_lalm")) {
      p.arclength_flags = (p.arclength_flags | kArcLalm) & ~kArcSalm;
      p.solution_method = 0;
    } else if (lexer.IsKeyword("periodics")) {
      a.num_multi_nodes = NextInteger(lexer);
    }
  }

  // Missing names stop the run here, before the mesh is read. Mode 0 needs restart_out and, by
  // falling through, the log_file and restart_step that mode 1 needs. Mode 3 needs the two average
  // files as well as those two, while modes 2 and 4 demand none.
  switch (p.solution_mode) {
    case 0:
      if (!p.restart_out)
        FE_STOP(Format("Function ReadProblemDescription() : restart_out set to %s ", Shown(p.restart_out)));
      [[fallthrough]];
    case 1:
      if (!p.log_file)
        FE_STOP(Format("Function ReadProblemDescription() : log file name is not set %s! ", Shown(p.log_file)));
      if (!a.restart_step)
        FE_STOP(Format("Function ReadProblemDescription() : restart_step file name is not set %s! ",
                       Shown(a.restart_step)));
      break;
    case 3:
      if (!p.log_file)
        FE_STOP(Format("Function ReadProblemDescription() : log file name is not set %s! ", Shown(p.log_file)));
      if (!a.avg_strain)
        FE_STOP(Format("Function ReadProblemDescription() : average strain file name is not set %s! ",
                       Shown(a.avg_strain)));
      if (!a.avg_stress)
        FE_STOP(Format("Function ReadProblemDescription() : average stress file name is not set %s! ",
                       Shown(a.avg_stress)));
      if (!a.restart_step)
        FE_STOP(Format("Function ReadProblemDescription() : restart_step file name is not set %s! ",
                       Shown(a.restart_step)));
      break;
    case 2:
    case 4:
      break;
    default:
      FE_STOP(Format("Function ReadProblemDescription : unsupported solution mode %d ", p.solution_mode));
  }

  // Homogenization derives its load cases instead of reading them. For problem type 0 a 2D model
  // (5) gets 4 and a 3D model (6) gets 6, and other models stop. Problem type 1 gets a single case
  // and has periodic forced to 1, whatever the file said. That must happen before the next test,
  // which looks at periodic.
  if (p.solution_mode == 2) {
    if (p.problem_type == 0) {
      if (p.model != 5 && p.model != 6)
        FE_STOP(Format("Function ReadProblemDescription() : mechanical problem : invalid model %d ", p.model));
      p.num_loadcases = p.model == 5 ? 4 : 6;
    } else if (p.problem_type == 1) {
      p.num_loadcases = 1;
      p.periodic = 1;
    } else {
      FE_STOP(Format("Function ReadProblemDescription() : invalid problem %d ", p.problem_type));
    }
  }
  // Extra unknowns of the cell, needed unless periodic is 2 ("strain"). They lengthen the solution
  // vectors, as StepLength in RestartFile.cpp adds them to the equation count.
  if ((p.solution_mode == 2 || p.solution_mode == 3) && p.periodic != 2) {
    if (p.model == 5) a.num_cell_components = 4;
    if (p.model == 6) a.num_cell_components = 6;
  }
  InitBasic();
}

// Looks for the four sections in the order of the table and reads each up to its own "end".
// Unknown words are skipped, and a parameter the file leaves out keeps the value it had before.
void ReadSolverParameters(Lexer& lexer) {
  Problem& p = *problem;
  // Exactly one of the two pointers is set. The loop below tests real and otherwise writes through
  // integer without a check, so an entry with neither would write through null.
  struct Param {
    const char* keyword;
    double* real;
    int* integer;
  };
  struct Section {
    const char* heading;
    std::vector<Param> params;
  };
  const Section sections[] = {
      {"solver-general-parameters",
       {{"timestep", &p.timestep, nullptr},
        {"maxstepiterations", nullptr, &p.maxstepiterations},
        {"tolerance_disp", &p.tolerance_disp, nullptr},
        {"tolerance_force", &p.tolerance_force, nullptr},
        {"tolerance_energy", &p.tolerance_energy, nullptr},
        {"reductionfactor", &p.reductionfactor, nullptr},
        {"minreductionfactor", &p.minreductionfactor, nullptr},
        {"num_fail_combinations", nullptr, &p.num_fail_combinations}}},
      {"solver-method-parameters",
       {{"relaxation", &p.relaxation, nullptr},
        {"maxrelaxations", nullptr, &p.maxrelaxations},
        {"minstepiterations", nullptr, &p.minstepiterations},
        {"optimstepiterations", nullptr, &p.optimstepiterations},
        {"maxarclengthsteps", nullptr, &p.maxarclengthsteps},
        {"arclength", &p.arclength, nullptr},
        {"beta", &p.beta, nullptr}}},
      {"solver-linesearch-parameters",
       {{"lstol", &p.lstol, nullptr},
        {"etamin", &p.etamin, nullptr},
        {"etamax", &p.etamax, nullptr},
        {"maxlsiterations", nullptr, &p.maxlsiterations}}},
      {"solver-plasticity-parameters",
       {{"ystol", &p.ystol, nullptr}, {"maxysiterations", nullptr, &p.maxysiterations}}}};
  for (const auto& section : sections) {
    lexer.FindSection(section.heading);
    for (;;) {
      if (lexer.ReadToken() == kEndOfFile)
        FE_STOP(Format("Function FindMode() : cannot find mode %d : end of file encountered ", kWord));
      if (lexer.IsKeyword("end")) break;
      for (const auto& param : section.params) {
        if (!lexer.IsKeyword(param.keyword)) continue;
        if (param.real)
          *param.real = NextReal(lexer);
        else
          *param.integer = NextInteger(lexer);
        // The lexer now stands on the value, so the rest of the table must not be compared with
        // it.
        break;
      }
    }
  }
}

namespace {

// The bytes are taken as unsigned: as a signed char, 0xC3 from a UTF-8 letter would be -61 and
// count as below 0x20.
bool HasControlCharacter(const std::string& name) {
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace

// Rewrites the names in place, so it has to run after the description is read and before a file is
// opened, and once per run: with a relative base "data", a second call would turn "data/x.log"
// into "data/data/x.log". For the input /data/a.in, the names "out/x.log" and "out/y.rst" both lie
// in /data/out and pass, while "z.rst" beside them gives /data and stops.
void CheckFileNames(const std::string& input_file) {
  namespace fs = std::filesystem;
  const fs::path base = fs::path(input_file).parent_path();
  Name* fields[] = {&problem->log_file,     &problem->iter_file,  &problem->restart_in,
                    &problem->restart_out,  &auxiliary->restart_step, &auxiliary->avg_stress,
                    &auxiliary->avg_strain};
  // An optional and not an empty path, because an input file named without a folder makes the
  // empty path a valid folder. The first name that is set fixes it for the others.
  std::optional<fs::path> folder;
  for (Name* field : fields) {
    if (!*field) continue;
    const std::string& name = **field;
    fs::path path(name);
    bool parent = false;
    // Compares whole path components, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : path) parent = parent || part == "..";
    if (name.empty() || parent || HasControlCharacter(name))
      FE_STOP(Format("Function CheckFileNames() : file name \"%s\" is not allowed ", name.c_str()));
    if (path.is_relative()) path = base / path;
    // Normalizing works on the text alone: the disk is not consulted and links are not resolved.
    fs::path dir = path.parent_path().lexically_normal();
    if (folder && *folder != dir)
      FE_STOP(Format("Function CheckFileNames() : file \"%s\" does not lie in the folder of the other files ",
                     name.c_str()));
    folder = dir;
    **field = path.string();
  }
}

// Looks only at the first letter of mode, so "r" and "rb" open alike, and a letter other than 'r'
// or 'w' means append. A file it creates gets the permissions 0644, less the umask.
std::FILE* OpenRunFile(const std::string& name, const char* mode) {
  int flags = O_NOFOLLOW | O_CLOEXEC;
  if (mode[0] == 'r')
    flags |= O_RDONLY;
  else if (mode[0] == 'w')
    flags |= O_WRONLY | O_CREAT | O_TRUNC;
  else
    flags |= O_WRONLY | O_CREAT | O_APPEND;
  // Without O_NONBLOCK a named pipe at the name would hold the run until another process opened
  // its other end; the files of a run are plain files, anything else is refused.
  int fd = ::open(name.c_str(), flags | O_NONBLOCK, 0644);
  if (fd < 0) return nullptr;
  struct stat st {};
  // The test is made on the open descriptor and not on the name, so the file tested is the file
  // used. O_NONBLOCK was wanted for the open alone and is removed before the stream is built.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    // Set after close, which may itself change errno; callers then see one code for the three
    // causes tested above.
    errno = EINVAL;
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, mode);
  // Once fdopen succeeds the stream owns the descriptor; when it fails, the descriptor is still
  // ours to close.
  if (!f) ::close(fd);
  return f;
}

int ReadCommon(const char* input_file, const char* output_file) {
  // The lambda is called once for each pass. A null name gives no stream, which ReadCommonFrom
  // reports as a failed open before it uses the name again.
  return ReadCommonFrom(input_file, output_file, [input_file]() -> std::FILE* {
    return input_file ? OpenRunFile(input_file, "r") : nullptr;
  });
}

int ReadInputBuffer(const std::uint8_t* data, std::size_t size, const std::function<void()>& then) {
  // A copy, because fmemopen takes a writable buffer, and it has to outlive both passes over the
  // text.
  std::string text(reinterpret_cast<const char*>(data), size);
  Log().Clear();
  bool echo = Log().Echo();
  Log().SetEcho(false);
  int result = 1;
  try {
    // The name is a label and is not opened. Its folder /stage still becomes the base that
    // CheckFileNames puts before relative names in the text.
    ReadCommonFrom("/stage/input.in", nullptr, [&text]() -> std::FILE* {
      // fmemopen may refuse a size of zero, so empty input is read from /dev/null, which ends at
      // once.
      return text.empty() ? std::fopen("/dev/null", "r") : fmemopen(text.data(), text.size(), "r");
    });
    if (then) then();
    result = 0;
  } catch (const RunStop& stop) {
    result = stop.code;
  }
  // Reached after success and after a stop alike. Pointers that `then` took into the records are
  // invalid from here on.
  FreeProblem();
  FreeAuxiliary();
  Log().SetEcho(echo);
  return result;
}

int ReadCommonFrom(const char* input_file, const char* output_file,
                   const std::function<std::FILE*()>& open) {
  AllocateProblem();
  AllocateAuxiliary();
  if (input_file) problem->input_file = std::string(input_file);
  if (output_file) problem->output_file = std::string(output_file);
  std::unique_ptr<std::FILE, FileCloser> stream;
  stream.reset(open());
  if (!stream) FileFailure("open", input_file ? input_file : "(null)", SourceName(__FILE__), __LINE__);
  Lexer lexer(stream.get());
  ReadProblemDescription(lexer);
  CheckFileNames(input_file);

  // The counting pass sizes every array; then the file is read again from the start.
  SoftInput(lexer);
  // release() gives up ownership first, or the deleter would close the same stream a second time.
  if (std::fclose(stream.release()) != 0) FileFailure("close", input_file, SourceName(__FILE__), __LINE__);
  stream.reset(open());
  if (!stream) FileFailure("open", input_file, SourceName(__FILE__), __LINE__);
  // Until this call the lexer still points at the closed stream, so nothing may read through it in
  // between.
  lexer.SetStream(stream.get());

  // ReadRestartFile(1) below looks up free nodes, free elements and sets by number and checks the
  // material and type of each free element. It therefore has to stay behind the sections that
  // define them.
  const int mode = problem->solution_mode;
  ReadNodes(lexer);
  ReadFaces(lexer);
  ReadElements(lexer);
  ReadFreeNodes(lexer);
  if (mode == 0 || mode == 1) {
    ReadFreeElements(lexer);
    ReadFreeElementsSets(lexer);
  }
  ReadFaceTypes(lexer);
  ReadElemTypes(lexer);
  ReadMaterialTypes(lexer);
  ReadConstraintTypes(lexer);
  ReadMaterials(lexer);
  ReadConstraints(lexer);
  // The previous stage's excavations and free objects, before this stage's loads refer to them.
  ReadRestartFile(1);
  // Modes 0 and 1 take their active parts from the file through ReadActiveFields; the other modes
  // activate the whole mesh. Excavation loads belong to mode 0 alone.
  if (mode == 0 || mode == 1) {
    ReadLoadNodes(lexer);
    ReadLoadFaces(lexer);
    ReadLoadElements(lexer);
    if (mode == 0) ReadLoadExcavations(lexer);
    ReadActiveFields(lexer);
  } else {
    if (mode == 3 || mode == 4) ReadLoadElements(lexer);
    SetAllElementsActive();
    if (mode == 3 || mode == 4) ReadLoadCases(lexer);
  }
  // Homogenization reads neither of these sections, so its input may leave them out.
  if (mode != 2) ReadSolverParameters(lexer);
  if (mode != 2) ReadOutputFields(lexer);
  if (std::fclose(stream.release()) != 0) FileFailure("close", input_file, SourceName(__FILE__), __LINE__);
  return 1;
}

}  // namespace velt::fesolver
