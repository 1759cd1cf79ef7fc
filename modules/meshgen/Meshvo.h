#pragma once
// The binary contract of the mesh generator module: class and interface identifiers, the
// enumerations, and every interface as an abstract class whose virtual functions stand in slot
// order (slots 0 to 2 are those of IUnknown). The generator and the optimizer are implemented by
// the module; the data and progress interfaces by the caller.
//
// Unlike usual component practice most methods return their value directly and "put" halves
// return nothing; only the three object getters of I2DGenData and the progress methods answer a
// result code. A boolean is 16 bits (0 false, -1 true; the generator tests it for non-zero);
// all indices across these interfaces are 0-based.

#include "Com.h"
#include "Sorter2DBase.h"

#include <cstdint>

namespace velt::report {
struct IVeltVystup;
}

namespace velt::meshgen {

using com::CLSID;
using com::HRESULT;
using com::IID;
using com::IUnknown;
using sorter2d::VARIANT_BOOL;
using sorter2d::VARIANT_FALSE;
using sorter2d::VARIANT_TRUE;

// Kind of region.
enum T2DGenTypOblasti : std::int32_t { to_Makroprvek = 0, to_Otvor = 1 };
// Kind of mesh.
enum T2DGenTypSite : std::int32_t { ts_JenTrojuhelniky = 0, ts_Smisena = 1, ts_JenCtyruhelniky = 2 };
// Meshing scheme of a region.
enum T2DGenSchemaOblasti : std::int32_t { so_Gen = 0, so_Quad = 1 };
// How a line is divided.
enum TTypDeleniLinie : std::int32_t { dl_Delkou = 0, dl_Poctem = 1, dl_Nezadano = 2 };

inline const com::GUID& LIBID_Meshvo() {
  static const com::GUID id = com::MakeGuid("{119C1E00-3A05-11D2-9D4F-000000000000}");
  return id;
}
inline const CLSID& CLSID_Velt2DGenerator() {
  static const CLSID id = com::MakeGuid("{119C1E0E-3A05-11D2-9D4F-000000000000}");
  return id;
}
inline const CLSID& CLSID_VeltOptimizer() {
  static const CLSID id = com::MakeGuid("{C0D74F84-CA15-4DC0-AD98-E81DC5F3768C}");
  return id;
}

// Progress of a run, implemented by the caller. The text is a coded message of five "%5d" fields
// (see FormatProgressText); the caller turns the codes into words of its own language.
struct I2DGenProgress : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{992A14A0-4307-11D2-9D63-000000000000}");
    return id;
  }
  virtual HRESULT ChangeText(const char* AText) = 0;  // 3
  virtual HRESULT ClearProgress(double AValue) = 0;   // 4: clears the bar, its maximum AValue
  virtual HRESULT ProgressTo(double AValue) = 0;      // 5

 protected:
  ~I2DGenProgress() = default;
};

// A node of the model (slots 15 to 18 after the 12 base methods).
struct I2DGenUzel : sorter2d::I2DBaseUzel {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{A001DD8C-30E5-11D2-9D3F-000000000000}");
    return id;
  }
  virtual double get_Zahusteni_Dosah() = 0;         // 15: reach of the densification
  virtual double get_Zahusteni_Delka() = 0;         // 16: element length wanted at the node
  virtual std::int32_t get_BodSite() = 0;           // 17
  virtual void put_BodSite(std::int32_t Value) = 0;  // 18: the mesh point at the node, -1 none

 protected:
  ~I2DGenUzel() = default;
};

// A model line (slots 20 to 27 after the 17 base methods).
struct I2DGenLinie : sorter2d::I2DBaseLinie {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{A001DD8E-30E5-11D2-9D3F-000000000000}");
    return id;
  }
  virtual TTypDeleniLinie get_TypDeleni() = 0;                  // 20
  virtual double get_Zahusteni_Dosah() = 0;                     // 21
  virtual double get_Zahusteni_Delka() = 0;                     // 22
  virtual std::int32_t get_Pocet_Dilu() = 0;                    // 23
  virtual std::int32_t get_BodySite_Pocet() = 0;                // 24
  virtual void put_BodySite_Pocet(std::int32_t Value) = 0;      // 25: mesh points on the line
  virtual std::int32_t get_BodySite_Data(std::int32_t Index) = 0;  // 26
  virtual void put_BodySite_Data(std::int32_t Index, std::int32_t Value) = 0;  // 27

 protected:
  ~I2DGenLinie() = default;
};

// A region (slots 26 to 36 after the 23 base methods).
struct I2DGenOblast : sorter2d::I2DBaseOblast {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{A001DD90-30E5-11D2-9D3F-000000000000}");
    return id;
  }
  virtual T2DGenTypOblasti get_TypOblasti() = 0;                // 26
  virtual T2DGenTypSite get_TypSite() = 0;                      // 27
  virtual T2DGenSchemaOblasti get_ZadaneSchemaSite() = 0;       // 28
  virtual T2DGenSchemaOblasti get_VysledneSchemaSite() = 0;     // 29
  virtual void put_VysledneSchemaSite(T2DGenSchemaOblasti Value) = 0;  // 30
  virtual VARIANT_BOOL get_Smoothing() = 0;                     // 31
  virtual double get_Sit_Delka() = 0;                           // 32
  virtual std::int32_t get_PrvkySite_Pocet() = 0;               // 33
  virtual void put_PrvkySite_Pocet(std::int32_t Value) = 0;     // 34
  virtual std::int32_t get_PrvkySite_Data(std::int32_t Index) = 0;  // 35
  virtual void put_PrvkySite_Data(std::int32_t Index, std::int32_t Value) = 0;  // 36

 protected:
  ~I2DGenOblast() = default;
};

