#include "QL_Form_GenProgress.h"

#include "RCWindowPlace.h"
#include "RtlConvert.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

namespace velt::fem {

namespace {

std::string Word(std::int32_t Code) {
  switch (Code) {
    case 0: return "";
    case 1: return "Generování oblasti č. ";
    case 2: return " z ";
    case 3: return "...";
    case 4: return "Konverze na smíšenou síť...";
    case 5: return "Zhlazování sítě...";
    case 6: return "Optimalizace číslování...";
    default: return "(error)";
  }
}

std::string Trimmed(const std::string& S) {
  const auto B = S.find_first_not_of(' ');
  if (B == std::string::npos) return "";
  return S.substr(B, S.find_last_not_of(' ') - B + 1);
}

// Halves go to the even neighbour.
int Rounded(double V) { return static_cast<int>(std::nearbyint(V)); }

}  // namespace

std::string DecodeProgressText(const std::string& Text, bool Coded) {
  if (!Coded) return Text;
  if (Text.size() != 25) return "(error)";
  std::string Out;
  for (int F = 0; F < 5; ++F) {
    const std::string Field = Trimmed(Text.substr(static_cast<std::size_t>(F) * 5, 5));
    if (F % 2 == 0) Out += Word(StrToInt(Field));
    else if (Field != "0") Out += Field;
  }
  return Out;
}

class TForm_GenProgress::TSortProgress final : public I2DSortProgress {
 public:
  explicit TSortProgress(TForm_GenProgress& Form) : FForm(Form) {}
  com::HRESULT QueryInterface(const com::IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    if (iid == I2DSortProgress::iid() || iid == com::IUnknown::iid()) {
      *object = static_cast<I2DSortProgress*>(this);
      return com::S_OK;
    }
    *object = nullptr;
    return com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  com::HRESULT ChangeText(const char* AText) override { return Guarded([&] { return FForm.ChangeText(AText); }); }
  com::HRESULT ClearProgress(double V) override { return Guarded([&] { return FForm.ClearProgress(V); }); }
  com::HRESULT ProgressTo(double V) override { return Guarded([&] { return FForm.ProgressTo(V); }); }

 private:
  template <class F>
  static com::HRESULT Guarded(F Call) {
    try {
      return Call();
    } catch (...) {
      return com::E_FAIL;
    }
  }
  TForm_GenProgress& FForm;
};

TForm_GenProgress::TForm_GenProgress(QWidget* Parent)
    : QWidget(Parent, Qt::Tool), LA_Info(new QLabel(this)), PB_Progress(new QProgressBar(this)) {
  FSortProgress = new TSortProgress(*this);
  setObjectName("Form_GenProgress");
  setWindowTitle("Form_GenProgress");
  auto* Layout = new QVBoxLayout(this);
  LA_Info->setMinimumWidth(320);
  Layout->addWidget(LA_Info);
  Layout->addWidget(PB_Progress);
  PB_Progress->setRange(0, 100);
  PB_Progress->setValue(0);
}

TForm_GenProgress::~TForm_GenProgress() { delete FSortProgress; }

I2DSortProgress* TForm_GenProgress::SortProgress() { return FSortProgress; }

com::HRESULT TForm_GenProgress::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == meshgen::I2DGenProgress::iid() || iid == com::IUnknown::iid()) {
    *object = static_cast<meshgen::I2DGenProgress*>(this);
    return com::S_OK;
  }
  if (iid == I2DSortProgress::iid()) {
    *object = FSortProgress;
    return com::S_OK;
  }
  *object = nullptr;
  return com::E_NOINTERFACE;
}

com::HRESULT TForm_GenProgress::ChangeText(const char* AText) {
  LA_Info->setText(QString::fromStdString(DecodeProgressText(AText ? AText : "", CodedText)));
  LA_Info->repaint();
  return com::S_OK;
}

com::HRESULT TForm_GenProgress::ClearProgress(double AValue) {
  PB_Progress->setMaximum(Rounded(AValue));
  return com::S_OK;
}

com::HRESULT TForm_GenProgress::ProgressTo(double AValue) {
  PB_Progress->setValue(Rounded(AValue));
  return com::S_OK;
}

TForm_GenProgress* ShowGenProgress(const QString& Caption) {
  auto* Form = new TForm_GenProgress;
  Form->setWindowTitle(Caption);
  Form->CodedText = true;
  // A window of its own, without a parent: over the window that started the work.
  PlaceOverOwner(Form);
  Form->show();
  return Form;
}

}  // namespace velt::fem
