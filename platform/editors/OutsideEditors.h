#pragma once
// The outside editors of the maker's components that the programs start once per process: the
// material editor and the steel and concrete cross-section editors; beside them the DXF reader
// (platform/dxf), which the importing programs start the same way. Here they are the
// objects behind their class ids and interface ids, which the start-up units create, share
// through the host and hand out; the editing itself belongs to whoever widens these interfaces.
//
// Every program module keeps its own class table, so each registers the editor classes in it
// (RegisterOutsideEditorClasses) before its start-up units run. Main thread only.

#include "Com.h"
#include "PrurezBase.h"

#include <cstdint>
#include <vector>

namespace velt::editors {

using com::HRESULT;
using com::IID;

// The material editor and its further interface.
struct IVeltMaterialEditor : com::IUnknown {
  static const IID& iid();

 protected:
  ~IVeltMaterialEditor() = default;
};
struct IVeltMaterialEditorEx : com::IUnknown {
  static const IID& iid();

 protected:
  ~IVeltMaterialEditorEx() = default;
};

// The steel cross-section editor and the further interface the beam dialogs use.
struct IVeltSteelSectionEditor : com::IUnknown {
  static const IID& iid();

 protected:
  ~IVeltSteelSectionEditor() = default;
};
// The section-creation operations open the editor's dialog for a new section and answer it in
// Section, or none (S_FALSE) when the user gave up; the lists and the integer say what the caller
// offers and are passed empty and 0 by the beam dialogs. They answer E_NOTIMPL while no chooser
// is installed (SectionChoosers.h).
struct IVeltSteelSectionEditorEx : com::IUnknown {
  static const IID& iid();
  virtual HRESULT NewRolledSection(const std::vector<std::int32_t>& List1, const std::vector<std::int32_t>& List2,
                                   std::int32_t Value, IPrurez_Base** Section) = 0;
  virtual HRESULT NewWeldedSection(const std::vector<std::int32_t>& List, IPrurez_Base** Section) = 0;
  virtual HRESULT NewCompositeSection(const std::vector<std::int32_t>& List1,
                                      const std::vector<std::int32_t>& List2, std::int32_t Value,
                                      IPrurez_Base** Section) = 0;

 protected:
  ~IVeltSteelSectionEditorEx() = default;
};

struct IVeltConcreteSectionEditor : com::IUnknown {
  static const IID& iid();
  virtual HRESULT NewConcreteSection(const std::vector<std::int32_t>& List, IPrurez_Base** Section) = 0;

 protected:
  ~IVeltConcreteSectionEditor() = default;
};

const com::CLSID& MaterialEditorClassId();
const com::CLSID& SteelSectionEditorClassId();
const com::CLSID& ConcreteSectionEditorClassId();

// Registers the three editor classes and the DXF reader's class in this module's class table
// (once; later calls do nothing).
void RegisterOutsideEditorClasses();

}  // namespace velt::editors
