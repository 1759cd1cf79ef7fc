// The result store of one frame analysis: topology, lists and the store's stream form.
#include "QSVyBase.h"

#include "Com.h"
#include "QSVyStream.h"
#include "WRStream.h"

#include <cstring>
#include <mutex>
#include <new>

namespace {

// Holds a frame model with its load cases and combinations, and saves and restores them. The build
// order is topology, then load cases, then combinations: combinations point at load cases, so they
// are created after them and freed before them. Nodes, members, systems, cases and combinations
// are numbered from 1, and the accessors raise on a number out of range. Load follows the same
// order, checking counts and node numbers before the arrays enter the store, because nested load
// cases and combinations look at their owner's topology while they read.
[[noreturn]] void Fail(int Number) { RaiseInternalError("QSVyBase_inc", Number); }

// Turns a number counted from 1 into a vector element: with 5 items, 1 gives Items[0] and 5 gives
// Items[4], while 0 and 6 raise an exception naming the kind of item in What.
template <class T>
T& At(std::vector<T>& Items, std::int32_t I, const char* What) {
  if (I < 1 || I > static_cast<std::int32_t>(Items.size()))
    throw EVeltException(std::string("Index mimo rozsah: ") + What + " " + std::to_string(I));
  return Items[static_cast<std::size_t>(I - 1)];
}

}  // namespace

namespace velt::frame {

// The form is a zero version, the number of tables, then for each table its capacity, its count
// and count entries of 12 bytes. Tables that were not made are written as a count of 0, which
// ReadPointTables turns back into Made = false.
void WritePointTables(TStream& Stream, const std::vector<PDelBody>& Tables, bool Made) {
  WriteInteger(Stream, 0);
  WriteInteger(Stream, Made ? static_cast<std::int32_t>(Tables.size()) : 0);
  if (!Made) return;
  for (const PDelBody& t : Tables) {
    // A missing table keeps its place as capacity 0 and count 0, so the tables after it keep their
    // positions.
    if (!t) {
      WriteInteger(Stream, 0);
      WriteInteger(Stream, 0);
      continue;
    }
    WriteInteger(Stream, t->Capacity);
    WriteInteger(Stream, t->Count);
    if (t->Count > 0) Stream.WriteBuffer(t->Items.data(), std::int64_t{t->Count} * 12);
  }
}

void ReadPointTables(TStream& Stream, std::vector<PDelBody>& Tables, bool& Made, std::int32_t Expected,
                     bool Checked) {
  if (ReadVersion(Stream, 0, "TDelBody") != 0) throw EReadError("Chyba čtení: chybná verze dat výsledků");
  // The 8 is the least a table can take in the stream: its capacity and its count, 4 bytes each.
  const std::int32_t n = ReadCount(Stream, 8, "body");
  if (Checked) CheckCount(n, Expected, true, "body");
  Tables.clear();
  Made = n > 0;
  Tables.resize(static_cast<std::size_t>(n));
  for (PDelBody& t : Tables) {
    const std::int32_t capacity = ReadInteger(Stream);
    const std::int32_t count = ReadCount(Stream, 12, "body");
    // The upper limit keeps the capacity in bytes within 32 bits: 178956970 entries of 12 bytes
    // are 2147483640, just under 0x7FFFFFFF. It also has to cover the count, so a capacity of 0
    // below implies that no entries follow.
    if (capacity < count || capacity > 0x7FFFFFFF / 12) throw EReadError("Chyba čtení: chybná kapacita bodů");
    // The pointer stays null, the counterpart of the two zeros written for a missing table.
    if (capacity == 0) continue;
    t = std::make_unique<TDelBodyBlok>();
    t->Capacity = capacity;
    t->Count = count;
    // Only the used entries take memory; the rest of the capacity is made when the list grows.
    t->Items.resize(static_cast<std::size_t>(count));
    if (count > 0) Stream.ReadBuffer(t->Items.data(), std::int64_t{count} * 12);
  }
}

}  // namespace velt::frame

