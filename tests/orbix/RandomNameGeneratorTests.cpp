/*
 * Checks generated player names against the word lists they are built from, then checks the lists
 * themselves. Random draws test the shape of many names, while injected draw functions make the
 * result exact and show how a refused number is replaced. The last test pins the size of each
 * source and that no word repeats within a list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "orbix/signin/RandomNameGenerator.h"

using namespace Qzt::Hub;
using Game = Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;

namespace {

TEST(RandomNameGenerator, NamesForThisGameAreAQuenbyAdjectiveNounAndThreeDigits) {
  const QuenbyNameGeneratorSource quenby;
  const std::set<std::string> adjectives(quenby.Adjectives().begin(), quenby.Adjectives().end());
  const std::set<std::string> nouns(quenby.Nouns().begin(), quenby.Nouns().end());
  RandomNameGenerator generator;
  std::set<std::string> numbersSeen;
  // The three ways to ask for a name take turns, and all must use the Quenby words, even for an
  // unknown game. With even draws each of the 997 numbers turns up about 100 times, so a missing
  // one points to a fault and not to chance.
  for (int i = 0; i < 100000; ++i) {
    const std::string name = i % 3 == 0   ? generator.GenerateNameForCurrentGame()
                             : i % 3 == 1 ? generator.GenerateName(Game::Vesko2)
                                          : generator.GenerateName(Game::Unknown);
    ASSERT_GE(name.size(), 5u);
    const std::string digits = name.substr(name.size() - 3);
    ASSERT_TRUE(std::all_of(digits.begin(), digits.end(), ::isdigit)) << name;
    // The character before the last three must not be a digit, so the number is exactly three
    // digits wide, padded with zeros.
    ASSERT_FALSE(std::isdigit(static_cast<unsigned char>(name[name.size() - 4]))) << name;
    ASSERT_TRUE(digits != "000" && digits != "420" && digits != "666") << name;
    numbersSeen.insert(digits);
    const std::string words = name.substr(0, name.size() - 3);
    bool split = false;
    // The words are joined without a separator, so each cut is tried until both halves are known:
    // "AlertTycoon" splits after five letters.
    for (std::size_t cut = 1; cut < words.size() && !split; ++cut)
      split = adjectives.count(words.substr(0, cut)) && nouns.count(words.substr(cut));
    ASSERT_TRUE(split) << name;
  }
  EXPECT_EQ(numbersSeen.size(), 997u);  // 001 to 999 but the two bad ones
}

TEST(RandomNameGenerator, TheLowestDrawsGiveTheFirstWordsAndABadNumberIsDrawnAgain) {
  RandomNameGenerator lowest([](std::int32_t lo, std::int32_t) { return lo; });
  EXPECT_EQ(lowest.GenerateName(Game::Quenby), "AlertTycoon001");
  EXPECT_EQ(lowest.GenerateName(), "AlertTycoon001");  // the first registered game is Quenby
  // The two zeros pick the first adjective and noun, 420 and 666 are refused, and 7 becomes "007".
  // Once the script is used up, the lower bound is returned.
  std::vector<std::int32_t> draws = {0, 0, 420, 666, 7};
  RandomNameGenerator scripted([&](std::int32_t lo, std::int32_t) {
    if (draws.empty()) return lo;
    const std::int32_t next = draws.front();
    draws.erase(draws.begin());
    return next;
  });
  EXPECT_EQ(scripted.GenerateName(Game::Quenby), "AlertTycoon007");
}

TEST(NameGeneratorSources, EachSourceHasItsSizeAndNoRepeatedWord) {
  struct Case {
    std::unique_ptr<INameGeneratorSource> source;
    std::size_t adjectives, nouns;
  };
  Case cases[] = {{std::make_unique<QuenbyNameGeneratorSource>(), 80, 80},
                  {std::make_unique<FerrowNameGeneratorSource>(), 142, 166},
                  {std::make_unique<Yqz2NameGeneratorSource>(), 152, 152},
                  {std::make_unique<PindleNameGeneratorSource>(), 142, 166},
                  {std::make_unique<ZqvNameGeneratorSource>(), 68, 56}};
  for (const Case& c : cases) {
    const auto& a = c.source->Adjectives();
    const auto& n = c.source->Nouns();
    EXPECT_EQ(a.size(), c.adjectives);
    EXPECT_EQ(n.size(), c.nouns);
    // A set drops repeats, so equal sizes mean that each word is there once.
    EXPECT_EQ(std::set<std::string>(a.begin(), a.end()).size(), a.size());
    EXPECT_EQ(std::set<std::string>(n.begin(), n.end()).size(), n.size());
  }
}

}  // namespace
