#include "DS_Dimenzace.h"

#include "DS_Data.h"
#include "DS_DesignSection.h"
#include "DS_Kombinace.h"
#include "DS_LineValues.h"
#include "DS_Oblast.h"
#include "DS_OtherUtils.h"
#include "DS_Units.h"
#include "KVEntryRange.h"
#include "KVNumber.h"
#include "MaterialCatalogue.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velt::plate {

namespace {

const bool registered = [] {
  RegisterDesignClasses();
  return true;
}();

constexpr double kLimit = 1.7e308;

// The fields of codes 17 to 32 in code order, with their unit objects and the flags that show
// "[N]" and "*".
struct TCode {
  double TDSDimenzaceRec::*Field;
  units::IFU_Base* (*Unit)();
  std::uint16_t NotDesigned;
  std::uint16_t Raised;
};
const TCode kCodes[] = {
    {&TDSDimenzaceRec::M1Min, DesignMomentUnit, 0, 0},
    {&TDSDimenzaceRec::M1Max, DesignMomentUnit, 0, 0},
    {&TDSDimenzaceRec::M2Min, DesignMomentUnit, 0, 0},
    {&TDSDimenzaceRec::M2Max, DesignMomentUnit, 0, 0},
    {&TDSDimenzaceRec::AsTop1, ReinforcementAreaUnit, kDimNotDesignable1, kDimTop1Raised},
    {&TDSDimenzaceRec::AsBottom1, ReinforcementAreaUnit, kDimNotDesignable1, kDimBottom1Raised},
    {&TDSDimenzaceRec::AsTop2, ReinforcementAreaUnit, kDimNotDesignable2, kDimTop2Raised},
    {&TDSDimenzaceRec::AsBottom2, ReinforcementAreaUnit, kDimNotDesignable2, kDimBottom2Raised},
    {&TDSDimenzaceRec::RhoTop1, DesignValueUnit, kDimNotDesignable1, 0},
    {&TDSDimenzaceRec::RhoBottom1, DesignValueUnit, kDimNotDesignable1, 0},
    {&TDSDimenzaceRec::RhoTop2, DesignValueUnit, kDimNotDesignable2, 0},
    {&TDSDimenzaceRec::RhoBottom2, DesignValueUnit, kDimNotDesignable2, 0},
    {&TDSDimenzaceRec::Vd, DesignForceUnit, 0, 0},
    {&TDSDimenzaceRec::Asw, ShearReinforcementUnit, kDimShearExceeded, 0},
    {&TDSDimenzaceRec::Vc, DesignForceUnit, 0, 0},
    {&TDSDimenzaceRec::Vmax, DesignForceUnit, 0, 0},
};

// The stored order of the record's values: M1Min ... Vmax.
double TDSDimenzaceRec::*const kStored[] = {
    &TDSDimenzaceRec::M1Min,   &TDSDimenzaceRec::M1Max,      &TDSDimenzaceRec::M2Min,   &TDSDimenzaceRec::M2Max,
    &TDSDimenzaceRec::AsTop1,  &TDSDimenzaceRec::AsBottom1,  &TDSDimenzaceRec::AsTop2,  &TDSDimenzaceRec::AsBottom2,
    &TDSDimenzaceRec::RhoTop1, &TDSDimenzaceRec::RhoBottom1, &TDSDimenzaceRec::RhoTop2, &TDSDimenzaceRec::RhoBottom2,
    &TDSDimenzaceRec::Vc,      &TDSDimenzaceRec::Vmax};

// The pairs' fields (pair k of the extremes) and the flag that keeps a record out of a pair.
struct TPairField {
  double TDSDimenzaceRec::*Field;
  std::uint16_t Skip;
};
const TPairField kPairs[14] = {
    {&TDSDimenzaceRec::M1Min, 0},
    {&TDSDimenzaceRec::M1Max, 0},
    {&TDSDimenzaceRec::M2Min, 0},
    {&TDSDimenzaceRec::M2Max, 0},
    {&TDSDimenzaceRec::AsTop1, kDimNotDesignable1},
    {&TDSDimenzaceRec::AsBottom1, kDimNotDesignable1},
    {&TDSDimenzaceRec::AsTop2, kDimNotDesignable2},
    {&TDSDimenzaceRec::AsBottom2, kDimNotDesignable2},
    {&TDSDimenzaceRec::RhoTop1, kDimNotDesignable1},
    {&TDSDimenzaceRec::RhoBottom1, kDimNotDesignable1},
    {&TDSDimenzaceRec::RhoTop2, kDimNotDesignable2},
    {&TDSDimenzaceRec::RhoBottom2, kDimNotDesignable2},
    {&TDSDimenzaceRec::Vd, 0},
    {&TDSDimenzaceRec::Asw, kDimShearExceeded},
};

const TCode& CodeOf(std::int32_t Code, int Error) {
  if (Code < 17 || Code > 32) RaiseInternalError(kLineValuesUnit, Error);
  return kCodes[Code - 17];
}

std::string Number(units::IFU_Base* Unit, double V) {
  com::ComPtr<format::IFloatFormatAttr> fmt;
  if (Unit && com::SUCCEEDED(Unit->GetFormat(fmt.Put())) && fmt) return FormatFloatValue(fmt.Get(), true, V);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", V);
  return text;
}

template <class T>
com::ComPtr<T> Query(com::IUnknown* Object) {
  com::ComPtr<T> out;
  if (Object) Object->QueryInterface(T::iid(), out.PutVoid());
  return out;
}

std::string Joined(const std::vector<TDSDimenzaceRec>& Records, std::int32_t Code) {
  std::string text;
  for (const TDSDimenzaceRec& r : Records) {
    char head[32];
    std::snprintf(head, sizeof head, "M%d ", r.Macro ? r.Macro->Number : 0);
    text += head + DesignValueText(r, Code) + ";";
  }
  if (!text.empty()) text.pop_back();
  return text;
}

std::string WithUnitText(const std::string& Text, std::int32_t Code) { return Text + " [" + DesignUnitText(Code) + "]"; }

}  // namespace

