#pragma once
// The caller's side of the overall-stability hand-over of the retaining-wall programs: the active
// stage is checked, a builder turns it into a slope-stability document (or hands the stage's kept
// one over again), and the slope-stability program, found through the program registry, shows it
// as a modal dialog over the caller's main window. What the user confirms there comes back in the
// same stream and is kept with the stage until the stage is next changed.
//
// Main thread only; the slope-stability program runs in the caller's message loop.

#include <functional>
#include <memory>
#include <string>

class QWidget;
class TTLBase;
class TVeltObject;

namespace velt::stab {

// The builder of the slope-stability document: Roda comes in holding a copy of the stage's kept
// document or nothing and must hold a TStabBase on return; a non-empty Msg refuses the hand-over.
using TStabTaskBuilder =
    std::function<void(TTLBase& Document, std::unique_ptr<TVeltObject>& Roda, std::string& Msg)>;

// The class id of the slope-stability program's driver and the pair id it registers with.
inline constexpr char kStabDriverClsid[] = "{FDD6D0A3-098E-11D3-AC84-004F4C05DC50}";
inline constexpr char kStabPairId[] = "{456A108B-A809-11D2-ABDE-000000000000}";

// Runs the hand-over for the active stage of Document; Kind 1 (the only one) finds the program in
// the registry's category "Daridovuv". Every failure is shown in an error box; the stage then
// keeps the document it had.
void RunSlopeStability(TTLBase& Document, QWidget* MainForm, const TStabTaskBuilder& Builder, int Kind);

}  // namespace velt::stab
