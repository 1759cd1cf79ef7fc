#pragma once
// The two records of one analysis run: Problem (what the analysis works on, its parameters and
// its state) and Auxiliary (input-time data). Both exist from the start of the input reader to the
// end of the run and are reached through the module-wide pointers `problem` and `auxiliary`.

#include "Excavation.h"
#include "Loads.h"
#include "Material.h"
#include "Mesh.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace velt::fesolver {

// Bits of Problem::solution_flags.
enum SolutionFlag : int {
  kSymmetric = 0x1,
  kLineSearch = 0x2,
  kLineSearchEveryStep = 0x4,
  kFinalUpdate = 0x8,
  kUpdateNone = 0x10,
  kUpdateStep = 0x20,
  kUpdateFull = 0x40,
  kReductionC = 0x80,
  kReductionPhi = 0x100,
  kReductionCPhi = 0x200,
  kViscous = 0x400,
  kFirstIteration = 0x800,
  kAverageMultinodeSameMaterial = 0x1000,
  kAssembleStiffness = 0x2000,
  kStructureChanged = 0x4000,
};

enum ArcLengthFlag : int {
  kArcSalm = 0x1,
  kArcLalm = 0x2,
  kArcSet = 0x4,
  kArcLoad = 0x8,
  kArcOptim = 0x10,
  kBetaOptim = 0x20,
};

// Norms and ratios of one equilibrium iteration (see ComputeNorms).
struct Norms {
  double norm_disp = 0, ratio_disp = 0;
  double norm_force = 0, ratio_force = 0;
  double norm_energy = 0, ratio_energy = 0;
};

using Name = std::optional<std::string>;

// A load case of a periodic cell: which components are prescribed as strains (flag 1) or
// stresses (flag 0), the prescribed values and the cell's averages, scaled by its history.
struct LoadCase {
  int flags[6] = {};
  double strain[6] = {}, stress[6] = {}, avg_strain[6] = {}, avg_stress[6] = {};
  int history = 0;
};

// The crack carried through the mesh: its faces in crack order (the first on the boundary), the
// element ahead of its tip (null once it reached the boundary), and whether an element was cut.
struct CrackData {
  Element* front = nullptr;
  std::vector<Face*> faces;
  int updated = 0;
  int num_faces() const { return static_cast<int>(faces.size()); }
};

struct Problem {
  // Problem description.
  double total_energy = 0, internal_energy = 0, external_work = 0;
  int model = 2;
  int problem_type = 0;
  int solution_mode = 0;
  int periodic = 0;
  int load_type = 0;
  int field_type = 0;
  int max_node_dofs = 0;
  double safety_factor = 0;
  int options = 0;

  int num_loadcases = 0;

  // Solution parameters.
  int solution_flags = 0x241;
  int arclength_flags = 9;
  int current_loadcase = 0, current_interval = 0;
  double current_time = 0, time_increment = 0, timestep = 0;
  Norms norms;
  double tolerance_disp = 0.01, tolerance_force = 0.01, tolerance_energy = 0.01;
  int num_fail_combinations = 0;
  int global_rotation = 0;
  double psi = 0, theta = 0, phi = 0;
  int status = 0;
  double reductionfactor = 0.9, minreductionfactor = 1.0;
  int reduction_step = 0;
  int maxstepiterations = 20, minstepiterations = 1;
  int load_step = 0, iteration = 0;
  int maxrelaxations = 10, relaxation_count = 0;
  double relaxation = 2.0;
  double forceddisp_factor = 0;
  // The share of the step's initial stresses that its first iteration takes (forceddisp_factor
  // then), for a stress update made again from the state at the start of the step.
  double step_initial_share = 1;
  int maxlsiterations = 3;
  double lstol = 0.8, eta = 1.0, etamax = 3.0, etamin = 0.1;
  int optimstepiterations = 10, maxarclengthsteps = 0;
  double arclength = 0, lambda = 0, beta = 0, stiffness_measure = 0, bergan_stiffness = 0;
  int maxysiterations = 10;
  double ystol = 1e-4, crack_tolerance = 1e-4;
  int solution_method = 1;
  double volume = 1.0;
  // The periodic cell: phase volume fractions and the effective matrices, row a component and
  // column a load case.
  double fiber_fraction = 0, matrix_fraction = 0;
  double L_eff[6][6] = {}, A_f[6][6] = {}, A_m[6][6] = {}, M_eff[6][6] = {}, B_f[6][6] = {}, B_m[6][6] = {};

