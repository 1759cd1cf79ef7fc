/*
 * Turns a layered soil profile, the terrain and the water into earth-pressure diagrams and one
 * resultant force, and writes the tables that document them. BuildPressureDiagrams walks the
 * layers from the top down, leaves its intermediate results in each layer, and then builds the
 * force from those values; the two table writers read the same values afterwards. The surcharge
 * functions at the end turn results computed elsewhere into entries of the same force list. Layers
 * are working data: they are split and overwritten on the way.
 */
#include "TL_TlakDiagram.h"

#include "KVMessage.h"
#include "OutputStyles.h"
#include "QL_ReportItem.h"
#include "String_Common.h"
#include "TL_Format.h"
#include "TL_Nastaveni.h"
#include "TL_PritizeniInc.h"
#include "TL_Riruz.h"
#include "TL_SpoctenaSila.h"
#include "TL_Voda.h"
#include "TL_Vrstva.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

const std::vector<std::string>& TlakIncCzechTexts() {
  // Callers add the pressure kind (0 active, 1 passive, 2 at rest) to 1, 5 or 31, so each of these
  // groups of three must stay together in that order. New texts belong at the end.
  static const std::vector<std::string> texts{
      "Aktivní tlak",                      // 1
      "Pasivní tlak",                      // 2
      "Tlak v klidu",                      // 3
      " - vstupy",                         // 4
      "Výpočet aktivního tlaku ",          // 5
      "Výpočet pasivního tlaku ",          // 6
      "Výpočet tlaku v klidu ",            // 7
      " - mezivýsledky:",                  // 8
      "Vrst.",                             // 9
      "mocnost",                           // 10
      "alfa ",                             // 11
      "fi,d ",                             // 12
      "c,d  ",                             // 13
      "gama ",                             // 14
      "delta,d",                           // 15
      "Ka   ",                             // 16
      "Theta ",                            // 17
      "Kp   ",                             // 18
      "  ny,d ",                           // 19
      "Kr   ",                             // 20
      "čís. ",                             // 21
      "[m]  ",                             // 22
      "[st.]",                             // 23
      " [st.]",                            // 24
      "[kPa] ",                            // 25
      "[kN/m3]",                           // 26
      "[-]  ",                             // 27
      "[st.] ",                            // 28
      " UPRAVENO !!",                      // 29
      "- průběh",                          // 30
      "Průběh aktivního tlaku ",           // 31
      "Průběh pasivního tlaku ",           // 32
      "Průběh tlaku v klidu ",             // 33
      " (bez přitížení)",                  // 34
      ": ",                                // 35
      "Poč.[m]",                           // 36
      "Sigma,Z",                           // 37
      "Sigma,W",                           // 38
      " Tlak  ",                           // 39
      "Složka vod.",                       // 40
      " Složka sv.",                       // 41
      "Kon.[m]",                           // 42
      "[kPa]",                             // 43
      " [kPa]",                            // 44
      "[kPa]   ",                          // 45
      "Sklon svahu (beta) je větší než výpočtový úhel vnitřního tření zeminy (fi).",  // 46
      "Program počítal s hodnotou beta = fid.",                                       // 47
      "Před patou konstrukce dochází k vyplavování zeminy vlivem proudění vody !",    // 48
      "Ve výpočtu se počítá s nulovým přírůstkem napětí SigmaZ.",                     // 49
      "za konstrukcí",                     // 50
      "na líci konstrukce"};               // 51
  return texts;
}

