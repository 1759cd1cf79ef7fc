#include "BrenzoZ_DediraPrvky.h"

#include "BrenzoZ_Dlg_1DediraPrvek.h"
#include "Brenzo_Base.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "Brenzo_RunDim.h"
#include "Brenzo_SupportDraw.h"
#include "FClasses.h"
#include "FConst.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QL_Units.h"
#include "RCHooks.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velt::brenzo {

namespace {

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_DediraPrvky::StaticClass());
  return true;
}();

constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kLime = 0x00FF00;
constexpr TColor kRed = 0x0000FF;

// The stroke of a contact beside its beam, and of the contact of a beam switched off in the stage.
constexpr std::int32_t kContactStyle = 4;
constexpr std::int32_t kInactiveContactStyle = 1;

// The unit direction of the line at its start and at its end (the chord's for an arc).
bool EndDirections(const TBrenzo_LinieBase& Line, TXYPt& A, TXYPt& B, TXYPt& Along) {
  A = ExaggeratedPoint(Line.GetStartPoint());
  B = ExaggeratedPoint(Line.GetEndPoint());
  const double l = std::hypot(B.X - A.X, B.Y - A.Y);
  if (!(l > 1e-10)) return false;
  Along = TXYPt{(B.X - A.X) / l, (B.Y - A.Y) / l};
  return true;
}

// The four warming values at the faces and ends of a beam, and their diagram: arrows across the
// beam from each end, left face (the first two values) to the left, as long as TemperatureArrows
// says.
void DrawBeamWarming(TWorld& W, const TBrenzo_DediraPrvek& Beam, const double Lengths[4], bool Values,
                     bool Diagram, TColor Colour) {
  TXYPt a, b, along;
  if (Beam.GeometrickyTyp == TBrenzo_LinieBase::kKruznice || !EndDirections(Beam, a, b, along)) return;
  const TXYPt left{-along.Y, along.X};
  const double mm = W.MMToWorld(1.0);
  const TXYPt ends[4] = {a, b, a, b};
  const double sides[4] = {1, 1, -1, -1};
  const double temps[4] = {Beam.T1Zac, Beam.T1Kon, Beam.T2Zac, Beam.T2Kon};
  W.SetPenColor(Colour);
  W.SetPenStyle(psSolid);
  W.SetPenWidth(TUnitsValue{0.1, unMM});
  if (Diagram) {
    for (int k = 0; k < 4; ++k) {
      const double len = std::fabs(Lengths[k]) * 0.2 * mm;  // 10 paper units give 2 mm
      if (len <= 0) continue;
      const TXYPt tip{ends[k].X + sides[k] * left.X * len, ends[k].Y + sides[k] * left.Y * len};
      W.LineXY(dfPen, ends[k], tip, false);
    }
    for (int side = 0; side < 2; ++side) {
      const int s = side * 2;
      const double la = std::fabs(Lengths[s]) * 0.2 * mm, lb = std::fabs(Lengths[s + 1]) * 0.2 * mm;
      const TXYPt pa{a.X + sides[s] * left.X * la, a.Y + sides[s] * left.Y * la};
      const TXYPt pb{b.X + sides[s] * left.X * lb, b.Y + sides[s] * left.Y * lb};
      if (la > 0 || lb > 0) W.LineXY(dfPen, pa, pb, false);
    }
  }
  if (Values) {
    W.SetTextFontColor(Colour);
    W.SetTextHeight(TUnitsValue{3.5, unMM});
    W.SetTextAngle(0);
    W.SetTextAlign(TextAlign(1, 2));
    for (int k = 0; k < 4; ++k) {
      const double off = 4.0 * mm;
      const TXYPt p{ends[k].X + sides[k] * left.X * off, ends[k].Y + sides[k] * left.Y * off};
      W.Text(WorldPt(p), TemperatureText(temps[k]), false);
    }
  }
}

}  // namespace

namespace {

std::string UnitOr(int Quantity, const char* Fallback) {
  const std::string name = QuantityUnit(Quantity);
  return name.empty() ? Fallback : name;
}

}  // namespace

QString BeamAreaUnit() {
  const std::string length = UnitOr(velt::ql_unit::kMainLength, "m");
  return QString::fromStdString("[" + UnitOr(velt::ql_unit::kArea, "m2") + "/" + length + "]");
}

