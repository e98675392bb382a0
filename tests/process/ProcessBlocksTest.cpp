// The controller blocks between two processes: one of every block type mounted as an orphan
// beside the FPGA-side trees, the blocks that own children (interrupt bits, reset reasons,
// transmit ports, FPGAs to program, a transceiver controller) carrying them as their trees,
// their references pointing into the trees and into one another. Every logged attribute and
// collection changes step by step; at each quiet point the reader's replica, walked through the
// public getters, equals the writer's, with a send window large enough for everything, with a
// one-byte window under which nearly every change is deferred and drained, and across a
// disconnect and reconnect in the middle.
#include <process/BlocksDump.h>
#include <process/ProcessFixture.h>

namespace {

using namespace InvRyxTest;
using namespace Inventory;

ReloadCause::ExtResetReason reason(U8 id, char const* name, U32 mask) {
  ReloadCause::ExtResetReason r;
  r.causeId = id;
  r.name = name;
  r.description = Miv::String8(std::string("reset by ") + name);
  r.source = "cpld";
  r.mask = mask;
  return r;
}

/// The pins and ports the blocks name, and one of every block type.
struct Blocks {
  Miv::Ptr<Gpo> pinA = new Gpo("pinA");
  Miv::Ptr<Gpo> pinB = new Gpo("pinB");
  Miv::Ptr<Port> p3 = new Port("p3", PortId(3));
  Miv::Ptr<Port> p7 = new Port("p7", PortId(7));
  Miv::Ptr<Port> p511 = new Port("p511", PortId(511));

  Miv::Ptr<LedFlashBlock> flash = new LedFlashBlock("flash", 0x10, 4);
  Miv::Ptr<LedBlock> led = new LedBlock("led", 0x20, Units::Meters(0.5), Units::Meters(1.25));
  Miv::Ptr<PtpTimeSyncBlock> ptp = new PtpTimeSyncBlock("ptp", 0x30);
  Miv::Ptr<PellowyBlock> pellowy = new PellowyBlock("pellowy", 0x40);
  Miv::Ptr<Max24305Block> clock = new Max24305Block("clock", 0x50);
  Miv::Ptr<Max24305ConfigBlock> clockConfig = new Max24305ConfigBlock("clockConfig", 0x54);
  Miv::Ptr<Max24305StatusBlock> clockStatus = new Max24305StatusBlock("clockStatus", 0x58);
  Miv::Ptr<ExtResetCauseBlock> resets = new ExtResetCauseBlock("resets", 0x60);
  Miv::Ptr<RyxTempSensor> sensor = new RyxTempSensor(Hardware::SensorId(9));
  Miv::Ptr<TxEnableBlock> tx = new TxEnableBlock("tx", 0x70, 2);
  Miv::Ptr<RyxInterruptBlockBit> looseBit = new RyxInterruptBlockBit(17);
  Miv::Ptr<RyxInterruptBlock> irq = new RyxInterruptBlock("irq", 0x80);
  Miv::Ptr<WatchdogBlock> watchdog = new WatchdogBlock("watchdog", 0x90, 5);
  Miv::Ptr<MicroblazeBlock> microblaze = new MicroblazeBlock("microblaze", 1, 0x1000, 0x2000);
  Miv::Ptr<RyxMdioBusSpeedBits> mdioSpeed = new RyxMdioBusSpeedBits(Units::Megahertz(2.5), 0x3);
  Miv::Ptr<RyxFpgaProgrammingBlock> programming = new RyxFpgaProgrammingBlock("programming", 0xa0);
  Miv::Ptr<RyxXcvrControllerBlock> xcvr = new RyxXcvrControllerBlock("xcvr", 0xb0);
  Miv::Ptr<RyxKodmaBlock> kodma = new RyxKodmaBlock("kodma", 0xc0, 6, 7);
  Miv::Ptr<SatelliteAccess> satellite = new SatelliteAccess("satellite");
  Miv::Ptr<ModeControlBlock> mode = new ModeControlBlock("mode", 0xd0);
  Miv::Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0xe0);

  /// The targets first, then the blocks.
  std::vector<Miv::Ptr<Miv::Entity>> all() const {
    return {pinA,       pinB,        p3,          p7,     p511,   flash,     led,      ptp, pellowy,
            clock,      clockConfig, clockStatus, resets, sensor, tx,        looseBit, irq, watchdog,
            microblaze, mdioSpeed,   programming, xcvr,   kodma,  satellite, mode,     rail};
  }

