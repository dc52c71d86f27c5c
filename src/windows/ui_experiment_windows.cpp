/*
 * Ties five experiment windows to their ids, each with a function that makes it, so other code can
 * open one by id without including its header.
 */
#include "windows/ui_experiment_windows.h"

#include "windows/frm_end_experiment.h"
#include "windows/frm_experimental_settings.h"
#include "windows/frm_experimental_settings_tol.h"
#include "windows/frm_instructions.h"
#include "windows/frm_subject_data.h"
#include "kit/windows.h"

// Must run before one of these ids is first opened; each lambda makes a parentless window.
void registerExperimentWindows() {
    windows::registerWindow(WindowId::frm_ExperimentalSettings, [] { return new frm_ExperimentalSettings; });
    windows::registerWindow(WindowId::frm_ExperimentalSettings_ToL, [] { return new frm_ExperimentalSettings_ToL; });
    windows::registerWindow(WindowId::frm_SubjectData, [] { return new frm_SubjectData; });
    windows::registerWindow(WindowId::frm_Instructions, [] { return new frm_Instructions; });
    windows::registerWindow(WindowId::frm_EndExperiment, [] { return new frm_EndExperiment; });
}
