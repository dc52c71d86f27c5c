/*
 * Supplies the questionnaire's choice lists, filters typing in the age box, and checks and stores
 * the entries. checkAnswers has to pass before storeAnswers is called, because storing takes the
 * converted age and year without testing them again.
 */
#include "experiment/subject_answers.h"

#include "base/global_settings.h"
#include "base/number_forms.h"
#include "experiment/experiment_files.h"
#include "experiment/experiment_records.h"

std::vector<std::string> occupationList() {
    return {"Undergraduate Student", "Postgraduate Student", "Administrative Staff",
            "Academic Staff",        "Working Professional", "A-level Student"};
}

std::vector<std::string> fieldList() {
    return {"Psychology", "Medicine",          "Philosophy",        "Literature",  "Languages",
            "Engineering", "Natural Sciences", "Computer Sciences", "Mathematics", "Geography"};
}

std::vector<std::string> yearList() { return {"1", "2", "3", "4", "5"}; }

std::vector<std::string> ageList() {
    std::vector<std::string> out{"?"};
    // With the prompt in front this makes 67 entries.
    for (int a = 15; a <= 80; ++a) out.push_back(std::to_string(a));
    return out;
}

bool ageKeyFilter(std::string& text, int key) {
    // Neither code is a digit, so the next line still returns false although the text got shorter:
    // "25" with Backspace leaves "2". Removing the prompt leaves an empty box, which checkAnswers
    // refuses.
    if (!text.empty() && (key == 46 || key == 8)) text.pop_back();
    if (key < '0' || key > '9') return false;
    // The prompt stands until the subject types: the first digit replaces it, so typing an
    // age gives that age and not "?" followed by it.
    if (text == "?") text.clear();
    text += static_cast<char>(key);
    return true;
}

std::optional<AnswerRefusal> checkAnswers(const SubjectEntries& e) {
    const AnswerRefusal age{"Please enter your age.", "comboAge"};
    const AnswerRefusal year{"For how many years have you been in this occupation?", "comboYear"};
    // Only whole numbers can be stored: an emptied or nonsensical box is asked again.
    if (e.age == "?" || !wholeFromText(e.age)) return age;
    // Catches the initial -1, which means that neither option was chosen.
    if (e.sex != 0 && e.sex != 1) return AnswerRefusal{"Please enter your gender.", "optSex(0)"};
    if (e.occupation == OccupationPrompt) return AnswerRefusal{"Please enter your occupation.", "comboOccupation"};
    if (e.field == FieldPrompt) return AnswerRefusal{"Please enter your field of study/research.", "comboField"};
    if (e.year == "?" || !wholeFromText(e.year)) return year;
    return std::nullopt;
}

void storeAnswers(const SubjectEntries& e) {
    GlobalSettings& g = settings();
    // Dereferences the result directly, which is valid only for text that checkAnswers accepted.
    g.Age = *wholeFromText(e.age);
    g.Sex = static_cast<int16_t>(e.sex);
    g.Occupation = e.occupation;
    g.Field = e.field;
    g.Year = *wholeFromText(e.year);
    // Comes last because demo() is handed no entries; the answers have to be in the settings by
    // then.
    experimentFiles().write(ExperimentFiles::Macro, exprec::demo());
}
