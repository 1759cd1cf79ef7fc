// The Czech report texts of the reinforcement materials, apart from the class that registers the
// unit: the report-text catalogue compiles this file in without registering it.
#include "Veriza_Material.h"

const std::vector<std::string>& VerizaMaterialCzechTexts() {
  static const std::vector<std::string> texts = {"Výztuže",
                                                 "Nebyla zadána žádná výztuž.",
                                                 "Typ",
                                                 "Název",
                                                 "Pevnost",
                                                 "Životnost [roky]",
                                                 "Fortrac - geomříž",
                                                 "Stabilenka - geotextilie",
                                                 "PES - geomříž",
                                                 "PES - geotextilie",
                                                 "PP - geomříž",
                                                 "PP - geotextilie",
                                                 "PE - geomříž",
                                                 "PE - geotextilie"};
  return texts;
}
