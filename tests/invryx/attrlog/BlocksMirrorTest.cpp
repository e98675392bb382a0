// One of every controller block mounted as an orphan on a writer, with the outputs, pins and
// ports they refer to; every logged attribute and collection changed; the reader's copies read
// back through the public getters.
#include <sys/socket.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <invryx/attrlog/Dump.h>
#include <invryx/attrlog/MirrorFixture.h>
#include <miv/attrlog/In.h>
#include <pattern/attrlog/Codec.h>
#include <siblings/Inventory/Gpo.h>
#include <siblings/Inventory/Port.h>
#include <siblings/Inventory/attrlog/PortId.h>

namespace {

using InvRyxTest::Mirror;
using namespace Inventory;

/// Every getter of the blocks and of the sibling types they use: the controller's canonical dump.
std::string dump(Miv::Entity const& e) { return InvRyxDump::dump(e); }

/// A text longer than any one small message, changed in its middle.
Miv::String8 longText(char fill, std::size_t n) {
  std::string s(n, fill);
  s[n / 2] = '|';
  return Miv::String8(s);
}

ReloadCause::ExtResetReason reason(U8 id, char const* name, U32 mask) {
  ReloadCause::ExtResetReason r;
  r.causeId = id;
  r.name = name;
  r.description = Miv::String8(std::string("reset by ") + name);
  r.source = "cpld";
  r.mask = mask;
  return r;
}

/// The outputs, pins and ports the blocks refer to, and one of every block type.
struct Blocks {
  Miv::Ptr<InvFpgaBogon> bogon = new InvFpgaBogon("bogon");
  Miv::Ptr<RegisterGpoBlock> rg = bogon->dummyRegisterGpoBlockIs("rg", 0x200);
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
    return {bogon, pinA, pinB, p3, p7, p511, flash, led, ptp, pellowy, clock, clockConfig, clockStatus, resets, sensor,
            tx, looseBit, irq, watchdog, microblaze, mdioSpeed, programming, xcvr, kodma, satellite, mode, rail};
  }

  Blocks() {
    for (U32 b : {0u, 1u, 2u, 3u}) rg->bitIs(b);
    led->objectIs(watchdog);
    led->capabilityIs(LedCapability(true, 3));
    ptp->bypassRevCheckIs(true);
    clockConfig->spiResetSupportedIs(true);
    for (auto const& r : {reason(1, "power", 0x1), reason(2, "watchdog", 0x2), reason(3, "button", 0x4)}) resets->reasonsIs(r);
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
    xcvr->ryxProgrammableGpoPinsIs("b", pinB);
    xcvr->xcvrControllerIs("ctl");
    xcvr->portLogicEnableIs(rg->bit(1));
    satellite->pageRegIs(0x100);
    satellite->pageOffsetRegIs(0x104);
    satellite->maskIs(0xff);
    mode->driveResetsGpoIs(rg->bit(2));
    mode->portLogicQsfpGpoIs(rg->bit(3));
    rail->descriptionIs("core 0.9 V");
    rail->controlBitOffsetIs(4);
    rail->voltageMarginBitOffsetIs(5);
    rail->voltageMarginValueIs(0x1234);
  }

  /// Changes every logged attribute; collections gain, lose and replace members.
  void change() {
    led->objectIs(microblaze);
    led->capabilityIs(LedCapability(false, 9));
    ptp->bypassRevCheckIs(false);
    clockConfig->spiResetSupportedIs(false);
    resets->reasonsDel(2);
    resets->reasonsIs(reason(1, "power-cycle", 0x81));
    resets->reasonsIs(reason(200, "thermal", 0x100));
    sensor->regOffsetIs(0x48);
    sensor->localIdIs(Hardware::SensorId(3));
    sensor->descriptionIs("outlet air");
    sensor->groupNameIs("rear");
    sensor->overheatThresholdIs(Units::Celsius(72));
    sensor->criticalThresholdIs(Units::Celsius(90));
    sensor->targetTemperatureIs(Units::Celsius(50.25));
    sensor->ultimateGainFrontToBackIs(2.5);
    sensor->ultimateGainBackToFrontIs(2.75);
    sensor->ultimatePeriodFrontToBackIs(40);
    sensor->ultimatePeriodBackToFrontIs(42);
    sensor->hystTempIs(Units::Celsius(4));
    sensor->positionIs(static_cast<Hardware::TempSensorPosition>(77));  // a number that names no position
    sensor->offsetIs(Units::Celsius(0.5));
    sensor->truThermEnableIs(false);
    sensor->alertDisabledIs(true);
    sensor->ignoreForBoardInitializationIs(true);
    tx->portDel(PortId(3));
    tx->portIs(p511);
    irq->bitDel(0);
    irq->bitIs(12);
    programming->fpgaToBeProgrammedDel("fpga0");
    programming->fpgaToBeProgrammedIs("fpga1", "image1.bit", 2);
    xcvr->interruptBitIs(irq->bit(12));
    xcvr->resetIs(pinB);
    xcvr->ryxProgrammableGpoPinsDel("a");
    xcvr->ryxProgrammableGpoPinsIs("b", pinA);
    xcvr->ryxProgrammableGpoPinsIs("c", pinB);
    xcvr->xcvrControllerIs("ctl2");
    xcvr->portLogicEnableIs(rg->bit(0));
    satellite->pageRegIs(0x200);
    satellite->pageOffsetRegIs(0x208);
    satellite->maskIs(0x0f);
    mode->driveResetsGpoIs(rg->bit(3));
    mode->portLogicQsfpGpoIs(nullptr);
    rail->descriptionIs(longText('v', 3000));
    rail->controlBitOffsetIs(6);
    rail->voltageMarginBitOffsetIs(7);
    rail->voltageMarginValueIs(0xbeef);
  }
};