QString BeamInertiaUnit() {
  const std::string length = UnitOr(velt::ql_unit::kMainLength, "m");
  return QString::fromStdString("[" + UnitOr(velt::ql_unit::kSecondMoment, "m4") + "/" + length + "]");
}

// --- Layer ---------------------------------------------------------------------------------------

TLayer_DediraPrvky::TLayer_DediraPrvky(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoPickedItems(Adapter), Settings(std::make_unique<TNastaveniDediraPrvky>()) {
  (void)unitStarted;
  SetItemClass(icDontCare);
}

void TLayer_DediraPrvky::BeforeHostAddMode() {
  if (TCustomGDEAdmin* admin = GetAdmin()) {
    admin->SetEntryLinieKind(lkLine);
    admin->SetEntryLinieMethod(lmSelectOnly);
  }
}

TBrenzo_DediraPrvekList* TLayer_DediraPrvky::GetBeamList() const {
  if (Regime < 0 || Regime > 3) RaiseInternalError(kDediraPrvkyFrameUnit, 11);
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  if (!stage) return nullptr;
  return Regime == 0 || Regime == 2 ? stage->Dediray.get() : stage->DediraySit.get();
}

TBrenzo_KontaktList* TLayer_DediraPrvky::GetContactList() const {
  if (Regime < 0 || Regime > 3) RaiseInternalError(kDediraPrvkyFrameUnit, 12);
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  if (!stage) return nullptr;
  return Regime == 0 || Regime == 2 ? stage->Kontakty.get() : stage->KontaktySit.get();
}

std::int32_t TLayer_DediraPrvky::ItemTotal() const {
  const TBrenzo_DediraPrvekList* list = GetBeamList();
  return list ? list->GetCount() : 0;
}

TBrenzo_DediraPrvek* TLayer_DediraPrvky::Beam(std::int32_t Item) const {
  if (Item < 0 || Item >= ItemTotal()) return nullptr;
  TBrenzo_DediraPrvekList* list = GetBeamList();
  return list->GetItem(list->GetBaseIndex() + Item);
}

std::uint8_t TLayer_DediraPrvky::ItemFlags(std::int32_t Item) const {
  const TBrenzo_DediraPrvek* b = Beam(Item);
  return b ? b->PriznakyNosniku : 0;
}

void TLayer_DediraPrvky::SetItemFlags(std::int32_t Item, std::uint8_t Flags) {
  if (TBrenzo_DediraPrvek* b = Beam(Item)) b->PriznakyNosniku = Flags;
}

std::int32_t TLayer_DediraPrvky::GetItemCount() { return Document ? ItemTotal() : 0; }

bool TLayer_DediraPrvky::ContactShown(const TBrenzo_DediraPrvek& Beam, std::int32_t Side) const {
  switch (Regime) {
    case 2: return true;
    case 1:
    case 3: {
      const TBrenzoFaze* stage = Document->GetCurrentStage();
      if (!stage) return false;
      std::string text;
      std::int32_t code = 0;
      stage->CheckDediraSit(Beam, Side, text, code);
      return text.empty();
    }
    default: return Document->HasRegionOnSide(Beam, Side);
  }
}

void TLayer_DediraPrvky::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TBrenzo_DediraPrvek* beam = Beam(Item);
  if (!beam) return;
  if (beam->GeometrickyTyp < TBrenzo_LinieBase::kUsecka || beam->GeometrickyTyp > TBrenzo_LinieBase::kKruznice)
    RaiseInternalError(kDediraPrvkyFrameUnit, 4);
  const TNastaveniDediraPrvky& s = *Settings;
  const bool overview = DrawingSettingsModeActive();
  const bool shown = Active() || overview;
  // The colours of the beam's state; an inactive layer draws everything thin and silver.
  bool replace = false;
  TColor replacement = 0, fill = static_cast<TColor>(s.BarvaVyplne);
  if (shown && !overview && (beam->PriznakyNosniku & kItemSelect)) {
    replace = true;
    replacement = kLime;
    fill = kSilver;
  } else if (shown && !overview && (beam->PriznakyNosniku & kItemToDelete)) {
    replace = true;
    replacement = kRed;
    fill = kSilver;
  } else if (!shown) {
    replace = true;
    replacement = kSilver;
    fill = kSilver;
  }
  const auto colour = [&](std::int32_t Own) { return replace ? replacement : static_cast<TColor>(Own); };
  std::uint8_t parts = 0;
  if (IsDrawn(s.KreslitZnacky)) parts |= 1;
  if (shown && IsDrawn(s.KreslitPopis)) parts |= 4;
  if (shown && IsDrawn(s.KreslitCisla)) parts |= 2;
  if (!IsDrawn(s.KreslitDediray)) return;

  const TColor beamColour = colour(s.BarvaDediray);
  World->SetPenColor(beamColour);
  World->SetTextFontColor(beamColour);
  World->SetBrushColor(fill);
  World->SetBrushStyle(bsSolid);
  // The outline band, dotted for a stage beam switched off in the stage.
  std::vector<TXYPt> band;
  double depth = 0;
  if (IsDrawn(s.KreslitObrys) && beam->SectionDepth(depth) && BeamOutlinePolygon(*beam, depth, band) &&
      !band.empty()) {
    const bool dotted = (Regime == 1 || Regime == 3) && !beam->Aktivni;
    World->SetPenColor(colour(s.BarvaObrysu));
    World->SetPenWidth(TUnitsValue{0.1, unMM});
    World->SetPenStyle(dotted ? psDot : psSolid);
    World->PolygonPts(IsDrawn(s.KreslitVypln) ? (dfPen | dfBrush) : dfPen, band, false);
    World->SetPenStyle(psSolid);
    World->SetPenColor(beamColour);
  }
  // The axis with its end points.
  const bool focus = beam->PriznakyNosniku & kItemFocus, selected = beam->PriznakyNosniku & kItemSelect;
  World->SetPenWidth(TUnitsValue{!shown ? 0.1 : Active() && selected ? 0.8 : Active() && focus ? 0.6 : 0.2, unMM});
  const TSymbolColors symbols = MakeSymbolColors4(colour(s.BarvaZnacky), colour(s.BarvaPopisu), beamColour,
                                                  colour(s.BarvaCisla));
  DrawLineWithEnds(*World, *beam, parts, symbols, kDediraPrvkyFrameUnit, 4);
  if (beam->GeometrickyTyp != TBrenzo_LinieBase::kKruznice && IsDrawn(s.KreslitZacatek))
    DrawLineDirectionArrow(*World, *beam, colour(s.BarvaZacatku));
  World->SetPenWidth(TUnitsValue{0.1, unMM});
  if (IsDrawn(s.KreslitUlozeni)) DrawBeamHinges(*World, *beam, colour(s.BarvaUlozeni));
  if ((Regime == 1 || Regime == 2) && IsDrawn(s.KreslitOtepleni) && beam->Teplota) {
    double lengths[4] = {};
    const TBrenzo_DediraPrvekList* list = GetBeamList();
    list->TemperatureArrows(list->GetBaseIndex() + Item, lengths);
    DrawBeamWarming(*World, *beam, lengths, IsDrawn(s.KreslitHodnotyOtepleni), IsDrawn(s.KreslitPrubehOtepleni),
                    colour(s.BarvaOtepleni));
  }
  // The contacts 1 mm on paper beside the axis.
  World->SetPenColor(beamColour);
  for (std::int32_t side : {1, 0}) {
    const bool on = side == 1 ? beam->KontaktVlevo : beam->KontaktVpravo;
    if (!on || !ContactShown(*beam, side)) continue;
    World->SetPenWidth(TUnitsValue{0.35, unMM});
    const bool inactive = Regime == 1 && !beam->Aktivni;
    TLine& style = SharedLineStyle(inactive ? kInactiveContactStyle : kContactStyle);
    DrawOffsetLine(*World, *beam, &style, (side == 1 ? 1.0 : -1.0) / NasobitelVysky());
  }
  // The results: with the stress analysis shown while nothing is being entered or dragged (the
  // world's drag state), or in the design for the selected beams.
  const TBrenzoFaze* stage = Document->GetCurrentStage();
  const bool computed = stage && stage->Vysledky && stage->Vysledky->IsComputed() && beam->Vysledky[0] &&
                        beam->Vysledky[0]->GetCount() > 0;
  if (computed && ((ResultsKind == 0 && !World->Simplified()) || (Regime == 3 && (beam->PriznakyNosniku & kItemSelect))))
    DrawResults(*World, *beam);
  World->SetPenWidth(TUnitsValue{0.1, unMM});
  World->SetPenStyle(psSolid);
}

