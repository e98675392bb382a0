#pragma once
// A sample controller that uses all of itself: every value and reference of the controller and of
// its bases set away from its default, every single child made, at least one member in each of
// its collections, and the blocks' own bits, reasons, ports, pins, texts and children; with the
// entities it refers to outside itself (the PCI FPGA it sits on, two transmit ports, a pin).
// Then a few steps that change, move, replace and remove things. The two-process mirror shows it
// travelling; the tests mirror it in one process.
//
// Beside it stands a holder of GPO blocks that belongs to no controller (`bogon`), with a block of
// each kind and their bits, so that every type of the model has an entity here. It is not among
// the tops a writer mounts.
//
// The block types that the set of SampleBlocks.h has as well take their first state from there.
//
// The hardware access managers are left unset: they are local references, which stay in the
// process that sets them.
#include <functional>
#include <string>
#include <vector>

#include <invryx/InvRyx.h>
#include <siblings/Inventory/Gpo.h>
#include <siblings/Inventory/Port.h>

#include "SampleBlocks.h"

namespace InvRyxSample {

using namespace Inventory;

struct Sample {
  Miv::Ptr<PciFpga> fpga = new PciFpga("pcieFpga");
  Miv::Ptr<Port> eth1 = new Port("eth1", PortId(1));
  Miv::Ptr<Port> eth2 = new Port("eth2", PortId(2));
  Miv::Ptr<Gpo> pin = new Gpo("resetPin");
  Miv::Ptr<PciRyx> root = new PciRyx("ryx0");
  Miv::Ptr<InvFpgaBogon> bogon = new InvFpgaBogon("bogon");

  /// What a writer mounts: the entities referred to first, then the controller.
  std::vector<Miv::Ptr<Miv::Entity>> tops() const { return {fpga, eth1, eth2, pin, root}; }

  Sample() { build(); }

  /// One step of changes, made after the first announcement.
  struct Step {
    char const* what;
    std::function<void(Sample&)> run;
  };
  static std::vector<Step> steps();

