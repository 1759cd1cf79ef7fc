#pragma once
// The settlement program's input mode "Nastavení": the grid of the analysis (reference point,
// steps in x and z, depth below the terrain). The side panel edits the document's grid and has it
// rebuilt; the layer draws the grid points and the reference point of the active stage; its
// settings (two draw words, two colours) have a page of their own on the desktop. Main thread.

#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"
#include "QLZ_SchemeState.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QCheckBox;
class QPushButton;
class TCustomTextEdit;
class TDeviruBase;
class TFloatEdit;
class TQLBase;

class TNastaveniDeviru : public TQelNastaveni, public IQelSchemeState {
  VELT_CLASS(TNastaveniDeviru)
  TNastaveniDeviru() { Reset(1); }
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Scheme 1 screen colours, 2 print colours; the draw words: coordinates off, markers on.
  // Another scheme is internal error 5 of "DeviruZ_Nastaveni".
  void Reset(std::int32_t Scheme) override;
  // Only the draw words are stored; the colours come from the scheme.
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;
  // The stored form, the two colours and, with a document, its result drawing's flags, colours,
  // label size and scales: all that Reset (Scheme) sets.
  void SaveSchemeState(TStream& Stream) const override;
  void LoadSchemeState(TStream& Stream) override;

  TDrawFlags KreslitSouradnice;
  TDrawFlags KreslitZnacky;
  TColor BarvaSouradnice = 0;
  TColor BarvaZnacky = 0;
  // The document whose result drawing settings take the same scheme (nullptr: none).
  TDeviruBase* Document = nullptr;
};

class TSubForm_DeviruNastaveni;
class TLayer_DeviruPritizeni;

class TLayer_DeviruNastaveni : public TQelLayer {
  VELT_POLY_ITEM(TLayer_DeviruNastaveni)
 public:
  explicit TLayer_DeviruNastaveni(TPolyCollectionAdapter* Adapter);
  // Nothing without a document or a grid; else item 0 (the grid's corners, the layer's extent),
  // one item per column and the reference point.
  std::int32_t GetItemCount() override;
  std::unique_ptr<velt::TXYExtent> GetItemExtent(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  std::unique_ptr<TNastaveniDeviru> Settings;
  TDeviruBase* Document = nullptr;
  TSubForm_DeviruNastaveni* Frame = nullptr;
  // The surcharges, drawn over the terrain after this layer: the reference point's "RB" keeps
  // clear of them.
  std::vector<TLayer_DeviruPritizeni*> Pritizeni;
};

class TSubForm_DeviruNastaveni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_DeviruNastaveni(QWidget* Parent = nullptr);
  void SetDocument(TQLBase* Document) override;
  void SetSchema(velt::TCustomGDESchema* Schema, velt::TCustomGDEAdmin*, velt::TCustomStaticSchemaView*) override {
    FSchema = Schema;
  }
  void Refresh() override { LoadEdits(); }
  void LoadEdits();
  // Every edit into the document, which builds the grid of every stage again.
  void ChangedValue();

  TFloatEdit* FE_RefBodX;
  TFloatEdit* FE_RefBodZ;
  TFloatEdit* FE_KrokSiteX;
  TFloatEdit* FE_KrokSiteZ;
  TFloatEdit* FE_HloubkaSitePodTerenem;
  TDeviruBase* Document = nullptr;
  TLayer_DeviruNastaveni* Layer = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  velt::TCustomGDESchema* FSchema = nullptr;
  bool FUpdating = false;
};

// The desktop's page "Nastavení": the draw switches and colours of the grid.
class TSubForm_Nastaveni_DeviruNastaveni : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_Nastaveni_DeviruNastaveni(QWidget* Parent = nullptr);
  void Setup(TLayer_DeviruNastaveni* ALayer, TQLBase* ADocument);
  void LoadControls();
  void CheckClick();
  void ColourClick(bool Souradnice);

  QCheckBox* CB_KreslitSouradnice;
  QCheckBox* CB_KreslitZnackyBodu;
  QPushButton* BB_BarvaSouradnice;
  QPushButton* BB_BarvaZnackyBodu;
  TLayer_DeviruNastaveni* Layer = nullptr;
  TQLBase* Document = nullptr;

 private:
  bool FUpdating = false;
};
