// The day of the year found in a data file as solargeom reads it, and the
// copy of the file with only that day changed.

#include <gtest/gtest.h>

#include <string>

#include "days/data_file_fields.h"
#include "days/real_form.h"

namespace {

// Checks how days::findDataFileFields locates the year and the day in a data file's text, how
// days::withDay rewrites the day, and how days::realValue reads a single number. Each row of the
// first table is a whole file: the text is searched, and the fields found are then handed to
// withDay with that same text. A row expects either a complete rewritten copy and a year, or a
// refusal whose reason contains a given phrase. A second, smaller table feeds number texts
// straight to realValue, with no file around them.
struct DayCase {
    const char* what;
    std::string data;
    std::string withDay5;  // the copy with day 5; empty when the file is refused
    std::string refusal;   // a part of the reason, when refused
    // Rows that leave this out expect 1996. The row with 1.9966D3 sets 1996.6, so the fraction of
    // a year has to survive the reading. Refused rows never get as far as the year check.
    double year = 1996;
};

using std::string_literals::operator""s;

// The day is the seventh value, after the year, the flag, the name, the time zone, the latitude
// and the longitude. In `2*40 172` the repeat fills latitude and longitude, so 172 is still the
// seventh. In `2*172` one text serves both longitude and day, and `3*12` spreads over the day and
// the two values after it; rewriting either would change more than the day, so both are refused.
// The row with a NUL byte needs the s suffix, because a plain literal would end the string at that
// byte.
const DayCase kDayCases[] = {
    {"one line", "1996 1 'Sample Farm' -5 40 -75 172 12 12 30\n", "1996 1 'Sample Farm' -5 40 -75 5 12 12 30\n", ""},
    {"over lines, commas ending them", "1996, 1,\n'Sample Farm'\n-5 40 -75\n172\n4 20 15\n",
     "1996, 1,\n'Sample Farm'\n-5 40 -75\n5\n4 20 15\n", ""},
    {"CR LF line ends", "1996 1 'F' -5 40 -75\r\n172 12 12 30\r\n", "1996 1 'F' -5 40 -75\r\n5 12 12 30\r\n", ""},
    {"commas, no last line end", "1996,1,'F',-5,40,-75,172,12,12,30", "1996,1,'F',-5,40,-75,5,12,12,30", ""},
    {"blank-and-comma separators", "1996 , 1 , 'F' , -5 , 40 , -75 , 172 , 12 , 12 , 30\n",
     "1996 , 1 , 'F' , -5 , 40 , -75 , 5 , 12 , 12 , 30\n", ""},
    {"tabs", "1996\t1\t'F'\t-5\t40\t-75\t172\t12\t12\t30\n", "1996\t1\t'F'\t-5\t40\t-75\t5\t12\t12\t30\n", ""},
    {"two apostrophes for one, separators inside the name", "1996 1 'Miller''s, 3/4 172' -5 40 -75 172 12 12 30\n",
     "1996 1 'Miller''s, 3/4 172' -5 40 -75 5 12 12 30\n", ""},
    // After the closing apostrophe anything but a separator begins the next value.
    {"the time zone right after the name", "1996 1 'F'-5 40 -75 172 12 12 30\n", "1996 1 'F'-5 40 -75 5 12 12 30\n",
     ""},
    // The name goes on across the line end; the next line's first character is lost.
    {"a name across a line end", "1996 1 'Long\n 172 Name' -5 40 -75 172 12 12 30\n",
     "1996 1 'Long\n 172 Name' -5 40 -75 5 12 12 30\n", ""},
    // A CR ends its line: what follows it there is never read.
    {"a CR in the middle of a line", "1996 1 'F' -5 40 -75\r 999\n172 12 12 30\n",
     "1996 1 'F' -5 40 -75\r 999\n5 12 12 30\n", ""},
    {"a repeat count before the day", "1996 1 'F' -5 2*40 172 12 12 30\n", "1996 1 'F' -5 2*40 5 12 12 30\n", ""},
    // Repeat counts are integers in every form solargeom reads: 2#10 is 2 in radix 2, #2 is 2 in radix 16.
    {"repeat counts in a radix", "1996 1 'F' -5 2#10*40 172 12 12 30\n", "1996 1 'F' -5 2#10*40 5 12 12 30\n", ""},
    {"a repeat count in radix 16", "1996 1 'F' -5 #2*40 172 12 12 30\n", "1996 1 'F' -5 #2*40 5 12 12 30\n", ""},
    {"a repeat count with a digit beyond its radix", "1996 1 'F' -5 3#3*40 172 12 12 30\n", "", "repeat count"},
    {"a repeat count of one on the day", "1996 1 'F' -5 40 -75 1*172 12 12 30\n", "1996 1 'F' -5 40 -75 1*5 12 12 30\n",
     ""},
    {"a null flag", "1996,,'F',-5,40,-75,172,12,12,30\n", "1996,,'F',-5,40,-75,5,12,12,30\n", ""},
    {"a day with an exponent", "1996 1 'F' -5 40 -75 1.72E2 12 12 30\n", "1996 1 'F' -5 40 -75 5 12 12 30\n", ""},
    {"a day with a sign and a fraction", "1996 1 'F' -5 40 -75 +172.9 12 12 30\n", "1996 1 'F' -5 40 -75 5 12 12 30\n",
     ""},
    {"a year with a fraction and a D exponent", "1.9966D3 1 'F' -5 40 -75 172 12 12 30\n",
     "1.9966D3 1 'F' -5 40 -75 5 12 12 30\n", "", 1996.6},
    {"a slash after the day", "1996 1 'F' -5 40 -75 172/\n", "1996 1 'F' -5 40 -75 5/\n", ""},
    {"the day shared with the longitude", "1996 1 'F' -5 40 2*172 12 12 30\n", "", "repeat count"},
    {"the day shared with the hours", "1996 1 'F' -5 40 -75 3*12 30\n", "", "repeat count"},
    {"a null day", "1996,1,'F',-5,40,-75,,12,12,30\n", "", "null value"},
    {"a slash before the day", "1996 1 'F' -5 40 / 172 12 12 30\n", "", "slash"},
    {"the file ends before the day", "1996 1 'F' -5 40 -75\n", "", "ends before the day"},
    {"a name without apostrophes", "1996 1 Farm -5 40 -75 172 12 12 30\n", "", "site name is not between apostrophes"},
    {"a day that is not a number", "1996 1 'F' -5 40 -75 17x 12 12 30\n", "", "day of the year is not a number"},
    {"a latitude that is not a number", "1996 1 'F' -5 4O -75 172 12 12 30\n", "", "latitude is not a number"},
    {"a quoted day", "1996 1 'F' -5 40 -75 '172' 12 12 30\n", "", "quoted"},
    {"a year that is not a number", "19.9.6 1 'F' -5 40 -75 172 12 12 30\n", "", "year is not a number"},
    {"a null year", ",1,'F',-5,40,-75,172,12,12,30\n", "", "year is a null value"},
    {"a NUL byte before the day", "1996 1 'F\0' -5 40 -75 172 12 12 30\n"s, "", "NUL or Ctrl-Z"},
    {"a repeat count below one", "1996 1 'F' 0*-5 40 -75 172 12 12 30\n", "", "repeat count"},
};

TEST(DataFileDay, IsFoundAsSolargeomReadsTheFileAndOnlyItChanges) {
    for (const DayCase& c : kDayCases) {
        const days::DataFileFields fields = days::findDataFileFields(c.data);
        // An empty copy marks a refused row, and such a row must name a phrase: searching for an
        // empty string succeeds in any text, so the check would pass even with no failure
        // reported.
        if (c.withDay5.empty()) {
            EXPECT_NE(fields.failure.find(c.refusal), std::string::npos) << c.what << ": " << fields.failure;
            continue;
        }
        // Unlike the EXPECT checks, this ends the whole test at the first row that fails, so
        // withDay is never called with fields from a search that failed.
        ASSERT_EQ(fields.failure, "") << c.what;
        // Comparing the whole copy, not just the day, shows that separators, line ends, the name
        // and a prefix such as `1*` stay byte for byte, although the text gets shorter when 172
        // becomes 5.
        EXPECT_EQ(days::withDay(c.data, fields, 5), c.withDay5) << c.what;
        EXPECT_EQ(fields.year, c.year) << c.what;
    }
}

// The opposite change of length from the table: a one-digit day grows to three digits, so the text
// after it must move along by two characters and not be overwritten.
TEST(DataFileDay, ThreeDigitDaysTakeTheDaysPlace) {
    const std::string data = "1996 1 'F' -5 40 -75 1 12 12 30\n";
    const days::DataFileFields fields = days::findDataFileFields(data);
    ASSERT_EQ(fields.failure, "");
    EXPECT_EQ(days::withDay(data, fields, 366), "1996 1 'F' -5 40 -75 366 12 12 30\n");
}

struct RealCase {
    const char* text;
    // No value means the text is refused as a number, which differs from a text that reads as
    // zero.
    std::optional<double> value;
};

// A sign alone can start the exponent, so `1.5+2` is 1.5 times 10 to the 2nd, or 150. Missing
// digits before the exponent read as zero, as in `E5`, but an exponent that is begun needs digits,
// so `1e` and `1+` are refused. Too small a value becomes 0, as with `1e-400`, while one too
// large, `1e400`, is refused.
const RealCase kRealCases[] = {
    {"1996", 1996.0},
    {"+172", 172.0},
    {"1.5+2", 150.0},
    {"1.72E2", 172.0},
    {"1.72d2", 172.0},
    {"0.000172e6", 172.0},
    {".5", 0.5},
    {"5.", 5.0},
    {"-", -0.0},
    {".", 0.0},
    {"E5", 0.0},
    {"1e-400", 0.0},
    {"1996.6", 1996.6},
    // 18 significant digits are kept; the 19th only counts toward the magnitude.
    {"1234567890123456789", 1234567890123456780.0},
    {"1e", std::nullopt},
    {"1..2", std::nullopt},
    {"12a", std::nullopt},
    {"1e400", std::nullopt},
    {"1+", std::nullopt},
    {"1e5x", std::nullopt},
};

TEST(DataFileReal, ReadsTheFormsSolargeomReads) {
    for (const RealCase& c : kRealCases) EXPECT_EQ(days::realValue(c.text), c.value) << c.text;
    EXPECT_EQ(days::realValue(std::string(100, '1')), 1.11111111111111111e99);
    // One digit more than the line before, and refused, though a value near 1.1e100 fits a double
    // easily: the limit here is on the length of the text, not on the size of the number.
    EXPECT_EQ(days::realValue(std::string(101, '1')), std::nullopt);
}

}  // namespace
