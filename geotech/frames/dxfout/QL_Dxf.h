#pragma once
// The DXF output of a cross-section stage: the stage's water, soil regions, interfaces, anchors and
// slip surface, each on a layer of its own, read from the model (not from the screen picture)
// and written through the DXF writer component. Coordinates pass unchanged: x and y are the
// model's, z is 0.
//
// The program modules of the cross-section programs call WriteDxf from their "Formát &DXF"
// command with the document's active stage. Main thread only; every outcome is told to the user
// in a message box, nothing is raised to the caller.

#include <functional>
#include <string>

class TQLFaze2D;

// Asks for the file, builds the drawing and saves it. A stage without interfaces only gets the
// message "Nejsou zadána žádná rozhraní!". Any failure after the file was chosen shows "Interní
// chyba při exportu DXF ...!" with the failure's text and leaves no new file behind (an older
// file of that name stays as it was).
void WriteDxf(TQLFaze2D* Faze);

namespace velt {

// Who picks the file: answers the chosen path, or the empty text when the user cancels. The
// save dialog unless a test stands in its own; nullptr puts the dialog back.
using TDxfFileAsker = std::function<std::string()>;
void SetDxfFileAsker(TDxfFileAsker Asker);

}  // namespace velt
