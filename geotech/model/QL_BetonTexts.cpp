// The Czech report texts of the concrete checks. They live apart from the checks: the report-text
// tools read them, and linking the checks themselves would register the checks' report-text unit
// in every program that only builds report texts.
#include "QL_Beton.h"

const std::vector<std::string>& BetonCzechTexts() {
  static const std::vector<std::string> texts = {
      "Stupeň vyztužení ",
      "Průřez NEVYHOVUJE ; nutno přidat výztuž.",
      "Průřez NEVYHOVUJE ; nutno zvětšit průřez.",
      "Poloha neutrálné osy ",
      " m > ",
      " m",
      "Moment na mezi únosnosti ",
      " kNm < ",
      " kNm",
      "Stupeň vyztužení         ",
      "Poloha neutrálné osy     ",
      " m   < ",
      " m  ",
      " kNm > ",
      "Průřez VYHOVUJE.",
      "Průřez je tažený - nelze tímto programem posoudit.",
      " m ",
      "Norm.síla na mezi únosn. ",
      " kN  < ",
      " kN ",
      " kN  > ",
      "Pos. síla na mezi únosn. ",
      "Únosnost průřezu vyhovuje",
      "Únosnost průřezu nevyhovuje",
  };
  return texts;
}
