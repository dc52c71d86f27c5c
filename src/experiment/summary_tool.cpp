/*
 * Checks the data files of the given folders and, when asked, rebuilds or merges their event and
 * trial tables. run handles one folder at a time: derive parses the raw files, read takes tables
 * that exist, and write stores a pair of them. Rows to be merged collect in memory and are written
 * once, after the last folder. Failures travel as text, an empty string meaning success, and run
 * turns them into output and an exit code.
 */
#include "experiment/summary_tool.h"

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "experiment/data_file.h"
#include "experiment/data_lines.h"
#include "experiment/folder_check.h"
#include "experiment/tidy_tables.h"

namespace summarytool {

namespace {

namespace fs = std::filesystem;
using Row = std::vector<std::string>;

// "#2002-01-18 14:03:07#" or "#2002-01-18#" as the run's name piece.
std::optional<platform::DateTime> dateTime(const std::string& text) {
    // sscanf returns how many fields it filled. A full date-time gives 6; the date alone, as
    // written at midnight, stops the first pattern at 3 and is then taken by the second.
    platform::DateTime t;
    if (std::sscanf(text.c_str(), "#%4d-%2d-%2d %2d:%2d:%2d#", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second) == 6 ||
        std::sscanf(text.c_str(), "#%4d-%2d-%2d#", &t.year, &t.month, &t.day) == 3)
        return t;
    return std::nullopt;
}

std::optional<double> number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const double v = std::stod(s, &used);
        // The whole text has to be a number: "12a" uses 2 of 3 characters and gives none. stod
        // throws for text without a number or out of range, which also ends as none.
        if (used == s.size()) return v;
    } catch (...) {
    }
    return std::nullopt;
}

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

// The subject number in a per-subject file name ("micro_7.txt" -> "7").
std::string subjectOf(const std::string& name) {
    // The 5 covers the underscore and the four characters of ".txt". For "micro_12.txt" that is 12
    // - 5 - 5 = 2 characters from position 6, so "12". Searching from the end passes over an
    // underscore in a prefix such as "ToL_".
    const size_t underscore = name.rfind('_');
    return name.substr(underscore + 1, name.size() - underscore - 5);
}

void deriveEvents(const std::string& path, Tables& t) {
    const std::string name = fileName(path);
    const std::string subject = subjectOf(name);
    const int experiment = name.starts_with("ToL_") ? 2 : 1;
    datalines::Reader reader(path);
    datalines::Line l;
    // run, at and width carry over from line to line: a start line sets the run, a heading line
    // the columns, and the rows after them are read by both.
    std::string run;
    std::map<std::string, size_t> at;
    size_t width = 0;
    auto cell = [&](const Row& f, const char* column) -> std::string {
        const auto it = at.find(column);
        // A column missing from the heading gives an empty cell. The index stays in range because
        // rows are used only when they are as long as the heading.
        return it == at.end() ? std::string() : f[it->second];
    };
    while (reader.next(l)) {
        const Row& f = l.fields;
        if (l.binary || !l.ended) continue;
        if (f.size() == 2 && f[0] == "[micro_start]>") {
            const auto start = dateTime(f[1]);
            // An unreadable date clears the run, so the rows that follow are dropped and not
            // credited to the run before.
            run = start ? tables::runIdentity(subject, *start, experiment).run : std::string();
        } else if (!f.empty() && f[0] == "ID") {
            // A later heading may have other columns, so the old positions must go.
            at.clear();
            for (size_t i = 0; i < f.size(); ++i) at[f[i]] = i;
            width = f.size();
        } else if (width > 0 && f.size() == width && f.back() == "[.]" && !run.empty()) {
            // Only a row with the heading's width, the closing "[.]" and a known run gets here, so
            // a row cut short is left out.
            const std::string event = cell(f, "Event");
            // The cells must keep the order of the events header that write puts above them; run
            // also relies on the subject being second.
            t.events.push_back({run, subject, std::to_string(experiment), cell(f, "Group"), cell(f, "Device"),
                                cell(f, "Instruction"), cell(f, "Trial"), cell(f, "Problem"), event,
                                cell(f, "ProbState"), tables::moveText(cell(f, "LastMove")),
                                tables::modeName(cell(f, "DevMode")), cell(f, "Time"),
                                tables::hasNoDuration(event) ? std::string() : cell(f, "Duration"), ""});
        }
    }
}

