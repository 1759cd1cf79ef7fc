#pragma once
// The free-lines input mode: the layer that draws the model's free lines (segments, arcs and
// circles, with the symbols of their end points and an arrowhead at the start) and adds the line
// the administrator's line entry delivers between picked points of the points layer, and the side
// panel with the line-kind, arc-method and direction buttons and the table of the lines.

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_NastaveniTopologie.h"

#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class TBrenzo_VolnaLinie;

namespace velt::brenzo {

class TLayer_Body;

inline constexpr char kVolneLinieUnit[] = "BrenzoZ_VolneLinie";

class TLayer_VolneLinie : public TLayer_BrenzoItems {
  VELT_POLY_ITEM(TLayer_VolneLinie)
 public:
  explicit TLayer_VolneLinie(TPolyCollectionAdapter* Adapter);

  const char* UnitName() const override { return kVolneLinieUnit; }
  void SetEditMode(std::int32_t Mode) override;
  std::int32_t ItemTotal() const override;
  std::uint8_t ItemFlags(std::int32_t Item) const override;
  void SetItemFlags(std::int32_t Item, std::uint8_t Flags) override;
  TBrenzo_VolnaLinie* Line(std::int32_t Item) const;

  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  // A segment or arc between two picked points, or a circle about an entered centre.
  void ItemAdd(const velt::TItemAddInfo& Info) override;

  std::unique_ptr<TNastaveniVolneLinie> Settings;
  // The points layer, the link whose items the line entry picks (not owned).
  TLayer_Body* Body = nullptr;

 protected:
  void LeaveLinkedModes() override;
  int EditActiveCursor() const override { return kCursorLineEdit; }
};

class TSubForm_VolneLinie : public TSubForm_BrenzoItems {
  Q_OBJECT
 public:
  explicit TSubForm_VolneLinie(QWidget* Parent);

  void UpdateButtons() override;
  // The buttons show the administrator's line kind, arc or circle method and direction.
  void UpdateLineKind();
  void UpdateArcMethod();
  void UpdateDirection();
  // A click on a button (not its arrow) steps to the next value.
  void TB_TypLinieClick();
  void TB_ObloukClick();
  void TB_SmerObloukuClick();
  // The arc method of the checked item of the arc menu (0 third point .. 4 angle; 0 for none).
  std::int32_t ArcMethod() const;
  void SetLineKindButtonsEnabled(bool Enabled);

  QToolButton* TB_TypLinie = nullptr;
  QToolButton* TB_Oblouk = nullptr;
  QToolButton* TB_SmerOblouku = nullptr;
  QMenu* PM_TypLinie = nullptr;
  QMenu* PM_TypOblouku = nullptr;
  QMenu* PM_TypKruznice = nullptr;
  QMenu* PM_Smer = nullptr;
  QAction* MI_Usecka = nullptr;
  QAction* MI_Oblouk = nullptr;
  QAction* MI_Kruznice = nullptr;
  QAction* MI_Oblouk_Metoda[5] = {};
  QAction* MI_Kruznice_Polomerem = nullptr;
  QAction* MI_Kruznice_TretimBodem = nullptr;
  QAction* MI_Kladny = nullptr;
  QAction* MI_Zaporny = nullptr;

  // The dialog of one line; the canvas mode ends afterwards.
  void ExecuteNew(std::int32_t FromRow) override;
  void ExecuteEdit(std::int32_t Row) override;

 protected:
  velt::list_grid::TCellValue ReadCell(std::int32_t Row, std::int32_t Column) const override;
  void DeleteItem(std::int32_t Row, bool Notify) override;
  std::vector<std::int32_t> FreeLinesGoneWith(std::int32_t Row) const override;
  void showEvent(QShowEvent* Event) override;

 private:
  velt::TCustomGDEAdmin* Admin() const;
};

}  // namespace velt::brenzo
