#pragma once
// The 2-D sorting component: the corrector that makes the topology of a plane model plain (one
// node per point, lines split where a node lies on them and where they cross, no duplicate lines
// or regions) and the sorter that finds, for every line, the regions on its two sides, for every
// node, line and region the region holding it, and for every region the lines and regions lying
// inside it. Both work on the caller's model through the base interfaces and the corrector data
// interface, which the model implements; the caller keeps its own objects and hands their
// interfaces over without the components owning them.
//
// Also here: the progress interface the corrector reports to, and the check item that the
// model's input check attaches to its warnings.

#include "ComObject.h"
#include "ComPtr.h"
#include "Sorter2DBase.h"
#include "VeltErrorList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velt::sorter2d {

// Progress of a correction, implemented by the caller (slots 3 to 5).
struct I2DSortProgress : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{1AC08620-62AD-11D3-ACFA-004F4C05DC50}");
    return id;
  }
  virtual HRESULT ChangeText(const char* AText) = 0;  // 3
  virtual HRESULT ClearProgress(double AValue) = 0;   // 4: clears the bar, its maximum AValue
  virtual HRESULT ProgressTo(double AValue) = 0;      // 5

 protected:
  ~I2DSortProgress() = default;
};

// The identity of a model item in messages: the decimal text of its position (slot 3).
struct I2DItemIdent : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{80628691-41A6-11D3-ACD7-004F4C05DC50}");
    return id;
  }
  virtual HRESULT get_Ident(std::u16string* Text) = 0;  // 3

 protected:
  ~I2DItemIdent() = default;
};

struct I2DSortContext;

// What the corrector asks of the model besides reading it (slots 3 to 10). Positions are those
// of the model's collections at the time of the call; merging and deleting move later items.
struct I2DCorrectorData : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{1BA3304A-5F14-4B3B-A035-8E2DDBAE0F01}");
    return id;
  }
  virtual void MergeNodes() = 0;    // 3: one node per point; lines use the first
  virtual void MergeLines() = 0;    // 4: one line of equal lines; regions use the first
  virtual void MergeRegions() = 0;  // 5: one region of regions with the same lines
  // 6: the node at the point, appended when there is none.
  virtual std::int32_t NodeAt(double X, double Y) = 0;
  // 7: splits the line at the node; answers the part from the node on (a full circle becomes an
  // arc from the node round to it and answers its own position).
  virtual std::int32_t SplitLine(std::int32_t Line, std::int32_t Node) = 0;
  // 8: divides a region into the region of lines A and that of lines B; answers the case 0 to 5
  // and the other region concerned in NewRegion (-1 none).
  virtual std::int32_t SplitRegion(std::int32_t Region, const std::vector<std::int32_t>& LinesA,
                                   const std::vector<std::int32_t>& LinesB, std::int32_t* NewRegion) = 0;
  // 9: 1 inside, 0 on the boundary, -1 outside; -1 too when the boundary does not close.
  virtual std::int32_t PointInRegion(std::int32_t Region, double X, double Y) = 0;
  // 10: the model sorts itself (through the sorter it holds) and answers the sorter's result.
  virtual HRESULT SortData(I2DSortContext* Context, std::int32_t Mode, std::int32_t* Result) = 0;

 protected:
  ~I2DCorrectorData() = default;
};

// What a correction hands to every sort it causes (slots 3 to 8): where messages go, the
// progress, and the count of sorts. The model calls BeginSort before its sorter runs.
struct I2DSortContext : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{3C1F6E52-9A0B-4D47-8E21-5B7C0D9A4F13}");
    return id;
  }
  virtual HRESULT get_Errors(errorlist::IVeltErrorList** List) = 0;   // 3: counted; may be nullptr
  virtual HRESULT get_Progress(I2DSortProgress** Progress) = 0;       // 4: counted; may be nullptr
  virtual HRESULT get_Mode(std::int32_t* Mode) = 0;                   // 5: the correction's mode
  virtual HRESULT get_SortCount(std::int32_t* Count) = 0;             // 6: sorts begun
  virtual HRESULT get_FirstMessage(std::int32_t* Index) = 0;          // 7: where this sort's messages begin
  virtual HRESULT BeginSort() = 0;                                    // 8

 protected:
  ~I2DSortContext() = default;
};

// A context that sends the sorts' messages to Errors and their progress to Progress (both may be
// nullptr; Progress is not counted and must outlive the context's use).
com::ComPtr<I2DSortContext> CreateSortContext(errorlist::IVeltErrorList* Errors, I2DSortProgress* Progress,
                                              std::int32_t Mode);

inline const com::CLSID& CLSID_Velt2DSorter() {
  static const com::CLSID id = com::MakeGuid("{720BFC32-E5B4-11D1-96FA-8C8137000000}");
  return id;
}
inline const com::CLSID& CLSID_Velt2DCorrector() {
  static const com::CLSID id = com::MakeGuid("{B9A29886-BFC7-4FE6-AA8D-D91864B7EC70}");
  return id;
}
inline const com::CLSID& CLSID_2DCheckItem() {
  static const com::CLSID id = com::MakeGuid("{80628695-41A6-11D3-ACD7-004F4C05DC50}");
  return id;
}

