/*
 * Finds the data files in a folder and judges whether each is damaged, unfinished or OK. dataFiles
 * picks them by name through kindOf; checkFile reads one line by line and hands each line to the
 * function for its kind, which records faults and runs in a shared Check; reportLine puts the
 * result into words. The length of the names line is remembered and later lines are measured
 * against it. A fault in a line's form means damage, while a run that was begun but not closed
 * only makes the file unfinished.
 */
#include "experiment/folder_check.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "experiment/data_lines.h"
#include "experiment/tidy_tables.h"

namespace foldercheck {

namespace {

namespace fs = std::filesystem;
using datalines::Line;

// One minus sign is allowed and at least one digit required: "12" and "-7" pass, while "", "-" and
// "+7" do not.
bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    const size_t from = s[0] == '-' ? 1 : 0;
    return from < s.size() && std::all_of(s.begin() + static_cast<long>(from), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<prefix><number>.txt"
bool numbered(const std::string& name, const std::string& prefix) {
    // Both ends are tested before the middle is cut out. "micro_12.txt" leaves 12 - 6 - 4 = 2
    // characters, "12"; "micro_.txt" leaves none and is refused.
    return name.starts_with(prefix) && name.ends_with(".txt") &&
           isNumber(name.substr(prefix.size(), name.size() - prefix.size() - 4));
}

// What the checks of every kind share: the line count, the faults and the runs.
struct Check {
    FileReport& r;
    bool open = false;  // a run is open (begun, not yet closed)

    // Counts every fault but keeps the text of the first only, since later ones often follow from
    // it.
    void fault(const Line& l, const std::string& what) {
        ++r.faults;
        if (!r.damaged) r.damage = "line " + std::to_string(l.number) + ": " + what;
        r.damaged = true;
    }
    // A run that begins while another is open shows that the earlier one was never closed: begin,
    // begin, finish gives two runs, one of them unfinished.
    void begin() {
        if (open) ++r.unfinished;
        open = true;
        ++r.runs;
    }
    void finish() { open = false; }
    // To be called after the last line, as no further begin will reveal a run still open there.
    void end() {
        if (open) ++r.unfinished;
    }
};

std::string count(size_t n, const char* what) { return std::to_string(n) + " " + what; }

std::string fieldsText(const Line& l, size_t wanted) {
    return count(l.fields.size(), "fields") + " where its header has " + std::to_string(wanted);
}

// micro_N.txt: new id, start line, column names, event lines, end line; per run.
void micro(Check& c, const Line& l, size_t& header) {
    const auto& f = l.fields;
    // The marker lines come first because they are shorter than an event line and would fail the
    // length test. A header of 0 means no names line so far. The last test reads f.back() only
    // when the length equals a header above 0, so an empty line never gets there.
    if (f.size() == 1 && f[0] == "--new id-->") c.begin();
    else if (f.size() == 2 && f[0] == "[micro_start]>") return;
    else if (!f.empty() && f[0] == "ID") header = f.size();
    else if (f.size() == 4 && f[0] == " <[micro_end]") c.finish();
    else if (header == 0) c.fault(l, "an event line before the column names");
    else if (f.size() != header) c.fault(l, fieldsText(l, header));
    else if (f.back() != "[.]") c.fault(l, "an event line without its end marker \"[.]\"");
}

// States_N.txt and Moves_N.txt: new id, names, start line, one line per trial.
void trialLines(Check& c, const Line& l, const std::string& marker, const std::string& endMarker, size_t& names,
                bool last) {
    const auto& f = l.fields;
    if (f.size() == 1 && f[0] == "--new id-->") return c.begin();
    if (!f.empty() && f[0] == marker) {
        // Names line and start line share the marker; "ID" as second field marks the names. The
        // start line must then be as long as they are.
        if (f.size() > 1 && f[1] == "ID") names = f.size();
        else if (names != 0 && f.size() != names) c.fault(l, fieldsText(l, names));
        return;
    }
    if (f.size() == 4 && f[0] == endMarker) return c.finish();
    if (f.empty() || !(f[0] == "[trial]> " || f[0] == "[same trial]> ")) return c.fault(l, "not a line of this file");
    // Groups: an opening ("[trial]> ", n; "[attempt]> ", n) or a move (text, mode, time).
    size_t i = 0;
    // The closing marker belongs to no group, so the walk below must stop before it.
    const bool closed = f.back() == " <[trial]" || f.back() == "[vbCrLf]";
    // An open line ends with its comma, so its last field is empty.
    const size_t stop = closed || f.back().empty() ? f.size() - 1 : f.size();
    while (i < stop) {
        if (f[i].starts_with("[") && f[i].ends_with("> ")) {
            if (i + 1 >= stop || !isNumber(f[i + 1])) return c.fault(l, "an opening group without its number");
            i += 2;
        } else {
            if (i + 2 >= stop) return c.fault(l, "a move group cut short at field " + std::to_string(i + 1));
            if (f[i + 1] != "pragmatic" && f[i + 1] != "epistemic")
                return c.fault(l, "field " + std::to_string(i + 2) + " is no mode");
            i += 3;
        }
    }
    // A trial line left open is a killed run's (ended by the next run's repair); an open
    // line of a trial still going on is the file's last.
    if (!closed && !(last && !l.ended)) ++c.r.unfinished;
}

// Macro.txt: new id, names, the data line (complete when it ends "[finis!]"), end line.
void macro(Check& c, const Line& l, size_t& names) {
    const auto& f = l.fields;
    if (f.size() == 3 && f[0] == "--new id-->") return c.begin();
    if (f.size() == 3 && f[0] == "<--end--") return c.finish();
    if (f.empty() || f[0] != "[Macro_start]> ") return c.fault(l, "not a line of this file");
    if (f.size() > 1 && f[1] == "ID") {
        names = f.size();
        return;
    }
    if (names == 0) return c.fault(l, "a data line before its column names");
    // Only a line ending in "[finis!]" must have its full length. A run stopped after the first of
    // two trials leaves a shorter line, which is no fault; the missing "<--end--" line counts it
    // as unfinished. More fields than names is a fault either way.
    if (f.back() == "[finis!]" && f.size() != names) return c.fault(l, fieldsText(l, names));
    if (f.size() > names) return c.fault(l, fieldsText(l, names));
}

// Summary.txt and Sum_SPSS.txt: blocks between their markers, rows as long as their header.
void summary(Check& c, const Line& l, size_t& header, bool spss) {
    const auto& f = l.fields;
    if (f.size() == 1 && f[0].starts_with("[Summary_ID_") && f[0].ends_with("_START]-->")) {
        // The header is forgotten at each block because its length may change: an SPSS row has 28
        // fields for two trials and 36 for three.
        header = 0;
        return c.begin();
    }
    if (f.size() == 1 && (spss ? f[0].starts_with("<--[SumSPSS_ID_") : f[0].starts_with("<--[Summary_ID_"))) {
        return c.finish();
    }
    if (!c.open) return c.fault(l, "a line outside a run's block");
    // Only the first "ID" line of a block is taken as its header; a later one is measured like a
    // row.
    if (!f.empty() && f[0] == "ID" && header == 0) {
        header = f.size();
        return;
    }
    if (header == 0) return c.fault(l, "a row before its header");
    // A marked line of its own inside the block ("[Total_Score]> ", experiment 2).
    if (!f.empty() && f[0].starts_with("[") && f[0].ends_with("> ")) return;
    if (f.size() != header) return c.fault(l, fieldsText(l, header));
    if (f.back() != (spss ? "[eol.]" : "[+]")) return c.fault(l, "a row without its end marker");
}

// FreeAnswer_N.txt: one text a line, blocks from "Free Answer of ..." to "+++ finis .".
void freeAnswer(Check& c, const Line& l) {
    const auto& f = l.fields;
    if (f.size() != 1) return c.fault(l, count(f.size(), "fields") + " where a free-answer line has 1");
    // Only the title and the finis line move the run on; the hyphens, blank lines and the answer
    // pass without a look at their text.
    if (f[0].starts_with("Free Answer of Subject_ID = ")) c.begin();
    else if (f[0] == "+++ finis .") c.finish();
}

// events.csv and trials.csv: the header of the program's columns, then rows as long.
void table(Check& c, const Line& l, const std::vector<std::string>& columns, std::set<std::string>& runs) {
    // The first line must match the column names in wording and order; the rows after it are
    // tested for length alone.
    if (l.number == 1) {
        if (l.fields != columns) c.fault(l, "the header is not that of this table");
        return;
    }
    if (l.fields.size() != columns.size()) return c.fault(l, fieldsText(l, columns.size()));
    // The first column tells the runs apart, and insert succeeds only for a value not met before,
    // so rows with a, a, b count as two runs.
    if (runs.insert(l.fields[0]).second) ++c.r.runs;
}

}  // namespace

std::optional<Kind> kindOf(const std::string& fileName) {
    if (fileName == tables::EventsFile) return Kind::Events;
    if (fileName == tables::TrialsFile) return Kind::Trials;
    // The "ToL_" in front is optional: "ToL_States_4.txt" and "States_4.txt" are the same kind.
    // The two tables were compared above by their full names.
    const std::string name = fileName.starts_with("ToL_") ? fileName.substr(4) : fileName;
    if (name == "Macro.txt") return Kind::Macro;
    if (name == "Summary.txt") return Kind::Summary;
    if (name == "Sum_SPSS.txt") return Kind::Spss;
    if (numbered(name, "micro_")) return Kind::Micro;
    if (numbered(name, "States_")) return Kind::States;
    if (numbered(name, "Moves_")) return Kind::Moves;
    if (numbered(name, "FreeAnswer_")) return Kind::FreeAnswer;
    return std::nullopt;
}

FileReport checkFile(const std::string& path, Kind kind) {
    FileReport r;
    r.path = path;
    datalines::Reader reader(path);
    Check c{r};
    if (!reader.isOpen()) {
        c.fault(Line{}, "cannot be read");
        // Replaces the text fault has just set, as a line number means nothing for a file that did
        // not open.
        r.damage = "cannot be read";
        return r;
    }
    size_t header = 0;
    std::set<std::string> runs;
    Line l, next;
    // Reads one line ahead, so that !more tells trialLines it holds the last line, the only one
    // that may be left open without counting as unfinished.
    bool more = reader.next(next);
    while (more) {
        l = std::move(next);
        more = reader.next(next);
        ++r.lines;
        if (l.binary) {
            c.fault(l, "binary bytes that no data file holds");
            // Binary content ends the check, so the line count stops here too; the line faults
            // below skip just their own line, which keeps one cause from being counted twice.
            break;
        }
        if (l.tooLong) {
            c.fault(l, "a line longer than " + std::to_string(datalines::MaxLineBytes / (1 << 20)) + " MB");
            continue;
        }
        if (l.strayQuote) {
            c.fault(l, "a quote out of place");
            continue;
        }
        // Only the open lines of a running (or killed) run may end a file without a line end.
        const bool mayBeOpen = kind == Kind::Macro || kind == Kind::States || kind == Kind::Moves;
        if (!l.ended && !mayBeOpen) {
            c.fault(l, "torn: the file ends inside this line");
            continue;
        }
        switch (kind) {
        case Kind::Micro: micro(c, l, header); break;
        case Kind::States: trialLines(c, l, "[States_start]> ", " <[States_end]", header, !more); break;
        case Kind::Moves: trialLines(c, l, "[Moves_start]> ", " <[Moves_end]", header, !more); break;
        case Kind::Macro: macro(c, l, header); break;
        case Kind::Summary: summary(c, l, header, false); break;
        case Kind::Spss: summary(c, l, header, true); break;
        case Kind::FreeAnswer: freeAnswer(c, l); break;
        case Kind::Events: table(c, l, tables::eventColumns(), runs); break;
        case Kind::Trials: table(c, l, tables::trialColumns(), runs); break;
        }
    }
    // The tables have no begin or end lines, so no run can be left open in them.
    if (kind != Kind::Events && kind != Kind::Trials) c.end();
    // A file without a single line would otherwise be reported as OK.
    if (r.lines == 0 && !r.damaged) {
        Line first;
        first.number = 1;
        c.fault(first, "the file is empty");
    }
    return r;
}

std::string reportLine(const FileReport& r) {
    std::string out = r.path + ": ";
    // Damage replaces the line and run counts. An undamaged file with an open run reads like
    // "unfinished, 12 lines, 2 runs, 1 not closed (a run that was stopped)".
    if (r.damaged) {
        out += "DAMAGED, " + r.damage;
        if (r.faults > 1) out += " (" + std::to_string(r.faults) + " faults)";
        return out;
    }
    out += r.unfinished > 0 ? "unfinished" : "OK";
    out += ", " + count(r.lines, r.lines == 1 ? "line" : "lines");
    if (r.runs > 0) out += ", " + count(static_cast<size_t>(r.runs), r.runs == 1 ? "run" : "runs");
    if (r.unfinished > 0) out += ", " + std::to_string(r.unfinished) + " not closed (a run that was stopped)";
    return out;
}

std::vector<std::string> dataFiles(const std::string& folder, std::string& error) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = fs::exists(folder, ec) ? "not a folder" : "no such folder";
        return out;
    }
    // Looks at the folder itself, not at its subfolders. Passing ec makes a read error end the
    // loop instead of throwing; the files found until then are still returned along with the
    // error.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && kindOf(it->path().filename().string())) out.push_back(it->path().string());
    if (ec) error = "cannot be read: " + ec.message();
    else if (out.empty()) error = "no data files";
    // Directory order is unspecified, so sorting gives the report the same order each time.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace foldercheck
