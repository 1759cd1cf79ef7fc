#pragma once
// Dimensioning of the suite's drawings: a dimension line with extension lines, oblique ticks and
// the measured value between two model points, and the related annotations (vertical and
// horizontal dimensions, elevation marks, slope labels "1:n", angle dimensions and leaders).
// Every size of a dimension (text height, offsets, gaps, tick length) is a paper length added to
// the model points as a composite position, so a dimension keeps its printed size at every zoom.
//
// Also the two small stored records of a dimension and an elevation mark that the programs' data
// files carry, the published form of the dimensioning attributes, and the float edit used for
// typing a dimension value in place.
//
// The dimensioning objects belong to whoever created them (a layer, a view's schema, a dialog)
// and draw into a world they do not own; main thread only.

#include "FClasses.h"
#include "KVNumber.h"
#include "RCEdits.h"
#include "VGLClass.h"
#include "VGLRel.h"
#include "VGLWorld.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velt {

// --- Attribute enumerations (stored as their ordinals) -------------------------------------------

enum TMarkLine : std::uint8_t { mlBegin, mlEnd };
// Set of TMarkLine, one byte: bit 0 mlBegin, bit 1 mlEnd.
using TMarkLineSet = std::uint8_t;
inline constexpr TMarkLineSet MarkLineBit(TMarkLine M) { return static_cast<TMarkLineSet>(1u << M); }
inline constexpr TMarkLineSet kMarkLineBoth = 3;
inline constexpr bool InMarkLineSet(TMarkLineSet S, TMarkLine M) { return (S & MarkLineBit(M)) != 0; }

// What a dimension measures: the true distance, the x difference, the y difference.
enum TDimDirection : std::uint8_t { ddAligned, ddHorizontal, ddVertical };
enum TTextDirection : std::uint8_t { tdAligned, tdHorizontal, tdVertical };
enum TTextLocation : std::uint8_t { tlBetween, tlBeginSide, tlEndSide };

// --- Stored records -------------------------------------------------------------------------------

// A stored dimension between two points. Nothing in the suite reads its fields; it is kept so that
// data streams holding it read and write back unchanged.
class TKTKota : public TVeltObject {
  VELT_CLASS(TKTKota)
  TKTKota() = default;

  // A stored MarkLine size other than 1 raises the internal error "VKota" 1.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TXYPt Pt1{};
  TXYPt Pt2{};
  std::string Text;
  double Value = 0;
  std::int32_t Param1 = 0;
  TMarkLineSet MarkLine = 0;
  std::int32_t Param2 = 0;
  std::int32_t Param3 = 0;
};

// A stored elevation mark at one point; kept like TKTKota.
class TKTKacena : public TVeltObject {
  VELT_CLASS(TKTKacena)
  TKTKacena() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TXYPt Pt{};
  double Value = 0;
  std::string Text;
  std::int32_t Param = 0;
};

// --- Dimensioning ---------------------------------------------------------------------------------

// The attributes of one dimensioning object. Distance is multiplied by the caller's scale; Over is
// the overshoot of an extension line, the half length of a tick and the gap of a side text.
struct TKotovaniAttrRec {
  TTextFont Font{"", 0, 0, {0, unWorld}, {0, unWorld}, 0};
  TColor Color = 0;
  TUnitsValue DistText{0, unWorld};
  TUnitsValue Distance{0, unWorld};
  TUnitsValue Space{0, unWorld};
  TUnitsValue Over{0, unWorld};
  bool TrimText = false;
  TTextDirection TextDir = tdAligned;
  TDimDirection DimDir = ddAligned;
  TMarkLineSet MarkLine = 0;
  TTextLocation TextLoc = tlBetween;
  TColor ColorTextBgr = clNone;  // clNone: the text box is not filled
};

TKotovaniAttrRec KotovaniAttrRec(const TTextFont& Font, TColor Color, TUnitsValue DistText, TUnitsValue Distance,
                                 TUnitsValue Space, TUnitsValue Over, bool TrimText, TTextDirection TextDir,
                                 TDimDirection DimDir, TMarkLineSet MarkLine, TTextLocation TextLoc,
                                 TColor ColorTextBgr);

// What the last drawing operation drew, all zero when it drew nothing: the ends of the dimension
// line (the top of the stem of an elevation mark, the ends of an angle's arc, the ends of a
// leader), the text's bounding rectangle, the corners of its rotated box padded with one blank on
// each side (in the order TWorld::TextCorners gives them) and the centre of the bounding rectangle.
struct TDimensionGeometry {
  TWorldPt LineStart;
  TWorldPt LineEnd;
  TWorldRect TextRect;
  std::array<TWorldPt, 4> TextBox{};
  TXYPt TextCentre{};
  // The text may be moved along its line and to either side of it (TKotovani::TextMove): a
  // dimension's with its line, written between its ends.
  bool TextMovable = false;
};

// The font of the published attributes: face, charset, style bits (TTextFont's) and colour.
struct TDimensionFont {
  std::string Name = "Arial";
  std::uint8_t Charset = 1;
  std::uint8_t Style = 0;
  TColor Color = clBlack;
};

