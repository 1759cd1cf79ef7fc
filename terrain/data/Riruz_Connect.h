#pragma once
// The programs of the suite that analyse the terrain's structures, read from the program
// registry when the unit starts ("Riruz_Connect"): point structures (category "Profil1D" with
// "Rariru"), point structures on a line ("Profil1D" with "RariruNaLinii", then every program of
// the first list) and cross-sections (every "Profil2D" program). A list that comes out empty holds
// the not-installed descriptor alone. A structure's link refers to these descriptors and never
// owns one. Main thread only.

#include "KVConnect.h"

#include <vector>

using TProgramList = std::vector<TVeltProgram*>;

const TProgramList& ProgramyRariru();
const TProgramList& ProgramyRariruNaLinii();
const TProgramList& ProgramyRezu();
// Product name "Qelo", caption "Nenainstalovaný program", not installed.
TVeltProgram* NenainstalovanyProgram();

// Fills the three lists anew from the registry (what the unit's start does).
void NactiProgramy();
// Frees the lists; the not-installed descriptor stays while the module lives.
void UvolniProgramy();

// The descriptor whose class id is ClassID (first, second, then third list), else the one whose
// pair id is ClassID (a program without a pair id matches none), else the not-installed
// descriptor.
TVeltProgram* NajdiProgram(const velt::com::GUID& ClassID);
