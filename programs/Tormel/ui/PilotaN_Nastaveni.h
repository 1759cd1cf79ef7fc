#pragma once
// The pile layers' pages of the drawing settings: the shared page of rows (a label, a "Kreslit"
// check box where the item has a draw flag, a colour button) over each layer's settings.

#include "QLN_Radky.h"

#include <vector>

class TLayer_Pilota_Geometrie;
class TLayer_SvislaUnos;
class TLayer_SvislaUnos_Vystup;
class TLayer_VodorUnos;
class TLayer_SvislaUnosMKP_Vystup;
class TLayer_VodorUnos_Vystup;

using TSubForm_NastaveniPilota = TSubForm_NastaveniRadky;

// The rows of the pages "Geometrie", "Svislá únosnost" and "Zatěžovací křivka".
std::vector<TSubForm_NastaveniPilota::TRow> GeometrieRows(TLayer_Pilota_Geometrie& Layer);
std::vector<TSubForm_NastaveniPilota::TRow> SvislaUnosRows(TLayer_SvislaUnos& Layer);
std::vector<TSubForm_NastaveniPilota::TRow> ZatezKrivkaRows(TLayer_SvislaUnos_Vystup& Layer);
// The colours of the pages "Vodor. únos. - modul Kh" and "Vodor. únos. - výsledky".
std::vector<TSubForm_NastaveniPilota::TRow> ModulKhRows(TLayer_VodorUnos& Layer);
std::vector<TSubForm_NastaveniPilota::TRow> VodorUnosRows(TLayer_VodorUnos_Vystup& Layer);
// The rows of the page "Výsledky svislá únos. MKP": the curve, the scales and the four courses.
std::vector<TSubForm_NastaveniPilota::TRow> ZatezKrivkaMKPRows(TLayer_SvislaUnosMKP_Vystup& Layer);
