/*
 * Shows the progress of meshing and analysis in one window and turns numbered solver messages into
 * readable stages. Texts from either source arrive at ChangeText, which leaves them to the base
 * window or decodes them, and ShowText puts the decoded result on the label.
 */
#include "DS_FormProgress.h"

#include "Utf16.h"

#include <QLabel>

#include <charconv>

namespace velt::plate {

std::string DecodeSolverText(const std::string& Text) {
  std::int32_t n = 0;
  const char* end = Text.data() + Text.size();
  const auto [at, error] = std::from_chars(Text.data(), end, n);
  // The whole text must be a number: "3" names a stage, while "3x" or an empty text comes back as
  // an error.
  if (error != std::errc() || at != end) return "(error - " + Text + ")";
  switch (n) {
    case 1: return "Načítání dat...";
    case 2: return "Sestavení matice tuhosti...";
    case 3: return "Řešení soustavy rovnic...";
    case 4: return "Vyhodnocení výsledků...";
    default: return "(error - " + std::to_string(n) + ")";
  }
}

TForm_Progress::TForm_Progress(QWidget* Parent) : fem::TForm_GenProgress(Parent) {
  setObjectName("Form_Progress");
  setFixedSize(425, 70);
}

com::HRESULT TForm_Progress::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  // The cast selects the right base subobject, since a void pointer cannot be adjusted afterwards.
  if (iid == platesolver::IVavovVypProgress::iid()) {
    *object = static_cast<platesolver::IVavovVypProgress*>(this);
    return com::S_OK;
  }
  return TForm_GenProgress::QueryInterface(iid, object);
}

com::HRESULT TForm_Progress::ChangeText(const char* AText) {
  if (CodedText || !DecodeSolverMessages) return TForm_GenProgress::ChangeText(AText);
  ShowText(DecodeSolverText(AText ? AText : ""));
  return com::S_OK;
}

com::HRESULT TForm_Progress::ChangeText(const char16_t* AText) {
  const std::string text = AText ? Utf16ToUtf8(std::u16string(AText)) : std::string();
  return ChangeText(text.c_str());
}

com::HRESULT TForm_Progress::ChangeInt(std::int32_t CisloHlasky) {
  ShowText("Hláška číslo " + std::to_string(CisloHlasky));
  return com::S_OK;
}

void TForm_Progress::ShowText(const std::string& Text) {
  Info()->setText(QString::fromStdString(Text));
  // Paints at once, because a computation busy on this thread would keep the event loop from doing
  // it.
  Info()->repaint();
}

std::unique_ptr<TForm_Progress> ShowProgressForm(const std::string& Caption) {
  auto form = std::make_unique<TForm_Progress>();
  form->CodedText = true;
  form->setWindowTitle(QString::fromStdString(Caption));
  form->show();
  return form;
}

TAnalysisProgressMaker ProgressFormMaker() {
  return [](const std::string& Caption) -> std::unique_ptr<IAnalysisProgress> { return ShowProgressForm(Caption); };
}

}  // namespace velt::plate
