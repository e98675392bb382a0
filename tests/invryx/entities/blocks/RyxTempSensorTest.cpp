/*
 * Checks the sensor's own register offset together with what it inherits from TempSensor: setters,
 * reactors, attribute names and lookup by sensor id. Reactors written for the base class and for
 * the derived class are attached to the same sensor, and their logs show which changes each kind
 * hears. The floating-point test runs one sensor through a sequence of values, so each expected
 * count includes the earlier writes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <invryx/entities/blocks/RyxTempSensor.h>

#include "invryx/entities/blocks/CallLog.h"

namespace {
using namespace Inventory;
using BlockTest::CallLog;

// Hears the derived attribute and also overrides a callback of the base, so one reactor can follow
// both levels.
struct SensorRecorder : RyxTempSensor::NotifieeConst, CallLog {
  void onRegOffset() override { hit("regOffset"); }
  void onDescription() override { hit("description"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};

// Written against the base class alone; it can be attached to a derived sensor but has no callback
// for the register offset.
struct BaseRecorder : TempSensor::NotifieeConst, CallLog {
  void onDescription() override { hit("description"); }
  void onUltimateGainFrontToBack() override { hit("ultimateGainFrontToBack"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};

TEST(RyxTempSensor, RegOffsetSetter) {
  static constexpr BlockTest::SetterCase<RyxTempSensor> cases[] = {
      {"regOffset", 386, [](RyxTempSensor& s) { s.regOffsetIs(0); }, [](RyxTempSensor& s) { s.regOffsetIs(0x1c); },
       [](RyxTempSensor const& s) { return s.regOffset() == 0x1c; }},
  };
  BlockTest::checkSetters<SensorRecorder>(Miv::Ptr<RyxTempSensor>(new RyxTempSensor(4)), cases);
}

// The base's reactors share the list but hear only the base's attributes; the base's setters
// serve the derived sensor unchanged.
TEST(RyxTempSensor, BaseReactorsHearOnlyTheBase) {
  Miv::Ptr<RyxTempSensor> sensor = new RyxTempSensor(4);
  auto base = BlockTest::attach<BaseRecorder>(sensor);
  auto own = BlockTest::attach<SensorRecorder>(sensor);
  sensor->regOffsetIs(8);
  EXPECT_EQ(sensor->writeCounter(), 1u);
  EXPECT_TRUE(base->calls.empty());
  EXPECT_TRUE(base->exceptions.empty());
  // Calling through the base reference shows that the inherited setter reaches reactors of both
  // kinds on the derived object.
  static_cast<TempSensor&>(*sensor).descriptionIs("inlet");
  EXPECT_EQ(sensor->description().str(), "inlet");
  EXPECT_EQ(base->calls, std::vector<std::string>{"description"});
  EXPECT_EQ(own->calls, (std::vector<std::string>{"regOffset", "description"}));
}

TEST(RyxTempSensor, InheritedDoubleSettersFollowFloatingPointEquality) {
  Miv::Ptr<RyxTempSensor> sensor = new RyxTempSensor(4);
  auto r = BlockTest::attach<BaseRecorder>(sensor);
  // Counts accumulate. Both zeros equal the initial value and write nothing. A value that is not a
  // number differs even from itself, so setting it twice gives 1 and then 2. The first 1.5 gives 3
  // and the second changes nothing.
  struct Case {
    double value;
    U32 writes;  // the write counter afterwards
  } const cases[] = {{-0.0, 0}, {0.0, 0}, {std::nan(""), 1}, {std::nan(""), 2}, {1.5, 3}, {1.5, 3}};
  for (Case const& c : cases) {
    sensor->ultimateGainFrontToBackIs(c.value);
    EXPECT_EQ(sensor->writeCounter(), c.writes) << c.value;
    EXPECT_EQ(r->calls.size(), c.writes) << c.value;
  }
  Miv::Ptr<RyxTempSensor> fresh = new RyxTempSensor(5);
  // Since -0.0 compares equal to the stored zero, the setter skips the assignment and the sign bit
  // stays clear.
  fresh->ultimateGainFrontToBackIs(-0.0);
  EXPECT_FALSE(std::signbit(fresh->ultimateGainFrontToBack()));  // the stored sign stays
}

TEST(RyxTempSensor, AttributeNamesFallThroughToTheBase) {
  Miv::Ptr<RyxTempSensor> sensor = new RyxTempSensor(4);
  // The derived class adds just 386; ids 258 and 260 are answered by the base, and 387 has no name
  // at any level.
  BlockTest::NameCase const cases[] = {
      {sensor.ptr(), 386, "regOffset"},
      {sensor.ptr(), 258, "sensorId"},
      {sensor.ptr(), 260, "description"},
      {sensor.ptr(), 387, ""},
  };
  BlockTest::checkNames(cases);
}

TEST(RyxTempSensor, MembersAreFoundBySensorId) {
  Miv::HashMap<RyxTempSensor, Hardware::SensorId, RyxTempSensor> sensors(4);
  // Ids 0 and 255 are the two ends of the U8 range, so the key must work over its full width.
  for (U8 id : {0, 1, 7, 8, 200, 255}) sensors.newMember(new RyxTempSensor(id));
  RyxTempSensor* seven = sensors.find(Hardware::SensorId(7));
  // Stops the test here on a failed lookup, because the next check dereferences the pointer.
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->sensorId(), Hardware::SensorId(7));
  EXPECT_NE(sensors.find(Hardware::SensorId(255)), nullptr);
  EXPECT_EQ(sensors.find(Hardware::SensorId(9)), nullptr);
}

}  // namespace
