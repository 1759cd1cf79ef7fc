// Reading the caller's model into the run's tables at a normalised scale.

#include "MeshGen.h"
#include "MeshMath.h"

#include <cmath>
#include <cstdio>

namespace velt::meshgen {

std::string FormatProgressText(int f1, int f2, int f3, int f4, int f5) {
  char text[64];
  std::snprintf(text, sizeof text, "%5d%5d%5d%5d%5d", f1, f2, f3, f4, f5);
  return text;
}

namespace {

// The caller hands out its objects uncounted and answers for every index below the count.
I2DGenUzel* NodeAt(I2DGenData* data, int i) {
  I2DGenUzel* node = nullptr;
  data->get_GenUzly_Data(i, &node);
  return node;
}
I2DGenLinie* LineAt(I2DGenData* data, int i) {
  I2DGenLinie* line = nullptr;
  data->get_GenLinie_Data(i, &line);
  return line;
}
I2DGenOblast* RegionAt(I2DGenData* data, int i) {
  I2DGenOblast* region = nullptr;
  data->get_GenOblasti_Data(i, &region);
  return region;
}

// The region index a line or outline names, or -1 when it names none that exists.
int RegionIndex(int index, int count) { return index >= 0 && index < count ? index : -1; }

// The position of a centre among the node records read so far, or a new record with a
// negative number.
int CentreNode(Model& model, double x, double y) {
  const double tol = 5e-6 * model.scale;
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const double dx = model.nodes[i].x - x, dy = model.nodes[i].y - y;
    if (dx * dx + dy * dy < tol * tol) return static_cast<int>(i) + 1;
  }
  NodeRecord centre;
  centre.number = -(static_cast<int>(model.nodes.size()) + 1);
  centre.x = x;
  centre.y = y;
  model.nodes.push_back(centre);
  return static_cast<int>(model.nodes.size());
}

void AppendLines(I2DGenOblast* region, int line_count, std::vector<std::int32_t>& list,
                 RegionRecord& record) {
  const int n = region->get_Lines_Count();
  record.first_line = static_cast<int>(list.size()) + 1;
  for (int j = 0; j < n; ++j) {
    const int line = region->get_Lines_Data(j);
    // A boundary line outside the model's line list is not entered.
    if (line >= 0 && line < line_count) list.push_back(line + 1);
  }
  record.last_line = static_cast<int>(list.size());
}

// The area enclosed by a region's outline (a closed polygon: its last point repeats the first).
double OutlineArea(I2DGenOblast* r, double scale) {
  double area2 = 0;
  const int n = r->get_Points_Count();
  for (int k = 0; k + 1 < n; ++k)
    area2 += r->get_Points_X(k) * scale * r->get_Points_Y(k + 1) * scale -
             r->get_Points_X(k + 1) * scale * r->get_Points_Y(k) * scale;
  return std::fabs(area2) / 2;
}

}  // namespace

ModelCounts CountModel(I2DGenData* data) {
  ModelCounts c;
  const int nodes = data->get_Nodes_Count();
  c.lines = data->get_Lines_Count();
  c.node_capacity = nodes;
  for (int i = 0; i < c.lines; ++i) {
    const int kind = LineAt(data, i)->get_LineKind();
    if (kind == 1 || kind == 2) ++c.node_capacity;
  }
  const int regions = data->get_Regions_Count();
  for (int i = 0; i < regions; ++i) {
    I2DGenOblast* r = RegionAt(data, i);
    if (r->get_TypOblasti() == to_Makroprvek) {
      ++c.macros;
      c.macro_lines += r->get_Lines_Count();
    } else {
      ++c.holes;
      c.hole_lines += r->get_Lines_Count();
    }
  }
  // A macro-element lying inside another region is also a hole of it.
  for (int i = 0; i < regions; ++i) {
    I2DGenOblast* r = RegionAt(data, i);
    const int inner = r->get_InnerRegions_Count();
    for (int k = 0; k < inner; ++k) {
      const int j = RegionIndex(r->get_InnerRegions_Data(k), regions);
      if (j < 0) continue;
      I2DGenOblast* q = RegionAt(data, j);
      if (q->get_TypOblasti() == to_Makroprvek) {
        ++c.holes;
        c.hole_lines += q->get_Lines_Count();
      }
    }
  }
  return c;
}