std::string DesignValueText(const TDSDimenzaceRec& R, std::int32_t Code) {
  const TCode& c = CodeOf(Code, 2);
  if (c.NotDesigned && (R.Flags & c.NotDesigned)) return "[N]";
  std::string text = Number(c.Unit(), R.*c.Field);
  if (c.Raised && (R.Flags & c.Raised)) text += "*";
  return text;
}

bool DesignCodeValue(const TDSDimenzaceRec& R, std::int32_t Code, double& Value) {
  const TCode& c = CodeOf(Code, 2);
  if (c.NotDesigned && (R.Flags & c.NotDesigned)) return false;
  Value = R.*c.Field;
  return true;
}

units::IFU_Base* DesignUnit(std::int32_t Code) { return CodeOf(Code, 2).Unit(); }

std::string DesignUnitText(std::int32_t Code) {
  const TCode& c = CodeOf(Code, 3);
  std::string name;
  if (units::IFU_Base* u = c.Unit()) u->GetUnitName(&name);
  return name;
}

void ClearUndesignedValues(TDSDimenzaceRec& R) {
  if (R.Flags & kDimNotDesignable1) R.AsTop1 = R.AsBottom1 = R.RhoTop1 = R.RhoBottom1 = 0;
  if (R.Flags & kDimNotDesignable2) R.AsTop2 = R.AsBottom2 = R.RhoTop2 = R.RhoBottom2 = 0;
  if (R.Flags & kDimShearExceeded) R.Asw = 0;
}

TBusyHooks& PlateBusyHooks() {
  static TBusyHooks hooks;
  return hooks;
}

VELT_DEFINE_CLASS(TDSVysledkyDimenzace, TVeltObject)

void TDSVysledkyDimenzace::Clear() {
  (void)registered;
  NodeRecords.clear();
  for (TPair& p : Pairs) p = TPair{};
  Computed = false;
}

