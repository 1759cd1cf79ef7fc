#pragma once
// The magnitude limit of a floating-point edit: whatever its range attribute allows, the edit
// takes no value beyond the bound of the quantity it holds (a length, a pressure, a force ...),
// which its frame or dialog sets with the quantity's unit; until then kAnyQuantityLimit, so that
// no entry takes a number beyond every meaning. The range the edit checks and names in its
// warning is its range within that limit; a grid's cell editor takes its cell's limit. Main
// thread only.

#include "KVBackstop.h"

class TCustomFloatEdit;

namespace velt {

void SetEditLimit(TCustomFloatEdit* Edit, double Limit);
double EditLimit(const TCustomFloatEdit* Edit);

}  // namespace velt