namespace velt::tl {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;
// Together with the test in IsThin this makes a layer thin below 0.001123: such a slice gets zero
// pressure instead of a computed one.
constexpr double kThinLayer = 0.000123;

const char kWashOutMessage[] =
    "Před patou konstrukce dochází\rk vyplavování zeminy vlivem\rproudění vody !\r\r"
    "Ve výpočtu se dále počítá s nulovým\rpřírůstkem napětí SigmaZ.";

std::string OutText(std::int32_t N) { return ReportText(TlakIncTextBase + N); }

bool IsThin(const TQLVrstva1D& V) { return V.Mocnost - kThinLayer < 0.001; }

// The pressure is kept apart from its horizontal and vertical factors; the components are
// multiplied out only when the diagrams and the table are made.
void SetTopResult(TQLVrstva1D& V, double Sigma, double Ch, double Cv) {
  V.Value(kSigmaTop) = Sigma;
  V.Value(kChTop) = Ch;
  V.Value(kCvTop) = Cv;
}

void SetBottomResult(TQLVrstva1D& V, double Sigma, double Ch, double Cv) {
  V.Value(kSigmaBottom) = Sigma;
  V.Value(kChBottom) = Ch;
  V.Value(kCvBottom) = Cv;
}

// Takes the depths by value so that sorting leaves the caller's list alone, and splits from the
// top down.
void SplitAll(TQLVrstva1DList& Layers, std::vector<double> Depths) {
  std::sort(Depths.begin(), Depths.end());
  for (double z : Depths) Layers.SplitAt(z);
}

void Line(report::IVeltVystup* Doc, const std::string& Text) { com::OleCheck(Doc->WriteLine(Text.c_str())); }

}  // namespace

// This text doubles as a marker: WritePressureCourseTable compares the suffix with it to decide on
// the note that surcharges are excluded.
std::string SuffixBehind() { return OutText(50); }
std::string SuffixInFront() { return OutText(51); }

// Overwrites the type, name, components, point and diagrams. Flags, M, Q, N and the slip-line
// points of the target keep their values.
void StoreForce(const TTLPressureForce& From, TTLSpoctenaSila& To) {
  To.Typ = From.Kind;
  To.Nazev = From.Name;
  To.Fx = From.Fx;
  To.Fz = From.Fz;
  To.Bod = From.Point;
  auto copy = [](const TXYPtList& Source, std::unique_ptr<TXYPtList>& Target) {
    // A fresh list replaces the old one, so the target shares no points with the source and
    // pointers to its former diagrams become invalid.
    Target = std::make_unique<TXYPtList>(std::span<const TXYPt>(Source.GetPoints(), static_cast<std::size_t>(Source.GetCount())));
  };
  copy(From.Horizontal, To.TlakX);
  copy(From.Vertical, To.TlakZ);
  copy(From.Geostatic, To.SigmaZ);
}