// The sorter (slots 3 to 9). The data pointer is not counted: the model takes it back (nullptr)
// before it goes.
struct IVelt2DSorter2 : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{9BB1EEAE-241D-4BFA-81BD-167A114A1E7B}");
    return id;
  }
  virtual std::int32_t get_Version() = 0;            // 3
  virtual std::int32_t get_SortCount() = 0;          // 4: sorts run by this sorter
  virtual I2DBaseData* get_Data() = 0;               // 5
  virtual void put_Data(I2DBaseData* Value) = 0;     // 6
  virtual std::int32_t get_LastResult() = 0;         // 7: the result of the last sort, -1 none
  virtual double get_Epsilon() = 0;                  // 8: the tolerance of the last sort
  // 9: sorts the data; the result is the highest severity of its messages (3: not sorted). The
  // context (may be nullptr) takes the messages. Every mode sorts fully.
  virtual HRESULT Sort(I2DSortContext* Context, std::int32_t Mode, std::int32_t* Result) = 0;

 protected:
  ~IVelt2DSorter2() = default;
};

// The corrector (slots 3 to 6). The data pointer is not counted, as with the sorter.
struct IVelt2DCorrector2 : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{ED30777A-F418-4DB7-B534-DD9B518338BC}");
    return id;
  }
  virtual std::int32_t get_Version() = 0;            // 3
  virtual I2DBaseData* get_Data() = 0;               // 4
  virtual void put_Data(I2DBaseData* Value) = 0;     // 5
  // 6: corrects the data, then has it sorted (SortData). Errors (cleared first; may be nullptr)
  // takes the messages; the result is their highest severity, below 3 on success.
  virtual HRESULT Correct(errorlist::IVeltErrorList* Errors, I2DSortProgress* Progress, std::int32_t Mode,
                          std::int32_t* Result) = 0;

 protected:
  ~IVelt2DCorrector2() = default;
};

// A warning's subject: a kind and one or two item positions (slots 3 to 8).
struct I2DCheckItem : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{80628693-41A6-11D3-ACD7-004F4C05DC50}");
    return id;
  }
  virtual HRESULT get_Kind(std::int32_t* Value) = 0;  // 3
  virtual HRESULT put_Kind(std::int32_t Value) = 0;   // 4
  virtual HRESULT get_Index1(std::int32_t* Value) = 0;  // 5
  virtual HRESULT put_Index1(std::int32_t Value) = 0;   // 6
  virtual HRESULT get_Index2(std::int32_t* Value) = 0;  // 7
  virtual HRESULT put_Index2(std::int32_t Value) = 0;   // 8

 protected:
  ~I2DCheckItem() = default;
};

class T2DCheckItem final : public com::ComObject<T2DCheckItem, I2DCheckItem> {
 public:
  static com::ComPtr<I2DCheckItem> Create() { return com::ComPtr<I2DCheckItem>(new T2DCheckItem); }
  HRESULT get_Kind(std::int32_t* Value) override { return Get(Kind, Value); }
  HRESULT put_Kind(std::int32_t Value) override { return Kind = Value, com::S_OK; }
  HRESULT get_Index1(std::int32_t* Value) override { return Get(Index1, Value); }
  HRESULT put_Index1(std::int32_t Value) override { return Index1 = Value, com::S_OK; }
  HRESULT get_Index2(std::int32_t* Value) override { return Get(Index2, Value); }
  HRESULT put_Index2(std::int32_t Value) override { return Index2 = Value, com::S_OK; }

 private:
  static HRESULT Get(std::int32_t Field, std::int32_t* Value) {
    if (!Value) return com::E_POINTER;
    *Value = Field;
    return com::S_OK;
  }
  std::int32_t Kind = 0, Index1 = -1, Index2 = -1;
};

class TVelt2DSorter final : public com::ComObject<TVelt2DSorter, IVelt2DSorter2> {
 public:
  static com::ComPtr<IVelt2DSorter2> Create() { return com::ComPtr<IVelt2DSorter2>(new TVelt2DSorter); }
  std::int32_t get_Version() override { return 2; }
  std::int32_t get_SortCount() override { return FSortCount; }
  I2DBaseData* get_Data() override { return FData; }
  void put_Data(I2DBaseData* Value) override { FData = Value; }
  std::int32_t get_LastResult() override { return FLastResult; }
  double get_Epsilon() override { return FEpsilon; }
  HRESULT Sort(I2DSortContext* Context, std::int32_t Mode, std::int32_t* Result) override;

 private:
  I2DBaseData* FData = nullptr;
  std::int32_t FSortCount = 0, FLastResult = -1;
  double FEpsilon = 0;
};

class TVelt2DCorrector final : public com::ComObject<TVelt2DCorrector, IVelt2DCorrector2> {
 public:
  static com::ComPtr<IVelt2DCorrector2> Create() {
    return com::ComPtr<IVelt2DCorrector2>(new TVelt2DCorrector);
  }
  std::int32_t get_Version() override { return 2; }
  I2DBaseData* get_Data() override { return FData; }
  void put_Data(I2DBaseData* Value) override { FData = Value; }
  HRESULT Correct(errorlist::IVeltErrorList* Errors, I2DSortProgress* Progress, std::int32_t Mode,
                  std::int32_t* Result) override;

 private:
  I2DBaseData* FData = nullptr;
};

}  // namespace velt::sorter2d
