#pragma once
// The two steps every program that fills a drawing takes over and over: a shown layer of a
// colour with the line type "CONTINUOUS", and an entity of a kind on a layer in the view of its
// kind. Errors of the writer raise EOleSysError (OleCheck); an answer the writer should never
// give calls Fail with its number, which must not return: 1 a layer at a negative index, 2 a
// layer without its named-entry view, 3 an entity at a negative index, 4 an entity without the
// view of its kind. Each program raises its own internal error with it.

#include "Com.h"
#include "DXFWriter.h"

#include <cstdint>
#include <string>

namespace velt::dxf {

template <class Fail>
com::ComPtr<IDXFTableLayer> AddShownLayer(IDXFSectionTables& Tables, const std::string& Name, std::int32_t Color,
                                         Fail&& OnFailure) {
  com::ComPtr<IDXFTableLayer> layer;
  std::int32_t index = -1;
  com::OleCheck(Tables.AddLayer(layer.Put(), &index));
  if (index < 0 || !layer) OnFailure(1);
  auto entry = layer.template As<IDXFTableEntry>();
  if (!entry) OnFailure(2);
  com::OleCheck(entry->SetName(Name));
  com::OleCheck(entry->SetVisible(true));
  com::OleCheck(layer->SetColor(Color));
  com::OleCheck(layer->SetLineType("CONTINUOUS"));
  return layer;
}

template <class View, class Fail>
com::ComPtr<View> AddEntityOn(IDXFSectionEntities& Entities, std::int32_t Kind, const std::string& Layer,
                              Fail&& OnFailure) {
  com::ComPtr<IDXFEntity> entity;
  std::int32_t index = -1;
  com::OleCheck(Entities.AddEntity(Kind, entity.Put(), &index));
  if (index < 0 || !entity) OnFailure(3);
  com::OleCheck(entity->SetLayer(Layer));
  auto view = entity.template As<View>();
  if (!view) OnFailure(4);
  return view;
}

}  // namespace velt::dxf
