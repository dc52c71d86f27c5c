#include "london/ui_london_windows.h"

#include "london/problem_tables.h"
#include "shell/frm_select_towers.h"

void registerLondonWindows() { frm_SelectTowers::setProblemReader(london::Read_Problems); }