using namespace velt::frame;

// ---- lists -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVypZatStavList, TCustomDataVector)
VELT_DEFINE_CLASS(TVypKombinaceList, TCustomDataVector)

TVypZatStavList::TVypZatStavList() : TCustomDataVector(static_cast<std::int32_t>(sizeof(void*))) {
  // Counting from 1 makes a case's position in the list the number that FindLoadCase looks up.
  SetBaseIndex(1);
}
// The list is emptied here because FreeItem deletes the cases and virtual calls no longer reach
// this class's version once the base destructor runs.
TVypZatStavList::~TVypZatStavList() { SetCount(0); }

TVypZatStav* TVypZatStavList::Get(std::int32_t I) const {
  if (!ValidIndex(I)) Error("Index mimo rozsah");
  TVypZatStav* p;
  // The vector stores its items as plain bytes of pointer size, so the pointer is copied out and
  // not read through a cast.
  std::memcpy(&p, GetItem(I), sizeof p);
  return p;
}

std::int32_t TVypZatStavList::AddCase(std::unique_ptr<TVypZatStav> Case) {
  TVypZatStav* p = Case.get();
  const std::int32_t i = Add(&p);
  // Ownership is given up after Add has returned; if Add raises, the unique_ptr still deletes the
  // case.
  Case.release();
  return i;
}

void TVypZatStavList::FreeItem(std::int32_t Index) {
  TVypZatStav* p;
  std::memcpy(&p, GetItem(Index), sizeof p);
  delete p;
}

void TVypZatStavList::Error(const std::string& Msg) const { RaiseClassError<EVypZatStavList>(ClassType(), Msg); }

TVypKombinaceList::TVypKombinaceList() : TCustomDataVector(static_cast<std::int32_t>(sizeof(void*))) {
  SetBaseIndex(1);
}
// Deletes the combinations, not the load cases their items point to; those belong to
// TVypZatStavList.
TVypKombinaceList::~TVypKombinaceList() { SetCount(0); }

TVypKombinace* TVypKombinaceList::Get(std::int32_t I) const {
  if (!ValidIndex(I)) Error("Index mimo rozsah");
  TVypKombinace* p;
  std::memcpy(&p, GetItem(I), sizeof p);
  return p;
}

// Takes the combination over in the same way as AddCase takes a load case and returns its
// position, counted from 1.
std::int32_t TVypKombinaceList::AddCombination(std::unique_ptr<TVypKombinace> Combination) {
  TVypKombinace* p = Combination.get();
  const std::int32_t i = Add(&p);
  Combination.release();
  return i;
}

void TVypKombinaceList::FreeItem(std::int32_t Index) {
  TVypKombinace* p;
  std::memcpy(&p, GetItem(Index), sizeof p);
  delete p;
}

void TVypKombinaceList::Error(const std::string& Msg) const {
  RaiseClassError<EVypKombinaceList>(ClassType(), Msg);
}

// ---- the store ---------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVysledky, TVeltObject)

TVysledky::TVysledky() { RegisterFrameResultClasses(); }

// FreeTopology cannot be left to the vectors' own destructors: they would drop the section and
// material pointers without releasing the references.
TVysledky::~TVysledky() {
  ClearArrays();
  FreeLoadCases();
  FreeTopology();
}

