#pragma once
// The base interfaces of the 2-D sorting component: a node, a line, a region and the whole data
// set of a plane model. The finite-element program implements each model object once, with these
// base methods and the methods of the interface derived from them for the mesh generator, because
// the same objects are first handed to the sorter and then to the generator. The sorter writes its
// findings through the "put" halves: the region of every node and line, the regions on both sides
// of every line, the lines and regions inside every region, and the sorted mark of the set.
//
// The slot numbers of the derived interfaces follow from the number of base methods, so the
// number and order of the methods below are binding: 12 for a node, 17 for a line, 23 for a
// region and 9 for the data set. Values are returned directly and "put" halves return nothing;
// a boolean is 16 bits (0 false, -1 true); all indices are 0-based.

#include "Com.h"

#include <cstdint>

namespace velt::sorter2d {

using com::HRESULT;
using com::IID;
using com::IUnknown;

using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// A node of the model (slots 3 to 14). Lists A and B are the sorter's own working lists: the
// model keeps and stores them for it.
struct I2DBaseUzel : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{720BFC35-E5B4-11D1-96FA-8C8137000000}");
    return id;
  }
  virtual double get_X() = 0;                                  // 3
  virtual double get_Y() = 0;                                  // 4
  virtual std::int32_t get_ParentRegion() = 0;                 // 5: the region holding it, -1 none
  virtual void put_ParentRegion(std::int32_t Value) = 0;       // 6
  virtual std::int32_t get_ListA_Count() = 0;                  // 7
  virtual void put_ListA_Count(std::int32_t Value) = 0;        // 8: sets the length, new items 0
  virtual std::int32_t get_ListA_Data(std::int32_t Index) = 0;  // 9
  virtual void put_ListA_Data(std::int32_t Index, std::int32_t Value) = 0;  // 10
  virtual std::int32_t get_ListB_Count() = 0;                  // 11
  virtual void put_ListB_Count(std::int32_t Value) = 0;        // 12
  virtual std::int32_t get_ListB_Data(std::int32_t Index) = 0;  // 13
  virtual void put_ListB_Data(std::int32_t Index, std::int32_t Value) = 0;  // 14

 protected:
  ~I2DBaseUzel() = default;
};

// A line of the model: a straight segment, a circular arc or a full circle (slots 3 to 19). Side 1
// of a line lies on the left of its direction from the start node to the end node, side 2 on its
// right.
struct I2DBaseLinie : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{720BFC36-E5B4-11D1-96FA-8C8137000000}");
    return id;
  }
  virtual std::int32_t get_LineKind() = 0;        // 3: 0 straight, 1 arc, 2 full circle
  virtual std::int32_t get_StartNode() = 0;       // 4: -1 for a full circle
  virtual std::int32_t get_EndNode() = 0;         // 5
  virtual double get_Centre_X() = 0;              // 6
  virtual double get_Centre_Y() = 0;              // 7
  virtual double get_Radius() = 0;                // 8
  // 9: an arc runs counter-clockwise from the start node to the end node when true, clockwise
  // when false; a full circle likewise from its start angle.
  virtual VARIANT_BOOL get_PositiveSense() = 0;
  virtual double get_StartAngle() = 0;            // 10: degrees, where a full circle starts
  virtual std::int32_t get_LineTag() = 0;         // 11: the region the line lies in, -1 none
  virtual void put_LineTag(std::int32_t Value) = 0;             // 12
  virtual std::int32_t get_Points_Count() = 0;                  // 13: points of the line's polyline
  virtual double get_Points_X(std::int32_t Index) = 0;          // 14
  virtual double get_Points_Y(std::int32_t Index) = 0;          // 15
  virtual std::int32_t get_Region1() = 0;                       // 16: the region on side 1, -1 none
  virtual void put_Region1(std::int32_t Value) = 0;             // 17
  virtual std::int32_t get_Region2() = 0;                       // 18: the region on side 2
  virtual void put_Region2(std::int32_t Value) = 0;             // 19

 protected:
  ~I2DBaseLinie() = default;
};

