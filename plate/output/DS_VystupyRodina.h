#pragma once
// The shape that the deformation, internal-force and principal internal-force branches of the
// plate report share: a family folder with a load-case folder, a combination folder and an
// envelope folder; the first two hold a node table, a raster table and an extremes table, the
// envelope folder a node table and a raster table. The family folder offers the combination and
// envelope folders only while the model has combinations.
//
// Stored layouts (as every section): family and load-case / combination folders version 1 (their
// version 0 held only the first two children, the third is made fresh), envelope folder and leaves
// version 0. Defaults: envelope folder and node tables unticked, the rest ticked.
//
// Main thread only.

#include "DS_Vystupy.h"
#include "DS_VystupyBloky.h"

#include <initializer_list>
#include <utility>

namespace velt::plate {

// The three tables of a family.
struct TResultTables {
  void (*Nodes)(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) = nullptr;
  void (*Raster)(report::IVeltVystup& Out, const TDSData& Model, TResultSource Source) = nullptr;
  void (*Extremes)(report::IVeltVystup& Out, const TDSData& Model, bool Combinations) = nullptr;
};

enum class TResultTable { Nodes, Raster, Extremes };

// A leaf: one table of one source.
class TDSResultLeaf : public TDSVystup {
  VELT_CLASS(TDSResultLeaf)
  std::string Caption() const override;
  bool DefaultSelected() const override { return Table() != TResultTable::Nodes; }
  void Write(report::IVeltVystup& Output) const override;

 protected:
  virtual const TResultTables& Tables() const = 0;
  virtual TResultSource Source() const = 0;
  virtual TResultTable Table() const = 0;
};

// A folder whose version 0 held only its first two children.
class TDSResultFolder : public TDSVystup {
  VELT_CLASS(TDSResultFolder)
  std::int32_t StreamVersion() const override { return 1; }

 protected:
  void LoadChildren(TStream& Stream, std::int32_t Version, std::int32_t Context) override;
};

// The load-case or the combination folder of a family.
class TDSResultSourceFolder : public TDSResultFolder {
  VELT_CLASS(TDSResultSourceFolder)
  std::string Caption() const override;
  bool HasFolderOption() const override { return true; }

 protected:
  virtual TResultSource Source() const = 0;
};

// The envelope folder of a family.
class TDSResultEnvelopeFolder : public TDSVystup {
  VELT_CLASS(TDSResultEnvelopeFolder)
  std::string Caption() const override { return "Obálky kombinací"; }
  bool DefaultSelected() const override { return false; }
  bool HasFolderOption() const override { return true; }
};

// The family folder.
class TDSResultFamilyFolder : public TDSResultFolder {
  VELT_CLASS(TDSResultFamilyFolder)
  bool Offered(std::int32_t Index) const override;
};

// "Od zatěžovacích stavů", "Od kombinací" or "Obálky kombinací".
std::string SourceCaption(TResultSource Source);

// A leaf that writes the one table of its source.
class TDSSourceLeaf : public TDSVystup {
  VELT_CLASS(TDSSourceLeaf)
  std::string Caption() const override { return SourceCaption(Source()); }
  bool DefaultSelected() const override { return Source() != TResultSource::Envelopes; }
  void Write(report::IVeltVystup& Output) const override;

 protected:
  virtual TResultSource Source() const = 0;
  virtual void WriteTable(report::IVeltVystup& Output, const TDSData& AModel) const = 0;
};

// A leaf of TDSSourceLeaf whose table is Writer(Output, Model, Source).
#define VELT_PLATE_SOURCE_LEAF(Name, SourceValue, Writer)                                                       \
  class Name : public velt::plate::TDSSourceLeaf {                                                              \
    VELT_CLASS(Name)                                                                                            \
   protected:                                                                                                   \
    velt::plate::TResultSource Source() const override { return velt::plate::TResultSource::SourceValue; }      \
    void WriteTable(velt::report::IVeltVystup& Output, const velt::plate::TDSData& AModel) const override {     \
      Writer(Output, AModel, Source());                                                                         \
    }                                                                                                           \
  };

// What a result branch's install does: registers its text unit and its classes for reading and
// puts its folders into their results places. Called once, from the report tree's install.
void InstallResultBranch(const char* TextUnit, std::int32_t* TextBase, std::initializer_list<TVeltClass> Classes,
                         std::initializer_list<std::pair<std::int32_t, TSectionPlace>> Places);

// Whether the model holds a combination.
bool HasCombinations(const TDSData* Model);

}  // namespace velt::plate