// The published, persistent form of the dimensioning attributes, with the suite's defaults; it
// owns its size and format objects.
class TDimensionAttr {
 public:
  TDimensionAttr();
  ~TDimensionAttr();
  TDimensionAttr(const TDimensionAttr&) = delete;
  TDimensionAttr& operator=(const TDimensionAttr&) = delete;

  TDimensionFont& Font() { return font_; }
  const TDimensionFont& Font() const { return font_; }
  void SetFont(const TDimensionFont& Value) { font_ = Value; }
  TUnitsSizeClass& FontHeight() const { return *fontHeight_; }
  void SetFontHeight(const TUnitsSizeClass& Value) { fontHeight_->Assign(Value); }
  TUnitsSizeClass& FontWidth() const { return *fontWidth_; }
  void SetFontWidth(const TUnitsSizeClass& Value) { fontWidth_->Assign(Value); }
  TFloatFormatAttr* AttrFormat() const { return attrFormat_.get(); }
  void SetAttrFormat(const TFloatFormatAttr* Value) { attrFormat_->Assign(Value); }
  bool TrimText = true;
  TColor ColorTextBgr = clNone;
  TColor Color = clBlack;
  TUnitsSizeClass& DistText() const { return *distText_; }
  void SetDistText(const TUnitsSizeClass& Value) { distText_->Assign(Value); }
  TUnitsSizeClass& Distance() const { return *distance_; }
  void SetDistance(const TUnitsSizeClass& Value) { distance_->Assign(Value); }
  TUnitsSizeClass& Space() const { return *space_; }
  void SetSpace(const TUnitsSizeClass& Value) { space_->Assign(Value); }
  TUnitsSizeClass& Over() const { return *over_; }
  void SetOver(const TUnitsSizeClass& Value) { over_->Assign(Value); }
  TTextDirection TextDir = tdAligned;
  TDimDirection DimDir = ddAligned;
  TMarkLineSet MarkLine = kMarkLineBoth;
  TTextLocation TextLoc = tlBetween;

 private:
  TDimensionFont font_;
  std::unique_ptr<TUnitsSizeClass> fontHeight_, fontWidth_;
  std::unique_ptr<TFloatFormatAttr> attrFormat_;
  std::unique_ptr<TUnitsSizeClass> distText_, distance_, space_, over_;
};

// The dimensioning object. Points are world points; ExtentFlag is handed unchanged as the last
// argument to every world primitive an operation calls; Geometry is cleared first and then filled.
// With Draw false an operation computes the geometry and sets the world's text state (font,
// alignment, angle) but paints nothing.
class TKotovani {
 public:
  TKotovani();
  virtual ~TKotovani();
  TKotovani(const TKotovani&) = delete;
  TKotovani& operator=(const TKotovani&) = delete;

  TWorld* World() const { return world_; }
  void SetWorld(TWorld* World) { world_ = World; }
  // The number format of generated texts; owned.
  TFloatFormatAttr* AttrFormat() const { return attrFormat_.get(); }
  void SetAttrFormat(const TFloatFormatAttr* Format);
  void AssignAttr(const TDimensionAttr& Attr);

  TKotovaniAttrRec Attr;
  // Symbol of an elevation mark: 0 two strokes under the point, 1 a triangle hanging on the stem.
  std::int32_t ElevationStyle = 1;
  bool Draw = true;
  // A paper offset (millimetres, along the world's axes) by which the following dimensions move
  // their texts off the place they give them, where the geometry says it may (TextMovable); zero:
  // there.
  TXYPt TextMove{};

  // A dimension in the direction of Attr.DimDir; AxisAngle (degrees) turns the axes along which
  // horizontal and vertical are meant. An empty Text becomes the formatted length.
  virtual void DrawDimension(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle,
                             bool ExtentFlag, TDimensionGeometry& Geometry);
  // Nothing (Geometry zero) when the points do not differ in y (in x for DrawHorizontal).
  virtual void DrawVertical(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle,
                            bool ExtentFlag, TDimensionGeometry& Geometry);
  virtual void DrawHorizontal(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle,
                              bool ExtentFlag, TDimensionGeometry& Geometry);
  // An empty Text becomes "KAČENA".
  virtual void DrawElevationMark(TXYPt P, const std::string& Text, double Angle, bool ExtentFlag,
                                 TDimensionGeometry& Geometry);
  // Only the text (with its optional background); an empty Text becomes "1:" and the length.
  virtual void DrawSlope(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, bool ExtentFlag,
                         TDimensionGeometry& Geometry);
  // The arc about C from the direction of P1 counter-clockwise to that of P2; an empty Text becomes
  // the angle in degrees unless NoValueText.
  virtual void DrawAngle(TXYPt C, TXYPt P1, TXYPt P2, const std::string& Text, double Scale, bool ExtentFlag,
                         bool NoValueText, TDimensionGeometry& Geometry);
  // A leader continuing the direction from P1 to P2 beyond P2, with optional arrowed branches to
  // its left and right; the text is never generated.
  virtual void DrawLeader(TXYPt P1, TXYPt P2, bool BranchLeft, bool BranchRight, const std::string& Text,
                          double Scale, bool ExtentFlag, TDimensionGeometry& Geometry);
  // DrawDimension with the three attributes replaced for this call.
  void DrawDimensionAs(TXYPt P1, TXYPt P2, TDimDirection DimDir, TTextLocation TextLoc, TMarkLineSet MarkLine,
                       const std::string& Text, double Scale, double AxisAngle, bool ExtentFlag,
                       TDimensionGeometry& Geometry);

