#pragma once
// The prefabricated wall's side of the overall-stability hand-over: the active stage's structure
// outline becomes one rigid body of the block wall, then the common wall builder makes the
// slope-stability document of the stage. Main thread only.

#include <memory>
#include <string>

class TTLBase;
class TVeltObject;

// The builder passed to the hand-over: nothing when Task already holds a document; otherwise,
// with more than one block, the active stage's outline is rebuilt for stability, and Task receives
// the slope-stability document or Text says why there is none.
void VAdaTaskBuilder(TTLBase& Document, std::unique_ptr<TVeltObject>& Task, std::string& Text);
