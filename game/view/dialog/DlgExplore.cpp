#include "view/dialog/DlgExplore.h"

#include "app/LangH.h"

DlgExplore::DlgExplore(Ship&) : Dlg(-1, LS("explore.title"), true) { addButtonOkay(); }
