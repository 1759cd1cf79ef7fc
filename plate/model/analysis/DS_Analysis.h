#pragma once
// What the analysis run asks of the progress window that its caller shows: the window's progress
// faces for the mesh generator and the plate solver, and its two decoding modes (the generator's
// coded texts, the solver's numbered messages). The model stays free of the window system: the
// program hands the run a maker of such windows.

#include "Meshvo.h"
#include "PlatvikInterfaces.h"

#include <functional>
#include <memory>
#include <string>

namespace velt::plate {

class IAnalysisProgress {
 public:
  virtual ~IAnalysisProgress() = default;
  virtual meshgen::I2DGenProgress* MeshProgress() = 0;
  virtual platesolver::IVavovVypProgress* SolverProgress() = 0;
  virtual void SetDecodeMeshMessages(bool On) = 0;
  virtual void SetDecodeSolverMessages(bool On) = 0;
  // Shows a plain text.
  virtual void ShowText(const std::string& Text) = 0;
};

// Shows a new progress window with the caption, decoding the generator's texts; empty: none.
using TAnalysisProgressMaker = std::function<std::unique_ptr<IAnalysisProgress>(const std::string& Caption)>;

// A component holds a progress interface for the length of one run only: lent here, taken back
// (nullptr) however the run ends.
template <class Component, class Progress>
class TLentProgress {
 public:
  TLentProgress(Component* AComponent, Progress* AProgress) : FComponent(AComponent) { FComponent->put_Progress(AProgress); }
  ~TLentProgress() { FComponent->put_Progress(nullptr); }
  TLentProgress(const TLentProgress&) = delete;
  TLentProgress& operator=(const TLentProgress&) = delete;

 private:
  Component* FComponent;
};

// The message of a solver result code other than 0.
std::string SolverResultMessage(std::int32_t Code);

}  // namespace velt::plate
