#pragma once
// A main window in small, for the frames of the input modes: a schema with its administrator and
// one view, the common layer and one layer per mode, the drawing-settings desktop, a document and
// an editing panel. Modes are switched by the main window's steps: ask the frame whether it may be
// left and check its edits, clear the old layers' Frame and free the frame, create the new frame in
// the panel, hand it the document and the schema, set its layers' Frame, show it, and activate its
// layers (on top of the schema, the first topmost and the only one taking mouse buttons, every
// other geotechnical layer inactive), with KreslitZadani set as the mode asks.

#include "GDEAdmin.h"
#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QL_Base.h"
#include "RCFormCheck.h"
#include "VGLViewD.h"

#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace velt::test {

// A stage and a document as small as the base allows.
class THostFaze : public TQLFaze {
  VELT_CLASS(THostFaze)
  THostFaze() = default;
  explicit THostFaze(TQLBase* Base) : TQLFaze(Base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = 10; }
  double TerrainAt(double) override { return 0; }
};

class THostDocument : public TQLBase {
  VELT_CLASS(THostDocument)
  THostDocument() : TQLBase(std::make_unique<TQLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return Kind; }
  std::int32_t Kind = 9;
};

void RegisterHostClasses();

// One input mode as the main window knows it: how to make its frame, its layers (the first takes
// the mouse) and whether it shows the whole model.
struct TInputMode {
  std::function<QWidget*(QWidget* Panel)> CreateFrame;
  std::vector<TQelLayer*> Layers;
  bool ShowsWholeModel = false;
  // Where each layer keeps its frame (the layers' Frame fields are of their own types).
  std::function<void(QWidget* Frame)> SetLayersFrame;
};

// A mode switch on Schema's layers as a main window makes it: the current frame (Frame, of Mode)
// is asked whether it may be left and its edits checked, its layers lose it and it is freed; the
// new frame is created in Panel, given Document (and Bind, for the rest a host hands a frame),
// its layers get it, and they are activated (on top of the schema, the first topmost and the only
// one taking mouse buttons, every other geotechnical layer inactive), with KreslitZadani set as
// the mode asks. False when the current frame refused to be left.
bool SwitchInputMode(TGDESchema& Schema, QWidget* Panel, QWidget*& Frame, TInputMode*& Mode, TInputMode& NewMode,
                     TQLBase* Document, const std::function<void(TQelFrame&)>& Bind = {});
void LeaveInputMode(QWidget*& Frame, TInputMode*& Mode);

class TFrameHost {
 public:
  TFrameHost();
  ~TFrameHost();

  // Steps 3 to 5 of a mode switch; false when the current frame refused to be left.
  bool SelectMode(TInputMode& Mode);
  // The drawing-settings mode with the given program kind (raises what Setup raises).
  bool SelectSettingsMode(std::int32_t ProgramKind);
  void SetDocument(std::unique_ptr<THostDocument> Document);

  // The window first: it outlives the view it holds, which leaves it when it goes.
  QWidget Window;
  TGDESchema Schema;
  TGDEAdmin Admin;
  TSchemaView View;
  TGDEClient Client;
  QWidget* Panel;
  TLayer_Common* Common;
  TNastaveniDesktop Desktop;
  std::unique_ptr<THostDocument> Document;
  QWidget* Frame = nullptr;
  TInputMode* Mode = nullptr;
  TInputMode SettingsMode;

 private:
  void LeaveMode();
};

}  // namespace velt::test