// Runs in two passes: the first finds the depths where a pressure changes sign and splits the
// layers there, the second recomputes everything on the finer profile. Exactly one force is
// appended to Forces, unless the profile is empty. On return each layer holds its stresses,
// factors and slip-plane angle for later steps.
TPressureMarks BuildPressureDiagrams(const TPressureEnvironment& Env, TQLVrstva1DList& Layers,
                                     TTLSpoctenaSilaList& Forces, report::IVeltVystup* Report,
                                     std::int32_t ReportKindA, std::int32_t ReportKindB,
                                     const std::string& NameSuffix, bool FrontSide, bool UseSideFactor,
                                     bool WaterOnFace, bool CoefficientOption, const TTLRiruz& Terrain,
                                     const TTLVoda& Water, std::int32_t PressureKind, const TXYPtList& Face) {
  const TTLNastaveni& settings = Env.Settings;
  TTLPressureWork w(settings);
  w.Kind = PressureKind;
  w.Warn = CoefficientOption;
  w.OutputBusy = Env.OutputBusy;
  if (Env.ShowWarning) w.ShowWarning = Env.ShowWarning;
  TPressureMarks marks;
  // An empty profile gives no force and no report, and the code below can rely on a first layer.
  if (Layers.GetCount() == 0) return marks;

  // Water.
  const std::int32_t water = Water.Typ;
  double zb = Water.HladinaZa, zf = Water.HladinaPred, gradient = Water.Gradient;
  // For these water types the stored gradient is ignored, so the flow term in the weight under
  // water drops out.
  if (water == TTLVoda::kBezVody || water == TTLVoda::kZaKonstrukci || water == TTLVoda::kNepropustne) gradient = 0;
  if (water == TTLVoda::kPorovyTlak) {
    // Pore pressures are evaluated at layer tops and bottoms only, so each saturation depth and
    // each point of the rows has to become a layer boundary. The saturation depths then take the
    // place of the water levels.
    std::vector<double> depths{Water.NasyceniZa, Water.NasyceniPred};
    for (const TQLRadaBodu* row : {Water.PorTlakZa.get(), Water.PorTlakPred.get()})
      if (row)
        for (std::int32_t i = row->GetBaseIndex(); i <= row->GetLastIndex(); ++i) depths.push_back(row->GetPoint(i).X);
    SplitAll(Layers, depths);
    zb = Water.NasyceniZa;
    zf = Water.NasyceniPred;
    gradient = 0;
  }

  // Terrain.
  const double gama1 = Layers.GetVrstva(Layers.GetBaseIndex())->Gama;
  w.TerrainType = Terrain.Typ;
  w.Gama1 = gama1;
  // The ramp's full height is turned into a stress by the first layer's unit weight: 20 kN/m3 and
  // H = 1 give DeltaT = 20 kPa, negative for a cut, where the slope angle changes sign too. Flat
  // ground leaves both as the working object has them.
  switch (Terrain.Typ) {
    case TTLRiruz::kSklon:
      w.Beta = Terrain.Beta;
      break;
    case TTLRiruz::kNasep:
      w.Beta = Terrain.Beta;
      w.DeltaT = gama1 * Terrain.H;
      break;
    case TTLRiruz::kVykop:
      w.Beta = -Terrain.Beta;
      w.DeltaT = -gama1 * Terrain.H;
      break;
    default:
      break;
  }

  const double f1 = settings.GamaMGamaPred, f2 = settings.GamaMGamaZa;
  const double reduction = water == TTLVoda::kPorovyTlak ? Water.RedukceTihy : 0.0;
  const TQLRadaBodu* poreBehind = Water.PorTlakZa.get();
  const TQLRadaBodu* poreFront = Water.PorTlakPred.get();
  // Declared outside the passes so that the warning appears at most once per call.
  bool washWarned = false;

  for (int pass = 0; pass < 2; ++pass) {
    // Depths are gathered anew in each pass; only those of the first are used for splitting.
    w.SplitDepths.clear();
    const double profileBottom = Layers.GetVrstva(Layers.GetLastIndex())->Dolni;
    // Net water pressure at the top of the profile. A negative level means water standing above
    // depth 0: zb = -0.5 starts with half of kGamaW, and water in front is subtracted in the same
    // way unless the type has water behind only.
    double u = 0;
    if (water != TTLVoda::kBezVody) {
      u = zb < 0 ? TTLVoda::kGamaW * std::fabs(zb) : 0.0;
      if (water != TTLVoda::kZaKonstrukci && zf < 0) u -= TTLVoda::kGamaW * std::fabs(zf);
    }
    double sigmaZ = 0;
    double depth = Layers.GetVrstva(Layers.GetBaseIndex())->Horni;
    // Stands in for the angle of a preceding layer if the very first one is thin: 45 degrees.
    double previousTheta = kPi / 4;
    // Reads u at the moment of the call, so the order in the loop matters: the top value is taken
    // before u is advanced through the layer and the bottom value after it.
    auto poreAt = [&](bool Top, double Depth) {
      if (!WaterOnFace) return 0.0;
      if (water == TTLVoda::kPorovyTlak) return TTLPressureWork::NetPorePressure(poreBehind, poreFront, Top, Depth);
      return u;
    };

    for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
      TQLVrstva1D& v = *Layers.GetVrstva(i);
      const double t = v.Mocnost;
      // g is the design unit weight above water, h the one below. Both stop at 0, so a large
      // reduction cannot make a layer lift the stress above it.
      const double g = UseSideFactor ? std::max(0.0, v.Gama * f1 - reduction) : std::max(0.0, f2 * v.Gama);
      const double h = UseSideFactor ? std::max(0.0, v.GamaSu * f1 - reduction) : std::max(0.0, f2 * v.GamaSu);
      w.SetLayer(v);
      w.Gd = g;

      // Stored before this layer's own weight is added, so the top stress equals the bottom stress
      // of the layer above.
      v.Value(kSigmaZTop) = sigmaZ;
      v.Value(kPoreTop) = poreAt(true, depth);
      // Equal starting values mean that a thin layer, which skips LayerPressure, shows no change
      // of sign further down.
      double diffTop = 1.0, diffBottom = 1.0;
      const double sigmaZTop = sigmaZ;
      if (IsThin(v)) {
        SetTopResult(v, 0, 0, 0);
      } else {
        double ch = 0, cv = 0;
        const double s = w.LayerPressure(v, true, ch, cv, diffTop);
        SetTopResult(v, s, ch, cv);
      }

      // Vertical stress.
      if (water == TTLVoda::kBezVody) {
        sigmaZ += t * g;
      } else {
        // The middle of the layer decides for its whole thickness, so a water level inside a layer
        // is not divided between the two weights.
        const bool above = FrontSide ? (v.Stred <= zf || water == TTLVoda::kZaKonstrukci) : v.Stred <= zb;
        if (above) {
          sigmaZ += t * g;
        } else {
          // Seepage makes the soil lighter in front of the structure and heavier behind it: h = 8
          // with a flow term of 3 gives 5 in front and 11 behind. With given pore pressures h is
          // used as it is.
          const double weight = water == TTLVoda::kPorovyTlak ? h
                                : FrontSide                   ? h - TTLVoda::kGamaW * gradient
                                                              : h + TTLVoda::kGamaW * gradient;
          // No weight is left, so the vertical stress stays constant through this layer, and the
          // mark makes the report say so. The message itself is held back while output is busy.
          if (weight < 1e-4) {
            marks.WashedOut = true;
            if (!washWarned) {
              washWarned = true;
              if (!Env.OutputBusy && w.ShowWarning) w.ShowWarning(kWashOutMessage);
            }
          } else if (!(FrontSide && v.Gama < 1e-6)) {
            sigmaZ += t * weight;
          }
        }
      }

      // Pore pressure.
      if (water == TTLVoda::kProudeni) {
        // Between the two levels the net pressure changes with kGamaW. Below the lower level it
        // runs out linearly to 0 at the profile's bottom: u = 30 with 6 m left loses 30 * 2 / 6 =
        // 10 in a 2 m layer, then 20 * 2 / 4 = 10 in the next. The branch for the higher level in
        // front mirrors this with the opposite sign.
        const double rest = profileBottom - v.Horni;
        if (zf > zb && v.Stred > zb) {
          if (v.Stred >= zf)
            u -= rest > 1e-9 ? u * t / rest : u;
          else
            u += TTLVoda::kGamaW * t;
        } else if (zf < zb && v.Stred > zf) {
          if (v.Stred >= zb)
            u -= rest > 1e-9 ? u * t / rest : u;
          else
            u -= TTLVoda::kGamaW * t;
        }
      } else if (water != TTLVoda::kBezVody) {
        // Pressure grows below the level behind. For kNepropustne the water in front cancels the
        // growth below its own level: zb = 2 and zf = 5 build up 3 m of water, constant from there
        // down.
        if (v.Stred > zb) u += TTLVoda::kGamaW * t;
        if (water == TTLVoda::kNepropustne && v.Stred > zf) u -= TTLVoda::kGamaW * t;
      }

      v.Value(kSigmaZBottom) = sigmaZ;
      depth += t;
      v.Value(kPoreBottom) = poreAt(false, depth);
      // Thin layers borrow the slip-plane angle from the layer above, so the angles used later
      // have no gap.
      if (IsThin(v)) {
        SetBottomResult(v, 0, 0, 0);
        Theta(v) = previousTheta;
      } else {
        double ch = 0, cv = 0;
        const double s = w.LayerPressure(v, false, ch, cv, diffBottom);
        SetBottomResult(v, s, ch, cv);
        // The layer is set up again before the angle is computed, and Gd has to follow SetLayer as
        // it did at the top of the loop. A layer with practically no weight takes a vertical slip
        // plane, 90 degrees.
        w.SetLayer(v);
        w.Gd = g;
        Theta(v) = g < 0.001 ? kPi / 2 : w.ActiveWedgeAngle(t, sigmaZTop);
      }
      previousTheta = Theta(v);
      // The calls below receive a top depth and two values but no thickness, so H has to be set to
      // this layer's first.
      w.H = t;
      w.AddSignChange(v.Horni, v.Value(kSigmaBottom), v.Value(kSigmaTop));
      w.AddSignChange(v.Horni, diffBottom, diffTop);
    }
    // Splitting waits until the loop has finished, because it changes the layers being walked.
    // After the second pass nothing is split, so the computed values still fit the layers.
    if (pass == 0) SplitAll(Layers, w.SplitDepths);
  }
  marks.SlopeLimited = w.SlopeLimited;

  // The force.
  TTLPressureForce force;
  force.Kind = TTLSpoctenaSila::kTlak;
  force.Name = OutText(1 + std::clamp(PressureKind, 0, 2));
  // Kept across the layers and passed on from one call of BackFaceInclination to the next.
  double alfa = 0;
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
    TQLVrstva1D& v = *Layers.GetVrstva(i);
    TTLPressureWork::BackFaceInclination(Face, v.Stred, alfa);
    const double ca = std::cos(alfa), sa = std::sin(alfa);
    force.Geostatic.Add({v.Horni, v.Value(kSigmaZTop)});
    force.Geostatic.Add({v.Dolni, v.Value(kSigmaZBottom)});
    // Water acts at right angles to the face, hence its cosine and sine parts. Negative soil
    // pressure counts horizontally but not vertically: -4 with factors 0.9 and 0.3 adds -3.6 to
    // the horizontal diagram and 0 to the vertical one.
    force.Horizontal.Add({v.Horni, v.Value(kChTop) * v.Value(kSigmaTop) + v.Value(kPoreTop) * ca});
    force.Horizontal.Add({v.Dolni, v.Value(kChBottom) * v.Value(kSigmaBottom) + v.Value(kPoreBottom) * ca});
    force.Vertical.Add({v.Horni, v.Value(kCvTop) * std::max(0.0, v.Value(kSigmaTop)) + v.Value(kPoreTop) * sa});
    force.Vertical.Add({v.Dolni, v.Value(kCvBottom) * std::max(0.0, v.Value(kSigmaBottom)) + v.Value(kPoreBottom) * sa});
  }
  const auto r = TTLPressureWork::ForceFromDiagrams(Layers, force.Horizontal, force.Vertical);
  // The horizontal sum enters the force with its sign reversed; the vertical one keeps its own.
  force.Fx = -r.H;
  force.Fz = r.V;
  force.Point = {r.X, r.Z};
  auto sila = std::make_unique<TTLSpoctenaSila>();
  StoreForce(force, *sila);
  Forces.Add(std::move(sila));

  // The section numbers go crosswise: ReportKindB belongs to the coefficient table written first,
  // ReportKindA to the pressure course.
  if (Report) {
    WriteLayerCoefficientTable(Report, settings, Layers, PressureKind, ReportKindB, NameSuffix);
    WritePressureCourseTable(Report, Layers, PressureKind, ReportKindA, NameSuffix, marks);
  }
  return marks;
}

