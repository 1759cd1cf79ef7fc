/*
 * Stores, edits and prints a cut, a row of points with a print flag. The edits of the class pass
 * the row and its message texts to guarded functions in velt, which work on any point row. Those
 * check the edit against the row's end points and its minimum of three points, refuse it with Err
 * = 1 and a message, or go on to the plain row's own edit. ReadZarez also accepts a plain point
 * row and turns it into a cut.
 */
#include "QL_Zarez.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

// The margin in x that keeps inserted and moved inner points off the two end points.
constexpr double kEps = 1e-6;

const bool g_registered = [] {
  velt::RegisterOutTextUnit(kZarezTextUnit, &ZarezTextBase);
  RegisterPersistentClasses({TQLZarez::StaticClass()});
  return true;
}();

// The base id is read at each call, because the variable starts at 0 and only its address is given
// to the registration.
std::string OutText(std::int32_t N) { return velt::ReportText(ZarezTextBase + N); }

// Texts[k] is report text k + 3, so Texts[5] is text 8, the one about the minimum of three points.
// The guarded functions pick messages by this position, so the order must not change.
velt::TGuardedRowTexts ZarezTexts() {
  return velt::TGuardedRowTexts{{OutText(3), OutText(4), OutText(5), OutText(6), OutText(7), OutText(8), OutText(9)}};
}

// Strictly between A and B, for either order of A and B.
bool StrictlyBetween(double X, double A, double B) { return A < B ? (X > A && X < B) : (X > B && X < A); }

}  // namespace

std::int32_t ZarezTextBase = 0;

VELT_DEFINE_CLASS(TQLZarez, TQLRadaBodu)

TQLZarez::TQLZarez() { (void)g_registered; }

TQLZarez::TQLZarez(double XMin, double XMax) : TQLRadaBodu(XMin, XMax) { (void)g_registered; }

velt::com::HRESULT TQLZarez::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TQLRadaBodu::QueryInterface(iid, object);
}

void TQLZarez::Load(TStream& Stream, std::int32_t Context) {
  TQLRadaBodu::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Tisknout = ReadBoolean(Stream);
}

void TQLZarez::Store(TStream& Stream, std::int32_t Context) const {
  TQLRadaBodu::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, Tisknout);
}

std::unique_ptr<TQLZarez> TQLZarez::CloneZarez() const {
  std::unique_ptr<TVeltObject> copy = Clone(0);
  return std::unique_ptr<TQLZarez>(static_cast<TQLZarez*>(copy.release()));
}

void TQLZarez::InsertPoint(const velt::TXYPt& P, std::int32_t& Index, std::string& Msg, std::int32_t Mode,
                           std::int32_t& Err) {
  velt::GuardedInsertPoint(*this, ZarezTexts(), P, Index, Msg, Mode, Err);
}

void TQLZarez::MovePoint(std::int32_t& Index, const velt::TXYPt& P, std::string& Msg, std::int32_t& Err,
                         std::int32_t Mode) {
  // Without an outer height, an end point moved outwards keeps the y it was given.
  velt::GuardedMovePoint(*this, ZarezTexts(), Index, P, Msg, Err, Mode, nullptr);
}

void TQLZarez::DeletePoint(std::int32_t Index, std::int32_t& Err, std::string& Msg) {
  velt::GuardedDeletePoint(*this, ZarezTexts(), Index, Err, Msg);
}

velt::com::HRESULT TQLZarez::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  try {
    if (!Doc) return velt::com::S_OK;
    WriteTable(Doc, OutText(2), "");
    Doc->WriteLine("");
    return velt::com::S_OK;
  } catch (...) {
    // No exception may leave an interface method, so it is turned into a status here.
    return velt::ReportStatusOf(std::current_exception());
  }
}

velt::com::HRESULT TQLZarez::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *Title = OutText(1);
  });
}

void SetZarezDefaults(TQLZarez& Zarez) {
  Zarez.Clear();
  Zarez.Tisknout = true;
}

void WriteZarez(TStream& Stream, const TQLZarez* Zarez) { WriteObject(Stream, Zarez, 0); }

std::unique_ptr<TQLZarez> ReadZarez(TStream& Stream, std::int32_t Context) {
  // Read as the base class, so that a cut and a plain row both pass; the cast below tells them
  // apart.
  std::unique_ptr<TQLRadaBodu> row = velt::ReadObjectAs<TQLRadaBodu>(Stream, Context);
  if (!row) return nullptr;
  if (auto* zarez = dynamic_cast<TQLZarez*>(row.get())) {
    row.release();
    std::unique_ptr<TQLZarez> result(zarez);
    result->SetSorted(true);
    return result;
  }
  // An older file may hold the cut as a plain point row: it becomes a cut with the same points
  // (the row's reader has already turned extended coordinates into doubles).
  auto result = std::make_unique<TQLZarez>();
  // Sorting is off while the points are copied one by one and goes on when all are in. The print
  // flag is not set here, as a plain row has none.
  result->SetSorted(false);
  result->SetBaseIndex(row->GetBaseIndex());
  result->TakeCapacity(*row);
  result->Kind = row->Kind;
  result->Flags = row->Flags;
  for (std::int32_t i = row->GetBaseIndex(); i <= row->GetLastIndex(); ++i) {
    const TBodRady p = row->GetPoint(i);
    result->Add(&p);
  }
  result->SetSorted(true);
  return result;
}

