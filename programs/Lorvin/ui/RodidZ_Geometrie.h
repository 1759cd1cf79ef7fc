#pragma once
// The input mode "Geometrie" of the excavation-settlement program: one or two circular openings
// (radius, overburden, clear distance) and the elastic parameters of the soil around them. The
// side panel edits them; the canvas layer draws the openings, their axis, the terrain and the
// overall dimensions, and offers the overburden, the diameter and the clear distance as
// dimensions edited in place. Main thread only.

#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QRadioButton;
class TFloatEdit;
class TFloatRangeAttr;
class TRodidBase;
class TSubForm_RodidGeometrie;

// How the geometry layer draws: four flag pairs, five colours (0x00BBGGRR) and the openings' pen.
class TNastaveniRodidGeometrie : public TQelNastaveni {
  VELT_CLASS(TNastaveniRodidGeometrie)
  TNastaveniRodidGeometrie() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 (dark paper) or 2 (white paper); another raises "RodidZ_Geometrie" 8.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitCelkoveKoty{true, false};
  TDrawFlags KreslitPodrobneKoty{true, true};
  TDrawFlags KreslitOtvory{true, true};
  TDrawFlags KreslitRiruz{true, true};
  std::int32_t BarvaPodrobnaKota = 0xFFFF00;
  std::int32_t BarvaCelkovaKota = 0xFFFFFF;
  std::int32_t BarvaOkraje = 0xFF00FF;  // stored and edited, drawn by nothing
  std::int32_t BarvaRiruz = 0xFF00FF;
  std::int32_t BarvaOtvory = 0x00FF00;
  double TlCaryOtvory = 0.8;  // pen of the openings [mm]
};

class TLayer_RodidGeometrie : public TQelLayer {
  VELT_POLY_ITEM(TLayer_RodidGeometrie)
 public:
  explicit TLayer_RodidGeometrie(TPolyCollectionAdapter* Adapter);
  ~TLayer_RodidGeometrie() override;

  void SetDocument(TRodidBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  // 0 the overburden h, 1 the diameter 2r, 2 (two openings) the clear distance d.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  // The settings' colours while active or while the desktop mode is on, silver otherwise.
  bool OwnColours() const;

  std::unique_ptr<TNastaveniRodidGeometrie> Settings;
  TRodidBase* Document = nullptr;
  TSubForm_RodidGeometrie* Frame = nullptr;  // while the mode is shown

 private:
  std::unique_ptr<TFloatRangeAttr> FRange;
};

class TSubForm_RodidGeometrie : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_RodidGeometrie(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void FillGeometrieControls();
  void EnableVzdalenost();
  void ReadGeometrieControls();

  TRodidBase* Document = nullptr;
  TLayer_RodidGeometrie* Layer = nullptr;
  bool Filling = false;

  TFloatEdit* FE_PolomerVyrubu;
  TFloatEdit* FE_MocnostNadlozi;
  TFloatEdit* FE_VzdalMeziVyruby;
  TFloatEdit* FE_ModulPruz;
  TFloatEdit* FE_ny;
  QRadioButton* RB_JedenOtvor;
  QRadioButton* RB_DvaOtvory;
  QWidget* LA_VzdalMeziVyruby;
  QLabel* LA_VzdalMeziVyrubyJedn;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void ValueChanged();
};