  // The stage: active objects and the lists the stage set-up builds.
  std::vector<Node*> nodes, print_nodes, vertex_nodes, boundary_nodes, singleelement_nodes;
  // The nodes whose results the output file lists: the vertex nodes and the midside nodes of the
  // same elements, by number (a midside node has its own displacement and stress).
  std::vector<Node*> result_nodes;
  std::vector<Node*> fixed_nodes, spring_nodes, forced_nodes, forceddisp_nodes;
  std::vector<Face*> faces, forced_faces, distrib_faces;
  std::vector<Element*> elements, beam_elements, contact_elements;
  std::vector<Element*> new_beam_elements, new_solid_elements, new_contact_elements;
  std::vector<Element*> forced_elements, gravity_elements, istress_elements, creep_elements,
      pore_elements, temp_elements, forceddisp_elements, unloaded_elements, k0gravity_elements;
  std::vector<FreeNode*> freenodes;
  std::vector<FreeElement*> freeelements, istress_freeelements, unloaded_freeelements;
  std::vector<FreeElementSet*> freeelementsets;
  std::vector<Material*> materials;
  std::vector<int> output_fields;
  std::vector<LoadCase> loadcases;

  // Run data.
  std::vector<double> interval_times;
  int num_equations = 0;
  Name title, input_file, output_file, log_file, iter_file, restart_in, restart_out;
};

// What the counting pass of the input reader found.
struct SectionCounts {
  int nodes = 0, faces = 0, elements = 0, facetypes = 0, elemtypes = 0, felemtypes = 0;
  int materialtypes = 0, output_fields = 0;
  bool load_nodes = false, load_faces = false, load_elements = false, load_excavations = false;
  bool freenodes = false, freeelements = false, freeelementsets = false;
};

struct Auxiliary {
  // The whole mesh as read, each array sorted by number.
  std::vector<Node> nodes;
  std::vector<Face> faces;
  std::vector<Element> elements;
  std::vector<FreeNode> freenodes;
  std::vector<FreeElement> freeelements;
  std::vector<FreeElementSet> freeelementsets;
  std::vector<FaceDefinition> facedefs;
  std::vector<ElementDefinition> elemdefs, felemdefs;
  std::vector<ConstraintType> constraints;
  std::vector<SpringType> springsupps;
  std::vector<Material> materials;
  SectionCounts counts;

  // Load definitions; the deques keep records in place while the reader adds to them. Slot 0 of
  // the four node loads forceddisplacements, temperatures, porepressures, k0gravity is reserved.
  std::deque<VectorLoad> forceddisplacements, nodeconcforces, istresses;
  std::deque<ScalarLoad> k0gravity, porepressures, gravityloads;
  std::deque<TemperatureLoad> temperatures;
  std::deque<PointLoad> faceconcforces, elemconcforces;
  std::deque<DistributedLoad> distributed;
  std::deque<LoadHistory> load_histories = std::deque<LoadHistory>(1);
  // Groups of nodes that share their unknowns, and (replaced, substitute) node pairs.
  std::vector<std::vector<Node*>> multi_nodes;
  std::vector<std::pair<Node*, Node*>> subst_nodes;
  std::vector<Excavation> excavations;
  // The crack of the stage: face identifiers, positions on them and the materials between.
  std::vector<int> icrack_face_ids;
  std::vector<double> icrack_pos;
  std::vector<const Material*> crack_materials;
  int num_crack_faces = 0, crack_path = 0;
  std::optional<CrackData> crack_data;

  int num_multi_nodes = 0;
  int default_history_used = 0;
  int num_cell_components = 0;
  Name avg_stress, avg_strain, restart_step;
  double trans_matrix[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// The records of the run in progress; null when no analysis runs.
extern Problem* problem;
extern Auxiliary* auxiliary;

// Lookups by number over the sorted arrays. Nodes, faces and elements that are missing stop the
// run; free objects that are missing give null.
Node* GetNodeByNumber(int number);
Face* GetFaceByNumber(int number);
Element* GetElementByNumber(int number);
FreeNode* GetFreeNodeByNumber(int number);
FreeElement* GetFreeElementByNumber(int number);
FreeElementSet* GetFreeElementSetByNumber(int number);
// The record of that number, created (cleared, array kept sorted) when there is none. Records
// of the same array found before are invalid afterwards.
FreeNode* AddFreeNode(int number);
FreeElement* AddFreeElement(int number);
FreeElementSet* AddFreeElementSet(int number);

// Creates the records with their initial values (when they do not exist yet).
void AllocateProblem();
void AllocateAuxiliary();
// Releases them; releasing a record that does not exist does nothing.
void FreeProblem();
void FreeAuxiliary();

// The unknowns per node from `model` and `problem_type`; stops on an unknown problem type.
void InitBasic();

// Euclidean norms and ratios of an iteration over n entries: load increment dF, residual r,
// reference force F, iteration increment d, accumulated step displacement D. A denominator not
// above 1e-8 counts as 1.
Norms ComputeNorms(const double* dF, const double* r, const double* F, const double* d,
                   const double* D, int n);

}  // namespace velt::fesolver
