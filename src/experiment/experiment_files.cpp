/*
 * Opens a run's data files and tables as one set, writes to them by index and keeps count of
 * failures for each file. A failed write returns false but stops nothing: keep() stores the error
 * text, and later records are still tried. failureReport() tells the whole run's failures, while
 * takeNewFailures() tells only those since its last call. The functions at the end write separate
 * files that are opened, filled and closed in one go.
 */
#include "experiment/experiment_files.h"

#include "base/global_settings.h"
#include "experiment/tidy_tables.h"

namespace {

// The order has to follow Which, because this array, files_ and the failure counters share one
// index.
std::array<std::string, ExperimentFiles::Count> paths() {
    const GlobalSettings& g = settings();
    return {g.Macro_File, g.Micro_File, g.States_File, g.Moves_File, g.Output_Folder + tables::EventsFile,
            g.Output_Folder + tables::TrialsFile};
}

}  // namespace

std::string ExperimentFiles::open() {
    close();
    // Done after close(), so a failure in closing an earlier run does not count against the new
    // one.
    clearFailures();
    repaired_.clear();
    const auto wanted = paths();
    for (int i = 0; i < Count; ++i) {
        // All or nothing: if the third file fails, the first two are cut back to their earlier
        // length, or removed if this call made them. Files not reached yet are closed, and
        // discarding them does nothing.
        if (!files_[i].openOnOwnLine(wanted[i])) {
            const std::string error = files_[i].error();
            discard();
            return error;
        }
        if (files_[i].repairedLine()) repaired_.push_back(wanted[i]);
    }
    // A table's header is its first line, written once when the file is made.
    for (auto [which, header] : {std::pair{Events, tables::eventsHeader()}, std::pair{Trials, tables::trialsHeader()}})
        if (files_[which].wasEmpty()) writeLine(which, header);
    // A header that could not be written does not make open() fail; writeLine has already counted
    // it for the reports.
    return "";
}

void ExperimentFiles::discard() {
    for (auto& f : files_) f.discard();
}

bool ExperimentFiles::isOpen() const {
    for (const auto& f : files_)
        if (!f.isOpen()) return false;
    return true;
}

void ExperimentFiles::keep(Which which) {
    // Every record of a full disk fails: the paths are built only for a failure without a reason.
    const std::string& error = files_[which].error();
    lastError_[which] = error.empty() ? paths()[which] + " is not open" : error;
    // The first error is kept for failureReport(), since later ones often only follow from it; the
    // last one serves takeNewFailures().
    if (failures_[which]++ == 0) firstError_[which] = lastError_[which];
}

bool ExperimentFiles::write(Which which, const records::Record& record) {
    if (files_[which].write(record)) return true;
    keep(which);
    return false;
}

bool ExperimentFiles::writeLine(Which which, const std::string& line) {
    if (files_[which].writeBytes(line)) return true;
    keep(which);
    return false;
}

// Files that are not open are passed over and do not count as failures.
void ExperimentFiles::sync() {
    for (int i = 0; i < Count; ++i)
        if (files_[i].isOpen() && !files_[i].sync()) keep(static_cast<Which>(i));
}

void ExperimentFiles::close() {
    for (int i = 0; i < Count; ++i)
        if (!files_[i].close()) keep(static_cast<Which>(i));
}

bool ExperimentFiles::anyFailure() const {
    for (int n : failures_)
        if (n > 0) return true;
    return false;
}

std::string ExperimentFiles::failureReport() const {
    std::string out;
    for (int i = 0; i < Count; ++i) {
        if (failures_[i] == 0) continue;
        if (!out.empty()) out += "\r\n";
        out += firstError_[i];
        // The count covers all failures since clearFailures(), though only the first one's text is
        // shown.
        if (failures_[i] > 1) out += " (" + std::to_string(failures_[i]) + " failures)";
    }
    return out;
}

void ExperimentFiles::clearFailures() {
    failures_.fill(0);
    announced_.fill(0);
    for (auto& e : firstError_) e.clear();
    for (auto& e : lastError_) e.clear();
}

std::string ExperimentFiles::takeNewFailures() {
    std::string out;
    for (int i = 0; i < Count; ++i) {
        // With 5 failures of which 3 were announced, 2 are fresh: the last error is shown with "(2
        // failures)". The next call is silent about this file until another write, sync or close
        // fails.
        const int fresh = failures_[i] - announced_[i];
        if (fresh == 0) continue;
        if (!out.empty()) out += "\r\n";
        out += lastError_[i];
        if (fresh > 1) out += " (" + std::to_string(fresh) + " failures)";
        announced_[i] = failures_[i];
    }
    return out;
}

// Made at the first call and kept until the program ends, when its files are closed if they are
// still open.
ExperimentFiles& experimentFiles() {
    static ExperimentFiles files;
    return files;
}

// A failed record does not stop the ones after it, and the first error is the one returned. On an
// early return the destructor closes the file.
std::string writeBlock(const std::string& path, const std::vector<records::Record>& block) {
    records::DataFile f;
    if (!f.openOnOwnLine(path)) return f.error();
    std::string error;
    for (const auto& r : block)
        if (!f.write(r) && error.empty()) error = f.error();
    if (!f.close() && error.empty()) error = f.error();
    return error;
}

std::string writeSummaryFiles(const std::string& summaryPath, const std::vector<records::Record>& summary,
                              const std::string& spssPath, const std::vector<records::Record>& spss) {
    // Both files are tried before either result is looked at, so a failed summary does not cost
    // the second file.
    const std::string a = writeBlock(summaryPath, summary);
    const std::string b = writeBlock(spssPath, spss);
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "\r\n" + b;
}