// A leaf class of a family: Tables() names the family's tables.
#define VELT_PLATE_RESULT_LEAF(Name, TablesFn, SourceValue, TableValue)                               \
  class Name : public velt::plate::TDSResultLeaf {                                                    \
    VELT_CLASS(Name)                                                                                  \
   protected:                                                                                         \
    const velt::plate::TResultTables& Tables() const override { return TablesFn(); }                  \
    velt::plate::TResultSource Source() const override { return velt::plate::TResultSource::SourceValue; } \
    velt::plate::TResultTable Table() const override { return velt::plate::TResultTable::TableValue; } \
  };

// A load-case or combination folder with its three leaves.
#define VELT_PLATE_RESULT_SOURCE_FOLDER(Name, SourceValue, Nodes, Raster, Extremes)                   \
  class Name : public velt::plate::TDSResultSourceFolder {                                            \
    VELT_CLASS(Name)                                                                                  \
    std::vector<velt::plate::TSectionPlace> Places() const override {                                 \
      return {velt::plate::PlaceOf<Nodes>(), velt::plate::PlaceOf<Raster>(), velt::plate::PlaceOf<Extremes>()}; \
    }                                                                                                 \
   protected:                                                                                         \
    velt::plate::TResultSource Source() const override { return velt::plate::TResultSource::SourceValue; } \
  };

#define VELT_PLATE_RESULT_ENVELOPE_FOLDER(Name, Nodes, Raster)                                         \
  class Name : public velt::plate::TDSResultEnvelopeFolder {                                          \
    VELT_CLASS(Name)                                                                                  \
    std::vector<velt::plate::TSectionPlace> Places() const override {                                 \
      return {velt::plate::PlaceOf<Nodes>(), velt::plate::PlaceOf<Raster>()};                         \
    }                                                                                                 \
  };

#define VELT_PLATE_RESULT_FAMILY_FOLDER(Name, CaptionText, LoadCases, Combinations, Envelopes)         \
  class Name : public velt::plate::TDSResultFamilyFolder {                                            \
    VELT_CLASS(Name)                                                                                  \
    std::string Caption() const override { return CaptionText; }                                      \
    std::vector<velt::plate::TSectionPlace> Places() const override {                                 \
      return {velt::plate::PlaceOf<LoadCases>(), velt::plate::PlaceOf<Combinations>(),                \
              velt::plate::PlaceOf<Envelopes>()};                                                     \
    }                                                                                                 \
  };

