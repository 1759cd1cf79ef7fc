#pragma once
// The drawing interface of the whole library. Layers, symbols, dimensions and every program's
// canvas code set pen, brush and text attributes on a world and call its primitives with composite
// positions, so one call can place a point in world units plus an offset in paper millimetres or
// pixels. TWorld paints nothing: it keeps the drawing state, declares the primitives, and serves
// two measuring modes with the same calls: bounds (the world rectangle a drawing covers, for
// invalidation) and extent (the composite points an item covers, for fitting a view). The drawing
// world (TDrawWorld) paints in draw mode after calling TWorld's version of each primitive, so
// bounds, extents and pictures come from one drawing code and agree.
//
// A world belongs to the view or the print or export run that created it; main thread only.

#include "RCWinGDI.h"
#include "VGLRel.h"
#include "VGLUnits.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QImage;

namespace velt {

class THXPolygon;
class TLine;
class TFill;

inline constexpr std::uint8_t dfPen = 1;
inline constexpr std::uint8_t dfBrush = 2;
inline constexpr std::uint8_t dfXor = 4;

// The notifications a world sends its owner around every drawing pass.
inline constexpr std::uint32_t WM_VGL_BEGINDRAW = 1536;
inline constexpr std::uint32_t WM_VGL_ENDDRAW = 1537;

struct TColorPair {
  TColor FromColor;
  TColor ToColor;
};
using TColorMap = std::vector<TColorPair>;
// BlackParts bits: 1 pens, 2 brushes, 4 texts are drawn black. The map's pairs are tried in order;
// a pair from clDefault matches every colour (not clNone) that no earlier pair matched.
struct TColorConversions {
  TColorMap Map;
  bool Invert = false;
  bool Grey = false;
  std::uint8_t BlackParts = 0;
};
inline TColorPair ColorPair(TColor From, TColor To) { return TColorPair{From, To}; }
TColorConversions MakeColorConversions(std::initializer_list<TColorPair> Pairs, bool Invert, bool Grey,
                                       std::uint8_t BlackParts);

// Style bits as TGDIFont takes them (bold 1, italic 2, underline 4, strike-out 8).
struct TTextFont {
  std::string Name = "System";
  std::uint8_t Charset = 1;
  std::uint8_t Style = 0;
  TUnitsValue Height{0, unWorld};
  TUnitsValue Width{0, unWorld};
  TColor Color = clBlack;
};
TTextFont MakeTextFont(const std::string& Name, std::uint8_t Charset, std::uint8_t Style, TUnitsValue Height,
                       TUnitsValue Width, TColor Color);

// Horizontal 0 left, 1 centre, 2 right; vertical 0 top, 1 top of the capitals (internal
// leading), 2 middle of the capitals, 3 baseline, 4 bottom.
struct TTextAlign {
  std::int32_t Horizontal = 0;
  std::int32_t Vertical = 0;
};
inline TTextAlign TextAlign(std::int32_t Horizontal, std::int32_t Vertical) { return TTextAlign{Horizontal, Vertical}; }

// Equal cells side by side in one bitmap, named as the program registers it.
struct TBitmapStrip {
  std::string ResourceName;
  std::int32_t CellWidth = 0;
  std::int32_t CellHeight = 0;
  std::int32_t CellCount = 0;
};
// A bitmap of 3 by 3 equal cells: column i, row j at (i x CellWidth, j x CellHeight).
struct TBitmapMarks {
  std::string ResourceName;
  std::int32_t CellWidth = 0;
  std::int32_t CellHeight = 0;
};
// The bitmaps of marks by name: the program registers its mark pictures at start; an unknown name
// gives a null image.
void RegisterMarkBitmap(const std::string& Name, const QImage& Bitmap);
QImage LoadMarkBitmap(const std::string& Name);

// A drawing grid: origin, steps, the minimum distance of shown points and the force flag that
// draws it thinned where it is denser than that.
struct TGridRec {
  TXYPt Origin{};
  TXYPt Frequency{};
  TUnitsValue MinDistance{0, unMM};
  bool Inflate = false;
};

// What a world asks of the control it draws for (a schema view).
class TWorldOwner {
 public:
  virtual ~TWorldOwner() = default;
  // The drawing-pass notifications (WM_VGL_BEGINDRAW, WM_VGL_ENDDRAW with the draw type).
  virtual void Perform(std::uint32_t Msg, std::int32_t WParam, std::int32_t LParam) = 0;
  // A schema view answers its paper colour; other owners clNone.
  virtual TColor GetPaperColor() const { return clNone; }
  // A schema view with an edit interface repaints the world rectangle; false when it has none.
  virtual bool InvalidateWorldRect(const TXYRect&) { return false; }
};

// The least paper between two texts side by side, so that two values never read as one
// ("0.000.00").
inline constexpr double kTextClearanceMM = 0.5;

class TWorld : public TWorldUnits {
 public:
  TWorld(TCanvas* Canvas, TWorldOwner* Owner, const TDeviceParams& Params, TWorldUnitsEvents Events = {});
  ~TWorld() override;

