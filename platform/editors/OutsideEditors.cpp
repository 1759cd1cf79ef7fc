/*
 * Makes the material, steel-section and concrete-section editors and the DXF reader creatable by
 * class id in the module's class table. A factory template builds the objects, and one module-wide
 * holder keeps the registration cookies and revokes them when it is destroyed. The section editors
 * do no editing themselves: each creation method hands its section kind to the installed chooser
 * and turns the answer into a result code. RegisterOutsideEditorClasses must run before a class is
 * asked for, while the chooser may be installed later, as it is looked up on each call.
 */
#include "OutsideEditors.h"

#include "ModuleStatic.h"

#include "ComCreate.h"
#include "ComObject.h"
#include "ComPtr.h"
#include "DXFReader.h"
#include "SectionChoosers.h"

#include <type_traits>
#include <vector>

namespace velt::editors {

// The ids are function-local statics, built on first use, so they do not depend on the order in
// which source files are initialised.
const IID& IVeltMaterialEditor::iid() {
  static const IID id = com::MakeGuid("{FA019601-9E3C-11D2-8D93-9356F01B3C3B}");
  return id;
}
const IID& IVeltMaterialEditorEx::iid() {
  static const IID id = com::MakeGuid("{EFDB2C51-3922-11D4-A5C6-00304F035C51}");
  return id;
}
const IID& IVeltSteelSectionEditor::iid() {
  static const IID id = com::MakeGuid("{B8D50E04-B3C7-11D2-8D94-D4727B1F1F47}");
  return id;
}
const IID& IVeltSteelSectionEditorEx::iid() {
  static const IID id = com::MakeGuid("{588B3150-DDFB-11D3-A4F3-000000000000}");
  return id;
}
const IID& IVeltConcreteSectionEditor::iid() {
  static const IID id = com::MakeGuid("{E0CDAC81-CD01-11D3-A4E3-000000000000}");
  return id;
}

const com::CLSID& MaterialEditorClassId() {
  static const com::CLSID id = com::MakeGuid("{FA019603-9E3C-11D2-8D93-9356F01B3C3B}");
  return id;
}
const com::CLSID& SteelSectionEditorClassId() {
  static const com::CLSID id = com::MakeGuid("{B8D50E06-B3C7-11D2-8D94-D4727B1F1F47}");
  return id;
}
const com::CLSID& ConcreteSectionEditorClassId() {
  static const com::CLSID id = com::MakeGuid("{E0CDAC83-CD01-11D3-A4E3-000000000000}");
  return id;
}

namespace {

// Adds no operations; it answers to its two interface ids and supplies the common COM methods.
class MaterialEditor final
    : public com::ComObject<MaterialEditor, IVeltMaterialEditor, IVeltMaterialEditorEx> {};
// A new section from the installed chooser of its kind.
HRESULT ChooseNewSection(SectionKind Kind, IPrurez_Base** Section) {
  if (!Section) return com::E_POINTER;
  *Section = nullptr;
  const SectionChooser& chooser = InstalledSectionChooser();
  // Calling an empty std::function would throw, so a missing chooser is answered as a result code.
  if (!chooser) return com::E_NOTIMPL;
  com::ComPtr<IPrurez_Base> made = chooser(Kind);
  // S_FALSE counts as success, so a caller testing only for failure must also check Section, which
  // is null here.
  if (!made) return com::S_FALSE;
  *Section = made.Detach();
  return com::S_OK;
}

class SteelSectionEditor final
    : public com::ComObject<SteelSectionEditor, IVeltSteelSectionEditor,
                            IVeltSteelSectionEditorEx> {
 public:
  // The lists and the integer are not passed on: the chooser learns only the kind.
  HRESULT NewRolledSection(const std::vector<std::int32_t>&, const std::vector<std::int32_t>&, std::int32_t,
                           IPrurez_Base** Section) override {
    return ChooseNewSection(SectionKind::Rolled, Section);
  }
  HRESULT NewWeldedSection(const std::vector<std::int32_t>&, IPrurez_Base** Section) override {
    return ChooseNewSection(SectionKind::Welded, Section);
  }
  HRESULT NewCompositeSection(const std::vector<std::int32_t>&, const std::vector<std::int32_t>&, std::int32_t,
                              IPrurez_Base** Section) override {
    return ChooseNewSection(SectionKind::Composite, Section);
  }
};
class ConcreteSectionEditor final
    : public com::ComObject<ConcreteSectionEditor, IVeltConcreteSectionEditor> {
 public:
  HRESULT NewConcreteSection(const std::vector<std::int32_t>&, IPrurez_Base** Section) override {
    return ChooseNewSection(SectionKind::Concrete, Section);
  }
};

// The reader's class object: its class lives in platform/dxf, which makes it.
class DxfReaderMaker {
 public:
  static com::ComPtr<dxf::IPirellReader> Make() { return dxf::NewPirellReader(); }
};

template <class T>
class EditorFactory final : public com::ComObject<EditorFactory<T>, com::IClassFactory> {
 public:
  HRESULT CreateInstance(com::IUnknown* outer, const IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    // An outer object is refused because these classes cannot be made as part of another one.
    if (outer) return com::CLASS_E_NOAGGREGATION;
    // The choice must be made at compile time: DxfReaderMaker has no QueryInterface, so the other
    // branch would not compile for it.
    if constexpr (std::is_same_v<T, DxfReaderMaker>) {
      return T::Make()->QueryInterface(iid, object);
    } else {
      // Holds the object during the query. If the interface is refused, the object is freed on
      // return; otherwise the caller's reference keeps it alive.
      com::ComPtr<T> made(new T);
      return made->QueryInterface(iid, object);
    }
  }
  HRESULT LockServer(bool) override { return com::S_OK; }
};

// The registrations of this module, revoked among the module's last acts, before its class table
// goes (a C++ static holder would be destroyed only after the table when the module unloads).
class Registrations {
 public:
  Registrations() = default;
  // A copy would revoke the same cookies a second time.
  Registrations(const Registrations&) = delete;
  Registrations& operator=(const Registrations&) = delete;
  ~Registrations() {
    for (com::ULONG cookie : cookies_) com::CoRevokeClassObject(cookie);
  }
  void Keep(com::ULONG cookie) { cookies_.push_back(cookie); }

 private:
  std::vector<com::ULONG> cookies_;
};

template <class T>
void Add(const com::CLSID& clsid) {
  // The temporary pointer lets go of the factory at the end of the statement, after which the
  // table's reference keeps it alive.
  const com::ULONG cookie =
      com::CoRegisterClassObject(clsid, com::ComPtr<com::IClassFactory>(new EditorFactory<T>).Get());
  // Made after the class table (which the registration made), so freed before it.
  ModuleStatic<Registrations>().Keep(cookie);
}

}  // namespace

void RegisterOutsideEditorClasses() {
  // The initialiser of a static local runs once, which keeps repeated calls from registering the
  // classes again.
  static const bool registered = [] {
    Add<MaterialEditor>(MaterialEditorClassId());
    Add<SteelSectionEditor>(SteelSectionEditorClassId());
    Add<ConcreteSectionEditor>(ConcreteSectionEditorClassId());
    Add<DxfReaderMaker>(dxf::PirellReaderClassId());
    return true;
  }();
  (void)registered;
}

}  // namespace velt::editors
