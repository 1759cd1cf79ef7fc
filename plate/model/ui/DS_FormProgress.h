#pragma once
// The progress window of the plate's meshing and analysis: the mesh-progress window with its
// decoding of the generator's coded texts, answering the plate solver's progress interface too
// and decoding its numbered messages while the solver runs.

#include "DS_Analysis.h"
#include "QL_Form_GenProgress.h"

#include <memory>
#include <string>

namespace velt::plate {

// The solver's numbered message: 1 to 4 name the stage, another number shows "(error - n)".
std::string DecodeSolverText(const std::string& Text);

class TForm_Progress : public fem::TForm_GenProgress, public platesolver::IVavovVypProgress, public IAnalysisProgress {
 public:
  explicit TForm_Progress(QWidget* Parent = nullptr);

  bool DecodeSolverMessages = false;

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  // The window is freed by whoever made it; interface references never own it.
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }

  // The generator's and the solver's texts go through one routine: the generator's codes while
  // DecodeMeshMessages is on, else the solver's numbers while DecodeSolverMessages is on, else
  // the text itself.
  com::HRESULT ChangeText(const char* AText) override;
  com::HRESULT ChangeText(const char16_t* AText) override;
  com::HRESULT ChangeInt(std::int32_t CisloHlasky) override;
  com::HRESULT ClearProgress(double AValue) override { return TForm_GenProgress::ClearProgress(AValue); }
  com::HRESULT ProgressTo(double AValue) override { return TForm_GenProgress::ProgressTo(AValue); }

  // The run's view of the window.
  meshgen::I2DGenProgress* MeshProgress() override { return this; }
  platesolver::IVavovVypProgress* SolverProgress() override { return this; }
  void SetDecodeMeshMessages(bool On) override { CodedText = On; }
  void SetDecodeSolverMessages(bool On) override { DecodeSolverMessages = On; }
  void ShowText(const std::string& Text) override;
};

// Creates the window with the caption, decoding the generator's texts, and shows it without
// waiting.
std::unique_ptr<TForm_Progress> ShowProgressForm(const std::string& Caption);
// The maker that the plate program hands to the analysis run.
TAnalysisProgressMaker ProgressFormMaker();

}  // namespace velt::plate
