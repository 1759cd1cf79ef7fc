#pragma once
// The 3-D scene joined to the suite's print administration: the printer export extended by the
// administration's page set-up (orientation, header, first page number, the area left for the
// drawing) and the suite's print dialog; and the routines the programs call to print a view's
// settings, export the scene as a bitmap and place labels at a fixed screen distance from their
// points.

#include "Schema3DExport.h"

#include "ComPtr.h"
#include "VeltVystup.h"

namespace velt::scene3d {

class TClient3D;

class TVeltVglTisk_GL : public TCustomSchema3DPrint {
 public:
  // Raises when the module has no print administration.
  TVeltVglTisk_GL();
  ~TVeltVglTisk_GL() override;

  TRect DrawArea{0, 0, 0, 0};
  TRect PrintArea{0, 0, 0, 0};
  bool PortraitPage = false;
  bool PrinterAttached = false;

  // False with a message when no printer can be reached; otherwise the dialog's answer.
  bool Setup();
  virtual bool ExecuteDialog();
  // Views go on portrait paper; a landscape set-up turns their margins.
  void SetClient(TClient3D* Client);
  // The caller's page rectangle and frame are not used: the page is the administration's area.
  void BeginDocument(const TRect& PageRect, const std::string& Title, bool DrawFrame) override;
  void EndDocument() override;
  // Margins in millimetres.
  void BeginSection(const TRect& SectionRect, const TRect& Margins, bool DrawFrame) override;
  TRect GetDrawArea() const { return OffsetDrawArea(DrawArea); }
  TRect OffsetDrawArea(const TRect& R) const;
  bool IsLandscape();
  // Margins in millimetres.
  void PrintClient(TAbstractSchema3D& Client, const TRect& SectionRect, const TRect& Margins,
                   const TWorld3DSettings& Settings);
  void FinishPage();
  void DrawPrintAreaFrame();
  void EditHeader();
  report::IVeltPrintAdmin& Admin() { return *admin_.Get(); }

 private:
  com::ComPtr<report::IVeltPrintAdmin> admin_;
};

// Translation, rotation matrix, projection, model type, default rotation and light direction,
// then the view (the box, width and height of the settings are not applied).
void ApplyWorldSettings(TWorld3D& World, const TWorld3DSettings& S);
// The margins of a portrait layout turned a quarter for a landscape page.
TRect ReverseRect(const TRect& R);
// The scene of a view as a 24-bit bitmap of the view's size (whole millimetres, 1 mm border) at
// 96 pixels per inch, into a BMP file or onto the clipboard.
void ExportSceneBitmap(TWorld3D& World, TAbstractSchema3D& Schema, bool ToClipboard, const std::string& FileName);
// Text at a fixed screen offset (millimetres) from P (in the world's current coordinate system),
// the same at every zoom and rotation.
void DrawTextAtOffset(TWorld3D& World, const TXYZPt& P, const TXYPt& Offset, double Angle, const std::string& Text);

}  // namespace velt::scene3d