// The whole model and the mesh handed back (slots 12 to 36 after the 9 base methods).
struct I2DGenData : sorter2d::I2DBaseData {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{A001DD92-30E5-11D2-9D3F-000000000000}");
    return id;
  }
  virtual VARIANT_BOOL get_Smoothing() = 0;     // 12
  virtual VARIANT_BOOL get_Renumbering() = 0;   // 13
  // 14 to 16: the objects are not counted for the generator, which neither keeps nor releases
  // them; a valid object is expected for every index below the matching count.
  virtual HRESULT get_GenUzly_Data(std::int32_t Index, I2DGenUzel** Uzel) = 0;
  virtual HRESULT get_GenLinie_Data(std::int32_t Index, I2DGenLinie** Linie) = 0;
  virtual HRESULT get_GenOblasti_Data(std::int32_t Index, I2DGenOblast** Oblast) = 0;
  virtual std::int32_t get_BodySite_Pocet() = 0;                            // 17
  virtual void put_BodySite_Pocet(std::int32_t Value) = 0;                  // 18
  virtual double get_BodySite_Data_X(std::int32_t Index) = 0;               // 19
  virtual void put_BodySite_Data_X(std::int32_t Index, double Value) = 0;   // 20
  virtual double get_BodySite_Data_Y(std::int32_t Index) = 0;               // 21
  virtual void put_BodySite_Data_Y(std::int32_t Index, double Value) = 0;   // 22
  virtual std::int32_t get_PrvkySite_Pocet() = 0;                           // 23
  virtual void put_PrvkySite_Pocet(std::int32_t Value) = 0;                 // 24
  virtual std::int32_t get_PrvkySite_Data_Bod1(std::int32_t Index) = 0;     // 25
  virtual void put_PrvkySite_Data_Bod1(std::int32_t Index, std::int32_t Value) = 0;  // 26
  virtual std::int32_t get_PrvkySite_Data_Bod2(std::int32_t Index) = 0;     // 27
  virtual void put_PrvkySite_Data_Bod2(std::int32_t Index, std::int32_t Value) = 0;  // 28
  virtual std::int32_t get_PrvkySite_Data_Bod3(std::int32_t Index) = 0;     // 29
  virtual void put_PrvkySite_Data_Bod3(std::int32_t Index, std::int32_t Value) = 0;  // 30
  virtual std::int32_t get_PrvkySite_Data_Bod4(std::int32_t Index) = 0;     // 31: -1 triangle
  virtual void put_PrvkySite_Data_Bod4(std::int32_t Index, std::int32_t Value) = 0;  // 32
  // 33, 34: the element's region as a 0-based count among the regions to be meshed.
  virtual std::int32_t get_PrvkySite_Data_Makroprvek(std::int32_t Index) = 0;
  virtual void put_PrvkySite_Data_Makroprvek(std::int32_t Index, std::int32_t Value) = 0;
  virtual VARIANT_BOOL get_Generovano() = 0;                                // 35
  virtual void put_Generovano(VARIANT_BOOL Value) = 0;                      // 36

 protected:
  ~I2DGenData() = default;
};

// The generator (class Velt2DGenerator).
struct IVelt2DGenerator : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{119C1E0D-3A05-11D2-9D4F-000000000000}");
    return id;
  }
  virtual std::int32_t Generuj() = 0;                        // 3: 0 or a negative error code
  virtual void Dump(report::IVeltVystup* Vystup) = 0;        // 4: does nothing
  virtual I2DGenData* get_Data() = 0;                        // 5
  virtual void put_Data(I2DGenData* Value) = 0;              // 6
  virtual I2DGenProgress* get_Progress() = 0;                // 7
  virtual void put_Progress(I2DGenProgress* Value) = 0;      // 8
  virtual std::int32_t get_ErrInfo1() = 0;                   // 9
  virtual std::int32_t get_ErrInfo2() = 0;                   // 10

 protected:
  ~IVelt2DGenerator() = default;
};

// The mesh whose nodes the optimizer renumbers, implemented by the caller.
struct IVeltOptimizerData : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{558194BE-F362-469F-A7F5-06A2F99739BB}");
    return id;
  }
  virtual std::int32_t get_Node_Count() = 0;                                        // 3
  virtual std::int32_t get_Element_Count() = 0;                                     // 4
  virtual std::int32_t get_Element_NodeCount(std::int32_t ElementIndex) = 0;        // 5
  virtual std::int32_t get_Element_Node(std::int32_t ElementIndex, std::int32_t NodeIndex) = 0;  // 6
  virtual void Node_Renumber(std::int32_t OldNumber, std::int32_t NewNumber) = 0;   // 7

 protected:
  ~IVeltOptimizerData() = default;
};

// The node renumbering (class VeltOptimizer).
struct IVeltOptimizer : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{559240F0-4189-442D-99F0-B1A48B759C52}");
    return id;
  }
  virtual std::int32_t Optimize(double* Impr) = 0;              // 3
  virtual IVeltOptimizerData* get_Data() = 0;                   // 4
  virtual void put_Data(IVeltOptimizerData* Value) = 0;         // 5
  virtual I2DGenProgress* get_Progress() = 0;                   // 6
  virtual void put_Progress(I2DGenProgress* Value) = 0;         // 7

 protected:
  ~IVeltOptimizer() = default;
};

}  // namespace velt::meshgen
