#pragma once
// What the end form writes, without the window: the closing lines of the four data
// files, the two summary files and the free answer. Each returns "" or the message for
// the experimenter naming the files that missed records and why.
#include <string>

// C1 to C5, then the four data files are closed.
std::string writeClosingRecords();
// Summary.txt, then Sum_SPSS.txt, each opened, written and closed.
std::string Write_Summaries();
// The subject's free answer, appended to FreeAnswer_<number>.txt.
std::string writeFreeAnswer(const std::string& answer);

std::string summaryPath();
std::string spssPath();
std::string freeAnswerPath();