// The old topology goes first, so after a false return the store is empty and not as it was
// before. The counts are set once the arrays exist, and fewer than 1 system means none: Systems =
// -1 gives PocetSoustav = 0.
bool TVysledky::CreateTopology(std::int32_t Nodes, std::int32_t Members, std::int32_t Systems) {
  FreeTopology();
  if (Nodes < 0 || Members < 0) return false;
  try {
    Uzly.assign(static_cast<std::size_t>(Nodes), TVypUzel{});
    Pruty.assign(static_cast<std::size_t>(Members), TVypPrut{});
    if (Systems >= 1) Soustavy.assign(static_cast<std::size_t>(Systems), TVypSoustava{});
    // One empty slot per member, so that SetMemberObjects can be called for a member number as
    // soon as the topology exists.
    FPrurezy.assign(static_cast<std::size_t>(Members), nullptr);
    FMaterialy.assign(static_cast<std::size_t>(Members), nullptr);
  } catch (const std::bad_alloc&) {
    FreeTopology();
    return false;
  }
  PocetUzlu = Nodes;
  PocetPrutu = Members;
  PocetSoustav = Systems >= 1 ? Systems : 0;
  PocetPodpor = 0;
  return true;
}

void TVysledky::FreeTopology() {
  for (auto* p : FPrurezy)
    if (p) p->Release();
  for (auto* p : FMaterialy)
    if (p) p->Release();
  FPrurezy.clear();
  FMaterialy.clear();
  Uzly.clear();
  Pruty.clear();
  Soustavy.clear();
  PocetUzlu = PocetPrutu = PocetSoustav = 0;
  PocetPodpor = 0;
  JePolotuhy = JePruzneUzly = JePruznePruty = KombinaceJakoZS = 0;
}

bool TVysledky::CreateLoadCases() {
  // Drops the combinations as well, since they would point at deleted cases; they have to be
  // created again afterwards.
  FreeLoadCases();
  try {
    ZatStavy = std::make_unique<TVypZatStavList>();
  } catch (const std::bad_alloc&) {
    FreeLoadCases();
    return false;
  }
  return true;
}

void TVysledky::FreeLoadCases() {
  // Combinations refer to load cases, so they go first.
  Kombinace.reset();
  ZatStavy.reset();
}

bool TVysledky::CreateCombinations() {
  // Without a list of load cases there is nothing for a combination to refer to, so a call in the
  // wrong order ends in an internal error and not in a false return.
  if (!ZatStavy) Fail(8);
  Kombinace = std::make_unique<TVypKombinaceList>();
  Stav = 1;
  return true;
}

// The load cases stay and lose just their results, while the combinations go as a whole. Stav
// returns to 0, undoing the 1 set by CreateCombinations. Without a case list LoadCaseCount is 0
// and the loop does nothing.
void TVysledky::FreeResults() {
  for (std::int32_t i = 1; i <= LoadCaseCount(); ++i) LoadCase(i)->FreeResults();
  Kombinace.reset();
  Stav = 0;
}

void TVysledky::ClearArrays() {
  Cisla.clear();
  Dvojice.clear();
}

// A single support component other than 1 at any node makes the answer false, so a node without
// supports does too. A store without nodes gives true.
bool TVysledky::AllSupportsFixed() const {
  for (const TVypUzel& u : Uzly)
    for (std::uint8_t c : u.Podpora)
      if (c != 1) return false;
  return true;
}

// Looks at the first four of the six end components and reports a member where one of them is 0 at
// both ends: ZacPodm[2] = 0 with KonPodm[2] = 1 passes, 0 and 0 gives code 401. The search stops
// at the first such member, and when there is none the error fields keep their former values.
void TVysledky::CheckMemberEnds() {
  for (std::int32_t m = 1; m <= PocetPrutu; ++m) {
    const TVypPrut& p = Prut(m);
    for (int c = 0; c < 4; ++c)
      if (p.ZacPodm[c] == 0 && p.KonPodm[c] == 0) {
        ChybaKod = 401;
        ChybaPrut = static_cast<std::uint16_t>(m);
        return;
      }
  }
}

// Code 2 at either end in one of the six components is enough.
bool TVysledky::HasSpringEnd(std::int32_t Member) const {
  const TVypPrut& p = Prut(Member);
  for (int c = 0; c < 6; ++c)
    if (p.ZacPodm[c] == 2 || p.KonPodm[c] == 2) return true;
  return false;
}