int ReadModel(I2DGenData* data, const ModelCounts& counts, Model& model) {
  const double pi = std::atan2(0.0, -1.0);
  const int node_count = data->get_Nodes_Count();
  const int line_count = data->get_Lines_Count();
  const int region_count = data->get_Regions_Count();

  // 1. Scale: the smallest segment that the outlines' element lengths call for becomes 0.0005.
  double s_min = 1e30;
  for (int i = 0; i < region_count; ++i) {
    I2DGenOblast* r = RegionAt(data, i);
    double h = r->get_Sit_Delka();
    if (r->get_TypOblasti() != to_Makroprvek) {
      const int parent = RegionIndex(r->get_ParentRegion(), region_count);
      if (parent >= 0) h = RegionAt(data, parent)->get_Sit_Delka();
    }
    const int n = r->get_Points_Count();
    for (int k = 0; k + 1 < n; ++k) {
      const double L = std::hypot(r->get_Points_X(k + 1) - r->get_Points_X(k),
                                  r->get_Points_Y(k + 1) - r->get_Points_Y(k));
      // A zero length or element length gives no segment (NaN or 0 below).
      const double s = L / std::ceil(L / h);
      if (s > 0 && s < s_min) s_min = s;
    }
  }
  const double scale = s_min == 1e30 ? 1.0 : 0.0005 / s_min;
  model = Model{};
  model.scale = scale;

  // 2. Nodes.
  model.nodes.reserve(counts.node_capacity);
  for (int i = 0; i < node_count; ++i) {
    I2DGenUzel* u = NodeAt(data, i);
    NodeRecord rec;
    rec.number = i + 1;
    rec.x = u->get_X() * scale;
    rec.y = u->get_Y() * scale;
    rec.reach = u->get_Zahusteni_Dosah() * scale;
    rec.length = u->get_Zahusteni_Delka() * scale;
    model.nodes.push_back(rec);
  }
  auto node_xy = [&](int index) {
    I2DGenUzel* u = NodeAt(data, index);
    return Point{u->get_X() * scale, u->get_Y() * scale};
  };
  auto angle_about = [](Point p, Point c) { return std::atan2(p.y - c.y, p.x - c.x); };

  // 3. Lines.
  model.lines.resize(line_count);
  for (int j = 0; j < line_count; ++j) {
    I2DGenLinie* l = LineAt(data, j);
    LineRecord& rec = model.lines[j];
    rec.divided = 0;
    const int tag = l->get_LineTag();
    rec.free_region = tag + 1;
    const int kind = l->get_LineKind();
    // A line whose end nodes are not in the model's node list cannot be placed: it is kept as a
    // line of unknown kind, which every stage passes over.
    auto valid_node = [&](int index) { return index >= 0 && index < node_count; };
    int start = 0, end = 0;
    if (kind == 0 || kind == 1) {
      start = l->get_StartNode();
      end = l->get_EndNode();
      if (!valid_node(start) || !valid_node(end)) continue;
    }
    if (kind == 0) {
      rec.kind = kLineStraight;
      rec.start = start + 1;
      rec.end = end + 1;
    } else if (kind == 1) {
      rec.kind = kLineArc;
      if (l->get_PositiveSense() != 0) {
        rec.start = start + 1;
        rec.end = end + 1;
      } else {
        rec.start = end + 1;
        rec.end = start + 1;
      }
      rec.centre = CentreNode(model, l->get_Centre_X() * scale, l->get_Centre_Y() * scale);
      rec.radius = l->get_Radius() * scale;
    } else if (kind == 2) {
      rec.kind = kLineCircle;
      rec.start_angle = l->get_StartAngle() * pi / 180.0;
      rec.centre = CentreNode(model, l->get_Centre_X() * scale, l->get_Centre_Y() * scale);
      rec.radius = l->get_Radius() * scale;
    } else {
      continue;
    }
    rec.number = j + 1;
    rec.divisions = 1;

    // The arc's sweep about its centre, counter-clockwise from start to end.
    auto sweep = [&]() {
      const Point c{model.nodes[rec.centre - 1].x, model.nodes[rec.centre - 1].y};
      double theta = angle_about(node_xy(rec.end - 1), c) - angle_about(node_xy(rec.start - 1), c);
      if (theta < 0) theta += 2 * pi;
      return theta;
    };
    auto chord_length = [&]() {
      const Point s = node_xy(rec.start - 1), e = node_xy(rec.end - 1);
      return std::hypot(e.x - s.x, e.y - s.y);
    };
    switch (l->get_TypDeleni()) {
      case dl_Delkou: {
        rec.length = l->get_Zahusteni_Delka() * scale;
        rec.reach = l->get_Zahusteni_Dosah() * scale;
        if (rec.kind == kLineStraight) {
          const double L = chord_length();
          if (rec.length > 0) rec.divisions = CeilCount(L / rec.length);
        } else if (rec.kind == kLineArc) {
          const double theta = sweep();
          if (rec.length > 0) rec.divisions = CeilCount(rec.radius * theta / rec.length);
        } else {
          // A circle asking for more than its diameter, or for nothing, gets the least: 4.
          const double v = std::min(1.0, rec.length / (2 * rec.radius));
          rec.divisions = v > 0 ? std::max(4, RoundCount(pi / std::asin(v))) : 4;
        }
        break;
      }
      case dl_Poctem: {
        rec.divisions = l->get_Pocet_Dilu();
        rec.reach = 0;
        const double n = rec.divisions;
        if (rec.kind == kLineStraight)
          rec.length = chord_length() / n;
        else if (rec.kind == kLineArc)
          rec.length = rec.radius * sweep() / n;
        else
          rec.length = 2 * rec.radius * std::sin(pi / n);
        break;
      }
      default:
        rec.length = 0;
        rec.reach = 0;
        break;
    }
  }

  // 4. Regions, first pass. Each hole is filed with the macro-element that contains it, found by
  // its index in the data object's list once every macro-element has its record.
  std::vector<int> record_of_index(region_count, -1);
  std::vector<std::pair<int, int>> hole_parents;  // hole record position, parent index
  model.regions.reserve(counts.macros);
  model.holes.reserve(counts.holes);
  for (int i = 0; i < region_count; ++i) {
    I2DGenOblast* r = RegionAt(data, i);
    if (r->get_TypOblasti() == to_Makroprvek) {
      RegionRecord rec;
      rec.number = static_cast<int>(model.regions.size()) + 1;
      rec.h = r->get_Sit_Delka() * scale;
      rec.kind = r->get_TypSite() + 1;
      if (rec.kind == kKindMixed) model.mixed = true;
      rec.smoothing = r->get_Smoothing() != 0;
      if (rec.smoothing) model.smoothing = true;
      rec.second_pass = r->get_ListC_Count() == 0 ? -1 : 0;
      AppendLines(r, line_count, model.region_lines, rec);

      bool candidate = r->get_Lines_Count() == 4 && r->get_ListB_Count() == 0 &&
                       r->get_ListC_Count() == 0 && r->get_InnerRegions_Count() == 0 &&
                       r->get_ParentRegion() == -1;
      if (candidate) {
        // Neighbours along its lines must ask for the same element length, or the shared
        // lines' divisions would not match a grid.
        const double own = r->get_Sit_Delka();
        for (int k = 0; k < region_count && candidate; ++k) {
          I2DGenOblast* other = RegionAt(data, k);
          const int n = other->get_Lines_Count();
          bool shares = false;
          for (int a = 0; a < n && !shares; ++a) {
            const int line = other->get_Lines_Data(a);
            for (int b = 0; b < 4; ++b)
              if (r->get_Lines_Data(b) == line) shares = true;
          }
          if (shares && other->get_Sit_Delka() != own) candidate = false;
        }
      }
      rec.candidate = candidate;

      const double area = OutlineArea(r, scale);
      rec.area = area;
      if (rec.kind == kKindTriangles) {
        rec.estimate = CeilCount(area / (0.433 * rec.h * rec.h));
        rec.estimate2 = rec.estimate / 2;
      } else {
        rec.estimate = rec.estimate2 = CeilCount(area / (rec.h * rec.h));
      }
      record_of_index[i] = static_cast<int>(model.regions.size());
      model.regions.push_back(std::move(rec));
    } else {
      RegionRecord rec;
      rec.number = static_cast<int>(model.holes.size()) + 1;
      AppendLines(r, line_count, model.hole_lines, rec);
      const int parent = RegionIndex(r->get_ParentRegion(), region_count);
      if (parent >= 0) {
        I2DGenOblast* p = RegionAt(data, parent);
        rec.kind = p->get_TypSite() + 1;
        rec.h = p->get_Sit_Delka() * scale;
      }
      rec.area = OutlineArea(r, scale);
      hole_parents.emplace_back(static_cast<int>(model.holes.size()), parent);
      model.holes.push_back(std::move(rec));
    }
  }
  for (const auto& [hole, parent] : hole_parents)
    if (parent >= 0 && record_of_index[parent] >= 0)
      model.regions[record_of_index[parent]].holes.push_back(hole);

  // 5. Regions, second pass: a macro-element inside another is also a hole of the outer one.
  for (int i = 0; i < region_count; ++i) {
    if (record_of_index[i] < 0) continue;
    I2DGenOblast* r = RegionAt(data, i);
    const int inner = r->get_InnerRegions_Count();
    for (int k = 0; k < inner; ++k) {
      const int j = RegionIndex(r->get_InnerRegions_Data(k), region_count);
      if (j < 0 || record_of_index[j] < 0) continue;
      RegionRecord& outer = model.regions[record_of_index[i]];
      RegionRecord rec;
      rec.number = static_cast<int>(model.holes.size()) + 1;
      AppendLines(RegionAt(data, j), line_count, model.hole_lines, rec);
      rec.kind = outer.kind;
      rec.h = outer.h;
      rec.area = OutlineArea(RegionAt(data, j), scale);
      outer.holes.push_back(static_cast<int>(model.holes.size()));
      model.holes.push_back(std::move(rec));
    }
  }
  return 0;
}

}  // namespace velt::meshgen
