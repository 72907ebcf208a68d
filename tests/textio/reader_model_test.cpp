// The free-form reader against the reference model of reader_model.h, on
// generated statements read from a data file: every sequence of up to five
// tokens of ten token kinds and of six tokens of seven, for three
// integer, three real and three text items, and a fixed-seed random sample
// of longer statements of richer tokens and mixed items, from the data file
// and from a console pipe that delivers a few bytes at a time. For each
// statement the values (or that an item kept its content), the failure
// number, the exact failure report and (on the data file) where the reader
// stopped must agree.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/build_speed.h"
#include "tests/support/failure_table.h"
#include "tests/support/fake_os.h"
#include "tests/support/run_harness.h"
#include "tests/textio/reader_model.h"
#include "textio/free_form_reader.h"
#include "textio/units.h"

namespace {

using readermodel::Item;
using readermodel::Kind;
using readermodel::Outcome;
using readermodel::Value;
namespace failures = testsupport::failures;

// Every statement of up to kAllKindsTokens tokens of all ten token kinds, and
// every one of kCoreTokens tokens of the seven core kinds (see the alphabets);
// one fewer of each, and a tenth of the random statements, in slow builds.
constexpr int kAllKindsTokens = testsupport::kSlowBuild ? 4 : 5;
constexpr int kCoreTokens = testsupport::kSlowBuild ? 5 : 6;
constexpr int kRandomStatements = testsupport::kSlowBuild ? 20000 : 200000;
constexpr std::size_t kCoreKinds = 7;

constexpr int kDataUnit = 50;
constexpr const char* kDataName = "site.dat";
constexpr long kShownDisagreements = 12;

// ---------------------------------------------------------------- the reader under test

// Where a statement reads its bytes from: the data file, or the console
// redirected from a pipe that delivers at most `pieceBytes` bytes a read.
struct Source {
    int pieceBytes = 0;  // 0: the data file
    bool console() const { return pieceBytes > 0; }
    const char* name() const { return console() ? "CON" : kDataName; }
};

// One fake system serves every data-file statement: its data file is given
// the statement's bytes, and a fresh run opens, reads and closes it. Console
// statements get a fake of their own, whose keyboard starts afresh.
class ReaderRunner {
public:
    ReaderRunner() { fake_.addFile(kDataName); }

    Outcome read(const std::string& file, const std::vector<Item>& items, Source source, std::string& report) {
        if (!source.console()) return read(fake_, file, items, source, report);
        testsupport::FakeOs console;
        console.keyboardInput = file;
        console.keyboardChunkLimit = source.pieceBytes;
        return read(console, file, items, source, report);
    }

private:
    Outcome read(testsupport::FakeOs& fake, const std::string& file, const std::vector<Item>& items, Source source,
                 std::string& report) {
        if (!source.console()) fake.file(kDataName)->contents = file;
        fake.errors.clear();
        fake.screen.clear();
        textio::RunState run(fake);
        const int unit = source.console() ? textio::kConsoleUnit : kDataUnit;
        if (!source.console()) {
            textio::openUnit(run, kDataUnit, kDataName, textio::OpenStatus::old, textio::Direction::read);
        }
        const textio::UnitConnection& connection = *textio::findUnit(run, unit, textio::Direction::read);

        integers_.assign(items.size(), readermodel::kStartInteger);
        reals_.assign(items.size(), readermodel::kStartReal);
        texts_.resize(items.size());
        list_.clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            switch (items[i].kind) {
                case Kind::integer: list_.push_back(textio::InputItem::integer(integers_[i])); break;
                case Kind::real: list_.push_back(textio::InputItem::real64(reals_[i])); break;
                case Kind::text:
                    texts_[i].assign(static_cast<std::size_t>(items[i].length), readermodel::kStartTextFill);
                    list_.push_back(textio::InputItem::text(std::span<char>(texts_[i].data(), texts_[i].size())));
                    break;
            }
        }
        const std::optional<int> status = testsupport::endStatusOf([&] { textio::readFreeForm(run, unit, list_); });