// Cuts a closed outline down to the part at or above Depth, in place, by walking its edges. The
// corners (0,0), (2,0), (2,4), (0,4) cut at 3 become (0,0), (2,0), (2,3), (0,3). The result is not
// closed by a repeated first point, and an outline wholly below Depth ends up empty.
void ClipOutline(TXYPtList& Outline, double Depth) {
  const std::int32_t b = Outline.GetBaseIndex();
  std::int32_t n = Outline.GetCount();
  if (n == 0) return;
  auto same = [](const TXYPt& P, const TXYPt& Q) { return std::fabs(P.X - Q.X) < 1e-9 && std::fabs(P.Y - Q.Y) < 1e-9; };
  // A closing point equal to the first adds no edge of its own.
  if (n > 1 && same(Outline.GetPoint(b), Outline.GetPoint(b + n - 1))) --n;
  std::vector<TXYPt> kept;
  // Drops a point equal to the one kept just before it, so the result has no edges of zero length.
  auto keep = [&](const TXYPt& P) {
    if (kept.empty() || !same(kept.back(), P)) kept.push_back(P);
  };
  for (std::int32_t i = 0; i < n; ++i) {
    const TXYPt a = Outline.GetPoint(b + i), c = Outline.GetPoint(b + (i + 1) % n);
    if (a.Y <= Depth + 1e-6) keep(a);
    // Both ends must lie clearly off the cutting depth. A corner on it is kept by the line above
    // and is not added again as a crossing, and the division below never meets a zero height
    // difference.
    const bool crosses = (a.Y < Depth - 1e-6 && c.Y > Depth + 1e-6) || (a.Y > Depth + 1e-6 && c.Y < Depth - 1e-6);
    if (crosses) keep({a.X + (Depth - a.Y) / (c.Y - a.Y) * (c.X - a.X), Depth});
  }
  // The walk may end on the point it began with, which the check in keep cannot notice.
  if (kept.size() > 1 && same(kept.front(), kept.back())) kept.pop_back();
  Outline.SetCount(0);
  for (const TXYPt& p : kept) Outline.Add(p);
}

