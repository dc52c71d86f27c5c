#pragma once
// Every line kind of the experiment's data files, item by item. Subject, group and
// answers come from settings(); `now` is the date-time written into the record.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/field_value.h"
#include "base/platform.h"
#include "experiment/record.h"
#include "experiment/trial_recorder.h"

namespace exprec {

using records::Record;

// The decimal text of the subject's number, as file names and markers use it.
std::string subjectText();
// A value's ordinary text form: empty gives "", numbers as written, a text unquoted.
std::string plainText(const FieldValue& v);

// Slot i of a summary array; a slot the array does not have reads as empty (or 0).
template <class T>
T slot(const std::vector<T>& array, int i) {
    return i >= 0 && static_cast<size_t>(i) < array.size() ? array[static_cast<size_t>(i)] : T{};
}

// The columns that begin the micro and summary lines of experiment 1 or 2, and their
// names: the subject's number, experiment 1's three conditions (groups), the number of
// trials and the questionnaire's answers.
void subjectColumns(Record& r, int experiment);
void subjectNames(Record& r, int experiment);

// Macro file: "--new id-->" line, the column-name line (several records, one line), the
// start of the subject's data line (left open) and the questionnaire's demo items (open).
Record macroNewId(const platform::DateTime& now);
std::vector<Record> macroHeader();
// The same line's frame for either experiment: the start line's `startNames`, the
// questionnaire's names, `trialNames` numbered for trials 1 to Nr_of_Trials, the closing names.
std::vector<Record> macroHeader(std::initializer_list<const char*> startNames,
                                std::initializer_list<const char*> trialNames);
Record macroStart(const platform::DateTime& now);
Record demo();

// Micro file: "--new id-->", the start line and the column names of the event records.
Record microNewId();
Record microStart(const platform::DateTime& now);
Record microHeader();

// States and moves files: "--new id-->", the column names and the start line, with
// `marker` "[States_start]> " or "[Moves_start]> ".
Record filesNewId();
Record filesHeader(const std::string& marker);
Record filesStart(const std::string& marker, const platform::DateTime& now);

// One event line of the micro file; `time` is already rounded to 3 decimals.
Record event(const std::string& name, const std::string& state, const std::string& lastMove,
             const std::string& devMode, double time, const FieldValue& duration);

// States and moves lines: the trial's opening group, one move's group (`text` is the
// state or the move), the line break after 50, 100, ... moves and the trial's close.
Record trialOpening(int16_t trial);
Record moveGroup(const std::string& text, const std::string& devMode, double time);
bool breaksLineAfter(int16_t moves);
std::vector<Record> lineBreak(int16_t trial);
Record trialClosing();

Record macroTrial(const TrialResult& r);

// Closing lines: C1 ends the macro data line, C2 the "<--end--" line, then the states,
// moves and micro files' end lines.
Record macroEnd(const platform::DateTime& now);
Record macroEndLine(const platform::DateTime& now);
Record statesEnd(const platform::DateTime& now);
Record movesEnd(const platform::DateTime& now);
Record microEnd(const platform::DateTime& now);

// The blocks of the two summary files for trials 1 to Nr_of_Trials of the summary arrays.
std::vector<Record> summaryBlock();
std::vector<Record> spssBlock();

// The free answer's block of the subject's free-answer file.
std::vector<Record> freeAnswerBlock(const std::string& answer);

// The trial results as the end form shows them (Show Data).
std::string dataText();

}  // namespace exprec
