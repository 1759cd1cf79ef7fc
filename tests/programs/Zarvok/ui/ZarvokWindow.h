#pragma once
// The spread-footing program's main window as the program shows it, with the message boxes
// answered by the test, and a job over one sand (phi 30, gamma 18) from the terrain down.

#include "GDESchem.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "ProfilDocs.h"
#include "VGLViewD.h"
#include "VudidZ_Main.h"
#include "Vudid_Base.h"
#include "ZarvokTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace zarvoktest {

using velt::test::MessageLog;

struct Window {
  explicit Window(std::vector<std::string> Args = {"Zarvok"}) {
    velt::SetModuleVersionInfo({"VELT", "Vudid", "VELT Vudid", "1.0.0.0"});
    velt::SetCommandLineArgs(std::move(Args));
    Form = std::make_unique<velt::footing::TForm_Main>();
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    velt::SetCommandLineArgs({});
  }
  TVudidBase& Doc() { return *Form->GetDocument(); }
  TVudidFaze& Stage() { return *Doc().GetAktVudidFaze(); }
  TVudidGeometrie& Geo() { return Doc().GetGeometrie(); }
  QToolButton* Button(std::int32_t Mode) { return Form->ModeButtons[Mode]; }
  void AssignSand() {
    auto* soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = 30;
    soil->gama = soil->gama_sat = 18;
    std::int32_t index = -1;
    Doc().SetZemina(index, soil);
    TQLRozhrani1DList& rows = Stage().GetRozhrani();
    rows.GetRozhrani(rows.GetBaseIndex())->Zemina = soil;
  }
  // Design (Vypoctove) or service load.
  void AddLoad(double N, bool Vypoctove, const std::string& Name = "ZS") {
    auto* load = new TSedZatizeni;
    load->N = N;
    load->Nazev = Name;
    load->Vypoctove = Vypoctove;
    std::int32_t index = -1;
    Stage().SetZatizeni(index, load);
  }
  CzechTexts texts;
  std::unique_ptr<velt::footing::TForm_Main> Form;
};

// Pixels of the colour (0x00BBGGRR) in an image.
inline int PixelsOf(const QImage& Image, std::int32_t Colour) {
  const QRgb want = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF) & 0xFFFFFF;
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) n += (Image.pixel(x, y) & 0xFFFFFF) == want;
  return n;
}

// The section view as it stands after a full repaint of the schema.
inline QImage RedrawnSection(velt::footing::TForm_Main& Form) {
  Form.GDESchema->InvalidateAll();
  Form.GDESchema->Refresh();
  QApplication::processEvents();
  return Form.SchemaViewRez->grab().toImage();
}

}  // namespace zarvoktest
