#pragma once
// The reinforcement design of a 1 m wide plate section by the design standard of the model
// (0 ČSN 73 1201 R, 1 Eurocode EC2, 2 IS 456, 4 PN-B-03264, 5 BS 8110): the design values of
// the concrete and the steel, the bending reinforcement of the two faces in one direction with
// the minimum and maximum rules, and the shear reinforcement. Plain functions of their
// arguments; "IS Road Bridges" and unknown standards are internal errors.

#include <cstdint>

namespace velt::plate {

// The design values of a standard: strengths [MPa], the limit relative depth of the compression
// zone, the stress-block factors (Alpha of the home standard, 0 for the others; Beta 0.85 for
// EC2 and PN-B-03264, else 1) and the reinforcement ratios as fractions.
struct TPlateDesignValues {
  double Fcd = 0, Fctd = 0, Fyd = 0, Fycd = 0;
  double XiLim = 0, Alpha = 0, Beta = 1;
  double RhoMinTension = 0, RhoMinCompression = 0, RhoMaxFace = 0, RhoMaxTotal = 0;
};
// Fc, Fct of the concrete, Fy (yield) and Fs (design strength) of the longitudinal steel, h [m].
TPlateDesignValues PlateDesignValues(std::int32_t Norma, double Fc, double Fct, double Fy, double Fs, double H);

// The reinforcement of the section under M [kNm/m] with the top and bottom reinforcement at Ct
// and Cb [mm] from the faces: the bottom and top areas [mm²/m] (the tensioned face's first).
void SectionReinforcement(std::int32_t Norma, const TPlateDesignValues& V, double M, double Ct, double Cb, double H,
                          double& AsBottom, double& AsTop);

// The design of one direction for its largest and smallest moment: the face areas [mm²/m] and
// ratios [%], whether each face was raised to its minimum and whether the direction cannot be
// designed (a ratio above its maximum; such a face has area 0).
struct TDirectionDesign {
  double AsTop = 0, AsBottom = 0, RhoTop = 0, RhoBottom = 0;
  bool TopRaised = false, BottomRaised = false, NotDesignable = false;
};
TDirectionDesign DesignDirection(std::int32_t Norma, const TPlateDesignValues& V, double Mmax, double Mmin, double Ct,
                                 double Cb, double H);

// The shear design for V [kN/m]: the covers of the four layers [mm], the bending areas [mm²/m],
// the concrete's own Fc and Fct, the stirrup steel's and the longitudinal steel's yield strengths
// and the angle of bent-up bars [°].
struct TShearInput {
  double V = 0, H = 0;
  double CoverTop1 = 0, CoverTop2 = 0, CoverBottom1 = 0, CoverBottom2 = 0;
  double AsTop1 = 0, AsTop2 = 0, AsBottom1 = 0, AsBottom2 = 0;
  double Fc = 0, Fct = 0, Fyw = 0, Fy = 0, BendAngle = 45;
  bool Stirrups = true;
};
struct TShearDesign {
  double Vc = 0, Vmax = 0, Asw = 0;
  bool Exceeded = false;  // V above Vmax: no shear design
};
TShearDesign DesignShear(std::int32_t Norma, const TShearInput& In);

}  // namespace velt::plate