// Code 3 is looked for in components 4 and 5 alone; in the other four it does not count here.
bool TVysledky::HasSemiRigidEnd(std::int32_t Member) const {
  const TVypPrut& p = Prut(Member);
  return p.ZacPodm[4] == 3 || p.ZacPodm[5] == 3 || p.KonPodm[4] == 3 || p.KonPodm[5] == 3;
}

TVypUzel& TVysledky::Uzel(std::int32_t I) { return At(Uzly, I, "uzel"); }
// The cast lets the const accessor share At, which takes a non-const vector; the element is handed
// out as const again.
const TVypUzel& TVysledky::Uzel(std::int32_t I) const { return At(const_cast<std::vector<TVypUzel>&>(Uzly), I, "uzel"); }
TVypPrut& TVysledky::Prut(std::int32_t I) { return At(Pruty, I, "prut"); }
const TVypPrut& TVysledky::Prut(std::int32_t I) const { return At(const_cast<std::vector<TVypPrut>&>(Pruty), I, "prut"); }
TVypSoustava& TVysledky::Soustava(std::int32_t I) { return At(Soustavy, I, "soustava"); }
const TVypSoustava& TVysledky::Soustava(std::int32_t I) const {
  return At(const_cast<std::vector<TVypSoustava>&>(Soustavy), I, "soustava");
}

void TVysledky::SetMemberObjects(std::int32_t Member, velt::com::IUnknown* Section, velt::com::IUnknown* Material) {
  // Both slots are looked up before a reference count changes, so a wrong member number raises
  // with the counts untouched.
  velt::com::IUnknown*& s = At(FPrurezy, Member, "prut");
  velt::com::IUnknown*& m = At(FMaterialy, Member, "prut");
  // The new references are taken before the old ones are released: if the same object is set again
  // and the slot held its last reference, releasing first would destroy it. Null is allowed and
  // empties the slot.
  if (Section) Section->AddRef();
  if (Material) Material->AddRef();
  if (s) s->Release();
  if (m) m->Release();
  s = Section;
  m = Material;
}

// The pointer is handed out without AddRef, so a caller that keeps it beyond the next
// SetMemberObjects or FreeTopology has to take its own reference.
velt::com::IUnknown* TVysledky::MemberSection(std::int32_t Member) const {
  return At(const_cast<std::vector<velt::com::IUnknown*>&>(FPrurezy), Member, "prut");
}

std::int32_t TVysledky::LoadCaseCount() const { return ZatStavy ? ZatStavy->GetCount() : 0; }
TVypZatStav* TVysledky::LoadCase(std::int32_t I) const {
  // A missing list raises the same exception class as a wrong index in an existing one, so callers
  // handle one case.
  if (!ZatStavy) throw EVypZatStavList("TVypZatStavList: Index mimo rozsah.");
  return ZatStavy->Get(I);
}
// The lookup that does not raise: an unknown number, or a store without load cases, gives null.
TVypZatStav* TVysledky::FindLoadCase(std::int32_t Number) const {
  return Number >= 1 && Number <= LoadCaseCount() ? ZatStavy->Get(Number) : nullptr;
}
std::int32_t TVysledky::CombinationCount() const { return Kombinace ? Kombinace->GetCount() : 0; }
TVypKombinace* TVysledky::Combination(std::int32_t I) const {
  if (!Kombinace) throw EVypKombinaceList("TVypKombinaceList: Index mimo rozsah.");
  return Kombinace->Get(I);
}

// ---- stream form -------------------------------------------------------------------------------

namespace {

// A nested load case or combination written by WriteObject, read here so that it knows its
// store while it reads (its counts are checked against the store's topology).
template <class T>
std::unique_ptr<T> ReadOwned(TStream& Stream, TVysledky* Owner, std::int32_t Context) {
  // The class name stands before the object's data, and "NIL" stands for a null object. The name
  // has to match T exactly, so a derived class is refused too.
  const std::string name = ReadString(Stream);
  if (name == "NIL") return nullptr;
  if (name != T::StaticClass()->Name) throw EReadError("Chyba čtení: ve výsledcích je neočekávaný objekt.");
  auto object = std::make_unique<T>();
  object->Owner = Owner;
  object->Load(Stream, Context);
  return object;
}

}  // namespace