  TWorldOwner* Owner() const { return owner_; }
  // 0 drawing, 1 bounds, 2 extent, 3 gathering the lines of a drawing before it is drawn
  // (BeginLineGathering): nothing is inked and no label is placed.
  std::int32_t Mode() const { return mode_; }

  void BeginDraw(const TXYRect& UpdateRect, TDrawType DrawType) override;
  void EndDraw(TDrawType DrawType) override;
  bool IsDrawing() const override { return mode_ == 0; }

  // Attribute setters (each stores the value; the drawing world also sets the device).
  virtual void SetPalette(void* Palette) { palette_ = Palette; }
  virtual void SetPenColor(TColor C) { penColor_ = C; }
  virtual void SetPenWidth(TUnitsValue W) { penWidth_ = W; }
  virtual void SetPenStyle(TPenStyle S) { penStyle_ = S; }
  virtual void SetBrushColor(TColor C) { brushColor_ = C; }
  virtual void SetBrushStyle(TBrushStyle S) { brushStyle_ = S; }
  virtual void SetBrushBitmap(const QImage* B) { brushBitmap_ = B; }
  virtual void SetTextColor(TColor C) { textColor_ = C; }
  virtual void SetTextHeight(TUnitsValue H) { textHeight_ = H; }
  virtual void SetTextFont(const TTextFont& F) { textFont_ = F; }
  virtual void SetTextAngle(double A) { textAngle_ = A; }
  virtual void SetTextAlign(TTextAlign A) { textAlign_ = A; }

