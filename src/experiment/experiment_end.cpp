/*
 * Writes a run's closing records through the shared ExperimentFiles, and the summaries and the
 * free answer through files opened only for them.
 */
#include "experiment/experiment_end.h"

#include "base/global_settings.h"
#include "base/platform.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_records.h"

// The folder is joined as it stands, so the setting has to end with its separator.
std::string summaryPath() { return settings().Output_Folder + "Summary.txt"; }
std::string spssPath() { return settings().Output_Folder + "Sum_SPSS.txt"; }
std::string freeAnswerPath() { return settings().Output_Folder + "FreeAnswer_" + exprec::subjectText() + ".txt"; }

std::string writeClosingRecords() {
    using F = ExperimentFiles;
    ExperimentFiles& files = experimentFiles();
    // The results of these writes can be ignored because ExperimentFiles counts each failure
    // itself.
    files.write(F::Macro, exprec::macroEnd(platform::clock().now()));
    files.write(F::Macro, exprec::macroEndLine(platform::clock().now()));
    files.write(F::States, exprec::statesEnd(platform::clock().now()));
    files.write(F::Moves, exprec::movesEnd(platform::clock().now()));
    files.write(F::Micro, exprec::microEnd(platform::clock().now()));
    // Closing comes before the report, so a failed final sync is part of it.
    files.close();
    return files.failureReport();
}

std::string Write_Summaries() {
    return writeSummaryFiles(summaryPath(), exprec::summaryBlock(), spssPath(), exprec::spssBlock());
}

std::string writeFreeAnswer(const std::string& answer) {
    return writeBlock(freeAnswerPath(), exprec::freeAnswerBlock(answer));
}
