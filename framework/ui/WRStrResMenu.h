#pragma once
// The report-language menu of a program module. Main thread only.

class QAction;
class QMenu;

// Fills the menu: "[podle aplikace]" first, then one radio item per report language
// ("OutLang%d_%s"), the host's report language marked. With no report language it holds only a
// disabled pseudo-language item (or is disabled when the module writes no report texts); with
// one, only the disabled "[podle aplikace]".
void FillOutLangMenu(QMenu* parent);

// Choosing an item: the sign after the first "_" of its name (empty for "[podle aplikace]") is
// stored for this launcher under "Software\Velt\LangOut" and handed to the host, which makes
// every module of the process load that report language.
void OnOutLangClick(QAction* item);
