#pragma once
// A canonical text of a controller, walked through its public getters only: its bases' values,
// its own values and references, its reference maps, its single children and every member of
// its collections, each child as blockDump gives it (and what blockDump leaves out: a rail's
// description, the FPGA-side blocks, the sibling accelerators and buses). Members are sorted,
// so that a writer's controller and a reader's replica compare line by line whatever the order
// in which they were made.
#include <algorithm>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <invryx/InvRyx.h>
#include <invryx/attrlog/Dump.h>
#include <process/BlocksDump.h>
#include <siblings/Inventory/LocalBus.h>
#include <siblings/Inventory/Mdio.h>
#include <siblings/Inventory/PciConnection.h>
#include <siblings/Inventory/PciFpga.h>
#include <siblings/Inventory/Smbus.h>
#include <siblings/Inventory/Spi.h>

namespace InvRyxTest {

/// One child or member of a controller: blockDump, and what blockDump leaves out.
inline std::string rootPart(Miv::Entity const& e) {
  using namespace Inventory;
  std::string s = blockDump(e);
  if (auto const* b = dynamic_cast<VoltageRailBlock const*>(&e)) s += " description '" + b->description().str() + "'\n";
  if (auto const* f = dynamic_cast<UserFpga const*>(&e)) s += dump(*f);
  if (auto const* b = dynamic_cast<SetClearGpoBlock const*>(&e)) s += dump(*b);
  if (auto const* b = dynamic_cast<RegisterGpoBlock const*>(&e)) s += dump(*b);
  if (auto const* a = dynamic_cast<Smbus::AccelBlock const*>(&e))
    s += " smbus " + std::to_string(a->id().value()) + " offset " + std::to_string(a->offset()) + "\n";
  if (auto const* p = dynamic_cast<Smbus::ZorlaProxy const*>(&e)) s += " proxy " + std::to_string(p->id().value()) + "\n";
  if (auto const* a = dynamic_cast<Spi::AccelBlock const*>(&e))
    s += " spi " + std::to_string(a->id().value()) + " offset " + std::to_string(a->offset()) + "\n";
  if (auto const* a = dynamic_cast<Mdio::AccelBlock const*>(&e))
    s += " mdio " + std::to_string(a->id().value()) + " offset " + std::to_string(a->offset()) + " speed " +
         blocks::exact(a->busSpeed().value()) + "\n";
  if (auto const* c = dynamic_cast<PciConnection const*>(&e)) s += " link " + std::to_string(c->link()) + "\n";
  return s;
}

/// Every getter of a controller, one line or block each, members sorted.
inline std::string rootDump(Inventory::PciRyx const& r) {
  using blocks::where;
  std::ostringstream o;
  o << "PciRyx '" << r.name().str() << "'\n";
  for (auto const& [what, text] :
       {std::pair{"description", r.description()}, {"modelName", r.modelName()}, {"vendorType", r.vendorType()},
        {"hardwareRev", r.hardwareRev()}, {"firmwareRev", r.firmwareRev()}, {"serialNum", r.serialNum()},
        {"mfgName", r.mfgName()}, {"mfgDate", r.mfgDate()}, {"api", r.api()}})
    o << " " << what << " '" << text.str() << "'\n";
  auto const a = r.address();
  auto const id = r.pciId();
  o << " requirement " << U32(r.requirement()) << " uNum " << r.uNum() << " address " << a.domain << ":" << U32(a.bus)
    << ":" << U32(a.device) << "." << U32(a.function) << " pciId " << id.vendorId << " " << id.deviceId << " "
    << id.subsystemVendorId << " " << id.subsystemId << "\n";
  o << " registers " << r.romOffset() << " " << r.revisionRegister() << " " << r.stateRegister() << " "
    << r.moduleTypeRegister() << " " << r.dmaApertureRegister() << " chip " << r.chipId() << "\n";
  o << " irq " << r.interruptIrqConfigured() << " " << r.interruptIrq() << " crc " << r.crcErrorInterruptConfigured()
    << " " << r.crcErrorInterruptIrq() << " " << r.crcErrorInterruptPanic() << " ptp " << r.ptpOffsetsConfigured()
    << " " << r.ptpHighOffset() << " " << r.ptpLowOffset() << " nmi " << r.nmiHandlerConfigured() << " "
    << U32(r.nmiHandlerType()) << " " << r.nmiGpioBit() << " msi " << r.msiConfigured() << " " << r.msiRearmOffset()
    << " poll " << r.setIntrPoll() << "\n";
  o << " pciFpga " << where(r.pciFpga().ptr()) << " acLoss " << where(r.acLossInterruptBit().ptr()) << " powerGood "
    << where(r.chassisPowerGoodInterrupt().ptr()) << " " << where(r.chassisPowerGoodGpo().ptr()) << "\n";
  auto refs = [&](char const* what, auto const& map) {
    for (auto const& l : sortedLines(map, [](auto const& n) {
           U32 key = 0;
           if constexpr (std::is_same_v<std::decay_t<decltype(n.key)>, Fru::SlotId>) {
             key = n.key.value();
           } else {
             key = n.key;
           }
           return std::to_string(key) + " -> " + where(n.value.ptr());
         }))
      o << " " << what << " " << l << "\n";
  };
  refs("cardPresentGpo", r.cardPresentGpos());
  refs("cardPresentInterrupt", r.cardPresentInterrupts());
  refs("psuPresentGpo", r.psuPresentGpos());
  refs("psuPresentInterrupt", r.psuPresentInterrupts());
  auto child = [&](char const* what, Miv::Entity const* e) { o << " " << what << " " << (e ? rootPart(*e) : "none\n"); };
  child("connection", r.connection().ptr());
  child("writeProtectBlock", r.writeProtectBlock().ptr());
  child("redundancyBlock", r.redundancyBlock().ptr());
  child("systemResetBlock", r.systemResetBlock().ptr());
  child("resetCauseBlock", r.resetCauseBlock().ptr());
  child("scratchBlock", r.scratchBlock().ptr());
  child("testFeaturesBlock", r.testFeaturesBlock().ptr());
  child("voniErrorBlock", r.voniErrorBlock().ptr());
  child("microBlazeBlock", r.microBlazeBlock().ptr());
  child("extResetCauseBlock", r.extResetCauseBlock().ptr());
  child("watchdogBlock", r.watchdogBlock().ptr());
  child("microblazeBlock", r.microblazeBlock().ptr());
  child("modeControlBlock", r.modeControlBlock().ptr());
  child("ptpTimeSyncBlock", r.ptpTimeSyncBlock().ptr());
  child("pellowyBlock", r.pellowyBlock().ptr());
  child("max24305ConfigBlock", r.max24305ConfigBlock().ptr());
  child("max24305StatusBlock", r.max24305StatusBlock().ptr());
  // Members as their texts, sorted; the node-held ones through their nodes.
  auto members = [&](char const* what, auto const& map) {
    for (auto const& l : sortedLines(map, [](auto const& m) { return rootPart(m); })) o << " " << what << " " << l;
  };
  auto held = [&](char const* what, auto const& map) {
    for (auto const& l : sortedLines(map, [](auto const& n) {
           return std::to_string(n.mivKey().value()) + " " + (n.fwkPtr() ? rootPart(*n.fwkPtr()) : "empty\n");
         }))
      o << " " << what << " " << l;
  };
  members("interruptBlock", r.interruptBlocks());
  members("setClearGpoBlock", r.setClearGpoBlocks());
  members("registerGpoBlock", r.registerGpoBlocks());
  members("ryxXcvrController", r.ryxXcvrControllers());
  members("voltageRailBlock", r.voltageRailBlocks());
  members("phyTxEnableBlock", r.phyTxEnableBlocks());
  members("fpgaProgrammingBlock", r.fpgaProgrammingBlocks());
  members("userFpga", r.userFpgas());
  members("ledFlashRateBlock", r.ledFlashRateBlocks());
  members("ledBlock", r.ledBlocks());
  members("tempSensor", r.tempSensors());
  members("smbusAccelBlock", r.smbusAccelBlocks());
  held("smbusZorlaProxy", r.smbusZorlaProxies());
  members("mdioBusSpeedBits", r.mdioBusSpeedBitsEntries());
  members("mdioAccelBlock", r.mdioAccelBlocks());
  held("spiAccelBlock", r.spiAccelBlocks());
  members("localBus", r.localBuses());
  members("kodmaBlock", r.kodmaBlocks());
  members("satelliteAccess", r.satelliteAccesses());
  return o.str();
}

}  // namespace InvRyxTest
