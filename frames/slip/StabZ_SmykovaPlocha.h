#pragma once
// The pieces the analysis modes of the slope-stability and the reinforced-slope programs share
// around their slip surfaces: a circle drawn with its centre's labels and picked by its arc, the
// box a slip-surface layer claims, the point tools beside the point-row panel that edits a
// polygon, the polygon's ends on the terrain, a circle entered on the canvas, and the analysis
// tabs with their factor of safety. Each program keeps its own frame and layer; these work on
// what the two have alike. Main thread only.

#include "QLZ_LayerUi.h"
#include "Stab_DataVypocet.h"
#include "XYPoints.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class QHBoxLayout;
class QLabel;
class QTabBar;
class QToolButton;
class QWidget;
class TNastaveniObrysu;
class TQLRadaBodu;
class TSubForm_RadaBodu;

namespace velt {
class TCustomGDEAdmin;
}

namespace velt::stab {

// Whether a circle is entered: a radius of 1 mm or more.
bool HasCircle(const SmPlochaKruh& K);
// Segments between the consecutive points.
void DrawPolyline(TWorld& World, const std::vector<TXYPt>& Points);
// The circle's drawn Arc in Line; with Labels the cross at its centre and the centre's
// coordinates as the settings and the layer's state say. The pen ends in Line.
void DrawCircle(TWorld& World, const std::vector<TXYPt>& Arc, const SmPlochaKruh& K, const TNastaveniObrysu& Settings,
                TColor Line, bool Labels, const TQelLayer& Layer);
// True when P lies within 0.75 mm of a segment of the drawn Arc.
bool NearArc(TWorld& World, const std::vector<TXYPt>& Arc, TXYPt P);

// The box a slip-surface layer's items claim: the section's box and every surface the layer may
// draw, with 25 mm of paper around them for the labels and the wide pen.
class TSlipSurfaceRect {
 public:
  TSlipSurfaceRect(double XMin, double YMin, double XMax, double YMax);
  // The points of Row (none for nullptr), as drawn.
  void Add(const TQLRadaBodu* Row);
  // The square around an entered circle, as drawn.
  void Add(const SmPlochaKruh& K);
  void Add(const std::optional<SmPlochaKruh>& K);
  TXYRect Rect(TWorld& World) const;

 private:
  void Add(TXYPt P);
  TXYRect r_;
};

// A checkable or plain text tool button of Owner at the end of Bar.
QToolButton* AddTool(QWidget* Owner, QHBoxLayout* Bar, const QString& Text, bool Checkable);
// One of the point tools Add, Edit and Del was pressed: the others go up, and the panel's entry
// mode follows the one pressed (1 add, 2 edit, 3 delete; 0 when it went up again).
void PointToolClick(QToolButton* Button, QToolButton* Add, QToolButton* Edit, QToolButton* Del,
                    TSubForm_RadaBodu& Panel);
// The end points of Row onto the terrain at their x (nothing without a terrain).
void EndsOntoTerrain(const TQLRadaBodu* Terrain, TQLRadaBodu& Row);
// The point-row panel's change of a point of a slip polygon: the row's own checks, then an end
// point onto the terrain at its x.
void ChangeSlipPoint(TQLRadaBodu& Row, std::int32_t& Index, TXYPt P, double XMin, double XMax, std::int32_t Side,
                     std::int32_t& Result, std::string& Msg, const TQLRadaBodu* Terrain);
// The canvas's arc entry of a slip circle on Layer: its three clicks are new points (there are no
// nodes to pick them from) and go to the layer's add mode. EndCircleEntry leaves that entry.
void StartCircleEntry(TQelLayer& Layer, TCustomGDEAdmin& Admin);
void EndCircleEntry(TCustomGDEAdmin& Admin);
// A circle entered on the canvas: its centre, radius and terrain crossings go into K. The text
// why the circle does not fit the terrain, K unchanged; empty when it was taken.
std::string PlaceCircle(TXYPt Centre, double R, const TQLRadaBodu& Terrain, SmPlochaKruh& K);

// The tabs "[1]" to "[Count]" of the stage's analyses, in place of the ones there were.
void FillAnalysisTabs(QTabBar* Tabs, std::int32_t Count);
// The tabs get what the frame's Width leaves beside Others, 40 pixels at least.
void FitAnalysisTabs(QTabBar* Tabs, int Width, std::initializer_list<const QWidget*> Others);
// The factor as the frames show it: width 11 with 2 decimals, or 6 while an analysis runs.
std::string FactorText(double Value, bool Running);
// Text in the colour of the factor: blue while not computed, green from 1.0 up, red below.
void ShowFactor(QLabel* Label, const QString& Text, bool Computed, double Value);

}  // namespace velt::stab
