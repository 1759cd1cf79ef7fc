#pragma once
// What every section of the plate model's report tree has in common, and the output helpers that
// every table shares.
//
// A section is a small stored object: its tick (Selected) and, for a folder, its children in fixed
// places. It reports on a model it does not own (Model, not stored; the model points the whole
// tree at itself after reading). It answers the report document's interfaces by its kind: a node
// (IVystupNode: tick, caption), a folder (IVystupFolder: a fixed count of places, nil for a place
// not offered now), a writer (IProvideVypis) and a folder that asks to be shown open
// (IVystupFolderOption, always false). Every operation answers E_UNEXPECTED when anything inside
// it raises; reference counting is inert (the owner alone frees a section).
//
// Stored layout of every section: the object's class name and base level, the class's version
// (int32), the tick (Boolean), then its children in place order, a nil child as "NIL".
//
// Main thread only.

#include "FClasses.h"
#include "PhysUnits.h"
#include "VeltVystup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velt::plate {

class TDSData;
class TDSVystup;

// Makes a section for a model, with its children and at its defaults.
using TSectionMaker = std::unique_ptr<TDSVystup> (*)(TDSData* Model);

// One child place of a folder: the class stored there (a read child must be of it) and how a fresh
// one is made. A place with no class holds nothing yet.
struct TSectionPlace {
  TVeltClass Class = nullptr;
  TSectionMaker Make = nullptr;
};

template <class T>
std::unique_ptr<TDSVystup> MakeSection(TDSData* Model);

class TDSVystup : public TVeltObject,
                  public report::IReportItem,
                  public report::IReportChildren,
                  public report::IProvideVypis,
                  public report::IVystupFolderOption {
  VELT_CLASS(TDSVystup)
  TDSVystup() = default;
  ~TDSVystup() override;

  // Makes a section of class T for the model: every child made at once, then the defaults.
  template <class T>
  static std::unique_ptr<T> Create(TDSData* AModel) {
    auto section = std::make_unique<T>();
    section->Model = AModel;
    section->CreateChildren();
    section->SetDefaults();
    return section;
  }

  bool Selected = true;
  TDSData* Model = nullptr;  // not owned, not stored
  std::vector<std::unique_ptr<TDSVystup>> Children;

  // The class's default tick; SetDefaults gives it (a folder may pass it down).
  virtual void SetDefaults() { Selected = DefaultSelected(); }
  // The model of the section and of every child below it.
  virtual void SetModel(TDSData* AModel);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The child in place Index when it is offered now, else nil (also outside the places).
  TDSVystup* OfferedChild(std::int32_t Index) const;
  // The section's own text into the output; raises on a failed output call.
  virtual void Write(report::IVeltVystup& Output) const;

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  com::ULONG Release() override { return TVeltObject::Release(); }
  com::IUnknown* Unknown() { return static_cast<TVeltObject*>(this); }

  // IVystupNode
  com::HRESULT GetPrinted(std::int16_t* Printed) override;
  com::HRESULT SetPrinted(std::int16_t Printed) override;
  com::HRESULT GetSubCount(std::int32_t* Tag) override;
  com::HRESULT GetTitle(std::string* Title) override;
  // IVystupFolder
  com::HRESULT GetCount(std::int32_t* Count) override;
  com::HRESULT GetItem(std::int32_t Index, com::IUnknown** Item) override;
  // IProvideVypis
  com::HRESULT WriteVypis(report::IVeltVystup* Output, std::int32_t Reserved) override;
  // IVystupFolderOption
  com::HRESULT GetFolderOption(std::int16_t* Option) override;

  // ---- What a class says of itself ----
  // The section's caption in the report tree (empty for the root).
  virtual std::string Caption() const { return {}; }
  // The stream version that Store writes and the highest that Load accepts.
  virtual std::int32_t StreamVersion() const { return 0; }
  virtual bool DefaultSelected() const { return true; }
  // The child places, in index order (none for a leaf).
  virtual std::vector<TSectionPlace> Places() const { return {}; }
  // The count the folder answers: by default its places.
  virtual std::int32_t ChildCount() const;
  // Whether the child in place Index is offered now (the model as it is at the call).
  virtual bool Offered(std::int32_t Index) const;
  // The interfaces answered: every section but the root is a node; a section with places is a
  // folder; a section that writes a text is a writer.
  virtual bool IsNode() const { return true; }
  virtual bool IsFolder() const { return !Places().empty(); }
  virtual bool Writes() const { return !IsFolder(); }
  virtual bool HasFolderOption() const { return false; }

 protected:
  // Every child made at once for the model, one per place.
  void CreateChildren();
  // What Load reads after the tick: by default one child per place.
  virtual void LoadChildren(TStream& Stream, std::int32_t Version, std::int32_t Context);
  // One child for place Index read from the stream (nil for "NIL"); a class other than the
  // place's is a read error.
  std::unique_ptr<TDSVystup> ReadChild(TStream& Stream, std::int32_t Index, std::int32_t Context) const;
  // A fresh child for place Index, at its defaults, with the section's model.
  std::unique_ptr<TDSVystup> FreshChild(std::int32_t Index) const;
  // A stored object that an older layout holds and this one no longer keeps: read and dropped.
  static void SkipObject(TStream& Stream, std::int32_t Context);
};