        Outcome outcome;
        report = fake.errors;
        if (status.has_value()) {
            const std::string start = "\r\nrun-time error F";
            outcome.failure = report.starts_with(start) ? std::atoi(report.substr(start.size(), 4).c_str()) : -1;
            if (*status != testsupport::kIoFailureStatus) outcome.failure = -2;
        } else if (!source.console()) {
            textio::closeUnit(run, kDataUnit);
        }
        outcome.stop = static_cast<std::size_t>(connection.position);
        for (std::size_t i = 0; i < items.size(); ++i) {
            Value value;
            value.integer = integers_[i];
            value.real = reals_[i];
            value.text = texts_[i];
            outcome.values.push_back(value);
        }
        return outcome;
    }

    testsupport::FakeOs fake_;
    std::vector<std::int32_t> integers_;
    std::vector<double> reals_;
    std::vector<std::string> texts_;
    std::vector<textio::InputItem> list_;
};

// ---------------------------------------------------------------- comparing

std::string shown(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '\x1a') out += "^Z";
        else out += c;
    }
    return "\"" + out + "\"";
}

// These texts are appended piece by piece: GCC 12 at -O3 warns falsely
// (-Wrestrict) of a literal put in front of a temporary string.
std::string shown(const std::vector<Item>& items) {
    std::string out;
    for (const Item& item : items) {
        if (item.kind == Kind::integer) out += 'I';
        if (item.kind == Kind::real) out += 'R';
        if (item.kind == Kind::text) {
            out += 'T';
            out += std::to_string(item.length);
        }
        out += ' ';
    }
    return out;
}

std::string shown(const Outcome& outcome, const std::vector<Item>& items) {
    std::string out = "F";
    out += std::to_string(outcome.failure);
    out += " stop ";
    out += std::to_string(outcome.stop);
    out += ':';
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Value& v = outcome.values[i];
        out += ' ';
        if (items[i].kind == Kind::integer) out += std::to_string(v.integer);
        if (items[i].kind == Kind::real) out += std::to_string(v.real);
        if (items[i].kind == Kind::text) out += "[" + v.text + "]";
    }
    return out;
}

// The model's values in the form the reader leaves them: an item it did not
// assign keeps its start content.
bool sameValues(const Outcome& model, const Outcome& reader, const std::vector<Item>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Value& m = model.values[i];
        const Value& r = reader.values[i];
        switch (items[i].kind) {
            case Kind::integer:
                if (m.integer != r.integer) return false;
                break;
            case Kind::real:
                if (std::memcmp(&m.real, &r.real, sizeof m.real) != 0) return false;
                break;
            case Kind::text:
                if (m.text != r.text) return false;
                break;
        }
    }
    return true;
}

class Comparison {
public:
    void check(const std::string& file, const std::vector<Item>& items, Source source = {}) {
        ++statements_;
        const Outcome model = readermodel::readStatement(file, items);
        std::string report;
        const Outcome reader = reader_.read(file, items, source, report);
        bool same = model.failure == reader.failure && sameValues(model, reader, items);
        // After the end of the input the reader's place is gone with its
        // buffer; the console's buffer holds only the last piece.
        if (model.failure != failures::kEndOfInput && !source.console()) same = same && model.stop == reader.stop;
        if (same && model.failure != 0) {
            same = report == testsupport::ioReport(model.failure, testsupport::kRead, source.name());
        }
        if (same) return;
        if (++disagreements_ <= kShownDisagreements) {
            ADD_FAILURE() << shown(file) << " into " << shown(items) << " from " << source.name() << " in pieces of "
                          << source.pieceBytes << "\n  model:  " << shown(model, items)
                          << "\n  reader: " << shown(reader, items) << "\n  report: " << shown(report);
        }
    }

    long statements() const { return statements_; }
    long disagreements() const { return disagreements_; }

private:
    ReaderRunner reader_;
    long statements_ = 0;
    long disagreements_ = 0;
};

// ---------------------------------------------------------------- exhaustive short statements

// Token kinds, one character each; 'N' stands for a digit, the token's place
// in the statement plus one, so that every item's value tells where it came from.
std::string render(const std::vector<char>& tokens) {
    std::string text;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        text += tokens[i] == 'N' ? static_cast<char>('1' + i) : tokens[i];
    }
    return text;
}

