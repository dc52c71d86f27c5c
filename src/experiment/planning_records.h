#pragma once
// The lines of experiment 2's data files, item by item, in the line forms of experiment
// 1 wherever they apply. Its files carry names of their own ("ToL_" before experiment 1's
// names), so no file mixes the line layouts of the two experiments. Subject, options and
// results come from settings(); `now` is the date-time written into the record.
#include <cstdint>
#include <string>
#include <vector>

#include "base/field_value.h"
#include "base/global_settings.h"
#include "base/platform.h"
#include "experiment/record.h"

namespace planrec {

using records::Record;

// The file names in the Output folder.
std::string macroName();
std::string microName();   // per subject number
std::string statesName();  // per subject number
std::string movesName();   // per subject number
std::string summaryName();
std::string spssName();

// The problem file's name without its folders, as the macro line carries it.
std::string problemFileName();
// "file" or "shuffled".
std::string orderText();

// Macro file: the column-name line (several records, one line) and the start of the
// subject's data line with the run's options (left open).
std::vector<Record> macroHeader();
Record macroStart(const platform::DateTime& now);
// One trial's group of the data line (open).
Record macroTrial(int16_t trial, const PlanningResult& r);

// Micro file: the column names of the event records, and one event line.
Record microHeader();
Record event(const std::string& name, int16_t attempt, const std::string& state, const std::string& lastMove,
             double time, const FieldValue& duration);

// States and moves files: the names line and the start line (`marker` "[States_start]> "
// or "[Moves_start]> "), and the group that marks where an attempt after the first begins.
Record filesHeader(const std::string& marker);
Record filesStart(const std::string& marker, const platform::DateTime& now);
Record attemptOpening(int16_t attempt);

// The two summary files' blocks for trials 1 to Nr_of_Trials, with the scores.
std::vector<Record> summaryBlock();
std::vector<Record> spssBlock();

// The trial results as the end form shows them (Show Data).
std::string dataText();

}  // namespace planrec
