#pragma once
// The drawing settings of the contacts layer: the contact line, the marks, coordinates and
// numbers of its end points and the arrow at its start (each a pair of switches, always and
// while the layer is active) and their colours (0x00BBGGRR). The layer owns the object; the
// drawing-settings desktop saves it with the data file. Main thread only.

#include "Brenzo_NastaveniTopologie.h"

// The contacts layer: the contact line, its ends and its start. Version 1 added the contacts
// switch, version 2 the start arrow and its colour.
class TNastaveniKontakty : public TNastaveniLinieSeZacatkem {
  VELT_CLASS(TNastaveniKontakty)
  TNastaveniKontakty() { Reset(1); }

  static constexpr std::int32_t kVersion = 2;

 protected:
  TLayout Layout() const override { return {kVersion, 1, 2, "BrenzoZ_Kontakty", 1}; }
};