  /// The state before the first connection; references also point into the writer's trees.
  void build(Trees& t) {
    led->objectIs(watchdog);
    led->capabilityIs(LedCapability(true, 3));
    ptp->bypassRevCheckIs(true);
    clockConfig->spiResetSupportedIs(true);
    for (auto const& r : {reason(1, "power", 0x1), reason(2, "watchdog", 0x2), reason(3, "button", 0x4)})
      resets->reasonsIs(r);
    sensor->regOffsetIs(0x44);
    sensor->localIdIs(Hardware::SensorId(2));
    sensor->descriptionIs("inlet air");
    sensor->groupNameIs("front");
    sensor->overheatThresholdIs(Units::Celsius(70));
    sensor->criticalThresholdIs(Units::Celsius(85.5));
    sensor->targetTemperatureIs(Units::Celsius(45));
    sensor->ultimateGainFrontToBackIs(1.5);
    sensor->ultimateGainBackToFrontIs(1.75);
    sensor->ultimatePeriodFrontToBackIs(30);
    sensor->ultimatePeriodBackToFrontIs(32);
    sensor->hystTempIs(Units::Celsius(3));
    sensor->positionIs(Hardware::TempSensorPosition::inlet);
    sensor->offsetIs(Units::Celsius(-1.5));
    sensor->truThermEnableIs(true);
    tx->portIs(p3);
    tx->portIs(p7);
    for (U32 b : {0u, 4u, 31u}) irq->bitIs(b);
    programming->fpgaToBeProgrammedIs("fpga0", "image0.bit", 1);
    xcvr->interruptBitIs(irq->bit(4));
    xcvr->resetIs(pinA);
    xcvr->ryxProgrammableGpoPinsIs("a", pinA);
    xcvr->ryxProgrammableGpoPinsIs("b", t.sc()->bit(1));
    xcvr->xcvrControllerIs("ctl");
    xcvr->portLogicEnableIs(t.rg()->bit(2));
    satellite->pageRegIs(0x100);
    satellite->pageOffsetRegIs(0x104);
    satellite->maskIs(0xff);
    mode->driveResetsGpoIs(t.rg()->bit(3));
    mode->portLogicQsfpGpoIs(t.rg()->bit(4));
    rail->controlBitOffsetIs(4);
    rail->voltageMarginBitOffsetIs(5);
    rail->voltageMarginValueIs(0x1234);
  }
};

/// One step of the writer; within a step no attribute and no member changes twice.
struct Step {
  char const* what;
  std::function<void(Blocks&, Trees&)> apply;
};

