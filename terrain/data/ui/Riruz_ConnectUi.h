#pragma once
// Running the program that analyses a structure: the program of the structure's link is started
// in dialog mode through its driver, over the terrain main window, with copies of the link's data
// and output files and, unless its kept data already hold a current analysis, the soil profile
// at the structure. A confirmed run gives the link the returned files and its new state; a
// cancelled one leaves the link as it was. Errors are shown, never passed on. Main thread only.

class TTRRariruStavba;
class TTRLiniovaStavba;

void SpustBodovouStavbu(TTRRariruStavba& Stavba);
void SpustLiniovouStavbu(TTRLiniovaStavba& Stavba);
