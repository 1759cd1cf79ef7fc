#pragma once
// Boundary representation of bodies in space: vertices, edges (with the winged-edge variant),
// faces, the objects made of them and the data set that holds the objects, all persistent.
//
// Links between the items of one object are indexes into the object's collections (-1 for none).
// Reading an object checks every stored index and then resolves what is not stored: an edge's
// face (the first face whose edge link is that edge) and its third wing (the first edge whose
// first wing is that edge: the one before it around its loop).

#include "FClasses.h"
#include "SourSys3D.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velt::fem {

class T3DData;
class T3DObjekt;

class T3DBase : public TVeltObject {
  VELT_CLASS(T3DBase)
  T3DBase() = default;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t Number = 0;
  std::uint8_t Flag1 = 0, Flag2 = 0;
  T3DData* Data = nullptr;       // not owned
  T3DObjekt* Objekt = nullptr;   // not owned
  std::int32_t LinkIndex = -1;   // the linked item in its collection
  std::int32_t Value = 0;
};

class T3DVrchol : public T3DBase {
  VELT_CLASS(T3DVrchol)
  T3DVrchol() = default;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TXYZPt Point{0, 0, 0};
  std::int32_t Edge = -1;
};

class T3DHrana : public T3DBase {
  VELT_CLASS(T3DHrana)
  T3DHrana() = default;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t Kind = 0;
  std::int32_t Vertices[2] = {-1, -1};
  std::int32_t Face = -1;               // resolved after reading, not stored
  std::int32_t Wings[3] = {-1, -1, -1}; // the third resolved after reading, not stored
};

class T3DHranaWE : public T3DHrana {
  VELT_CLASS(T3DHranaWE)
  T3DHranaWE() = default;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::uint16_t Word = 0;  // working value, not stored
};

class T3DPlocha : public T3DBase {
  VELT_CLASS(T3DPlocha)
  T3DPlocha() = default;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t Edge = -1;
  TXYZPt Point{0, 0, 0};
  double Value2 = 0.0;
  std::vector<TXYZPt> Points;
};

class T3DObjekt : public T3DBase {
  VELT_CLASS(T3DObjekt)
  T3DObjekt();
  ~T3DObjekt() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TWRCollection& Vertices() const { return *FVertices; }
  TWRCollection& Edges() const { return *FEdges; }
  TWRCollection& Faces() const { return *FFaces; }
  T3DVrchol* Vertex(std::int32_t I) const;
  T3DHrana* Edge(std::int32_t I) const;
  T3DPlocha* Face(std::int32_t I) const;

  // Makes the object the owner of every item, checks every stored index (EReadError) and
  // resolves each edge's face and third wing.
  void ResolveLinks();

  // Called when topology items are removed and merged; empty here.
  virtual void MergeRemoved(const std::vector<T3DVrchol*>& RemovedVertices, const std::vector<T3DHrana*>& RemovedEdges,
                            const std::vector<T3DPlocha*>& RemovedFaces, T3DVrchol* TargetVertex,
                            T3DVrchol* SourceVertex, T3DHrana* TargetEdge, T3DHrana* SourceEdge,
                            T3DPlocha* TargetFace, T3DPlocha* SourceFace);

  scene3d::TSouradnySystem System;
  TXYZPt Point{0, 0, 0};
  TXYZBox Box{{0, 0, 0}, {0, 0, 0}};
  std::uint8_t Flag = 0;

 private:
  std::unique_ptr<TWRCollection> FVertices, FEdges, FFaces;
};

class T3DData : public TVeltObject {
  VELT_CLASS(T3DData)
  T3DData();
  ~T3DData() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TWRCollection& Objects() const { return *FObjects; }
  T3DObjekt* Object(std::int32_t I) const;
  // Gives every object and every item of its collections this data set as its data link.
  void LinkItems();

  TXYZBox Box{{0, 0, 0}, {0, 0, 0}};
  // Polygons by group, working data only.
  std::vector<std::vector<std::vector<TXYZPt>>> Polygons;

 private:
  std::unique_ptr<TWRCollection> FObjects;
};

// Registers the topology classes (and the mesh topology classes) for polymorphic reading.
void RegisterTopologyClasses();

}  // namespace velt::fem