// Every sequence of `shortest` to `longest` tokens of `alphabet`, each
// followed by a line end and a line of good values that a statement needing
// more may take.
void sweep(Comparison& comparison, std::string_view alphabet, int shortest, int longest, const std::vector<Item>& items,
           const std::string& nextLine) {
    for (int length = shortest; length <= longest; ++length) {
        std::vector<std::size_t> index(static_cast<std::size_t>(length), 0);
        for (;;) {
            std::vector<char> tokens;
            for (std::size_t i : index) tokens.push_back(alphabet[i]);
            comparison.check(render(tokens) + "\n" + nextLine, items);
            std::size_t digit = 0;
            while (digit < index.size() && ++index[digit] == alphabet.size()) index[digit++] = 0;
            if (digit == index.size()) break;
        }
    }
}

long compareExhaustively(std::string_view alphabet, const std::vector<Item>& items, const std::string& nextLine) {
    Comparison comparison;
    sweep(comparison, alphabet, 0, kAllKindsTokens, items, nextLine);
    sweep(comparison, alphabet.substr(0, kCoreKinds), kAllKindsTokens + 1, kCoreTokens, items, nextLine);
    EXPECT_EQ(comparison.disagreements(), 0) << "of " << comparison.statements() << " statements";
    return comparison.statements();
}

// The core kinds first: a value, the separators (blank, comma, slash, line
// end), the repeat mark and the apostrophe; then the two parentheses and one
// character of the item's own.
TEST(ReaderModel, AllShortStatementsOfThreeIntegers) {
    const std::vector<Item> items(3, Item{Kind::integer, 0});
    const long count = compareExhaustively("N ,/\n*'()x", items, "7 8 9\n");
    RecordProperty("statements", static_cast<int>(count));
}

// The same with a decimal point, which makes a real, a zero or a failure.
TEST(ReaderModel, AllShortStatementsOfThreeReals) {
    const std::vector<Item> items(3, Item{Kind::real, 0});
    const long count = compareExhaustively("N ,/\n*'().", items, "7 8 9\n");
    RecordProperty("statements", static_cast<int>(count));
}

// Texts of two characters, so that a longer quoted text is cut; a CR ends a line.
TEST(ReaderModel, AllShortStatementsOfThreeTexts) {
    const std::vector<Item> items(3, Item{Kind::text, 2});
    const long count = compareExhaustively("N ,/\n*'()\r", items, "'p' 'q' 'r'\n");
    RecordProperty("statements", static_cast<int>(count));
}

// ---------------------------------------------------------------- random longer statements

const std::vector<std::string> kRichTokens = {
    "12", "3",  "-4", "+",  "-",    ".",        "1.5",     "2E3",  "1.5+2", "1D-2",  "E",    "x",  "0",
    " ",  "  ", "\t", ",",  " , ",  "/",        "\n",      "\r\n", "\r",    "\n\n",  "*",    "2*", "3*",
    "1*", "0*", "'",  "''", "'ab'", "'a b,c/'", "'it''s'", "(",    ")",     "(1,2)", "\x1a",
};

// A random statement of the rich tokens into random items: its bytes and items.
struct RandomStatement {
    std::string file;
    std::vector<Item> items;
};

class StatementSource {
public:
    explicit StatementSource(unsigned seed) : random_(seed) {}

    RandomStatement next() {
        RandomStatement statement;
        statement.items.resize(static_cast<std::size_t>(itemCount_(random_)));
        std::string goodLine;
        for (Item& item : statement.items) {
            item.kind = static_cast<Kind>(kind_(random_));
            item.length = item.kind == Kind::text ? length_(random_) : 0;
            goodLine += item.kind == Kind::text ? "'t' " : "5 ";
        }
        for (int t = tokenCount_(random_); t > 0; --t) statement.file += kRichTokens[token_(random_)];
        switch (ending_(random_)) {
            case 0: break;  // the last line without its line end
            case 1: statement.file += "\n"; break;
            default: statement.file += "\n" + goodLine + "\n"; break;
        }
        return statement;
    }