// The class references of a family's twelve classes named Prefix + the usual endings.
#define VELT_PLATE_DEFINE_RESULT_FAMILY(Prefix)                                      \
  VELT_DEFINE_CLASS(Prefix##ZSVUzlechVystupy, velt::plate::TDSResultLeaf)            \
  VELT_DEFINE_CLASS(Prefix##ZSVRastruVystupy, velt::plate::TDSResultLeaf)            \
  VELT_DEFINE_CLASS(Prefix##ZSExtremyVystupy, velt::plate::TDSResultLeaf)            \
  VELT_DEFINE_CLASS(Prefix##KoVUzlechVystupy, velt::plate::TDSResultLeaf)            \
  VELT_DEFINE_CLASS(Prefix##KoVRastruVystupy, velt::plate::TDSResultLeaf)            \
  VELT_DEFINE_CLASS(Prefix##KoExtremyVystupy, velt::plate::TDSResultLeaf)            \
  VELT_DEFINE_CLASS(Prefix##ObKoVUzlechVystupy, velt::plate::TDSResultLeaf)          \
  VELT_DEFINE_CLASS(Prefix##ObKoVRastruVystupy, velt::plate::TDSResultLeaf)          \
  VELT_DEFINE_CLASS(Prefix##ZSVystupy, velt::plate::TDSResultSourceFolder)           \
  VELT_DEFINE_CLASS(Prefix##KoVystupy, velt::plate::TDSResultSourceFolder)           \
  VELT_DEFINE_CLASS(Prefix##ObKoVystupy, velt::plate::TDSResultEnvelopeFolder)       \
  VELT_DEFINE_CLASS(Prefix##Vystupy, velt::plate::TDSResultFamilyFolder)


// The twelve classes of a family, for the registration.
#define VELT_PLATE_RESULT_FAMILY_CLASSES(Prefix)                                                                   \
  Prefix##ZSVUzlechVystupy::StaticClass(), Prefix##ZSVRastruVystupy::StaticClass(),                   \
      Prefix##ZSExtremyVystupy::StaticClass(), Prefix##KoVUzlechVystupy::StaticClass(),               \
      Prefix##KoVRastruVystupy::StaticClass(), Prefix##KoExtremyVystupy::StaticClass(),               \
      Prefix##ObKoVUzlechVystupy::StaticClass(), Prefix##ObKoVRastruVystupy::StaticClass(),           \
      Prefix##ZSVystupy::StaticClass(), Prefix##KoVystupy::StaticClass(), Prefix##ObKoVystupy::StaticClass(), \
      Prefix##Vystupy::StaticClass()


// The twelve classes of a family: Prefix + "Vystupy" is the family folder, Prefix + "ZS", "Ko"
// and "ObKo" + "Vystupy" its folders, and their leaves end in "VUzlechVystupy",
// "VRastruVystupy" and "ExtremyVystupy".
#define VELT_PLATE_RESULT_FAMILY(Prefix, TablesFn, CaptionText)                                        \
  VELT_PLATE_RESULT_LEAF(Prefix##ZSVUzlechVystupy, TablesFn, LoadCases, Nodes)                        \
  VELT_PLATE_RESULT_LEAF(Prefix##ZSVRastruVystupy, TablesFn, LoadCases, Raster)                       \
  VELT_PLATE_RESULT_LEAF(Prefix##ZSExtremyVystupy, TablesFn, LoadCases, Extremes)                     \
  VELT_PLATE_RESULT_LEAF(Prefix##KoVUzlechVystupy, TablesFn, Combinations, Nodes)                     \
  VELT_PLATE_RESULT_LEAF(Prefix##KoVRastruVystupy, TablesFn, Combinations, Raster)                    \
  VELT_PLATE_RESULT_LEAF(Prefix##KoExtremyVystupy, TablesFn, Combinations, Extremes)                  \
  VELT_PLATE_RESULT_LEAF(Prefix##ObKoVUzlechVystupy, TablesFn, Envelopes, Nodes)                      \
  VELT_PLATE_RESULT_LEAF(Prefix##ObKoVRastruVystupy, TablesFn, Envelopes, Raster)                     \
  VELT_PLATE_RESULT_SOURCE_FOLDER(Prefix##ZSVystupy, LoadCases, Prefix##ZSVUzlechVystupy,              \
                                  Prefix##ZSVRastruVystupy, Prefix##ZSExtremyVystupy)                 \
  VELT_PLATE_RESULT_SOURCE_FOLDER(Prefix##KoVystupy, Combinations, Prefix##KoVUzlechVystupy,           \
                                  Prefix##KoVRastruVystupy, Prefix##KoExtremyVystupy)                 \
  VELT_PLATE_RESULT_ENVELOPE_FOLDER(Prefix##ObKoVystupy, Prefix##ObKoVUzlechVystupy, Prefix##ObKoVRastruVystupy) \
  VELT_PLATE_RESULT_FAMILY_FOLDER(Prefix##Vystupy, CaptionText, Prefix##ZSVystupy, Prefix##KoVystupy,  \
                                  Prefix##ObKoVystupy)