bool TDSVysledkyDimenzace::ComputeAll(const TDesignProgress* Progress) {
  if (Progress && Progress->Text) Progress->Text("Dopočet výsledků dimenzování...");
  struct Busy {
    Busy() {
      if (PlateBusyHooks().Begin) PlateBusyHooks().Begin();
    }
    ~Busy() {
      if (PlateBusyHooks().End) PlateBusyHooks().End();
    }
  } busy;
  Clear();
  for (TPair& p : Pairs) p = TPair{kLimit, -kLimit};
  if (!Model) return true;
  NodeRecords.assign(Model->MeshPoints.size(), {});
  if (Progress && Progress->Maximum) Progress->Maximum(static_cast<std::int32_t>(Model->MeshElements.size()));
  for (std::size_t e = 0; e < Model->MeshElements.size(); ++e) {
    const TPrvekSite& element = Model->MeshElements[e];
    for (const std::int32_t node : element.Points) {
      if (node < 0 || static_cast<std::size_t>(node) >= NodeRecords.size()) continue;
      if (FindRecord(node, element.Region)) continue;
      TDSDimenzaceRec r;
      ComputeRecord(Model->MeshPoints[static_cast<std::size_t>(node)], r, element.Region,
                    static_cast<std::int32_t>(e), node);
      std::vector<TDSDimenzaceRec>& list = NodeRecords[static_cast<std::size_t>(node)];
      list.insert(list.begin(), r);
      for (std::size_t k = 0; k < 14; ++k) {
        if (kPairs[k].Skip && (r.Flags & kPairs[k].Skip)) continue;
        const double v = r.*kPairs[k].Field;
        Pairs[k].Min = std::min(Pairs[k].Min, v);
        Pairs[k].Max = std::max(Pairs[k].Max, v);
      }
    }
    if (Progress && Progress->Position) Progress->Position(static_cast<std::int32_t>(e));
  }
  // A quantity that no record reached stays 0.
  for (TPair& p : Pairs) {
    if (p.Min == kLimit) p.Min = 0;
    if (p.Max == -kLimit) p.Max = 0;
  }
  Computed = true;
  return true;
}

