/*
 * Keeps the settings of how results are drawn and moves them between a stream, another set and the
 * main window. One list of field pairs, walked by a template, serves both the comparison and the
 * copy, so the two cannot drift apart. Reading and writing rely on position alone: Load and Store
 * must name the fields in the same order, and the version number tells Load where an older record
 * ends. A copied set reports its change, which leads to the window redrawing under its lock. The
 * list class streams several such sets with its own few fields and offers them by position to the
 * report tree.
 */
#include "Brenzo_NastaveniKresby.h"

#include "FClasses.h"
#include "WRStream.h"

#include <QWidget>

#include <cmath>

namespace {

// Runs once during static initialisation, so both classes are registered before a document is read
// from a stream.
const bool g_registered = [] {
  RegisterPersistentClasses({TBrenzoNastaveniKresby::StaticClass(), TBrenzoNastaveniKresbyList::StaticClass()});
  return true;
}();

// The version Store writes and the bound Load hands to ReadVersion. A new field goes at the end of
// both methods with this number raised, since older records hold nothing that marks a field by
// name.
constexpr std::int32_t kVersion = 9;

// The tolerance is absolute: 0.1 and 0.1000005 are the same, 0.1 and 0.10001 are not. A NaN is
// unequal even to itself.
bool Same(double A, double B) { return std::fabs(A - B) <= 1e-6; }
bool Same(std::int32_t A, std::int32_t B) { return A == B; }
// Flags are compared as raw bytes, so 1 and 2 differ although both count as switched on.
bool Same(std::uint8_t A, std::uint8_t B) { return A == B; }
// The two integers must match exactly; the rectangle, the point and the value may each differ by
// the tolerance.
bool Same(const TBrenzoPohled& A, const TBrenzoPohled& B) {
  bool same = A.Int1 == B.Int1 && A.Int2 == B.Int2 && Same(A.Point.X, B.Point.X) && Same(A.Point.Y, B.Point.Y) &&
              Same(A.Value, B.Value);
  for (int i = 0; i < 4; ++i) same = same && Same(A.Rect[i], B.Rect[i]);
  return same;
}

// Calls Op on each pair of fields that take part in the comparison and the copy of two sets.
template <class A, class B, class Op>
void ForCompared(A& X, B& Y, Op&& F) {
  // A and B are deduced separately so that one list serves a const pair for comparing and a
  // writable left side for copying. A field added here takes part in both; one left out is ignored
  // by the comparison and keeps its value in the copy.
  F(X.Velicina, Y.Velicina);
  F(X.Plosne, Y.Plosne);
  F(X.Hodnoty, Y.Hodnoty);
  F(X.DeformovanaSit, Y.DeformovanaSit);
  F(X.NasobekZkresleni, Y.NasobekZkresleni);
  // The view goes through as one record: comparing picks its own Same overload, copying assigns it
  // whole.
  F(X.Pohled, Y.Pohled);
  F(X.KreslitHranySite, Y.KreslitHranySite);
  F(X.PopisPrvkySite, Y.PopisPrvkySite);
  F(X.PopisHranySite, Y.PopisHranySite);
  F(X.PopisUzlySite, Y.PopisUzlySite);
  F(X.KreslitDeviruKotlina, Y.KreslitDeviruKotlina);
  F(X.KreslitZnackyBoduDeviruKotlina, Y.KreslitZnackyBoduDeviruKotlina);
  F(X.KreslitHodnotySednutiDeviruKotlina, Y.KreslitHodnotySednutiDeviruKotlina);
  F(X.BarvaPrvkySite, Y.BarvaPrvkySite);
  F(X.BarvaHranySite, Y.BarvaHranySite);
  F(X.BarvaUzlySite, Y.BarvaUzlySite);
  F(X.BarvaDeviruovaKotlina, Y.BarvaDeviruovaKotlina);
  F(X.BarvaZnackyBoduDeviruKotlina, Y.BarvaZnackyBoduDeviruKotlina);
  F(X.BarvaHodnotySednutiDeviruKotlina, Y.BarvaHodnotySednutiDeviruKotlina);
  F(X.Rezerva1, Y.Rezerva1);
  F(X.KreslitOhybMoment, Y.KreslitOhybMoment);
  F(X.KreslitNormSila, Y.KreslitNormSila);
  F(X.KreslitPosSila, Y.KreslitPosSila);
  F(X.HodnotyVseho, Y.HodnotyVseho);
  F(X.SrafovatVseho, Y.SrafovatVseho);
  F(X.BarvaOhybMoment, Y.BarvaOhybMoment);
  F(X.BarvaNormSila_Tlak, Y.BarvaNormSila_Tlak);
  F(X.BarvaPosSila, Y.BarvaPosSila);
  F(X.BarvaNormSila_Tah, Y.BarvaNormSila_Tah);
  F(X.BarvaReakce, Y.BarvaReakce);
  F(X.PrubehySilne, Y.PrubehySilne);
  F(X.UvazDefOd1Faze, Y.UvazDefOd1Faze);
  F(X.KreslitReakce, Y.KreslitReakce);
  F(X.HodnotyVektoru, Y.HodnotyVektoru);
  F(X.SilaVKotve, Y.SilaVKotve);
  F(X.StupniceExponent, Y.StupniceExponent);
  F(X.ZkresleniPrubehu, Y.ZkresleniPrubehu);
  F(X.OdstupOdVrcholu, Y.OdstupOdVrcholu);
  F(X.Rezerva2, Y.Rezerva2);
  F(X.Rezerva3, Y.Rezerva3);
  F(X.BarvaSmeryVektoru, Y.BarvaSmeryVektoru);
  F(X.Rezerva4, Y.Rezerva4);
  F(X.BarvaSmeryNapeti, Y.BarvaSmeryNapeti);
  F(X.VelikostPopisu, Y.VelikostPopisu);
  F(X.VektoryPosunu, Y.VektoryPosunu);
  F(X.Vysledky, Y.Vysledky);
  F(X.NabidkaVelicin, Y.NabidkaVelicin);
  F(X.SmeryNapeti, Y.SmeryNapeti);
  F(X.HodnotySmeruNapeti, Y.HodnotySmeruNapeti);
  F(X.KreslitDeformaceDedirau, Y.KreslitDeformaceDedirau);
  F(X.BarvaDeformaceDedirau, Y.BarvaDeformaceDedirau);
}

std::uint8_t RB(TStream& S) { return ReadByte(S); }
std::int32_t RI(TStream& S) { return ReadInteger(S); }
double RD(TStream& S) { return ReadDouble(S); }

}  // namespace

