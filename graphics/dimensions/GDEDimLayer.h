#pragma once
// The editable layer every program's drawing canvas derives its layers from. On top of the item
// protocol of the plain layer it gives each item a set of numbered dimensions: the program layer
// says how many an item has, draws each through the layer's own dimensioning object, and supplies
// and receives their values. Editable dimension texts get a dotted frame on the screen, count as
// points of their item, and open a small float edit over the text when clicked; the typed value
// goes back to the program layer when it is confirmed.
//
// With the hooks at their defaults the layer behaves like a plain layer. The layer owns its
// dimensioning object and its edit (on a borderless panel that follows the last clicked view);
// while the edit is open a handler on the thread's mouse hook watches every press: a press
// elsewhere confirms or abandons the edit, and the press that tried to confirm a bad value is
// discarded. Main thread only.

#include "GDESchem.h"
#include "VKota.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

class QEvent;
class QObject;
class QWidget;

namespace velt {

using TDimensionPlace = TGDEDimension::TPlace;

class TGDEDimensionLayer : public TGDESchemaLayer {
  VELT_POLY_ITEM(TGDEDimensionLayer)
 public:
  explicit TGDEDimensionLayer(TPolyCollectionAdapter* Adapter);
  ~TGDEDimensionLayer() override;

  // Read once, when the layer first needs its edit: the edit's CapturedEnter.
  virtual bool EditCapturesEnter() { return false; }
  // Called once, when the layer first needs its edit, with the layer's AddStornoControls: the
  // program layer names the controls (buttons of its frame) a click on which abandons the edit.
  virtual void RegisterStornoControls(const std::function<void(std::initializer_list<QWidget*>)>& Add) {
    (void)Add;
  }