  // Primitives. Hit says whether the figure belongs to the item's extent in extent mode.
  virtual void MoveTo(const TWorldPt& P);
  virtual void MoveRel(const TWorldPt& D);
  virtual void Dot(const TWorldPt& P, bool Hit);
  virtual void PenDot(const TWorldPt& P, bool Hit);
  virtual void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit);
  virtual void LineTo(std::uint8_t Flags, const TWorldPt& B, bool Hit);
  virtual void LineRel(std::uint8_t Flags, const TWorldPt& D, bool Hit);
  virtual void DoubleLine(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, const TWorldCoord& Distance,
                          bool Hit);
  virtual void Polyline(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit);
  virtual void Arc(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
                   const TWorldPt& S, const TWorldPt& T, bool Hit);
  virtual void ArcPolyline(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
                           const TWorldPt& S, const TWorldPt& T, std::int32_t Segments, bool Hit);
  virtual void CircleArc(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, const TWorldPt& S,
                         const TWorldPt& T, bool Hit);
  virtual void CircleArcPolyline(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, const TWorldPt& S,
                                 const TWorldPt& T, std::int32_t Segments, bool Hit);
  virtual void Rectangle(std::uint8_t Flags, const TWorldRect& R, bool Hit);
  virtual void RoundRect(std::uint8_t Flags, const TWorldRect& R, const TWorldPt& Corner, bool Hit);
  virtual void CentredRectangle(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Width,
                                const TWorldCoord& Height, bool Hit);
  virtual void CentredRoundRect(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Width,
                                const TWorldCoord& Height, const TWorldPt& Corner, bool Hit);
  virtual void Ellipse(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
                       bool Hit);
  virtual void Circle(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, bool Hit);
  virtual void Parallelogram(std::uint8_t Flags, const TWorldPt& P1, const TWorldPt& P2, const TWorldPt& P3,
                             bool Hit);
  virtual void RegularPolygon(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, double Angle,
                              std::int32_t Count, bool Hit);
  virtual void Polygon(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit);
  virtual void PolygonWithHoles(std::uint8_t Flags, const TXYPtRelList& Outer,
                                std::span<const TXYPtRelList* const> Holes, bool Hit);
  virtual void Region(std::uint8_t Flags, const TRegionNodeRelList& Nodes, bool Hit);
  virtual void RegionWithHoles(std::uint8_t Flags, const TRegionNodeRelList& Outer,
                               std::span<const TRegionNodeRelList* const> Holes, bool Hit);
  // Offset, when given, is the pattern position at A; the drawing world advances it by |AB|.
  virtual void StyledLine(std::uint8_t Flags, TLine& Line, const TWorldPt& A, const TWorldPt& B, double* Offset,
                          bool Hit);
  virtual void FillPolygon(std::uint8_t Flags, TFill& Fill, const TXYPtRelList& Points, bool Hit);
  virtual void FillPolygonWithHoles(std::uint8_t Flags, TFill& Fill, const TXYPtRelList& Outer,
                                    std::span<const TXYPtRelList* const> Holes, bool Hit);
  virtual void FillRegion(std::uint8_t Flags, TFill& Fill, const TRegionNodeRelList& Nodes, bool Hit);
  virtual void FillRegionWithHoles(std::uint8_t Flags, TFill& Fill, const TRegionNodeRelList& Outer,
                                   std::span<const TRegionNodeRelList* const> Holes, bool Hit);
  virtual void Text(const TWorldPt& P, const std::string& Text, bool Hit);
  virtual void TextOutline(std::uint8_t Flags, const TWorldPt& P, const std::string& Text, bool Hit);
  virtual void BitmapMark(const TWorldPt& P, const TBitmapStrip& Strip, std::int32_t Index);
  virtual void RectMarks(const TWorldRect& R, const TBitmapMarks& Marks);
  virtual void Grid(const TGridRec& Grid, const TWorldRect& R);

  // Attribute helpers and getters.
  void SetColor(TColor C) {
    SetPenColor(C);
    SetBrushColor(C);
  }
  void SetPenWidthWorld(double W) { SetPenWidth(TUnitsValue{W, unWorld}); }
  void SetTextHeightWorld(double H) { SetTextHeight(TUnitsValue{H, unWorld}); }
  void SetTextFontColor(TColor C);
  void SetTextFontStyle(std::uint8_t Style);
  void* GetPalette() const { return palette_; }
  const TColorConversions* GetColorConversions() const { return conversions_; }
  TColor GetPenColor() const { return penColor_; }
  TUnitsValue GetPenWidth() const { return penWidth_; }
  double GetPenWidthWorld() const { return ToWorld(penWidth_); }
  TPenStyle GetPenStyle() const { return penStyle_; }
  TColor GetBrushColor() const { return brushColor_; }
  TBrushStyle GetBrushStyle() const { return brushStyle_; }
  const QImage* GetBrushBitmap() const { return brushBitmap_; }
  TColor GetTextColor() const { return textColor_; }
  TUnitsValue GetTextHeight() const { return textHeight_; }
  TTextFont GetTextFont() const { return textFont_; }
  double GetTextAngle() const { return textAngle_; }
  TTextAlign GetTextAlign() const { return textAlign_; }
  TXYPt GetCurrentPosition() const { return ResolveWorldPt(current_); }
  const TWorldPt& GetCurrentWorldPt() const { return current_; }

  // The caller keeps the record alive while the world uses it.
  void SetColorConversions(const TColorConversions* C) { conversions_ = C; }
  TColor ConvertColor(TColor Color) const;