// Gets the coefficient by running the full computation on one dry layer 1 m thick with no
// cohesion, level ground and a vertical face, so that it agrees with what a real profile would
// give. The settings in Env still apply.
double UnitLayerCoefficient(const TPressureEnvironment& Env, std::int32_t Kind, double Phi, double Delta) {
  TQLVrstva1DList layers;
  auto v = std::make_unique<TQLVrstva1D>();
  v->Horni = 0;
  v->Dolni = v->Mocnost = 1;
  v->Stred = 0.5;
  v->Fi = Phi;
  v->C = 0;
  v->Gama = v->GamaSu = 20;
  // Qualified because the parameter Delta hides the accessor of the same name.
  velt::tl::Delta(*v) = Delta;
  DeltaP(*v) = -Delta;
  Alfa(*v) = 0;
  SetKlidovy(*v, true);
  layers.Add(std::move(v));
  TTLRiruz flat;
  TTLVoda dry;
  TXYPtList face;
  face.Add({0, 0});
  face.Add({0, 1});
  // Receives the force the computation appends, which is then thrown away; only the coefficient
  // left in the layer is wanted.
  TTLSpoctenaSilaList scratch;
  BuildPressureDiagrams(Env, layers, scratch, nullptr, 0, 0, "", false, false, false, false, flat, dry, Kind, face);
  return K(*layers.GetVrstva(layers.GetBaseIndex()));
}