bool TDSVysledkyDimenzace::ComputeRecord(const TXYPt& P, TDSDimenzaceRec& R, TDSMakroprvek* Macro,
                                         std::int32_t Element, std::int32_t Node) const {
  R = TDSDimenzaceRec{};
  const std::int32_t e = Model ? ElementAtPoint(*Model, P, Element) : -1;
  if (e < 0 || static_cast<std::size_t>(e) >= Model->MeshElements.size()) {
    R.Flags = kDimOutside;
    return false;
  }
  TDSMakroprvek* macro = Macro ? Macro : Model->MeshElements[static_cast<std::size_t>(e)].Region;
  const double angle = macro ? macro->ReinfAngle : 0.0;
  // The design moments and the shear over the extreme sets of the combinations used.
  const auto take = [&](const TDSKombinace& c) {
    const std::vector<TUzlSily>& forces = c.Extreme.NodeForces;
    TUzlSily f;
    if (Node >= 0) {
      if (static_cast<std::size_t>(Node) >= forces.size()) return;
      f = forces[static_cast<std::size_t>(Node)];
    } else {
      f = ForcesAtPoint(*Model, P, forces, e);
    }
    double m1 = 0, m2 = 0;
    DesignMoments(f.V[0], f.V[1], f.V[2], angle, m1, m2);
    R.M1Min = std::min(R.M1Min, m1);
    R.M1Max = std::max(R.M1Max, m1);
    R.M2Min = std::min(R.M2Min, m2);
    R.M2Max = std::max(R.M2Max, m2);
    R.Vd = std::max(R.Vd, std::fabs(f.V[8]));
  };
  if (const auto* chosen = dynamic_cast<const TDSKombinace*>(Model->DesignCombination)) {
    take(*chosen);
  } else {
    for (std::int32_t i = Model->Combinations->GetBaseIndex(); i <= Model->Combinations->GetLastIndex(); ++i) {
      const auto* c = dynamic_cast<const TDSKombinace*>(Model->Combinations->GetKombinace(i));
      if (c && c->BuildAsExtremal) take(*c);
    }
  }
  R.NodeIndex = Node;
  R.Macro = macro;
  const com::ComPtr<materials::IBeton> concrete = Query<materials::IBeton>(macro ? macro->Material.Get() : nullptr);
  const com::ComPtr<materials::IOcBetonarska> steel =
      Query<materials::IOcBetonarska>(Model->LongitudinalSteel.Get());
  if (!concrete || !steel || !macro) {
    // The design input check keeps a concrete plate from coming here without its steel.
    if (concrete && macro && !steel) RaiseInternalError(kDataUnit, 0, "podélná výztuž");
    R.Flags |= kDimNotDesignable1 | kDimNotDesignable2 | kDimShearExceeded | kDimNoConcrete;
    return true;
  }
  double fc = 0, fct = 0, fy = 0, fs = 0;
  com::OleCheck(concrete->GetCompressiveStrength(&fc));
  com::OleCheck(concrete->GetTensileStrength(&fct));
  com::OleCheck(steel->GetYieldStrength(&fy));
  com::OleCheck(steel->GetTensileStrength(&fs));
  const double h = macro->Thickness;
  const std::int32_t norma = Model->DesignStandard;
  const TPlateDesignValues v = PlateDesignValues(norma, fc, fct, fy, fs, h);
  const TDirectionDesign d1 = DesignDirection(norma, v, R.M1Max, R.M1Min, macro->CoverTop1, macro->CoverBottom1, h);
  const TDirectionDesign d2 = DesignDirection(norma, v, R.M2Max, R.M2Min, macro->CoverTop2, macro->CoverBottom2, h);
  R.AsTop1 = d1.AsTop;
  R.AsBottom1 = d1.AsBottom;
  R.RhoTop1 = d1.RhoTop;
  R.RhoBottom1 = d1.RhoBottom;
  R.AsTop2 = d2.AsTop;
  R.AsBottom2 = d2.AsBottom;
  R.RhoTop2 = d2.RhoTop;
  R.RhoBottom2 = d2.RhoBottom;
  if (d1.NotDesignable) R.Flags |= kDimNotDesignable1;
  if (d1.TopRaised) R.Flags |= kDimTop1Raised;
  if (d1.BottomRaised) R.Flags |= kDimBottom1Raised;
  if (d2.NotDesignable) R.Flags |= kDimNotDesignable2;
  if (d2.TopRaised) R.Flags |= kDimTop2Raised;
  if (d2.BottomRaised) R.Flags |= kDimBottom2Raised;
  TShearInput in;
  in.V = R.Vd;
  in.H = h;
  in.CoverTop1 = macro->CoverTop1;
  in.CoverTop2 = macro->CoverTop2;
  in.CoverBottom1 = macro->CoverBottom1;
  in.CoverBottom2 = macro->CoverBottom2;
  in.AsTop1 = R.AsTop1;
  in.AsTop2 = R.AsTop2;
  in.AsBottom1 = R.AsBottom1;
  in.AsBottom2 = R.AsBottom2;
  in.Fc = fc;
  in.Fct = fct;
  in.Fy = fy;
  in.Fyw = fy;
  if (const auto stirrup = Query<materials::IOcBetonarska>(Model->StirrupSteel.Get()))
    com::OleCheck(stirrup->GetYieldStrength(&in.Fyw));
  in.BendAngle = Model->BendAngle;
  in.Stirrups = Model->UseStirrups;
  const TShearDesign s = DesignShear(norma, in);
  R.Vc = s.Vc;
  R.Vmax = s.Vmax;
  R.Asw = s.Asw;
  if (s.Exceeded) R.Flags |= kDimShearExceeded;
  if (Model->UseStirrups) R.Flags |= kDimStirrups;
  return true;
}

