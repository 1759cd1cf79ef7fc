#pragma once
// The steel tube of a micropile as the steel cross-section editor hands it over: a circular
// hollow section of outer diameter D and wall thickness t, both in millimetres (the tube's unit),
// its name, its steel area As [mm²] and its second moment of area Is [mm⁴]. For the section
// drawing it answers IGeometriePrurezu with two circles about its centre, in millimetres: the
// steel (material kind 1) and the grout core inside it (kind 3).
//
// It stores itself by its class id as two doubles, D and t; readers asking ITubeSection accept
// only this class. Created on the main thread; it frees itself with its last reference.

#include "Com.h"
#include "ComPtr.h"
#include "SectionGeometry.h"

#include <string>

namespace velt::editors {

struct ITubeSection : com::IUnknown {
  static const com::IID& iid();
  virtual com::HRESULT GetName(std::string* Name) = 0;
  virtual com::HRESULT GetDiameter(double* D) = 0;    // outer diameter [mm]
  virtual com::HRESULT GetThickness(double* T) = 0;   // wall thickness [mm]
  virtual com::HRESULT GetArea(double* As) = 0;       // pi (D² - d²) / 4 [mm²], d = D - 2t
  virtual com::HRESULT GetInertia(double* Is) = 0;    // pi (D⁴ - d⁴) / 64 [mm⁴]

 protected:
  ~ITubeSection() = default;
};

const com::CLSID& TubeSectionClassId();

// The greatest diameter a tube may have [mm]: a micropile's tube is a few hundred millimetres at
// most; a stored value beyond it is a damaged file.
inline constexpr double kMaxTubeDiameter = 10000.0;

// A new tube; nil unless 0 < T <= D / 2 and D <= kMaxTubeDiameter (a full bar, T = D / 2, is a
// tube without a core). The first call registers the class for reading.
com::ComPtr<ITubeSection> CreateTubeSection(double D, double T);
// Registers the tube's class object and its stored class (once; later calls do nothing).
void RegisterTubeSectionClass();

}  // namespace velt::editors
