// Filling the holes of a message pattern with its values.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "base/Saying.h"

namespace {

struct Filling {
  const char* name;
  std::string finished;
  std::string expected;
};

void PrintTo(const Filling& f, std::ostream* os) { *os << f.name << ": " << f.finished; }

class SayingTest : public ::testing::TestWithParam<Filling> {};

TEST_P(SayingTest, FillsTheHolesOnce) { EXPECT_EQ(GetParam().finished, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Holes, SayingTest,
    ::testing::Values(
        Filling{"NoHoles", Say("Quillet", "ゲームを終了しますか？"), "ゲームを終了しますか？"},
        Filling{"TextValue", Say("Quillet", "テーブル '%1' がありません").arg("x"),
                "テーブル 'x' がありません"},
        // A value is never read again for holes, whatever it holds.
        Filling{"ValueHoldsAHole", Say("Quillet", "%1: %2").arg("%2").arg("b"), "%2: b"},
        Filling{"ValueHoldsAPercent", Say("Quillet", "%1 の値").arg("100%").arg("z"), "100% の値"},
        // The holes take their values by number, not by the order they stand in.
        Filling{"HolesOutOfOrder", Say("Quillet", "%2から%1へ").arg("a").arg("b"), "bからaへ"},
        Filling{"HoleTwice", Say("Quillet", "%1 と %1").arg("x"), "x と x"},
        Filling{"HoleWithoutValue", Say("Quillet", "%1 と %2").arg("x"), "x と %2"},
        Filling{"NoValuesAtAll", Say("Quillet", "%1").str(), "%1"},
        Filling{"LonePercents", Say("Quillet", "100% と %0 と %").arg("x"), "100% と %0 と %"},
        Filling{"Integers",
                Say("Quillet", "%1 %2 %3 %4")
                    .arg(0)
                    .arg(-7)
                    .arg(int64_t{9007199254740993})
                    .arg(uint32_t{4294967295u}),
                "0 -7 9007199254740993 4294967295"},
        // %10 is hole 1 followed by a 0: there are only nine holes.
        Filling{"NineHoles",
                Say("Quillet", "%9%8%7%6%5%4%3%2%1%10")
                    .arg(1)
                    .arg(2)
                    .arg(3)
                    .arg(4)
                    .arg(5)
                    .arg(6)
                    .arg(7)
                    .arg(8)
                    .arg(9),
                "98765432110"},
        Filling{"ExtraValuesIgnored", Say("Quillet", "%1").arg("a").arg("b"), "a"}),
    [](const auto& info) { return std::string(info.param.name); });

// A named message keeps its values when it is copied or filled in steps.
TEST(Saying, AFilledPatternCanBeKeptAndFinishedLater) {
  TSaying s = Say("Quillet", "%1から%2を全行コピーしました");
  s.arg("script");
  const TSaying copy = s;
  s.arg("work");
  EXPECT_EQ(s.str(), "scriptからworkを全行コピーしました");
  EXPECT_EQ(copy.str(), "scriptから%2を全行コピーしました");
}

} // namespace