VELT_DEFINE_CLASS(TBrenzoNastaveniKresby, TSettings)

void TBrenzoNastaveniKresby::SetDefaults() {
  (void)g_registered;
  // These two are set here because SetScheme leaves them alone, which lets a change of scheme keep
  // the stored view. `Rezerva4` is touched by neither, so a set that holds 1 there still holds it
  // after its defaults are restored.
  Platne = 1;
  Pohled = TBrenzoPohled{};
  SetScheme(1);
}

void TBrenzoNastaveniKresby::SetScheme(std::int32_t Scheme) {
  // Checked before the first assignment, so a refused scheme has changed no field.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kNastaveniKresbyUnit, 1);
  const bool light = Scheme == 1;  // light colours, for a dark paper
  // The first value belongs to scheme 1, the second to scheme 2. With blue in the high byte,
  // pick(0xFF00FF, 0xFF0000) gives magenta on a dark paper and blue on a light one. Colours
  // written without pick are the same in both schemes.
  const auto pick = [light](std::int32_t One, std::int32_t Two) { return light ? One : Two; };
  Velicina = 7;
  Plosne = 2;
  Hodnoty = 0;
  DeformovanaSit = 0;
  NasobekZkresleni = 0.1;
  KreslitHranySite = 1;
  PopisPrvkySite = PopisHranySite = PopisUzlySite = 0;
  KreslitDeviruKotlina = KreslitZnackyBoduDeviruKotlina = KreslitHodnotySednutiDeviruKotlina = 0;
  BarvaPrvkySite = pick(0xFF00FF, 0xFF0000);
  BarvaHranySite = 0xFFFF00;
  BarvaUzlySite = pick(0x00FFFF, 0x008000);
  BarvaDeviruovaKotlina = pick(0xFFFF00, 0x800000);
  BarvaZnackyBoduDeviruKotlina = pick(0x00FFFF, 0x0000FF);
  BarvaHodnotySednutiDeviruKotlina = pick(0x00FF00, 0x008000);
  Rezerva1 = 0.1;
  KreslitOhybMoment = KreslitNormSila = KreslitPosSila = HodnotyVseho = 0;
  SrafovatVseho = 1;
  BarvaOhybMoment = 0x0000FF;
  BarvaNormSila_Tlak = pick(0x00FFFF, 0xFF0000);
  BarvaPosSila = pick(0x00FF00, 0x008000);
  BarvaNormSila_Tah = pick(0xFFFFFF, 0x808080);
  BarvaReakce = pick(0xFF00FF, 0xFF0000);
  // The handlers are not told from here, unlike in AssignSettings.
  PrubehySilne = UvazDefOd1Faze = KreslitReakce = HodnotyVektoru = SilaVKotve = StupniceExponent = 0;
  ZkresleniPrubehu = 20.0;
  OdstupOdVrcholu = 0;
  Rezerva2 = 1.0;
  Rezerva3 = 0;
  BarvaSmeryVektoru = pick(0x00FFFF, 0xFF0000);
  BarvaSmeryNapeti = pick(0x00FFFF, 0xFF0000);
  VelikostPopisu = 3;
  VektoryPosunu = Vysledky = NabidkaVelicin = 0;
  KreslitSmykNap = KreslitNormNap = 0;
  BarvaSmykNap = pick(0xFFFF00, 0x800000);
  BarvaNormNap = pick(0x00FF00, 0x008000);
  KreslitDeformDediray = 0;
  BarvaDeformDediray = 0xFF00FF;
  SmeryNapeti = 0;
  HodnotySmeruNapeti = 0;
  KreslitDeformaceDedirau = 0;
  BarvaDeformaceDedirau = 0xFFFF00;
  SilaVRozpere = KreslitNapetiGeoverizay = 0;
  BarvaNapetiGeoverizay = 0xFF00FF;
  BarvaPopisStupnice = pick(0xFFFFFF, 0x800000);
}

