#pragma once
// The data files of a running experiment (macro, micro, states, moves, and the two tables
// events.csv and trials.csv), open from the settings' Ok to the end form. A record that cannot be written does not stop the
// subject: the failure is kept, per file, announced to the experimenter between trials
// and reported again by the end form. Nothing fails silently.
#include <array>
#include <string>
#include <vector>

#include "experiment/data_file.h"

class ExperimentFiles {
public:
    enum Which { Macro, Micro, States, Moves, Events, Trials };
    static constexpr int Count = 6;

    // Opens the files at the paths held in settings() (the tables in its Output_Folder), in
    // the order macro, micro, states, moves, events, trials, each starting on a line of its
    // own; a table created here gets its header line. When one cannot be opened, those
    // already open are closed again and the error text (naming the file and why) returned;
    // an empty text means success.
    std::string open();
    // A start that was refused: everything written since open is taken back (files this
    // start created are removed) and the files are closed.
    void discard();
    bool isOpen() const;

    // Writes one record, or one table line already encoded; a failure is kept for the report.
    bool write(Which file, const records::Record& record);
    bool writeLine(Which file, const std::string& line);
    // Hands every open file to the disk; failures are kept.
    void sync();
    // Syncs and closes the files; failures are kept.
    void close();

    // The files that missed records, each with its first error, one per line; "" if none.
    std::string failureReport() const;
    bool anyFailure() const;
    void clearFailures();
    // The files that missed records since the last call, each with its last error, one per
    // line; "" if none. What it returns counts as announced.
    std::string takeNewFailures();
    // Files that an earlier, killed run had left without a line end (repaired at open).
    const std::vector<std::string>& repaired() const { return repaired_; }

    records::DataFile& file(Which which) { return files_[which]; }

private:
    void keep(Which which);

    std::array<records::DataFile, Count> files_;
    std::array<std::string, Count> firstError_;
    std::array<std::string, Count> lastError_;
    std::array<int, Count> failures_{};
    std::array<int, Count> announced_{};
    std::vector<std::string> repaired_;
};

// The one set of data files of the process.
ExperimentFiles& experimentFiles();

// Writes a whole block to a file opened for appending, then closes it (summary, SPSS and
// free-answer files). The error text names the file; "" means success.
std::string writeBlock(const std::string& path, const std::vector<records::Record>& block);
// A run's two summary files: the summary block to its file, then the SPSS block to its
// own, each as writeBlock does; "" or what failed, one file a line.
std::string writeSummaryFiles(const std::string& summaryPath, const std::vector<records::Record>& summary,
                              const std::string& spssPath, const std::vector<records::Record>& spss);
