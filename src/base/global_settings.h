#pragma once
// The one process-wide record through which the windows pass values to each other.
// Flags hold -1 for true and 0 for false. Arrays keep the program's own index bounds:
// the trial arrays run 0..Nr_of_Trials, the problem tables 1..count (entry 0 unused).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/field_value.h"

// The program's two running modes. The settings record keeps them as the texts "Test" and
// "Experiment"; any other text is no running mode (Unknown).
enum class RunMode { Unknown, Test, Experiment };
RunMode runMode(const std::string& text);
std::string runModeText(RunMode mode);  // empty for Unknown

// Experiment 2: a London/Veldmoor problem set run as trials. The options a run was
// initialised with; the settings form offers them again at the next start.
struct PlanningOptions {
    std::string Problem_File;      // the path as entered
    int16_t Practice_Problem = 0;  // a problem of the file (its place), 0 for none
    bool Shuffled = false;         // as in the file, or shuffled with the subject number as seed
    int16_t Move_Extra = -1;       // moves per attempt: the problem's minimum plus this; -1 for no limit
    int16_t Time_Limit = 0;        // seconds per attempt, 0 for no limit
    int16_t Attempts = 1;          // 1 to 3
};

// What one trial of experiment 2 leaves for the macro line and the summaries.
struct PlanningResult {
    int16_t Problem = 0;   // its place in the problem file
    int16_t Minimum = 0;
    int16_t Moves = 0;     // of the last attempt (the solving one when solved)
    FieldValue PlanTime;   // seconds from the puzzle first shown to the first disc lifted; empty: none lifted
    FieldValue ExecTime;   // seconds from that lift to the solution; empty: not solved
    bool Solved = false;
    int16_t Attempts = 0;  // attempts used
    int16_t ErrorLifts = 0, ErrorDrops = 0;
    bool Done = false;     // the trial has ended (solved or out of attempts)
};

struct GlobalSettings {
    // Run options
    std::string Running_mode;
    std::string TowerType;
    std::string nr_discs;
    std::string Disc_Type_Suffix;
    int16_t Different_Interfaces = 0;
    int16_t Sounds_On = 0;
    int16_t Menu_Loads = 0;

    // Experiment identity and phase
    FieldValue Subject_ID;
    int16_t Group = 0;
    int16_t Group_Device = 0;
    int16_t Group_Instruction = 0;
    int16_t Nr_of_Trials = 0;
    int16_t Current_Trial = 0;
    int16_t Practice_Over = 0;
    int16_t Experiment = 1;  // 1: the Hanoi experiment; 2: a London/Veldmoor problem set

    // Subject answers
    int16_t Sex = 0;
    int16_t Age = 0;
    std::string Occupation;
    std::string Field;
    int16_t Year = 0;

    // Tower sequences
    std::array<std::string, 7> Tower_Permutations;
    std::vector<int16_t> Source_Sequence;
    std::vector<int16_t> Target_Sequence;
    std::vector<int16_t> Help_Sequence;
    std::string Source_Target_Mode;

    // Folders and files
    std::string Input_Folder;
    std::string Output_Folder;
    std::string Macro_File;
    std::string Micro_File;
    std::string States_File;
    std::string Moves_File;
    std::string Input_file;

    // Trial summaries
    std::vector<FieldValue> Total_Moves;
    std::vector<FieldValue> p_Moves;
    std::vector<int16_t> e_Moves;
    std::vector<FieldValue> Total_Time;
    std::vector<FieldValue> p_Time;
    std::vector<float> e_Time;

    // Experiment 2: its options, the problem of each trial (an entry of the problem tables,
    // 0..Nr_of_Trials, 0 at index 0 when there is no practice problem) and the results.
    PlanningOptions Planning;
    std::vector<int16_t> Planning_Sequence;
    std::vector<PlanningResult> Planning_Results;

    // London/Veldmoor problems and goals
    FieldValue Problem_Count;
    std::vector<int16_t> Problem_Nr;
    std::vector<int16_t> Problem_Discs;
    std::vector<int16_t> Problem_Minimum;
    std::vector<std::string> Problem_Type;
    std::vector<std::string> Problem_Heights;
    std::vector<std::string> Problem_Start;
    std::vector<std::string> Problem_Goal;
    std::vector<std::string> Problem_Note;
    int16_t Problem_Index = 0;
    std::array<int16_t, 4> Pole_Height{};  // towers 1..3; entry 0 unused
    std::string Goal_State;
    int16_t Goal_Display = 0;
    int16_t Random_Goal = 0;

    // Twin hand-over
    std::string Twin_State;
    std::string Twin_Move_Count;
    FieldValue Source_Tower;
    FieldValue Target_Tower;
    int16_t Help_Tower = 0;
};

// The one instance every window reads and writes.
GlobalSettings& settings();
// Back to the values of a fresh process (tests start from here).
void resetSettings();