// Writes one row per layer with the design values behind the pressures. The layers must already
// have been through BuildPressureDiagrams, which fills in the coefficients and angles shown here.
void WriteLayerCoefficientTable(report::IVeltVystup* Doc, const TTLNastaveni& Settings,
                                const TQLVrstva1DList& Layers, std::int32_t Kind, std::int32_t SectionKind,
                                const std::string& NameSuffix) {
  if (!Doc) return;
  const std::int32_t k = std::clamp(Kind, 0, 2);
  com::OleCheck(Doc->AddSection((OutText(1 + k) + OutText(4)).c_str(), SectionKind, nullptr));
  WriteOutputHeading(Doc, OutText(5 + k) + NameSuffix + OutText(8));
  com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
  com::OleCheck(Doc->SetColumnCount(10));
  for (std::int32_t c = 0; c < 10; ++c)
    com::OleCheck(Doc->SetColumn(c, c == 0 ? "1234" : "1234567", c == 0 ? report::AlignLeft : report::AlignRight, 0));
  // Six common columns, three that depend on the kind and a last one without a caption make up the
  // ten columns declared above; kinds with less to show fill up with empty cells.
  std::vector<std::string> head1{OutText(9), OutText(10), OutText(11), OutText(12), OutText(13), OutText(14)};
  std::vector<std::string> head2{OutText(21), OutText(22), OutText(23), OutText(24), OutText(25), OutText(26)};
  if (k == 0) {
    head1.insert(head1.end(), {OutText(15), OutText(16), OutText(17)});
    head2.insert(head2.end(), {OutText(23), "", OutText(28)});
  } else if (k == 1) {
    head1.insert(head1.end(), {OutText(15), OutText(18), ""});
    head2.insert(head2.end(), {OutText(23), "", ""});
  } else {
    head1.insert(head1.end(), {OutText(19), OutText(20), ""});
    head2.insert(head2.end(), {OutText(27), "", ""});
  }
  head1.push_back("");
  head2.push_back("");
  WriteReportRow(Doc, kOutputBlue, head1);
  WriteReportRow(Doc, kOutputBlue, head2);
  com::OleCheck(Doc->EndHeader());

  std::int32_t number = 1;
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i, ++number) {
    TQLVrstva1D& v = *Layers.GetVrstva(i);
    // Friction angles are kept in degrees and divided by the design divisor, while Alfa and Theta
    // are in radians and are divided by kRad to become degrees.
    const double d = TTLPressureWork::DesignFrictionDivisor(Settings, v.Fi);
    std::vector<std::string> row{std::to_string(number) + "  ",
                                 QuantityText(kLengthQuantity, v.Mocnost),
                                 QuantityText(kAngleQuantity, Alfa(v) / kRad),
                                 QuantityText(kAngleQuantity, v.Fi / d),
                                 QuantityText(kPressureQuantity, v.C / TTLPressureWork::Factor(Settings.MethodFactors().C)),
                                 QuantityText(kUnitWeightQuantity, v.Gama)};
    if (k == 0)
      row.insert(row.end(), {QuantityText(kAngleQuantity, Delta(v) / d), QuantityText(kCoefficientQuantity, K(v)),
                             QuantityText(kAngleQuantity, Theta(v) / kRad)});
    else if (k == 1)
      row.insert(row.end(), {QuantityText(kAngleQuantity, DeltaP(v) / d), QuantityText(kCoefficientQuantity, K(v)), ""});
    else
      row.insert(row.end(), {GetKlidovy(v) ? "" : QuantityText(kCoefficientQuantity, Ny(v) / TTLPressureWork::Factor(Settings.MethodFactors().Ny)),
                             QuantityText(kCoefficientQuantity, K(v)), ""});
    // The last column marks a layer whose range flag is not set.
    row.push_back(GetVRozsahu(v) ? "" : OutText(29));
    WriteReportRow(Doc, kOutputBlack, row);
  }
  com::OleCheck(Doc->EndTable());
  Line(Doc, "");
  com::OleCheck(Doc->EndSection());
}

