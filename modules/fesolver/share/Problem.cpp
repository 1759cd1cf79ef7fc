#include "Problem.h"

#include "RunContext.h"

#include <algorithm>
#include <cmath>

namespace velt::fesolver {

Problem* problem = nullptr;
Auxiliary* auxiliary = nullptr;

void AllocateProblem() {
  if (!problem) problem = new Problem;
}

void AllocateAuxiliary() {
  if (!auxiliary) auxiliary = new Auxiliary;
}

void FreeProblem() {
  delete problem;
  problem = nullptr;
}

void FreeAuxiliary() {
  delete auxiliary;
  auxiliary = nullptr;
}

void InitBasic() {
  switch (problem->problem_type) {
    case 0:
    case 1:
      problem->max_node_dofs = problem->model;
      break;
    case 2:
    case 3:
      problem->max_node_dofs = 1;
      break;
    case 4:
    case 5:
      problem->max_node_dofs = problem->model + 1;
      break;
    default:
      FE_STOP(Format("Error in function InitBasic: unsupported problem_type %d\n", problem->problem_type));
  }
}

namespace {

template <class T>
T* FindByNumber(std::vector<T>& records, int number) {
  auto it = std::lower_bound(records.begin(), records.end(), number,
                             [](const T& r, int n) { return r.number < n; });
  return it != records.end() && it->number == number ? &*it : nullptr;
}

template <class T>
T* AddByNumber(std::vector<T>& records, int number) {
  if (T* found = FindByNumber(records, number)) return found;
  T made;
  made.number = number;
  auto it = std::upper_bound(records.begin(), records.end(), number,
                             [](int n, const T& r) { return n < r.number; });
  return &*records.insert(it, std::move(made));
}

}  // namespace

Node* GetNodeByNumber(int number) {
  Node* found = FindByNumber(auxiliary->nodes, number);
  if (!found) FE_STOP(Format("Function GetNodeByNumber() : cannot find node #%d ", number));
  return found;
}

Face* GetFaceByNumber(int number) {
  Face* found = FindByNumber(auxiliary->faces, number);
  if (!found) FE_STOP(Format("Function GetFaceByNumber() : cannot find face #%d ", number));
  return found;
}

Element* GetElementByNumber(int number) {
  Element* found = FindByNumber(auxiliary->elements, number);
  if (!found) FE_STOP(Format("Function GetElementByNumber() : cannot find element #%d ", number));
  return found;
}

FreeNode* GetFreeNodeByNumber(int number) { return FindByNumber(auxiliary->freenodes, number); }
FreeElement* GetFreeElementByNumber(int number) { return FindByNumber(auxiliary->freeelements, number); }
FreeElementSet* GetFreeElementSetByNumber(int number) {
  return FindByNumber(auxiliary->freeelementsets, number);
}
FreeNode* AddFreeNode(int number) { return AddByNumber(auxiliary->freenodes, number); }
FreeElement* AddFreeElement(int number) { return AddByNumber(auxiliary->freeelements, number); }
FreeElementSet* AddFreeElementSet(int number) { return AddByNumber(auxiliary->freeelementsets, number); }

namespace {
double Dot(const double* a, const double* b, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}
double Denominator(double value) { return value > 1e-8 ? value : 1.0; }
}  // namespace

Norms ComputeNorms(const double* dF, const double* r, const double* F, const double* d,
                   const double* D, int n) {
  Norms out;
  out.norm_disp = std::sqrt(Dot(d, d, n));
  out.ratio_disp = out.norm_disp / Denominator(std::sqrt(Dot(D, D, n)));
  out.norm_force = std::sqrt(Dot(r, r, n));
  out.ratio_force = out.norm_force / Denominator(std::sqrt(Dot(F, F, n)));
  out.norm_energy = std::sqrt(std::fabs(Dot(dF, d, n)));
  out.ratio_energy = out.norm_energy / Denominator(std::sqrt(std::fabs(Dot(D, F, n))));
  return out;
}

}  // namespace velt::fesolver
