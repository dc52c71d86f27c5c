#pragma once
// Makes the experiment's windows known to the window registry: settings, questionnaire,
// instructions and the end form.
void registerExperimentWindows();