  // World-point forms of the primitives.
  void DotXY(TXYPt P, bool Hit) { Dot(WorldPt(P), Hit); }
  void PenDotXY(TXYPt P, bool Hit) { PenDot(WorldPt(P), Hit); }
  void LineXY(std::uint8_t Flags, TXYPt A, TXYPt B, bool Hit) { Line(Flags, WorldPt(A), WorldPt(B), Hit); }
  void PolylinePts(std::uint8_t Flags, std::span<const TXYPt> Points, bool Hit);
  void ArcXY(std::uint8_t Flags, TXYPt Centre, double R, double StartAngle, double EndAngle, bool Hit);
  void CircleArcXY(std::uint8_t Flags, TXYPt Centre, double R, TXYPt S, TXYPt T, bool Hit);
  void RectangleXY(std::uint8_t Flags, const TXYRect& R, bool Hit) { Rectangle(Flags, WorldRect(R), Hit); }
  void CircleXY(std::uint8_t Flags, TXYPt Centre, double R, bool Hit) {
    Circle(Flags, WorldPt(Centre), WorldCoord(R), Hit);
  }
  void ParallelogramXY(std::uint8_t Flags, TXYPt P1, TXYPt P2, TXYPt P3, bool Hit) {
    Parallelogram(Flags, WorldPt(P1), WorldPt(P2), WorldPt(P3), Hit);
  }
  void RegularPolygonXY(std::uint8_t Flags, TXYPt Centre, double R, double Angle, std::int32_t Count, bool Hit) {
    RegularPolygon(Flags, WorldPt(Centre), WorldCoord(R), Angle, Count, Hit);
  }
  void PolygonPts(std::uint8_t Flags, std::span<const TXYPt> Points, bool Hit);
  void PolygonWorldPts(std::uint8_t Flags, std::span<const TWorldPt> Points, bool Hit);
  void PolygonXY(std::uint8_t Flags, const TXYPtList& Points, bool Hit);
  void PolygonWithHolesXY(std::uint8_t Flags, const TXYPtList& Outer, std::span<const THXPolygon* const> Holes,
                          bool Hit);
  void RegionXY(std::uint8_t Flags, const TRegionNodeList& Nodes, bool Hit);
  void StyledLineXY(std::uint8_t Flags, TLine& Line, TXYPt A, TXYPt B, double* Offset, bool Hit) {
    StyledLine(Flags, Line, WorldPt(A), WorldPt(B), Offset, Hit);
  }
  void FillPolygonPts(std::uint8_t Flags, TFill& Fill, std::span<const TXYPt> Points, bool Hit);
  void FillPolygonXY(std::uint8_t Flags, TFill& Fill, const TXYPtList& Points, bool Hit);
  void FillPolygonWithHolesXY(std::uint8_t Flags, TFill& Fill, const TXYPtList& Outer,
                              std::span<const THXPolygon* const> Holes, bool Hit);
  void TextOutXY(TXYPt P, const std::string& S, bool Hit) { Text(WorldPt(P), S, Hit); }
  void GridXY(const TGridRec& G, const TXYRect& R) { Grid(G, WorldRect(R)); }
  void MoveToXY(TXYPt P) { MoveTo(WorldPt(P)); }
  void LineRelXY(std::uint8_t Flags, TXYPt D, bool Hit) { LineRel(Flags, WorldPt(D), Hit); }
  void PolylinePolygon(std::uint8_t Flags, const THXPolygon& Polygon, bool Hit);
  void CircleArcAngles(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, double StartAngle,
                       double EndAngle, bool Hit);
  void EllipseArcXY(std::uint8_t Flags, TXYPt Centre, double Rx, double Ry, double StartAngle, double EndAngle,
                    bool Hit);
  void EllipseArcPtsXY(std::uint8_t Flags, TXYPt Centre, double Rx, double Ry, TXYPt S, TXYPt T, bool Hit);

  // Modes.
  void BeginBounds();
  TXYRect EndBounds();
  void BeginExtent();
  // The collected extent, now the caller's; nullptr without BeginExtent.
  std::unique_ptr<TXYExtent> EndExtent();
  // The drag state, in which the layers draw their quick figures. Several holders may keep it at
  // once (a dragged view, a held button, an item being entered): it lasts until the last of them
  // ends it, and the whole view is drawn again when it starts and when it ends.
  bool Simplified() const { return simplified_ > 0; }
  void BeginSimplified();
  void EndSimplified();
  TColor GetPaperColor() const;