const TDSDimenzaceRec* TDSVysledkyDimenzace::FindRecord(std::int32_t Node, const TDSMakroprvek* Macro) const {
  if (Node < 0 || static_cast<std::size_t>(Node) >= NodeRecords.size()) return nullptr;
  for (const TDSDimenzaceRec& r : NodeRecords[static_cast<std::size_t>(Node)])
    if (r.Macro == Macro) return &r;
  return nullptr;
}

bool TDSVysledkyDimenzace::RecordsAt(const TXYPt& P, std::vector<TDSDimenzaceRec>& Records,
                                     std::int32_t Element) const {
  Records.clear();
  if (!Model) return false;
  const std::int32_t e = ElementAtPoint(*Model, P, Element);
  if (e < 0 || static_cast<std::size_t>(e) >= Model->MeshElements.size()) return false;
  for (const std::int32_t n : Model->MeshElements[static_cast<std::size_t>(e)].Points) {
    if (n < 0 || static_cast<std::size_t>(n) >= Model->MeshPoints.size()) continue;
    const TXYPt& q = Model->MeshPoints[static_cast<std::size_t>(n)];
    if (std::hypot(q.X - P.X, q.Y - P.Y) < 1e-6) {
      if (static_cast<std::size_t>(n) < NodeRecords.size()) Records = NodeRecords[static_cast<std::size_t>(n)];
      return true;
    }
  }
  TDSDimenzaceRec r;
  ComputeRecord(P, r, nullptr, e, -1);
  Records.push_back(r);
  return true;
}

std::string TDSVysledkyDimenzace::NodeText(std::int32_t Code, std::int32_t Node, bool WithUnit,
                                           std::int32_t Element) const {
  if (Node < 0 || static_cast<std::size_t>(Node) >= NodeRecords.size()) return "";
  const std::vector<TDSDimenzaceRec>& records = NodeRecords[static_cast<std::size_t>(Node)];
  std::string text;
  if (Element >= 0) {
    const TDSMakroprvek* macro = Model && static_cast<std::size_t>(Element) < Model->MeshElements.size()
                                     ? Model->MeshElements[static_cast<std::size_t>(Element)].Region
                                     : nullptr;
    if (const TDSDimenzaceRec* r = FindRecord(Node, macro)) text = DesignValueText(*r, Code);
  } else if (records.size() == 1) {
    text = DesignValueText(records.front(), Code);
  } else {
    text = Joined(records, Code);
  }
  return WithUnit && !text.empty() ? WithUnitText(text, Code) : text;
}

std::string TDSVysledkyDimenzace::PointText(std::int32_t Code, const TXYPt& P, bool WithUnit) const {
  std::vector<TDSDimenzaceRec> records;
  if (!RecordsAt(P, records) || records.empty()) return "";
  const std::string text = records.size() == 1 ? DesignValueText(records.front(), Code) : Joined(records, Code);
  return WithUnit ? WithUnitText(text, Code) : text;
}

void TDSVysledkyDimenzace::ResolveMacros() {
  for (std::vector<TDSDimenzaceRec>& list : NodeRecords)
    for (TDSDimenzaceRec& r : list) {
      r.Macro = nullptr;
      if (r.MacroIndex < 0) continue;
      if (!Model || !Model->MacroElements) throw EReadError(kDamagedStreamText);
      auto* m = dynamic_cast<TDSMakroprvek*>(Model->MacroElements->ItemOrNil(r.MacroIndex));
      if (!m)
        RequireInRange({WholeValue(r.MacroIndex, {static_cast<double>(Model->MacroElements->GetBaseIndex()),
                                                  static_cast<double>(Model->MacroElements->GetLastIndex())},
                                   "makroprvek dimenzace")});
      r.Macro = m;
    }
}

