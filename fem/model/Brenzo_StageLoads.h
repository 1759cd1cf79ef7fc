#pragma once
// The mesh-level data a construction stage hands to the writer of the solver input: loads on
// elements (surcharges, anchor prestress and water pressure on the terrain), spring types of
// spring supports, and the node lists of the fixed support types. The stage fills them
// (operations of `TBrenzoFaze`); the writer prints them.

#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Com.h"

// One load: a force per metre run at a point, on the element that takes it.
struct TBrenzoZatizeni {
  double Fx = 0;
  double Fy = 0;              // y upwards
  std::int32_t Prvek = 0;     // element number (index plus 1); 0 when no element was found
  std::int32_t Zdroj = -1;    // index of the surcharge that caused it; -1 anchors and water
  double X = 0;               // point of action
  double Y = 0;
};
using TBrenzoZatizeniArray = std::vector<TBrenzoZatizeni>;

// Appends a load; Element is an index (-1 none), stored plus 1.
void AppendZatizeni(TBrenzoZatizeniArray& Array, std::int32_t Element, std::int32_t Source, double X, double Y,
                    double Fx, double Fy);

// One spring type: the springs of a point support or of a line support.
struct TBrenzoPruzina {
  TXYPt Bod{0, 0};
  std::string Nazev;            // "Pruzina<n>" or "PruzinaLinie<n>"
  std::int32_t Cislo = 0;       // index plus 1
  std::uint8_t Aktivni = 0;     // written to the solver input
  std::uint8_t PruzinaX = 0, PruzinaZ = 0, PruzinaOy = 0;
  double TuhostX = 0, TuhostZ = 0, TuhostOy = 0;
  std::uint8_t Linie = 0;       // a line support
  std::int32_t IndexLinie = -1;  // the line support's index; -1 for a point support
};
using TBrenzoTypyPruzinArray = std::vector<TBrenzoPruzina>;

void AppendPruzina(TBrenzoTypyPruzinArray& Array, const TXYPt& Point, std::int32_t Index, std::int32_t LineIndex,
                   bool Line, double TuhostX, double TuhostZ, double TuhostOy, bool PruzinaX, bool PruzinaZ,
                   bool PruzinaOy, bool Active);

// The node lists of the five fixed support types of the solver input, in the order the writer
// prints them. Each list is the node numbers (index plus 1) each followed by ",".
enum TBrenzoTypVazby : std::int32_t {
  kVazbaKloub = 0,       // x and z
  kVazbaPosunX = 1,      // x only
  kVazbaPosunY = 2,      // z only
  kVazbaPootoceni = 3,   // rotation only
  kVazbaVetknuti = 4,    // x, z and rotation
  kVazbaPocet = 5
};
struct TBrenzoVazbyUzlu {
  std::array<std::string, kVazbaPocet> Uzly;
  std::array<bool, kVazbaPocet> Pouzito{};
};

// The fixed type of a support's restraints; -1 for a combination no type holds (x or z together
// with the rotation, or nothing).
std::int32_t SupportConstraintType(bool Sx, bool Sz, bool Oy);

// What the completion of results shows while it runs; any call may report an error, which ends
// the completion.
class IBrenzoDopocetProgress {
 public:
  virtual velt::com::HRESULT SetMaximum(std::int32_t Value) = 0;
  virtual velt::com::HRESULT SetText(const std::string& Text) = 0;
  virtual velt::com::HRESULT SetPosition(std::int32_t Value) = 0;

 protected:
  ~IBrenzoDopocetProgress() = default;
};