  // Marks and grids.
  TRect MarkRect(const TWorldPt& P, const TBitmapStrip& Strip) const;
  TRect RectMarkPos(const TWorldRect& R, const TBitmapMarks& Marks, std::int32_t Column, std::int32_t Row) const;
  bool GridVisible(const TGridRec& G) const;
  static TXYPt SnapPointToGrid(const TGridRec& Grid, const TXYRect& Area, TXYPt P, bool OnGrid);

  // Text layout.
  void SelectTextFont();
  TWorldPt TextOrigin(const TWorldPt& Anchor);
  TUnitsValue TextWidthValue(const std::string& S);
  double TextWidth(const std::string& S) { return ToWorld(TextWidthValue(S)); }
  TUnitsValue TextHeightValue(const std::string& S);
  double TextHeight(const std::string& S) { return ToWorld(TextHeightValue(S)); }
  // Top-left, top-right, bottom-right, bottom-left in the text's own direction.
  std::array<TWorldPt, 4> TextCorners(const TWorldPt& Anchor, const std::string& S);
  TWorldRect TextBounds(const TWorldPt& Anchor, const std::string& S);
  TXYRect TextRectXY(TXYPt P, const std::string& S);
  // The rectangles (world units, the lower corner first) of the texts written while the register
  // is open, in the order written: a label placed later keeps clear of them, whichever layer wrote
  // them. A schema opens it for the pass that draws its layers and closes it after; closed, the
  // world keeps none (sizing, extents and the texts of other passes count for nothing).
  void OpenTextRegister();
  void CloseTextRegister() {
    textRegister_.clear(), lineRegister_.clear(), gatheredTexts_.clear(), textRegisterOpen_ = false,
        linesGathered_ = false;
  }
  // A label placed before a later layer strokes its lines could not keep clear of them: a drawing
  // first runs its layers with nothing inked (mode 3), keeping only the lines they stroke, then
  // draws them. BeginLineGathering opens the register for that run; EndLineGathering keeps its
  // lines, forgets the rest and opens the register anew for the drawing itself (a pass of its own).
  // In it a label keeps clear of the lines drawn so far and of those gathered from other layers
  // (RegisterLayer), and of its own layer's later lines where it asks (TLinesSeen).
  void BeginLineGathering();
  void EndLineGathering();
  bool LinesGathered() const { return linesGathered_; }
  // The layer whose items are being drawn or gathered, -1 outside a layered drawing.
  void SetRegisterLayer(std::int32_t Layer) { registerLayer_ = Layer; }
  bool TextRegisterOpen() const { return textRegisterOpen_; }
  // The drawing the open register is of: a number no other drawing of any world had, 0 while the
  // register is closed. What a layer places once in a drawing it keeps for the drawing's rest.
  std::uint64_t TextRegisterPass() const { return textRegisterOpen_ ? textRegisterPass_ : 0; }
  const std::vector<TXYRect>& WrittenTexts() const { return textRegister_; }
  // The texts (and marks kept as texts) that the layers drawn after the one being drawn, or with
  // OwnLayer that one itself, wrote while the drawing's lines were gathered, where they wrote them
  // then: a label moved now keeps clear of them, as those that stand where they are put will be
  // written there.
  std::vector<TXYRect> GatheredTexts(bool OwnLayer) const;
  // Keeps R as a written label's place, while the register is open (a mark or symbol that a label
  // must not cover counts as one).
  void RegisterTextRect(const TXYRect& R);
  // Whether a text in Rect (world units, either corner order) would lie over one of Placed, or run
  // into it side by side closer than kTextClearanceMM of paper: two values that touch read as one.
  bool RunsIntoText(const TXYRect& Rect, const std::vector<TXYRect>& Placed) const;
  // Keeps the segment from A to B (world units) as a drawn line, while the register is open: a
  // label placed later keeps clear of it, since a value a line runs through cannot be read. The
  // world keeps every line, polyline, outlined rectangle and ellipse it draws so; a drawing keeps what else
  // it strokes.
  void RegisterLine(TXYPt A, TXYPt B);
  // Which lines of the register a text is held against: those drawn so far only, those and the
  // lines gathered from the other layers (the default), every line gathered, the layer's own
  // later ones too (RegisterLayer), or only the lines gathered from its own layer and the layers
  // drawn after it (a text on a filled box covers what was drawn before it).
  enum class TLinesSeen { Drawn, OtherLayers, All, OwnLayerOn };
  // A line a text is not held against (a dimension's own).
  using TLineIgnored = std::function<bool(TXYPt A, TXYPt B)>;
  // Whether a line kept in the register runs through a text in Rect (world units, either corner
  // order); one that only touches its edge does not.
  bool StrikesText(const TXYRect& Rect, TLinesSeen Seen = TLinesSeen::OtherLayers) const;
  // Whether a line kept in the register crosses a text in Rect (world units, either corner order)
  // from side to side, as a reader sees a value struck out; a line that ends in it (the arm of the
  // mark the value labels) or cuts off a corner does not; the parts of a polyline or an outline
  // are one line. The text reaches a clearance past its ends.
  bool CrossesText(const TXYRect& Rect, TLinesSeen Seen = TLinesSeen::OtherLayers,
                   const TLineIgnored& Ignored = {}) const;
  // Whether a text moved to Rect (world units, either corner order; in the current text angle)
  // would have no line kept crossing it: neither its box, a clearance wider on either side (a label
  // moved next to a line reads as struck by it), nor its ink (CrossesInk).
  bool NoLineNearText(const TXYRect& Rect, TLinesSeen Seen = TLinesSeen::OtherLayers,
                      const TLineIgnored& Ignored = {}) const;
  // Whether no line kept runs into the ink of a text in Rect (the band of CrossesInk, a pixel
  // wider), not even ending there: a line that ends among the letters strikes them too.
  bool NoLineInInk(const TXYRect& Rect, TLinesSeen Seen = TLinesSeen::OtherLayers,
                   const TLineIgnored& Ignored = {}) const;
  // Whether a line kept in the register crosses the ink of a text in Rect (world units, either
  // corner order; in the current text angle): the band a fifth of its height in from its top and
  // bottom (an upright text's ends), where a line that ends in the box's blank, or only cuts off a
  // corner of it, still runs through the letters.
  bool CrossesInk(const TXYRect& Rect, TLinesSeen Seen = TLinesSeen::OtherLayers,
                  const TLineIgnored& Ignored = {}) const;
  // Whether a text S anchored at P (in the current font, angle and alignment) runs into no text
  // written and has no line kept crossing it, in the open register; true with it closed.
  bool TextPlaceClear(TXYPt P, const std::string& S);
  // Where a text S anchored at P (in the current font, angle and alignment) stands clear of every
  // text written and of every line kept in the open register, its own layer's later ones too: P
  // itself where none crosses it, else the nearest place a line (the text's height) or more off P
  // across the text's direction, alternately to either side, up to Lines lines, that no line
  // crosses or passes closer than the clearance of two texts; where none is clear of both, the
  // nearest clear of the texts (P where P is); P when drawing nothing or with the register
  // closed.
  TXYPt ClearTextPlace(TXYPt P, const std::string& S, std::int32_t Lines = 3);
  TUnitsValue PixelsToUnitsValue(double N, TUnits Units) const;
  TGDIFont& GDIFont() { return gdiFont_; }
  // The text font as a device font: face, style, pixel height and width, direction.
  void PrepareGDIFont();

