// The internal stability of a nailed block: slip surfaces through the nail rows (planar up to the
// terrain, or broken at the line of the nail tips and then vertical), their search over every row
// and angle, and the capacity of every nail against the reduced active pressure.
#include "Vovi_Base.h"

#include "HXGeom2D.h"
#include "OutputStyles.h"
#include "QL_ReportItem.h"
#include "QL_Vrstva_1D.h"
#include "QL_Vystup_Supp.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "gg_geom.h"

#include <cmath>
#include <numbers>

namespace {

constexpr char kUnit[] = "Vovi_Base";

// The error values of F: a surface that cannot be analysed.
constexpr double kCrossesFace = 20000.0;
// The search starts its best from kCrossesFace and takes only a smaller F. All three error values
// lie at or above it, so a failed surface never becomes the most critical one. A new error value
// must keep to that.
constexpr double kMissesTerrain = 30000.0;
constexpr double kMissesBack = 40000.0;

// Text N of the unit is addressed as an offset from VoviBaseTextBase, so the numbers used below
// must match the unit's text table.
std::string OutText(std::int32_t N) { return velt::ReportText(VoviBaseTextBase + N); }
std::string F2(double V) { return velt::FloatToFixedStr(7, 2, V); }
void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); }

// The face abscissa at a depth; beyond the face's ends the nearer end's abscissa.
double FaceX(const TQLRadaBodu& Face, double Z) {
  double x = 0.0;
  if (Face.TryYAt(Z, x)) return x;
  if (Face.GetCount() == 0) return 0.0;
  return Z < Face.FirstX() ? Face.GetY(Face.GetBaseIndex()) : Face.GetY(Face.GetLastIndex());
}

// The abscissa where the segment A-B passes the depth Z, false when it does not.
bool XOnSegmentAt(const velt::TXYPt& A, const velt::TXYPt& B, double Z, double& X) {
  // Y is a depth here. For A = (0, 6), B = (6, 0) and Z = 2 the result is 0 + (2 - 6) / (0 - 6) *
  // 6 = 4. A level segment has no single answer and gives A's abscissa, which also avoids a
  // division by zero. X is left untouched on false.
  const double lo = std::min(A.Y, B.Y), hi = std::max(A.Y, B.Y);
  if (Z < lo - 1e-9 || Z > hi + 1e-9) return false;
  X = std::fabs(B.Y - A.Y) < 1e-12 ? A.X : A.X + (Z - A.Y) / (B.Y - A.Y) * (B.X - A.X);
  return true;
}

// The width of the sliding block at depth Z: from the face to the slip surface, 0 outside it.
double WidthAtDepth(const TQLRadaBodu& Face, const velt::TXYPt& P1, const velt::TXYPt& P2, const velt::TXYPt& P3,
                    double Z) {
  const double face = FaceX(Face, Z);
  double slip = face;
  // The inclined part is tried first, so at the depth of P2 it decides. On a planar surface P3
  // equals P2 and the second segment is a single point. When neither segment reaches Z, the slip
  // abscissa falls back to the face and the width is 0.
  if (!XOnSegmentAt(P1, P2, Z, slip) && !XOnSegmentAt(P2, P3, Z, slip)) slip = face;
  return std::fabs(face - slip);
}

// Keeps the analysis mode and the factors it sets, and gives them back however the scope is left.
class TMethodKept {
 public:
  explicit TMethodKept(TTLNastaveni& Settings)
      : s_(Settings), metoda_(Settings.Metoda),
        factors_{Settings.GamaMFi, Settings.GamaMC, Settings.GamaMNy, Settings.GamaMGamaPred, Settings.GamaMGamaZa} {}
  ~TMethodKept() {
    // The fields are assigned back directly, not through SetMethod, so factors that differ from
    // the method's own values survive as well.
    s_.Metoda = metoda_;
    s_.GamaMFi = factors_[0];
    s_.GamaMC = factors_[1];
    s_.GamaMNy = factors_[2];
    s_.GamaMGamaPred = factors_[3];
    s_.GamaMGamaZa = factors_[4];
  }
  // A copy would write the kept values back a second time, at the end of its own scope.
  TMethodKept(const TMethodKept&) = delete;
  TMethodKept& operator=(const TMethodKept&) = delete;

 private:
  TTLNastaveni& s_;
  std::int32_t metoda_;
  double factors_[5];
};

}  // namespace

