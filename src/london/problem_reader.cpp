/*
 * Cuts the text of a problem file into values and deals them out, eight at a time, to problems.
 * ValueReader moves forward through the text, and parseProblems decides by the field's number
 * whether a value is a whole number or a text. Line ends separate values just as commas do, so
 * problems are told apart by counting, not by lines: one missing value shifts those that follow.
 */
#include "london/problem_reader.h"

#include <optional>

#include "base/latin1.h"
#include "base/number_forms.h"

namespace london {

namespace {

class ValueReader {
public:
    explicit ValueReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    // The next value up to its comma or line end, which is taken too.
    std::string next() {
        while (!atEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
        std::string value;
        if (!atEnd() && text_[pos_] == '"') {
            const size_t close = text_.find('"', pos_ + 1);
            // An opening quote with no partner takes the rest of the text as its value.
            const size_t end = close == std::string_view::npos ? text_.size() : close;
            value = text_.substr(pos_ + 1, end - pos_ - 1);
            pos_ = end == text_.size() ? end : end + 1;
            // Anything between the closing quote and the value's end is dropped.
            while (!atEnd() && !endsValue(text_[pos_])) ++pos_;
        } else {
            const size_t start = pos_;
            while (!atEnd() && !endsValue(text_[pos_])) ++pos_;
            value = text_.substr(start, pos_ - start);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
        }
        takeEnd();
        return value;
    }

private:
    static bool endsValue(char c) { return c == ',' || c == '\r' || c == '\n'; }

    void takeEnd() {
        if (atEnd()) return;
        // A CR LF pair is one end; taken singly, the LF would give an extra empty value.
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

ProblemParse parseProblems(std::string_view contents) {
    ProblemParse parse;
    ValueReader reader(contents);
    while (!reader.atEnd()) {
        // Added before its fields are read, so that a failed read still shows the part that was
        // there.
        parse.problems.emplace_back();
        Problem& p = parse.problems.back();
        const std::string where = "problem " + std::to_string(parse.problems.size());
        for (int field = 1; field <= 8; ++field) {
            // The first field needs no test, as the loop has just made it. A text ending right
            // after the seventh value's comma fails here, since even an empty note needs a line
            // end or quotes.
            if (field > 1 && reader.atEnd()) {
                parse.failure = "the file ends inside " + where;
                return parse;
            }
            const std::string value = reader.next();
            int16_t* number = field == 1 ? &p.Nr : field == 4 ? &p.Discs : field == 7 ? &p.Minimum : nullptr;
            if (number) {
                WholeFailure why{};
                const std::optional<int16_t> whole = wholeFromText(value, &why);
                // Only a range failure stops the read: 40000 fails it, abc becomes 0.
                if (!whole && why == WholeFailure::OutOfRange) {
                    parse.failure = "value " + std::to_string(field) + " of " + where + " is outside -32768..32767";
                    return parse;
                }
                *number = whole.value_or(0);  // a value that is not a number counts as 0
                continue;
            }
            std::string& text = field == 2 ? p.Type : field == 3 ? p.Heights : field == 5 ? p.Start
                                : field == 6 ? p.Goal : p.Note;
            text = utf8FromLatin1(value);
        }
    }
    parse.ok = true;
    return parse;
}

}  // namespace london
