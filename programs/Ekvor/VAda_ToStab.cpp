#include "VAda_ToStab.h"

#include "QL_Zirer2Stab.h"
#include "VAda_Base.h"

#include <algorithm>

void VAdaTaskBuilder(TTLBase& Document, std::unique_ptr<TVeltObject>& Task, std::string& Text) {
  if (Task) return;
  auto* document = dynamic_cast<TPZedBase*>(&Document);
  if (document && document->GetAktFaze() && document->GetBloky().GetCount() > 1) {
    const TPZedBlokList& blocks = document->GetBloky();
    const std::int32_t n = blocks.GetCount(), base = blocks.GetBaseIndex();
    auto block = [&](std::int32_t s) -> const TPZedBlok& { return *blocks.GetBlok(base + s - 1); };
    // The back face walked from the top down: an upper block standing further back than the one
    // below (a), one reaching further back than the block above (b), both in turn (mixed), and a
    // face stepping back after that (irregular).
    bool a = false, b = false, irregular = false, mixed = false;
    for (std::int32_t s = n; s >= 2; --s) {
      const double d = block(s).P2.X - block(s - 1).P3.X;
      if (d < -1e-6) {
        if (a) mixed = true;
        b = true;
      } else if (d > 1e-6) {
        if (mixed) irregular = true;
        a = true;
      }
    }
    velt::THXPolygon& outline = document->GetAktFaze()->GetKonstrukce().GetObrys();
    outline.Clear();
    if (irregular) {
      for (const TXYPt& p : {block(n).P3, block(1).P3, block(1).P2}) outline.Add(p);
    } else if (!b) {
      for (std::int32_t s = n; s >= 1; --s) {
        outline.Add(block(s).P3);
        outline.Add(block(s).P2);
      }
    } else {
      for (std::int32_t s = n; s >= 1; --s) {
        double x = 0.0;
        if (s < n) {
          x = std::max(0.0, block(s).P3.X);
          if (block(s + 1).P2.X > block(s).P3.X) {
            if (mixed) x = block(s).P3.X;
            mixed = false;
          }
        } else {
          x = block(n).P3.X;
        }
        outline.Add(TXYPt{x, block(s).P3.Y});
        if (s < n) {
          x = std::max(x, block(s).P2.X);
          if (block(s).P3.X > block(s).P2.X) {
            if (mixed) x = block(s).P2.X;
            mixed = false;
          }
        } else {
          x = block(n).P2.X;
        }
        outline.Add(TXYPt{x, block(s).P2.Y});
      }
    }
    const std::int32_t back = outline.GetCount();
    outline.Add(block(1).P0);
    outline.Add(block(1).P1);
    TXYPt c = n >= 2 ? block(2).P0 : block(1).P1;
    for (std::int32_t s = 2; s <= n; ++s) {
      c = TXYPt{std::max(c.X, block(s).P0.X), block(s).P0.Y};
      outline.Add(c);
      c = TXYPt{std::max(c.X, block(s).P1.X), block(s).P1.Y};
      outline.Add(c);
    }
    // A back-face point in front of the front face's last point would fold the body over; it is
    // moved just behind it. Only the back face is examined: the front face never steps back.
    for (std::int32_t i = outline.GetBaseIndex(); i < outline.GetBaseIndex() + back; ++i) {
      const TXYPt p = outline.GetPoint(i);
      if (p.X < c.X - 0.001) outline.SetPoint(i, TXYPt{c.X + 0.1, p.Y});
    }
  }
  velt::stab::BuildStabTask(Document, Task, Text);
}