void TLayer_DediraPrvky::DrawResults(TWorld& World, const TBrenzo_DediraPrvek& Beam) {
  const auto* settings = dynamic_cast<const TBrenzoNastaveniKresby*>(Document->NastaveniKresby.get());
  const TBrenzo_DediraPrvekList* beams = GetBeamList();
  if (!settings || !beams) return;
  const TDiagramStyle style = DiagramStyleFromSettings(*settings);
  const double size = settings->ZkresleniPrubehu;
  // The node displacements of the stage's stress analysis [mm], by mesh node.
  const TQMKVysledky& results = *Document->GetCurrentStage()->Vysledky;
  const std::vector<double>& dx = results.GetQuantity(0).Values;
  const std::vector<double>& dz = results.GetQuantity(1).Values;
  const std::vector<TXYPt>& nodes = Document->GetSitData()->MeshNodes;
  if (settings->DeformovanaSit) {
    // On the deformed mesh the beam's elements between their displaced nodes.
    if (!settings->KreslitDeformDediray) return;
    const auto displaced = [&](std::int32_t N, TXYPt& P) {
      if (N < 0 || static_cast<std::size_t>(N) >= nodes.size() || static_cast<std::size_t>(N) >= dx.size() ||
          static_cast<std::size_t>(N) >= dz.size())
        return false;
      const std::size_t n = static_cast<std::size_t>(N);
      P = ExaggeratedPoint(TXYPt{nodes[n].X + dx[n] * settings->NasobekZkresleni,
                                 nodes[n].Y + dz[n] * settings->NasobekZkresleni});
      return true;
    };
    World.SetPenColor(static_cast<TColor>(settings->BarvaDeformDediray));
    World.SetBrushColor(static_cast<TColor>(Settings->BarvaVyplne));
    World.SetPenWidth(TUnitsValue{0.1, unMM});
    const TDataVector& records = *Beam.Vysledky[0];
    for (std::int32_t i = records.GetBaseIndex(); i <= records.GetLastIndex(); ++i) {
      const auto* r = static_cast<const TBrenzoVysledekPrvku*>(records.GetItem(i));
      TXYPt a, b;
      if (displaced(r->UzelZac, a) && displaced(r->UzelKon, b)) World.LineXY(dfPen, a, b, false);
    }
    return;
  }
  // The deformed beam across the undeformed one, a third of the diagram size for the largest
  // displacement over the beams.
  if (settings->KreslitDeformaceDedirau) {
    const auto meshLines = [](const TBrenzo_DediraPrvek& B) {
      std::vector<const fem::TQMKLinie*> out;
      for (std::int32_t j = 0; B.KorigUseky && j < B.KorigUseky->GetCount(); ++j)
        out.push_back(static_cast<const fem::TQMKLinie*>(B.KorigUseky->GetItem(j)));
      return out;
    };
    double max = 0;
    for (std::int32_t i = 0; i < beams->GetCount(); ++i)
      for (const fem::TQMKLinie* line : meshLines(*beams->GetItem(i)))
        max = std::max(max, MaxBeamDisplacement(*line, *Document, dx, dz));
    for (const fem::TQMKLinie* line : meshLines(Beam))
      DrawBeamDisplacements(World, *line, *Document, dx, dz, size / 3, max, style,
                            static_cast<TColor>(settings->BarvaDeformaceDedirau));
  }
  // The element records hold the moment, the normal force and the shear force in this order.
  const std::pair<bool, std::int32_t> forces[3] = {
      {settings->KreslitOhybMoment != 0, 1}, {settings->KreslitNormSila != 0, 2}, {settings->KreslitPosSila != 0, 3}};
  for (const auto& [on, q] : forces)
    if (on) DrawLineResultDiagram(World, Beam, q, 0, style, size, MaxBeamResult(0, q, *beams));
  // Contact stresses (4 shear, 5 normal) on the side contacts drawn, against the beams' and the
  // contacts' largest.
  const TBrenzo_KontaktList* contacts = GetContactList();
  const std::pair<bool, std::int32_t> stresses[2] = {{settings->KreslitSmykNap != 0, 4},
                                                     {settings->KreslitNormNap != 0, 5}};
  for (const auto& [on, q] : stresses) {
    if (!on) continue;
    const double max = std::max(MaxBeamResult(0, q, *beams), contacts ? MaxContactResult(0, q - 3, *contacts) : 0.0);
    for (std::int32_t side : {1, 0}) {
      const TBrenzo_Kontakt* contact = side == 1 ? Beam.ParametryVlevo.get() : Beam.ParametryVpravo.get();
      const bool drawn = side == 1 ? Beam.KontaktVlevo : Beam.KontaktVpravo;
      if (contact && drawn && ContactShown(Beam, side)) DrawLineResultDiagram(World, *contact, q, 0, style, size, max);
    }
  }
}

