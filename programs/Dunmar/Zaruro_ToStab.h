#pragma once
// The zaruro wall's side of the overall-stability hand-over: the active stage's structure outline
// becomes one rigid body of the block wall (its back face simplified where blocks overhang or
// reach back), then the common wall builder makes the slope-stability document of the stage.
// Main thread only.

#include <memory>
#include <string>

class TTLBase;
class TVeltObject;

// The builder passed to the hand-over: nothing when Task already holds a document; otherwise,
// with two blocks or more, the active stage's outline is rebuilt for stability, and Task receives
// the slope-stability document or Text says why there is none.
void BuildZaruroStabilityTask(TTLBase& Document, std::unique_ptr<TVeltObject>& Task, std::string& Text);
