#pragma once
// Copying a document's ground profile to the clipboard and pasting it into another document,
// also of another program: the transfer (TQLProfilConnect) travels in its private clipboard
// format; the paste asks in "Předání dat" which parts to take. Main thread only.

class TQLBase;

// Puts the document's transfer on the clipboard.
void CopyProfilToClipboard(const TQLBase& Document);

// Reads the transfer from the clipboard, lets the user choose the parts and hands them to the
// document (which is then modified). True when the user confirmed the dialog. A clipboard without
// a readable transfer (none, another program's data that do not read as one, a newer version)
// raises the internal error "QL_Clipboard" 1 and changes nothing.
bool PasteProfilFromClipboard(TQLBase& Document);
