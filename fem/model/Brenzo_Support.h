#pragma once
// The renumbering of references after a free point, a free line, an interface or an interface
// point was deleted or inserted. Every reference of the model is an index, so the document runs
// these on each list concerned, in the order of its deletion cascades; the objects standing on
// what is deleted have been deleted before.
//
// An end of a line refers to an interface point when its flag (`Bod1Volny`, `Bod2Volny`) is clear,
// to a free point when it is set on a free line or on a line that carries a copy of its free
// line's references (`Volna`), and otherwise to the end of free line `IndexLinie`. Ends placed on
// mesh nodes by the topology correction (`KorigTopo`) refer to none of these. Lines whose
// references changed refresh their own end records (`RefreshEndRecords`).

#include <cstdint>

class TBrenzo_LinieBaseList;
class TBrenzoPodepreniList;
class TBrenzo_ZahusUzluList;

void RenumberAfterInterfacePointDelete(TBrenzo_LinieBaseList& List, std::int32_t Interface, std::int32_t Point);
// A line whose two ends lie on points of this interface and whose end is the inserted index keeps
// its indices.
void RenumberAfterInterfacePointInsert(TBrenzo_LinieBaseList& List, std::int32_t Interface, std::int32_t Point);
void RenumberAfterInterfaceDelete(TBrenzo_LinieBaseList& List, std::int32_t Interface);
void RenumberAfterInterfaceInsert(TBrenzo_LinieBaseList& List, std::int32_t Interface);
void RenumberAfterFreePointDelete(TBrenzo_LinieBaseList& List, std::int32_t Point);
void RenumberAfterFreeLineDelete(TBrenzo_LinieBaseList& List, std::int32_t Line);

// The same for the point objects that sit on a free point or an interface point.
void RenumberPointSupportsAfterFreePointDelete(TBrenzoPodepreniList& List, std::int32_t Point);
void RenumberDensificationPointsAfterFreePointDelete(TBrenzo_ZahusUzluList& List, std::int32_t Point);
void RenumberAfterInterfacePointDelete(TBrenzoPodepreniList& List, std::int32_t Interface, std::int32_t Point);
void RenumberAfterInterfacePointInsert(TBrenzoPodepreniList& List, std::int32_t Interface, std::int32_t Point);
void RenumberAfterInterfaceDelete(TBrenzoPodepreniList& List, std::int32_t Interface);
void RenumberAfterInterfaceInsert(TBrenzoPodepreniList& List, std::int32_t Interface);
void RenumberAfterInterfacePointDelete(TBrenzo_ZahusUzluList& List, std::int32_t Interface, std::int32_t Point);
void RenumberAfterInterfacePointInsert(TBrenzo_ZahusUzluList& List, std::int32_t Interface, std::int32_t Point);
void RenumberAfterInterfaceDelete(TBrenzo_ZahusUzluList& List, std::int32_t Interface);
void RenumberAfterInterfaceInsert(TBrenzo_ZahusUzluList& List, std::int32_t Interface);
