#pragma once
// The search for the plan size of a rectangular footing (and for an eccentric footing the offset
// of the column from its centre) under one design load: the contact stress on the effective area
// within the design pressure and the resultant within the admissible eccentricity. Everything in
// centimetres; sizes move in 10 cm steps, the column offset in 5 cm steps. No state.

namespace velt::footing {

// The admissible length of the relative eccentricity vector for v, the ratio of the smaller to
// the larger relative eccentricity (0 to 1).
double AdmissibleEccentricity(double v);

// 10 Int((9.99 + x) / 10): the 10 cm multiple not below x (within 0.01 cm).
double RoundUpTo10(double x);

struct TPlanSizeLoad {
  bool Excentricka = false;  // the column may stand off the footing centre
  double gama_c = 25;        // unit weight of the footing [kN/m3]
  double N = 0;              // [kN]
  double M1 = 0, M2 = 0;     // moments giving the eccentricity in x and in y [kNm]
  double H1 = 0, H2 = 0;     // horizontal forces with the lever arm h_eq [kN]
  double h_eq = 0;           // equivalent height of concrete of footing and overburden [cm]
  double Rd = 0;             // design pressure [kPa]
  double cx = 0, cy = 0;     // column [cm]
};

struct TPlanSize {
  double x = 0, y = 0;    // footing [cm]; on entry the starting size
  double dx = 0, dy = 0;  // column offset from the footing centre [cm]
  double Ntot = 0, e_x = 0, e_y = 0;  // total vertical force [kN] and its eccentricities [cm]
  // The footing's own weight alone exceeds the design pressure, or a loop of the search found no
  // end within its bound of passes.
  bool Error = false;
};

// The largest number of passes of any one loop of the search.
inline constexpr int kPlanSizeMaxPasses = 1000;

void PlanSizeSearch(const TPlanSizeLoad& Load, TPlanSize& Size);

}  // namespace velt::footing
