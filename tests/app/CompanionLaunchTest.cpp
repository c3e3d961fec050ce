/*
 * Compares the static functions of CompanionLaunch with fixed values: window size, data folder and
 * command-line flag.
 */
#include "app/CompanionLaunch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vesko::App::CompanionLaunch;

TEST(CompanionLaunchTest, TheWindowIsThePhonesShapeFittedToTheScreen) {
  struct Case {
    int screenWidth, screenHeight;
    CompanionLaunch::Size expected;
  };
  // The expected sizes keep 2340:1080 within nine tenths of the screen. For 1920x1080 the width
  // allows 1728, and 1728 * 1080 / 2340 = 797.5 is cut to 797. For 2600x1000 the height allows
  // 900, which gives 1950.
  for (const Case& c : std::vector<Case>{
           {3840, 2160, {2340, 1080}},  // room enough: the phone's own size, never larger
           {1920, 1080, {1728, 797}},   // the width decides
           {2600, 1000, {1950, 900}},   // the height decides
           {0, 0, {1170, 540}},         // no screen known: half the phone
           {-5, 900, {1170, 540}},
       }) {
    SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
    const CompanionLaunch::Size size = CompanionLaunch::WindowSize(c.screenWidth, c.screenHeight);
    EXPECT_EQ(size, c.expected);
    // Without a known screen width the size is compared with itself, which always holds.
    EXPECT_LE(size.width, c.screenWidth > 0 ? c.screenWidth : size.width);
  }
}

TEST(CompanionLaunchTest, TheDataFolderIsItsOwnBesideTheMainOne) {
  EXPECT_EQ(CompanionLaunch::DefaultDataPath("/home/a/.local/share/vesko"), "/home/a/.local/share/vesko-companion");
  // Trailing slashes are dropped before the suffix is added; otherwise the new folder would land
  // inside the main one.
  EXPECT_EQ(CompanionLaunch::DefaultDataPath("/home/a/.local/share/vesko//"), "/home/a/.local/share/vesko-companion");
}

TEST(CompanionLaunchTest, OnlyTheFlagAfterTheProgramNameAsksForIt) {
  EXPECT_TRUE(CompanionLaunch::Requested({"vesko", "-skipSplash", "--companion"}));
  EXPECT_FALSE(CompanionLaunch::Requested({"--companion"}));  // the program's own name
  EXPECT_FALSE(CompanionLaunch::Requested({"vesko", "--companions"}));
  EXPECT_FALSE(CompanionLaunch::Requested({}));
}

}  // namespace