std::int32_t TBrenzoNastaveniKresby::SchemeForPaper(std::int32_t PaperColour) {
  switch (PaperColour) {
    // With blue in the high byte these are black, dark red, dark blue and full blue. The match is
    // exact: any other colour, even a dark one such as 0x008000, takes scheme 2.
    case 0: case 0x000080: case 0x800000: case 0xFF0000: return 1;
    default: return 2;
  }
}

void TBrenzoNastaveniKresby::Load(TStream& S, std::int32_t Context) {
  TSettings::Load(S, Context);
  // Each block below is read only if the version reaches it; otherwise its fields are assigned
  // constants, so no field keeps a value from before the load.
  const std::int32_t v = ReadVersion(S, kVersion);
  Platne = RB(S);
  Velicina = RI(S);
  Plosne = RI(S);
  Hodnoty = RI(S);
  DeformovanaSit = RB(S);
  NasobekZkresleni = RD(S);
  Pohled.Int1 = RI(S);
  Pohled.Int2 = RI(S);
  for (double& r : Pohled.Rect) r = RD(S);
  Pohled.Point.X = RD(S);
  Pohled.Point.Y = RD(S);
  Pohled.Value = RD(S);
  // What an older file lacks takes the values the sets of its time had.
  if (v >= 1) {
    // The order inside the braces is the order in the stream, here and in the lists below. Moving
    // a name shifts values between fields without any error, since the types are equal.
    for (std::uint8_t* b : {&KreslitHranySite, &PopisPrvkySite, &PopisHranySite, &PopisUzlySite, &KreslitDeviruKotlina,
                            &KreslitZnackyBoduDeviruKotlina, &KreslitHodnotySednutiDeviruKotlina})
      *b = RB(S);
    for (std::int32_t* c : {&BarvaPrvkySite, &BarvaHranySite, &BarvaUzlySite, &BarvaDeviruovaKotlina,
                            &BarvaZnackyBoduDeviruKotlina, &BarvaHodnotySednutiDeviruKotlina})
      *c = RI(S);
  } else {
    // These constants belong to old records and do not follow SetScheme, so a call of SetScheme(1)
    // cannot replace them: the last flag of this group is 1 here and 0 there.
    KreslitHranySite = 1;
    PopisPrvkySite = PopisHranySite = PopisUzlySite = KreslitDeviruKotlina = KreslitZnackyBoduDeviruKotlina = 0;
    KreslitHodnotySednutiDeviruKotlina = 1;
    BarvaPrvkySite = 0xFF00FF;
    BarvaHranySite = 0xFFFF00;
    BarvaUzlySite = 0x00FFFF;
    BarvaDeviruovaKotlina = 0xFFFF00;
    BarvaZnackyBoduDeviruKotlina = 0x00FFFF;
    BarvaHodnotySednutiDeviruKotlina = 0x00FF00;
  }
  if (v >= 2) {
    Rezerva1 = RD(S);
    for (std::uint8_t* b : {&KreslitOhybMoment, &KreslitNormSila, &KreslitPosSila, &HodnotyVseho, &SrafovatVseho})
      *b = RB(S);
    for (std::int32_t* c : {&BarvaOhybMoment, &BarvaNormSila_Tlak, &BarvaPosSila, &BarvaNormSila_Tah, &BarvaReakce})
      *c = RI(S);
  } else {
    Rezerva1 = 0.1;
    KreslitOhybMoment = KreslitNormSila = KreslitPosSila = HodnotyVseho = 0;
    SrafovatVseho = 1;
    BarvaOhybMoment = 0x0000FF;
    BarvaNormSila_Tlak = 0x00FFFF;
    BarvaPosSila = 0x00FF00;
    BarvaNormSila_Tah = 0xFFFFFF;
    // Another value that differs from scheme 1, which has 0xFF00FF for this colour.
    BarvaReakce = 0x00FFFF;
  }
  if (v >= 3) {
    for (std::uint8_t* b : {&PrubehySilne, &UvazDefOd1Faze, &KreslitReakce, &HodnotyVektoru, &SilaVKotve,
                            &StupniceExponent})
      *b = RB(S);
    for (double* d : {&ZkresleniPrubehu, &OdstupOdVrcholu, &Rezerva2, &Rezerva3}) *d = RD(S);
    BarvaSmeryVektoru = RI(S);
    // Sits between two colours in the stream, so it has to be read here to keep the ones after it
    // in place.
    Rezerva4 = RI(S);
    BarvaSmeryNapeti = RI(S);
    for (std::int32_t* i : {&VelikostPopisu, &VektoryPosunu, &Vysledky, &NabidkaVelicin}) *i = RI(S);
  } else {
    PrubehySilne = UvazDefOd1Faze = KreslitReakce = HodnotyVektoru = SilaVKotve = StupniceExponent = 0;
    ZkresleniPrubehu = 20.0;
    OdstupOdVrcholu = 0;
    Rezerva2 = 1.0;
    Rezerva3 = 0;
    BarvaSmeryVektoru = BarvaSmeryNapeti = 0x00FFFF;
    Rezerva4 = 1;
    VelikostPopisu = 3;
    VektoryPosunu = Vysledky = NabidkaVelicin = 0;
  }
  if (v >= 4) {
    KreslitSmykNap = RB(S);
    KreslitNormNap = RB(S);
    BarvaSmykNap = RI(S);
    BarvaNormNap = RI(S);
  } else {
    KreslitSmykNap = KreslitNormNap = 0;
    BarvaSmykNap = 0xFFFF00;
    BarvaNormNap = 0x00FF00;
  }
  // From here on each version added only a few fields. Each read is a statement of its own, which
  // fixes the order. A version 6 record supplies the first four values, and the remaining six come
  // from the constants.
  KreslitDeformDediray = v >= 5 ? RB(S) : 0;
  BarvaDeformDediray = v >= 5 ? RI(S) : 0xFF00FF;
  SmeryNapeti = v >= 6 ? RI(S) : 0;
  HodnotySmeruNapeti = v >= 6 ? RB(S) : 0;
  KreslitDeformaceDedirau = v >= 7 ? RB(S) : 0;
  BarvaDeformaceDedirau = v >= 7 ? RI(S) : 0xFFFF00;
  SilaVRozpere = v >= 8 ? RB(S) : 0;
  KreslitNapetiGeoverizay = v >= 8 ? RB(S) : 0;
  BarvaNapetiGeoverizay = v >= 8 ? RI(S) : 0xFF00FF;
  BarvaPopisStupnice = v >= 9 ? RI(S) : 0xFFFFFF;
  // Checked after the whole record is read, so the set already holds the values when one of them
  // is refused. The distortion factor is kept as a thousandth of what the entry shows: shown
  // limits 0.1 and 1000 become 0.0001 and 1 here.
  velt::RequireSettingsInRange(
      {{NasobekZkresleni, kNasobekZkresleniRange, "Násobek zkreslení sítě"}, {OdstupOdVrcholu, kOdstupOdVrcholuRange, "Odstup od vrcholu"},
       velt::WholeValue(Velicina, kVelicinaRange, "Veličina"), velt::WholeValue(Plosne, kPlosneRange, "Plošné"),
       velt::WholeValue(Vysledky, kVysledkyRange, "Výsledky"), velt::WholeValue(NabidkaVelicin, kNabidkaVelicinRange, "Nabídka veličin"),
       velt::WholeValue(VelikostPopisu, velt::kLabelSizeRange, "velikost popisu")});
}

