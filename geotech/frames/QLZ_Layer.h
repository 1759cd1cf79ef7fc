#pragma once
// What every canvas layer of an input mode shares apart from drawing: the pair of switches that
// says when one optional element is drawn, and the base of the drawing-settings objects that the
// layers keep and the data file carries. The layer base itself draws and lives in ui/QLZ_LayerUi.h.
//
// Settings objects are created and freed by their layer on the main thread.

#include "FClasses.h"

#include <cstdint>

// When one element of a layer is drawn: always, or only while its layer is the active one.
struct TDrawFlags {
  bool Always = false;
  bool WhenActive = false;
  friend bool operator==(const TDrawFlags&, const TDrawFlags&) = default;
};

// Six bytes: int32 0 (reserved, ignored on reading), then Always and WhenActive as one byte each.
void WriteDrawFlags(TStream& Stream, const TDrawFlags& Flags);
TDrawFlags ReadDrawFlags(TStream& Stream);

// The base of every drawing-settings object. A descendant's constructor calls Reset (1).
class TQelNastaveni : public TVeltObject {
  VELT_CLASS(TQelNastaveni)
  using TVeltObject::Reset;

  // Scheme 1 is the dark background ("Standardní nast. 1"), 2 the white one ("Standardní nast. 2").
  virtual void Reset(std::int32_t Scheme) = 0;
  // An int32 version of the object's own, then its fields.
  virtual void SaveSettings(TStream& Stream) const = 0;
  // Every older version is accepted, the fields it lacks taking their defaults.
  virtual void LoadSettings(TStream& Stream) = 0;

  void Reset() override { Reset(1); }
};
