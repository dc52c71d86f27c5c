#pragma once
// The questionnaire without its window: the age box's key filter, the checks of OK and
// storing the answers with the demo record.
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* OccupationPrompt = "Main occupation?";
inline constexpr const char* FieldPrompt = "Field of study?";

std::vector<std::string> occupationList();
std::vector<std::string> fieldList();
std::vector<std::string> yearList();
std::vector<std::string> ageList();  // "?", then "15" to "80"

// The age box's filter for one typed character (its code): a full stop (46) or Backspace
// (8) removes the last character of `text`; only the digits 0 to 9 are appended, the first
// of them in place of the prompt "?". Returns
// whether the key is taken; the caret belongs at the end afterwards.
bool ageKeyFilter(std::string& text, int key);

struct SubjectEntries {
    std::string age, occupation, field, year;
    int sex = -1;  // 0 female, 1 male, -1 none selected
};

struct AnswerRefusal {
    std::string message;
    std::string focus;  // control name
};

// The checks of OK, in order; the first that fails, or none. An age or year that is not
// a whole number (int16) is refused with the same message as an unanswered one.
std::optional<AnswerRefusal> checkAnswers(const SubjectEntries& entries);

// Stores checked answers in settings() and writes the demo record to the macro file.
void storeAnswers(const SubjectEntries& entries);
