#pragma once
// Selected beams of the active stage handed, with their cross-sections, materials and the internal
// forces of the stress analysis, to an outside member-design program of the program registry
// (category "Dimenzace"). Each beam becomes a design member: a small object that carries what the
// design program reads and refuses what only a full design model could do. The design program is
// only ever created from a registry entry; every call into it is checked, and a failure stops the
// hand-over, releases what was made and finishes the dialog when it had been initialised.
// Main thread only.

#include "Com.h"
#include "ComPtr.h"
#include "KVConnect.h"
#include "VeltIntf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TBrenzoBase;
class TBrenzo_DediraPrvek;

namespace velt::fem {

inline constexpr char kRunDimUnit[] = "Brenzo_RunDim";

// One cross-section of a load case: its position along the member [m], its code (1 the start of
// the first element, 3 an inner element end, 5 the end of the last element) and the nine force
// components (component 1 the normal force N, 4 the moment M, the others 0).
struct TDimForceSection {
  double X = 0;
  std::int32_t Code = 0;
  double Components[9] = {};
};

struct TDimLoadCase {
  std::string Name;
  std::vector<TDimForceSection> Sections;
};

// The cross-section on the member: the beam's own section, or a reinforced-concrete rectangle.
struct TDimSection {
  bool Present = false;
  std::string Name;  // "Obdélník" for a rectangle made here
  std::int32_t TypPrurezu = 0;
  double Sirka = 0, Vyska = 0;
};

// The member interface the design program reads.
struct IVeltDimDilec : com::IUnknown {
  static const com::IID& iid();
  virtual com::HRESULT GetName(std::string* Name) = 0;
  virtual com::HRESULT SetName(const std::string& Name) = 0;
  virtual com::HRESULT GetLength(double* Length) = 0;  // metres
  virtual com::HRESULT GetSection(TDimSection* Section) = 0;
  virtual com::HRESULT GetMaterial(com::IUnknown** Material) = 0;
  virtual com::HRESULT GetLoadCaseCount(std::int32_t* Count) = 0;
  virtual com::HRESULT GetLoadCase(std::int32_t Index, TDimLoadCase* Case) = 0;
  virtual com::HRESULT GetValue1(std::int32_t* V) = 0;
  virtual com::HRESULT SetValue1(std::int32_t V) = 0;
  virtual com::HRESULT GetText1(std::string* V) = 0;
  virtual com::HRESULT SetText1(const std::string& V) = 0;
  virtual com::HRESULT GetObject1(com::IUnknown** V) = 0;
  virtual com::HRESULT SetObject1(com::IUnknown* V) = 0;
  virtual com::HRESULT GetValue2(std::int32_t* V) = 0;
  virtual com::HRESULT SetValue2(std::int32_t V) = 0;
  // What only a full design model supports (reversing, grouping, unsupported lengths, the design
  // version data): refused with "<class>.<operation> - not supported".
  virtual com::HRESULT Unsupported(const std::string& Operation, std::string* Message) = 0;

 protected:
  ~IVeltDimDilec() = default;
};

// The members handed over, in order.
struct IVeltDimCollection : com::IUnknown {
  static const com::IID& iid();
  virtual com::HRESULT GetCount(std::int32_t* Count) = 0;
  virtual com::HRESULT GetItem(std::int32_t Index, IVeltDimDilec** Item) = 0;

 protected:
  ~IVeltDimCollection() = default;
};

// What a design program's driver answers besides its dialog: it takes the members (kind 2).
struct IVeltDimDriver : com::IUnknown {
  static const com::IID& iid();
  virtual com::HRESULT LoadObjects(std::int32_t Kind, IVeltDimCollection* Members) = 0;

 protected:
  ~IVeltDimDriver() = default;
};

// The design member standing for one beam.
class TBrenzoDimPrvek;

// The registry's class id of the concrete design program.
const com::CLSID& ConcreteDesignClassId();

// The installed design programs of a material series (1 steel, 2 timber, 3 concrete).
TVeltProgramList GetDesignPrograms(std::int32_t Series);
// The number of selected beams of the active stage whose material is of the series; with Members,
// their design members are made and appended.
std::int32_t CollectDesignMembers(TBrenzoBase& Doc, std::int32_t Series,
                                  std::vector<com::ComPtr<IVeltDimDilec>>* Members, bool Diagnostics);
// Hands the members of the program's series to the program and runs its dialog. Raises on a
// failing call after finishing the dialog.
void RunDesignProgram(TBrenzoBase& Doc, const TVeltProgram& Program, bool Diagnostics);
// Finds the concrete design program and runs it; without one, the error box.
void RunConcreteDesign(TBrenzoBase& Doc, bool Diagnostics);

// The member of one beam (exposed for the beam frame and tests).
com::ComPtr<IVeltDimDilec> MakeDesignMember(TBrenzoBase& Doc, TBrenzo_DediraPrvek& Beam);

}  // namespace velt::fem