void TDSVysledkyDimenzace::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Clear();
  Computed = ReadBoolean(Stream);
  const std::int32_t recordVersion = ReadInteger(Stream);
  if (recordVersion > kRecordVersion)
    throw EVeltNovejsiVerzeDat("Čtená data (TDSDimenzaceRec) byla vytvořena novější verzí programu - kontaktujte "
                               "distributora pro upgrade!");
  const std::int32_t nodes = ReadInteger(Stream);
  // Heads cost nothing in the stream: with a model they must match its mesh; without one (a copy
  // through memory) they are held to five million, far beyond any mesh the solver takes, so that a
  // damaged count cannot ask for gigabytes of empty lists.
  if (Model && nodes != 0 && static_cast<std::size_t>(nodes) != Model->MeshPoints.size())
    RequireInRange({WholeValue(nodes, {static_cast<double>(Model->MeshPoints.size()), static_cast<double>(Model->MeshPoints.size())},
                               "počet uzlů dimenzace")});
  RequireInRange({WholeValue(nodes, {0, 5'000'000}, "počet uzlů dimenzace")});
  const std::int64_t recordBytes = 4 + 4 + 14 * 8 + 8 + 2 + (recordVersion >= 1 ? 8 : 0);
  const std::int32_t count = ReadResultCount(Stream, recordBytes);
  NodeRecords.assign(static_cast<std::size_t>(nodes), {});
  for (std::int32_t i = 0; i < count; ++i) {
    TDSDimenzaceRec r;
    r.NodeIndex = ReadInteger(Stream);
    r.MacroIndex = ReadInteger(Stream);
    for (double TDSDimenzaceRec::*f : kStored) r.*f = ReadDesignValue(Stream);
    r.Asw = ReadDesignValue(Stream);
    Stream.ReadBuffer(&r.Flags, 2);
    if (recordVersion >= 1) r.Vd = ReadDesignValue(Stream);
    RequireInRange({WholeValue(r.NodeIndex, {0, nodes - 1.0}, "uzel dimenzace"), WholeValue(r.MacroIndex, AtLeast(-1), "makroprvek dimenzace")});
    NodeRecords[static_cast<std::size_t>(r.NodeIndex)].push_back(r);
  }
  const int pairs = version >= 2 ? 14 : version == 1 ? 13 : 0;
  // Stored: the twelve pairs up to RhoBottom2, then Asw, then Vd.
  static constexpr int kStoredPair[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12};
  for (int k = 0; k < pairs; ++k) {
    Pairs[kStoredPair[k]].Min = ReadDesignValue(Stream);
    Pairs[kStoredPair[k]].Max = ReadDesignValue(Stream);
  }
  if (Model) ResolveMacros();
}

void TDSVysledkyDimenzace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Computed);
  WriteInteger(Stream, kRecordVersion);
  WriteInteger(Stream, static_cast<std::int32_t>(NodeRecords.size()));
  const std::int64_t countAt = Stream.GetPosition();
  WriteInteger(Stream, 0);
  std::int32_t count = 0;
  for (const std::vector<TDSDimenzaceRec>& list : NodeRecords)
    for (const TDSDimenzaceRec& r : list) {
      WriteInteger(Stream, r.NodeIndex);
      std::int32_t macro = r.MacroIndex;
      if (r.Macro && Model && Model->MacroElements) {
        const std::int32_t at = Model->MacroElements->IndexOf(r.Macro);
        macro = at < 0 ? -1 : at - Model->MacroElements->GetBaseIndex();
      }
      WriteInteger(Stream, macro);
      for (double TDSDimenzaceRec::*f : kStored) WriteDouble(Stream, r.*f);
      WriteDouble(Stream, r.Asw);
      Stream.WriteBuffer(&r.Flags, 2);
      WriteDouble(Stream, r.Vd);
      ++count;
    }
  const std::int64_t end = Stream.GetPosition();
  Stream.SetPosition(countAt);
  WriteInteger(Stream, count);
  Stream.SetPosition(end);
  static constexpr int kStoredPair[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12};
  for (int k : kStoredPair) {
    WriteDouble(Stream, Pairs[k].Min);
    WriteDouble(Stream, Pairs[k].Max);
  }
}

void RegisterDesignClasses() {
  static const bool done = [] {
    RegisterPersistentClasses({TDSVysledkyDimenzace::StaticClass()});
    return true;
  }();
  (void)done;
}

}  // namespace velt::plate
