/*
 * Hands the selected beams of the current stage to an external design program. RunConcreteDesign
 * finds the program by its class id, and RunDesignProgram reads the program's material series.
 * CollectDesignMembers then wraps each selected beam of that series in a design member with its
 * section, material and internal forces. The finished collection goes to the program's driver
 * between InitializeDialog and FinishDialog. When no beam qualifies, no connection to the program
 * is made.
 */
#include "Brenzo_RunDim.h"

#include "Brenzo_Base.h"
#include "ComObject.h"
#include "KVMessage.h"
#include "MaterialCatalogue.h"
#include "String_Common.h"

#include <cstdio>
#include <vector>

namespace velt::fem {

// The GUID is parsed once, on the first call, and the same object is returned from then on.
// QueryInterface compares this value, so it has to equal the one the design program uses.
const com::IID& IVeltDimDilec::iid() {
  static const com::IID id = com::MakeGuid("{6050DC91-EEB4-11D4-A4F0-000000000000}");
  return id;
}
const com::IID& IVeltDimCollection::iid() {
  static const com::IID id = com::MakeGuid("{9029B7C1-B79C-11D2-AB10-98F321471DF5}");
  return id;
}
const com::IID& IVeltDimDriver::iid() {
  static const com::IID id = com::MakeGuid("{2D41A1C0-5E7B-4C1B-9E63-7A0B5C8D1F20}");
  return id;
}

// RunConcreteDesign compares this id with the ClassID of the registered programs.
const com::CLSID& ConcreteDesignClassId() {
  static const com::CLSID id = com::MakeGuid("{DCA6A260-F934-11D3-AB12-CAD56A8C0F75}");
  return id;
}

namespace {

void Information(const std::string& Text) { AppMessageDlg(Text, mkInformation, mbOK, 0, -1); }

// Replaces the first "%d" only and returns a text without one unchanged: "Prvek (%d)" with 3 gives
// "Prvek (3)".
std::string WithInt(const std::string& Fmt, std::int64_t N) {
  const std::size_t at = Fmt.find("%d");
  return at == std::string::npos ? Fmt : Fmt.substr(0, at) + std::to_string(N) + Fmt.substr(at + 2);
}
// Two nested calls fill two "%s" from left to right, as the inner call has already used up the
// first.
std::string WithString(const std::string& Fmt, const std::string& S) {
  const std::size_t at = Fmt.find("%s");
  return at == std::string::npos ? Fmt : Fmt.substr(0, at) + S + Fmt.substr(at + 2);
}

// The value of that name among the entry's extra values (names compared exactly); -1 without it
// or when it is no integer.
std::int32_t ProgramIntValue(const TVeltProgram& P, const std::string& Name) {
  // The first entry of that name decides, and null entries are skipped. A failed conversion is
  // turned into -1, so an unusable registration cannot stop the search for programs.
  for (const auto& v : P.Values)
    if (v && v->Name == Name) {
      try {
        return v->AsInteger();
      } catch (...) {
        return -1;
      }
    }
  return -1;
}

com::ComPtr<materials::IMaterialBase> MaterialOf(const TBrenzo_DediraPrvek& Beam) {
  com::ComPtr<materials::IMaterialBase> m;
  // The result stays empty both for a beam without material and for a material that does not offer
  // IMaterialBase; callers test only for empty.
  if (Beam.Material)
    Beam.Material->QueryInterface(materials::IMaterialBase::iid(), reinterpret_cast<void**>(m.Put()));
  return m;
}

std::int32_t MaterialSeries(const TBrenzo_DediraPrvek& Beam) {
  com::ComPtr<materials::IMaterialBase> m = MaterialOf(Beam);
  std::int32_t kind = -1;
  // -1 stands for "no series": there is no usable material, or it failed to tell its kind.
  if (!m || com::FAILED(m->GetKind(&kind))) return -1;
  return kind;
}

// One beam as the design program sees it. Section, material and forces are taken over by the two
// Assign methods, while the length is asked from the beam at every call. Document and beam are
// held by reference, so both must outlive the member.
class TDimPrvek final : public com::ComObject<TDimPrvek, IVeltDimDilec> {
 public:
  TDimPrvek(TBrenzoBase& Doc, TBrenzo_DediraPrvek& Beam) : Dokument(Doc), Dedira(Beam) {}