  // The dimension hooks of the program layer. Item is the layer's item, Index the dimension's
  // index within it (from 0).
  virtual void DimensionEditBegin(std::int32_t Item, std::int32_t Index) { (void)Item, (void)Index; }
  virtual void DimensionEditEnd(std::int32_t Item, std::int32_t Index) { (void)Item, (void)Index; }
  // The extent flag of the frame around an editable text.
  virtual bool GetDimensionFrameFlag() { return false; }
  virtual TExitChecks GetDimensionEditChecks() { return ecFormat | ecRange; }
  // Nil: keep the current format, or the dimension object's range.
  virtual TFloatFormatAttr* GetDimensionFormat(std::int32_t Item, std::int32_t Index) {
    (void)Item, (void)Index;
    return nullptr;
  }
  virtual TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) {
    (void)Item, (void)Index;
    return nullptr;
  }
  // The caption of the frame's field that edits the dimension, as that field's refusals name it
  // ("Délka zivira"): the edit opened over the dimension refuses a value in the same words. Empty:
  // the refusal names no field.
  virtual QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) {
    (void)Item, (void)Index;
    return {};
  }
  // The frame's field of the dimension while the frame is shown, nil when there is none: the edit
  // then takes the field's range, quantity limit and caption in place of the two above, so that
  // the drawing takes what the field takes.
  virtual TCustomFloatEdit* GetDimensionField(std::int32_t Item, std::int32_t Index) {
    (void)Item, (void)Index;
    return nullptr;
  }
  virtual double GetDimensionValue(std::int32_t Item, std::int32_t Index) {
    (void)Item, (void)Index;
    return 0.0;
  }
  virtual void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
    (void)Item, (void)Index, (void)Value;
  }
  virtual std::int32_t GetDimensionCount(std::int32_t Item) {
    (void)Item;
    return 0;
  }
  // A dimension not shown is neither drawn, hit nor edited.
  virtual bool IsDimensionShown(std::int32_t Item, std::int32_t Index) {
    (void)Item, (void)Index;
    return false;
  }
  // Only editable dimensions get the frame, the hit test and the edit.
  virtual bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) {
    (void)Item, (void)Index;
    return true;
  }
  // Draws the dimension by one drawing operation of Dimension(). The layer also calls it with
  // Dimension()->Draw false, only to have the text's geometry computed.
  virtual void DrawItemDimension(std::int32_t Item, std::int32_t Index) { (void)Item, (void)Index; }

  // The item protocol: the item, then its dimensions; a point on an editable text belongs to the
  // item; a click runs the item's mouse-down step and, when that lets it go on, may open the edit.
  void ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // The whole item's drawing, whatever the program layer draws before the dimensions' own step,
  // goes through the world being drawn. A print or export world lives only for its drawing: after
  // it the dimension object has the world it had before, so that the next repaint and the next hit
  // test never reach a world that is gone.
  void DrawItemIn(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // The item's rectangle with the texts of its shown dimensions, which may stand outside it: what
  // is invalidated and redrawn of the item covers its dimensions too.
  TXYRect ItemRectIn(TWorld* World, std::int32_t Item) override;
  bool ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                      TXYPt Pt) override;

  void DrawDimensions(TWorld* World, std::int32_t Item);
  // Where each dimension of Item stands in World (TGDEDimension::Place): in index order, a shown
  // dimension whose text would lie over the text of one placed before it, or, while World draws
  // its layers, over a text another layer wrote before (TWorld::WrittenTexts), goes out row by row,
  // then across its points, until it stands clear (one that never does stays in place); in a
  // drawing, a text that a line then crosses moves along its line or beside it to the nearest
  // place no line crosses (TextMoveOffLines), the rows of all found first.
  std::vector<TDimensionPlace> DimensionPlaces(TWorld* World, std::int32_t Item);
  // The place at which the dimension that Draw draws through Dimension() keeps its text, and with
  // Line its line too, off every world rectangle of Placed: the rows tried as DimensionPlaces tries
  // them, 0 when none is clear; then, while World draws and MoveText asks, the text's move off
  // the lines that cross it (TextMoveOffLines), none where no place near is clear of them. What it
  // then covers (its text's box, and its line's with Line) joins Placed. A program layer that draws
  // dimensions of its own in its ItemDraw places them with it.
  TDimensionPlace ClearPlace(TWorld* World, std::vector<TXYRect>& Placed, const std::function<void()>& Draw,
                             bool Line = false, bool MoveText = true);
  // Draw drawn at the place ClearPlace finds for it (the dimension object's place none again
  // afterwards).
  void DrawClearOf(TWorld* World, std::vector<TXYRect>& Placed, const std::function<void()>& Draw, bool Line = false);
  // The world rectangles that Item's shown dimensions cover in World, at the places DrawDimensions
  // draws them at: the box of each text and, with Lines, of each dimension line.
  std::vector<TXYRect> DimensionBoxes(TWorld* World, std::int32_t Item, bool Lines = false);
  // From the highest index down; the dimension object keeps the world of its last drawing.
  bool DimensionTextHit(TWorld* World, std::int32_t Item, TXYPt Pt);
  // Whether processing of the click goes on: false when an edit was opened.
  bool StartDimensionEdit(TSchemaControl* Root, std::int32_t Item, TXYPt Pt, TMouseButton Button);
  // True when the typed value was accepted (and handed on when it changed).
  bool CommitDimensionEdit(TSchemaControl* Root);
  void CloseDimensionEdit(TSchemaControl* Root);
  void EditKeyDown(QObject* Sender, int& Key, TShiftState Shift);
  // True discards the press.
  bool EditMouseHook(QObject* Window, QEvent* Event);
  // A nil control is a programming error.
  void AddStornoControls(std::initializer_list<QWidget*> Controls);

  TGDEDimension* Dimension() const { return dimension_.get(); }
  TKotaFloatEdit* Edit() const { return edit_; }
  QWidget* EditPanel() const { return panel_; }
  std::int32_t EditItem() const { return editItem_; }
  std::int32_t EditIndex() const { return editIndex_; }
  double EditStartValue() const { return editStartValue_; }
  std::int32_t HookHandle() const { return hookHandle_; }
  bool Committing() const { return committing_; }
  std::int32_t StornoCount() const { return static_cast<std::int32_t>(stornoControls_.size()); }
  TColor FrameColor = 0xC0C0C0;

 private:
  // The reads of the program layer's overrides that the layer makes once it is complete.
  void EnsureCompleted();
  bool HitsText(TWorld* World, std::int32_t Item, std::int32_t Index, const TDimensionPlace& Place, TXYPt Pt);
  // While World draws (the register open, not gathering), TextMoveOffLines for the dimension Draw
  // draws at Rows, its text moved no further out of the view than Box (its text's box, which
  // becomes the moved one's); none otherwise.
  TXYPt MovedOffLines(TWorld* World, const std::vector<TXYRect>& Placed, const std::function<void()>& Draw,
                      double Rows, TXYRect& Box);
  // Whether Box lies in the view World draws, half a millimetre beyond its edge still counting.
  bool PlaceInView(TWorld* World, const TXYRect& Box) const;
  // The move (TGDEDimension::TextMove) that takes the text of the dimension Draw draws, at the rows
  // set, off the lines that cross it (every line of the drawing but the dimension's own; on the
  // screen, a text on its filled box only those of its layer and the later ones): the nearest
  // place along its line, or beside it, that no line crosses and where it runs into none of Placed
  // and Allowed takes it; none where it is crossed by none, or no such place is near.
  TXYPt TextMoveOffLines(TWorld* World, const std::vector<TXYRect>& Placed, const std::function<void()>& Draw,
                         const std::function<bool(const TXYRect&)>& Allowed);
  // The world rectangle of the last dimension's text box; false when it drew no text.
  bool LastTextBox(TWorld* World, TXYRect& Box) const;
  // The world rectangle of the last dimension's line, half a millimetre wider each way.
  TXYRect LastLineBox(TWorld* World) const;
  TSchemaControl* ViewOfWindow(QObject* Window) const;
  // The places the screen World last drew Item's dimensions at (DimensionPlaces while it drew), or
  // DimensionPlaces as they now come out when it has not drawn them.
  std::vector<TDimensionPlace> PlacesShown(TWorld* World, std::int32_t Item);

  std::int32_t hookHandle_ = 0;
  bool committing_ = false;
  QPointer<QWidget> panel_;
  TKotaFloatEdit* edit_ = nullptr;
  double editStartValue_ = 0;
  std::vector<QPointer<QWidget>> stornoControls_;
  std::unique_ptr<TGDEDimension> dimension_;
  std::int32_t editItem_ = -1;
  std::int32_t editIndex_ = -1;
  bool completed_ = false;
  // Only compared, never reached through: the screen world whose drawing the rows are of.
  const TWorld* shownWorld_ = nullptr;
  std::map<std::int32_t, std::vector<TDimensionPlace>> shownPlaces_;
  // The places found in the drawing TWorld::TextRegisterPass numbers placesPass_.
  std::uint64_t placesPass_ = 0;
  std::map<std::int32_t, std::vector<TDimensionPlace>> placesOfPass_;
};

}  // namespace velt
