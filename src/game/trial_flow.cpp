// The steps between the trials of an experiment.
#include "experiment/trial_recorder.h"

#include "base/global_settings.h"
#include "base/number_forms.h"

namespace trials {

// Trial 0 leads to the instructions. With 4 trials in the run, 1 to 3 lead to another trial and 4
// ends it.
Next nextStep() {
    const GlobalSettings& g = settings();
    if (g.Current_Trial == 0) return Next::Instructions;
    if (g.Current_Trial < g.Nr_of_Trials) return Next::NextTrial;
    // A trial beyond the last one (restarted from the menu) ends the run as well.
    return Next::EndForm;
}

// Divides as a floating-point number, so 5 trials give a half of 2.5 and not 2.
std::string halfText() { return float64Text(settings().Nr_of_Trials / 2.0); }

std::string writeFailureQuestion(const std::string& failed) {
    return "Some records could not be written. The files affected:\r\n" + failed +
           "\r\n\r\nThe data recorded so far are kept.\r\n"
           "Do you want to go on with the experiment? (No ends the experiment here.)";
}

// The argument is the trial before the one being loaded, hence the + 1 in the title.
Reminder reminder(int16_t trial) {
    const GlobalSettings& g = settings();
    const std::string remember = "Please remember:\r\n";
    const std::string title =
        "Loading TRIAL " + std::to_string(trial + 1) + " of " + std::to_string(g.Nr_of_Trials);
    switch (g.Group_Instruction) {
    case 1: return {"Loading another puzzle", remember + "Try to minimize the number of moves on the NEXT trial!"};
    case 2:
        // With 8 trials, trial 3 still gets the text about the last 4 trials, while from trial 4
        // on the text speaks of the next trial only.
        if (g.Nr_of_Trials / 2.0 > trial)
            return {title, remember + "Try to minimize the number of moves on the LAST " + halfText() + " trials!"};
        return {title, remember + "Try to minimize the moves on the NEXT trial!"};
    default: return {"", "Unknown Group_Instruction!"};
    }
}

}  // namespace trials
