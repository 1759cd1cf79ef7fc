#pragma once
// The working values that the earth-pressure engine keeps in a profile layer (TQLVrstva1D): which
// of the layer's forty numbered values holds what, and the two flag bits the engine reads. The
// six top/bottom pairs are the record's interpolated pairs, so a split layer keeps its diagrams.
// Every unit of the engine that reads or fills a layer goes through these names.

#include "QL_Vrstva_1D.h"

namespace velt::tl {

// Numbers of TQLVrstva1D::Value.
inline constexpr int kNy = 9;           // Poisson's ratio
inline constexpr int kDelta = 10;       // structure-soil friction angle, active and at rest [deg]
inline constexpr int kDeltaP = 11;      // friction angle of the passive pressure [deg]
inline constexpr int kAlfa = 12;        // back-face inclination from the vertical [rad]
inline constexpr int kTheta = 13;       // angle of the active slip plane [rad]
inline constexpr int kK = 14;           // pressure coefficient of the last evaluation
inline constexpr int kSigmaZTop = 20;   // vertical geostatic stress [kPa]
inline constexpr int kSigmaZBottom = 21;
inline constexpr int kPoreTop = 22;     // pore pressure acting on the face [kPa]
inline constexpr int kPoreBottom = 23;
inline constexpr int kSigmaTop = 24;    // earth pressure [kPa]
inline constexpr int kSigmaBottom = 25;
inline constexpr int kChTop = 26;       // horizontal direction factor of the pressure
inline constexpr int kChBottom = 27;
inline constexpr int kCvTop = 29;       // vertical direction factor of the pressure
inline constexpr int kCvBottom = 30;
inline constexpr int kSurchargeTop = 35;  // pressure of the surcharge being spread [kPa]
inline constexpr int kSurchargeBottom = 39;

inline double& Ny(TQLVrstva1D& V) { return V.Value(kNy); }
inline double& Delta(TQLVrstva1D& V) { return V.Value(kDelta); }
inline double& DeltaP(TQLVrstva1D& V) { return V.Value(kDeltaP); }
inline double& Alfa(TQLVrstva1D& V) { return V.Value(kAlfa); }
inline double& Theta(TQLVrstva1D& V) { return V.Value(kTheta); }
inline double& K(TQLVrstva1D& V) { return V.Value(kK); }

// Bit 0: the layer is the soil in front of the face, whose pressure at rest is K = 1 - sin phi.
// (The record's own name for the bit is the cohesionless flag; the engine reads it this way.)
inline bool GetKlidovy(const TQLVrstva1D& V) { return V.Flags & 0x01; }
inline void SetKlidovy(TQLVrstva1D& V, bool On) {
  V.Flags = static_cast<std::uint8_t>(On ? V.Flags | 0x01 : V.Flags & ~0x01);
}
// Bit 6: the layer's inputs lay in the permitted ranges; cleared when a range clamp changed one,
// which the report marks as adjusted.
inline bool GetVRozsahu(const TQLVrstva1D& V) { return V.Flags & 0x40; }
inline void SetVRozsahu(TQLVrstva1D& V, bool On) {
  V.Flags = static_cast<std::uint8_t>(On ? V.Flags | 0x40 : V.Flags & ~0x40);
}

}  // namespace velt::tl
