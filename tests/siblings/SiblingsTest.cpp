#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <siblings/Hardware/KobusAccelId.h>
#include <siblings/Inventory/PortId.h>
#include <siblings/Units/Units.h>

namespace {

TEST(SiblingKeys, RangeChecksRefuseOutOfRangeNumbers) {
  EXPECT_EQ(Hardware::KobusAccelId(0x7f).value(), 0x7f);
  EXPECT_EQ(Inventory::PortId(511).value(), 511u);
  for (long long n : {0x80LL, 0xffLL, 0x100LL, 0x180LL, -1LL}) {
    try {
      Hardware::KobusAccelId id(n);
      ADD_FAILURE() << "accepted " << n;
    } catch (Miv::RangeException const& e) {
      EXPECT_STREQ(e.what(), "KobusAccelId::value > 0x7f not allowed");
    }
  }
  for (long long n : {512LL, 0x10000LL, 0x100000000LL, -1LL}) {
    try {
      Inventory::PortId id(n);
      ADD_FAILURE() << "accepted " << n;
    } catch (Miv::RangeException const& e) {
      EXPECT_STREQ(e.what(), "PortId::value < PortId::min or > PortId::max not allowed");
    }
  }
}

TEST(SiblingKeys, MegahertzHashIsDefinedForEveryDouble) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double speed;
    U32 hash;
  } const cases[] = {
      {100.0, 100},
      {100.7, 100},
      {-0.0, 0},
      {-1.5, 0xffffffffu},
      {4294967296.0 + 7.0, 7},
      {9223372036854774784.0, 0xfffffc00u},  // the largest double below 2^63
      {-9223372036854775808.0, 0},           // -2^63 fits; its low bits are 0
      {9223372036854775808.0, 0},            // 2^63 does not fit
      {1e300, 0},
      {-1e300, 0},
      {inf, 0},
      {-inf, 0},
      {std::nan(""), 0},
      {-std::nan(""), 0},
  };
  for (Case const& c : cases) EXPECT_EQ(Units::Megahertz(c.speed).mivHash(), c.hash) << c.speed;
  EXPECT_EQ(Units::Megahertz(-0.0), Units::Megahertz(0.0));
  EXPECT_FALSE(Units::Megahertz(std::nan("")) == Units::Megahertz(std::nan("")));
  EXPECT_EQ(Units::valueToStrep(Units::Megahertz(2.5)).view(), "2.5");
}

}  // namespace