std::vector<Step> const steps = {
    {"every value and reference",
     [](Blocks& b, Trees& t) {
       b.led->objectIs(b.microblaze);
       b.led->capabilityIs(LedCapability(false, 9));
       b.ptp->bypassRevCheckIs(false);
       b.clockConfig->spiResetSupportedIs(false);
       b.sensor->regOffsetIs(0x48);
       b.sensor->localIdIs(Hardware::SensorId(3));
       b.sensor->descriptionIs("outlet air");
       b.sensor->groupNameIs("rear");
       b.sensor->overheatThresholdIs(Units::Celsius(72));
       b.sensor->criticalThresholdIs(Units::Celsius(90));
       b.sensor->targetTemperatureIs(Units::Celsius(50.25));
       b.sensor->ultimateGainFrontToBackIs(2.5);
       b.sensor->ultimateGainBackToFrontIs(2.75);
       b.sensor->ultimatePeriodFrontToBackIs(40);
       b.sensor->ultimatePeriodBackToFrontIs(42);
       b.sensor->hystTempIs(Units::Celsius(4));
       b.sensor->positionIs(static_cast<Hardware::TempSensorPosition>(77));  // a number that names no position
       b.sensor->offsetIs(Units::Celsius(0.5));
       b.sensor->truThermEnableIs(false);
       b.sensor->alertDisabledIs(true);
       b.sensor->ignoreForBoardInitializationIs(true);
       b.xcvr->interruptBitIs(b.irq->bit(31));
       b.xcvr->resetIs(t.sc()->bit(9));
       b.xcvr->portLogicEnableIs(t.rg()->bit(4));
       b.satellite->pageRegIs(0x200);
       b.satellite->pageOffsetRegIs(0x208);
       b.satellite->maskIs(0x0f);
       b.mode->driveResetsGpoIs(t.rg()->bit(2));
       b.mode->portLogicQsfpGpoIs(nullptr);
       b.rail->controlBitOffsetIs(6);
       b.rail->voltageMarginBitOffsetIs(7);
       b.rail->voltageMarginValueIs(0xbeef);
     }},
    {"members added, removed and replaced in every collection, a single child replaced",
     [](Blocks& b, Trees& t) {
       b.resets->reasonsDel(2);
       b.resets->reasonsIs(reason(1, "power-cycle", 0x81));
       b.resets->reasonsIs(reason(200, "thermal", 0x100));
       b.tx->portDel(PortId(3));
       b.tx->portIs(b.p511);
       b.irq->bitDel(0);
       b.irq->bitIs(12);
       b.programming->fpgaToBeProgrammedDel("fpga0");
       b.programming->fpgaToBeProgrammedIs("fpga1", "image1.bit", 2);
       b.xcvr->ryxProgrammableGpoPinsDel("a");
       b.xcvr->ryxProgrammableGpoPinsIs("b", b.pinA);
       b.xcvr->ryxProgrammableGpoPinsIs("c", t.rg()->bit(3));
       b.xcvr->xcvrControllerIs("ctl2");
     }},
    {"references moved onto new children and the old children removed, collections emptied",
     [](Blocks& b, Trees& t) {
       b.xcvr->interruptBitIs(b.irq->bit(12));
       b.irq->bitDel(4);
       b.irq->bitDel(31);
       b.xcvr->xcvrControllerDel();
       b.led->objectIs(nullptr);
       b.mode->portLogicQsfpGpoIs(t.rg()->bit(3));
       for (U32 id : {1u, 3u, 200u}) b.resets->reasonsDel(static_cast<U8>(id));
       b.tx->portDel(PortId(7));
       b.tx->portDel(PortId(511));
       b.programming->fpgaToBeProgrammedDel("fpga1");
       b.xcvr->ryxProgrammableGpoPinsDel("b");
       b.xcvr->ryxProgrammableGpoPinsDel("c");
     }},
    {"collections filled again under their old keys, a single child made again",
     [](Blocks& b, Trees&) {
       b.resets->reasonsIs(reason(2, "watchdog-again", 0x22));
       b.resets->reasonsIs(reason(1, "power", 0x1));
       b.tx->portIs(b.p3);
       b.tx->portIs(b.p7);
       b.irq->bitIs(0);
       b.xcvr->interruptBitIs(b.irq->bitIs(4));
       b.programming->fpgaToBeProgrammedIs("fpga0", "image2.bit", 3);
       b.xcvr->xcvrControllerIs("ctl");
       b.xcvr->ryxProgrammableGpoPinsIs("a", b.pinB);
       b.led->objectIs(b.irq);
     }},
};

struct Variant {
  char const* name;
  U32 window;      ///< 0: the default, large enough for everything
  bool reconnect;  ///< the reader drops before the middle step and connects again after it
};

class ProcessBlocksTest : public ::testing::TestWithParam<Variant> {};

TEST_P(ProcessBlocksTest, ReaderEqualsWriterAtEveryQuietPoint) {
  Variant const run = GetParam();
  TempDir dir;
  std::string const path = dir.path + "/attrlog";
  Writer writer(path);
  writer.trees.build();
  Blocks blocks;
  blocks.build(writer.trees);
  writer.mounts = blocks.all();
  ReaderProcess reader(path);
  Miv::ConnectionOptions options;
  options.window = run.window;
  auto connect = [&] {
    reader.expectOk("connect 0 0 writer");
    return writer.accept(options);
  };
  auto check = [&](char const* what) {
    SCOPED_TRACE(what);
    Report r = writer.quietPoint(reader);
    EXPECT_EQ(lines(r.blocks), lines(blocksDump(writer.mounts)));
    EXPECT_EQ(lines(r.dump), lines(writer.trees.dump()));
    EXPECT_EQ(r.refused, 0u) << r.lastError;
    EXPECT_EQ(r.sent, 0u) << "the reader wrote back";
  };
  ASSERT_TRUE(connect());
  check("the first announcement");
  U64 liveSteps = 0;
  U64 deferredSteps = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    bool const away = run.reconnect && i == steps.size() / 2;
    if (away) {
      reader.expectOk("drop");
      ASSERT_TRUE(writer.waitClosed());
    }
    steps[i].apply(blocks, writer.trees);
    if (away) {
      ASSERT_TRUE(connect());
    } else {
      ++liveSteps;
      deferredSteps += writer.conn->out()->drained() ? 0 : 1;
    }
    check(steps[i].what);
  }
  if (run.window == 1) {
    EXPECT_EQ(deferredSteps, liveSteps) << "a step went out without waiting for the drain";
  }
  EXPECT_EQ(reader.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, ProcessBlocksTest,
                         ::testing::Values(Variant{"LargeWindow", 0, false}, Variant{"OneByteWindow", 1, false},
                                           Variant{"Reconnect", 0, true}, Variant{"ReconnectOneByteWindow", 1, true}),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
