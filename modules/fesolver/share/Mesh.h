#pragma once
// The mesh records of one run: nodes, faces and elements with their type definitions, the support
// types hung on nodes, and the free nodes, free elements and free-element sets that are placed in
// the mesh without sharing its nodes.

#include "IntPoint.h"

#include <string>
#include <utility>
#include <vector>

namespace velt::fesolver {

struct Element;
struct Material;
struct VectorLoad;
struct TemperatureLoad;
struct ScalarLoad;
struct PointLoad;
struct DistributedLoad;
struct ElementDefinition;
struct Face;

// The operation slots of an element type: what the assembly, the stress update and the
// post-processing ask of every element. A slot whose routine this build lacks ends the run.
using ElementOperation = void (*)(Element&);
using AverageFieldOperation = void (*)(Element&, int field_type, double* out, int length, double* measure);
using FaceOperation = void (*)(Face&);

// A support type: one code per DOF kind, 'c' holds the DOF.
struct ConstraintType {
  std::string name;
  char constraint[6] = {'u', 'u', 'u', 'u', 'u', 'u'};
};

struct SpringType {
  std::string name;
  double spring[6] = {};
};

enum NodeFlag : int { kNodeActive = 1, kNodeBoundary = 2, kNodeBeam = 4, kNodeVertex = 8, kNodeMark = 16 };

// A node's smoothed fields and the values post-processing derives from them.
struct Smoothed {
  std::vector<double> strain, stress, strain_pl, strain_cr, strain_princ, stress_princ;
  double strain_angle = 0, stress_angle = 0, volumetric_strain = 0, mean_stress = 0, equivalent_stress = 0,
         equivalent_strain = 0, equivalent_plastic_strain = 0;
  int num_components = 0;
};

struct Node {
  int number = 0;
  std::vector<const ConstraintType*> constraints;
  const SpringType* spring = nullptr;
  double force[6] = {}, face_force[6] = {};
  const ScalarLoad* k0gravity = nullptr;
  const VectorLoad* concentrated = nullptr;
  const VectorLoad* forced_disp = nullptr;
  const TemperatureLoad* temperature = nullptr;
  const ScalarLoad* porepressure = nullptr;
  Smoothed smoothed;
  std::vector<Element*> attached_elements;
  double x = 0, y = 0, z = 0;
  std::vector<double> u, du;
  std::vector<int> ID;
  int num_dofs = 0;
  int flags = 0;
};

struct FaceDefinition {
  std::string name;
  FaceOperation FaceEquivForces = nullptr;
  int num_nodes = 0, num_top_nodes = 0, num_node_dofs = 0, num_int_points = 0, shape_class = 0;
  int space_dim = 2;
};

struct Face {
  int number = 0;
  std::vector<Node*> node;
  const FaceDefinition* definition = nullptr;
  std::vector<const PointLoad*> cforces;
  const DistributedLoad* distributed = nullptr;
  int flags = 0;
  std::vector<Element*> attached_elements;
  // Where a crack crosses the face: first node + crack_pos (second node - first node).
  double crack_pos = 0;
};

// Element modes.
enum ElementMode : int {
  kRod = 0, kAnchor = 1, kBeam = 2, kAxiBeam = 3, kPlaneStrain = 4, kPlaneStress = 5,
  kAxisymmetric = 6, kPlaneInterface = 7, kAxiInterface = 8, kInterface3D = 9, kSolid3D = 10,
};

struct ElementDefinition {
  std::string name;
  ElementOperation EquivForces = nullptr, ElementSetup = nullptr, StressSetup = nullptr;
  AverageFieldOperation AverageFieldSetup = nullptr;
  ElementOperation Smoothing = nullptr;
  int num_nodes = 0, num_faces = 0, num_dofs = 0, num_components = 0, num_int_points = 0;
  std::vector<int> node_dofs;
  // dofs_pos[i][j]: the node DOF position of the element's j-th DOF at node i, or -1.
  std::vector<std::vector<int>> dofs_pos;
  int shape_class = 0, num_corner_nodes = 0, mode = 0;
};

// Fills the definition of a mesh element type by its exact name; false (untouched) for any other.
bool FillElementDefinition(ElementDefinition& definition, const std::string& name, int node_dof_kinds);
// The operation routines of an element type, installed by the unit that implements the type;
// definitions filled afterwards carry them.
struct ElementOperations {
  ElementOperation EquivForces = nullptr, ElementSetup = nullptr, StressSetup = nullptr;
  AverageFieldOperation AverageFieldSetup = nullptr;
  ElementOperation Smoothing = nullptr;
};
void SetElementOperations(const std::string& name, const ElementOperations& operations);
void SetFaceOperation(const std::string& name, FaceOperation operation);

// The element's equivalent forces of the problem's current load kind into its eq_force.
void CallEquivForces(Element& element);

// Integration points, code vector and force vectors of an element before its analysis.
void SetupElement(Element& element);

// Prepares the node's smoothed array of a field type (0 strain, 1 stress, 2 plastic strain,
// 3 creep strain) with n zeros, and the principal values of strain and stress.
void InitSmoothed(Node& node, int field_type, int n);

// The restart code under which a material law's point state is stored.
int MatLawToCode(int law);
// The edges of a triangle or tetrahedron as pairs of local node indices.
std::vector<std::pair<int, int>> GetElementEdges(const Element& element);

// The pieces of nodes and elements in the restart file (with the element's law code) and in the
// step file (without it).
void WriteBinaryNode(const Node& node, ByteWriter& out);
void ReadBinaryNode(Node& node, ByteReader& in);
void WriteNodeStep(const Node& node, ByteWriter& out);
void ReadNodeStep(Node& node, ByteReader& in);
void WriteBinaryElement(const Element& element, ByteWriter& out);
void ReadBinaryElement(Element& element, ByteReader& in);
void WriteElementStep(const Element& element, ByteWriter& out);
void ReadElementStep(Element& element, ByteReader& in);

// The free-element type "A2D"; any other name stops the run.
void GetFreeElementDefinitionByName(ElementDefinition& definition, const std::string& name,
                                    int node_dof_kinds);
bool IsElementTypeName(const std::string& name);
// The constant face definition of a name; any other name stops the run.
FaceDefinition GetFaceDefinitionByName(const std::string& name);

enum ElementFlag : int { kElementActive = 1, kTotalStressUnloading = 2, kHingeFirst = 0x400, kHingeSecond = 0x800 };

struct Element {
  int number = 0;
  std::vector<Node*> node;
  std::vector<Face*> face;
  const Material* material = nullptr;
  const ElementDefinition* definition = nullptr;
  const ScalarLoad* gravity = nullptr;
  const ScalarLoad* unloading = nullptr;
  const VectorLoad* istress = nullptr;
  std::vector<const PointLoad*> cforces;
  std::vector<IntPoint> int_points;
  // While a load step is under way: the points as the last converged step left them, from which
  // every iterate's stress update starts (empty when the driver keeps no such state).
  std::vector<IntPoint> step_points;
  std::vector<int> LM;
  int flags = 0;
  // Output forces of the element operations, the stiffness while it is assembled (packed upper
  // triangle), residual, applied equivalent forces and, for beams, their increment.
  std::vector<double> eq_force, stiffmat, R, Rp, dRp;
  double energy = 0;
  // The local axes: empty while the element uses the shared identity.
  std::vector<double> trans_matrix;
  int trans_size = 0;
  double psi = 0, phi = 0, theta = 0;
};

enum FreeElementFlag : int {
  kFreeWorking = 1, kFreeActive = 2, kFreeProp = 4, kFreeAnchor = 8, kFreeGeoreinforcement = 16,
  kFreeNoCompression = 32,
};

struct FreeNode {
  int number = 0;
  double x = 0, y = 0, z = 0;
  Node* masternode = nullptr;
  Node* node = nullptr;
  Face* face = nullptr;
  Element* element = nullptr;
  int tying_object = 1;  // 0 node, 1 face, 2 element
  std::vector<int> ID, LM;
  // Tying matrix: the free node's displacement is L times the tying degrees of freedom.
  std::vector<std::vector<double>> L;
  // Master-node penalty coupling at LM (packed upper triangle when the global matrix is symmetric).
  std::vector<double> stiff_mat;
  int num_dofs = 0, num_tie_dofs = 0;
  int flags = 0;
};

struct FreeElement {
  int number = 0;
  std::vector<FreeNode*> freenode;
  std::vector<int> freenode_num;
  const Material* material = nullptr;
  const ElementDefinition* definition = nullptr;
  const ScalarLoad* unloading = nullptr;
  const VectorLoad* istress = nullptr;
  std::vector<int> LM;
  // The element's points (the axial stress first), once its type has set them up.
  std::vector<IntPoint> int_points;
  // Equivalent or internal forces in the element's DOF order; the stiffness while it is assembled.
  std::vector<double> eq_force, stiffmat;
  int num_dofs = 0;
  int flags = 0;
};

struct FreeElementSet {
  int number = 0;
  int flags = 0;
  std::vector<int> freeelementsnumbers;
  std::vector<FreeElement*> freeelements;
};

}  // namespace velt::fesolver