// Runs one check of the stage and leaves its results in the record, with or without an output. An
// Index of zero or less is a silent no-op, while one beyond the list raises an internal error. For
// slip surfaces an outstanding search runs first and settles row and angle; the analysis then runs
// once for each output given.
void TVoviFaze::ComputeInternalStability(std::int32_t Index, velt::report::IVeltVystup* Viewer,
                                         velt::report::IVeltVystup* Report, const TVoviTrialCallback& Trial) {
  if (Index <= 0) return;
  TVoviBase* document = GetVoviBase();
  if (!document) velt::RaiseInternalError(kUnit, 4, "fáze nemá dokument");
  if (!VnitrStab->ValidIndex(Index)) velt::RaiseInternalError(kUnit, 6, "takový záznam vnitřní stability neexistuje");
  TVoviVnitrStab& record = *VnitrStab->GetVnitrStab(Index);
  velt::vovi::SetNailingSettings(document->GetNastaveni());
  // The destructor brings the structure's shape back on every way out, an exception from an
  // analysis or from Trial included.
  struct TRestore {
    TVoviFaze& Stage;
    ~TRestore() { Stage.RestoreStructureShape(); }
  } restore{*this};
  switch (record.TypVypoctu) {
    case TVoviVnitrStab::kRovinna:
    case TVoviVnitrStab::kLomena: {
      const std::int32_t rows = document->GetHrebiky().GetCount();
      // With no nails this sets the row to 0. SlipPlaneAnalysis tests for an empty nail list
      // before it uses the row, so that case ends as a failed surface.
      if (record.HrebikCislo > rows) record.HrebikCislo = rows;
      // Optimalizovano keeps a later request for the same data from repeating the search; it then
      // just analyses the stored row and angle.
      if (record.Optimalizace && !record.Optimalizovano) {
        record.Optimalizovano = true;
        // If no trial comes below kCrossesFace, these starting values stand, and the analysis
        // after the search reports on row 1 at 45 degrees.
        double best = kCrossesFace, bestAngle = 45.0;
        std::int32_t bestRow = 1;
        const std::int32_t givenRow = record.HrebikCislo;
        const double givenAngle = record.Uhel;
        try {
          // Each row takes the 80 whole angles from 10 to 89 degrees, so 5 rows mean 400 analyses.
          // The comparison is strict, so among equal factors the lowest row, and in it the
          // flattest angle, wins.
          for (std::int32_t n = 1; n <= rows; ++n)
            for (std::int32_t a = 10; a <= 89; ++a) {
              record.HrebikCislo = n;
              record.Uhel = a;
              // Trial is called in pairs around the analysis: false once row and angle are set,
              // true once the trial's results are in the record and the shape is restored.
              if (Trial) Trial(record, false);
              SlipPlaneAnalysis(record, nullptr, false);
              RestoreStructureShape();
              if (Trial) Trial(record, true);
              if (record.StupenBezpecnosti < best) {
                best = record.StupenBezpecnosti;
                bestAngle = record.Uhel;
                bestRow = n;
              }
            }
        } catch (...) {
          // A search that stopped found nothing: the next request searches again from the
          // surface the user gave, not from the trial that failed.
          record.Optimalizovano = false;
          record.HrebikCislo = givenRow;
          record.Uhel = givenAngle;
          throw;
        }
        // Only the angle and row of the best trial are kept. The forces in the record are still
        // those of the last trial, and the analysis below has to run to replace them.
        record.Uhel = bestAngle;
        record.HrebikCislo = bestRow;
      }
      if (Viewer) SlipPlaneAnalysis(record, Viewer, false);
      if (Report) SlipPlaneAnalysis(record, Report, true);
      // Without any output the analysis still runs once, because the caller needs the results in
      // the record.
      if (!Viewer && !Report) SlipPlaneAnalysis(record, nullptr, false);
      break;
    }
    case TVoviVnitrStab::kUnosnost: NailCapacity(record, Viewer, Report); break;
    default: velt::RaiseInternalError(kUnit, 2, "neznámý druh posouzení vnitřní stability");
  }
}

