#pragma once
// The state of one free-form read statement and the scanning of its values.
// Made afresh by every statement: repeat counts never carry over.

#include <array>

#include "textio/input_item.h"
#include "textio/input_scanner.h"

namespace textio {

// The room for one value's characters. A plain value longer than this ends
// the run with the failure its item would report for a bad value.
inline constexpr int kValueTextRoom = 260;

class FreeFormStatement {
public:
    explicit FreeFormStatement(InputScanner& scanner) : scanner_(scanner) {}

    // Gives element `index` of `item` its value, or leaves it as it is (a
    // null value, or any element after a slash).
    void readElement(const InputItem& item, int index);
    // Passes to the next line unless the last value already did.
    void finish();

private:
    // What ended the previous value. A blank stands for a blank, a tab, a
    // line end and a closing parenthesis.
    enum class Terminator { comma, blank, slash };
    enum class Mode { plain, parenthesised, quoted };
    // What to do with the character just looked at.
    enum class Step { goOn, valueEnds };

    void scanValue(const InputItem& item, int index);
    void startValue(const InputItem& item, int index);
    Step onLineEnd();
    Step onCharacter(char c, const InputItem& item);
    Step onQuotedCharacter(char c);
    Step closeQuote();
    Step onBlank();
    Step onComma(const InputItem& item);
    void onRepeatMark();
    void addCharacter(char c, const InputItem& item);
    void keepQuotedCharacter(char c);

    void assign(const InputItem& item, int index);
    void assignText(const InputItem& item, int index);
    [[noreturn]] void failValueTooLong(const InputItem& item);

    InputScanner& scanner_;

    Terminator lastTerminator_ = Terminator::comma;
    int repeatLeft_ = 0;
    std::array<char, kValueTextRoom> valueText_{};
    int valueLength_ = 0;
    // A parenthesised value (a complex number elsewhere) is taken whole and
    // then refused, since no item here accepts one; where its comma stood is
    // never needed.
    Mode mode_ = Mode::plain;
    bool lineFinished_ = false;
    // Characters of a quoted text, apostrophes undoubled; the first
    // kValueTextRoom of them are also kept in valueText_ for repeats.
    int quotedLength_ = 0;
    // The text element that a quoted value is stored straight into, if any.
    char* quotedInto_ = nullptr;
    int quotedRoom_ = 0;
};

}  // namespace textio
