#pragma once
// The results layer: the finite-element mesh with the analysis results, i.e. the filled iso-areas
// or iso-lines of the displayed quantity, the (optionally deformed) elements, their edges, the
// numbers of elements, edges and nodes, and node values. Its own settings object holds the mesh
// display options and colours used while no analysis frame is open, and the colours of the
// corrected-mesh objects that the input layers draw with the same object.
//
// The main window owns one layer per document, sets its display mode and hands it the analysis
// frame while the analysis mode is open. Main thread only.

#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBrenzoNastaveniKresby;
namespace velt::fem {
class TQMKData;
}
class TQMKVysledky;
class TSkalaBarev;
struct TIsoHladinyPlochy;

inline constexpr char kVypocetUnit[] = "BrenzoZ_Vypocet";

class TNastaveniVysledkySit : public TQelNastaveni {
  VELT_CLASS(TNastaveniVysledkySit)
 public:
  TNastaveniVysledkySit();

  // Palette 1 (dark paper) or 2 (white paper); any other raises internal error 14. Reset first
  // hands the palette to OnReset (the document's drawing settings, while a results layer exists).
  void Reset(std::int32_t Palette) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  std::function<void(std::int32_t Palette)> OnReset;

  TDrawFlags HranyKreslit, PrvkyPopis, HranyPopis, UzlyPopis;
  std::int32_t BarvaPrvky = 0, BarvaHrany = 0, BarvaUzly = 0;  // 0x00BBGGRR
  double OdstupOdVrcholu = 0;  // label offset from a vertex, drawing millimetres
  TDrawFlags UzlyKorigKreslit, LinieKorigKreslit, OblastiKorigKreslit;
  TDrawFlags UzlyKorigPopis, LinieKorigPopis, OblastiKorigPopis;
  std::int32_t BarvaUzlyKorig = 0, BarvaLinieKorig = 0, BarvaOblastiKorig = 0;
  TDrawFlags BodyDedirauKreslit, BodyDedirauPopis;
  std::int32_t BarvaBodyDedirau = 0;
  TDrawFlags BodyKontaktuPopis;
  std::int32_t BarvaBodyKontaktu = 0;
  TDrawFlags DedirayKreslit;
  std::int32_t BarvaDediray = 0;
  TDrawFlags ZacatekLinie;

  static constexpr std::int32_t kVersion = 6;
};

// What the analysis frame tells the results layer while the analysis mode is open.
class IVypocetZobrazeni {
 public:
  // The current results are computed (state 2).
  virtual bool VysledkyVypocteny() const = 0;
  // The band polygons of the current quantity are cut.
  virtual bool PolygonyPripraveny() const = 0;
  // The face of an element in the first (smooth transition) or second (iso-areas, iso-lines)
  // face table; nullptr when the element has none.
  virtual const TIsoHladinyPlochy* Plocha(std::int32_t Pole, std::int32_t Prvek) const = 0;
  // Scale 1 (transition, band mode), 2 (iso-areas, band mode) or 3 (iso-lines, level mode).
  virtual const TSkalaBarev* Skala(std::int32_t Which) const = 0;
  // The displacement of a mesh node in the current results.
  virtual double PosunX(std::int32_t Uzel) const = 0;
  virtual double PosunZ(std::int32_t Uzel) const = 0;
  // The displayed quantity at a mesh node, and its text in the quantity's number format.
  virtual double Velicina(std::int32_t Uzel) const = 0;
  virtual std::string HodnotaText(double Hodnota) const = 0;
  // Debugging option "Kreslit všechny prvky sítě".
  virtual bool KreslitVsechnyPrvky() const = 0;

 protected:
  ~IVypocetZobrazeni() = default;
};

class TLayer_Vypocet : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vypocet)
 public:
  explicit TLayer_Vypocet(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vypocet() override;

  // One item per mesh element while the mesh is valid.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  // The element number as it is written inside its element: narrow numbers get one more
  // leading blank so that one- and two-digit numbers look centred alike.
  static std::string ElementLabel(std::int32_t Number);

  IVypocetZobrazeni* Frame = nullptr;           // not owned; only while the analysis mode is open
  const velt::fem::TQMKData* Mesh = nullptr;               // not owned: the document's mesh
  const TBrenzoNastaveniKresby* Kresba = nullptr;  // not owned: the document's drawing settings
  // Whether the element's region is active in the current stage; unset counts as active.
  std::function<bool(std::int32_t Element)> PrvekAktivni;
  // The current stage's stress-analysis results (kind 0), whose displacements deform the mesh in
  // mode 2; unset or answering nullptr when the stage has none.
  std::function<const TQMKVysledky*()> VysledkyNapjatosti;
  // Drawing switched off by the main window.
  bool KreslitVypnuto = false;
  // 1 in the analysis and the other result modes, 2 in the further result mode, 0 otherwise.
  std::int32_t Mode = 0;
  std::unique_ptr<TNastaveniVysledkySit> Settings;

 private:
  // The display points of the area being filled, kept from one area to the next.
  std::vector<TXYPt> fillPoints_;
};
