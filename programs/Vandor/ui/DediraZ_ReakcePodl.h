#pragma once
// The subsoil input mode of the beam program: the canvas layer that draws the entered subsoil
// courses (C1 and C2, or Edef, ny and hz) as diagrams in bands under the beam, and the settings
// page of that layer. The courses themselves are the document's subsoil object. Main thread only.

#include "DediraN_Nastaveni.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TDediraBase;
class TQLRadaBodu;

class TLayer_ReakcePodl : public TQelLayer {
  VELT_POLY_ITEM(TLayer_ReakcePodl)
 public:
  explicit TLayer_ReakcePodl(TPolyCollectionAdapter* Adapter);
  ~TLayer_ReakcePodl() override;

  void SetDocument(TDediraBase* Value) { Document = Value; }
  // None without a document or a segment; kind 0 two (C1, C2), kind 1 none, kind 2 three (Edef,
  // ny, hz); another kind is internal error 6 of "DediraZ_ReakcePodl".
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // The subsoil band (1 C1 .. 5 hz) of an item for the document's kind.
  std::int32_t ItemBand(std::int32_t Item) const;

  std::unique_ptr<TNastaveniReakcePodl> Settings;
  TDediraBase* Document = nullptr;
  QWidget* Frame = nullptr;          // while the mode is shown
  std::int32_t CurrentBand = 0;      // the band of the frame's current tab, drawn thicker
};

// The page "Podloží" of the drawing settings.
class TSubForm_NastaveniDedira_ReakcePodl : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniDedira_ReakcePodl(QWidget* Parent = nullptr);
  void Setup(TLayer_ReakcePodl* ALayer, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();

  TLayer_ReakcePodl* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_Kresleni;
  std::array<QCheckBox*, TNastaveniReakcePodl::kCourses> CB_Hodnoty{};
  std::array<QCheckBox*, TNastaveniReakcePodl::kCourses> CB_Srafovat{};
  std::array<QPushButton*, TNastaveniReakcePodl::kCourses> BB_Barva{};
  QPushButton* BB_BarvaStrednice;
  QRadioButton* RB_Maly;
  QRadioButton* RB_Stredni;
  QRadioButton* RB_Velky;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void EditColour(TColor& Colour);
};
