/*
 * Rebuilds the active stage's structure outline as one closed body of the block wall, then lets
 * the common builder make the stability document from the stage. A first pass down the back face
 * classifies its offsets, and that class decides how far the face is simplified. The outline runs
 * down the back and then up the front, an order both halves depend on.
 */
#include "Zaruro_ToStab.h"

#include "QL_Zirer2Stab.h"
#include "Zaruro_Base.h"

#include <algorithm>

void BuildZaruroStabilityTask(TTLBase& Document, std::unique_ptr<TVeltObject>& Task, std::string& Text) {
  if (Task) return;
  auto* document = dynamic_cast<TZaruroBase*>(&Document);
  if (document && document->GetAktFaze() && document->GetBloky().GetCount() >= 2) {
    const TZaruroBlokList& blocks = document->GetBloky();
    const std::int32_t n = blocks.GetCount(), base = blocks.GetBaseIndex();
    auto block = [&](std::int32_t s) -> const TZaruroBlok& { return *blocks.GetBlok(base + s - 1); };
    // The back face walked from the top down: does an upper block overhang (over), a lower one
    // reach further back (back), both in turn (mixed), or back again after that (irregular)?
    bool over = false, back = false, mixed = false, irregular = false;
    // With x towards the backfill, a positive dx is an overhang: 0.10 above 0.00 sets over.
    // Offsets within 1e-6 count as flush, which absorbs rounding from the wall's rotation.
    for (std::int32_t s = n; s >= 2; --s) {
      const double dx = block(s).BodPD.X - block(s - 1).BodPH.X;
      if (dx < -1e-6) {
        if (over) mixed = true;
        back = true;
      } else if (dx > 1e-6) {
        if (mixed) irregular = true;
        over = true;
      }
    }
    velt::THXPolygon& outline = document->GetAktFaze()->GetKonstrukce().GetObrys();
    outline.Clear();
    if (irregular) {
      // The whole back face shrinks to two straight segments through three corners.
      for (const TXYPt& p : {block(n).BodPH, block(1).BodPH, block(1).BodPD}) outline.Add(p);
    } else if (!back) {
      for (std::int32_t s = n; s >= 1; --s) {
        outline.Add(block(s).BodPH);
        outline.Add(block(s).BodPD);
      }
    } else {
      for (std::int32_t s = n; s >= 1; --s) {
        double x = block(s).BodPH.X;
        if (s < n) {
          // Below the top block each back becomes vertical and is not allowed in front of x = 0:
          // -0.2 becomes 0.
          x = std::max(block(s).BodPH.X, 0.0);
          if (block(s + 1).BodPD.X > block(s).BodPH.X && mixed) {
            x = block(s).BodPH.X;
            // Clearing the flag limits the exception to the first overhang from the top; lower
            // blocks are clamped again.
            mixed = false;
          }
        }
        outline.Add(TXYPt{x, block(s).BodPH.Y});
        outline.Add(TXYPt{x, block(s).BodPD.Y});
      }
    }
    for (std::int32_t s = 1; s <= n; ++s) {
      outline.Add(block(s).BodLD);
      outline.Add(block(s).BodLH);
    }
  }
  // Also reached with fewer than two blocks, with the outline left as it was.
  velt::stab::BuildStabTask(Document, Task, Text);
}
