#pragma once
// The drawing settings of the finite-element program's topology input layers: which parts of the
// items are drawn (each a pair of switches, always and while the layer is active) and in which
// colours (0x00BBGGRR). Each layer owns its object; the drawing-settings desktop saves it with the
// data file. Main thread only.

#include "QLZ_Layer.h"

#include <cstdint>

// The free points: the cross mark, the coordinate label and the number of each point, the focus
// circle around the current one.
class TNastaveniVolneUzly : public TQelNastaveni {
  VELT_CLASS(TNastaveniVolneUzly)
  TNastaveniVolneUzly() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 colour, 2 black and white; another scheme is an internal error.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitZnacky{true, true};
  TDrawFlags KreslitPopis{false, false};
  TDrawFlags KreslitCisla{false, false};
  std::int32_t BarvaBodu = 0x00FFFF;
  std::int32_t BarvaZnacky = 0xFFFF00;
  std::int32_t BarvaPopisu = 0x00FFFF;
  std::int32_t BarvaCisla = 0x0000FF;
  std::int32_t BarvaRezerva = 0xFFFF00;  // stored and read, never drawn
};

// The two layers that show every point and every line of the model for picking: items of the
// free geometry and items of the interfaces in colours of their own, with the marks, coordinates
// and numbers of the points. The two classes share this layout, each under its own name.
class TNastaveniVolneARozhrani : public TQelNastaveni {
  VELT_CLASS(TNastaveniVolneARozhrani)
  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitZnacky{true, true};
  TDrawFlags KreslitPopis{false, false};
  TDrawFlags KreslitCisla{false, false};
  std::int32_t BarvaVolnych = 0xFFFF00;    // free points or free lines
  std::int32_t BarvaRozhrani = 0x00FFFF;   // interface points or interface segments
  std::int32_t BarvaZnacky = 0xFFFF00;
  std::int32_t BarvaPopisu = 0x00FFFF;
  std::int32_t BarvaCisla = 0x0000FF;

 protected:
  // The unit whose internal error a wrong scheme raises.
  virtual const char* UnitName() const = 0;
};

// The points layer: a disc per point (free and interface points apart).
class TNastaveniBody : public TNastaveniVolneARozhrani {
  VELT_CLASS(TNastaveniBody)
  TNastaveniBody() { Reset(1); }

 protected:
  const char* UnitName() const override { return "Brenzo_LayerBody"; }
};

// A layer of lines drawn with their end points: the line itself, the marks, coordinates and
// numbers of its ends, and the arrowhead at its start. The lines switch and the start marker with
// its colour came with later stream versions, which a layer names; an older file gives them their
// colour-scheme values.
class TNastaveniLinieSeZacatkem : public TQelNastaveni {
  VELT_CLASS(TNastaveniLinieSeZacatkem)
  using TQelNastaveni::Reset;
  // Scheme 1 colour, 2 black and white; another scheme is the layer's internal error.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitZnacky{true, true};
  TDrawFlags KreslitPopis{false, false};
  TDrawFlags KreslitCisla{false, false};
  std::int32_t BarvaLinie = 0x00FFFF;
  std::int32_t BarvaZnacky = 0xFFFF00;
  std::int32_t BarvaPopisu = 0x00FFFF;
  std::int32_t BarvaCisla = 0x0000FF;
  TDrawFlags KreslitLinie{true, true};
  TDrawFlags KreslitZacatek{false, false};
  std::int32_t BarvaZacatku = 0x00FFFF;

 protected:
  struct TLayout {
    std::int32_t Version;       // the version written
    std::int32_t LinesFrom;     // the first version with the lines switch
    std::int32_t StartFrom;     // the first version with the start marker and its colour
    const char* Unit;           // the unit of a wrong scheme's internal error
    std::int32_t SchemeError;
  };
  virtual TLayout Layout() const = 0;
};

// The free lines. Version 1 added the lines switch, the start marker and its colour.
class TNastaveniVolneLinie : public TNastaveniLinieSeZacatkem {
  VELT_CLASS(TNastaveniVolneLinie)
  TNastaveniVolneLinie() { Reset(1); }

  static constexpr std::int32_t kVersion = 1;

 protected:
  TLayout Layout() const override { return {kVersion, 1, 1, "BrenzoZ_VolneLinie", 2}; }
};

