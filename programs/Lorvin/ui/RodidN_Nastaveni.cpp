/*
 * Fills the shared settings page with rows for the geometry layer and for the trough layer. Each
 * row pairs a caption with pointers straight into the layer's Settings, so there is no copy to
 * write back. The layer must therefore be non-null on construction, and its Settings object must
 * stay in place as long as the page uses the pointers.
 */
#include "RodidN_Nastaveni.h"

#include "RodidZ_Geometrie.h"
#include "RodidZ_Vypocet.h"

// A null flag pointer makes a row with a colour but no drawing switch, as for the margin.
TSubForm_NastaveniRodidGeometrie::TSubForm_NastaveniRodidGeometrie(TLayer_RodidGeometrie* ALayer, TQLBase* ADocument,
                                                                   QWidget* Parent)
    : TSubForm_NastaveniRadky(QString::fromUtf8("Kreslení geometrie výrubu"), ALayer, ADocument,
                              {{"Celkové kóty :", &ALayer->Settings->KreslitCelkoveKoty, &ALayer->Settings->BarvaCelkovaKota},
                               {"Podrobné kóty :", &ALayer->Settings->KreslitPodrobneKoty,
                                &ALayer->Settings->BarvaPodrobnaKota},
                               {"Vuver :", &ALayer->Settings->KreslitRiruz, &ALayer->Settings->BarvaRiruz},
                               {"Otvory :", &ALayer->Settings->KreslitOtvory, &ALayer->Settings->BarvaOtvory},
                               {"Okraj :", nullptr, &ALayer->Settings->BarvaOkraje}},
                              Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniRodidGeometrie"));
  // The pen width is no row of the list, so it is added once the base page exists.
  AddPenWidth(&ALayer->Settings->TlCaryOtvory);
}

// Each row here has a null flag pointer: this page offers colours only.
TSubForm_NastaveniRodidVypocet::TSubForm_NastaveniRodidVypocet(TLayer_RodidVypocet* ALayer, TQLBase* ADocument,
                                                               QWidget* Parent)
    : TSubForm_NastaveniRadky(QString::fromUtf8("Kreslení smykové plochy"), ALayer, ADocument,
                              {{"Kotlina :", nullptr, &ALayer->Settings->BarvaKotlina},
                               {"Hodnoty :", nullptr, &ALayer->Settings->BarvaHodnoty},
                               {"Celkové kóty :", nullptr, &ALayer->Settings->BarvaCelkovaKota},
                               {"Značka bodu :", nullptr, &ALayer->Settings->BarvaZnackaBodu},
                               {"Přitížení :", nullptr, &ALayer->Settings->BarvaPritizeni},
                               {"Inflexní bod :", nullptr, &ALayer->Settings->BarvaInflexniBod}},
                              Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniRodidVypocet"));
}
