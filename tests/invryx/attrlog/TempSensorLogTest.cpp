// What the controller's temperature sensor receives: its own register offset and the sixteen
// attributes of the sibling sensor, each through the entity's own, virtual setter, with nothing
// sent back; a position number that names no position is counted and kept as it came.
#include <functional>

#include <invryx/attrlog/RecordingOut.h>

#include <invryx/attrlog/blocks/RyxTempSensor.h>

namespace {

using namespace InvRyxTest;
using Inventory::RyxTempSensor;
using Miv::Ptr;
using Position = Hardware::TempSensorPosition;

/// A sensor that tells which of its setters ran: a derived class overrides them, so a change
/// that bypassed the virtual setter would go unseen here.
class SensorWithSetters : public RyxTempSensor {
 public:
  SensorWithSetters() : RyxTempSensor(Hardware::SensorId(9)) {}
  std::vector<Miv::AttributeId> calls;

  void localIdIs(Hardware::SensorId v) override { log(259); RyxTempSensor::localIdIs(v); }
  void descriptionIs(Miv::String8 v) override { log(260); RyxTempSensor::descriptionIs(v); }
  void groupNameIs(Miv::String8 v) override { log(261); RyxTempSensor::groupNameIs(v); }
  void overheatThresholdIs(Units::Celsius const& v) override { log(262); RyxTempSensor::overheatThresholdIs(v); }
  void criticalThresholdIs(Units::Celsius const& v) override { log(263); RyxTempSensor::criticalThresholdIs(v); }
  void targetTemperatureIs(Units::Celsius const& v) override { log(264); RyxTempSensor::targetTemperatureIs(v); }
  void ultimateGainFrontToBackIs(double const& v) override { log(265); RyxTempSensor::ultimateGainFrontToBackIs(v); }
  void ultimateGainBackToFrontIs(double const& v) override { log(266); RyxTempSensor::ultimateGainBackToFrontIs(v); }
  void ultimatePeriodFrontToBackIs(double const& v) override { log(267); RyxTempSensor::ultimatePeriodFrontToBackIs(v); }
  void ultimatePeriodBackToFrontIs(double const& v) override { log(268); RyxTempSensor::ultimatePeriodBackToFrontIs(v); }
  void hystTempIs(Units::Celsius const& v) override { log(269); RyxTempSensor::hystTempIs(v); }
  void positionIs(Position v) override { log(270); RyxTempSensor::positionIs(v); }
  void offsetIs(Units::Celsius const& v) override { log(271); RyxTempSensor::offsetIs(v); }
  void truThermEnableIs(bool v) override { log(272); RyxTempSensor::truThermEnableIs(v); }
  void alertDisabledIs(bool v) override { log(273); RyxTempSensor::alertDisabledIs(v); }
  void ignoreForBoardInitializationIs(bool v) override { log(274); RyxTempSensor::ignoreForBoardInitializationIs(v); }