void TBrenzoNastaveniKresby::Store(TStream& S, std::int32_t Context) const {
  TSettings::Store(S, Context);
  // The newest layout is written whatever version the set was read from, so values Load filled in
  // for an older record become stored ones.
  WriteVersion(S, kVersion);
  WriteByte(S, Platne);
  for (std::int32_t i : {Velicina, Plosne, Hodnoty}) WriteInteger(S, i);
  WriteByte(S, DeformovanaSit);
  WriteDouble(S, NasobekZkresleni);
  WriteInteger(S, Pohled.Int1);
  WriteInteger(S, Pohled.Int2);
  for (double r : Pohled.Rect) WriteDouble(S, r);
  for (double d : {Pohled.Point.X, Pohled.Point.Y, Pohled.Value}) WriteDouble(S, d);
  for (std::uint8_t b : {KreslitHranySite, PopisPrvkySite, PopisHranySite, PopisUzlySite, KreslitDeviruKotlina,
                         KreslitZnackyBoduDeviruKotlina, KreslitHodnotySednutiDeviruKotlina})
    WriteByte(S, b);
  for (std::int32_t c : {BarvaPrvkySite, BarvaHranySite, BarvaUzlySite, BarvaDeviruovaKotlina,
                         BarvaZnackyBoduDeviruKotlina, BarvaHodnotySednutiDeviruKotlina})
    WriteInteger(S, c);
  WriteDouble(S, Rezerva1);
  for (std::uint8_t b : {KreslitOhybMoment, KreslitNormSila, KreslitPosSila, HodnotyVseho, SrafovatVseho})
    WriteByte(S, b);
  for (std::int32_t c : {BarvaOhybMoment, BarvaNormSila_Tlak, BarvaPosSila, BarvaNormSila_Tah, BarvaReakce})
    WriteInteger(S, c);
  for (std::uint8_t b : {PrubehySilne, UvazDefOd1Faze, KreslitReakce, HodnotyVektoru, SilaVKotve, StupniceExponent})
    WriteByte(S, b);
  for (double d : {ZkresleniPrubehu, OdstupOdVrcholu, Rezerva2, Rezerva3}) WriteDouble(S, d);
  for (std::int32_t i : {BarvaSmeryVektoru, Rezerva4, BarvaSmeryNapeti, VelikostPopisu, VektoryPosunu, Vysledky,
                         NabidkaVelicin})
    WriteInteger(S, i);
  WriteByte(S, KreslitSmykNap);
  WriteByte(S, KreslitNormNap);
  WriteInteger(S, BarvaSmykNap);
  WriteInteger(S, BarvaNormNap);
  WriteByte(S, KreslitDeformDediray);
  WriteInteger(S, BarvaDeformDediray);
  WriteInteger(S, SmeryNapeti);
  WriteByte(S, HodnotySmeruNapeti);
  WriteByte(S, KreslitDeformaceDedirau);
  WriteInteger(S, BarvaDeformaceDedirau);
  WriteByte(S, SilaVRozpere);
  WriteByte(S, KreslitNapetiGeoverizay);
  WriteInteger(S, BarvaNapetiGeoverizay);
  WriteInteger(S, BarvaPopisStupnice);
}

