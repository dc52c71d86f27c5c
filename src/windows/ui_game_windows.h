#pragma once
// Makes the game windows known to the window registry.
void registerGameWindows();