void TVysledky::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  // This zero and the one before Dvojice are what ExpectZero asks for in Load.
  WriteInteger(Stream, 0);
  WriteInteger(Stream, static_cast<std::int32_t>(Cisla.size()));
  for (std::int32_t v : Cisla) WriteInteger(Stream, v);
  WriteInteger(Stream, 0);
  WriteInteger(Stream, static_cast<std::int32_t>(Dvojice.size()));
  for (const auto& a : Dvojice) {
    WriteInteger(Stream, static_cast<std::int32_t>(a.size()));
    for (const TDvojice& d : a) {
      WriteInteger(Stream, d.I);
      WriteDouble(Stream, d.D);
    }
  }
  Stream.WriteBuffer(&Modus, 2);
  WriteDouble(Stream, Presnost);
  WriteInteger(Stream, MaxIteraciPolotuhe);
  WriteInteger(Stream, MaxIteraciDynamika);
  WriteDouble(Stream, Tolerance);
  WriteInteger(Stream, TypKonstrukce);
  WriteByte(Stream, Uvolneni);
  WriteByte(Stream, JePolotuhy);
  WriteByte(Stream, JePruzneUzly);
  WriteByte(Stream, JePruznePruty);
  WriteByte(Stream, KombinaceJakoZS);
  WriteInteger(Stream, PocetPodpor);
  WriteInteger(Stream, PocetUzlu);
  // Layout version 2 is the node records as they lie in memory, 90 bytes each: three doubles (24),
  // six support bytes, six doubles (48) and three integers (12). A change to TVypUzel changes the
  // file form and needs a new version here and a branch in Load.
  WriteInteger(Stream, 2);
  if (PocetUzlu > 0) Stream.WriteBuffer(Uzly.data(), std::int64_t{PocetUzlu} * 90);
  WriteInteger(Stream, PocetPrutu);
  WriteInteger(Stream, 1);
  for (const TVypPrut& p : Pruty) {
    // Prurez and Material mean something only in the running program, so they are zeroed in a
    // copy; the member itself keeps them.
    TVypPrut copy = p;
    copy.Prurez = copy.Material = 0;
    Stream.WriteBuffer(&copy, 425);
  }
  WriteInteger(Stream, PocetSoustav);
  WriteInteger(Stream, 0);
  if (PocetSoustav > 0) Stream.WriteBuffer(Soustavy.data(), std::int64_t{PocetSoustav} * 96);
  if (!ZatStavy) {
    // -1 records that there is no list, as opposed to 0 for an empty one; Load restores the
    // difference. The combinations below use the same mark.
    WriteInteger(Stream, -1);
  } else {
    WriteInteger(Stream, ZatStavy->GetCount());
    for (std::int32_t i = 1; i <= ZatStavy->GetCount(); ++i) WriteObject(Stream, ZatStavy->Get(i), Context);
  }
  if (!Kombinace) {
    WriteInteger(Stream, -1);
  } else {
    WriteInteger(Stream, Kombinace->GetCount());
    for (std::int32_t i = 1; i <= Kombinace->GetCount(); ++i) WriteObject(Stream, Kombinace->Get(i), Context);
  }
  for (std::uint16_t v : {ChybaKod, ChybaJadra, ChybaUzel, ChybaPrut, ChybaZS}) Stream.WriteBuffer(&v, 2);
  WriteInteger(Stream, ChybaId);
  WriteInteger(Stream, Stav);
  WriteSmallint(Stream, RezimVypoctu);
  WriteSmallint(Stream, AktDruh);
  WriteSmallint(Stream, AktIndex);
}