bool TLayer_DediraPrvky::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  const TBrenzo_DediraPrvek* beam = Beam(Item);
  if (Active() && beam && beam->HitTest(RemoveHeightExaggeration(Pt), World->MMToWorld(3.0))) return true;
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

TXYRect TLayer_DediraPrvky::GetItemRect(TWorld* World, std::int32_t Item) {
  const TBrenzo_DediraPrvek* beam = Beam(Item);
  if (!beam) return TXYRect{0, 0, 0, 0};
  const TXYRect own = LineItemRect(*World, *beam);
  double depth = 0;
  const double h = beam->SectionDepth(depth) ? std::max(0.0, depth) : 0.0;
  return TXYRect{own.X1 - h, own.Y1 - h, own.X2 + h, own.Y2 + h};
}

bool TLayer_DediraPrvky::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                        TShiftState Shift, TXYPt Pt) {
  auto* panel = static_cast<TSubForm_DediraPrvky*>(Panel);
  if (panel && Item >= 0 && Item < panel->RowCount()) {
    if (panel->Regime < 0 || panel->Regime > 3) RaiseInternalError(kDediraPrvkyFrameUnit, 6);
    if (panel->Regime == 2) {
      const bool selected = !list_grid::Selected(panel->Grid(), Item);
      list_grid::SetSelected(panel->Grid(), Item, selected);
      const std::uint8_t f = ItemFlags(Item);
      ChangeFlags(Item, selected ? (f | kItemSelect) : (f & ~kItemSelect));
      panel->UpdateButtons();
    }
  }
  return TLayer_BrenzoPickedItems::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_DediraPrvky::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                           TShiftState Shift, TXYPt Pt) {
  auto* panel = static_cast<TSubForm_DediraPrvky*>(Panel);
  if (!panel) return true;
  if (panel->Regime < 0 || panel->Regime > 3) RaiseInternalError(kDediraPrvkyFrameUnit, 7);
  if (panel->Regime == 2) return true;
  return TLayer_BrenzoPickedItems::ItemMouseDblClick(Root, Item, Button, Shift, Pt);
}

