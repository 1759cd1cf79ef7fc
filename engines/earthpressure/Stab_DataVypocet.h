#pragma once
// One slope-stability analysis task of a stage: the kind of slip surface (circular or polygonal),
// the entered surface, the analysis settings (earthquake coefficients, optimisation, anchor
// lengths, dividing planes) and the results of the last analysis (Sarma's factor for a polygonal
// surface, Bishop's and Petterson's for a circular one, the resulting surface, anchor lengths).
// A stage of the slope-stability document owns a list of tasks; the analysis frame edits the
// current task and the stage's analysis fills in the results. Each task writes its part of the
// text report and is a node of the report tree.
//
// The unit also holds small geometric operations on circular slip surfaces (angles in degrees,
// x to the right, z upwards; the circle point at angle t is (xc + R sin t, zc - R cos t), so t = 0
// is the lowest point and t = 90 the rightmost).
//
// Created, used and destroyed on the main thread.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "KVTypes.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kStabDataVypocetTextUnit[] = "OBI_STAB_DATAVYPOCET_PAS";
extern std::int32_t StabDataVypocetTextBase;
// The unit's report texts as the Czech report module holds them, by their number from 1.
const std::vector<std::string>& StabDataVypocetCzechTexts();

class TStabDataVypocetList;

// The circular slip surface; a radius below 0.001 means that no circle is entered.
struct SmPlochaKruh {
  // The ranges the circle dialog takes and the task's reader holds a circle to: a centre anywhere
  // within the length bound, a radius above 0 within it (0: no circle), and the angles where the
  // circle meets the terrain, found from its lowest point up to either side.
  static constexpr velt::TEntryRange kStredRange{-velt::kLengthLimit, velt::kLengthLimit};
  static constexpr velt::TEntryRange kPolomerRange{0, velt::kLengthLimit, false, true};
  static constexpr velt::TEntryRange kUhelRange{-90, 90};
  // The reader's check (and that of an import of older data).
  void RequireInRange() const;

  TXYPt Stred{0, 0};
  double R = 0;
  double Alfa1 = 0;  // angle of the right intersection with the terrain (the larger) [deg]
  double Alfa2 = 0;  // angle of the left intersection [deg]
};

struct StabNastaveni {
  // The ranges the analysis frame takes the two earthquake coefficients in, and the reader holds
  // them to.
  static constexpr velt::TEntryRange kKhRange{0, 1};
  static constexpr velt::TEntryRange kKvRange{-1, 1};
  // The horizontal factor as the frame captions it, for the task's reader and the import alike.
  static constexpr const char* kKhCaption = "Faktor vodorovné akcelerace kn";
  // The surface's types the frame offers: circular and polygonal.
  static constexpr velt::TEntryRange kTypSmPlochyRange{0, 1};

  double kh = 0;  // horizontal acceleration factor
  bool DeliciRoviny = false;
  bool DopocitatKotvy = false;
  bool Optimalizovat = false;
  std::int32_t TypSmPlochy = 1;  // 0 circular, 1 polygonal
  bool KreslitPriOptimalizaci = true;
  double kv = 0;  // vertical earthquake coefficient
};

struct VystupSarma {
  double StupenSarma;  // unset: no result
  // 0 no remark, 1 unrealistically high factor, 2 a break of the surface lies under a rigid body,
  // 3 the surface rises above the terrain.
  static constexpr velt::TEntryRange kStavSarmaRange{0, 3};
  std::int32_t StavSarma = 0;
};

struct VystupBishop {
  double StupenBishop;     // unset: no result; 10000, 8000, 5000 are the analysis' codes
  double StupenPetterson;  // unset: no result
  double MaxEfNapeti = 0;  // largest absolute effective normal stress of the slices
  double MaxPorTlak = 0;   // largest absolute pore pressure of the slices
  double SumaAktivnich = 0;
  double SumaPasivnich = 0;
  double EfNapeti[20] = {};  // slices 1..20 from the left
  double PorTlak[20] = {};
  bool MAlfa = false;
};

