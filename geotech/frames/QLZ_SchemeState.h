#pragma once
// A drawing-settings object whose colour schemes reach beyond its stored form: colours that are
// never stored, or the drawing settings a job keeps, which its Reset (Scheme) sets as well. Its
// scheme state is everything a Reset (Scheme) sets, written to a stream and read back unchanged.
// A drawing printed on white paper takes that state for the print and gives it back after it
// (velt::TWhitePaperColours), so that the screen and the job keep what the user had; an object
// without it is taken by its stored form.

#include "FClasses.h"

class IQelSchemeState {
 public:
  virtual ~IQelSchemeState() = default;
  // Colours as int32 values (high byte 0), so that the print can tell one colour from another.
  virtual void SaveSchemeState(TStream& Stream) const = 0;
  // Reads what SaveSchemeState wrote; tells no one and marks nothing modified.
  virtual void LoadSchemeState(TStream& Stream) = 0;
};