// The trial groups of experiment 1's macro data lines.
void deriveTrials(const std::string& path, Tables& t) {
    datalines::Reader reader(path);
    datalines::Line l;
    Row names;
    tables::RunIdentity run;
    while (reader.next(l)) {
        const Row& f = l.fields;
        // A binary line ends the reading of this file, while trials already collected stay.
        // deriveEvents skips such a line and goes on.
        if (l.binary) return;
        if (f.size() == 3 && f[0] == "--new id-->") {
            const auto start = dateTime(f[2]);
            run = start ? tables::runIdentity(f[1], *start, 1) : tables::RunIdentity{};
        } else if (f.size() > 1 && f[0] == "[Macro_start]> " && f[1] == "ID") {
            // The marker stays in as field 0, so names and data share the same index.
            names = f;
        } else if (!f.empty() && f[0] == "[Macro_start]> " && !run.run.empty() && f.size() <= names.size()) {
            std::map<std::string, std::string> v;
            // The length test above keeps names[i] in range. A line shorter than the heading is
            // accepted, and its missing columns simply have no entry.
            for (size_t i = 0; i < f.size(); ++i) v[names[i]] = f[i];
            const int device = static_cast<int>(number(v["Device"]).value_or(0));
            for (int i = 1;; ++i) {
                const std::string k = std::to_string(i);
                // Ends at the first trial number without a column on this line. count is needed
                // here, as v[...] would create the entry it is meant to look for.
                if (!v.count("Trial_" + k)) break;
                auto n = [&](const char* column) { return number(v[column + k]); };
                // A trial without a number or a move count is passed over, but later ones are
                // still looked at. Other measures that are missing become 0.
                if (!n("Trial_") || !n("Moves_")) continue;
                TrialResult r;
                r.trial = static_cast<int16_t>(*n("Trial_"));
                r.discs = static_cast<int16_t>(n("discs_").value_or(0));
                r.source = static_cast<int16_t>(n("Source_").value_or(0));
                r.target = static_cast<int16_t>(n("Target_").value_or(0));
                r.f_dd_l = n("f_a_l_").value_or(0);
                r.eSwitches = static_cast<int16_t>(n("eSwitch_").value_or(0));
                r.trialMoves = static_cast<int16_t>(*n("Moves_"));
                r.pCount = static_cast<long long>(n("pMov_").value_or(0));
                r.eTotal = static_cast<int16_t>(n("eMov_").value_or(0));
                r.trialTime = n("Time_").value_or(0);
                r.pTime = n("pTime_").value_or(0);
                r.eTime = n("eTime_").value_or(0);
                r.errorDrops = static_cast<int16_t>(n("EDrops_").value_or(0));
                r.errorLifts = static_cast<int16_t>(n("ELifts_").value_or(0));
                t.trials.push_back(tables::trialFields(run, tables::hanoiTrial(r, device)));
            }
        }
    }
}

void readTable(const std::string& path, const std::vector<std::string>& columns, std::vector<Row>& rows,
               std::vector<std::string>& notes) {
    datalines::Reader reader(path);
    // A table that cannot be opened adds neither rows nor a note.
    if (!reader.isOpen()) return;
    datalines::Line l;
    size_t left = 0;
    while (reader.next(l)) {
        // Only an exact heading is skipped; a first line that differs is judged like a data row.
        if (l.number == 1 && l.fields == columns) continue;
        if (l.fields.size() == columns.size() && l.ended && !l.binary && !l.tooLong) rows.push_back(l.fields);
        else ++left;
    }
    if (left > 0) notes.push_back(path + ": " + std::to_string(left) + " damaged rows left out");
}

std::string writeTable(const std::string& path, const std::string& header, const std::vector<Row>& rows) {
    std::error_code ec;
    // An existing table is never replaced, so a repeated run into the same folder reports this
    // text.
    if (fs::exists(path, ec)) return path + " is there already; it is not overwritten";
    records::DataFile f;
    if (!f.open(path)) return f.error();
    std::string bytes = header;
    for (const Row& r : rows) bytes += tables::csvLine(r);
    if (!f.writeBytes(bytes)) {
        // Copied before discard, so the message kept is that of the failed write.
        const std::string error = f.error();
        f.discard();
        return error;
    }
    // Closing can fail as well, so success is reported only after it.
    return f.close() ? "" : f.error();
}

bool hasTables(const std::string& folder) {
    std::error_code ec;
    // One of the two tables is enough: write would refuse the existing one, so a rebuild needs
    // both to be absent.
    return fs::exists(fs::path(folder) / tables::EventsFile, ec) || fs::exists(fs::path(folder) / tables::TrialsFile, ec);
}

}  // namespace

Tables derive(const std::string& folder) {
    Tables t;
    std::string error;
    // The error is not passed on, because run lists the folder itself beforehand and derives only
    // when that worked.
    for (const std::string& path : foldercheck::dataFiles(folder, error)) {
        const auto kind = foldercheck::kindOf(fileName(path));
        if (kind == foldercheck::Kind::Micro) deriveEvents(path, t);
        else if (kind == foldercheck::Kind::Macro && fileName(path) == "Macro.txt") deriveTrials(path, t);
        else if (kind == foldercheck::Kind::Macro)
            t.notes.push_back(path + ": the trials of experiment 2 are not rebuilt from its macro file");
    }
    return t;
}

Tables read(const std::string& folder) {
    Tables t;
    readTable((fs::path(folder) / tables::EventsFile).string(), tables::eventColumns(), t.events, t.notes);
    readTable((fs::path(folder) / tables::TrialsFile).string(), tables::trialColumns(), t.trials, t.notes);
    return t;
}