 private:
  struct TBaseLine;
  struct TTextPlace;
  bool YDown() const;
  std::string GeneratedText(double Value) const;
  TBaseLine BaseLine(TXYPt P1, TXYPt P2, double Scale, double AxisAngle) const;
  TTextPlace PlaceText(TXYPt P1, TXYPt P2, double Alpha, TXYPt Offset) const;
  void TextGeometry(const TWorldPt& Anchor, const std::string& Text, TDimensionGeometry& Geometry) const;
  void SetLinePen() const;
  void DrawMark(TXYPt P, TMarkLine End, const TWorldPt& LineEnd, double Beta, bool ExtentFlag) const;
  void DrawLineOnUnderText(const TWorldPt& LineStart, const TWorldPt& LineEnd, const TDimensionGeometry& Geometry,
                           bool ExtentFlag) const;
  void DrawTextWithBackground(const TWorldPt& Anchor, const std::string& Text, const TDimensionGeometry& Geometry,
                              bool ExtentFlag) const;
  void DrawStraightDimension(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle,
                             bool ExtentFlag, bool Lines, TDimensionGeometry& Geometry);

  TWorld* world_ = nullptr;
  std::unique_ptr<TFloatFormatAttr> attrFormat_;
};

// The dimensioning object of an editable layer: it remembers the geometry of its last dimension
// (for the hit test and the in-place edit) and the range a typed value must lie in.
class TGDEDimension : public TKotovani {
 public:
  TGDEDimension();
  ~TGDEDimension() override;

  TFloatRangeAttr* AttrRange() const { return attrRange_.get(); }
  TDimensionGeometry Geometry;
  // Rows by which the layer moves the next dimensions, slope labels and elevation marks further out
  // from the points they measure, so that their texts clear the texts drawn before them (0: where
  // the program layer puts them).
  double ExtraRows = 0;

  // Where the next dimensions stand: the rows they are moved out by and the offset of their texts.
  struct TPlace {
    double Rows = 0;
    TXYPt TextMove{};
    bool operator==(const TPlace& P) const {
      return Rows == P.Rows && TextMove.X == P.TextMove.X && TextMove.Y == P.TextMove.Y;
    }
  };
  TPlace Place() const { return TPlace{ExtraRows, TextMove}; }
  void SetPlace(const TPlace& P) { ExtraRows = P.Rows, TextMove = P.TextMove; }

  void DrawDimension(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle, bool ExtentFlag,
                     TDimensionGeometry& Geometry) override;
  void DrawVertical(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle, bool ExtentFlag,
                    TDimensionGeometry& Geometry) override;
  void DrawHorizontal(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, double AxisAngle, bool ExtentFlag,
                      TDimensionGeometry& Geometry) override;
  void DrawElevationMark(TXYPt P, const std::string& Text, double Angle, bool ExtentFlag,
                         TDimensionGeometry& Geometry) override;
  void DrawSlope(TXYPt P1, TXYPt P2, const std::string& Text, double Scale, bool ExtentFlag,
                 TDimensionGeometry& Geometry) override;
  void DrawAngle(TXYPt C, TXYPt P1, TXYPt P2, const std::string& Text, double Scale, bool ExtentFlag,
                 bool NoValueText, TDimensionGeometry& Geometry) override;
  void DrawLeader(TXYPt P1, TXYPt P2, bool BranchLeft, bool BranchRight, const std::string& Text, double Scale,
                  bool ExtentFlag, TDimensionGeometry& Geometry) override;

 private:
  std::unique_ptr<TFloatRangeAttr> attrRange_;
};

}  // namespace velt

// The float edit for typing a dimension value in place. It keeps Enter, Esc and the arrow keys for
// itself even inside a dialog (they never reach the dialog's default or cancel button), and offers
// every key first to OnKeyDown, which consumes it by setting Key to 0.
class TKotaFloatEdit : public TCustomFloatEdit {
  Q_OBJECT
 public:
  explicit TKotaFloatEdit(QWidget* parent = nullptr);

  // True when the edit is hidden or disabled or passes Checks; otherwise brings its tab page to
  // the front, focuses it, selects its text and answers false.
  bool CheckAndFocus(TExitChecks Checks);

  // Key is the Qt key code.
  std::function<void(TKotaFloatEdit* Sender, int& Key, Qt::KeyboardModifiers Shift)> OnKeyDown;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};
