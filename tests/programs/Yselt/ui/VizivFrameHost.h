#pragma once
// The abutment's main window in small, for its input frames: one schema with its administrator
// serving two views, the section on the left and the plan on the right (both with y downwards),
// the common layer, an editing panel below, the drawing-settings desktop and an abutment
// document. A mode switch follows the main window: the old frame is asked and checked, its layers
// lose their frame, the new frame gets the document and its layers, its layers are activated (the
// first on top takes the mouse), and KreslitZadani is set as the mode asks.

#include "FrameHost.h"
#include "KVMessage.h"
#include "RCEdits.h"
#include "Viziv_Base.h"

namespace yselttest {

class TVizivFrameHost {
 public:
  TVizivFrameHost();
  ~TVizivFrameHost();

  // Adds a layer of the class to the schema, bound to its view by the caller.
  template <class Layer>
  Layer* AddLayer() {
    return static_cast<Layer*>(Schema.Layers().AddLayer(Layer::StaticClass()));
  }
  bool SelectMode(velt::test::TInputMode& Mode);
  bool SelectSettingsMode();
  // Both views as the screen shows them after a full repaint, each fitted to Rect first.
  QImage Section(const TXYRect& Rect);
  QImage Plan(const TXYRect& Rect);

  QWidget Window;
  velt::TGDESchema Schema;
  velt::TGDEAdmin Admin;
  velt::TSchemaView ViewRez;
  velt::TSchemaView ViewPudorys;
  velt::TGDEClient ClientRez;
  velt::TGDEClient ClientPudorys;
  QWidget* Panel;
  TLayer_Common* Common;
  TNastaveniDesktop Desktop;
  TVizivBase Document;
  QWidget* Frame = nullptr;
  velt::test::TInputMode* Mode = nullptr;
  velt::test::TInputMode SettingsMode;
  // The pages the settings mode adds after the global one.
  std::function<void(TSubForm_NastaveniKresby&)> AddPages;

 private:
  void LeaveMode();
  QImage Image(velt::TSchemaView& View, const TXYRect& Rect);
};

// Whether a dimension edited on the canvas takes Text: the canvas's edit checks it against the
// dimension's range as a field does (its refusal box answered unseen).
inline bool CanvasTakes(const TFloatRangeAttr* Range, const char* Text) {
  velt::SetMessageBoxAnswerer([](const velt::TMessageRequest& R) { return velt::DefaultMessageResult(R.buttons); });
  TFloatEdit edit;
  edit.AttrRange()->Assign(Range);
  edit.setText(QString::fromLatin1(Text));
  const bool taken = edit.PassesChecks(ecFormat | ecRange);
  velt::SetMessageBoxAnswerer(nullptr);
  return taken;
}

}  // namespace yselttest