// Builds the slip surface P1-P2-P3, weighs the block above it, sums the nails it crosses and the
// soil resistance along it, and stores F as resisting over driving force. All results are set
// before the first output line, so the search can pass a null Output.
void TVoviFaze::SlipPlaneAnalysis(TVoviVnitrStab& Record, velt::report::IVeltVystup* Output, bool Long) {
  TVoviBase& document = *GetVoviBase();
  const TQLRadaBodu& face = document.GetGeometrie().GetBody();
  const TVoviList& nails = document.GetHrebiky();
  const bool broken = Record.TypVypoctu == TVoviVnitrStab::kLomena;
  const auto fail = [&](std::int32_t Text, double F) {
    if (Output) WriteOutputWarning(Output, OutText(Text));
    Record.StupenBezpecnosti = F;
    // A surface that cannot be analysed proves nothing: it never keeps an earlier pass.
    Record.Vyhovuje = false;
  };
  if (nails.GetCount() == 0 || face.GetCount() < 2) {
    fail(37, kCrossesFace);
    return;
  }
  const double zToe = face.LastX();
  std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvy(zToe);
  const double alpha = Record.Uhel * std::numbers::pi / 180;
  const double beta = nails.Sklon * std::numbers::pi / 180;
  velt::TXYPt p1{0, 0}, p2{0, 0}, p3{0, 0};
  const std::int32_t row = std::clamp(Record.HrebikCislo, 1, nails.GetCount());
  // The last row starts from the toe instead of its own Etaz: with 4 rows, row 4 starts at the
  // depth where the face ends.
  p1.Y = row == nails.GetCount() ? zToe : nails.GetVovi(nails.GetBaseIndex() + row - 1)->Etaz;
  p1.X = FaceX(face, p1.Y);
  // Splitting the layers at each end of the surface means no layer straddles it. The resistance
  // sum below can then take or skip whole layers by their midpoints.
  layers->SplitAt(p1.Y);
  // A second point one unit along the plane. Depth grows downwards, so rising means subtracting:
  // from P1 = (0, 6) at 30 degrees, q is (0.866, 5.5).
  const velt::TXYPt q{p1.X + std::cos(alpha), p1.Y - std::sin(alpha)};
  const TTLRiruz& terrain = GetRiruz();
  // A planar surface has no vertical back, so its pressure forces must be zero and not those of an
  // earlier broken surface.
  Record.Eh = Record.Ev = 0.0;
  std::unique_ptr<velt::TXYPtList> crossings;
  if (broken) {
    velt::TXYPtList back;
    // The tips are added from the lowest nail up, and the line is then carried vertically from the
    // first nail's tip to the terrain, giving one continuous back from bottom to top.
    for (std::int32_t i = nails.GetLastIndex(); i >= nails.GetBaseIndex(); --i) back.Add(nails.GetVovi(i)->Konec);
    const double x1 = nails.GetVovi(nails.GetBaseIndex())->Konec.X;
    back.Add(velt::TXYPt{x1, -terrain.HeightAt(x1)});
    if (velt::LinePolylineIntersections(p1, q, back, crossings) == 1 || !crossings || crossings->GetCount() == 0) {
      fail(35, kMissesBack);
      return;
    }
    p2 = crossings->GetPoint(crossings->GetBaseIndex());
    // A break at or above depth zero leaves Eh and Ev at zero.
    if (p2.Y > 1e-6) {
      // The guard ends with this block, so the classical method applies to the pressure on the
      // back alone and the remaining steps see the document's own settings again.
      TMethodKept kept(document.GetNastaveni());
      document.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
      PressureOnVerticalSection(TTLNastaveni::kAktivni, Record.Ev, true, Record.Eh, p2.X, p2.Y);
    }
    layers->SplitAt(p2.Y);
    p3 = velt::TXYPt{p2.X, -terrain.HeightAt(p2.X)};
  } else {
    const std::unique_ptr<TXYPtList> surface = terrain.GetPolyline();
    if (!surface || velt::LinePolylineIntersections(p1, q, *surface, crossings) == 1 || !crossings ||
        crossings->GetCount() == 0) {
      fail(36, kMissesTerrain);
      return;
    }
    p2 = crossings->GetPoint(crossings->GetBaseIndex());
    // With P3 equal to P2 the code below serves both kinds of surface, the upper part having no
    // length.
    p3 = p2;
  }
  // The points are stored before the face test, so a surface refused for crossing the face still
  // leaves its geometry in the record.
  Record.BodPaty = p1;
  Record.BodZlomu = p2;
  Record.BodTerenu = p3;
  // The face row holds (depth, abscissa): the surface is tested in the row's own coordinates.
  velt::TXYPt hit{};
  // P1 lies on the face itself. Moving the start by 1e-6 into the soil keeps that contact from
  // counting as a crossing.
  if (face.IntersectSegment(velt::TXYPt{p1.Y, p1.X + 1e-6}, velt::TXYPt{p2.Y, p2.X}, hit) ||
      face.IntersectSegment(velt::TXYPt{p2.Y, p2.X}, velt::TXYPt{p3.Y, p3.X}, hit)) {
    fail(37, kCrossesFace);
    return;
  }

  // The weight of the block and the surcharges on it.
  double w = GetPritizeni().Vyslednice(0.0, p3.X);
  layers->SplitAt(p2.Y);
  layers->SplitAt(p3.Y);
  const TTLVoda& water = GetVoda();
  const bool wet = water.Typ == TTLVoda::kProudeni || water.Typ == TTLVoda::kZaKonstrukci ||
                   water.Typ == TTLVoda::kNepropustne;
  // After this split each layer lies wholly above or wholly below the water level, so its midpoint
  // is enough to choose between Gama and GamaSu.
  if (wet) layers->SplitAt(water.HladinaZa);
  for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
    const TQLVrstva1D& layer = *layers->GetVrstva(i);
    // Each layer adds a trapezoid: widths of 2 m and 1 m, a unit weight of 20 and a thickness of
    // 1.5 m give (2 + 1) * 20 / 2 * 1.5 = 45.
    const double top = WidthAtDepth(face, p1, p2, p3, layer.Horni);
    const double bottom = WidthAtDepth(face, p1, p2, p3, layer.Dolni);
    const double gamma = wet && layer.Stred >= water.HladinaZa ? layer.GamaSu : layer.Gama;
    w += (top + bottom) * gamma / 2 * layer.Mocnost;
  }
  Record.Tiha = w;
  Record.WSin = w * std::sin(alpha);
  Record.WCos = w * std::cos(alpha);

  // The nails that the inclined part of the surface crosses hold with their length behind it.
  double t = 0.0;
  for (std::int32_t i = nails.GetBaseIndex(); i <= nails.GetLastIndex(); ++i) {
    const TVovi& nail = *nails.GetVovi(i);
    velt::TXYPt x{};
    // A result of 0 means the segments cross. Unosnost counts per metre of nail, and dividing by
    // the spacing gives the force per metre of wall: 40 over 3 m behind the surface at a spacing
    // of 1.5 m adds 80. A nail that is not crossed adds nothing.
    if (velt::SegmentsIntersection(p1, p2, nail.Hlava, nail.Konec, x, 0) == 0)
      t += nail.Unosnost * velt::PtDistance(x, nail.Konec) / nail.Vzdalenost;
  }
  Record.SilaHrebu = t;
  Record.TCos = t * std::cos(beta + alpha);
  // The nails act twice: TCos resists sliding directly, while TSin presses the block onto the
  // plane and so raises the friction in n.
  Record.TSin = t * std::sin(beta + alpha);

  // Where the terrain rises above depth zero, the first layer is stretched up to P2 so that the
  // resistance covers the whole inclined part. With P2 at -0.5 and Dolni at 2, Mocnost becomes 2.5
  // and Stred 0.75. Stred has to follow, since MidInRange selects by the midpoint.
  if (p2.Y < 0 && layers->GetCount() > 0) {
    TQLVrstva1D& first = *layers->GetVrstva(layers->GetBaseIndex());
    first.Horni = p2.Y;
    first.Mocnost = std::fabs(first.Dolni - first.Horni);
    first.Stred = (first.Horni + first.Dolni) / 2;
  }
  const double n = Record.WCos + Record.TSin;
  const double height = std::fabs(p2.Y - p1.Y);
  double s = 0.0;
  for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
    if (!layers->MidInRange(i, p1.Y, p2.Y)) continue;
    const TQLVrstva1D& layer = *layers->GetVrstva(i);
    // The normal force is spread evenly over the height, so a layer 2 m thick on a 6 m high
    // surface carries a third of it. Cohesion acts along the inclined length: at 30 degrees those
    // 2 m give 2 / sin 30 = 4 m.
    s += n / height * layer.Mocnost * std::tan(layer.Fi * std::numbers::pi / 180) +
         layer.C * layer.Mocnost / std::sin(alpha);
  }
  Record.S = s;
  Record.EAlong = Record.Eh * std::cos(alpha) + Record.Ev * std::sin(alpha);
  const double d = Record.WSin + Record.EAlong;
  // F has no meaning without a driving force, so this raises an error instead of dividing by
  // almost nothing.
  if (std::fabs(d) <= 1e-6) velt::RaiseInternalError(kUnit, 3, "na smykovou plochu nepůsobí žádná hnací síla");
  Record.StupenBezpecnosti = (Record.TCos + s) / std::max(d, 1e-6);
  const double k = broken ? Record.GamaC2 : Record.GamaC1;
  // The comparison is strict: a factor exactly equal to the required one does not pass.
  Record.Vyhovuje = Record.StupenBezpecnosti > k;

  if (!Output) return;
  WriteOutputHeading(Output, OutText(Record.Optimalizace ? 38 : 39));
  Line(Output, OutText(40) + velt::FloatToFixedStr(5, 2, Record.Uhel) + OutText(41));
  Line(Output, OutText(42) + velt::FloatToFixedStr(5, 2, p1.Y) + OutText(43));
  if (Long) {
    Line(Output, "");
    WriteOutputHeading(Output, OutText(44));
  }
  Line(Output, OutText(45) + F2(w) + OutText(46));
  Line(Output, OutText(47) + F2(t) + OutText(46));
  Line(Output, OutText(48) + F2(Record.WSin) + OutText(46));
  Line(Output, OutText(49) + F2(Record.EAlong) + OutText(46));
  Line(Output, OutText(50) + F2(s) + OutText(46));
  Line(Output, OutText(51) + F2(Record.TCos) + OutText(46));
  Line(Output, OutText(52) + velt::FactorComparison(Record.StupenBezpecnosti, k, Record.Vyhovuje, 5, 4));
  velt::SetVerdictText(Output, OutText(53), Record.Vyhovuje);
  Line(Output, "");
}

