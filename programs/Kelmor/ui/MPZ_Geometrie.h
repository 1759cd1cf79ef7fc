#pragma once
// The input mode "Geometrie" of the micropile program: the tube's cross-section (entered in a
// small dialog, drawn beside the buttons) and the micropile's five dimensions. The canvas layer
// draws the micropile leaning in the profile with its root and head plate and dimensions its
// lengths, which can also be edited in place (with the dimension's own ranges, which differ from
// the edits'). Main thread only.

#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TFloatEdit;
class TFloatRangeAttr;
class TMPBase;
class TSubForm_MP_Geometrie;

namespace velt {
class TPrurezView;
namespace report {
struct IVeltVystupPreview;
}
}  // namespace velt

// How the micropile layer draws: five flag pairs, six colours (0x00BBGGRR), the line thickness.
class TNastaveniMP_Geometrie : public TQelNastaveni {
  VELT_CLASS(TNastaveniMP_Geometrie)
  TNastaveniMP_Geometrie() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 (dark paper) or 2 (white paper).
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags CelkoveKoty{true, true};
  TDrawFlags PodrobneKoty{true, true};
  TDrawFlags ZnackyBodu{false, false};
  TDrawFlags PopisBodu{false, false};
  TDrawFlags Teren{true, false};
  std::int32_t BarvaKonstrukce = 0xFF00FF;
  std::int32_t BarvaCelkoveKoty = 0xFFFFFF;
  std::int32_t BarvaPodrobneKoty = 0xFFFF00;
  std::int32_t BarvaZnacekBodu = 0x00FF00;
  std::int32_t BarvaPopisuBodu = 0x808000;
  std::int32_t BarvaTerenu = 0x0000FF;
  double TloustkaCary = 0.8;  // mm
};

class TLayer_MP_Geometrie : public TQelLayer {
  VELT_POLY_ITEM(TLayer_MP_Geometrie)
 public:
  explicit TLayer_MP_Geometrie(TPolyCollectionAdapter* Adapter);
  ~TLayer_MP_Geometrie() override;

  void SetDocument(TMPBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  // 0 the total length (never editable), 1 l_p, 2 l_k, 3 the protrusion x, 4 d_k.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override { return (void)Item, Index != 0; }
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  bool OwnColours() const;

  std::unique_ptr<TNastaveniMP_Geometrie> Settings;
  TMPBase* Document = nullptr;
  TSubForm_MP_Geometrie* Frame = nullptr;  // while the mode is shown

 private:
  std::unique_ptr<TFloatRangeAttr> FRange;
};

// The tube's outer diameter and wall thickness [mm]; OK only with a tube that can exist.
class TDlg_MP_Trubka : public QDialog {
  Q_OBJECT
 public:
  TDlg_MP_Trubka(QWidget* Parent, const QString& Caption, double D, double T);

  double D() const;
  double T() const;
  void accept() override;

  TFloatEdit* FE_D;
  TFloatEdit* FE_T;
  QLabel* LA_Chyba;
};

class TSubForm_MP_Geometrie : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_MP_Geometrie(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  // The edits from the geometry record.
  void FillEdits();
  // The section's drawing and name, and the buttons that need a section.
  void ShowSection();
  void UpdateButtons();

  void BT_SvarovanyClick();
  void BT_ValcovanyClick();
  void BT_EditujClick();
  void BT_InformaceClick();

  // The tube dialog; tests answer it. By default it runs modally. Answers false when cancelled.
  std::function<bool(const QString& Caption, double& D, double& T)> OnAskTube;
  // Shows the section's properties; by default the preview's own window.
  std::function<void(velt::report::IVeltVystupPreview* Preview, const char* Caption)> OnShowPreview;

  TMPBase* Document = nullptr;
  TLayer_MP_Geometrie* Layer = nullptr;
  bool Updating = false;

  velt::TPrurezView* PV_1;
  QLabel* LA_PrurNazev;
  QPushButton* BT_Svarovany;
  QPushButton* BT_Valcovany;
  QPushButton* BT_Edituj;
  QPushButton* BT_Informace;
  TFloatEdit* FE_DelkaZivira;
  TFloatEdit* FE_DelkaKorene;
  TFloatEdit* FE_PrumerKorene;
  TFloatEdit* FE_Alfa;
  TFloatEdit* FE_Vysazeni;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void ValueChanged();
  bool AskTube(const QString& Caption, double& D, double& T);
  void EnterTube(const char* Caption);
};