// ---------------------------------------------------------------------------------------------
// Guarded edits shared with the embankment outline

namespace velt {

void GuardedInsertPoint(TQLRadaBodu& Row, const TGuardedRowTexts& T, const TXYPt& P, std::int32_t& Index,
                        std::string& Msg, std::int32_t Mode, std::int32_t& Err) {
  // The count is tested first, so the ends of an empty row are not asked for. With ends at 0 and
  // 10, an x of 0 or 10 is refused, and so is one within 1e-6 of them.
  if (Row.GetCount() < 2 || !StrictlyBetween(P.X, Row.FirstX() + kEps, Row.LastX() - kEps)) {
    Msg = T.Texts[0] + "\r" + T.Texts[1];
    Err = 1;
    return;
  }
  // The qualified name calls the plain row's insertion directly, whatever class Row has.
  Row.TQLRadaBodu::InsertPoint(P, Mode, Msg, Index, Err);
}

// An inner point must stay between the ends. An end point may move outwards freely, or inwards if
// at least one inner point remains; the inner points it passes are deleted. Index is a reference
// because those deletions can shift the moved point. Each refusal comes before the first deletion,
// so it leaves the row unchanged.
void GuardedMovePoint(TQLRadaBodu& Row, const TGuardedRowTexts& T, std::int32_t& Index, const TXYPt& P,
                      std::string& Msg, std::int32_t& Err, std::int32_t Mode, const double* OuterY) {
  const std::int32_t first = Row.GetBaseIndex(), last = Row.GetLastIndex();
  Row.GetPoint(Index);  // an index outside the row is the vector's error
  const double x1 = Row.FirstX(), xn = Row.LastX(), xl = x1 + kEps, xr = xn - kEps;
  const double x = P.X;
  const bool is_first = Index == first, is_last = Index == last;
  auto refuse = [&](const std::string& Why) {
    Msg = Why + "\r" + T.Texts[3];
    Err = 1;
  };
  TXYPt target = P;
  if (!StrictlyBetween(x, xl, xr) && !is_first && !is_last) {
    refuse(T.Texts[4]);
    return;
  }
  // An end point that keeps its x also comes this way, as the limits lie 1e-6 inside the ends.
  if ((is_last && x > xr) || (is_first && x < xl)) {
    if (OuterY) target.Y = *OuterY;
  } else if (is_first) {
    // The inner point nearest the far end must lie beyond the new x. This also refuses a row of
    // two points, and a first point moved past the last one.
    if (last - 1 < first || !StrictlyBetween(Row.GetPoint(last - 1).X, x, xn)) {
      refuse(T.Texts[2]);
      return;
    }
    // Going backwards, a deletion does not shift the points still to be visited. For x = 0, 2, 5,
    // 10 with the first point moved to 3, the point at 2 goes and 3, 5, 10 remain. The check above
    // leaves both ends and an inner point, so the minimum of three holds.
    for (std::int32_t i = Row.GetLastIndex() - 1; i >= first + 1; --i) {
      if (Row.GetPoint(i).X >= x) continue;
      std::int32_t err = 0;
      std::string msg;
      GuardedDeletePoint(Row, T, i, err, msg);
    }
  } else if (is_last) {
    if (first + 1 > last || !StrictlyBetween(Row.GetPoint(first + 1).X, x1, x)) {
      refuse(T.Texts[2]);
      return;
    }
    for (std::int32_t i = Row.GetLastIndex() - 1; i >= first + 1; --i) {
      if (Row.GetPoint(i).X <= x) continue;
      std::int32_t err = 0;
      std::string msg;
      GuardedDeletePoint(Row, T, i, err, msg);
      // Each deleted point lies before the last one and moves it down by one. For x = 0, 3, 7, 10
      // counted from 1, moving point 4 to 5 deletes the 7, and Index becomes 3.
      if (err == 0) --Index;
    }
  }
  Row.TQLRadaBodu::MovePoint(Index, target, Err, Mode, Msg);
}

void GuardedDeletePoint(TQLRadaBodu& Row, const TGuardedRowTexts& T, std::int32_t Index, std::int32_t& Err,
                        std::string& Msg) {
  // Four points may become three; a row of three or fewer is refused.
  if (Row.GetCount() <= 3) {
    Msg = T.Texts[5] + "\r" + T.Texts[6];
    Err = 1;
    return;
  }
  Row.DeletePointUnchecked(Index, Err, Msg);
}

}  // namespace velt

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& ZarezCzechTexts() {
  // Built at the first call and kept, so the returned reference stays valid. Text 1 is the title,
  // text 2 the table heading and 3 to 9 the edit messages; a text's position is its number.
  static const std::vector<std::string> texts = {
      "Zářez",
      "Souřadnice zářezu:",
      "Vkládaný bod musí ležet mezi krajními body zářezu.",
      "Bod nebyl vložen.",
      "Po editaci by zářez neměl dostatečný počet bodů",
      "Bod nebyl změněn.",
      "Editovaný bod musí ležet mezi krajními body zářezu.",
      "Minimální počet bodů zářezu jsou tři.",
      "Bod nebyl smazán."};
  return texts;
}