void expectMirrored(Mirror& m, Blocks const& b) {
  ASSERT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  for (auto const& e : b.all()) {
    auto copy = m.received<Miv::Entity>(e->fwkType()->fullTypeName().str().c_str(), e->name().str().c_str());
    ASSERT_TRUE(copy) << dump(*e);
    EXPECT_NE(copy.ptr(), e.ptr());
    EXPECT_EQ(dump(*copy), dump(*e));
  }
}

TEST(BlocksMirrorTest, EveryBlockMirrorsThroughChangesOfEveryLoggedAttribute) {
  // Blocks mounted before their targets send their references once the targets have ids.
  for (bool targetsFirst : {true, false})
  for (U32 window : {64u * 1024, 1u}) {
    SCOPED_TRACE(std::string(targetsFirst ? "targets first" : "blocks first") + ", window " + std::to_string(window));
    Miv::ConnectionOptions small;
    small.window = window;
    Mirror m(small);
    Blocks b;
    auto all = b.all();
    if (!targetsFirst) std::reverse(all.begin(), all.end());
    for (auto const& e : all) m.writer->mount(e);
    m.pump();
    expectMirrored(m, b);
    b.change();
    m.pump();
    expectMirrored(m, b);
    // The position that names no value is applied as it came, and counted.
    EXPECT_EQ(m.reader->demuxer()->unknownEnums(), 1u);
  }
}

/// A later connection to a reader that kept its replica: the reader's copies are brought up to
/// date by the writer's whole-collection passes, whose end sweeps what the pass did not carry.
struct Reconnected {
  explicit Reconnected(Miv::Ptr<Miv::NboAttrLog::Replica> const& replica) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) throw std::runtime_error("socketpair");
    writer = new Miv::ByteConnection(fds[0], {});
    writer->out()->sideIs(Miv::NboAttrLog::Out::Side::connecting);
    reader = new Miv::ByteConnection(fds[1], {}, replica);
    reader->out()->sideIs(Miv::NboAttrLog::Out::Side::accepting);
  }
  void pump() {
    for (int i = 0; i < 1000; ++i) {
      writer->writeStep();
      reader->readStep();
      reader->writeStep();
      writer->readStep();
    }
  }
  Miv::Ptr<Miv::ByteConnection> writer;
  Miv::Ptr<Miv::ByteConnection> reader;
};

TEST(BlocksMirrorTest, AReconnectedReaderSweepsTheValuesAndPortsThatAreGone) {
  Mirror m;
  Blocks b;
  for (auto const& e : b.all()) m.writer->mount(e);
  m.pump();
  expectMirrored(m, b);
  auto resets = m.received<ExtResetCauseBlock>("Inventory::ExtResetCauseBlock", "resets");
  auto tx = m.received<TxEnableBlock>("Inventory::TxEnableBlock", "tx");
  ASSERT_TRUE(resets && tx);
  ASSERT_EQ(resets->reasonsMap().members(), 3u);
  ASSERT_EQ(tx->ports().members(), 2u);

  // The writer changes while no connection carries its changes.
  m.writer->close("gone");
  m.reader->close("gone");
  b.resets->reasonsDel(1);
  b.resets->reasonsDel(3);
  b.resets->reasonsIs(reason(9, "late", 0x9));
  b.tx->portDel(PortId(3));
  b.tx->portIs(b.p511);

  Reconnected again(m.replica);
  for (auto const& e : b.all()) again.writer->mount(e);
  again.pump();
  EXPECT_EQ(again.reader->messagesRefused(), 0u) << again.reader->lastError();
  // The same copies, swept and brought up to date.
  EXPECT_EQ(m.received<ExtResetCauseBlock>("Inventory::ExtResetCauseBlock", "resets"), resets);
  EXPECT_EQ(dump(*resets), dump(*b.resets));
  EXPECT_EQ(dump(*tx), dump(*b.tx));
  EXPECT_FALSE(tx->port(PortId(3)));
  EXPECT_EQ(resets->reasonsMap().members(), 2u);
  // Nothing of the sweep travelled back: the writer's blocks are as it left them.
  EXPECT_EQ(b.resets->reasonsMap().members(), 2u);
  EXPECT_EQ(b.tx->ports().members(), 2u);
}

TEST(BlocksMirrorTest, AReceivedPortIdAboveItsMaximumIsRefused) {
  struct Case {
    U32 number;
    bool taken;
  };
  for (Case c : {Case{0, true}, Case{511, true}, Case{512, false}, Case{0xffffffff, false}}) {
    SCOPED_TRACE(c.number);
    U8 bytes[4] = {U8(c.number >> 24), U8(c.number >> 16), U8(c.number >> 8), U8(c.number)};
    Miv::Ptr<Miv::NboAttrLog::In> in = new Miv::NboAttrLog::In;
    in->messageIs(bytes, sizeof bytes);
    if (c.taken) {
      EXPECT_EQ(Pattern::AttrLog::Codec<PortId>::read(*in).value(), c.number);
    } else {
      EXPECT_THROW(Pattern::AttrLog::Codec<PortId>::read(*in), Miv::RangeException);
    }
  }
}

}  // namespace