// Writes Sila and Odolnost into the document's own nails, then leaves the verdict to
// WriteNailCapacityTable, which compares the two. The loop therefore has to finish before any
// table is written.
void TVoviFaze::NailCapacity(TVoviVnitrStab& Record, velt::report::IVeltVystup* Viewer,
                             velt::report::IVeltVystup* Report) {
  TVoviBase& document = *GetVoviBase();
  TVoviList& nails = document.GetHrebiky();
  const TQLRadaBodu& face = document.GetGeometrie().GetBody();
  TQLRadaBodu pressure;
  FacePressure(pressure);
  const double height = face.GetCount() > 0 ? face.LastX() - face.FirstX() : 0.0;
  const double beta = nails.Sklon * std::numbers::pi / 180;
  const auto area = [&](double A, double B) {
    if (pressure.GetCount() < 2 || B <= A) return 0.0;
    // The strip is clipped to the depths the pressure diagram covers.
    return pressure.AreaBetween(std::max(A, pressure.FirstX()), std::min(B, pressure.LastX()));
  };
  for (std::int32_t i = nails.GetBaseIndex(); i <= nails.GetLastIndex(); ++i) {
    TVovi& nail = *nails.GetVovi(i);
    // Each nail carries the strip from the previous nail's lift bottom to its own; the first strip
    // starts at depth zero.
    const double above = i == nails.GetBaseIndex() ? 0.0 : nails.GetVovi(i - 1)->Etaz;
    // The last lift reaches the toe; the row keeps the lift bottom the user entered.
    const double below = i == nails.GetLastIndex() ? height : nail.Etaz;
    // The strip's pressure is per metre of wall, so the spacing turns it into a force per nail,
    // and the cosine turns the horizontal force into one along the nail. Spacing 1.5, area 20,
    // reduction 0.85 and 10 degrees give 25.5 / 0.985 = 25.9.
    nail.Sila = nail.Vzdalenost * area(above, below) * Record.RedukceTlaku / std::cos(beta);
    const double anchored = nails.KotvenaHlava ? nail.Delka : nail.Delka / 2.0;
    const std::unique_ptr<TQLZemina> soil = document.ZeminaAtDepth(nail.Hlava.Y);
    const double sigma = OverburdenAt(nail.Hlava.Y);
    // For a ratio of 0.3 the divisor below is 2 - 0.6 = 1.4. Without a soil the 0 is only a
    // filler, as the resistance is then set to 0.
    const double nu = soil ? soil->GetNy() : 0.0;
    // sigma / (2 - 2 nu) is the mean of the vertical stress and the horizontal stress at rest; a
    // ratio of 1 or more (only a damaged soil has one) holds nothing.
    nail.Odolnost = soil && 2 - 2 * nu > 0
                        ? sigma * std::numbers::pi * (nail.Prumer / 1000) * anchored / (2 - 2 * nu) *
                              std::tan(soil->fi * std::numbers::pi / 180)
                        : 0.0;
  }
  if (Report) {
    velt::com::ComPtr<velt::report::IVeltVystup> part;
    velt::com::OleCheck(Report->AddSection(OutText(26).c_str(), 0, part.Put()));
    if (part) {
      WriteOutputHeading(part.Get(), OutText(27));
      velt::com::OleCheck(part->BeginTable(0, 0, 1, 1));
      velt::com::OleCheck(part->SetColumnCount(3));
      const char* const samples[3] = {"1234", "12345678", "12345678"};
      for (std::int32_t c = 0; c < 3; ++c)
        velt::com::OleCheck(
            part->SetColumn(c, samples[c], c == 0 ? velt::report::AlignLeft : velt::report::AlignRight, 0));
      velt::WriteReportRow(part.Get(), velt::kOutputBlue, {OutText(28), OutText(29), OutText(30)});
      velt::WriteReportRow(part.Get(), velt::kOutputBlue, {OutText(31), OutText(32), OutText(33)});
      for (std::int32_t i = pressure.GetBaseIndex(); i <= pressure.GetLastIndex(); ++i) {
        const TBodRady p = pressure.GetPoint(i);
        velt::WriteReportRow(part.Get(), velt::kOutputBlack,
                             {std::to_string(i - pressure.GetBaseIndex() + 1), F2(p.X), F2(p.Y)});
      }
      velt::com::OleCheck(part->EndTable());
    }
    velt::com::ComPtr<velt::report::IVeltVystup> table;
    velt::com::OleCheck(Report->AddSection(OutText(34).c_str(), 0, table.Put()));
    // When AddSection hands back no section, the table goes straight into Report.
    WriteNailCapacityTable(Record, table ? table.Get() : Report, true);
  }
  if (Viewer) WriteNailCapacityTable(Record, Viewer, false);
  // The verdict is set inside the table writer, so it is called even when there is nothing to
  // write to.
  if (!Report && !Viewer) WriteNailCapacityTable(Record, nullptr, false);
}