  com::HRESULT GetName(std::string* Name) override { return Out(Name, Nazev); }
  com::HRESULT SetName(const std::string& Name) override {
    Nazev = Name;
    return com::S_OK;
  }
  com::HRESULT GetLength(double* Length) override {
    if (!Length) return com::E_POINTER;
    *Length = Dedira.GetLength();
    return com::S_OK;
  }
  com::HRESULT GetSection(TDimSection* Section) override { return Out(Section, Prurez); }
  com::HRESULT GetMaterial(com::IUnknown** M) override {
    if (!M) return com::E_POINTER;
    *M = Material.Get();
    // The caller receives its own reference, as COM requires; a beam without usable material gives
    // null with success.
    if (*M) (*M)->AddRef();
    return com::S_OK;
  }
  com::HRESULT GetLoadCaseCount(std::int32_t* Count) override {
    if (!Count) return com::E_POINTER;
    *Count = static_cast<std::int32_t>(Pripady.size());
    return com::S_OK;
  }
  com::HRESULT GetLoadCase(std::int32_t Index, TDimLoadCase* Case) override {
    if (!Case) return com::E_POINTER;
    // AssignInternalForces makes at most one load case, so only index 0 can succeed, and only for
    // a beam with results.
    if (Index < 0 || Index >= static_cast<std::int32_t>(Pripady.size())) return com::E_INVALIDARG;
    *Case = Pripady[static_cast<std::size_t>(Index)];
    return com::S_OK;
  }
  // The two values, the text and the object are only kept and given back; nothing else in this
  // class reads them.
  com::HRESULT GetValue1(std::int32_t* V) override { return Out(V, Hodnota1); }
  com::HRESULT SetValue1(std::int32_t V) override { return Set(Hodnota1, V); }
  com::HRESULT GetText1(std::string* V) override { return Out(V, Text1); }
  com::HRESULT SetText1(const std::string& V) override { return Set(Text1, V); }
  com::HRESULT GetObject1(com::IUnknown** V) override {
    if (!V) return com::E_POINTER;
    *V = Objekt1.Get();
    if (*V) (*V)->AddRef();
    return com::S_OK;
  }
  com::HRESULT SetObject1(com::IUnknown* V) override {
    Objekt1 = V;
    return com::S_OK;
  }
  com::HRESULT GetValue2(std::int32_t* V) override { return Out(V, Hodnota2); }
  com::HRESULT SetValue2(std::int32_t V) override { return Set(Hodnota2, V); }
  com::HRESULT Unsupported(const std::string& Operation, std::string* Message) override {
    if (Message) *Message = "TBrenzoDimPrvek." + Operation + " - not supported";
    return com::E_NOTIMPL;
  }

  void AssignSection();
  void AssignInternalForces();

 private:
  template <class T>
  static com::HRESULT Out(T* Target, const T& Value) {
    if (!Target) return com::E_POINTER;
    *Target = Value;
    return com::S_OK;
  }
  template <class T>
  static com::HRESULT Set(T& Target, const T& Value) {
    Target = Value;
    return com::S_OK;
  }
  // Only the normal force (component 0) and the moment (component 3) are filled; the other
  // components keep their defaults.
  void AddForceSection(TDimLoadCase& Case, double X, std::int32_t Code, double N, double M) {
    TDimForceSection s;
    s.X = X;
    s.Code = Code;
    s.Components[0] = N;
    s.Components[3] = M;
    Case.Sections.push_back(s);
  }

