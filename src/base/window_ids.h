#pragma once
// The program's windows, one id each, declared once: the window registry knows a window
// only by its id, so a misspelt window does not compile (instead of showing "This window
// is not available yet." at run time). The ids carry the windows' own class names.

#define QUARNEL_WINDOWS(X)                                                                              \
    X(frm_SelectTowers) X(frm_About) X(frm_Exit) X(frm_Hebrew) X(frm_Background) X(frm_Instructions_ToH) \
    X(frm_Instructions_ToLV) X(frm_ExperimentalSettings) X(frm_ExperimentalSettings_ToL) X(frm_SubjectData) X(frm_Instructions)          \
    X(frm_EndExperiment) X(frm_ToH) X(frm_ToH_twin) X(frm_ToLV) X(frm_ToLV_twin)

#define QUARNEL_WINDOW_ID(name) name,
enum class WindowId { QUARNEL_WINDOWS(QUARNEL_WINDOW_ID) };
inline constexpr WindowId AllWindowIds[] = {
#undef QUARNEL_WINDOW_ID
#define QUARNEL_WINDOW_ID(name) WindowId::name,
    QUARNEL_WINDOWS(QUARNEL_WINDOW_ID)};
#undef QUARNEL_WINDOW_ID

// The window's class name ("frm_ToH"), which is also its object name.
constexpr const char* windowName(WindowId id) {
    switch (id) {
#define QUARNEL_WINDOW_NAME(name) \
    case WindowId::name: return #name;
        QUARNEL_WINDOWS(QUARNEL_WINDOW_NAME)
#undef QUARNEL_WINDOW_NAME
    }
    return "";
}
