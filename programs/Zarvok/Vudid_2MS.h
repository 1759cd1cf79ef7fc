#pragma once
// The settlement and rotation records of a footing stage (the second limit state): each record
// chooses one service load or every service load (the largest settlement governing) and how the
// geostatic stress in the footing base is taken, and keeps the results of its last computation
// with the three stress diagrams the settlement frame draws. The stage computes them
// (TVudidFaze::Vypocet2MS). Main thread only.

#include "QL_RadaBodu.h"
#include "Vudid_Zaznam.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TVudid_2MSList;

inline constexpr char kVudid2MSTextUnit[] = "OBI_VUDID_2MS_PAS";
extern std::int32_t Vudid2MSTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& Vudid2MSCzechTexts();

namespace velt::footing {

// Vertical stress under the corner of a loaded rectangle a x b at depth z (Boussinesq): a uniform
// load q, and a load growing linearly along b from 0 to p with the corner under its zero end or
// under its peak. The two triangular cases add up to the uniform one.
double CornerStressUniform(double a, double b, double z, double q);
double CornerStressZeroEnd(double a, double b, double z, double p);
double CornerStressPeak(double a, double b, double z, double p);
// Vertical stress under the centre of a uniformly loaded circle of radius r at depth z.
double CircleCentreStress(double r, double z, double p0);

}  // namespace velt::footing

class TVudid_2MS : public TVudidZaznam {
  VELT_CLASS(TVudid_2MS)
  explicit TVudid_2MS(TVudid_2MSList* AOwner = nullptr);

  static constexpr std::int32_t kVersion = 1;

  // Geostatic stress in the base (Geostatika).
  static constexpr std::int32_t kStavajiciTeren = 0;  // from the existing terrain
  static constexpr std::int32_t kUpravenyTeren = 1;   // from the finished terrain
  static constexpr std::int32_t kNeuvazovat = 2;      // not considered
  // The choices the frame offers; the reader refuses a record holding another.
  static constexpr velt::TEntryRange kGeostatikaRange{kStavajiciTeren, kNeuvazovat};

  // Result codes of one load.
  static constexpr std::int32_t kSpocteno = 0;         // computed
  static constexpr std::int32_t kMalaSila = 1;         // total vertical force below 1 kN
  static constexpr std::int32_t kNestlacitelne = 2;    // incompressible subsoil right below the base
  static constexpr std::int32_t kVelkaExcentricita = 3;  // an eccentricity beyond a third
  static constexpr std::int32_t kMimoElipsu = 4;       // the resultant outside the core ellipse

  void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  TVudid_2MSList* GetOwner() const { return Owner; }
  void SetOwner(TVudid_2MSList* AOwner) { Owner = AOwner; }
  // The results of a refused load: no settlement, no rotation, no contact lengths and no
  // diagrams, so that nothing of an earlier load is shown for it.
  void ClearResults();

  std::int32_t Rezerva = 0;
  std::int32_t Geostatika = kStavajiciTeren;
  bool RezervaB = false;
  // Results of the last computation
  bool Tuhy = true;  // rigid in both directions
  bool OdlehnutiX = true, OdlehnutiY = true;  // only part of the base in contact
  double HloubkaZony = 0, Es = 0, kx = 0, ky = 0, x_ = 0, y_ = 0;
  double s = 0, sMaxY = 0, sMinY = 0, sMaxX = 0, sMinX = 0, sChar = 0, sStred = 0;
  double PomerExc = 0;  // eccentricity over dimension of a refused load
  double NatoceniY = 0, NatoceniX = 0;
  double sMax = 0, NatoceniYMax = 0, NatoceniXMax = 0;  // over the computed loads
  // (value, depth below the base) stored as points (depth, value)
  std::unique_ptr<TQLRadaBodu> DiagramMSigmaOr, DiagramSigmaOr, DiagramSigmaZ;
  bool PasExcIgnorovana = false;  // a strip's eccentricity along the strip was ignored
  double Smer = 0;  // direction of the eccentricity of a circular footing [deg]

 private:
  TVudid_2MSList* Owner = nullptr;
};

class TVudid_2MSList : public TVudidZaznamList {
  VELT_CLASS(TVudid_2MSList)
  TVudid_2MSList();

  TVudid_2MS* Get2MS(std::int32_t Index) const { return static_cast<TVudid_2MS*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