 protected:
  // The bounds and extent work of the primitives.
  void AddBounds(TXYRect R, bool Include, bool Pen);
  void AddPointBounds(TXYPt P, bool Include, bool Pen, double W, double H);
  void AddPointsBounds(std::span<const TXYPt> Points, bool Include, bool Pen);
  void AddNodesBounds(std::span<const TRegionNode> Nodes, bool Include, bool Pen);
  void AddRectExtent(const TWorldRect& R);
  void AddPointExtent(const TWorldPt& P, const TWorldCoord& Width, const TWorldCoord& Height);
  void AddPolylineExtent(std::span<const TWorldPt> Points);
  void AddNodesExtent(std::span<const TRegionNodeRel> Nodes);
  void ArcWork(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
               const TWorldPt& S, const TWorldPt& T, bool Hit);
  void ClosedShapeWork(std::uint8_t Flags, std::span<const TWorldPt> Points, bool Hit);
  // While a drawing's lines are gathered, the outline a figure strokes (Flags with dfPen) as
  // lines. (Drawn, an outline is kept by the drawing that wants it: a value written on a figure
  // reads as one with its edge.)
  void GatherOutline(std::uint8_t Flags, std::span<const TXYPt> Points, bool Closed);
  void GatherNodesOutline(std::uint8_t Flags, const TRegionNodeRelList& Nodes);
  // How far past its ends a text reaches for a line: a line that passes closer than the clearance
  // of two texts (and a pixel) runs into its first or last character as drawn.
  double TextEndReach() const;
  // Whether the current text angle writes nearer upright than level.
  bool UprightText() const;
  // The world rectangle a styled line from A to B covers; a plain world knows only the segment,
  // the drawing world (which knows the styles) the style's band.
  virtual TXYRect StyledLineBounds(TLine& Line, TXYPt A, TXYPt B);
  bool Counts(bool Hit, std::uint8_t Flags, std::uint8_t Need) const { return Hit && (Flags & Need) != 0; }