  TBrenzoBase& Dokument;
  TBrenzo_DediraPrvek& Dedira;
  std::int32_t Hodnota1 = 0, Hodnota2 = 0;
  std::string Text1, Nazev;
  TDimSection Prurez;
  com::ComPtr<com::IUnknown> Material, Objekt1;
  std::vector<TDimLoadCase> Pripady;
};

void TDimPrvek::AssignSection() {
  // Starting from a fresh section keeps nothing of an earlier call. A rectangle gets its name and
  // dimensions; another type gets only its type number, and is marked as not present when the beam
  // has no section object.
  Prurez = TDimSection{};
  Prurez.Present = true;
  Prurez.TypPrurezu = Dedira.TypPrurezu;
  if (Dedira.TypPrurezu == TBrenzo_DediraPrvek::kObdelnik) {
    // A reinforced-concrete rectangle of the beam's width and height.
    Prurez.Name = "Obdélník";
    Prurez.Sirka = Dedira.Sirka;
    Prurez.Vyska = Dedira.Vyska;
  } else if (!Dedira.Prurez) {
    Prurez.Present = false;
  }
  // The material is passed on only when it offers IMaterialBase; otherwise GetMaterial reports
  // null.
  Material = nullptr;
  if (MaterialOf(Dedira)) Material = Dedira.Material;
}

// The element records of the stress analysis along the beam: its own, or, for a beam as entered,
// those of the stage's mesh beams made from it (which run as it runs), in their order.
std::vector<const TBrenzoVysledekPrvku*> BeamRecords(TBrenzoBase& Doc, const TBrenzo_DediraPrvek& Beam) {
  std::vector<const TBrenzoVysledekPrvku*> out;
  // Appends the records of one result vector, and nothing for a null one. The pointers are
  // borrowed, so they hold only as long as the results themselves.
  const auto take = [&](const TDataVector* Records) {
    for (std::int32_t i = 0; Records && i < Records->GetCount(); ++i)
      out.push_back(static_cast<const TBrenzoVysledekPrvku*>(Records->GetItem(Records->GetBaseIndex() + i)));
  };
  take(Beam.Vysledky[0].get());
  auto* stage = dynamic_cast<TBrenzoFaze*>(Doc.GetAktFaze());
  // Own records take precedence, so the mesh beams are searched only when the beam has none.
  if (!out.empty() || !stage || !stage->Dediray || !stage->DediraySit) return out;
  const TBrenzo_DediraPrvekList& entered = *stage->Dediray;
  // The beam is found by its address, and its index keeps the list's own numbering, which
  // IndexParent is compared with below. A beam that is not in the stage's entered list ends with
  // no records.
  std::int32_t index = -1;
  for (std::int32_t i = entered.GetBaseIndex(); i <= entered.GetLastIndex(); ++i)
    if (entered.GetItem(i) == &Beam) index = i;
  if (index < 0) return out;
  const TBrenzo_DediraPrvekList& mesh = *stage->DediraySit;
  for (std::int32_t i = mesh.GetBaseIndex(); i <= mesh.GetLastIndex(); ++i)
    if (mesh.GetItem(i)->IndexParent == index) take(mesh.GetItem(i)->Vysledky[0].get());
  return out;
}

void TDimPrvek::AssignInternalForces() {
  // Clearing first keeps a repeated call from adding a second load case. A beam without results
  // ends with no load case at all, and the mesh is not touched for it.
  Pripady.clear();
  const std::vector<const TBrenzoVysledekPrvku*> records = BeamRecords(Dokument, Dedira);
  if (records.empty()) return;
  TDimLoadCase loadCase;
  loadCase.Name = "Zatěžovací případ 1";
  const auto& nodes = Dokument.SitData->MeshNodes;
  auto node = [&](std::int32_t N) {
    // Checked before indexing, so a result that names a node outside the mesh ends in an internal
    // error and not in a read past the array.
    if (N < 0 || N >= static_cast<std::int32_t>(nodes.size())) RaiseInternalError(kRunDimUnit, 1);
    return nodes[static_cast<std::size_t>(N)];
  };
  // The forces in the convention the beam's report table prints them in.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TBrenzoVysledekPrvku& r = *records[i];
    const bool last = i + 1 == records.size();
    // Only the first record gives its start; after that each record gives its end, so n records
    // make n + 1 sections. Three elements of 2 m on a straight 6 m beam give sections at 0, 2, 4
    // and 6 m with codes 1, 3, 3 and 5. At an inner node the forces thus come from the element
    // that ends there.
    if (i == 0) {
      // The flag selects the element's end: false goes with UzelZac, true with UzelKon.
      const TBeamForces f = BeamForcesAt(r, false, 0, nodes);
      AddForceSection(loadCase, Dedira.GetLengthTo(node(r.UzelZac)), 1, f.N, f.M);
    }
    // A full circle ends where it starts: its last section lies at the whole length.
    const bool circleEnd = Dedira.GeometrickyTyp == TBrenzo_LinieBase::kKruznice && last;
    const double x = circleEnd ? Dedira.GetLength() : Dedira.GetLengthTo(node(r.UzelKon));
    const TBeamForces f = BeamForcesAt(r, true, 0, nodes);
    AddForceSection(loadCase, x, last ? 5 : 3, f.N, f.M);
  }
  Pripady.push_back(std::move(loadCase));
}

// The members handed over together. It holds counted references, so they live at least as long as
// the collection, and counts from 0, unlike the beam lists with their own base index.
class TDimCollection final : public com::ComObject<TDimCollection, IVeltDimCollection> {
 public:
  std::vector<com::ComPtr<IVeltDimDilec>> Items;
  com::HRESULT GetCount(std::int32_t* Count) override {
    if (!Count) return com::E_POINTER;
    *Count = static_cast<std::int32_t>(Items.size());
    return com::S_OK;
  }
  com::HRESULT GetItem(std::int32_t Index, IVeltDimDilec** Item) override {
    if (!Item) return com::E_POINTER;
    *Item = nullptr;
    // The result is already null at this point, so a caller that ignores the error holds no stray
    // pointer.
    if (Index < 0 || Index >= static_cast<std::int32_t>(Items.size())) return com::E_INVALIDARG;
    *Item = Items[static_cast<std::size_t>(Index)].Get();
    (*Item)->AddRef();
    return com::S_OK;
  }
};

}  // namespace