// Writes two rows per layer, top and bottom, and a blank one between layers. The notes on a
// limited slope or washed-out soil follow the table, as Marks tells.
void WritePressureCourseTable(report::IVeltVystup* Doc, const TQLVrstva1DList& Layers, std::int32_t Kind,
                              std::int32_t SectionKind, const std::string& NameSuffix, const TPressureMarks& Marks) {
  if (!Doc) return;
  const std::int32_t k = std::clamp(Kind, 0, 2);
  com::OleCheck(Doc->AddSection((OutText(1 + k) + OutText(30)).c_str(), SectionKind, nullptr));
  // The note on excluded surcharges is added only for the side behind the structure, recognised by
  // its suffix text.
  WriteOutputHeading(Doc, OutText(31 + k) + NameSuffix + (NameSuffix == OutText(50) ? OutText(34) : "") + OutText(35));
  com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
  com::OleCheck(Doc->SetColumnCount(7));
  const char* const samples[7] = {"1234", "1234567", "1234567", "1234567", "1234567", "123456789101", "1234567891"};
  for (std::int32_t c = 0; c < 7; ++c)
    com::OleCheck(Doc->SetColumn(c, samples[c], c == 0 ? report::AlignLeft : report::AlignRight, 0));
  WriteReportRow(Doc, kOutputBlue, {OutText(9), OutText(36), OutText(37), OutText(38), OutText(39), OutText(40), OutText(41)});
  WriteReportRow(Doc, kOutputBlue, {OutText(21), OutText(42), OutText(43), OutText(44), OutText(25), OutText(45), OutText(45)});
  com::OleCheck(Doc->EndHeader());
  std::int32_t number = 1;
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i, ++number) {
    TQLVrstva1D& v = *Layers.GetVrstva(i);
    // The indices select the top or the bottom values of the layer. The last two columns are the
    // soil pressure's components alone; water has its own column and is not mixed in.
    auto values = [&](int SigmaZ, int Pore, int Sigma, int Ch, int Cv) {
      const double s = v.Value(Sigma);
      return std::vector<std::string>{QuantityText(kPressureQuantity, v.Value(SigmaZ)),
                                      QuantityText(kPressureQuantity, v.Value(Pore)),
                                      QuantityText(kPressureQuantity, s),
                                      QuantityText(kPressureQuantity, v.Value(Ch) * s) + "   ",
                                      QuantityText(kPressureQuantity, v.Value(Cv) * s) + "   "};
    };
    std::vector<std::string> top{std::to_string(number) + "  ", QuantityText(kLengthQuantity, v.Horni) + " "};
    const auto tv = values(kSigmaZTop, kPoreTop, kSigmaTop, kChTop, kCvTop);
    top.insert(top.end(), tv.begin(), tv.end());
    WriteReportRow(Doc, kOutputBlack, top);
    std::vector<std::string> bottom{"", QuantityText(kLengthQuantity, v.Dolni) + " "};
    const auto bv = values(kSigmaZBottom, kPoreBottom, kSigmaBottom, kChBottom, kCvBottom);
    bottom.insert(bottom.end(), bv.begin(), bv.end());
    WriteReportRow(Doc, kOutputBlack, bottom);
    WriteReportRow(Doc, kOutputBlack, std::vector<std::string>(7, ""));
  }
  com::OleCheck(Doc->EndTable());
  Line(Doc, "");
  if (Marks.SlopeLimited) {
    WriteOutputMarkedLine(Doc, OutText(46));
    WriteOutputMarkedLine(Doc, OutText(47));
    Line(Doc, "");
  }
  if (Marks.WashedOut) {
    WriteOutputMarkedLine(Doc, OutText(48));
    WriteOutputMarkedLine(Doc, OutText(49));
    Line(Doc, "");
  }
  com::OleCheck(Doc->EndSection());
}

