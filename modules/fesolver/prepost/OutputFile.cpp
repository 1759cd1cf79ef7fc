/*
 * Writes the solver's result file, its log and the averaged-value files of the unit cell analysis.
 * Most writers get their file through Stream, which opens it on first use and keeps it in one
 * shared Streams record until CloseOutputStreams; only the homogenization report opens and closes
 * the output file itself. WriteResults writes the blocks of a finished step and WriteIterProcess
 * reports events of the iteration, both choosing their work by the problem's solution mode. The
 * state printed comes from the global problem and auxiliary records. Nodal fields are averaged
 * over groups of nodes just before they are written, which changes the values stored in the nodes.
 */
#include "OutputFile.h"

#include "Reader.h"
#include "share/Crack.h"
#include "analysis/Homogenization.h"
#include "RunContext.h"
#include "share/Problem.h"

#include <cmath>
#include <cstdarg>
#include <string>
#include <vector>

namespace velt::fesolver {

namespace {

// The files of the run, null until first used.
struct Streams {
  std::FILE* output = nullptr;
  std::FILE* log = nullptr;
  std::FILE* iter = nullptr;
  std::FILE* avg_stress = nullptr;
  std::FILE* avg_strain = nullptr;
};
// A static inside the function gives one shared set of streams, created at the first call.
Streams& Open() {
  static Streams streams;
  return streams;
}

// Create-then-append: the first use of a run empties the file, every later write appends.
std::FILE* Stream(std::FILE*& stream, const Name& name) {
  // An open stream is returned without looking at the name, so a changed name takes effect only
  // after CloseOutputStreams.
  if (stream) return stream;
  if (!name) FileFailure("open", "(null)", SourceName(__FILE__), __LINE__);
  std::FILE* f = OpenRunFile(*name, "w");
  if (!f) FileFailure("open", *name, SourceName(__FILE__), __LINE__);
  if (std::fclose(f) != 0) FileFailure("close", "", SourceName(__FILE__), __LINE__);
  stream = OpenRunFile(*name, "a");
  if (!stream) FileFailure("open", *name, SourceName(__FILE__), __LINE__);
  return stream;
}

std::FILE* Out() { return Stream(Open().output, problem->output_file); }
std::FILE* LogStream() { return Stream(Open().log, problem->log_file); }

// The attribute lets the compiler check the arguments against the format, as it does for printf.
void Print(std::FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Print(std::FILE* f, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
}

bool SafetyMode() { return problem->solution_mode == 1; }
bool NewtonRaphson() { return problem->solution_method == 1; }

// "%d %d" and one " %e" per value, by the model's displacement count.
void NodeLine(std::FILE* f, int i, int number, const double* v, int count) {
  Print(f, "%d %d", i, number);
  for (int j = 0; j < count; ++j) Print(f, " %e", v[j]);
  Print(f, "\n");
}

// The number of displacement components written for a node. Models not listed give 0: the
// displacement block then has headings but no rows, and spring and reaction rows hold just the two
// leading numbers. The result must not exceed 3, the size of the local arrays in the callers.
int ModelComponents() {
  switch (problem->model) {
    case 2: return 1;
    case 5: return 2;
    case 6: return 3;
    default: return 0;
  }
}

// Entries past the end read as zero, so a quantity that was never filled still prints its full
// number of columns.
double At(const std::vector<double>& v, int j) { return j < static_cast<int>(v.size()) ? v[j] : 0.0; }

// The number of columns is taken from each node's own num_components, so rows may differ in
// length. The first column counts rows from 1 and the second is the node's number.
void WriteNodeVectors(std::FILE* f, const char* heading, const std::vector<double> Smoothed::*field) {
  Print(f, "%s", heading);
  int i = 0;
  for (const Node* node : problem->result_nodes) {
    const std::vector<double>& v = node->smoothed.*field;
    Print(f, "%d %d", ++i, node->number);
    for (int j = 0; j < node->smoothed.num_components; ++j) Print(f, " %e", At(v, j));
    Print(f, "\n");
  }
}

void WriteNodeScalars(std::FILE* f, const char* heading, double Smoothed::*field) {
  Print(f, "%s", heading);
  int i = 0;
  for (const Node* node : problem->result_nodes) Print(f, "%d %d %e\n", ++i, node->number, node->smoothed.*field);
}

// Always prints three principal values, with zeros for those missing, and turns the angle from
// radians into degrees.
void WriteNodePrincipals(std::FILE* f, const char* heading, const std::vector<double> Smoothed::*values,
                         double Smoothed::*angle) {
  Print(f, "%s", heading);
  int i = 0;
  for (const Node* node : problem->result_nodes) {
    const std::vector<double>& v = node->smoothed.*values;
    Print(f, "%d %d %e %e %e %e\n", ++i, node->number, At(v, 0), At(v, 1), At(v, 2),
          node->smoothed.*angle * kDegreesPerRadian);
  }
}

// The field numbers are those in problem->output_fields. Gather and Scatter use the same
// numbering, so a new field has to be added in all three.
void WriteFieldBlocks(std::FILE* f, int field) {
  switch (field) {
    case 0:
      WriteNodeVectors(f, "NODAL STRAINS\n", &Smoothed::strain);
      WriteNodePrincipals(f, "NODAL PRINCIPAL STRAINS\n", &Smoothed::strain_princ, &Smoothed::strain_angle);
      WriteNodeScalars(f, "NODAL VOLUMETRIC STRAINS\n", &Smoothed::volumetric_strain);
      WriteNodeScalars(f, "NODAL EQUIVALENT STRAINS\n", &Smoothed::equivalent_strain);
      break;
    case 1:
      WriteNodeVectors(f, "NODAL STRESSES\n", &Smoothed::stress);
      WriteNodePrincipals(f, "NODAL PRINCIPAL STRESSES\n", &Smoothed::stress_princ, &Smoothed::stress_angle);
      WriteNodeScalars(f, "NODAL MEAN STRESSES\n", &Smoothed::mean_stress);
      WriteNodeScalars(f, "NODAL EQUIVALENT STRESSES\n", &Smoothed::equivalent_stress);
      break;
    case 2:
      WriteNodeVectors(f, "NODAL PLASTIC STRAINS\n", &Smoothed::strain_pl);
      WriteNodeScalars(f, "NODAL EQUIVALENT PLASTIC STRAINS\n", &Smoothed::equivalent_plastic_strain);
      break;
    case 3:
      WriteNodeVectors(f, "NODAL CREEP STRAINS\n", &Smoothed::strain_cr);
      break;
    default:
      FE_STOP(Format("Error during smoothing: unknown field type %d\n", field));
  }
}

// The averaged quantities of one field, as one flat list per node.
std::vector<double> Gather(const Node& node, int field) {
  // The order and length of this list are a contract with Scatter. With four components, field 0
  // gives 4 + 3 + 2 = 9 values and field 2 gives 4 + 1 = 5.
  const Smoothed& s = node.smoothed;
  const int n = s.num_components;
  std::vector<double> v;
  auto add = [&](const std::vector<double>& x, int count) {
    for (int j = 0; j < count; ++j) v.push_back(At(x, j));
  };
  switch (field) {
    case 0: add(s.strain, n); add(s.strain_princ, 3); v.push_back(s.volumetric_strain); v.push_back(s.equivalent_strain); break;
    case 1: add(s.stress, n); add(s.stress_princ, 3); v.push_back(s.mean_stress); v.push_back(s.equivalent_stress); break;
    case 2: add(s.strain_pl, n); v.push_back(s.equivalent_plastic_strain); break;
    case 3: add(s.strain_cr, n); break;
    default: FE_STOP(Format("Error during smoothing: unknown field type %d\n", field));
  }
  return v;
}

// Takes the values back in the order in which Gather laid them out. The list is read without a
// bounds check, so it must have the length Gather gives for this node and field; the averaging
// functions compare the sizes before calling.
void Scatter(Node& node, int field, const std::vector<double>& v) {
  Smoothed& s = node.smoothed;
  const int n = s.num_components;
  std::size_t k = 0;
  auto take = [&](std::vector<double>& x, int count) {
    // Short vectors are lengthened to take the values; longer ones keep their remaining entries.
    if (static_cast<int>(x.size()) < count) x.resize(count, 0.0);
    for (int j = 0; j < count; ++j) x[j] = v[k++];
  };
  switch (field) {
    case 0: take(s.strain, n); take(s.strain_princ, 3); s.volumetric_strain = v[k++]; s.equivalent_strain = v[k++]; break;
    case 1: take(s.stress, n); take(s.stress_princ, 3); s.mean_stress = v[k++]; s.equivalent_stress = v[k++]; break;
    case 2: take(s.strain_pl, n); s.equivalent_plastic_strain = v[k++]; break;
    case 3: take(s.strain_cr, n); break;
    default: break;
  }
}

bool Active(const Node& node) { return (node.flags & kNodeActive) != 0; }

// The material of the first attached element stands for the node. A node without elements gives
// null, and two such nodes compare as having the same material.
const Material* FirstMaterial(const Node& node) {
  return node.attached_elements.empty() ? nullptr : node.attached_elements.front()->material;
}

// The mean of the given nodes' lists; false when there is none (the caller keeps the values).
bool Mean(const std::vector<std::vector<double>>& lists, const std::vector<bool>& take, std::vector<double>& mean) {
  int count = 0;
  for (std::size_t q = 0; q < lists.size(); ++q) {
    if (!take[q]) continue;
    // The first list taken fixes the length of the mean, and lists of another length are neither
    // added nor counted. Averaging {2, 4}, {4, 8} and {1} gives {3, 6}.
    if (count == 0) mean.assign(lists[q].size(), 0.0);
    if (lists[q].size() != mean.size()) continue;  // a node of another component count stays apart
    for (std::size_t j = 0; j < mean.size(); ++j) mean[j] += lists[q][j];
    ++count;
  }
  if (count == 0) return false;
  for (double& x : mean) x /= count;
  return true;
}

const char* kRelaxationBanner =
    "\n ===== RELAXATION STEP ===== "
    "???????????????????????????????????????????????????????????????? \n";
const char* kReductionBanner = "\n ===== REDUCTION STEP ===== !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! \n";
const char* kH1 =
    "                  \t      IterNo     eta        |ui|/|u|        |gi|/|g|      |ui*gi|/|u*g|       |gi|\n";
// The table heads exist in two forms, since the log shows the norm |gi| as an extra last column
// and standard output does not. The ones with lambda belong to the methods other than
// Newton-Raphson.
const char* kH2 =
    "                  \t      IterNo    lambda      eta        |ui|/|u|       |gi|/|g|     |ui*gi|/|u*g|      |gi|\n";
const char* kH1Echo = "                  \t      IterNo     eta        |ui|/|u|       |gi|/|g|     |ui*gi|/|u*g|\n";
const char* kH2Echo =
    "                  \t      IterNo    lambda      eta        |ui|/|u|       |gi|/|g|     |ui*gi|/|u*g|\n";

// A line to the log and, when `echo`, the same to standard output.
void LogLine(bool echo, const std::string& text) {
  // The text is written as it is and not used as a format, so a percent sign in it does no harm.
  std::fputs(text.c_str(), LogStream());
  if (echo) Log().Output(text);
}

// The strength values are read from the first integration point of the first element, which stands
// for the whole model here. Without elements or points they are logged as zero. The friction angle
// is printed in degrees.
void StrengthLines() {
  Problem& p = *problem;
  double phi = 0, c = 0;
  if (!p.elements.empty() && !p.elements.front()->int_points.empty()) {
    phi = p.elements.front()->int_points.front().friction_angle * kDegreesPerRadian;
    c = p.elements.front()->int_points.front().cohesion;
  }
  LogLine(false, Format("Safety Factor         = %f\n", p.safety_factor));
  LogLine(false, Format("Current phi           = %f\n", phi));
  LogLine(false, Format("Current c             = %f\n", c));
}

// With status 8 the inverse of the factor is shown, so 1.25 prints as 0.8. A factor of zero is
// printed as it is, which avoids the division.
double PrintedReductionFactor() {
  const Problem& p = *problem;
  return p.status == 8 && p.reductionfactor != 0 ? 1.0 / p.reductionfactor : p.reductionfactor;
}

}  // namespace

std::FILE* OutputStream() { return Out(); }

// Setting the pointers back to null makes the next use start over, and Stream then empties the
// file again. Closing in the middle of a run would therefore lose what was written before.
void CloseOutputStreams() {
  Streams& s = Open();
  for (std::FILE** f : {&s.output, &s.log, &s.iter, &s.avg_stress, &s.avg_strain}) {
    if (*f) std::fclose(*f);
    *f = nullptr;
  }
}

// Fills T, row by row, with the matrix that turns global beam values into the element's own axes,
// with three unknowns per node. The element needs at least two nodes, and T must have room for
// (3n)² numbers, which is 36 for two nodes. Variant 0 fills a block for every node; other variants
// fill just the first block and leave the rest zero.
int BeamTransformationMatrix(const Element& element, double* T, int variant) {
  const int n = static_cast<int>(element.node.size());
  const double dx = element.node[1]->x - element.node[0]->x, dy = element.node[1]->y - element.node[0]->y;
  const double L = std::sqrt(dx * dx + dy * dy);
  // The direction comes from the first two nodes. From (0, 0) to (3, 4) the length is 5, c is 0.6
  // and s is 0.8. A beam of zero length gets c = 1 and s = 0, so its blocks are the identity and
  // nothing is divided by zero.
  const double c = L > 0 ? dx / L : 1.0, s = L > 0 ? dy / L : 0.0;
  const int size = 3 * n;
  for (int i = 0; i < size * size; ++i) T[i] = 0.0;
  const int blocks = variant == 0 ? n : 1;
  for (int b = 0; b < blocks; ++b) {
    // Points at the upper left corner of the block on the diagonal: for two nodes and b = 1 that
    // is entry 3 * 6 + 3 = 21. Adding size moves down one row.
    double* row0 = T + (3 * b) * size + 3 * b;
    row0[0] = c;
    row0[1] = s;
    row0[size] = -s;
    row0[size + 1] = c;
    row0[2 * size + 2] = 1.0;
  }
  // The sign is 1 for a beam that runs towards positive x or straight up, and -1 otherwise.
  // WriteBeamForces multiplies the moment by it.
  return c > 0 || (c == 0 && s >= 0) ? 1 : -1;
}

// Rotates the element's nodal forces R into beam axes and writes one line for each of the first
// two nodes. The displacements on the line stay in global axes. Elements without a definition are
// passed over.
void WriteBeamForces() {
  std::FILE* f = Out();
  Print(f, "BEAM EQUIVALENT NODAL FORCES\n");
  for (const Element* e : problem->elements) {
    if (!e->definition || e->definition->mode != kBeam || e->node.size() < 2) continue;
    const int size = 3 * static_cast<int>(e->node.size());
    std::vector<double> T(size * size), local(size, 0.0);
    const int o = BeamTransformationMatrix(*e, T.data(), 0);
    for (int i = 0; i < size; ++i)
      for (int j = 0; j < size; ++j) local[i] += T[i * size + j] * At(e->R, j);
    Print(f, "Beam number %d\n", e->number);
    for (int k = 1; k <= 2; ++k) {
      const Node& node = *e->node[k - 1];
      const double sign = k == 1 ? -1.0 : 1.0;  // (-1)^k
      // The signs differ between the ends. With o = 1, node 1 gives N = -local[0], Q = local[1], M
      // = -local[2], and node 2 gives N = local[3], Q = -local[4], M = local[5].
      const double N = sign * local[3 * (k - 1)], Q = -sign * local[3 * (k - 1) + 1],
                   M = o * sign * local[3 * (k - 1) + 2];
      Print(f, "%d %d %e %e %e %e %e\n", k, node.number, At(node.u, 0), At(node.u, 1), N, Q, M);
    }
  }
}

void WriteInterfaceTractions() {
  std::FILE* f = Out();
  Print(f, "INTERFACE ELEMENT TRACTIONS\n");
  for (const Element* e : problem->elements) {
    if (!e->definition || e->definition->mode != kPlaneInterface) continue;
    Print(f, "Interface element number %d\n", e->number);
    const bool six = e->definition->name == "C6n2D";
    // Two integration points are reported, each beside one of the element's first two nodes. C6n2D
    // uses points 0 and 2, other interface types 0 and 1.
    const int points[2] = {0, six ? 2 : 1};
    for (int j = 0; j < 2; ++j) {
      const int ip = points[j];
      const std::vector<double> none;
      // A missing point prints zero tractions and a missing node prints number 0, so each
      // interface element keeps its two lines.
      const std::vector<double>& s = ip < static_cast<int>(e->int_points.size()) ? e->int_points[ip].stress : none;
      const int number = j < static_cast<int>(e->node.size()) ? e->node[j]->number : 0;
      Print(f, "%d %d %e %e\n", j + 1, number, At(s, 0), At(s, 1));
    }
  }
}

namespace {
// Takes the first stress component at the first integration point, or zero when the element has no
// points.
double AxialStress(const FreeElement& e) { return e.int_points.empty() ? 0.0 : At(e.int_points.front().stress, 0); }
}  // namespace

// The last two columns are masked flags, not 0 or 1: each shows the value of its bit when set and
// 0 when clear. The prop and reinforcement blocks print their flags in the same way.
void WriteAnchorStresses() {
  std::FILE* f = Out();
  Print(f, "ANCHOR STRESS\n");
  for (const FreeElement* e : problem->freeelements)
    if (e->flags & kFreeAnchor)
      Print(f, "%d %e %d %d\n", e->number, AxialStress(*e), e->flags & kFreeWorking, e->flags & kFreeActive);
}

void WritePropStresses() {
  std::FILE* f = Out();
  Print(f, "PROP STRESS\n");
  for (const FreeElement* e : problem->freeelements)
    if (e->flags & kFreeProp) Print(f, "%d %e %d\n", e->number, AxialStress(*e), e->flags & kFreeActive);
}

void WriteGeoreinforcementStresses() {
  std::FILE* f = Out();
  Print(f, "GEOREINFORCEMENT STRESS\n");
  for (const FreeElementSet* set : problem->freeelementsets) {
    Print(f, "REINFORCEMENT %d %d\n", set->number, set->flags & 2);
    // Each set gets its heading line with 2 or 0; members are listed only when the bit is set.
    if (!(set->flags & 2)) continue;
    for (const FreeElement* e : set->freeelements)
      Print(f, "%d %e %d %d\n", e->number, AxialStress(*e), e->flags & kFreeWorking, e->flags & kFreeActive);
  }
}

void WriteSafetyFactor() {
  std::FILE* f = Out();
  Print(f, "SAFETY FACTOR\n");
  Print(f, "FS = %e\n", problem->safety_factor);
}

// The force in each direction is the spring coefficient times the node's displacement in that
// direction. A node without a spring gives zeros and still takes up a row.
void WriteSpringForces() {
  std::FILE* f = Out();
  Print(f, "SPRING FORCES\n");
  const int n = ModelComponents();
  int i = 0;
  for (const Node* node : problem->spring_nodes) {
    double v[3] = {};
    for (int j = 0; j < n; ++j) v[j] = (node->spring ? node->spring->spring[j] : 0.0) * At(node->u, j);
    NodeLine(f, ++i, node->number, v, n);
  }
}

void WriteReactionForces() {
  std::FILE* f = Out();
  Print(f, "REACTION FORCES\n");
  const int n = ModelComponents();
  int i = 0;
  // The forces are passed on as an array without a bounds check, so they must hold at least as
  // many entries as the model has components.
  for (const Node* node : problem->fixed_nodes) NodeLine(f, ++i, node->number, node->force, n);
}

void WriteErrorCode() {
  std::FILE* f = Out();
  Print(f, "ERROR\n");
  Print(f, "Error = %d\n", problem->status);
}

// With a nonzero argument the block is headed by the load fraction: methods 1 and 2 take it from
// current_time, the others from lambda, followed by the load step. With zero it writes the elastic
// displacements and closes with the error code itself; in the other case WriteStandardResults
// writes that code at the end.
void WriteNodalDisplacements(int current) {
  std::FILE* f = Out();
  Problem& p = *problem;
  if (current) {
    if (p.solution_method == 1 || p.solution_method == 2)
      Print(f, "CURRENT LOAD FRACTION = %f\n", p.current_time);
    else
      Print(f, "CURRENT LOAD FRACTION = %f %d\n", p.lambda, p.load_step);
    Print(f, "NODAL DISPLACEMENTS\n");
  } else {
    Print(f, "ELASTIC NODAL DISPLACEMENTS\n");
  }
  const int n = ModelComponents();
  int i = 0;
  if (n > 0)
    for (const Node* node : p.result_nodes) {
      double v[3] = {};
      for (int j = 0; j < n; ++j) v[j] = At(node->u, j);
      NodeLine(f, ++i, node->number, v, n);
    }
  if (!current) WriteErrorCode();
}

// The argument is a position in problem->output_fields, not a field number; at() throws if it is
// out of range. Each group of nodes gets one common mean for that field.
void AverageMultiNodeValues(int index) {
  const int field = problem->output_fields.at(index);
  for (std::vector<Node*>& group : auxiliary->multi_nodes) {
    std::vector<std::vector<double>> lists;
    std::vector<bool> take;
    for (Node* node : group) {
      lists.push_back(Gather(*node, field));
      take.push_back(Active(*node));
    }
    std::vector<double> mean;
    // Without an active node there is nothing to average: the nodes keep their values.
    if (!Mean(lists, take, mean)) continue;
    // Only active nodes contribute, but inactive ones receive the mean too. With active values 2
    // and 4 and an inactive 9, all three nodes end up with 3. Nodes whose list has another length
    // keep their own values.
    for (std::size_t q = 0; q < group.size(); ++q)
      if (lists[q].size() == mean.size()) Scatter(*group[q], field, mean);
  }
}

void AverageMultiNodeValuesSameMaterial(int index) {
  const int field = problem->output_fields.at(index);
  for (std::vector<Node*>& group : auxiliary->multi_nodes) {
    std::vector<std::vector<double>> lists;
    for (Node* node : group) lists.push_back(Gather(*node, field));
    std::vector<std::vector<double>> results(group.size());
    std::vector<bool> found(group.size(), false);
    for (std::size_t P = 0; P < group.size(); ++P) {
      std::vector<bool> take(group.size(), false);
      // Node P takes part in its own mean, together with the active nodes of the same material. If
      // P is inactive nobody is taken, Mean returns false and P keeps its values.
      for (std::size_t Q = 0; Q < group.size(); ++Q)
        take[Q] = Active(*group[P]) && Active(*group[Q]) && FirstMaterial(*group[Q]) == FirstMaterial(*group[P]);
      // Mean takes its length from the first node chosen, which may not be P. If that length
      // differs from P's own, the result does not fit P and is not stored.
      found[P] = Mean(lists, take, results[P]) && results[P].size() == lists[P].size();
    }
    // Every node's new values come from the old ones, so they are stored only now.
    for (std::size_t P = 0; P < group.size(); ++P)
      if (found[P]) Scatter(*group[P], field, results[P]);
  }
}

// Puts problem->status into words at the end of the log. Status 1 reads differently in a safety
// analysis, and status 8 gives other advice when the method is Newton-Raphson. Codes without a
// case fall to the last message.
void WriteAnalysisSummary() {
  std::FILE* f = LogStream();
  const Problem& p = *problem;
  Print(f, "\n\n ===== ANALYSIS SUMMARY ===== \n");
  Print(f, " ****************************\n");
  switch (p.status) {
    case 0: Print(f, "\n COMPUTATION SUCCESSFULLY COMPLETED \n"); break;
    case 1:
      if (SafetyMode())
        Print(f, "\n MAXIMUM NUMBER OF RELAXATIONS OF THE REDUCTION FACTOR EXCEEDED \n");
      else
        Print(f, "\n MAXIMUM NUMBER OF RELAXATIONS OF THE LOAD STEP EXCEEDED \n");
      break;
    case 2: Print(f, "\n THE MINIMUM REDUCTION FACTOR IN SAFATY FACTOR ANALYSIS EXCEEDED \n"); break;
    case 4:
      Print(f, "\n SINGULAR STIFFNESS MATRIX APPEARD IN THE ANALYSIS \n");
      Print(f, " POSSIBLE PROBLEMS:\n");
      Print(f, " 1. INSUFFICIENTLY SUPPORTED STRUCTURE \n");
      Print(f, " 2. TANGENT STIFFNESS MATRIX IS SINGULAR - SET <NONE> IN THE <STIFFNESS UPDATE OPTION> SETTING AND "
               "RESTART THE ANALYSIS\n");
      break;
    case 6: Print(f, "\n BOTH phi AND c IN THE SAFETY ANALYSIS ARE ZERO\n"); break;
    case 7:
      Print(f, "\n UNREALISTIC PROBLEM IN THE SAFETY FACTOR ANALYSIS IS STUDIED - SAFETY FACTOR IS GREATER THAN 5\n");
      break;
    case 8:
      Print(f, "\n PROGRAM FAILED TO CONVERGE IN THE FIRST STEP OF THE SAFETY FACTOR ANALYSIS\n");
      if (NewtonRaphson()) {
        Print(f, " ANALYZED STRUCTURE IS UNSTABLE --> THE RESULTING SAFETY FACTOR IS LESS THAN 1\n");
      } else {
        Print(f, " POSSIBLE PROBLEMS:\n");
        Print(f, " 1. ANALYZED STRUCTURE IS UNSTABLE --> THE RESULTING SAFETY FACTOR IS LESS THAN 1\n");
        Print(f, " 2. INITIAL SETTING FOR THE <ARC-LENGTH> METHOD FAILURE: --> INCREASE THE MAXIMUM NUMBER OF LOAD "
                 "STEPS OR <ARCLENGTH STEP> SIZE\n");
      }
      break;
    case 10: Print(f, "\n ERROR WHEN COMPUTING ARC LENGTH: UNREALISTIC VALUE\n"); break;
    case 15: Print(f, "\n MAXIMUM NUMBER OF ARC LENGTH STEPS EXCEEDED\n"); break;
    default: Print(f, "\n UNKNOWEN ERROR\n"); break;
  }
}

// The calls fix the order of the blocks in the result file. The summary goes to the log, and both
// files are flushed so that a finished step is on file even if the run ends later.
void WriteStandardResults() {
  Problem& p = *problem;
  std::FILE* f = Out();
  WriteNodalDisplacements(1);
  // With status 5 the smoothed fields are left out; all other blocks are still written.
  if (p.status != 5) {
    for (int index = 0; index < static_cast<int>(p.output_fields.size()); ++index) {
      // Averaging has to come before the write, because WriteFieldBlocks prints the values stored
      // in the nodes. Each field is averaged just once per call, for the index being written.
      if (p.solution_flags & kAverageMultinodeSameMaterial)
        AverageMultiNodeValuesSameMaterial(index);
      else
        AverageMultiNodeValues(index);
      WriteFieldBlocks(f, p.output_fields[index]);
    }
  }
  WriteBeamForces();
  WriteInterfaceTractions();
  WriteAnchorStresses();
  WritePropStresses();
  WriteGeoreinforcementStresses();
  if (SafetyMode()) WriteSafetyFactor();
  WriteSpringForces();
  WriteReactionForces();
  WriteErrorCode();
  std::fflush(f);
  WriteAnalysisSummary();
  std::fflush(LogStream());
}

void WriteResults() {
  Problem& p = *problem;
  // Opens the output stream before the mode is looked at, so the file exists even for modes 2 and
  // 3, which write nothing here.
  Out();
  switch (p.solution_mode) {
    case 0:
      if (p.options & 2)
        WriteCrackResults();
      else
        WriteStandardResults();
      break;
    case 1: WriteStandardResults(); break;
    case 2:
    case 3: break;
    default: FE_STOP(Format("Function WriteIterProcess() : unsupported analysis #%d ", p.solution_mode));
  }
}

// Hands the event on to the reporter for the analysis mode; load and safety analyses share one.
void WriteIterProcess(int kind) {
  switch (problem->solution_mode) {
    case 0:
    case 1: WriteIterProcessStandard(kind); break;
    case 2: WriteIterProcessHomogenization(kind); break;
    case 3: WriteIterProcessUnitCell(kind); break;
    default: FE_STOP(Format("Function WriteIterProcess() : unsupported analysis #%d ", problem->solution_mode));
  }
}

// Writes one event of the iteration to the log and part of it to standard output. The layout
// depends on two choices, safety analysis or not and Newton-Raphson or not, and some events are
// silent for some combinations.
void WriteIterProcessStandard(int kind) {
  const Problem& p = *problem;
  const bool sf = SafetyMode(), nr = NewtonRaphson();
  const Norms& n = p.norms;
  switch (kind) {
    case kIterRelaxation:
      if (sf && !nr) {
        LogLine(false, kRelaxationBanner);
        LogLine(false, Format("Relaxation step       = %d\n", p.relaxation_count));
      }
      break;
    case kIterInterval:
      // In a safety analysis with another method than Newton-Raphson an interval is a reduction
      // step. Elsewhere it is a load interval, which is stored from 0 and shown from 1.
      if (sf && !nr) {
        LogLine(false, kReductionBanner);
        LogLine(false, Format("Reduction step        = %d\n", p.reduction_step));
        LogLine(false, Format("Reduction factor      = %f\n", PrintedReductionFactor()));
      } else {
        LogLine(false, "\n\n ===== LOAD INTERVAL ===== \n");
        LogLine(false, Format("Current interval = %d\n", p.current_interval + 1));
      }
      break;
    case kIterLoadStep:
      // Three layouts: the reduction step of a Newton-Raphson safety analysis, the load step of
      // the other methods, and the plain Newton-Raphson load step. Each ends with the table head
      // that matches the rows of kIterIteration, so the two cases have to be changed together.
      if (sf && nr) {
        LogLine(true, "\n ===== REDUCTION STEP ===== \n");
        LogLine(true, Format("Reduction step        = %d\n", p.reduction_step));
        LogLine(true, Format("Reduction factor      = %f\n", PrintedReductionFactor()));
        LogLine(true, Format("Relaxation step       = %d\n", p.relaxation_count));
        LogLine(false, kH1);
        Log().Output(kH1Echo);
      } else if (!nr) {
        // The heading is echoed to standard output only in a safety analysis, whereas the lines
        // below it are echoed in both.
        LogLine(sf, "\n ===== LOAD STEP ===== \n");
        LogLine(true, Format("Load_step                 = %d\n", p.load_step));
        LogLine(true, Format("Initial lambda            = %f\n", p.lambda));
        LogLine(true, Format("Current beta ratio        = %f\n", p.beta));
        LogLine(true, Format("Current step length       = %f\n", p.arclength));
        LogLine(true, Format("Current bergan stiffness  = %f\n", p.bergan_stiffness));
        LogLine(true, Format("Current stiffness measure = %f\n", p.stiffness_measure));
        LogLine(true, Format("Relaxation step           = %d\n", p.relaxation_count));
        LogLine(false, kH2);
        Log().Output(kH2Echo);
      } else {
        LogLine(false, "\n ===== LOAD STEP ===== \n");
        LogLine(true, Format("Load_step             = %d\n", p.load_step));
        LogLine(true, Format("Current time          = %f\n", p.current_time));
        LogLine(true, Format("Current step          = %f\n", p.time_increment));
        LogLine(true, Format("Relaxation step       = %d\n", p.relaxation_count));
        LogLine(false, kH1);
        Log().Output(kH1Echo);
      }
      break;
    case kIterIteration:
      // The log row carries norm_force as one more column than the echoed row, in line with the
      // two sets of table heads. The iteration is shown counted from 1.
      if (nr) {
        LogLine(false, Format("Iteration process:\t\t %3d  %8.4f  %13.3e   %13.3e   %13.3e   %13.3e\n", p.iteration + 1,
                              p.eta, n.ratio_disp, n.ratio_force, n.ratio_energy, n.norm_force));
        Log().Output(Format("Iteration process:\t\t %3d  %8.4f  %13.3e  %13.3e  %13.3e\n", p.iteration + 1, p.eta,
                            n.ratio_disp, n.ratio_force, n.ratio_energy));
      } else {
        LogLine(false, Format("Iteration process:\t\t %3d  %9.5f  %8.4f  %13.3e  %13.3e  %13.3e  %13.3e\n",
                              p.iteration + 1, p.lambda, p.eta, n.ratio_disp, n.ratio_force, n.ratio_energy,
                              n.norm_force));
        Log().Output(Format("Iteration process:\t\t %3d  %9.5f  %8.4f  %13.3e  %13.3e  %13.3e\n", p.iteration + 1,
                            p.lambda, p.eta, n.ratio_disp, n.ratio_force, n.ratio_energy));
      }
      break;
    case kIterConverged:
      LogLine(false, Format("Number of iterations  = %d\n", p.iteration));
      if (sf && nr) StrengthLines();
      break;
    case kIterFailed:
      // Status 15 concerns the number of arc length steps, so no iteration count is logged for it.
      if (p.status != 15) LogLine(false, Format("Number of iterations  = %d\n", p.iteration));
      if (p.status == 3)
        LogLine(false, "CONVERGENCE FAILURE ... unable to converge when computing a new plastic strain increment for a "
                       "given load step \n");
      else if (p.status == 12)
        LogLine(false, "CONVERGENCE FAILURE ... error when computing step length <SAM or CAM> method: Imaginary roots  \n");
      else if (p.status == 13)
        LogLine(false, "Load fraction <lambda> exceeded 1.0: attempt to reduce Arc length to convergence to 1.0 within "
                       "specified tolerance\n");
      else if (p.status == 15)
        LogLine(false, sf ? "Maximum number of prescrined ArcLength steps exceeded for a given reduction step\n"
                          : "Maximum number of prescrined ArcLength steps exceeded\n");
      else
        LogLine(false, "CONVERGENCE FAILURE ... program is diverging or the maximum number of iterations for a given "
                       "load step exceeded\n");
      break;
    case kIterReduction:
      if (sf && !nr) {
        LogLine(false, "\n ===== REDUCTION STEP RESULTS  ===== *****************  \n");
        LogLine(false, Format("Reduction step        = %d\n", p.reduction_step));
        StrengthLines();
      }
      break;
    default: break;
  }
  // Flushing after every event keeps the log current while the run goes on. The call also creates
  // the log when the event itself wrote nothing.
  std::fflush(LogStream());
  // The iteration file is only ever created; without a name there is nothing to create.
  if (p.iter_file) Stream(Open().iter, p.iter_file);
}

namespace {
// Writes n rows of the given number of columns, each value followed by a tab. The rows are six
// wide in memory, so columns must not exceed 6.
void WriteMatrix(std::FILE* f, const double (*m)[6], int n, int columns) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < columns; ++c) std::fprintf(f, "%e\t", m[r][c]);
    std::fprintf(f, "\n");
  }
}

}  // namespace

