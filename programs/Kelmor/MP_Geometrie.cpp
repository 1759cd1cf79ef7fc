/*
 * Keeps the micropile's dimensions, the seven outline points derived from them and the optional
 * tube, and moves them between defaults, stream and report. SetDefaults writes the dimensions
 * first and then calls UpdatePoints, which reads them. Load takes the points from the stream
 * instead of deriving them, so a loaded outline stays as stored until UpdatePoints runs again.
 * Load and Store must keep the same field order.
 */
#include "MP_Geometrie.h"

#include "ComUtils.h"
#include "HXGeom2D.h"
#include "MP_Supp.h"
#include "OutputStyles.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"


namespace {

// Runs during static initialization. The text base further down has a constant initializer, so it
// is already zero by then and a value written through the registered address is not reset.
const bool registered = [] {
  velt::RegisterOutTextUnit(kMPGeometrieTextUnit, &MPGeometrieTextBase);
  RegisterPersistentClass(TMPGeometrie::StaticClass());
  return true;
}();

}  // namespace

std::int32_t MPGeometrieTextBase = 0;

VELT_DEFINE_CLASS(TMPGeometrie, TMPZaznam)

TMPGeometrie::TMPGeometrie() {
  (void)registered;
  // Done in the constructor, so it precedes any Load on this object that reads a tube.
  velt::editors::RegisterTubeSectionClass();
  SetDefaults();
}

std::string TMPGeometrie::OwnText(std::int32_t N) const { return velt::ReportText(MPGeometrieTextBase + N); }

void TMPGeometrie::SetDefaults() {
  ResetZaznam();
  Lp = 5.0;
  Lk = 1.0;
  Dk = 0.2;
  Alfa = 20.0;
  X = 1.0;
  UpdatePoints();
  Trubka = nullptr;
}

void TMPGeometrie::UpdatePoints() {
  // The head lies X above the terrain, hence the negative y. With the defaults it is at (0, -1),
  // and before turning A is at (0, 4) and B at (0, 5), which is 5 and 6 m from the head.
  const TXYPt h{0, -X};
  const TXYPt a = velt::RotatePoint(TXYPt{0, Lp - X}, h, -Alfa);
  const TXYPt b = velt::RotatePoint(TXYPt{0, Lp - X + Lk}, h, -Alfa);
  TXYPt c1, c2, c3, c4;
  // Both offset pairs are computed into locals before Body is assigned, so an early return never
  // leaves a mix of old and new points.
  if (velt::PerpendicularOffsetPoints(h, a, Lp, Dk / 2, Dk / 2, c1, c3) > 1) return;
  if (velt::PerpendicularOffsetPoints(h, a, Lp + Lk, Dk / 2, Dk / 2, c2, c4) > 1) return;
  Body = {h, a, b, c1, c2, c3, c4};
}

void TMPGeometrie::Load(TStream& Stream, std::int32_t Context) {
  LoadZaznam(Stream, Context);
  for (double* v : {&Lp, &Lk, &Dk, &Alfa, &X}) *v = ReadDouble(Stream);
  // A dimension its entry could not have taken is a damaged file, not a micropile to draw.
  velt::RequireInRange({{Lp, kLpRange, "Délka mikrozivira lp"},
                        {Lk, kLkRange, "Délka kořene lk"},
                        {Dk, kDkRange, "Průměr kořene dk"},
                        {Alfa, kAlfaRange, "Sklon mikrozivira α"},
                        {X, kXRange, "Vysazení x"}});
  for (TXYPt& p : Body) p = ReadXYPoint(Stream);
  velt::TStreamAdapter adapter(Stream);
  Trubka = nullptr;
  // A COM error becomes the read error that callers of a stream load expect; other exceptions pass
  // through unchanged.
  try {
    ReadPersistObject(&adapter, &Trubka);
  } catch (const velt::com::ComError&) {
    throw EReadError("Chyba čtení: trubku mikropiloty nelze načíst");
  }
}

void TMPGeometrie::Store(TStream& Stream, std::int32_t Context) const {
  StoreZaznam(Stream, Context);
  for (double v : {Lp, Lk, Dk, Alfa, X}) WriteDouble(Stream, v);
  for (const TXYPt& p : Body) WriteXYPoint(Stream, p);
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Trubka.Get());
}

void TMPGeometrie::WriteOutput(velt::report::IVeltVystup& Doc) const {
  namespace mp = velt::mp;
  auto line = [&](const std::string& Text) { velt::com::OleCheck(Doc.WriteLine(Text.c_str())); };
  WriteOutputHeading(&Doc, OwnText(2));
  if (Trubka) {
    const mp::TTubeValues t = mp::TubeValues(*Trubka);
    line(OwnText(4) + mp::Formatted(mp::kUnitSection, t.D, "mm"));
    line(OwnText(5) + mp::Formatted(mp::kUnitSection, t.T, "mm"));
  } else {
    WriteOutputWarning(&Doc, OwnText(3));
  }
  line("");
  line(OwnText(6) + mp::Formatted(mp::kUnitLength, Lp, "m"));
  line(OwnText(7) + mp::Formatted(mp::kUnitLength, Lk, "m"));
  line(OwnText(8) + mp::Formatted(mp::kUnitLength, Dk, "m"));
  line(OwnText(9) + mp::Formatted(mp::kUnitAngle, Alfa, "°"));
  line(OwnText(10) + mp::Formatted(mp::kUnitLength, X, "m"));
  line("");
}
