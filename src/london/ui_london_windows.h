#pragma once
// Makes the London/Veldmoor side known to the program: its two windows and the problem
// reader of the start menu's "&Load input data".
void registerLondonWindows();
