// The companions' fuzz rules (companion_rules.h), run over the fuzz target's
// seed corpus so that `make test` and the sanitizer run exercise them; each
// seed's name starts with the reader's outcome it must reach.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz_companions/companion_rules.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = SOLARGEOM_COMPANION_CORPUS;  // from the build: tests/fuzz_companions/corpus

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CompanionSeedCorpus, EverySeedKeepsTheRulesAndEndsAsItsNameSays) {
    std::vector<fs::path> seeds;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) seeds.push_back(entry.path());
    ASSERT_GE(seeds.size(), 10u) << "the seed corpus is missing from " << kCorpus;
    for (const fs::path& seed : seeds) {
        const std::string name = seed.filename().string();
        const companionfuzz::Verdict verdict = companionfuzz::checkCompanions(readBytes(seed));
        EXPECT_EQ(verdict.problem, "") << name;
        EXPECT_EQ(verdict.outcome, name.substr(0, name.find('_'))) << name;
    }
}

// Every byte of a real report changed as an editor or a bad copy might
// change it: whether the reader then refuses the report or reads it, every
// rule holds.
TEST(CompanionSeedCorpus, EveryByteOfAReportChangedKeepsTheRules) {
    const std::string report = readBytes(kCorpus / "read_sample_farm.txt");
    ASSERT_FALSE(report.empty());
    for (std::size_t at = 0; at < report.size(); ++at) {
        for (const char replacement : {'\0', ',', '"', '*', '\n', '\xe9', '9'}) {
            std::string changed = report;
            changed[at] = replacement;
            const companionfuzz::Verdict verdict = companionfuzz::checkCompanions(changed);
            ASSERT_EQ(verdict.problem, "") << "byte " << at << " as " << static_cast<int>(replacement);
        }
    }
}

}  // namespace
