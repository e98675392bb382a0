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

/// Calls `f(what, child)` for each single child of a controller (null when it has none) and each
/// member of its collections (a node that holds none as null), in attribute order.
template <class F>
void forEachPart(Inventory::PciRyx const& r, F const& f) {
  f("connection", r.connection().ptr());
  f("writeProtectBlock", r.writeProtectBlock().ptr());
  f("redundancyBlock", r.redundancyBlock().ptr());
  f("systemResetBlock", r.systemResetBlock().ptr());
  f("resetCauseBlock", r.resetCauseBlock().ptr());
  f("scratchBlock", r.scratchBlock().ptr());
  f("testFeaturesBlock", r.testFeaturesBlock().ptr());
  f("voniErrorBlock", r.voniErrorBlock().ptr());
  f("microBlazeBlock", r.microBlazeBlock().ptr());
  f("extResetCauseBlock", r.extResetCauseBlock().ptr());
  f("watchdogBlock", r.watchdogBlock().ptr());
  f("microblazeBlock", r.microblazeBlock().ptr());
  f("modeControlBlock", r.modeControlBlock().ptr());
  f("ptpTimeSyncBlock", r.ptpTimeSyncBlock().ptr());
  f("pellowyBlock", r.pellowyBlock().ptr());
  f("max24305ConfigBlock", r.max24305ConfigBlock().ptr());
  f("max24305StatusBlock", r.max24305StatusBlock().ptr());
  auto members = [&](char const* what, auto const& map) {
    for (auto it = map.iteratorConst(); it; ++it) f(what, static_cast<Miv::Entity const*>(&*it));
  };
  auto held = [&](char const* what, auto const& map) {
    for (auto it = map.iteratorConst(); it; ++it) f(what, static_cast<Miv::Entity const*>(it->fwkPtr()));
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
}

/// The children and members of a controller whose parent is not the controller.
inline std::size_t strayParts(Inventory::PciRyx const& r) {
  std::size_t stray = 0;
  forEachPart(r, [&](char const*, Miv::Entity const* e) {
    if (e && e->parent().ptr() != &r) ++stray;
  });
  return stray;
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
  // Single children and members in attribute order, the members of each collection sorted.
  std::vector<std::pair<std::string, std::vector<std::string>>> parts;
  forEachPart(r, [&](char const* what, Miv::Entity const* e) {
    if (parts.empty() || parts.back().first != what) parts.emplace_back(what, std::vector<std::string>());
    parts.back().second.push_back(e ? rootPart(*e) : "none\n");
  });
  for (auto& [what, texts] : parts) {
    std::sort(texts.begin(), texts.end());
    for (auto const& t : texts) o << " " << what << " " << t;
  }
  return o.str();
}

}  // namespace InvRyxTest
