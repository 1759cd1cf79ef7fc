#pragma once
// The upper part of the plate model's report tree: the root with its three folders (input data,
// results, design), the input-data leaves and the design branch. The root is what the model keeps
// in its data file; the results folder's places are filled by the result families (see
// SetResultPlace).
//
// Stream versions: root 3 (0 to 3 read), input-data folder 3, results folder 3, the rest 0.
// Main thread only.

#include "DS_Vystupy.h"

// The text bases of the tree's report units (global: the program module's unit list names them).
extern std::int32_t DSVystupyTextBase;
extern std::int32_t DSVystupSuppTextBase;
extern std::int32_t DSVystupyDimTextBase;

namespace velt::plate {

// The report units of the tree, the input data and the design tables, and their text bases.
inline constexpr char kVystupyTextUnit[] = "OBI_DS_VYSTUPY_PAS";
inline constexpr char kVystupSuppTextUnit[] = "OBI_DS_VYSTUP_SUPP_PAS";
inline constexpr char kVystupyDimTextUnit[] = "OBI_DS_VYSTUPY_DIM_PAS";
inline constexpr char kVystupyUnit[] = "DS_Vystupy";

// Text N of the tree's own unit.
inline std::string VystupyText(std::int32_t N) { return UnitText(DSVystupyTextBase, N); }

// A leaf of the input data: caption and stored layout (version 0, the tick).
#define VELT_PLATE_LEAF(Name, CaptionText)               \
  class Name : public TDSVystup {                         \
    VELT_CLASS(Name)                                      \
    std::string Caption() const override { return CaptionText; } \
    void Write(report::IVeltVystup& Output) const override; \
  };

VELT_PLATE_LEAF(TDSObecnaDataVystupy, "Obecná data")
VELT_PLATE_LEAF(TDSStycnikyVystupy, "Styčníky")
VELT_PLATE_LEAF(TDSLinieVystupy, "Linie")
VELT_PLATE_LEAF(TDSMakroprvkyVystupy, "Makroprvky")
VELT_PLATE_LEAF(TDSOtvoryVystupy, "Otvory")
VELT_PLATE_LEAF(TDSZatezovaciStavyVystupy, "Zatěžovací stavy")
VELT_PLATE_LEAF(TDSKombinaceVystupy, "Kombinace")

// ---- The design branch ----

VELT_PLATE_LEAF(TDSDataDimenzovaniVystupy, "Vstupní data")

// A design leaf with its default tick.
#define VELT_PLATE_DIM_LEAF(Name, CaptionText, Default)                 \
  class Name : public TDSVystup {                                        \
    VELT_CLASS(Name)                                                     \
    std::string Caption() const override { return CaptionText; }         \
    bool DefaultSelected() const override { return Default; }            \
    void Write(report::IVeltVystup& Output) const override;              \
  };

VELT_PLATE_DIM_LEAF(TDSDimVnSilyVUzlechVystupy, "V uzlech sítě", false)
VELT_PLATE_DIM_LEAF(TDSDimVnSilyVRastruVystupy, "V bodech rastru", true)
VELT_PLATE_DIM_LEAF(TDSDimVyztuzVUzlechVystupy, "V uzlech sítě", false)
VELT_PLATE_DIM_LEAF(TDSDimVyztuzVRastruVystupy, "V bodech rastru", true)

#undef VELT_PLATE_DIM_LEAF
#undef VELT_PLATE_LEAF

// The design internal forces: at mesh nodes and at raster points.
class TDSDimVnitrniSilyVystupy : public TDSVystup {
  VELT_CLASS(TDSDimVnitrniSilyVystupy)
  std::string Caption() const override { return "Vnitřní síly"; }
  bool DefaultSelected() const override { return false; }
  std::vector<TSectionPlace> Places() const override;
  bool HasFolderOption() const override { return true; }
};

// The required reinforcement: at mesh nodes and at raster points.
class TDSDimVyztuzVystupy : public TDSVystup {
  VELT_CLASS(TDSDimVyztuzVystupy)
  std::string Caption() const override { return "Výztuž"; }
  std::vector<TSectionPlace> Places() const override;
  bool HasFolderOption() const override { return true; }
};

// The design results: a text of its own and, once the design is computed, its two folders (its
// count follows the model: 2 then, else 0).
class TDSDimenzovaniVystupy : public TDSVystup {
  VELT_CLASS(TDSDimenzovaniVystupy)
  std::string Caption() const override { return "Výsledky"; }
  std::vector<TSectionPlace> Places() const override;
  std::int32_t ChildCount() const override;
  bool Writes() const override { return true; }
  void Write(report::IVeltVystup& Output) const override;
};

// The design folder: the design data always, the results once computed. Its defaults reach its
// two children.
class TDSDimenzaceVystupy : public TDSVystup {
  VELT_CLASS(TDSDimenzaceVystupy)
  std::string Caption() const override { return "Dimenzování"; }
  std::vector<TSectionPlace> Places() const override;
  bool Offered(std::int32_t Index) const override;
  void SetDefaults() override;
};

// ---- The input data and the results ----

// Input data: general data always; nodes, lines, macro-elements, openings, load cases and
// combinations while the model holds any. A version-2 stream holds one more object after the
// seven children, which is dropped.
class TDSVstupniDataVystupy : public TDSVystup {
  VELT_CLASS(TDSVstupniDataVystupy)
  std::string Caption() const override { return "Vstupní údaje"; }
  std::int32_t StreamVersion() const override { return 3; }
  std::vector<TSectionPlace> Places() const override;
  bool Offered(std::int32_t Index) const override;

 protected:
  void LoadChildren(TStream& Stream, std::int32_t Version, std::int32_t Context) override;
};

// Results: offered only while the model is analysed (State 3); beam internal forces only with a
// beam line, contact stress only with a macro-element on subsoil. Version 0 streams hold only
// deformations, internal forces and reactions; a version-2 stream one more object after the six.
class TDSVysledkyVystupy : public TDSVystup {
  VELT_CLASS(TDSVysledkyVystupy)
  std::string Caption() const override { return "Výsledky"; }
  std::int32_t StreamVersion() const override { return 3; }
  std::vector<TSectionPlace> Places() const override { return ResultPlaces(); }
  bool Offered(std::int32_t Index) const override;

 protected:
  void LoadChildren(TStream& Stream, std::int32_t Version, std::int32_t Context) override;
};

// The root: no node of its own, three folders. Versions 0 and 1 stored no tick and no version of
// the root (the folders follow the base level at once): input data only (0), or input data and
// results (1); version 2 lacked the design folder.
class TDSTextoveVystupy : public TDSVystup {
  VELT_CLASS(TDSTextoveVystupy)
  std::int32_t StreamVersion() const override { return 3; }
  std::vector<TSectionPlace> Places() const override;
  bool Offered(std::int32_t Index) const override;
  bool IsNode() const override { return false; }
  void Load(TStream& Stream, std::int32_t Context) override;
};

}  // namespace velt::plate