void TLayer_DediraPrvky::EdgeClick(std::int32_t Item) {
  auto* edges = dynamic_cast<TLayer_Hrany*>(PickLayer);
  if (!Document || !edges) return;
  const TBrenzo_LinieBase* edge = edges->Edge(Item);
  if (!edge) return;
  IO_Linie_Rec line;
  IO_DediraPrvek_Rec record;
  DediraPrvekToRecord(record, line, nullptr, false, false, Document);
  // The picked edge is found among the interface segments and free lines; a failed search says so.
  if (!PickLine(edge->GetStartPoint(), edge->GetEndPoint(), Item, *Document, line) || !Panel) return;
  Document->SortTopologyShown(true);
  TBrenzo_DediraPrvek probe(Document);
  RecordToDediraPrvek(record, line, probe, true);
  std::string text;
  if (TBrenzoFaze* stage = Document->GetCurrentStage()) stage->CheckDedira(probe, -1, text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return;
  }
  ExecuteNewDediraPrvekOnEdge(record, line, static_cast<TSubForm_DediraPrvky*>(Panel));
  Panel->UpdateButtons();
}

// --- Panel ---------------------------------------------------------------------------------------

namespace {

TPanelTexts DediraPrvkyTexts() {
  TPanelTexts t;
  t.Name = QStringLiteral("Nosníkové prvky");
  t.ItemLabel = QStringLiteral(" Nosníky: ");
  t.ButtonPrefix = QStringLiteral("TB_DediraPrvek");
  t.GridName = QStringLiteral("CG_DediraPrvky");
  t.AskOne = "Chcete odstranit nosníkový prvek č.: ";
  t.AskMany = "Opravdu odstranit všechny vybrané nosníkové prvky (aktuální počet: %d z %d)";
  t.BadRow = "Pozice pro zrušení nosníkového prvku v řádku není správně nastavena\rKončím odstranění nosníkového prvku.";
  return t;
}

// The headers of the area and second moment per metre run, named by the unit settings (with the
// index markup of the headers: "A [m\^2\-/m]", "I\_y\- [m\^4\-/m]").
QString AreaCaption() {
  const QString length = QString::fromStdString(UnitOr(velt::ql_unit::kMainLength, "m"));
  return QStringLiteral("A [%1/%2]").arg(QString::fromStdString(RaisedUnit(velt::ql_unit::kArea, "m2", true)), length);
}
QString InertiaCaption() {
  const QString length = QString::fromStdString(UnitOr(velt::ql_unit::kMainLength, "m"));
  return QStringLiteral("I\\_y\\- [%1/%2]")
      .arg(QString::fromStdString(RaisedUnit(velt::ql_unit::kSecondMoment, "m4", true)), length);
}

// An end condition as the beam between its ends: a stroke at a fixed end, a small circle at a
// hinge, black on a clear ground, as the dialog's list draws them.
QImage UlozeniPicture(std::int32_t Code) {
  QImage image(54, 14, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  const bool hingeStart = Code == 1 || Code == 3, hingeEnd = Code == 2 || Code == 3;
  const int y = 7, x1 = 6, x2 = 47;
  p.drawLine(x1 + (hingeStart ? 4 : 0), y, x2 - (hingeEnd ? 4 : 0), y);
  for (const auto& [x, hinge] : {std::pair{x1, hingeStart}, std::pair{x2, hingeEnd}}) {
    if (hinge)
      p.drawEllipse(QPoint(x, y), 4, 4);
    else
      p.drawLine(x, y - 4, x, y + 4);
  }
  return image;
}

std::vector<list_grid::TColumnDef> DediraPrvkyColumns() {
  using C = list_grid::TColumnDef;
  return {{QStringLiteral("Aktivní"), QString(), 50, C::kCentredLabel},
          {QStringLiteral("Změna"), QStringLiteral("param."), 50, C::kCentredLabel},
          {QStringLiteral("Typ prvku"), QString(), 150, C::kKindList, 0,
           {QStringLiteral("Obdélníkový nosník"), QStringLiteral("Pilotová stěna"), QStringLiteral("Štětovnice"),
            QStringLiteral("Ocelový I-průřez"), QStringLiteral("Vlastní zadání A,I,E,G")}},
          {QStringLiteral("Materiál"), QString(), 150, C::kLabel},
          // Areas and second moments per metre of the model, named by the unit settings.
          {QStringLiteral("Parametry průřezu"), AreaCaption(), 80, C::kQuantity, velt::ql_unit::kArea},
          {QString(), InertiaCaption(), 90, C::kQuantity, velt::ql_unit::kSecondMoment},
          {QStringLiteral("Vlastní"), QStringLiteral("tíha"), 50, C::kCheck},
          {QStringLiteral("Uložení"), QString(), 60, C::kPicture}};
}

}  // namespace

TSubForm_DediraPrvky::TSubForm_DediraPrvky(QWidget* Parent)
    : TSubForm_BrenzoItems(Parent, DediraPrvkyTexts(), DediraPrvkyColumns()) {
  setObjectName(QStringLiteral("TSubForm_DediraPrvky"));
  for (std::int32_t code = 0; code < 4; ++code) UlozeniPictures[static_cast<std::size_t>(code)] = UlozeniPicture(code);
  list_grid::Widget(Grid())->setFixedWidth(700);
  list_grid::SpanHeader(Grid(), 0, QStringLiteral("Aktivní"), 1);
  list_grid::SpanHeader(Grid(), 1, QStringLiteral("Změna"), 1);
  list_grid::SpanHeader(Grid(), 2, QStringLiteral("Typ prvku"), 1);
  list_grid::SpanHeader(Grid(), 3, QStringLiteral("Materiál"), 1);
  list_grid::SpanHeader(Grid(), 4, QStringLiteral("Parametry průřezu"), 2);
  list_grid::SpanHeader(Grid(), 6, QStringLiteral("Vlastní"), 1);
  list_grid::SpanHeader(Grid(), 7, QStringLiteral("Uložení"), 1);
  AddEditSelectedButton();

  // The design panel of the beam design, in the place of the buttons.
  PN_Dimenzace = new QWidget(this);
  PN_Dimenzace->setObjectName(QStringLiteral("PN_Dimenzace"));
  PN_Dimenzace->setFixedWidth(220);
  auto* layout = new QVBoxLayout(PN_Dimenzace);
  L_Info = new QLabel(PN_Dimenzace);
  L_Info->setObjectName(QStringLiteral("L_Info"));
  L_Info->setWordWrap(true);
  BB_Dimenzace = new QPushButton(QStringLiteral("Dimenzace"), PN_Dimenzace);
  BB_Dimenzace->setObjectName(QStringLiteral("BB_Dimenzace"));
  layout->addWidget(L_Info);
  layout->addWidget(BB_Dimenzace);
  layout->addStretch(1);
  // Beside the table, after the button panel.
  if (auto* box = qobject_cast<QVBoxLayout*>(this->layout()))
    if (auto* line = qobject_cast<QHBoxLayout*>(box->itemAt(1)->layout())) line->insertWidget(2, PN_Dimenzace);
  PN_Dimenzace->hide();
  connect(BB_Dimenzace, &QPushButton::clicked, this, [this] { BB_DimenzaceClick(); });
  setMinimumWidth(700 + 130);
  UpdateButtons();
}

void TSubForm_DediraPrvky::SetRegime(std::int32_t ARegime) {
  Regime = ARegime;
  const bool stage = Regime == 1 || Regime == 2;
  list_grid::SetColumnVisible(Grid(), 0, stage);
  list_grid::SetColumnVisible(Grid(), 1, stage);
}

bool TSubForm_DediraPrvky::StageAnalysed() const {
  const TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  return stage && stage->Vysledky && stage->Vysledky->IsComputed();
}

void TSubForm_DediraPrvky::UpdateButtons() {
  const bool rows = RowCount() > 0;
  const std::int32_t selected = list_grid::SelectedCount(Grid());
  switch (Regime) {
    case 0:
    case 1:
    case 3: {
      PN_Butt->show();
      TP_Edit->show();
      if (PN_Dimenzace) PN_Dimenzace->hide();
      const bool topology = Regime != 1;
      BB_Pridat->setEnabled(topology);
      BB_Editovat->setEnabled(rows);
      if (BB_EditovatVybr) BB_EditovatVybr->setEnabled(rows && selected > 0);
      BB_Odstranit->setEnabled(rows && topology);
      TB_Add->setEnabled(BB_Pridat->isEnabled());
      TB_Edit->setEnabled(BB_Editovat->isEnabled());
      TB_Del->setEnabled(BB_Odstranit->isEnabled());
      break;
    }
    case 2: {
      PN_Butt->hide();
      TP_Edit->hide();
      if (!PN_Dimenzace) return;
      PN_Dimenzace->show();
      UpdateInfo();
      bool anyActive = false;
      for (std::int32_t i = 0; Layer && i < Layer->ItemTotal(); ++i)
        anyActive = anyActive || BeamLayer()->Beam(i)->Aktivni;
      BB_Dimenzace->setEnabled(StageAnalysed() && anyActive && selected > 0);
      break;
    }
    default: RaiseInternalError(kDediraPrvkyFrameUnit, 5);
  }
}

void TSubForm_DediraPrvky::UpdateInfo() {
  if (!L_Info) return;
  if (!StageAnalysed()) {
    L_Info->setStyleSheet(QStringLiteral("color: red"));
    L_Info->setText(QStringLiteral("Nebyl proveden výpočet!"));
    return;
  }
  L_Info->setStyleSheet(QStringLiteral("color: black"));
  const std::int32_t n = Layer ? Layer->ItemTotal() : 0;
  if (n == 0) {
    L_Info->setText(QStringLiteral("Není zadán žádný nosník."));
    return;
  }
  bool anyActive = false;
  for (std::int32_t i = 0; i < n; ++i) anyActive = anyActive || BeamLayer()->Beam(i)->Aktivni;
  const std::int32_t selected = list_grid::SelectedCount(Grid());
  if (!anyActive)
    L_Info->setText(QStringLiteral("Žádný nosník není aktivní."));
  else if (selected > 0)
    L_Info->setText(QStringLiteral("Počet vybraných nosníků: %1").arg(selected));
  else
    L_Info->setText(QStringLiteral("Není vybrán žádný nosník."));
}

void TSubForm_DediraPrvky::BB_DimenzaceClick() {
  if (!Document || !Layer) return;
  for (std::int32_t row = 0; row < RowCount() && row < Layer->ItemTotal(); ++row) {
    if (!list_grid::Selected(Grid(), row)) continue;
    const TBrenzo_DediraPrvek* beam = BeamLayer()->Beam(row);
    if (!beam->Aktivni) {
      AppMessageDlg("Dimenzovat lze pouze aktivní nosníky!\rOpravte zadání!", mkError, mbOK, 0, -1);
      return;
    }
    if (beam->TypPrurezu != TBrenzo_DediraPrvek::kObdelnik) {
      AppMessageDlg("Dimenzovat lze pouze betonový obdélníkový průřez!\rOpravte zadání!", mkError, mbOK, 0, -1);
      return;
    }
  }
  velt::fem::RunConcreteDesign(*Document, false);
}

list_grid::TCellValue TSubForm_DediraPrvky::ReadCell(std::int32_t Row, std::int32_t Column) const {
  if (Column < 0 || Column > 7) RaiseInternalError(kDediraPrvkyFrameUnit, 2);
  list_grid::TCellValue v;
  const TBrenzo_DediraPrvek* beam = BeamLayer() ? BeamLayer()->Beam(Row) : nullptr;
  if (!beam) return v;
  const auto yesNo = [](bool Yes) { return Yes ? QStringLiteral("ANO") : QStringLiteral("NE"); };
  switch (Column) {
    case 0: v.Text = yesNo(beam->Aktivni); break;
    case 1: v.Text = yesNo(beam->Zmena); break;
    case 2:
      v.Type = list_grid::TCellValue::kKind;
      v.Item = beam->TypPrurezu;
      break;
    case 3: {
      std::string name;
      if (beam->TypPrurezu != TBrenzo_DediraPrvek::kVlastni)
        if (auto material = beam->MaterialBase(); material && com::FAILED(material->GetName(&name))) name.clear();
      v.Text = QString::fromStdString(name);
      break;
    }
    case 4:
    case 5:
      v.Type = list_grid::TCellValue::kNumber;
      v.Number = Column == 4 ? beam->GetStiffness().A : beam->GetStiffness().I;
      break;
    case 6:
      v.Type = list_grid::TCellValue::kCheck;
      v.Checked = beam->VlastniTiha;
      break;
    default:
      if (beam->Ulozeni < 0 || beam->Ulozeni > 3) RaiseInternalError(kDediraPrvkyFrameUnit, 14);
      v.Type = list_grid::TCellValue::kPicture;
      v.Picture = &UlozeniPictures[static_cast<std::size_t>(beam->Ulozeni)];
      // The symbol stays beside the picture for whoever reads the table's text.
      v.Text = QString::fromStdString(TBrenzo_DediraPrvek::UlozeniSymbol(beam->Ulozeni));
  }
  return v;
}

void TSubForm_DediraPrvky::DeleteItem(std::int32_t Row, bool) {
  if (TBrenzoFaze* stage = Document->GetCurrentStage()) stage->DeleteDedira(stage->Dediray->GetBaseIndex() + Row);
}

void TSubForm_DediraPrvky::ExecuteNew(std::int32_t FromRow) {
  if (Regime != 0 && Regime != 3) return;
  IO_Linie_Rec line;
  IO_DediraPrvek_Rec record;
  const TBrenzo_DediraPrvek* from = BeamLayer() ? BeamLayer()->Beam(FromRow) : nullptr;
  DediraPrvekToRecord(record, line, from, false, true, Document);
  // Without a beam to take the placement from, a model with free lines offers the one drawn last
  // (a lining's circle), not the terrain.
  if (!from && Document && Document->VolneLinie && Document->VolneLinie->GetCount() > 0) {
    LineToRecord(*Document->VolneLinie, Document->VolneLinie->GetLastIndex(), line);
    line.CelaNaVolne = true;
  }
  ExecuteNewDediraPrvek(record, line, this);
}

void TSubForm_DediraPrvky::ExecuteEdit(std::int32_t Row) {
  if (Regime == 2 || Row < 0 || Row >= RowCount()) return;
  ExecuteEditDediraPrvek(this, Row);
}

void TSubForm_DediraPrvky::ExecuteEditSelected(std::int32_t Row) {
  if (Regime == 2) return;
  ExecuteEditSelectedDediraPrvky(this, Row);
}

}  // namespace velt::brenzo