void TVysledky::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  // The old contents are dropped before anything new is read, so after a failed load they are
  // gone.
  ClearArrays();
  FreeLoadCases();
  FreeTopology();

  ExpectZero(Stream);
  const std::int32_t nc = ReadCount(Stream, 4, "čísla");
  Cisla.resize(static_cast<std::size_t>(nc));
  for (auto& v : Cisla) v = ReadInteger(Stream);
  ExpectZero(Stream);
  // The 4 is the least an entry takes, its own element count; inside it a pair takes 12 bytes, an
  // integer and a double.
  const std::int32_t np = ReadCount(Stream, 4, "dvojice");
  Dvojice.resize(static_cast<std::size_t>(np));
  for (auto& a : Dvojice) {
    a.resize(static_cast<std::size_t>(ReadCount(Stream, 12, "dvojice")));
    for (TDvojice& d : a) {
      d.I = ReadInteger(Stream);
      d.D = ReadDouble(Stream);
    }
  }
  Stream.ReadBuffer(&Modus, 2);
  Presnost = ReadDouble(Stream);
  MaxIteraciPolotuhe = ReadInteger(Stream);
  MaxIteraciDynamika = ReadInteger(Stream);
  Tolerance = ReadDouble(Stream);
  TypKonstrukce = ReadInteger(Stream);
  Uvolneni = ReadByte(Stream);
  // Declarators are evaluated from left to right, so the four bytes are read in the order Store
  // wrote them. They wait in locals until the topology has passed its checks.
  const std::uint8_t p1 = ReadByte(Stream), p2 = ReadByte(Stream), p3 = ReadByte(Stream), p4 = ReadByte(Stream);
  const std::int32_t supports = ReadInteger(Stream);

  // Nodes: version 2 is the raw records; versions 0 and 1 are read field by field.
  const std::int32_t nodes = ReadCount(Stream, 0, "uzly");
  const std::int32_t nodeVersion = CheckVersion(ReadInteger(Stream), 2, "TVypUzel");
  const std::int64_t nodeBytes = nodeVersion == 0 ? 86 : 90;
  if (std::int64_t{nodes} * nodeBytes > velt::BytesLeft(Stream)) throw EReadError("Chyba čtení: chybný počet uzlů");
  // The arrays are read into locals; the store's own stay empty until the numbers in them have
  // been checked.
  std::vector<TVypUzel> uzly(static_cast<std::size_t>(nodes));
  if (nodeVersion == 2) {
    if (nodes > 0) Stream.ReadBuffer(uzly.data(), std::int64_t{nodes} * 90);
  } else {
    for (TVypUzel& u : uzly) {
      u.X = ReadDouble(Stream);
      u.Y = ReadDouble(Stream);
      u.Z = ReadDouble(Stream);
      // The older versions hold a plain yes or no per component, which becomes code 1 or 0.
      for (int j = 0; j < 6; ++j) u.Podpora[j] = ReadBoolean(Stream) ? 1 : 0;
      for (int j = 0; j < 6; ++j) u.Pero[j] = ReadDouble(Stream);
      u.Soustava = ReadInteger(Stream);
      u.CisloPodpory = ReadInteger(Stream);
      // Version 0 lacks this field, which is why its records are 86 bytes and not 90; -1 fills it
      // in.
      u.PomocnyUzel = nodeVersion == 1 ? ReadInteger(Stream) : -1;
    }
  }

  const std::int32_t members = ReadCount(Stream, 0, "pruty");
  const std::int32_t memberVersion = CheckVersion(ReadInteger(Stream), 1, "TVypPrut");
  if (std::int64_t{members} * 425 > velt::BytesLeft(Stream)) throw EReadError("Chyba čtení: chybný počet prutů");
  std::vector<TVypPrut> pruty(static_cast<std::size_t>(members));
  if (memberVersion == 1) {
    if (members > 0) Stream.ReadBuffer(pruty.data(), std::int64_t{members} * 425);
  } else {
    for (TVypPrut& p : pruty) {
      p.Zac = ReadInteger(Stream);
      p.Kon = ReadInteger(Stream);
      p.Typ = ReadByte(Stream);
      p.Natoceni = ReadDouble(Stream);
      double v[14];
      // The values are read in stream order first and then assigned by position, so the order of
      // the assignments below has to match the file.
      for (double& x : v) x = ReadDouble(Stream);
      p.A = v[0], p.Ay = v[1], p.Az = v[2], p.IIyh = v[3], p.IIzh = v[4], p.Fi = v[5], p.IIk = v[6];
      p.IIomega = v[7], p.yAh = v[8], p.zAh = v[9], p.E = v[10], p.G = v[11], p.alfa = v[12], p.gama = v[13];
      for (int j = 0; j < 6; ++j) p.ZacPodm[j] = ReadByte(Stream);
      for (int j = 0; j < 6; ++j) p.KonPodm[j] = ReadByte(Stream);
      for (int j = 0; j < 6; ++j) p.ZacPero[j] = ReadDouble(Stream);
      for (int j = 0; j < 6; ++j) p.KonPero[j] = ReadDouble(Stream);
      for (int j = 0; j < 6; ++j) p.ZacPolotuhy[j] = ReadDouble(Stream);
      for (int j = 0; j < 6; ++j) p.KonPolotuhy[j] = ReadDouble(Stream);
      p.zacduz = ReadInteger(Stream);
      p.konduz = ReadInteger(Stream);
      p.zacMZDepl = ReadDouble(Stream);
      p.konMZDepl = ReadDouble(Stream);
      for (int j = 0; j < 3; ++j) p.Podlozi2[j] = ReadDouble(Stream);
      for (int j = 0; j < 3; ++j) p.Podlozi3[j] = ReadDouble(Stream);
      p.Priznaky = ReadInteger(Stream);
      p.Delka = ReadDouble(Stream);
    }
  }
  // References are never valid in a file.
  for (TVypPrut& p : pruty) p.Prurez = p.Material = 0;

  const std::int32_t systems = ReadCount(Stream, 0, "soustavy");
  if (ReadVersion(Stream, 0) != 0) throw EReadError("Chyba čtení: chybná verze soustav");
  if (std::int64_t{systems} * 96 > velt::BytesLeft(Stream)) throw EReadError("Chyba čtení: chybný počet soustav");
  std::vector<TVypSoustava> soustavy(static_cast<std::size_t>(systems));
  if (systems > 0) Stream.ReadBuffer(soustavy.data(), std::int64_t{systems} * 96);

  // Numbers that index the arrays are checked before anything uses them.
  for (const TVypUzel& u : uzly)
    if (u.Soustava < 0 || u.Soustava > systems || u.CisloPodpory < 0 || u.CisloPodpory > supports)
      throw EReadError("Chyba čtení: chybné číslo soustavy nebo podpory uzlu");
  // Zac and Kon must name an existing node, while zacduz and konduz may also be 0. With 4 nodes,
  // Zac accepts 1 to 4 and zacduz 0 to 4.
  for (const TVypPrut& p : pruty)
    if (p.Zac < 1 || p.Zac > nodes || p.Kon < 1 || p.Kon > nodes || p.zacduz < 0 || p.zacduz > nodes ||
        p.konduz < 0 || p.konduz > nodes)
      throw EReadError("Chyba čtení: chybné číslo uzlu prutu");
  // With nodes present a negative count has already failed above, as even support number 0 exceeds
  // it; this line catches it when there are no nodes.
  if (supports < 0) throw EReadError("Chyba čtení: chybný počet podpor");

  Uzly = std::move(uzly);
  Pruty = std::move(pruty);
  Soustavy = std::move(soustavy);
  // Section and material objects are not part of the stream, so the members start with empty slots
  // after a load and the caller sets them again.
  FPrurezy.assign(Pruty.size(), nullptr);
  FMaterialy.assign(Pruty.size(), nullptr);
  PocetUzlu = nodes;
  PocetPrutu = members;
  PocetSoustav = systems;
  PocetPodpor = supports;
  JePolotuhy = p1;
  JePruzneUzly = p2;
  JePruznePruty = p3;
  KombinaceJakoZS = p4;

  // From here on the topology has to be in place, because the nested objects get this store as
  // their owner while they read.
  const std::int32_t cases = ReadInteger(Stream);
  if (cases >= 0) {
    if (std::int64_t{cases} * 4 > velt::BytesLeft(Stream)) throw EReadError("Chyba čtení: chybný počet zatěžovacích stavů");
    ZatStavy = std::make_unique<TVypZatStavList>();
    for (std::int32_t i = 0; i < cases; ++i) {
      std::unique_ptr<TVypZatStav> z = ReadOwned<TVypZatStav>(Stream, this, Context);
      // Null entries are refused because FreeResults and others use the listed cases without
      // testing them.
      if (!z) throw EReadError("Chyba čtení: chybějící zatěžovací stav");
      ZatStavy->AddCase(std::move(z));
    }
  } else if (cases != -1) {
    throw EReadError("Chyba čtení: chybný počet zatěžovacích stavů");
  }
  const std::int32_t combinations = ReadInteger(Stream);
  if (combinations >= 0) {
    if (std::int64_t{combinations} * 4 > velt::BytesLeft(Stream)) throw EReadError("Chyba čtení: chybný počet kombinací");
    Kombinace = std::make_unique<TVypKombinaceList>();
    for (std::int32_t i = 0; i < combinations; ++i) {
      std::unique_ptr<TVypKombinace> k = ReadOwned<TVypKombinace>(Stream, this, Context);
      if (!k) throw EReadError("Chyba čtení: chybějící kombinace");
      // The pointer is found again from the stored case number, which is why the load cases are
      // read first. A number without a case leaves ZS null.
      for (TPolozkaKombinace& item : k->Polozky) item.ZS = FindLoadCase(item.CisloZS);
      Kombinace->AddCombination(std::move(k));
    }
  } else if (combinations != -1) {
    throw EReadError("Chyba čtení: chybný počet kombinací");
  }
  for (std::uint16_t* v : {&ChybaKod, &ChybaJadra, &ChybaUzel, &ChybaPrut, &ChybaZS}) Stream.ReadBuffer(v, 2);
  ChybaId = ReadInteger(Stream);
  Stav = ReadInteger(Stream);
  RezimVypoctu = ReadSmallint(Stream);
  AktDruh = ReadSmallint(Stream);
  AktIndex = ReadSmallint(Stream);
  // This field is not in the stream and starts from 0 after a load.
  Prechodny = 0;
}

void RegisterFrameResultClasses() {
  // The constructor of every store calls this, possibly from several threads; the flag lets the
  // registration run once.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterPersistentClasses({TVysledky::StaticClass(), TVypZatStav::StaticClass(), TVypKombinace::StaticClass()});
  });
}

// ---- the member-end table -----------------------------------------------------------------------

TDvanact& TTabulkaSil::Row(std::int32_t Case) {
  if (Case < 1 || Case > kMaxZatStavu) throw EVeltException("Zatěžovací stav mimo tabulku: " + std::to_string(Case));
  return FRows[static_cast<std::size_t>(Case - 1)];
}
// Borrows the range check of the other overload; the cast is used for reading and the row is
// returned as const.
const TDvanact& TTabulkaSil::Row(std::int32_t Case) const { return const_cast<TTabulkaSil*>(this)->Row(Case); }
// Sets the values to zero and keeps the rows, so references obtained from Row stay valid.
void TTabulkaSil::Clear() {
  for (auto& r : FRows) r.fill(0.0);
}