 private:
  void log(Miv::AttributeId id) { calls.push_back(id); }
};


Bytes text(std::string const& s) { return Bytes().u32(static_cast<U32>(s.size())).u32(0).str(s); }

TEST(TempSensorLogTest, EveryAttributeIsAppliedThroughItsOwnSetterAndNothingGoesBack) {
  struct Case {
    Miv::AttributeId aid;
    Bytes payload;
    std::function<bool(RyxTempSensor const&)> holds;
  };
  Case const cases[] = {
      {259, Bytes().u8(3), [](auto& s) { return s.localId() == Hardware::SensorId(3); }},
      {260, text("outlet air"), [](auto& s) { return s.description().str() == "outlet air"; }},
      {261, text("rear"), [](auto& s) { return s.groupName().str() == "rear"; }},
      {262, Bytes().f64(72), [](auto& s) { return s.overheatThreshold() == Units::Celsius(72); }},
      {263, Bytes().f64(90.5), [](auto& s) { return s.criticalThreshold() == Units::Celsius(90.5); }},
      {264, Bytes().f64(50.25), [](auto& s) { return s.targetTemperature() == Units::Celsius(50.25); }},
      {265, Bytes().f64(2.5), [](auto& s) { return s.ultimateGainFrontToBack() == 2.5; }},
      {266, Bytes().f64(2.75), [](auto& s) { return s.ultimateGainBackToFront() == 2.75; }},
      {267, Bytes().f64(40), [](auto& s) { return s.ultimatePeriodFrontToBack() == 40; }},
      {268, Bytes().f64(42), [](auto& s) { return s.ultimatePeriodBackToFront() == 42; }},
      {269, Bytes().f64(41.5), [](auto& s) { return s.hystTemp() == Units::Celsius(41.5); }},
      {270, Bytes().u32(2), [](auto& s) { return s.position() == Position::outlet; }},
      {271, Bytes().f64(-1.5), [](auto& s) { return s.offset() == Units::Celsius(-1.5); }},
      {272, Bytes().u8(1), [](auto& s) { return s.truThermEnable(); }},
      {273, Bytes().u8(1), [](auto& s) { return s.alertDisabled(); }},
      {274, Bytes().u8(1), [](auto& s) { return s.ignoreForBoardInitialization(); }},
      {386, Bytes().u32(0x48), [](auto& s) { return s.regOffset() == 0x48u; }},
  };
  Link link;
  Ptr<SensorWithSetters> sensor = new SensorWithSetters;
  auto sa = link.adopt<Miv::Entity::MivNboAttrLogSa>(sensor, 5);
  for (Case const& c : cases) {
    SCOPED_TRACE(c.aid);
    sensor->calls.clear();
    link.receive(5, c.aid, c.payload);
    EXPECT_TRUE(c.holds(*sensor));
    if (c.aid != 386) {
      EXPECT_EQ(sensor->calls, std::vector<Miv::AttributeId>{c.aid});
    }
  }
  EXPECT_TRUE(link.out->written().empty());
  EXPECT_EQ(link.demuxer->unknownEnums(), 0u);
  EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));
  // The sensor id travels only in creation records; past the list is nothing.
  for (Miv::AttributeId aid : {258, 275, -270}) {
    SCOPED_TRACE(aid);
    EXPECT_EQ(raised([&] { link.receive(5, aid, Bytes().u32(0)); }),
              "attribute " + std::to_string(aid) + " is not received by Inventory::RyxTempSensor");
  }
}

TEST(TempSensorLogTest, APositionNumberThatNamesNoPositionIsCountedAndKeptAsItCame) {
  Link link;
  Ptr<RyxTempSensor> sensor = new RyxTempSensor(Hardware::SensorId(9));
  auto sa = link.adopt<Miv::Entity::MivNboAttrLogSa>(sensor, 5);
  link.receive(5, 270, Bytes().u32(77));
  EXPECT_EQ(static_cast<U32>(sensor->position()), 77u);
  EXPECT_EQ(link.demuxer->unknownEnums(), 1u);
  EXPECT_TRUE(link.out->written().empty());

  // With an input given, the number read is counted all the same and the local position goes out.
  Bytes b;
  b.u32(1000);
  Ptr<Miv::NboAttrLog::In> given = new Miv::NboAttrLog::In;
  given->messageIs(b.v.data(), b.v.size());
  given->demuxerIs(link.demuxer.ptr());
  sa->handleAttrDeserialization(270, 0, 4, given);
  EXPECT_EQ(link.demuxer->unknownEnums(), 2u);
  EXPECT_EQ(static_cast<U32>(sensor->position()), 77u);
  auto msgs = withId(link.out->written(), 270);
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].read().u32(), 77u);
  // An input handed in without a demultiplexer is counted on the adapter's, and left without one.
  Ptr<Miv::NboAttrLog::In> bare = new Miv::NboAttrLog::In;
  bare->messageIs(b.v.data(), b.v.size());
  sa->handleAttrDeserialization(270, 0, 4, bare);
  EXPECT_EQ(link.demuxer->unknownEnums(), 3u);
  EXPECT_EQ(bare->demuxer(), nullptr);
  EXPECT_EQ(static_cast<U32>(sensor->position()), 77u);
  // A text with an input given: nothing is read, the local text goes out as a piece.
  link.out->take();
  sensor->groupNameIs("front");
  link.out->take();
  Ptr<Miv::NboAttrLog::In> empty = new Miv::NboAttrLog::In;
  sa->handleAttrDeserialization(261, 0, 0, empty);
  msgs = withId(link.out->written(), 261);
  ASSERT_EQ(msgs.size(), 1u);
  Payload p = msgs[0].read();
  EXPECT_EQ(p.u32(), 5u);
  EXPECT_EQ(p.u32(), 0u);
  EXPECT_EQ(p.str(), "front");
}

}  // namespace
