#pragma once
// Makes the London/Veldmoor windows known to the program by their names.
void registerLondonWindows();