 private:
  class TPointsAsList;
  TWorldOwner* owner_;
  // The list the point-list forms hand to the primitives, kept for the next call; a call made
  // while it is in use (from inside a primitive) gets a list of its own.
  std::unique_ptr<TXYPtRelList> pointsList_;
  bool pointsListBusy_ = false;
  std::int32_t mode_ = 0;
  std::int32_t savedMode_ = 0;
  std::vector<TXYRect> textRegister_;
  struct TKeptLine {
    TXYPt A, B;
    std::int32_t Layer;
    bool Gathered;
  };
  // A line the layer being drawn strokes later on, gathered before: not one a label of its must
  // keep clear of.
  bool OwnLater(const TKeptLine& L) const { return L.Gathered && L.Layer == registerLayer_; }
  bool Seen(const TKeptLine& L, TLinesSeen Lines) const {
    switch (Lines) {
      case TLinesSeen::Drawn: return !L.Gathered;
      case TLinesSeen::OtherLayers: return !OwnLater(L);
      case TLinesSeen::All: return true;
      case TLinesSeen::OwnLayerOn: return L.Gathered && L.Layer >= registerLayer_;
    }
    return true;
  }
  std::vector<TKeptLine> lineRegister_;
  struct TGatheredText {
    TXYRect Rect;
    std::int32_t Layer;
  };
  std::vector<TGatheredText> gatheredTexts_;
  // A text written at P while the register is open: kept as written (drawing), or as gathered.
  void KeepWrittenText(const TWorldPt& P, const std::string& S);
  bool textRegisterOpen_ = false;
  bool linesGathered_ = false;
  std::int32_t registerLayer_ = -1;
  std::int32_t boundsSavedMode_ = 0;
  std::uint64_t textRegisterPass_ = 0;
  TXYRect bounds_{};
  bool boundsEmpty_ = true;
  std::unique_ptr<TXYExtent> extent_;
  // The extents begun before the one collected now, with the modes they were begun in: a layer
  // measuring its own dimensions while its extent is taken ends its measure, not the caller's.
  std::vector<std::pair<std::int32_t, std::unique_ptr<TXYExtent>>> outerExtents_;
  std::int32_t simplified_ = 0;
  void* palette_ = nullptr;
  const TColorConversions* conversions_ = nullptr;
  TColor penColor_ = clBlack;
  TUnitsValue penWidth_{0, unMM};
  TPenStyle penStyle_ = psSolid;
  TColor brushColor_ = clBlack;
  TBrushStyle brushStyle_ = bsSolid;
  const QImage* brushBitmap_ = nullptr;
  TColor textColor_ = clBlack;
  TUnitsValue textHeight_{0, unMM};
  TTextFont textFont_;
  TTextAlign textAlign_;
  double textAngle_ = 0;
  TGDIFont gdiFont_;
  TWorldPt current_;
};

}  // namespace velt