// Bypasses Stream and opens the output file with "w", so every call starts it afresh and its
// contents come from the last call alone. The load step event writes the full report; the interval
// event writes only to the log and standard output.
void WriteIterProcessHomogenization(int kind) {
  Problem& p = *problem;
  if (!p.output_file) FileFailure("open", "(null)", SourceName(__FILE__), __LINE__);
  std::FILE* f = OpenRunFile(*p.output_file, "w");
  if (!f) FileFailure("open", *p.output_file, SourceName(__FILE__), __LINE__);
  const Norms& nm = p.norms;
  if (kind == kIterInterval) {
    const std::string line =
        Format("Unbalanced forces:\t\t %f  %f  %f\n", nm.ratio_disp, nm.ratio_force, nm.ratio_energy);
    // The input does not require a log file in this mode: without one the line goes to
    // standard output only.
    if (p.log_file) {
      LogLine(false, "\n\n ===== LOAD CASE ===== \n");
      LogLine(false, line);
    }
    Log().Output(line);
  } else if (kind == kIterLoadStep) {
    // The matrices have a row for each stress or strain component, six for model 6 and four
    // otherwise, and a column for each load case. Since they are stored six wide, there may be at
    // most six load cases.
    const int n = p.model == 6 ? 6 : 4, cases = static_cast<int>(p.loadcases.size());
    std::fprintf(f, "Volume fractions:\n=================\n");
    std::fprintf(f, "Matrix:\t%f\n", p.matrix_fraction);
    std::fprintf(f, "Fiber:\t%f\n", p.fiber_fraction);
    std::fprintf(f, "\nAverage stress\n");
    for (const LoadCase& lc : p.loadcases)
      for (int k = 0; k < 4; ++k) std::fprintf(f, "S[%d]=%f\n", k, lc.avg_stress[k]);
    std::fprintf(f, "\nAverage strain\n");
    for (const LoadCase& lc : p.loadcases)
      for (int k = 0; k < 4; ++k) std::fprintf(f, "E[%d]=%f\n", k, lc.avg_strain[k]);
    // This setting decides which result is reported: with 2 the stiffness L_eff with A_f and A_m,
    // otherwise the compliance M_eff with B_f and B_m.
    if (p.periodic == 2) {
      std::fprintf(f, "\nStiffness matrix\n================\n");
      std::fprintf(f, "\nL_eff:\n");
      WriteMatrix(f, p.L_eff, n, cases);
      std::fprintf(f, "\nA_f:\n");
      WriteMatrix(f, p.A_f, n, cases);
      std::fprintf(f, "\nA_m:\n");
      WriteMatrix(f, p.A_m, n, cases);
      if (p.global_rotation) {
        // Has to follow the first print of L_eff, because the rotated matrix is printed from the
        // same field.
        RotateEffectiveStiffness();
        std::fprintf(f, "\nRotated stiffness matrix : psi = %f, theta = %f, phi=%f\n========================\n", p.psi,
                     p.theta, p.phi);
        std::fprintf(f, "\nL_eff:\n");
        WriteMatrix(f, p.L_eff, n, cases);
        std::fprintf(f, "\nM_eff:\n");
        WriteMatrix(f, p.M_eff, n, cases);
      }
    } else {
      std::fprintf(f, "\nCompliance matrix\n================\n");
      std::fprintf(f, "M_eff:\n");
      WriteMatrix(f, p.M_eff, n, cases);
      std::fprintf(f, "\nB_f:\n");
      WriteMatrix(f, p.B_f, n, cases);
      std::fprintf(f, "\nB_m:\n");
      WriteMatrix(f, p.B_m, n, cases);
    }
  }
  // Buffered output may fail only when it is flushed, so the result of closing is checked too.
  if (std::fclose(f) != 0) FileFailure("close", *p.output_file, SourceName(__FILE__), __LINE__);
}

