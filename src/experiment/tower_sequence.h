#pragma once
// The source, target and help towers of every trial of a run. The practice trial always
// goes from tower 3 to tower 2; the main trials take the six tower orders in a shuffled
// order, so no order repeats within a run and six trials use each order once.
#include <optional>
#include <string>

// Puts the six orders "123", "132", "213", "231", "312", "321" into slots 1 to 6 of
// settings().Tower_Permutations (slot 0 stays unused).
void Reset_Permutations();

// Reseeds platform::random(), then 100 rounds of: for i = 1 to 6, j = int(r * 6) + 1 for a
// fresh draw r, exchange slots i and j.
void Shuffle_Permutations();

// Exchanges the texts of slots a and b; slots outside 0..6 leave everything as it is.
void Swap_Permutations(int a, int b);

// Rebuilds Source_Sequence, Target_Sequence and Help_Sequence for indexes 0 to
// Nr_of_Trials (0 = the practice trial) from freshly reset and shuffled slots, and
// returns the listing shown to the experimenter: for each trial a CR LF, then
// "Trial i: Source = s; Target = t; Help = h.".
// There are only six orders: for Nr_of_Trials above 6 or below 0 no value is returned,
// the three sequences are left empty and the slots and the random generator untouched.
std::optional<std::string> Randomize_Tower_Sequence();
