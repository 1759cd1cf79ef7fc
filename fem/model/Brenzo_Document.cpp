/*
 * Resolves a point reference to plain coordinates through the document's lists; a null owner, an
 * absent list or an index out of range gives {0, 0}, so a caller can't tell a broken reference
 * from a real point at the origin.
 */
#include "Brenzo_Document.h"

#include "Brenzo_VolneUzly.h"
#include "QL_Rozhrani_2D.h"

namespace velt::fem {

TXYPt DocumentPoint(const IBrenzoDocument* Owner, bool NaVolnemBode, std::int32_t IndexRozhrani,
                    std::int32_t IndexBodu) {
  if (!Owner) return {0, 0};
  if (NaVolnemBode) {
    const TBrenzo_VolnyUzelList* points = Owner->GetVolneUzly();
    if (!points || !points->ValidIndex(IndexBodu)) return {0, 0};
    return points->GetItem(IndexBodu)->Bod;
  }
  const TQLRozhrani2DList* interfaces = Owner->GetRozhrani();
  if (!interfaces || !interfaces->ValidIndex(IndexRozhrani)) return {0, 0};
  const TQLRozhrani2D* row = interfaces->GetItem(IndexRozhrani);
  if (!row || !row->ValidIndex(IndexBodu)) return {0, 0};
  const TBodRady p = row->GetPoint(IndexBodu);
  return {p.X, p.Y};
}

}  // namespace velt::fem
