#pragma once
// Makes the windows of the application shell known by name: the start menu, the about,
// exit and Babel dialogs, the backdrop and the two rules dialogs.
void registerShellWindows();
