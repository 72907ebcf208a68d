// The separators of a horizon profile line at every position: fields are
// apart by blanks, tabs or one comma, so a comma before the first field,
// after the last, or two of them between fields (with or without blanks
// between the two) leave a field missing, and the line does not read. Blanks
// and tabs at either end of a line, and a comma inside the comment, are no
// separators at all. Each refused line is refused where it stands (its line
// number), whichever line of the file it is, the header's included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/horizon_profile.h"

namespace {

using companion::HorizonPoint;
using companion::readHorizonText;

// A good profile around the line tried, so the line is the third of the file.
const std::string kBefore = "# surveyed\n0 2\n";
const std::string kAfter = "270 4\n";

TEST(HorizonSeparators, ACommaThatLeavesAFieldMissingIsRefusedWhereverItStands) {
    const struct {
        std::string line;
        const char* why;
    } cases[] = {
        {",90 3", "a comma begins the line"},
        {", 90 3", "a comma and a blank begin it"},
        {"  ,90 3", "blanks, then a comma"},
        {"\t,\t90 3", "a tab, a comma and a tab"},
        {",", "a comma alone"},
        {" , ", "a comma between blanks alone"},
        {"90 3,", "a comma ends the line"},
        {"90 3 ,", "a blank and a comma end it"},
        {"90 3,\t", "a comma and a tab end it"},
        {"90 3, # the ridge", "a comma before the comment ends the fields"},
        {"90 3,\r", "a comma before the CR of CR LF"},
        {",90 3,", "a comma at both ends"},
        {"90,,3", "two commas between the fields"},
        {"90, ,3", "two commas with a blank between"},
        {"90 ,\t, 3", "two commas among blanks and tabs"},
        {"90,,,3", "three commas"},
    };
    for (const auto& c : cases) {
        const std::string text = kBefore + c.line + "\n" + kAfter;
        const companion::HorizonReading reading = readHorizonText("ridge.txt", text);
        EXPECT_FALSE(reading.profile) << c.why;
        EXPECT_TRUE(reading.failure.starts_with("ridge.txt: line 3: ")) << c.why << ": " << reading.failure;
    }
}

TEST(HorizonSeparators, AMisplacedCommaIsRefusedOnTheFirstLineTheHeaderAndTheLast) {
    const struct {
        std::string text;
        const char* line;  // the line refused
        const char* why;
    } cases[] = {
        {",0 2\n90 3\n", "1", "on the first line of the file"},
        {",bearing elevation\n0 2\n90 3\n", "1", "before a header's first word"},
        {"bearing elevation,\n0 2\n90 3\n", "1", "after a header's last word"},
        {"bearing,,elevation\n0 2\n90 3\n", "1", "doubled between a header's words"},
        {"0 2\n90 3\n,180 4", "3", "on a last line without its line end"},
        {"0 2\n90 3\n180 4,", "3", "ending a last line without its line end"},
        {",2\n3\n", "1", "before a one-column elevation"},
        {"2\n3,\n", "2", "after a one-column elevation"},
    };
    for (const auto& c : cases) {
        const companion::HorizonReading reading = readHorizonText("ridge.txt", c.text);
        EXPECT_FALSE(reading.profile) << c.why;
        EXPECT_TRUE(reading.failure.starts_with("ridge.txt: line " + std::string(c.line) + ": "))
            << c.why << ": " << reading.failure;
    }
}

// What is no separator: blanks and tabs round the fields, and any comma
// in the comment. One comma with blanks round it is one separator.
TEST(HorizonSeparators, BlanksAndTabsAtTheEndsAndCommasInTheCommentAreNoFields) {
    const struct {
        std::string line;
        const char* why;
    } cases[] = {
        {"  90 3", "blanks before the first field"},
        {"\t90\t3\t", "tabs at both ends and between"},
        {"90 3   ", "blanks after the last field"},
        {"90 3 # the ridge, its crest, and its foot", "commas in the comment"},
        {"90 3#,", "a comma straight after the comment's mark"},
        {"90 ,  3", "one comma, blanks either side"},
        {"90,\t3", "one comma, then a tab"},
        {" 90 , 3 \r", "blanks round one comma and at both ends, before CR LF's CR"},
    };
    for (const auto& c : cases) {
        const companion::HorizonReading reading = readHorizonText("ridge.txt", kBefore + c.line + "\n" + kAfter);
        ASSERT_TRUE(reading.profile) << c.why << ": " << reading.failure;
        const std::vector<HorizonPoint>& points = reading.profile->points();
        ASSERT_EQ(points.size(), 3u) << c.why;
        EXPECT_EQ(points[1].bearing, 90.0) << c.why;
        EXPECT_EQ(points[1].elevation, 3.0) << c.why;
        EXPECT_EQ(points[2].bearing, 270.0) << c.why;
    }
}

}  // namespace
