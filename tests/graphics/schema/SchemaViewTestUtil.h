#pragma once
// Schemas for the view tests: a grid of small squares at one world unit a pixel.

#include "VGLViewD.h"

#include <QImage>

#include <vector>

namespace velt::test {

// 10 x 10 squares of 4 units (x and y from 10i + 3 to 10i + 7), world Y downward, one unit a
// pixel; pixel 0 shows world Left. With WithXor, layer 1 holds one XOR rubber band.
class SquaresSchema : public TCustomSchema {
 public:
  int Draws = 0;
  bool WithXor = false;
  bool Swapped = false;  // the squares' two colours exchanged
  double Left = 0, Top = 0;
  TXYRect Band{20, 20, 60, 50};
  std::vector<TSchemaNotify> Notes;
  SquaresSchema() { DispatchFlags = sdItems | sdEvents; }
  void Notify(TSchemaNotify Kind, TSchemaControl* Root) override {
    Notes.push_back(Kind);
    TCustomSchema::Notify(Kind, Root);
  }
  std::int32_t GetLayerCount() override { return WithXor ? 2 : 1; }
  TLayerAttributes GetLayerAttributes(std::int32_t L) override {
    return L == 0 ? laVisible | laPrintable : laVisible | laXOR;
  }
  std::int32_t GetItemCount(std::int32_t L) override { return L == 0 ? 100 : 1; }
  TXYRect GetItemRect(TWorld*, std::int32_t L, std::int32_t I) override {
    if (L == 1) return Band;
    const double x = (I % 10) * 10, y = (I / 10) * 10;
    return TXYRect{x + 3, y + 3, x + 7, y + 7};
  }
  void ItemDraw(TWorld* W, std::int32_t L, std::int32_t I, const TXYRect&) override {
    if (L == 1) {
      W->SetPenColor(clBlack);
      W->RectangleXY(dfPen | dfXor, GetItemRect(W, L, I), false);
      return;
    }
    // (A drawing first runs its items with nothing inked to gather their lines.)
    if (W->Mode() == 0) ++Draws;
    W->SetBrushColor((I % 3 != 0) != Swapped ? clBlue : clGreen);
    W->RectangleXY(dfBrush, GetItemRect(W, L, I), false);
  }
  void InitializeWorld(TWorld* W) override {
    TRect d;
    TXYRect m;
    W->GetDeviceRect(d, m);
    W->SetMapping(TXYPt{Left + (d.Right - d.Left - 1) / 2.0, Top + (d.Bottom - d.Top - 1) / 2.0},
                  W->GetMMPerPixel().X, 1, 0);
  }
};

inline QImage Screen(TCustomStaticSchemaView& V) {
  V.Buffer().Flush();
  return V.Buffer().ScreenImage().copy();
}

}  // namespace velt::test
