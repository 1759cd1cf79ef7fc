#pragma once
// The beam program's result diagrams: one course drawn in a band along the beam against a scale
// value, with its labels, hatch and centre line, and the title and unit written at a band. Main
// thread only, like the drawing itself.

#include "VGLWorld.h"

#include <cstdint>
#include <functional>
#include <string>

class TQLRadaBodu;

// The ordinate factor of a band (world units per unit of value): a value of max(Scale, 1)
// reaches half the band's height, positive values below its centre line.
double BeamDiagramFactor(const TXYRect& Band, double Scale);

// Label kind 1 writes only values above zero, 2 only values below, 3 every value; another kind is
// internal error 1 of "Dedira_GrSupp". The pen's colour draws the outline and the labels, which
// Format writes (the number format of the row's quantity).
using TBeamValueFormat = std::function<std::string(double)>;
void DrawBeamDiagram(velt::TWorld& World, const TXYRect& Band, const TQLRadaBodu& Row, std::int32_t LabelKind,
                     TColor CentreColour, const TBeamValueFormat& Format, bool Centred, bool Values, bool Hatch,
                     double Scale);

// Mode 1 left and top at the band's top left corner, 2 right and top at its top right, 3 right and
// top at its top left with the unit text one font height below; another mode is internal error 1
// of "Dedira_GrSupp".
void DrawBandTitle(velt::TWorld& World, const TXYRect& Band, const std::string& Title, std::int32_t Mode,
                   TColor Colour, const std::string& Unit);