void TVoviFaze::WriteNailCapacityTable(TVoviVnitrStab& Record, velt::report::IVeltVystup* Output, bool Long) {
  const TVoviList& nails = GetVoviBase()->GetHrebiky();
  // Set afresh on each call, before the test for an output. One nail whose resistance is below its
  // force fails the whole record; equality passes.
  Record.Vyhovuje = true;
  for (std::int32_t i = nails.GetBaseIndex(); i <= nails.GetLastIndex(); ++i)
    if (nails.GetVovi(i)->Odolnost < nails.GetVovi(i)->Sila) Record.Vyhovuje = false;
  if (!Output) return;
  if (Long) {
    Line(Output, OutText(15) + velt::FloatToFixedStr(4, 2, Record.RedukceTlaku));
    Line(Output, "");
  }
  WriteOutputHeading(Output, OutText(16));
  velt::com::OleCheck(Output->BeginTable(0, 0, 1, 1));
  velt::com::OleCheck(Output->SetColumnCount(4));
  const char* const samples[4] = {"12345", "12345678912", "12345678912", "12345678912"};
  for (std::int32_t c = 0; c < 4; ++c)
    velt::com::OleCheck(Output->SetColumn(c, samples[c], c == 0 ? velt::report::AlignLeft : velt::report::AlignRight, 0));
  velt::WriteReportRow(Output, velt::kOutputBlue, {OutText(17), OutText(18), OutText(19), OutText(20)});
  velt::WriteReportRow(Output, velt::kOutputBlue, {OutText(21), OutText(22), OutText(23), OutText(24)});
  for (std::int32_t i = nails.GetBaseIndex(); i <= nails.GetLastIndex(); ++i) {
    const TVovi& nail = *nails.GetVovi(i);
    velt::WriteReportRow(Output, velt::kOutputBlack,
                         {std::to_string(i - nails.GetBaseIndex() + 1), F2(nail.Unosnost * nail.Delka), F2(nail.Sila),
                          F2(nail.Odolnost)});
  }
  velt::com::OleCheck(Output->EndTable());
  if (Long) Line(Output, "");
  Line(Output, OutText(77));
  Line(Output, OutText(78));
  if (Long) Line(Output, "");
  velt::SetVerdictText(Output, OutText(25), Record.Vyhovuje);
}