// The edges layer: a line per edge (free lines and interface segments apart).
class TNastaveniHrany : public TNastaveniVolneARozhrani {
  VELT_CLASS(TNastaveniHrany)
  TNastaveniHrany() { Reset(1); }

 protected:
  const char* UnitName() const override { return "Brenzo_LayerHrany"; }
};

// The mesh-generation mode's highlight of the focused topology warning: the colours of a node, a
// line and a region outline. The draw flags are kept with the file but nothing reads them.
// Version 1 added the region colour.
class TNastaveniTestTopo : public TQelNastaveni {
  VELT_CLASS(TNastaveniTestTopo)
  TNastaveniTestTopo() { Reset(1); }

  static constexpr std::int32_t kVersion = 1;

  using TQelNastaveni::Reset;
  // Both schemes draw in red; another scheme is an internal error.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags Kreslit{true, true};
  std::int32_t BarvaUzlu = 0x0000FF;
  std::int32_t BarvaLinie = 0x0000FF;
  std::int32_t BarvaOblasti = 0x0000FF;
};

// The mesh-points layer's settings: nothing draws with them, but files carry them and read them
// back unchanged.
class TNastaveniBodySite : public TQelNastaveni {
  VELT_CLASS(TNastaveniBodySite)
  TNastaveniBodySite() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags Kreslit1{true, true};
  TDrawFlags Kreslit2{false, false};
  TDrawFlags Kreslit3{false, false};
  std::int32_t Barva1 = 0x00FF00;
  std::int32_t Barva2 = 0x00FF00;
  std::int32_t Barva3 = 0x00FFFF;
  std::int32_t Barva4 = 0x0000FF;
};

// The activation layer: the region labels and their colour, the fills of active and inactive
// regions. Version 2 added the fill switch.
class TNastaveniAktivace : public TQelNastaveni {
  VELT_CLASS(TNastaveniAktivace)
  TNastaveniAktivace() { Reset(1); }

  static constexpr std::int32_t kVersion = 2;

  using TQelNastaveni::Reset;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitPopis{true, false};
  std::int32_t BarvaPopisu = 0x00FFFF;
  std::int32_t BarvaAktivni = 0xFF0000;
  std::int32_t BarvaNeaktivni = 0x000000;
  TDrawFlags KreslitVypln{true, false};
};

// The densification points: the mark, coordinates and number of each point, the disc on it (free
// points and interface points apart), the focus ring and the dotted zone of radius R. Version 1
// added the densification switch.
class TNastaveniZahusUzlu : public TQelNastaveni {
  VELT_CLASS(TNastaveniZahusUzlu)
  TNastaveniZahusUzlu() { Reset(1); }

  static constexpr std::int32_t kVersion = 1;

  using TQelNastaveni::Reset;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitZnacky{true, true};
  TDrawFlags KreslitPopis{true, true};
  TDrawFlags KreslitCisla{false, false};
  std::int32_t BarvaZahusteni = 0xFFFF00;
  std::int32_t BarvaRozhrani = 0x00FFFF;  // the disc of a point on an interface
  std::int32_t BarvaZnacky = 0xFFFF00;
  std::int32_t BarvaPopisu = 0x00FFFF;
  std::int32_t BarvaCisla = 0x0000FF;
  std::int32_t BarvaZony = 0xFFFF00;
  TDrawFlags KreslitZahusteni{true, true};
};

// The densification lines: the marks and coordinates of the end points and the dotted outline of
// the band within R of the line. Version 1 added the densification switch.
class TNastaveniZahusLinie : public TQelNastaveni {
  VELT_CLASS(TNastaveniZahusLinie)
  TNastaveniZahusLinie() { Reset(1); }

  static constexpr std::int32_t kVersion = 1;

  using TQelNastaveni::Reset;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitZnacky{true, true};
  TDrawFlags KreslitPopis{true, true};
  TDrawFlags KreslitCisla{false, false};
  std::int32_t BarvaZahusteni = 0x00FFFF;  // the band outline
  std::int32_t BarvaZnacky = 0xFFFF00;
  std::int32_t BarvaPopisu = 0x00FFFF;
  std::int32_t BarvaCisla = 0x0000FF;
  TDrawFlags KreslitZahusteni{true, true};
};