template <class T>
std::unique_ptr<TDSVystup> MakeSection(TDSData* Model) {
  return TDSVystup::Create<T>(Model);
}

// The place of class T, made by MakeSection<T>.
template <class T>
TSectionPlace PlaceOf() {
  return {T::StaticClass(), &MakeSection<T>};
}

// ---- Output helpers ----

// The screen's pixels per inch that the font sizes are scaled by (96 unless a window sets it).
std::function<int()>& ScreenPixelsPerInch();

// Every call on the output is checked: a failed one raises at once (com::ComError).
void AddText(report::IVeltVystup& Output, const std::string& Text);
void AddLine(report::IVeltVystup& Output, const std::string& Text = {});
// Size 10 scaled to the screen, black, every style off.
void ResetTextStyle(report::IVeltVystup& Output);
// The table's title: heading style, size 11 scaled, blue, title style, then back to the plain
// style.
void WriteSectionTitle(report::IVeltVystup& Output, const std::string& Title);

// Text in a field of Width characters (UTF-8, characters counted, not bytes). A backslash escape
// (the backslash and the character after it, not counting the last character) takes no room: the
// field grows by two per escape. A text as long as the field or longer is cut to the field.
std::string AlignRight(const std::string& Text, std::int32_t Width);
std::string AlignLeft(const std::string& Text, std::int32_t Width);
// Centred, without the escape rule: P = round-half-up of (Width - length) / 2 blanks on each side,
// then cut to Width characters.
std::string AlignCenter(const std::string& Text, std::int32_t Width);
// The number of characters of a UTF-8 text.
std::int32_t CharCount(const std::string& Text);

// A value in the float format of the unit object (trimmed unless Trim is false); without a unit
// two decimals.
std::string FormatIn(units::IFU_Base* Unit, double Value, bool Trim = true);
// The unit object's symbol, for a quantity raised to Power when the unit has powers ("" without a
// unit).
std::string SymbolOf(units::IFU_Base* Unit, std::int32_t Power = 1);

// Text N of a report unit whose base is Base.
std::string UnitText(std::int32_t Base, std::int32_t N);
// A text with places ("%s", "%d", ...) filled in order with the values, never handed to a
// formatter ("%%" is a percent sign).
std::string FillText(const std::string& Text, const std::vector<std::string>& Values);

// ---- Registration ----

// Registers every class of the report tree that reading must rebuild (the result families'
// through InstallPlateResultFamilies), points new models at a fresh tree and read models' trees
// at their model. Runs once, also at start-up of any program that links the tree; later calls do
// nothing.
void InstallPlateReport();

// The six places of the results folder: 0 deformations, 1 internal forces, 2 principal internal
// forces, 3 beam internal forces, 4 reactions, 5 contact stress. A place nobody set holds nothing
// (stored "NIL", never offered).
void SetResultPlace(std::int32_t Place, TSectionPlace Section);
const std::vector<TSectionPlace>& ResultPlaces();
// Registers the result families' classes and places; InstallPlateReport calls it once.
void InstallPlateResultFamilies();

}  // namespace velt::plate