    std::mt19937& random() { return random_; }

private:
    std::mt19937 random_;
    std::uniform_int_distribution<int> tokenCount_{1, 30};
    std::uniform_int_distribution<std::size_t> token_{0, kRichTokens.size() - 1};
    std::uniform_int_distribution<int> itemCount_{1, 6};
    std::uniform_int_distribution<int> kind_{0, 2};
    std::uniform_int_distribution<int> length_{1, 5};
    std::uniform_int_distribution<int> ending_{0, 3};
};

TEST(ReaderModel, RandomLongerStatementsOfMixedItems) {
    StatementSource source(20261223);
    Comparison comparison;
    for (int n = 0; n < kRandomStatements; ++n) {
        const RandomStatement statement = source.next();
        comparison.check(statement.file, statement.items);
    }
    EXPECT_EQ(comparison.disagreements(), 0) << "of " << comparison.statements() << " statements";
    RecordProperty("statements", static_cast<int>(comparison.statements()));
}

// The same rules at the console, its input a pipe that delivers a few bytes
// at a time: the same values and failures. (Ctrl-Z and NUL are left out: on
// a pipe those that end a piece are dropped, so their meaning depends on how
// the bytes arrive.)
TEST(ReaderModel, RandomStatementsAtARedirectedConsoleInPieces) {
    StatementSource source(19961223);
    std::uniform_int_distribution<int> pieceBytes(1, 7);
    Comparison comparison;
    while (comparison.statements() < kRandomStatements / 4) {
        const RandomStatement statement = source.next();
        if (statement.file.find_first_of(std::string("\x1a\0", 2)) != std::string::npos) continue;
        comparison.check(statement.file, statement.items, Source{pieceBytes(source.random())});
    }
    EXPECT_EQ(comparison.disagreements(), 0) << "of " << comparison.statements() << " statements";
    RecordProperty("statements", static_cast<int>(comparison.statements()));
}

// The model itself on the rules' own examples, so that a comparison never
// rests on a model that agrees with a wrong reader.
TEST(ReaderModel, KeepsTheRulesOwnExamples) {
    struct Case {
        std::string file;
        std::vector<std::int32_t> expected;  // kStartInteger: kept
        int failure;
        const char* why;
    };
    constexpr std::int32_t kept = readermodel::kStartInteger;
    const Case cases[] = {
        {"1,,3\n", {1, kept, 3}, 0, "two commas make a null"},
        {"5 , 6 7\n", {5, 6, 7}, 0, "blank-and-comma is one separator"},
        {"5 ,, 6\n", {5, kept, 6}, 0, "the second comma makes a null"},
        {",5,6\n", {kept, 5, 6}, 0, "a comma first gives the first item a null"},
        {"1,2,\n3\n", {1, 2, 3}, 0, "a comma that ends a line makes no null"},
        {"3*7\n", {7, 7, 7}, 0, "a repeat count"},
        {"2*\n", {kept, kept, 5}, 0, "r* leaves r items; the line end finished the line"},
        {"12 2*,30\n", {12, kept, kept}, 0, "a comma after r* ends a null, with a repeat pending"},
        {"1 2/3\n", {1, 2, kept}, 0, "a slash ends the list"},
        {"0*7\n", {kept, kept, kept}, failures::kRepeatBelowOne, "a count of zero"},
        {"2*3*4\n", {kept, kept, kept}, failures::kSecondRepeat, "two repeat counts"},
        {"'12'\n", {kept, kept, kept}, failures::kQuotedNumber, "a quoted number"},
        {"1 2\n", {1, 2, kept}, failures::kEndOfInput, "the input ends"},
    };
    for (const Case& c : cases) {
        const std::vector<Item> items(3, Item{Kind::integer, 0});
        const Outcome outcome = readermodel::readStatement(c.file + "5\n", items);
        std::vector<std::int32_t> got;
        for (const Value& v : outcome.values) got.push_back(v.integer);
        const int failure = c.failure == failures::kEndOfInput ? 0 : c.failure;
        if (c.failure == failures::kEndOfInput) {
            EXPECT_EQ(outcome.failure, 0) << c.why << ": the next line holds the last value";
            EXPECT_EQ(readermodel::readStatement(c.file, items).failure, failures::kEndOfInput) << c.why;
            continue;
        }
        EXPECT_EQ(outcome.failure, failure) << c.why;
        EXPECT_EQ(got, c.expected) << c.why;
    }
}

}  // namespace
