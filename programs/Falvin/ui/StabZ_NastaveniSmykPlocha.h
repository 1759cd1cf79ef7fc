#pragma once
// The drawing settings of the slip-surface layer of the analysis mode and their page among the
// drawing settings of the main window. They keep the same fields as the outline modes' settings
// (the line itself, then point coordinates, marks and numbers with their colours), the line being
// the slip surface; only the colours of the two schemes and the unit that reports a bad scheme
// differ. The layer creates and frees its settings on the main thread.

#include "QLZ_NastaveniObrysu.h"
#include "QLZ_Obrys.h"

class TNastaveniSmykPlocha : public TNastaveniObrysu {
  VELT_CLASS(TNastaveniSmykPlocha)
  TNastaveniSmykPlocha();

  TColor BarvaSmykPlochy() const { return BarvaObrysu; }
};

class TSubForm_NastaveniSmykPlocha : public TSubForm_NastaveniObrysu {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniSmykPlocha(QWidget* Parent = nullptr);
};
