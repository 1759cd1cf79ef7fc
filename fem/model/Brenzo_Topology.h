#pragma once
// What the document's topology and mesh work shows: a progress window while it sorts, generates
// and hands soils to the regions, and the message lists of a failed sort or generation. The model
// shows no window itself: the program sets the handlers; without them progress goes nowhere and
// a failure list becomes a plain error box with its title.

#include "ComPtr.h"
#include "Meshvo.h"
#include "Sorter2D.h"
#include "VeltErrorList.h"

#include <functional>
#include <string>

namespace velt::fem {

// Called when a progress window opens (Text empty), when its text changes and when it closes
// (Closed true).
using TBrenzoProgressHandler = std::function<void(const std::string& Caption, const std::string& Text, bool Closed)>;
void SetBrenzoProgressHandler(TBrenzoProgressHandler Handler);

// Shows a list of messages under a title; only lists with entries are shown.
using TBrenzoErrorListHandler = std::function<void(const std::string& Title, errorlist::IVeltErrorList* Errors)>;
void SetBrenzoErrorListHandler(TBrenzoErrorListHandler Handler);
void ShowBrenzoErrorList(const std::string& Title, errorlist::IVeltErrorList* Errors);

// A progress window for the sorter and the generator; it opens when made and closes when freed.
class TBrenzoProgress : public meshgen::I2DGenProgress, public sorter2d::I2DSortProgress {
 public:
  explicit TBrenzoProgress(std::string Caption);
  ~TBrenzoProgress();
  TBrenzoProgress(const TBrenzoProgress&) = delete;
  TBrenzoProgress& operator=(const TBrenzoProgress&) = delete;

  void SetText(const std::string& Text);
  const std::string& Caption() const { return FCaption; }

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  // Lives on the stack of its caller: the counting never frees it.
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  com::HRESULT ChangeText(const char* AText) override;
  com::HRESULT ClearProgress(double) override { return com::S_OK; }
  com::HRESULT ProgressTo(double) override { return com::S_OK; }

 private:
  std::string FCaption;
};

}  // namespace velt::fem
