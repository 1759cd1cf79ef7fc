#pragma once
// How the results of an analysis are drawn: the quantity and its form, the mesh and its labels,
// the deformed mesh, the beams' internal-force diagrams, forces in anchors, struts and
// geo-reinforcements, contact stresses, reactions, the settlement trough, their colours and
// scales, and the stored view. A setting set, so named sets of it can be kept and chosen; the
// document owns the current one. Colours are stored as 0x00BBGGRR values.

#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "RCSettings.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <string>

inline constexpr char kNastaveniKresbyUnit[] = "Brenzo_NastaveniKresby";

// The stored view of the result drawing.
struct TBrenzoPohled {
  std::int32_t Int1 = 0, Int2 = 0;
  double Rect[4] = {0, 0, 0, 0};
  TXYPt Point{0, 0};
  double Value = 0;
};

namespace velt::fem {

// What a main window offers to the current drawing-settings set it owns (the set's main form),
// so that a changed or newly chosen set shows at once: whether its result drawing is on view, a
// redraw of the result layers, the drawing's view taken from a stored view record, and the
// program's redraw lock, held while these steps run.
class IDrawingSettingsWindow {
 public:
  virtual ~IDrawingSettingsWindow() = default;
  // The finite-element window answers whether it shows the analysis frame and redraws the
  // frame's result layers; a window without such a frame keeps these two as they are.
  virtual bool ShowsResultDrawing() const { return true; }
  virtual void RedrawResultLayers() {}
  // The finite-element window takes the view's rectangle and its two integers.
  virtual void SetDrawingView(const TBrenzoPohled& View) = 0;
  virtual void LockRedraw() = 0;
  virtual void UnlockRedraw() = 0;
};

// Holds a window's redraw lock for its lifetime, so that a failing step never leaves it locked.
class TDrawingRedrawLock {
 public:
  explicit TDrawingRedrawLock(IDrawingSettingsWindow& Window) : window_(Window) { window_.LockRedraw(); }
  ~TDrawingRedrawLock() { window_.UnlockRedraw(); }
  TDrawingRedrawLock(const TDrawingRedrawLock&) = delete;
  TDrawingRedrawLock& operator=(const TDrawingRedrawLock&) = delete;

 private:
  IDrawingSettingsWindow& window_;
};

// The window of a set's main form, when that form offers one.
IDrawingSettingsWindow* DrawingSettingsWindow(const TSettings& Set);

}  // namespace velt::fem

class TBrenzoNastaveniKresby : public TSettings {
  VELT_CLASS(TBrenzoNastaveniKresby)
 public:
  TBrenzoNastaveniKresby() { SetDefaults(); }

  // The mesh distortion factor as its entries show it, in thousandths (the toolbar's and the
  // dialog's alike), and as it is kept; a label's offset from a vertex in millimetres of the
  // drawing, either way, within a sheet's size (the dialog's and the mesh page's alike). The
  // readers take nothing else.
  static constexpr velt::TEntryRange kNasobekZkresleniShown{0.1, 1000};
  static constexpr velt::TEntryRange kNasobekZkresleniRange{kNasobekZkresleniShown.Min / 1000,
                                                            kNasobekZkresleniShown.Max / 1000};
  static constexpr velt::TEntryRange kOdstupOdVrcholuRange{-1000, 1000};
  // The choices of the result view's lists: the quantity shown (its number among the results'
  // quantities), the areal display, the results compared and the quantities offered.
  static constexpr velt::TEntryRange kVelicinaRange{0, 43};
  static constexpr velt::TEntryRange kPlosneRange{0, 3};
  static constexpr velt::TEntryRange kVysledkyRange{0, 2};
  static constexpr velt::TEntryRange kNabidkaVelicinRange{0, 1};