// Section and forces are taken at this moment; after a change to the beam or a new analysis a new
// member has to be made.
com::ComPtr<IVeltDimDilec> MakeDesignMember(TBrenzoBase& Doc, TBrenzo_DediraPrvek& Beam) {
  com::ComPtr<TDimPrvek> member(new TDimPrvek(Doc, Beam));
  member->AssignSection();
  member->AssignInternalForces();
  return com::ComPtr<IVeltDimDilec>(member.Get());
}

TVeltProgramList GetDesignPrograms(std::int32_t Series) {
  TVeltProgramList list = GetRegisteredPrograms(1, {0}, {});
  RemoveNotInstalled(list);
  // Running from the back keeps the indices still to come valid after an erase, and the test
  // before the decrement copes with an empty list. A program without the value "RadaMaterialu"
  // reads as -1 and so drops out for every real series.
  for (std::size_t i = list.size(); i-- > 0;)
    if (ProgramIntValue(*list[i], "RadaMaterialu") != Series) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  return list;
}

std::int32_t CollectDesignMembers(TBrenzoBase& Doc, std::int32_t Series,
                                  std::vector<com::ComPtr<IVeltDimDilec>>* Members, bool Diagnostics) {
  if (Diagnostics)
    Information(WithInt(Series == 3 ? "AvailableDimItems: hledané pro Beton (MatRada = %d)"
                                    : "AvailableDimItems: nehledané pro Beton (MatRada = %d)",
                        Series));
  auto* stage = dynamic_cast<TBrenzoFaze*>(Doc.GetAktFaze());
  // Without a current stage there is nothing to select from, so the count is 0.
  if (!stage) return 0;
  std::int32_t count = 0;
  TBrenzo_DediraPrvekList& beams = *stage->Dediray;
  for (std::int32_t i = beams.GetBaseIndex(); i <= beams.GetLastIndex(); ++i) {
    TBrenzo_DediraPrvek& beam = *beams.GetItem(i);
    // Both conditions must hold: the beam is marked as selected and its material belongs to the
    // wanted series.
    if (!(beam.PriznakyNosniku & TBrenzo_DediraPrvek::kVybran) || MaterialSeries(beam) != Series) continue;
    // Without Members the beams are only counted, which spares building sections and forces.
    if (Members) {
      com::ComPtr<IVeltDimDilec> member = MakeDesignMember(Doc, beam);
      // The number is the beam's place among all beams of the stage, counted from 1, not among the
      // selected ones: selecting the second and the fifth gives "Prvek (2)" and "Prvek (5)".
      const std::int32_t number = i - beams.GetBaseIndex() + 1;
      const std::string name = WithInt("Prvek (%d)", number);
      com::OleCheck(member->SetName(name));
      Members->push_back(member);
      if (Diagnostics)
        Information(WithString(WithInt("AvailableDimItems: přidán nosník číslo %d\r název dim. prvku: %s", number), name));
    }
    ++count;
  }
  return count;
}