// Reserves a place in the list for a surcharge to be computed later, so that its position among
// the forces is settled now. ComputeLocalSurcharge finds it by the type kCekam.
void AddSurchargePlaceholder(TTLSpoctenaSilaList& Forces) {
  auto sila = std::make_unique<TTLSpoctenaSila>();
  sila->Typ = TTLSpoctenaSila::kCekam;
  sila->Nazev = ReportText(PritizeniIncTextBase + 6);
  Forces.Add(std::move(sila));
}

// Appends a new force directly and needs no placeholder, unlike ComputeLocalSurcharge.
void ComputeFullAreaSurcharge(const TQLPritizeni& Surcharge, std::int32_t Number, TTLSpoctenaSilaList& Forces,
                              const TQLVrstva1DList& Layers) {
  TTLPressureForce force;
  ComputeFullAreaSurcharge(Surcharge, Number, Layers, force);
  auto sila = std::make_unique<TTLSpoctenaSila>();
  StoreForce(force, *sila);
  Forces.Add(std::move(sila));
}

// Writes its result into the first force still of type kCekam, so AddSurchargePlaceholder has to
// come before it; with none waiting, the call does nothing. The layers may be split by the
// spreading.
void ComputeLocalSurcharge(std::int32_t PressureKind, const TQLPritizeni& Surcharge, const TTLRiruz& Terrain,
                           std::int32_t Number, TTLSpoctenaSilaList& Forces, TQLVrstva1DList& Layers,
                           const TTLNastaveni& Settings, TWedgeFactorCache* Cache) {
  TTLSpoctenaSila* target = nullptr;
  for (std::int32_t i = Forces.GetBaseIndex(); i <= Forces.GetLastIndex() && !target; ++i)
    if (Forces.GetSila(i)->Typ == TTLSpoctenaSila::kCekam) target = Forces.GetSila(i);
  if (!target) return;
  TTLPressureForce force;
  if (!ComputeLocalSurcharge(PressureKind, Surcharge, Terrain, Number, Layers, Settings, force, Cache)) {
    target->Reset();
    target->Nazev = force.Name;
    return;
  }
  StoreForce(force, *target);
}

}  // namespace velt::tl