bool TBrenzoNastaveniKresby::SameSettings(const TSettings& Other) const {
  // The base class part decides first; a set of another class is never the same.
  if (!TSettings::SameSettings(Other)) return false;
  const auto* o = dynamic_cast<const TBrenzoNastaveniKresby*>(&Other);
  if (!o) return false;
  bool same = true;
  // After the first difference Same is no longer called, though the walk runs on to the end of the
  // list.
  ForCompared(*this, *o, [&same](const auto& A, const auto& B) { same = same && Same(A, B); });
  return same;
}

void TBrenzoNastaveniKresby::AssignSettings(const TSettings& Source) {
  // The base part is copied even from a set of another class; in that case nothing below runs and
  // Changed is not called here.
  TSettings::AssignSettings(Source);
  const auto* s = dynamic_cast<const TBrenzoNastaveniKresby*>(&Source);
  if (!s) return;
  ForCompared(*this, *s, [](auto& A, const auto& B) { A = B; });
  // Comes after the last field, so handlers and the window see the complete new set and not a
  // mixture.
  Changed(0);
}

void TBrenzoNastaveniKresby::NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) {
  // The registered handlers run before the window is touched, and for every kind of change; the
  // redraw below is for changed settings only.
  TSettings::NotifyHandlers(Change, Param);
  if (Change != sctSettings) return;
  velt::fem::IDrawingSettingsWindow* window = velt::fem::DrawingSettingsWindow(*this);
  // The lock is taken only after this test, so a set without such a window, or a window showing
  // something else, costs no redraw.
  if (!window || !window->ShowsResultDrawing()) return;
  velt::fem::TDrawingRedrawLock lock(*window);
  window->RedrawResultLayers();
  window->SetDrawingView(Pohled);
}