void RunDesignProgram(TBrenzoBase& Doc, const TVeltProgram& Program, bool Diagnostics) {
  if (Diagnostics)
    Information(WithString(WithString("Dimenzační program:\r ProductName: %s\r InternalName: %s", Program.ProductName),
                           Program.AppName));
  std::int32_t series = ProgramIntValue(Program, "RadaMaterialu");
  if (series < 1 || series > 3) series = -1;
  com::ComPtr<TDimCollection> members(new TDimCollection);
  CollectDesignMembers(Doc, series, &members->Items, Diagnostics);
  // Leaving here, before CreateConnection, means that no dialog appears when nothing suitable is
  // selected.
  if (members->Items.empty()) return;

  com::ComPtr<IVeltDialogDriver> driver;
  Program.CreateConnection(driver);
  com::ComPtr<IVeltDimDriver> handOver;
  // Asked before InitializeDialog, so a driver that cannot take members fails while there is no
  // dialog to finish yet.
  com::OleCheck(driver->QueryInterface(IVeltDimDriver::iid(), reinterpret_cast<void**>(handOver.Put())));
  com::OleCheck(driver->InitializeDialog());
  // Once InitializeDialog has succeeded, FinishDialog must follow on every path. In the handler
  // its result is ignored so that the first error reaches the caller; on the normal path it is
  // checked.
  try {
    com::OleCheck(handOver->LoadObjects(2, members.Get()));
    std::int16_t confirmed = 0;
    com::OleCheck(driver->ExecuteDialog(nullptr, &confirmed));
  } catch (...) {
    driver->FinishDialog();
    throw;
  }
  com::OleCheck(driver->FinishDialog());
}

void RunConcreteDesign(TBrenzoBase& Doc, bool Diagnostics) {
  TVeltProgramList programs = GetDesignPrograms(3);
  if (Diagnostics) Information(WithInt("Počet dimenzačních programů pro beton: %d", static_cast<std::int64_t>(programs.size())));
  // The first program with the right class id is run and ends the function, so the message below
  // appears only when none of the concrete programs matches.
  for (const auto& p : programs)
    if (p->ClassID == ConcreteDesignClassId()) return RunDesignProgram(Doc, *p, Diagnostics);
  AppMessageDlg("Nebyl nalezen dimenzační program Kardun 2D", mkError, mbOK, 0, -1);
}

}  // namespace velt::fem
