#pragma once
// How the beam program's input layers draw: the segments (overall and segment dimensions, the
// fill), the subsoil courses under the beam (values and hatching per course, colours, label
// size), the supports (symbols, texts), the loads and, for the result layer, the document's
// result-drawing settings. Each object belongs to its layer (or, until a layer has its own, to
// the main window) and is stored among the desktop settings of the data file; main thread only.

#include "QLZ_NastaveniKresby.h"
#include "QLZ_SchemeState.h"

#include <array>
#include <cstdint>

class TDediraBase;

// A draw-flag word of sixteen bits: the low byte drawn always, the high byte while the layer is
// active.
std::int16_t DrawFlagsToWord(const TDrawFlags& Flags);
TDrawFlags DrawFlagsFromWord(std::int16_t Word);

class TNastaveniDedira_Geometrie : public TQelNastaveni {
  VELT_CLASS(TNastaveniDedira_Geometrie)
  TNastaveniDedira_Geometrie();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  // Scheme 1 dark, 2 light; another is internal error 3 of "DediraZ_Geometrie".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitCelkoveKoty;
  TDrawFlags KreslitPodrobneKoty;
  TDrawFlags KreslitVypln;
  TColor BarvaKonstrukce = 0;
  TColor BarvaCelkoveKoty = 0;
  TColor BarvaPodrobneKoty = 0;
  TColor BarvaVyplne = 0;
};

class TNastaveniReakcePodl : public TQelNastaveni {
  VELT_CLASS(TNastaveniReakcePodl)
  TNastaveniReakcePodl();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  // The courses in the order of the subsoil bands: C1, C2, Edef, ny, hz.
  static constexpr std::int32_t kCourses = 5;
  // Scheme 1 dark, 2 light; another is internal error 34 of "DediraZ_ReakcePodl".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  std::array<TDrawFlags, kCourses> Hodnoty{};
  std::array<TDrawFlags, kCourses> Srafovat{};
  std::array<TColor, kCourses> Barvy{};
  TColor BarvaStrednice = 0;
  std::int32_t VelikostPopisu = 3;  // 3 small, 4 medium, 5 large
};

class TNastaveniDedira_Podpory : public TQelNastaveni {
  VELT_CLASS(TNastaveniDedira_Podpory)
  TNastaveniDedira_Podpory();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  // Scheme 1 dark, 2 light; another is internal error 3 of "DediraZ_Podpory".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags DrawSupports;
  TDrawFlags DrawSupportTexts;
  TDrawFlags DrawTotalDimensions;
  TDrawFlags DrawDetailDimensions;
  TColor SupportColor = 0;
  TColor SupportTextColor = 0;
  TColor TotalDimensionColor = 0;
  TColor DetailDimensionColor = 0;
};

class TNastaveniDediraZatStav : public TQelNastaveni {
  VELT_CLASS(TNastaveniDediraZatStav)
  TNastaveniDediraZatStav();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  // Scheme 1 dark, 2 light; another is internal error 19 of "DediraZ_ZatStavy".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags DrawLoads;
  TDrawFlags DrawLoadValues;
  TDrawFlags DrawLoadDimensions;
  TColor LoadColor = 0;
  TColor LoadDimensionColor = 0;
};

// The result layer keeps no settings of its own: its chunk is the version alone, and its reset
// resets the document's result-drawing settings with the colour set.
class TNastaveniDediraVypocet : public TQelNastaveni, public IQelSchemeState {
  VELT_CLASS(TNastaveniDediraVypocet)
  TNastaveniDediraVypocet();
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  // Scheme 1 or 2; another is internal error 1 of "DediraZ_Vypocet".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;
  // The stored form and, with a document, its result drawing's colours, flags, label size and
  // exaggeration: all that Reset (Scheme) sets.
  void SaveSchemeState(TStream& Stream) const override;
  void LoadSchemeState(TStream& Stream) override;

  TDediraBase* Document = nullptr;  // not owned
};