std::string write(const std::string& folder, const Tables& t) {
    // Both tables are tried even if the first fails, so one may be written while the other is
    // reported. Two errors are joined by "; ".
    std::string error = writeTable((fs::path(folder) / tables::EventsFile).string(), tables::eventsHeader(), t.events);
    const std::string second =
        writeTable((fs::path(folder) / tables::TrialsFile).string(), tables::trialsHeader(), t.trials);
    if (!second.empty()) error += (error.empty() ? "" : "; ") + second;
    return error;
}

int run(const std::vector<std::string>& args, std::string& out) {
    std::vector<std::string> folders;
    std::string mergeInto;
    bool rebuild = false, wrong = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // Takes the following argument along with it. A second --merge, or one at the very end,
        // falls through to the dash test and counts as wrong.
        if (args[i] == "--merge" && i + 1 < args.size() && mergeInto.empty()) mergeInto = args[++i];
        else if (args[i] == "--rebuild") rebuild = true;
        else if (args[i].empty() || args[i][0] == '-') wrong = true;
        else folders.push_back(args[i]);
    }
    if (wrong || folders.empty()) {
        out += std::string(Usage) + "\n";
        return 2;
    }

    int ok = 0, unfinished = 0, damaged = 0, unusable = 0;
    Tables merged;
    // A set for each subject, so naming the same folder twice does not make it two.
    std::map<std::string, std::set<std::string>> foldersOfSubject;
    for (const std::string& folder : folders) {
        std::string error;
        std::vector<std::string> files = foldercheck::dataFiles(folder, error);
        // Rebuilt tables go into the source folder only when nothing is merged; with --merge that
        // folder is left as it is.
        if (rebuild && error.empty() && !hasTables(folder) && mergeInto.empty()) {
            const Tables t = derive(folder);
            for (const std::string& n : t.notes) out += n + "\n";
            const std::string failed = write(folder, t);
            out += folder + ": " +
                   (failed.empty() ? "tables rebuilt, " + std::to_string(t.events.size()) + " events, " +
                                         std::to_string(t.trials.size()) + " trials"
                                   : "tables not rebuilt: " + failed) +
                   "\n";
            if (!failed.empty()) ++unusable;
            // Listed again because the folder's content may have changed through the write.
            files = foldercheck::dataFiles(folder, error);
        }
        if (!error.empty()) {
            out += folder + ": " + error + "\n";
            ++unusable;
            continue;
        }
        for (const std::string& path : files) {
            // Relies on dataFiles listing only names for which kindOf has an answer.
            const foldercheck::FileReport r = foldercheck::checkFile(path, *foldercheck::kindOf(fileName(path)));
            out += foldercheck::reportLine(r) + "\n";
            // Damage outranks being unfinished, so each file is counted once.
            if (r.damaged) ++damaged;
            else if (r.unfinished > 0) ++unfinished;
            else ++ok;
        }
        if (mergeInto.empty()) continue;
        // Existing tables are preferred even with --rebuild; raw files are parsed only where both
        // tables are absent.
        Tables t = rebuild && !hasTables(folder) ? derive(folder) : read(folder);
        for (const std::string& n : t.notes) out += n + "\n";
        for (Row& r : t.events) {
            // The subject has to be read before the row is moved away on the next line.
            foldersOfSubject[r[1]].insert(folder);
            merged.events.push_back(std::move(r));
        }
        for (Row& r : t.trials) {
            foldersOfSubject[r[1]].insert(folder);
            merged.trials.push_back(std::move(r));
        }
    }
    const int files = ok + unfinished + damaged;
    out += std::to_string(files) + (files == 1 ? " file" : " files") + " checked: " + std::to_string(ok) + " OK, " +
           std::to_string(unfinished) + " unfinished, " + std::to_string(damaged) + " damaged";
    if (unusable > 0) out += "; " + std::to_string(unusable) + (unusable == 1 ? " folder" : " folders") + " not used";
    out += "\n";

    if (!mergeInto.empty()) {
        for (const auto& [subject, where] : foldersOfSubject) {
            // A subject found in several folders is only reported; all its rows stay in the merged
            // tables.
            if (where.size() < 2) continue;
            std::string list;
            for (const std::string& f : where) list += (list.empty() ? "" : ", ") + f;
            out += "subject " + subject + " is in " + std::to_string(where.size()) + " folders: " + list + "\n";
        }
        const std::string failed = write(mergeInto, merged);
        if (!failed.empty()) {
            out += "merge not written: " + failed + "\n";
            return 1;
        }
        out += "merged into " + mergeInto + ": " + std::to_string(merged.events.size()) + " events, " +
               std::to_string(merged.trials.size()) + " trials\n";
    }
    // Unfinished files alone still give 0, while one damaged file or unusable folder gives 1, even
    // after a successful merge. Wrong arguments have returned 2 before any folder was opened.
    return damaged > 0 || unusable > 0 ? 1 : 0;
}

}  // namespace summarytool