  std::uint8_t Platne = 1;  // stored only
  std::int32_t Velicina = 7, Plosne = 2, Hodnoty = 0;
  std::uint8_t DeformovanaSit = 0;
  double NasobekZkresleni = 0.1;
  TBrenzoPohled Pohled;
  std::uint8_t KreslitHranySite = 1, PopisPrvkySite = 0, PopisHranySite = 0, PopisUzlySite = 0;
  std::uint8_t KreslitDeviruKotlina = 0, KreslitZnackyBoduDeviruKotlina = 0, KreslitHodnotySednutiDeviruKotlina = 0;
  std::int32_t BarvaPrvkySite = 0, BarvaHranySite = 0, BarvaUzlySite = 0, BarvaDeviruovaKotlina = 0;
  std::int32_t BarvaZnackyBoduDeviruKotlina = 0, BarvaHodnotySednutiDeviruKotlina = 0;
  double Rezerva1 = 0.1;  // kept, compared and copied; the drawing does not use it
  std::uint8_t KreslitOhybMoment = 0, KreslitNormSila = 0, KreslitPosSila = 0, HodnotyVseho = 0, SrafovatVseho = 1;
  std::int32_t BarvaOhybMoment = 0, BarvaNormSila_Tlak = 0, BarvaPosSila = 0, BarvaNormSila_Tah = 0, BarvaReakce = 0;
  std::uint8_t PrubehySilne = 0, UvazDefOd1Faze = 0, KreslitReakce = 0, HodnotyVektoru = 0, SilaVKotve = 0;
  std::uint8_t StupniceExponent = 0;
  double ZkresleniPrubehu = 20.0, OdstupOdVrcholu = 0;
  double Rezerva2 = 1.0, Rezerva3 = 0;  // kept, compared and copied
  std::int32_t BarvaSmeryVektoru = 0;
  // Kept, compared and copied; no scheme sets it. A new set holds 0, one read from a file older
  // than version 3 holds 1.
  std::int32_t Rezerva4 = 0;
  std::int32_t BarvaSmeryNapeti = 0;
  std::int32_t VelikostPopisu = 3;  // 3 small, 4 medium, 5 large
  std::int32_t VektoryPosunu = 0, Vysledky = 0, NabidkaVelicin = 0;
  std::uint8_t KreslitSmykNap = 0, KreslitNormNap = 0;
  std::int32_t BarvaSmykNap = 0, BarvaNormNap = 0;
  std::uint8_t KreslitDeformDediray = 0;
  std::int32_t BarvaDeformDediray = 0;
  std::int32_t SmeryNapeti = 0;
  std::uint8_t HodnotySmeruNapeti = 0;
  std::uint8_t KreslitDeformaceDedirau = 0;
  std::int32_t BarvaDeformaceDedirau = 0;
  std::uint8_t SilaVRozpere = 0, KreslitNapetiGeoverizay = 0;
  std::int32_t BarvaNapetiGeoverizay = 0;
  std::int32_t BarvaPopisStupnice = 0;

  // `Platne` 1, the view emptied, then scheme 1.
  virtual void SetDefaults();
  // Every field but `Platne` and `Pohled` to its default; scheme 1 has light colours for a dark
  // paper, scheme 2 dark ones for a light paper. Another scheme is internal error 1.
  void SetScheme(std::int32_t Scheme);
  // The scheme the standard button takes for a paper colour.
  static std::int32_t SchemeForPaper(std::int32_t PaperColour);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Equal in what the drawing shows (doubles within 1e-6); `Platne` and the contact-stress,
  // deformed-beam, strut and geo-reinforcement and scale-label fields take no part.
  bool SameSettings(const TSettings& Other) const override;
  // Copies what SameSettings compares, then tells the handlers.
  void AssignSettings(const TSettings& Source) override;
  // The handlers; then, for changed settings of the set its main window owns while that window
  // shows the analysis frame, the result layers are redrawn and the drawing takes the stored view,
  // under the window's redraw lock.
  void NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) override;
};

// A list of result drawing sets that is also a node of the report tree (it writes nothing itself).
// Stream level after the collection: int32 version 0, `Rezerva`, `Tisknout` (one byte), `Index`.
class TBrenzoNastaveniKresbyList : public TWRCollection,
                                   public TQLReportItem,
                                   public velt::report::IReportChildren {
  VELT_CLASS(TBrenzoNastaveniKresbyList)
 public:
  TBrenzoNastaveniKresbyList() = default;

  std::int32_t Rezerva = 0;
  std::int32_t Index = -1;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  TBrenzoNastaveniKresby* GetItem(std::int32_t I) const {
    return static_cast<TBrenzoNastaveniKresby*>(TWRCollection::GetItem(I));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  // The set at a position counted from 0.
  velt::com::HRESULT GetItem(std::int32_t Position, velt::com::IUnknown** Item) override;
};
