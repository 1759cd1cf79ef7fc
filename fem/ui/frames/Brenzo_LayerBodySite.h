#pragma once
// Two layers the main window keeps for the mesh without anything to show in any state: the mesh
// points (its settings are saved with the data file all the same) and the generated supports.
// Neither has items, so neither draws nor takes clicks. Main thread only.

#include "Brenzo_NastaveniTopologie.h"
#include "QLZ_LayerUi.h"

#include <memory>

class TBrenzoBase;

namespace velt {
class TGDESchemaLayerUserMode;
}

namespace velt::brenzo {

class TLayer_BodySite : public TQelLayer {
  VELT_POLY_ITEM(TLayer_BodySite)
 public:
  explicit TLayer_BodySite(TPolyCollectionAdapter* Adapter);
  std::int32_t GetItemCount() override { return 0; }
  void SetDocument(TBrenzoBase* ADocument) { Document = ADocument; }

  std::unique_ptr<TNastaveniBodySite> Settings;
  // A click mode with nothing to do on a click.
  velt::TGDESchemaLayerUserMode* Mode = nullptr;

 private:
  TBrenzoBase* Document = nullptr;
};

class TLayer_PodepreniGener : public TQelLayer {
  VELT_POLY_ITEM(TLayer_PodepreniGener)
 public:
  explicit TLayer_PodepreniGener(TPolyCollectionAdapter* Adapter);
  std::int32_t GetItemCount() override { return 0; }
  void SetDocument(TBrenzoBase* ADocument) { Document = ADocument; }

  QWidget* Form = nullptr;  // not owned

 private:
  TBrenzoBase* Document = nullptr;
};

}  // namespace velt::brenzo
