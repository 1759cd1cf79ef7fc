#pragma once
// The values of the dialog sweep (0 and -1) that a dialog's field takes because they mean something
// there, with the reason: every other 0 or -1 a field of a dialog takes is a value nobody means, and
// the field must refuse it naming itself. A dialog is named by its class (or, for a plain dialog,
// its caption in quotes), a field by its caption as its warnings name it.

#include <string>
#include <string_view>

namespace velt::test {

struct TDialogValue {
  const char* Dialog;   // a part of the dialog's class and caption, as the sweep names the dialog
  const char* Caption;  // the field
  double Value;
  const char* Why;
};

inline constexpr TDialogValue kDialogValues[] = {
    // The soil: a cohesionless soil, a smooth structure; wall friction acts either way; the soil's
    // own unit weight stands for a saturated one of 0; no structural strength lets the deformation
    // zone reach the profile's foot.
    {"TQL_Dlg_1_Zemina", "Objem. tíha satur. zem. γsat", 0, "0 stands for the soil's unit weight"},
    {"TQL_Dlg_1_Zemina", "Soudržnost zeminy c", 0, "a cohesionless soil"},
    {"TQL_Dlg_1_Zemina", "Třecí úhel (kce-zemina) δ", 0, "a smooth structure"},
    {"TQL_Dlg_1_Zemina", "Třecí úhel aktivní δa", 0, "a smooth structure"},
    {"TQL_Dlg_1_Zemina", "Třecí úhel aktivní δa", -1, "the structure settles against the soil"},
    {"TQL_Dlg_1_Zemina", "Třecí úhel pasivní δp", 0, "a smooth structure"},
    {"TQL_Dlg_1_Zemina", "Třecí úhel pasivní δp", -1, "the structure rises against the soil"},
    {"TQL_Dlg_1_Zemina", "Koef. strukturní pevnosti m", 0, "no structural strength"},
    {"\"Vlastní materiál\"", "ν [-]", 0, "a material without lateral strain"},
    // A new interface at 0 lies on the terrain's: the add refuses it, naming that interface.
    {"TQL_Dlg_1D_Bod", "Souřadnice Z", 0, "refused by the add as the terrain's depth"},
    // Forces act either way or not at all, anywhere.
    {"TQL_ZadanaSila", "Působiště x", 0, "a coordinate"},
    {"TQL_ZadanaSila", "Působiště x", -1, "a coordinate"},
    {"TQL_ZadanaSila", "Působiště z", 0, "a coordinate"},
    {"TQL_ZadanaSila", "Působiště z", -1, "a coordinate"},
    {"TQL_ZadanaSila", "Velikost Fx", 0, "no horizontal component"},
    {"TQL_ZadanaSila", "Velikost Fx", -1, "a force either way"},
    {"TQL_ZadanaSila", "Velikost Fz", 0, "no vertical component"},
    {"TQL_ZadanaSila", "Velikost Fz", -1, "a force either way"},
    {"TSEDZ_Dlg_1_Zatizeni", "Síla N", 0, "a load without a normal force"},
    {"TSEDZ_Dlg_1_Zatizeni", "Síla N", -1, "a footing pulled up"},
    {"TSEDZ_Dlg_1_Zatizeni", "Ohyb. moment Mx", 0, "no moment"},
    {"TSEDZ_Dlg_1_Zatizeni", "Ohyb. moment Mx", -1, "a moment either way"},
    {"TSEDZ_Dlg_1_Zatizeni", "My", 0, "no moment"},
    {"TSEDZ_Dlg_1_Zatizeni", "My", -1, "a moment either way"},
    {"TSEDZ_Dlg_1_Zatizeni", "Síla Hx", 0, "no horizontal force"},
    {"TSEDZ_Dlg_1_Zatizeni", "Síla Hx", -1, "a force either way"},
    {"TSEDZ_Dlg_1_Zatizeni", "Hy", 0, "no horizontal force"},
    {"TSEDZ_Dlg_1_Zatizeni", "Hy", -1, "a force either way"},
    // The world's edges are coordinates (its OK refuses a maximum not above the minimum); its foot
    // may lie on the last interface where no ground goes on below it (not in the finite elements).
    {"TQLZ_Dlg_RozmerySveta", "Minimální hodnota X", 0, "a coordinate"},
    {"TQLZ_Dlg_RozmerySveta", "Minimální hodnota X", -1, "a coordinate"},
    {"TQLZ_Dlg_RozmerySveta", "Maximální hodnota X", 0, "a coordinate"},
    {"TQLZ_Dlg_RozmerySveta", "Maximální hodnota X", -1, "a coordinate"},
    {"TQLZ_Dlg_RozmerySveta", "Hloubka terénu od nejnižšího bodu posledního rozhraní", 0,
     "the world ends at the last interface"},
    // The drawing's grid: its origin anywhere, a step of 0 where there is no grid (a new schema's).
    {"TDlg_GridSnap", "Počátek X", 0, "a coordinate"},
    {"TDlg_GridSnap", "Počátek X", -1, "a coordinate"},
    {"TDlg_GridSnap", "Počátek Y", 0, "a coordinate"},
    {"TDlg_GridSnap", "Počátek Y", -1, "a coordinate"},
    {"TDlg_GridSnap", "Velikost X", 0, "no grid"},
    {"TDlg_GridSnap", "Velikost Y", 0, "no grid"},
    // Surcharges, anchors, supports: places, a level surcharge, a level or rising anchor, one not
    // pre-stressed, a head at the top.
    {"TQL_Dlg_1_Pritizeni", "x", 0, "a coordinate"},
    {"TQL_Dlg_1_Pritizeni", "x", -1, "a coordinate"},
    {"TQL_Dlg_1_Pritizeni", "Sklon", 0, "a level surcharge"},
    {"TQL_Dlg_1_Kotva", "Hloubka", 0, "an anchor at the head of the wall"},
    {"TQL_Dlg_1_Kotva", "Sklon", 0, "a level anchor"},
    {"TQL_Dlg_1_Kotva", "Sklon", -1, "a rising anchor"},
    {"TQL_Dlg_1_Kotva", "Síla", 0, "an anchor not pre-stressed"},
    {"TQL_Dlg_1_Podpora", "Umístění", 0, "a support at the beam's start"},
    {"TDud2Z_Dlg_1_Podpora", "Hloubka podpory", 0, "a support at the head of the wall"},
    {"TDud2_Dlg_1_ModulKh", "Hloubka", 0, "the head of the wall"},
    {"TDud2_Dlg_1_ModulKh", "Modul Kh", 0, "no reaction of the soil over that depth"},
    {"TVudidZ_Dlg_1_SedPritizeni", "Střed xs", 0, "a coordinate"},
    {"TVudidZ_Dlg_1_SedPritizeni", "Střed xs", -1, "a coordinate"},
    {"TVudidZ_Dlg_1_SedPritizeni", "Střed ys", 0, "a coordinate"},
    {"TVudidZ_Dlg_1_SedPritizeni", "Střed ys", -1, "a coordinate"},
    {"TVudidZ_Dlg_1_SedPritizeni", "Natočení α", 0, "an unrotated rectangle"},
    {"TVudidZ_Dlg_1_SedPritizeni", "h", 0, "at the footing's base"},
    {"TVudidZ_Dlg_1_SedPritizeni", "h", -1, "above the footing's base"},
    {"TVudidZ_Dlg_1_SedPritizeni", "Vel. přitížení q", 0, "refused by the add: \"Je zadána nulová hodnota\""},
    {"TDedira_Dlg_1_ReakcePodl", "X", 0, "the beam's start"},
    // Shapes, steps, blocks: points anywhere, a face flush with the one below, offsets either way.
    {"TZirerZ_Dlg_1TvarKce", "Hloubka", 0, "the structure's head"},
    {"TZirerZ_Dlg_1TvarKce", "Pořadnice X", 0, "a coordinate"},
    {"TZirerZ_Dlg_1TvarKce", "Pořadnice X", -1, "a coordinate"},
    {"TVoviZ_Dlg_1TvarKce", "Hloubka", 0, "the structure's head"},
    {"TVoviZ_Dlg_1TvarKce", "Pořadnice X", 0, "a coordinate"},
    {"TVoviZ_Dlg_1TvarKce", "Pořadnice X", -1, "a coordinate"},
    {"TQL_Dlg_1_StupenZakl", "Přední výstupek", 0, "a step flush in front"},
    {"TQL_Dlg_1_StupenZakl", "Zadní výstupek", 0, "a step flush behind"},
    {"TQL_Dlg_1_Blok", "Odskok", 0, "a block flush with the one below"},
    {"TQL_Dlg_1_Blok", "Odskok k", 0, "a block flush with the one below"},
    {"TQL_Dlg_1_Blok", "Odskok k", -1, "a block set forward"},
    {"TQL_Dlg_1_Blok", "Odskok vlevo", 0, "a block flush with the one below"},
    {"TQL_Dlg_1_Blok", "Odskok vlevo", -1, "a block overhanging"},
    {"TQL_Dlg_1_Blok", "Odskok vpravo", 0, "a block flush with the one below"},
    {"TQL_Dlg_1_Blok", "Odskok vpravo", -1, "a block overhanging"},
    {"TQL_Dlg_1_Blok", "Koheze", 0, "a joint without cohesion"},
    {"TQL_Dlg_1_Material", "Soudržnost c", 0, "a cohesionless fill"},
    {"TDiDodi_Dlg_1_Blok", "Soudržnost na vnitřní kluzné ploše c*", 0, "a joint without cohesion"},
    {"TDiDodi_Dlg_1_Blok", "Soudržnost na vnější kluzné ploše c", 0, "a joint without cohesion"},
    {"TVYZ_Dlg_1_Verizaa", "Počátek X", 0, "a coordinate"},
    {"TVYZ_Dlg_1_Verizaa", "Výška Z", 0, "a coordinate"},
    {"TVYZ_Dlg_1_Verizaa", "Výška Z", -1, "a coordinate"},
    {"TBrenzo_Dlg_1_VolnyUzel", "X", 0, "a coordinate"},
    {"TBrenzo_Dlg_1_VolnyUzel", "X", -1, "a coordinate"},
    {"TBrenzo_Dlg_1_VolnyUzel", "Z", 0, "a coordinate"},
    {"TBrenzo_Dlg_1_VolnyUzel", "Z", -1, "a coordinate"},
    // The terrain: points anywhere; a borehole's depth of 0 where its layers alone give it; the
    // water levels are depths below its top, 0 at it (the design levels also negative, above it:
    // artesian water); a layer of no thickness is one the borehole does not meet.
    {"TDlg_1Vrt", "Souřadnice X", 0, "a coordinate"},
    {"TDlg_1Vrt", "Souřadnice X", -1, "a coordinate"},
    {"TDlg_1Vrt", "Souřadnice Y", 0, "a coordinate"},
    {"TDlg_1Vrt", "Souřadnice Y", -1, "a coordinate"},
    {"TDlg_1Vrt", "Výška terénu Z", 0, "an elevation"},
    {"TDlg_1Vrt", "Výška terénu Z", -1, "an elevation"},
    {"TDlg_1Vrt", "Hloubka", 0, "a depth not recorded"},
    {"TDlg_1Vrt", "HPV naražená", 0, "water struck at the top"},
    {"TDlg_1Vrt", "HPV ustálená", 0, "water standing at the top"},
    {"TDlg_1Vrt", "Mocnost", 0, "a layer the borehole does not meet"},
    {"TDlg_TR_3D_Bod", "Souřadnice X", 0, "a coordinate"},
    {"TDlg_TR_3D_Bod", "Souřadnice X", -1, "a coordinate"},
    {"TDlg_TR_3D_Bod", "Souřadnice Y", 0, "a coordinate"},
    {"TDlg_TR_3D_Bod", "Souřadnice Y", -1, "a coordinate"},
    {"TDlg_TR_3D_Bod", "Souřadnice Z", 0, "an elevation"},
    {"TDlg_TR_3D_Bod", "Souřadnice Z", -1, "an elevation"},
    {"TDlg_TR_Stavby", "Souřadnice X", 0, "a coordinate"},
    {"TDlg_TR_Stavby", "Souřadnice X", -1, "a coordinate"},
    {"TDlg_TR_Stavby", "Souřadnice Y", 0, "a coordinate"},
    {"TDlg_TR_Stavby", "Souřadnice Y", -1, "a coordinate"},
    // The plate: nodes, loads and the result raster anywhere; a load's component either way or
    // none, a load of nothing refused by the add ("Byla zadána nulová hodnota zatížení"); a load
    // case or a term of a combination switched off by a factor of 0, or a term reversed;
    // reinforcement along an axis or at an angle either way.
    {"TDlg_DS_1Stycnik", "Souřadnice X", 0, "a coordinate"},
    {"TDlg_DS_1Stycnik", "Souřadnice X", -1, "a coordinate"},
    {"TDlg_DS_1Stycnik", "Souřadnice Y", 0, "a coordinate"},
    {"TDlg_DS_1Stycnik", "Souřadnice Y", -1, "a coordinate"},
    {"TDS_Dlg_NastaveniRastru", "Počátek X", 0, "a coordinate"},
    {"TDS_Dlg_NastaveniRastru", "Počátek X", -1, "a coordinate"},
    {"TDS_Dlg_NastaveniRastru", "Y", 0, "a coordinate"},
    {"TDS_Dlg_NastaveniRastru", "Y", -1, "a coordinate"},
    {"TDS_Dlg_NastaveniRastru", "Úhel", 0, "a raster along the axes"},
    {"TDS_Dlg_NastaveniRastru", "Úhel", -1, "a raster turned the other way"},
    {"TDlg_ZatSilStycniku", "Fz", 0, "a load of moments alone"},
    {"TDlg_ZatSilStycniku", "Fz", -1, "a force down"},
    {"TDlg_ZatSilStycniku", "Mx", 0, "no moment"},
    {"TDlg_ZatSilStycniku", "Mx", -1, "a moment either way"},
    {"TDlg_ZatSilStycniku", "My", 0, "no moment"},
    {"TDlg_ZatSilStycniku", "My", -1, "a moment either way"},
    {"TDlg_DS_1ZatVolneBodove", "X", 0, "a coordinate"},
    {"TDlg_DS_1ZatVolneBodove", "X", -1, "a coordinate"},
    {"TDlg_DS_1ZatVolneBodove", "Y", 0, "a coordinate"},
    {"TDlg_DS_1ZatVolneBodove", "Y", -1, "a coordinate"},
    {"TDlg_DS_1ZatVolneBodove", "Fz", 0, "a load of moments alone"},
    {"TDlg_DS_1ZatVolneBodove", "Fz", -1, "a force down"},
    {"TDlg_DS_1ZatVolneBodove", "Mx", 0, "no moment"},
    {"TDlg_DS_1ZatVolneBodove", "Mx", -1, "a moment either way"},
    {"TDlg_DS_1ZatVolneBodove", "My", 0, "no moment"},
    {"TDlg_DS_1ZatVolneBodove", "My", -1, "a moment either way"},
    {"TDlg_DS_1ZatVolneLiniove", "X", 0, "a coordinate"},
    {"TDlg_DS_1ZatVolneLiniove", "X", -1, "a coordinate"},
    {"TDlg_DS_1ZatVolneLiniove", "Y", 0, "a coordinate"},
    {"TDlg_DS_1ZatVolneLiniove", "Y", -1, "a coordinate"},
    {"TDlg_DS_1ZatVolneLiniove", "f", 0, "refused by the add as a load of nothing"},
    {"TDlg_DS_1ZatVolneLiniove", "f", -1, "a load down"},
    {"TDlg_DS_1ZatVolnePlosne", "Vel. f", 0, "refused by the add as a load of nothing"},
    {"TDlg_DS_1ZatVolnePlosne", "Vel. f", -1, "a load down"},
    {"TDlg_ZatSilLinie", "Velikost f", 0, "refused by the add as a load of nothing"},
    {"TDlg_ZatSilLinie", "Velikost f", -1, "a load down"},
    {"TDlg_ZatSilMakroprvku", "Vel. f", 0, "refused by the add as a load of nothing"},
    {"TDlg_ZatSilMakroprvku", "Vel. f", -1, "a load down"},
    {"TDlg_ZatStav", "Koeficient", 0, "a load case switched off"},
    {"TDlg_Kombinace", "Uplatnění Součinitel", 0, "a term switched off"},
    {"TDlg_Kombinace", "Uplatnění Součinitel", -1, "a term reversed"},
    {"TDlg_KombinaceTable", "Zatěžovací stav Součinitel", 0, "a term switched off"},
    {"TDlg_KombinaceTable", "Zatěžovací stav Součinitel", -1, "a term reversed"},
    {"TDlg_DimMakroprvky", "Směr 1", 0, "reinforcement along the x axis"},
    {"TDlg_DimMakroprvky", "Směr 1", -1, "an angle either way"},
    // The plate's entry grid: its origin anywhere, the radius, angle and height steps from 0.
    {"TDlg_Moznosti", "Počátek X", 0, "a coordinate"},
    {"TDlg_Moznosti", "Počátek X", -1, "a coordinate"},
    {"TDlg_Moznosti", "Počátek Y", 0, "a coordinate"},
    {"TDlg_Moznosti", "Počátek Y", -1, "a coordinate"},
    {"TDlg_Moznosti", "Počátek R", 0, "radii stepped from 0"},
    {"TDlg_Moznosti", "Počátek α", 0, "angles stepped from 0"},
    {"TDlg_Moznosti", "Počátek V", 0, "heights stepped from 0"},
};

// Whether the field Caption of the dialog the sweep names Dialog takes Value because it means
// something there.
inline bool MeaningfulInDialog(std::string_view Dialog, std::string_view Caption, double Value) {
  for (const TDialogValue& v : kDialogValues)
    if (Dialog.find(v.Dialog) != std::string_view::npos && Caption == v.Caption && Value == v.Value) return true;
  return false;
}

}  // namespace velt::test
