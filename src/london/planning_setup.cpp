/*
 * Turns the typed entries of a planning experiment into its settings. Initialize checks them one
 * after another and returns at the first fault with a message and the field it concerns; when all
 * pass, it stores the options and problems, builds the trial sequence with trialOrder and returns
 * a summary with a listing of the trials. limitsText words the limits for the subject from the
 * stored options, so it has to be called after a successful Initialize.
 */
#include "london/planning_setup.h"

#include <random>

#include "base/file_reader.h"
#include "base/folders.h"
#include "base/global_settings.h"
#include "base/number_forms.h"
#include "base/platform.h"
#include "experiment/experiment_records.h"
#include "experiment/planning_records.h"
#include "london/problem_check.h"
#include "london/problem_reader.h"
#include "london/problem_tables.h"

namespace planning {

namespace {

InitializeOutcome stop(std::string message, std::string focus) {
    InitializeOutcome out;
    out.message = std::move(message);
    out.focus = std::move(focus);
    return out;
}

// A whole number as typed: no fraction (a limit of 2.5 moves or seconds means nothing).
std::optional<int16_t> strictWhole(const std::string& text) {
    // The point is refused before the conversion, so "2.0" is turned down as well as "2.5".
    if (text.find('.') != std::string::npos) return std::nullopt;
    return wholeFromText(text);
}

std::string plural(long long n, const char* one, const char* many) {
    // Only exactly 1 takes the singular; 0 takes the plural form.
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string defaultProblemFile() { return folders::input(folders::choose()) + "Shallice_1982.txt"; }

std::vector<int16_t> trialOrder(int16_t problems, int16_t practice, bool shuffled, long long seed) {
    // The practice problem is left out of the main trials: 5 problems with practice 2 give 1, 3,
    // 4, 5. Practice 0 matches no problem, so all stay in.
    std::vector<int16_t> order;
    for (int16_t k = 1; k <= problems; ++k)
        if (k != practice) order.push_back(k);
    if (!shuffled) return order;
    // The standard fixes mt19937's output for a seed, and the swaps are the program's own,
    // so a subject's order is the same on every computer and with every library.
    std::mt19937 draw(static_cast<std::uint32_t>(seed));
    // Works from the end: with four entries the last is swapped with one of positions 0 to 3, then
    // the third with one of 0 to 2, and so on. An entry may be swapped with itself. Changing the
    // direction or the number of draws would change the order that belongs to a seed.
    for (size_t i = order.size(); i > 1; --i) {
        const size_t j = static_cast<size_t>(draw() % i);
        std::swap(order[i - 1], order[j]);
    }
    return order;
}

InitializeOutcome Initialize(const Entries& e) {
    GlobalSettings& g = settings();
    const folders::Choice where = folders::choose();
    // The two folders are stored before any check and so change even when the entries are refused;
    // the other settings below wait until all checks have passed.
    g.Input_Folder = folders::input(where);
    g.Output_Folder = where.output;

    if (e.id.empty()) return stop("Please enter a Subject_ID (as Integer)", "txt_ID");
    const auto id = strictWhole(e.id);
    if (!id) return stop("The Subject_ID must be a whole number from -32768 to 32767.", "txt_ID");

    if (e.problemFile.empty()) return stop("Please choose a problem file.", "txtProblemFile");
    const std::optional<std::string> contents = readWholeFile(e.problemFile);
    if (!contents) return stop("The problem file '" + e.problemFile + "' cannot be found or read.", "txtProblemFile");
    const london::ProblemParse parse = london::parseProblems(*contents);
    if (!parse.ok)
        return stop("The problem file '" + e.problemFile + "' cannot be read: " + parse.failure + ".", "txtProblemFile");
    if (parse.problems.empty()) return stop("The problem file '" + e.problemFile + "' holds no problems.", "txtProblemFile");
    // The bound also keeps the count and each problem number within int16_t for the casts that
    // follow.
    if (parse.problems.size() > 999) return stop("A problem file of an experiment holds at most 999 problems.", "txtProblemFile");
    const auto count = static_cast<int16_t>(parse.problems.size());

    // A wrong or unreachable problem would leave a subject with a trial that cannot be solved.
    std::vector<bool> confirmed(parse.problems.size() + 1, true);
    for (int16_t k = 1; k <= count; ++k) {
        // Problems are numbered from 1 but stored from 0, hence k - 1; confirmed has one element
        // more, so that it can be indexed by the number itself.
        const london::Problem& p = parse.problems[static_cast<size_t>(k - 1)];
        const london::ProblemVerdict v = london::checkProblem(p, k);
        if (!v.ok) {
            std::string faults;
            for (const std::string& f : v.faults) faults += (faults.empty() ? "" : ", ") + f;
            return stop("Problem " + std::to_string(k) + " of the file is wrong (" + faults +
                            "), so the experiment cannot start with this file.",
                        "txtProblemFile");
        }
        // A problem can pass the check without its solution having been searched; the listing then
        // marks its minimum as not confirmed.
        confirmed[static_cast<size_t>(k)] = v.searched;
    }

    const auto practice = strictWhole(e.practice);
    if (!practice || *practice < 0 || *practice > count)
        return stop("Please enter the practice problem as a problem number from 1 to " + std::to_string(count) +
                        ", or 0 for none.",
                    "txtPractice");
    // A file with one problem is accepted with practice 0 but refused with practice 1, which would
    // leave no main trial.
    if (count - (*practice > 0 ? 1 : 0) < 1)
        return stop("The file holds no problem for the main trials besides the practice problem.", "txtPractice");

    // Here -1 stands for no move limit, while 0 is a real limit: exactly the minimum. With the
    // limit switched off the typed extra is not even read, so a wrong text there stops nothing.
    int16_t extra = -1;
    if (e.moveLimit) {
        const auto k = strictWhole(e.moveExtra);
        if (!k || *k < 0)
            return stop("Please enter the moves allowed above the minimum as a whole number (0 or more).",
                        "txtMoveExtra");
        extra = *k;
    }
    // An empty time limit counts as 0, which means none; the other number fields have no such
    // default.
    const auto seconds = strictWhole(e.timeLimit.empty() ? "0" : e.timeLimit);
    if (!seconds || *seconds < 0)
        return stop("Please enter the time limit in whole seconds (0 for none).", "txtTimeLimit");
    const auto attempts = strictWhole(e.attempts);
    if (!attempts || *attempts < 1 || *attempts > 3)
        return stop("Please choose 1, 2 or 3 attempts per problem.", "comboAttempts");

    g.Subject_ID = FieldValue(static_cast<int>(*id));
    g.Planning = PlanningOptions{e.problemFile, *practice, e.shuffled, extra, *seconds, *attempts};
    london::storeProblems(parse.problems);
    g.Problem_Count = FieldValue(static_cast<int>(count));
    // The subject's number is the seed, so entering the same number with the same file and
    // practice problem gives the same order again.
    const std::vector<int16_t> order = trialOrder(count, *practice, e.shuffled, *id);
    g.Nr_of_Trials = static_cast<int16_t>(order.size());
    // Place 0 belongs to the practice problem, or holds 0 when there is none, so that place i is
    // the problem of trial i. With 5 unshuffled problems and practice 2 the sequence is 2, 1, 3,
    // 4, 5 and Nr_of_Trials is 4.
    g.Planning_Sequence.assign(1, *practice);
    g.Planning_Sequence.insert(g.Planning_Sequence.end(), order.begin(), order.end());
    // No groups here: solve mode only, so the end form asks no question about exploring.
    g.Group = 0;
    g.Group_Device = 1;
    g.Group_Instruction = 0;

    InitializeOutcome out;
    out.ok = true;
    out.feedback = "Subject_ID = " + exprec::subjectText() + ";  Nr_of_Trials = " + std::to_string(g.Nr_of_Trials) +
                   "\r\nProblems: " + planrec::problemFileName() + " (" + plural(count, "problem", "problems") + ")" +
                   "\r\nOrder: " + (e.shuffled ? "shuffled (seed " + exprec::subjectText() + ")" : "as in the file") +
                   "\r\nMove limit: " + (extra < 0 ? "none" : "minimum + " + std::to_string(extra)) +
                   ";  Time limit: " + (*seconds == 0 ? "none" : std::to_string(*seconds) + " s") +
                   ";  Attempts: " + std::to_string(*attempts) + ".";
    // Without a practice problem the listing must start at place 1: the 0 in place 0 is no problem
    // number, and k - 1 would point outside the problems.
    for (size_t i = (*practice > 0 ? 0 : 1); i < g.Planning_Sequence.size(); ++i) {
        const int16_t k = g.Planning_Sequence[i];
        const london::Problem& p = parse.problems[static_cast<size_t>(k - 1)];
        out.listing += "\r\nTrial " + std::to_string(i) + (i == 0 ? " (practice)" : "") + ": problem " +
                       std::to_string(k) + ";  heights " + p.Heights + ";  minimum " + std::to_string(p.Minimum) +
                       (confirmed[static_cast<size_t>(k)] ? "" : " (not confirmed: more than 8 discs)") +
                       (p.Note.empty() ? "" : ";  " + p.Note) + ".";
    }
    return out;
}

std::string limitsText() {
    const PlanningOptions& o = settings().Planning;
    std::string out;
    // A limit of 0 gets its own sentence, since "at most 0 moves more" would read badly; a
    // negative value means no limit and adds no line.
    if (o.Move_Extra == 0)
        out += "- In each attempt at a problem you may make only as many moves as its solution needs at least.\r\n";
    else if (o.Move_Extra > 0)
        out += "- In each attempt at a problem you may make at most " + plural(o.Move_Extra, "move", "moves") +
               " more than its solution needs at least.\r\n";
    if (o.Time_Limit > 0)
        out += "- Each attempt at a problem may take at most " + plural(o.Time_Limit, "second", "seconds") + ".\r\n";
    if (o.Attempts > 1)
        out += "- You have " + std::to_string(o.Attempts) +
               " attempts per problem: when an attempt ends without the goal, the problem starts again.\r\n";
    // With no limits and a single attempt there is nothing to tell, and the heading is left out
    // too.
    if (out.empty()) return "";
    return "\r\nIn this experiment:\r\n" + out;
}

}  // namespace planning