 private:
  void build();
};

inline void Sample::build() {
  PciRyx& r = *root;
  // The bases: what the label says, where the controller sits on the bus, how it is connected.
  r.descriptionIs("board controller");
  r.modelNameIs("RYX-2");
  r.vendorTypeIs("fpga");
  r.hardwareRevIs("B1");
  r.firmwareRevIs("4.2.0");
  r.serialNumIs("SN0042");
  r.mfgNameIs("Works & Co");
  r.mfgDateIs("2024-03-01");
  r.apiIs("2");
  r.requirementIs(Requirement::required);
  r.uNumIs(1);
  r.addressIs(PciAddress{1, 0x3b, 0, 1});
  r.pciIdIs(PciId{0x1d0f, 0x7011, 0x1d0f, 0x0001});
  r.connectionIs(3);

  // The blocks whose bits the references name.
  auto irq = r.interruptBlockIs("irq", 0x400);
  for (U32 b : {0u, 1u, 2u, 7u}) irq->bitIs(b);
  auto sc = r.setClearGpoBlockIs("scGpo", 0x500);
  for (U32 b : {0u, 5u}) sc->bitIs(b);
  sc->bit(5)->activeTypeIs(ActiveType::activeLow);
  auto rg = r.registerGpoBlockIs("regGpo", 0x600);
  for (U32 b : {0u, 1u, 2u, 3u}) rg->bitIs(b);
  rg->bit(3)->activeTypeIs(ActiveType::activeLow);

  // The values.
  r.pciFpgaIs(fpga);
  r.romOffsetIs(0x8000);
  r.revisionRegisterIs(0x104);
  r.stateRegisterIs(0x114);
  r.moduleTypeRegisterIs(0x154);
  r.dmaApertureRegisterIs(0x204);
  r.chipIdIs(0x2a);
  r.interruptIrqConfiguredIs(true);
  r.interruptIrqIs(11);
  r.crcErrorInterruptConfiguredIs(true);
  r.crcErrorInterruptIrqIs(12);
  r.crcErrorInterruptPanicIs(true);
  r.ptpOffsetsConfiguredIs(true);
  r.ptpHighOffsetIs(0x70);
  r.ptpLowOffsetIs(0x74);
  r.nmiHandlerConfiguredIs(true);
  r.nmiHandlerTypeIs(NmiHandlerType::broadwellPchGpio);
  r.nmiGpioBitIs(9);
  r.msiConfiguredIs(true);
  r.msiRearmOffsetIs(0x7c);
  r.setIntrPollIs(true);

  // The single children.
  r.writeProtectBlockIs("writeProtect", 0x10);
  r.redundancyBlockIs("redundancy", 0x20);
  r.systemResetBlockIs("systemReset", 0x30);
  r.resetCauseBlockIs("resetCause", 0x40);
  r.scratchBlockIs("scratch", 0x50);
  r.testFeaturesBlockIs("testFeatures", 0x60);
  r.voniErrorBlockIs("voniError", 0x68);
  r.microBlazeBlockIs("microBlazeRegs", 0x6c);
  reasonsIs(*r.extResetCauseBlockIs("extResetCause", 0x80));
  r.watchdogBlockIs("watchdog", 0x90, 4);
  r.microblazeBlockIs("microblaze", 1, 0x10000, 0x20000);
  auto mode = r.modeControlBlockIs("modeControl", 0xa0);
  mode->driveResetsGpoIs(rg->bit(0));
  mode->portLogicQsfpGpoIs(rg->bit(1));
  r.ptpTimeSyncBlockIs("ptp", 0xb0)->bypassRevCheckIs(true);
  r.pellowyBlockIs("pellowy", 0xc0);
  r.max24305ConfigBlockIs("clockConfig", 0xd0)->spiResetSupportedIs(true);
  r.max24305StatusBlockIs("clockStatus", 0xd8);

  // The references and reference collections.
  r.acLossInterruptBitIs(irq->bit(0));
  r.cardPresentGpoIs(Fru::SlotId(1), rg->bit(2));
  r.cardPresentInterruptIs(Fru::SlotId(1), irq->bit(1));
  r.psuPresentGpoIs(U8(0), rg->bit(3));
  r.psuPresentInterruptIs(U8(0), irq->bit(2));
  r.chassisPowerGoodInterruptIs(irq->bit(7));
  r.chassisPowerGoodGpoIs(rg->bit(1));

  // The other collections, one member or two each.
  xcvrIs(*r.ryxXcvrControllerIs("xcvr", 0xe00), irq->bit(7), pin, sc->bit(0), rg->bit(0));
  railIs(*r.voltageRailBlockIs("rail0v9", 0xf00));
  auto tx = r.phyTxEnableBlockIs("phyTx", 0x1000, 2);
  tx->portIs(eth1);
  tx->portIs(eth2);
  r.fpgaProgrammingBlockIs("programming", 0x1100)->fpgaToBeProgrammedIs("user0", "user0.bit", 1);
  auto user = r.userFpgaIs("user0");
  user->errorBlockIs("error")->errorResetIs(rg->bit(2));
  user->scratchBlockIs("scratch", 0x8);
  user->programmingBlockIs("programming", 0x10)->programmingDoneIs(rg->bit(3));
  user->resetGpoIs("core", sc->bit(0));
  user->revisionBlockIs("revision", 0x20);
  user->statusBlockIs("status", 0x30)->statusGpoIs("ready", rg->bit(1));
  user->pollIntervalIs(2.5);
  user->pcieAccessGpoIs(rg->bit(0));
  r.ledFlashRateBlockIs("flash", 0x1200, 3);
  auto led = r.ledBlockIs("status", 0x1300, Units::Meters(0.0125), Units::Meters(0.1));
  led->capabilityIs(LedCapability(true, 4));
  auto sensor = r.tempSensorIs(Hardware::SensorId(3));
  led->objectIs(sensor);
  SensorValues values = firstSensor;
  values.alertDisabled = values.ignoreForBoardInitialization = true;
  sensorIs(*sensor, values);
  r.smbusAccelBlockIs(Hardware::KobusAccelId(1), 0x2000);
  r.smbusZorlaProxyIs(Hardware::KobusAccelId(2));
  r.mdioBusSpeedBitsIs(Units::Megahertz(2.5), 0x3);
  r.mdioBusSpeedBitsIs(Units::Megahertz(12.5), 0x5);
  r.mdioAccelBlockIs(Hardware::KobusAccelId(3), 0x2100, Units::Megahertz(2.5));
  r.spiAccelBlockIs(Hardware::KobusAccelId(4), 0x2200);
  r.localBusIs("lbus");
  r.kodmaBlockIs("dma", 0x2300, 5, 6);
  satelliteIs(*r.satelliteAccessIs("satellite"));

  // The holder outside the controller.
  for (U32 b : {1u, 4u}) bogon->dummySetClearGpoBlockIs("spareSc", 0x40)->bitIs(b);
  bogon->dummyRegisterGpoBlockIs("spareReg", 0x80)->bitIs(2);
}

inline std::vector<Sample::Step> Sample::steps() {
  return {
      {"changes values, texts and a bit's polarity", [](Sample& s) {
         PciRyx& r = *s.root;
         r.chipIdIs(0x2b);
         r.firmwareRevIs("4.2.1");
         r.nmiHandlerTypeIs(NmiHandlerType::pchGpio);
         r.addressIs(PciAddress{1, 0x3c, 0, 1});
         r.tempSensor(Hardware::SensorId(3))->overheatThresholdIs(Units::Celsius(72.5));
         r.voltageRailBlock("rail0v9")->descriptionIs("core 0.9 V, margined");
         r.userFpga("user0")->pollIntervalIs(0.75);
         r.setClearGpoBlock("scGpo")->bit(0)->activeTypeIs(ActiveType::activeLow);
       }},
      {"moves references, adds members and removes others", [](Sample& s) {
         PciRyx& r = *s.root;
         auto irq = r.interruptBlock("irq");
         r.acLossInterruptBitIs(irq->bitIs(9));
         r.cardPresentGpoIs(Fru::SlotId(2), r.registerGpoBlock("regGpo")->bit(0));
         r.psuPresentInterruptDel(U8(0));
         r.ledBlockIs("fault", 0x1310, Units::Meters(0.025), Units::Meters(0.1));
         r.tempSensorIs(Hardware::SensorId(4))->descriptionIs("outlet air");
         r.mdioBusSpeedBitsDel(Units::Megahertz(12.5));
         r.spiAccelBlockDel(Hardware::KobusAccelId(4));
         r.spiAccelBlockIs(Hardware::KobusAccelId(5), 0x2280);
         r.phyTxEnableBlock("phyTx")->portDel(PortId(2));
         r.extResetCauseBlock()->reasonsDel(1);
         r.ryxXcvrController("xcvr")->ryxProgrammableGpoPinsDel("modSel");
       }},
      {"replaces single children and removes some", [](Sample& s) {
         PciRyx& r = *s.root;
         r.watchdogBlockIs("watchdog", 0x90, 6);
         r.redundancyBlockDel();
         r.connectionIs(4);
         r.ptpTimeSyncBlockIs("ptp", 0xb4);
         r.userFpga("user0")->errorBlockIs("error2");
         r.ryxXcvrController("xcvr")->xcvrControllerDel();
         r.localBusDel("lbus");
       }},
  };
}

}  // namespace InvRyxSample
