#pragma once
// The input mode "Geometrie" of the pile program: the pile's five dimensions (length, head above
// the finished ground, depth of the finished ground, shaft and toe diameters). The side panel
// edits them; the canvas layer draws the pile in the profile with the original and the finished
// terrain and dimensions the five values, which can also be edited in place. The two diameters
// stay coupled so that the toe is never narrower than the shaft. Every change ends in the
// document's UpdateGeometry. Main thread only.
//
// The pile drawing itself (terrain lines, shaft and toe band) is shared with the analysis modes,
// which draw the pile with their own settings.

#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class TFloatEdit;
class TFloatRangeAttr;
class TPilotaBase;
class TSubForm_Pilota_Geometrie;

// How the pile layer draws: six flag pairs and seven colours (0x00BBGGRR).
class TNastaveniPilota_Geometrie : public TQelNastaveni {
  VELT_CLASS(TNastaveniPilota_Geometrie)
  TNastaveniPilota_Geometrie() { Reset(1); }

  static constexpr std::int32_t kVersion = 1;

  using TQelNastaveni::Reset;
  // Scheme 1 (dark paper) or 2 (white paper).
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  // A version-0 chunk ends after the fill colour: the terrain lines and labels take their defaults.
  void LoadSettings(TStream& Stream) override;

  TDrawFlags CelkoveKoty{true, true};
  TDrawFlags PodrobneKoty{true, true};
  TDrawFlags VyplnZivira{false, false};
  TDrawFlags PT{true, true};
  TDrawFlags UT{true, true};
  TDrawFlags PopisPTUT{true, true};
  std::int32_t BarvaKonstrukce = 0xFF00FF;
  std::int32_t BarvaCelkoveKoty = 0xFFFFFF;
  std::int32_t BarvaPodrobneKoty = 0xFFFF00;
  std::int32_t BarvaVyplneZivira = 0x808080;
  std::int32_t BarvaPT = 0x008000;
  std::int32_t BarvaUT = 0x800080;
  std::int32_t BarvaPopisPTUT = 0x00FFFF;
};

namespace velt::pilota {
// What one drawing of the pile shows and in which colours.
struct TPileDrawing {
  bool PT = true, UT = true, Labels = true, Fill = false, Toe = true;
  std::int32_t BarvaPT = 0, BarvaUT = 0, BarvaPopis = 0, BarvaKonstrukce = 0, BarvaVyplne = 0;
};
// The original and the finished terrain across the document's horizontal limits, the shaft and
// (with Toe) the toe band a fixed paper height above the toe.
void DrawPile(TWorld& World, TPilotaBase& Document, const TPileDrawing& Drawing);
}  // namespace velt::pilota

class TLayer_Pilota_Geometrie : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Pilota_Geometrie)
 public:
  explicit TLayer_Pilota_Geometrie(TPolyCollectionAdapter* Adapter);
  ~TLayer_Pilota_Geometrie() override;

  void SetDocument(TPilotaBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  // The dimensions L, h_v, h_t, d and d_b (0 to 4); h_v, h_t and d_b only while the layer is active
  // or every layer draws as active.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t, std::int32_t) override { return true; }
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  bool OwnColours() const;

  std::unique_ptr<TNastaveniPilota_Geometrie> Settings;
  TPilotaBase* Document = nullptr;
  TSubForm_Pilota_Geometrie* Frame = nullptr;  // while the mode is shown

 private:
  std::unique_ptr<TFloatRangeAttr> FRange;
};

class TSubForm_Pilota_Geometrie : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Pilota_Geometrie(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void FillEdits();
  void StoreEdits();
  // The edits into the geometry, the document's update, the edits' ranges.
  void StoreAndUpdate();
  void UpdateRanges();

  TPilotaBase* Document = nullptr;
  TLayer_Pilota_Geometrie* Layer = nullptr;
  bool Updating = false;

  TFloatEdit* FE_DelkaZivira;
  TFloatEdit* FE_PrumerZivira;
  TFloatEdit* FE_PrumerVPate;
  TFloatEdit* FE_Vysazeni;
  TFloatEdit* FE_hz;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void ValueChanged();
  void Redraw();
};
