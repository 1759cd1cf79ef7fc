#pragma once
// The supports input mode of the beam program: the canvas layer that draws each support as its
// symbol under the beam (with the enforced deflection and rotation written under it) and answers
// clicks on it, and the settings page of that layer. Main thread only.

#include "DediraN_Nastaveni.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TDediraBase;
class TDediraPodpora;
class TSubForm_Dedira_Podpory;

// The symbol of a support: 1 deflection prevented, 5 rotation prevented, 3 both, -1 none.
std::int32_t SupportSymbolKind(const TDediraPodpora& Podpora);

class TLayer_Dedira_Podpory : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Dedira_Podpory)
 public:
  explicit TLayer_Dedira_Podpory(TPolyCollectionAdapter* Adapter);
  ~TLayer_Dedira_Podpory() override;

  void SetDocument(TDediraBase* Value) { Document = Value; }
  // The supports, while the beam has a segment and the supports are drawn.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // Within 3 mm of paper of the support's anchor.
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  TDediraPodpora* Support(std::int32_t Item) const;
  // Where the support stands: the beam's start plus its x, on the beam's lower edge.
  TXYPt Anchor(const TDediraPodpora& Podpora) const;

  std::unique_ptr<TNastaveniDedira_Podpory> Settings;
  TDediraBase* Document = nullptr;
  TSubForm_Dedira_Podpory* Frame = nullptr;  // while the mode is shown
};

// The page "Podpory" of the drawing settings.
class TSubForm_NastaveniDedira_Podpory : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniDedira_Podpory(QWidget* Parent = nullptr);
  void Setup(TLayer_Dedira_Podpory* ALayer, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();

  TLayer_Dedira_Podpory* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_KresleniPodpor;
  QCheckBox* CB_Podpory;
  QCheckBox* CB_Popis;
  QCheckBox* CB_CelkoveKoty;
  QCheckBox* CB_PodrobneKoty;
  QPushButton* BB_BarvaPodpory;
  QPushButton* BB_BarvaPopis;
  QPushButton* BB_BarvaCelkoveKoty;
  QPushButton* BB_BarvaPodrobneKoty;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void EditColour(TColor& Colour);
};
