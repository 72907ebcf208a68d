// The horizon profile fuzz rules (horizon_rules.h), run over the fuzz
// target's seed corpus so that `make test` and the sanitizer run exercise
// them; each seed's name starts with the outcome it must reach.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "companion/horizon_profile.h"
#include "tests/fuzz_horizon/horizon_rules.h"
#include "tests/fuzz_horizon/skyline_rules.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = SOLARGEOM_HORIZON_CORPUS;  // from the build: tests/fuzz_horizon/corpus

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HorizonSeedCorpus, EverySeedKeepsTheRulesAndEndsAsItsNameSays) {
    std::vector<fs::path> seeds;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) seeds.push_back(entry.path());
    ASSERT_GE(seeds.size(), 6u) << "the seed corpus is missing from " << kCorpus;
    for (const fs::path& seed : seeds) {
        const std::string name = seed.filename().string();
        const horizonfuzz::Verdict verdict = horizonfuzz::checkHorizonFile(readBytes(seed));
        EXPECT_EQ(verdict.problem, "") << name;
        EXPECT_EQ(verdict.outcome, name.substr(0, name.find('_'))) << name;
    }
}

// Every seed that reads, drawn under a northern and a southern day in both
// projections, and profiles whose points sit on the cartesian diagram's edge
// bearings (north, south) or rise to a wall of 90 degrees.
TEST(HorizonSeedCorpus, EveryProfileSeedDrawsItsSkylineInsideTheSky) {
    std::vector<std::string> profiles;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus))
        profiles.push_back(readBytes(entry.path()));
    profiles.push_back("0 0\n180 45\n");
    profiles.push_back("0 90\n179.99 90\n180 0\n359.99 0\n");
    profiles.push_back("90\n0\n");
    int drawn = 0;
    for (const std::string& text : profiles) {
        const companion::HorizonReading reading = companion::readHorizonText("p.txt", text);
        if (!reading.profile) continue;
        EXPECT_EQ(horizonfuzz::checkSkylineDrawn(*reading.profile), "") << text;
        ++drawn;
    }
    EXPECT_GE(drawn, 6) << "the profile seeds are missing from " << kCorpus;
}

// Every byte of a surveyed profile changed as an editor or a bad copy might
// change it: read or refused, every rule holds.
TEST(HorizonSeedCorpus, EveryByteOfAProfileChangedKeepsTheRules) {
    const std::string profile = readBytes(kCorpus / "profile_surveyed.txt");
    ASSERT_FALSE(profile.empty());
    for (std::size_t at = 0; at < profile.size(); ++at) {
        for (const char replacement : {'\0', ',', '#', '\n', '-', '.', '9', ' ', 'x'}) {
            std::string changed = profile;
            changed[at] = replacement;
            ASSERT_EQ(horizonfuzz::checkHorizonFile(changed).problem, "") << "byte " << at << " as " << replacement;
        }
    }
}

// The longest profile: as many points as a file holds lines, which reads
// back from its own text (written without its header, for want of a line).
TEST(HorizonSeedCorpus, TheLongestProfileKeepsTheRules) {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += std::to_string(i % 91) + "\n";
    EXPECT_EQ(horizonfuzz::checkHorizonFile(text).problem, "");
    EXPECT_EQ(horizonfuzz::checkHorizonFile(text).outcome, "profile");
    EXPECT_EQ(horizonfuzz::checkHorizonFile(text + "5\n").outcome, "refused");
}

}  // namespace
