#pragma once
// One of every controller block type, each a top entity of its own, with the pins and ports they
// name: the blocks that own children (interrupt bits, reset reasons, transmit ports, FPGAs to
// program, a transceiver controller) carry them as their trees, and their references point into
// one another and into two GPO blocks outside the set. Then steps that change every logged
// attribute and every collection: values and references, members added, removed and replaced,
// references moved onto new children, collections emptied and filled again under their old keys.
// The tests mirror the set within one process and between two.
//
// The first state of a block type is written once, below, and given both to the set's blocks and
// to the sample controller's own (SampleController.h).
#include <functional>
#include <string>
#include <vector>

#include <invryx/InvRyx.h>
#include <siblings/Inventory/Gpo.h>
#include <siblings/Inventory/Port.h>

namespace InvRyxSample {

using namespace Inventory;

inline ReloadCause::ExtResetReason reason(U8 id, char const* name, char const* description, U32 mask) {
  ReloadCause::ExtResetReason r;
  r.causeId = id;
  r.name = name;
  r.description = description;
  r.source = "cpld";
  r.mask = mask;
  return r;
}

/// A text longer than any one small message, changed in its middle.
inline Miv::String8 longText(char fill, std::size_t n) {
  std::string s(n, fill);
  s[n / 2] = '|';
  return Miv::String8(s);
}

// ---- The first state of the block types whose state is more than a line. ----

/// Every value of a temperature sensor, in the order of its setters.
struct SensorValues {
  U32 regOffset;
  U8 localId;
  char const* description;
  char const* groupName;
  double overheat, critical, target;  ///< degrees Celsius
  double gainFrontToBack, gainBackToFront, periodFrontToBack, periodBackToFront;
  double hyst;  ///< degrees Celsius
  Hardware::TempSensorPosition position;
  double offset;  ///< degrees Celsius
  bool truThermEnable, alertDisabled, ignoreForBoardInitialization;
};

/// A sensor's first state: every value away from its default but the two flags at the end, and
/// two fractions that binary does not hold exactly.
inline constexpr SensorValues firstSensor = {.regOffset = 0x44,
                                             .localId = 2,
                                             .description = "inlet air",
                                             .groupName = "front",
                                             .overheat = 70,
                                             .critical = 85.5,
                                             .target = 45,
                                             .gainFrontToBack = 1.5,
                                             .gainBackToFront = 0.1,
                                             .periodFrontToBack = 30,
                                             .periodBackToFront = 32.25,
                                             .hyst = 3,
                                             .position = Hardware::TempSensorPosition::inlet,
                                             .offset = -1.5,
                                             .truThermEnable = true,
                                             .alertDisabled = false,
                                             .ignoreForBoardInitialization = false};

inline void sensorIs(RyxTempSensor& s, SensorValues const& v = firstSensor) {
  s.regOffsetIs(v.regOffset);
  s.localIdIs(Hardware::SensorId(v.localId));
  s.descriptionIs(v.description);
  s.groupNameIs(v.groupName);
  s.overheatThresholdIs(Units::Celsius(v.overheat));
  s.criticalThresholdIs(Units::Celsius(v.critical));
  s.targetTemperatureIs(Units::Celsius(v.target));
  s.ultimateGainFrontToBackIs(v.gainFrontToBack);
  s.ultimateGainBackToFrontIs(v.gainBackToFront);
  s.ultimatePeriodFrontToBackIs(v.periodFrontToBack);
  s.ultimatePeriodBackToFrontIs(v.periodBackToFront);
  s.hystTempIs(Units::Celsius(v.hyst));
  s.positionIs(v.position);
  s.offsetIs(Units::Celsius(v.offset));
  s.truThermEnableIs(v.truThermEnable);
  s.alertDisabledIs(v.alertDisabled);
  s.ignoreForBoardInitializationIs(v.ignoreForBoardInitialization);
}

/// Three reasons, under the ids 1, 2 and 3.
inline void reasonsIs(ExtResetCauseBlock& b) {
  b.reasonsIs(reason(1, "power", "the supply dropped", 0x1));
  b.reasonsIs(reason(2, "watchdog", "the watchdog expired", 0x2));
  b.reasonsIs(reason(3, "button", "the reset button was pressed", 0x4));
}

inline void railIs(VoltageRailBlock& r) {
  r.descriptionIs("core 0.9 V");
  r.controlBitOffsetIs(4);
  r.voltageMarginBitOffsetIs(5);
  r.voltageMarginValueIs(0x1234);
}

inline void satelliteIs(SatelliteAccess& s) {
  s.pageRegIs(0x100);
  s.pageOffsetRegIs(0x104);
  s.maskIs(0xff);
}

/// The transceiver controller: its interrupt bit, a pin that is its reset and one of its two
/// programmable pins ("modSel"), an output that is the other ("lpMode"), its port-logic enable
/// and its controller child ("qsfp").
inline void xcvrIs(RyxXcvrControllerBlock& x, Miv::Ptr<RyxInterruptBlockBit> const& interrupt, Miv::Ptr<Gpo> const& pin,
                   Miv::Ptr<Gpo> const& output, Miv::Ptr<RegisterGpo> const& enable) {
  x.interruptBitIs(interrupt);
  x.resetIs(pin);
  x.ryxProgrammableGpoPinsIs("lpMode", output);
  x.ryxProgrammableGpoPinsIs("modSel", pin);
  x.xcvrControllerIs("qsfp");
  x.portLogicEnableIs(enable);
}

// ---- The set. ----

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

  /// The GPO blocks outside the set whose bits the references name: set/clear bits 1 and 9,
  /// register bits 2, 3 and 4. Given to build().
  Miv::Ptr<SetClearGpoBlock> sc;
  Miv::Ptr<RegisterGpoBlock> rg;