// A region of the model with its closed outline (slots 3 to 25). Slots 10 to 25 are four lists
// of integers, each with get count, put count (sets the length), get item and put item: list A
// and list B are the sorter's working lists, list C holds the lines lying inside the region and
// the fourth the regions lying directly inside it.
struct I2DBaseOblast : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{720BFC37-E5B4-11D1-96FA-8C8137000000}");
    return id;
  }
  virtual std::int32_t get_ParentRegion() = 0;                 // 3: -1 when none
  virtual void put_ParentRegion(std::int32_t Value) = 0;       // 4
  virtual std::int32_t get_Lines_Count() = 0;                  // 5
  virtual std::int32_t get_Lines_Data(std::int32_t Index) = 0;  // 6
  // 7: points of the closed outline polygon, the last repeating the first.
  virtual std::int32_t get_Points_Count() = 0;
  virtual double get_Points_X(std::int32_t Index) = 0;         // 8
  virtual double get_Points_Y(std::int32_t Index) = 0;         // 9
  virtual std::int32_t get_ListA_Count() = 0;                  // 10
  virtual void put_ListA_Count(std::int32_t Value) = 0;        // 11
  virtual std::int32_t get_ListA_Data(std::int32_t Index) = 0;  // 12
  virtual void put_ListA_Data(std::int32_t Index, std::int32_t Value) = 0;  // 13
  virtual std::int32_t get_ListB_Count() = 0;                  // 14
  virtual void put_ListB_Count(std::int32_t Value) = 0;        // 15
  virtual std::int32_t get_ListB_Data(std::int32_t Index) = 0;  // 16
  virtual void put_ListB_Data(std::int32_t Index, std::int32_t Value) = 0;  // 17
  virtual std::int32_t get_ListC_Count() = 0;                  // 18
  virtual void put_ListC_Count(std::int32_t Value) = 0;        // 19
  virtual std::int32_t get_ListC_Data(std::int32_t Index) = 0;  // 20
  virtual void put_ListC_Data(std::int32_t Index, std::int32_t Value) = 0;  // 21
  virtual std::int32_t get_InnerRegions_Count() = 0;           // 22
  virtual void put_InnerRegions_Count(std::int32_t Value) = 0;  // 23
  virtual std::int32_t get_InnerRegions_Data(std::int32_t Index) = 0;  // 24
  virtual void put_InnerRegions_Data(std::int32_t Index, std::int32_t Value) = 0;  // 25

 protected:
  ~I2DBaseOblast() = default;
};

// The whole data set: nodes, lines and regions (slots 3 to 11).
struct I2DBaseData : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{720BFC34-E5B4-11D1-96FA-8C8137000000}");
    return id;
  }
  virtual std::int32_t get_Nodes_Count() = 0;    // 3
  virtual std::int32_t get_Lines_Count() = 0;    // 4
  virtual std::int32_t get_Regions_Count() = 0;  // 5
  // 6 to 8: the objects by index, with a reference added (the objects live as long as the set,
  // so a caller may also keep the pointer without counting it).
  virtual HRESULT get_Nodes_Data(std::int32_t Index, I2DBaseUzel** Uzel) = 0;
  virtual HRESULT get_Lines_Data(std::int32_t Index, I2DBaseLinie** Linie) = 0;
  virtual HRESULT get_Regions_Data(std::int32_t Index, I2DBaseOblast** Oblast) = 0;
  virtual VARIANT_BOOL get_Sorted() = 0;          // 9: the sorter finished its work on the set
  virtual void put_Sorted(VARIANT_BOOL Value) = 0;  // 10
  virtual double get_Epsilon() = 0;               // 11: distance below which points coincide

 protected:
  ~I2DBaseData() = default;
};

}  // namespace velt::sorter2d