namespace velt::fem {

IDrawingSettingsWindow* DrawingSettingsWindow(const TSettings& Set) {
  // A null main form gives null as well, since dynamic_cast passes null through.
  return dynamic_cast<IDrawingSettingsWindow*>(Set.MainForm());
}

}  // namespace velt::fem

VELT_DEFINE_CLASS(TBrenzoNastaveniKresbyList, TWRCollection)

velt::com::HRESULT TBrenzoNastaveniKresbyList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  // The cast matters: with several bases the children interface lies at its own address inside the
  // object, and the caller must receive that address. The reference added below belongs to the
  // caller.
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    AddRef();
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

void TBrenzoNastaveniKresbyList::Load(TStream& Stream, std::int32_t Context) {
  (void)g_registered;
  // The collection comes first and the list's own fields after it, the same order as in Store.
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  Index = ReadInteger(Stream);
}

void TBrenzoNastaveniKresbyList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, Index);
}

TVeltObject* TBrenzoNastaveniKresbyList::ReadItem(TStream& Stream, std::int32_t Context) {
  // The ownership held by the returned smart pointer is given up here and passes to the caller.
  return velt::ReadObjectExpecting(Stream, TBrenzoNastaveniKresby::StaticClass(), Context).release();
}

velt::com::HRESULT TBrenzoNastaveniKresbyList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) {
  return velt::com::S_OK;
}

velt::com::HRESULT TBrenzoNastaveniKresbyList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  *Title = "Nastavení kresby";
  return velt::com::S_OK;
}

// The count is taken with the class name in front, because this method hides the collection's own
// GetCount.
velt::com::HRESULT TBrenzoNastaveniKresbyList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TBrenzoNastaveniKresbyList::GetItem(std::int32_t Position, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  // The output is already null at this point, so a refused position leaves the caller with no
  // stale pointer.
  if (Position < 0 || Position >= TWRCollection::GetCount()) return velt::com::E_INVALIDARG;
  // Positions count from 0 and the collection from its base index: with a base of 1, position 0 is
  // item 1.
  TVeltObject* set = TWRCollection::GetItem(GetBaseIndex() + Position);
  *Item = set;
  // The caller receives a reference of its own. An empty place in the collection yields null
  // together with S_OK, so the result code alone does not promise an object.
  if (set) set->AddRef();
  return velt::com::S_OK;
}