  /// The targets first, then the blocks.
  std::vector<Miv::Ptr<Miv::Entity>> all() const {
    return {pinA,       pinB,        p3,          p7,     p511,   flash,     led,      ptp, pellowy,
            clock,      clockConfig, clockStatus, resets, sensor, tx,        looseBit, irq, watchdog,
            microblaze, mdioSpeed,   programming, xcvr,   kodma,  satellite, mode,     rail};
  }

  /// The state before the first announcement, with references into `outsideSc` and `outsideRg`.
  void build(Miv::Ptr<SetClearGpoBlock> const& outsideSc, Miv::Ptr<RegisterGpoBlock> const& outsideRg) {
    sc = outsideSc;
    rg = outsideRg;
    led->objectIs(watchdog);
    led->capabilityIs(LedCapability(true, 3));
    ptp->bypassRevCheckIs(true);
    clockConfig->spiResetSupportedIs(true);
    reasonsIs(*resets);
    sensorIs(*sensor);
    tx->portIs(p3);
    tx->portIs(p7);
    for (U32 b : {0u, 4u, 31u}) irq->bitIs(b);
    programming->fpgaToBeProgrammedIs("fpga0", "image0.bit", 1);
    xcvrIs(*xcvr, irq->bit(4), pinA, sc->bit(1), rg->bit(2));
    satelliteIs(*satellite);
    mode->driveResetsGpoIs(rg->bit(3));
    mode->portLogicQsfpGpoIs(rg->bit(4));
    railIs(*rail);
  }

  /// One step of changes; within a step no attribute and no member changes twice.
  struct Step {
    char const* what;
    std::function<void(Blocks&)> run;
  };
  static std::vector<Step> steps();
};

inline std::vector<Blocks::Step> Blocks::steps() {
  return {
      {"every value and reference",
       [](Blocks& b) {
         b.led->objectIs(b.microblaze);
         b.led->capabilityIs(LedCapability(false, 9));
         b.ptp->bypassRevCheckIs(false);
         b.clockConfig->spiResetSupportedIs(false);
         // Every value changes; the position is a number that names no position.
         sensorIs(*b.sensor, {0x48, 3, "outlet air", "rear", 72, 90, 50.25, 2.5, 2.75, 40, 42, 4,
                              static_cast<Hardware::TempSensorPosition>(77), 0.5, false, true, true});
         b.xcvr->interruptBitIs(b.irq->bit(31));
         b.xcvr->resetIs(b.sc->bit(9));
         b.xcvr->portLogicEnableIs(b.rg->bit(4));
         b.satellite->pageRegIs(0x200);
         b.satellite->pageOffsetRegIs(0x208);
         b.satellite->maskIs(0x0f);
         b.mode->driveResetsGpoIs(b.rg->bit(2));
         b.mode->portLogicQsfpGpoIs(nullptr);
         b.rail->descriptionIs(longText('v', 3000));
         b.rail->controlBitOffsetIs(6);
         b.rail->voltageMarginBitOffsetIs(7);
         b.rail->voltageMarginValueIs(0xbeef);
       }},
      {"members added, removed and replaced in every collection, a single child replaced",
       [](Blocks& b) {
         b.resets->reasonsDel(2);
         b.resets->reasonsIs(reason(1, "power-cycle", "the supply was cycled", 0x81));
         b.resets->reasonsIs(reason(200, "thermal", "the board overheated", 0x100));
         b.tx->portDel(PortId(3));
         b.tx->portIs(b.p511);
         b.irq->bitDel(0);
         b.irq->bitIs(12);
         b.programming->fpgaToBeProgrammedDel("fpga0");
         b.programming->fpgaToBeProgrammedIs("fpga1", "image1.bit", 2);
         b.xcvr->ryxProgrammableGpoPinsDel("lpMode");
         b.xcvr->ryxProgrammableGpoPinsIs("modSel", b.pinB);
         b.xcvr->ryxProgrammableGpoPinsIs("intL", b.rg->bit(3));
         b.xcvr->xcvrControllerIs("qsfp2");
       }},
      {"references moved onto new children and the old children removed, collections emptied",
       [](Blocks& b) {
         b.xcvr->interruptBitIs(b.irq->bit(12));
         b.irq->bitDel(4);
         b.irq->bitDel(31);
         b.xcvr->xcvrControllerDel();
         b.led->objectIs(nullptr);
         b.mode->portLogicQsfpGpoIs(b.rg->bit(3));
         for (U32 id : {1u, 3u, 200u}) b.resets->reasonsDel(static_cast<U8>(id));
         b.tx->portDel(PortId(7));
         b.tx->portDel(PortId(511));
         b.programming->fpgaToBeProgrammedDel("fpga1");
         b.xcvr->ryxProgrammableGpoPinsDel("modSel");
         b.xcvr->ryxProgrammableGpoPinsDel("intL");
       }},
      {"collections filled again under their old keys, a single child made again",
       [](Blocks& b) {
         b.resets->reasonsIs(reason(2, "watchdog-again", "the watchdog expired again", 0x22));
         b.resets->reasonsIs(reason(1, "power", "the supply dropped", 0x1));
         b.tx->portIs(b.p3);
         b.tx->portIs(b.p7);
         b.irq->bitIs(0);
         b.xcvr->interruptBitIs(b.irq->bitIs(4));
         b.programming->fpgaToBeProgrammedIs("fpga0", "image2.bit", 3);
         b.xcvr->xcvrControllerIs("qsfp");
         b.xcvr->ryxProgrammableGpoPinsIs("lpMode", b.pinA);
         b.led->objectIs(b.irq);
       }},
  };
}

}  // namespace InvRyxSample