// The counterpart of WriteIterProcessStandard for the unit cell analysis. It has shorter tables
// and adds a line to the averaged strain and stress files for each converged step.
void WriteIterProcessUnitCell(int kind) {
  Problem& p = *problem;
  const bool nr = NewtonRaphson();
  const Norms& n = p.norms;
  // Opens the log at once, so it exists even for events that write no line.
  LogStream();
  switch (kind) {
    case kIterInterval:
      LogLine(false, "\n\n ===== LOAD INTERVAL ===== \n");
      LogLine(false, Format("Current interval = %d\n", p.current_interval + 1));
      break;
    case kIterLoadStep:
      LogLine(false, "\n ===== LOAD STEP ===== \n");
      if (nr) {
        LogLine(false, Format("Load_step             = %d\n", p.load_step + 1));
        LogLine(false, Format("Current time          = %f\n", p.current_time));
        LogLine(false, Format("Current step          = %f\n", p.time_increment));
        LogLine(false, Format("Relaxation step          = %d\n", p.relaxation_count));
        LogLine(false, "                  \t      IterNo   eta      DNorm    OBFNorm    ENorm\n");
        Log().Output(Format("Current time          = %f\n", p.current_time));
      } else {
        LogLine(false, Format("Load_step                = %d\n", p.load_step + 1));
        LogLine(false, Format("Initial lambda           = %f\n", p.lambda));
        LogLine(false, Format("Current beta ratio       = %f\n", p.beta));
        LogLine(false, Format("Current step length      = %f\n", p.arclength));
        LogLine(false, Format("Current bergan stiffness = %f\n", p.bergan_stiffness));
        LogLine(false, Format("Relaxation step          = %d\n", p.relaxation_count));
        LogLine(false, "                  \t      IterNo   lambda     eta      DNorm    OBFNorm    ENorm\n");
        Log().Output(Format("Load_step              = %d\n", p.load_step));
      }
      break;
    case kIterIteration:
      if (nr)
        LogLine(false, Format("Unbalanced forces:\t\t %d   %f  %f  %f  %f\n", p.iteration + 1, p.eta, n.ratio_disp,
                              n.ratio_force, n.ratio_energy));
      else
        LogLine(false, Format("Unbalanced forces:\t\t %d   %f  %f  %f  %f  %f\n", p.iteration + 1, p.lambda, p.eta,
                              n.ratio_disp, n.ratio_force, n.ratio_energy));
      Log().Output(Format("Unbalanced forces:\t\t %d   %f  %f  %e  %e  %e\n", p.iteration + 1, p.lambda, p.eta,
                          n.ratio_disp, n.ratio_force, n.ratio_energy));
      break;
    case kIterConverged: {
      LogLine(false, Format("Number of iterations  = %d\n", p.iteration));
      // Both names are required here: Stream reports a failure for a missing one. At the end of
      // the function they are optional, and the files are opened only if named.
      std::FILE* strain = Stream(Open().avg_strain, auxiliary->avg_strain);
      std::FILE* stress = Stream(Open().avg_stress, auxiliary->avg_stress);
      // Only the first load case is recorded, and zero is written when there is none. Each line
      // starts with the current time, so the file reads as a curve over time.
      const LoadCase* lc = p.loadcases.empty() ? nullptr : &p.loadcases[0];
      Print(strain, "%e,\t %e,\t %e,\t %e\n", p.current_time, lc ? lc->avg_strain[0] : 0.0, p.A_f[0][0], p.A_m[0][0]);
      Print(stress, "%e,\t %e,\t %e,\t %e\n", p.current_time, lc ? lc->avg_stress[0] : 0.0, p.B_f[0][0], p.B_m[0][0]);
      // Flushed at each converged step, so the curve up to that step is on file if a later step
      // ends the run.
      std::fflush(strain);
      std::fflush(stress);
      break;
    }
    case kIterFailed:
      LogLine(false, Format("Number of iterations  = %d\n", p.iteration));
      if (p.status == 3)
        LogLine(false, "CONVERGENCE FAILURE ... unable to converge when computing a new plastic strain increment for a "
                       "given load step \n");
      else if (p.status == 12)
        LogLine(false, "CONVERGENCE FAILURE ... error when computing step length <SAM or CAM> method: Imaginary roots  \n");
      else
        LogLine(false, "CONVERGENCE FAILURE ... program is diverging or the maximum number of iterations for a given "
                       "load step exceeded\n");
      break;
    default: break;
  }
  std::fflush(LogStream());
  // Creates the output file and any named averaged-value files at the first event, before there is
  // something to write to them. On later calls the streams are already open and nothing happens.
  Out();
  if (auxiliary->avg_stress) Stream(Open().avg_stress, auxiliary->avg_stress);
  if (auxiliary->avg_strain) Stream(Open().avg_strain, auxiliary->avg_strain);
}

}  // namespace velt::fesolver