class TStabDataVypocet : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TStabDataVypocet)
  explicit TStabDataVypocet(TStabDataVypocetList* AOwner = nullptr);
  ~TStabDataVypocet() override;

  static constexpr std::int32_t kVersion = 1;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A copy of every field through the stream; the copy keeps the owner.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  // Flags empty, Tisknout true.
  void SetDefaults();
  bool HasResults() const;
  // The remarks the stage writes after its results.
  void WriteNotes(velt::report::IVeltVystup* Doc) const;

  TStabDataVypocetList* GetOwner() const { return Owner; }
  void SetOwner(TStabDataVypocetList* AOwner) { Owner = AOwner; }
  TQLRadaBodu& GetZadanaPlocha() const { return *ZadanaPlocha; }
  TQLRadaBodu& GetVyslednaPlocha() const { return *VyslednaPlocha; }
  TFloatList& GetDelkyKotev() const { return *DelkyKotev; }

  std::uint8_t Flags = 0;
  SmPlochaKruh Kruh;
  StabNastaveni Nastaveni;
  VystupSarma Sarma;
  VystupBishop Bishop;

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;
  std::int32_t Number() const;

  TStabDataVypocetList* Owner = nullptr;
  std::unique_ptr<TQLRadaBodu> ZadanaPlocha;
  std::unique_ptr<TQLRadaBodu> VyslednaPlocha;
  std::unique_ptr<TFloatList> DelkyKotev;
};

class TStabDataVypocetList : public TWRCollection,
                             public TQLReportItem,
                             public velt::report::IOutputChecksList {
  VELT_CLASS(TStabDataVypocetList)
  TStabDataVypocetList();

  static constexpr std::int32_t kVersion = 2;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  // Writes nothing.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  // The task at a position counted from 0.
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Frees the tasks and resets the list's own fields; AktVypocet stays.
  void Clear() override;
  std::int32_t Add(TVeltObject* Item) override;
  using TWRCollection::Add;
  using TWRCollection::GetCount;
  using TWRCollection::GetItem;

  TStabDataVypocet* GetVypocet(std::int32_t Index) const { return static_cast<TStabDataVypocet*>(TWRCollection::GetItem(Index)); }

  std::int32_t Rezerva = 0;
  std::int32_t AktVypocet = -1;  // the current task, -1 for none
  bool KreslitVse = false;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

namespace velt::stab {

// Arcsine in radians: exactly ±pi/2 at ±1, otherwise atan(s / sqrt(1 - s^2)); a value that
// rounding pushed beyond ±1 answers the nearer end.
double SafeArcSin(double S);
// The slip circle through the two ends P1, P3 and the middle point P2; false for collinear points
// or a circle that is no slip circle (its centre lower than an end, or P2 not below the chord's
// mean height).
bool CircleThrough3Points(const TXYPt& P1, const TXYPt& P2, const TXYPt& P3, SmPlochaKruh& Circle);
// The lower z of the circle at x; 0 when the vertical line misses the circle.
double CircleLowerZ(double Xc, double Zc, double R, double X);
// The circle points at Alfa2, in the middle (mean x of the ends, lower half) and at Alfa1.
void SlipCircleEndPoints(const SmPlochaKruh& Circle, TXYPt& P1, TXYPt& P2, TXYPt& P3);
// The angles of the circle's intersections with the terrain row; an empty text on success, else
// the error text (angles untouched).
void SlipCircleTerrainAngles(const TXYPt& Centre, const TQLRadaBodu& Terrain, double R, double& Alfa1,
                             double& Alfa2, std::string& Error);
// Keeps a slip surface on a changed terrain: the polygon's end points take the terrain's height at
// their x, or the polygon empties where the terrain no longer spans it; a circle whose angles can
// no longer be found on the terrain loses its radius and angles.
void FitSlipSurfaceToTerrain(const TQLRadaBodu& Terrain, TQLRadaBodu& Polygon, SmPlochaKruh& Circle);

}  // namespace velt::stab
