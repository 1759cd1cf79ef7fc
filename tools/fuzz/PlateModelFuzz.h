#pragma once
// One input of the plate model fuzzer: arbitrary bytes are read as a sequence of the model's
// stored items (nodes, lines, macro-elements, openings, beam sections, load cases with their
// loads, combinations with their results, envelopes and design results) and, from the same bytes,
// as the mesh part of a model stream and as a whole model stream. Whatever the bytes, reading
// builds the objects or raises the system's exceptions; what was read writes and reads back to
// the same bytes, the items resolve against the model that holds them (or refuse) without a
// crash, and a model read answers its searches and selections.

#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Mesh.h"
#include "DS_Obalka.h"
#include "DS_Selection.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_Vystupy.h"
#include "DS_ZatStav.h"
#include "NRPoly.h"
#include "FClasses.h"
#include "FrameworkFuzz.h"
#include "KVMessage.h"
#include "WRStream.h"

#include <cstdint>

namespace velt::fuzz {

// The bytes as one whole model stream.
inline void OnePlateModelStream(TMemoryStream& stream) {
  try {
    stream.SetPosition(0);
    std::unique_ptr<plate::TDSData> model = ReadObjectAs<plate::TDSData>(stream, 0);
    if (model) {
      CheckRoundTrip(*model);
      plate::TDSData& m = *model;
      m.RenumberItems();
      for (std::int32_t i = m.Nodes->GetBaseIndex(); i <= m.Nodes->GetLastIndex() && i < 8; ++i) {
        auto* node = static_cast<plate::TDSStycnik*>(m.Nodes->GetItem(i));
        node->Selected = true;
        m.NodeAtPoint(node->Point);
      }
      m.PropagateSelection();
      std::unique_ptr<plate::TDSSelection> selection = m.SaveSelection("", plate::kSelectAllItems);
      m.ClearSelection(plate::kSelectAllItems);
      m.RestoreSelection(true, *selection, plate::kSelectAllItems);
      m.CountSelectedLines();
      m.CountSelectedMacroElements();
      for (std::int32_t i = m.Lines->GetBaseIndex(); i <= m.Lines->GetLastIndex() && i < 8; ++i) {
        auto* line = static_cast<plate::TDSLinie*>(m.Lines->GetItem(i));
        if (line->LineKind >= 0 && line->LineKind <= 2)
          m.FindLine(line->LineKind, line->EndNode, line->StartNode, line->Centre, line->Radius, !line->CounterClockwise);
      }
      for (std::int32_t i = m.MacroElements->GetBaseIndex(); i <= m.MacroElements->GetLastIndex() && i < 8; ++i)
        m.MacroElementWithLines(*static_cast<plate::TDSMakroprvek*>(m.MacroElements->GetItem(i))->BoundaryLines);
      std::unique_ptr<plate::TDSSelectionZat> loads = m.SaveLoadSelection(7);
      if (loads) m.RestoreLoadSelection(true, *loads, 7);
      // Edited copies take the places of the first node (moved) and the first line.
      if (m.Nodes->GetCount() > 0) {
        auto* old = static_cast<plate::TDSStycnik*>(m.Nodes->GetItem(m.Nodes->GetBaseIndex()));
        auto copy = std::make_unique<plate::TDSStycnik>(&m);
        copy->Number = old->Number;
        copy->Point = {old->Point.X + 1, old->Point.Y};
        try {
          m.ReplaceNode(old, std::move(copy));
        } catch (const Exception&) {
        }
      }
      if (m.Lines->GetCount() > 0) {
        auto* old = static_cast<plate::TDSLinie*>(m.Lines->GetItem(m.Lines->GetBaseIndex()));
        auto copy = std::make_unique<plate::TDSLinie>(&m);
        copy->Number = old->Number + 1;
        copy->LineKind = old->LineKind;
        copy->StartNode = old->StartNode;
        copy->EndNode = old->EndNode;
        copy->Centre = old->Centre;
        copy->Radius = old->Radius;
        m.ReplaceLine(old, std::move(copy));
      }
      TMemoryStream edited;
      WriteObject(edited, &m, 0);
    }
  } catch (const std::exception&) {
  }
}

inline void OnePlateModelInput(const std::uint8_t* data, std::size_t size) {
  plate::RegisterPlateModelClasses();
  // The report tree is stored with every model and read by its own sections.
  plate::InstallPlateReport();
  // A model read reports the modules it misses: the boxes are answered silently.
  SetMessageBoxAnswerer([](const TMessageRequest&) { return static_cast<int>(mrOk); });
  TMemoryStream stream;
  if (size) stream.WriteBuffer(data, static_cast<std::int64_t>(size));
  plate::TDSData model;
  try {
    stream.SetPosition(0);
    while (velt::BytesLeft(stream) > 0) {
      std::unique_ptr<TVeltObject> object = ReadObject(stream, 0);
      if (!object) continue;
      CheckRoundTrip(*object);
      TVeltObject* item = object.get();
      if (dynamic_cast<plate::TDSStycnik*>(item)) model.Nodes->Add(std::move(object));
      else if (dynamic_cast<plate::TDSLinie*>(item)) model.Lines->Add(std::move(object));
      else if (dynamic_cast<plate::TDSMakroprvek*>(item)) model.MacroElements->Add(std::move(object));
      else if (dynamic_cast<plate::TDSOtvor*>(item)) model.Openings->Add(std::move(object));
      else if (auto* z = dynamic_cast<plate::TDSZatStav*>(item)) {
        object.release();
        model.LoadCases->AddZatStav(z);
      } else if (auto* k = dynamic_cast<plate::TDSKombinace*>(item)) {
        // A combination read finds its extremes over the lines read so far.
        k->SetData(&model);
        k->SpoctiExtremy();
      } else if (auto* e = dynamic_cast<plate::TDSObalka*>(item)) {
        e->SetData(&model, 1, 0);
        e->SpoctiExtremy();
      } else if (auto* d = dynamic_cast<plate::TDSVysledkyDimenzace*>(item)) {
        // Design results name macro-elements by position: those read so far, or a read error.
        d->Model = &model;
        d->ResolveMacros();
        for (std::size_t n = 0; n < d->NodeRecords.size() && n < 64; ++n) d->NodeText(21, static_cast<std::int32_t>(n), false);
      }
    }
  } catch (const Exception&) {
  }
  model.RebuildRegions();
  for (TWRCollection* list : {model.Nodes.get(), model.Lines.get(), model.Regions.get()}) {
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) {
      try {
        TVeltObject* item = list->GetItem(i);
        if (auto* node = dynamic_cast<plate::TDSStycnik*>(item)) node->ResolveReferences(model);
        if (auto* line = dynamic_cast<plate::TDSLinie*>(item)) {
          line->ResolveReferences(model);
          line->GetPolyline();
        }
        if (auto* region = dynamic_cast<plate::TDSOblast*>(item)) {
          region->ResolveReferences(model);
          region->HitPoint({0, 0}, 0);
        }
      } catch (const Exception&) {
      }
    }
  }
  // The load cases resolve against the items read, or refuse; their area loads are cut by an
  // element, or refused as polygons.
  for (std::int32_t i = model.LoadCases->GetBaseIndex(); i <= model.LoadCases->GetLastIndex(); ++i) {
    auto* z = dynamic_cast<plate::TDSZatStav*>(model.LoadCases->GetZatStav(i));
    if (!z) continue;
    try {
      z->ResolveReferences(model);
      z->ComputeExtremes();
      z->CloneZatStav();
      plate::GenerujVlastniTihu(model);
    } catch (const Exception&) {
    }
    const THXPolygon element{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (std::int32_t k = z->FreeAreaLoads->GetBaseIndex(); k <= z->FreeAreaLoads->GetLastIndex(); ++k) {
      try {
        plate::IntersectPolygonLists(element, *static_cast<plate::TDSZatVolnePlosne*>(z->FreeAreaLoads->GetItem(k))->Outline);
      } catch (const Exception&) {
      }
    }
  }
  try {
    stream.SetPosition(0);
    plate::TDSData meshed;
    plate::ReadMesh(stream, meshed, 11);
  } catch (const Exception&) {
  }
  OnePlateModelStream(stream);
  SetMessageBoxAnswerer(nullptr);
}

}  // namespace velt::fuzz
