#pragma once
// A canonical text of the controller blocks (and of the pins and ports they name), walked
// through the public getters only: one block at a time, its members sorted, and a set of top
// entities as the sorted texts of its members. A writer's blocks and a reader's replica are
// compared through it. A voltage rail's description is left out: a long text travels split over
// several messages, which other tests cover.
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <invryx/InvRyx.h>
#include <invryx/attrlog/Dump.h>
#include <siblings/Inventory/Gpo.h>
#include <siblings/Inventory/Port.h>

namespace InvRyxTest {

namespace blocks {

/// A referenced entity by its place; interrupt bits have no name, so their position is added.
inline std::string where(Miv::Entity const* e) {
  if (auto const* b = dynamic_cast<Inventory::RyxInterruptBlockBit const*>(e))
    return ref(e) + "#" + std::to_string(b->bitpos());
  return ref(e);
}

/// Every digit of a double.
inline std::string exact(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", v);
  return b;
}

}  // namespace blocks

/// Every getter of a controller block, or of a pin or port, one line each, collections sorted.
inline std::string blockDump(Miv::Entity const& e) {
  using namespace Inventory;
  using blocks::exact;
  using blocks::where;
  std::ostringstream o;
  o << e.fwkType()->fullTypeName().str() << " '" << e.name().str() << "'\n";
  if (auto const* b = dynamic_cast<FpgaBlock const*>(&e)) o << " offset " << b->offset() << "\n";
  if (auto const* b = dynamic_cast<LedFlashBlock const*>(&e)) o << " id " << b->id() << "\n";
  if (auto const* b = dynamic_cast<LedBlock const*>(&e)) {
    o << " pos " << exact(b->posX().value()) << " " << exact(b->posY().value()) << " object "
      << where(b->object().ptr()) << " capability " << b->capability().blue() << " " << b->capability().blueLedOffset()
      << "\n";
  }
  if (auto const* b = dynamic_cast<PtpTimeSyncBlock const*>(&e)) o << " bypass " << b->bypassRevCheck() << "\n";
  if (auto const* b = dynamic_cast<Max24305ConfigBlock const*>(&e)) o << " spiReset " << b->spiResetSupported() << "\n";
  if (auto const* b = dynamic_cast<ExtResetCauseBlock const*>(&e)) {
    for (auto const& l : sortedLines(b->reasonsMap(), [](auto const& n) {
           auto const& r = n.value;
           return std::to_string(r.causeId) + " " + r.name.str() + " '" + r.description.str() + "' " + r.source.str() +
                  " " + std::to_string(r.mask);
         }))
      o << " reason " << l << "\n";
  }
  if (auto const* s = dynamic_cast<TempSensor const*>(&e)) {
    o << " sensor " << U32(s->sensorId().value()) << " local " << U32(s->localId().value()) << " '"
      << s->description().str() << "' group " << s->groupName().str() << "\n thresholds "
      << exact(s->overheatThreshold().value()) << " " << exact(s->criticalThreshold().value()) << " "
      << exact(s->targetTemperature().value()) << " hyst " << exact(s->hystTemp().value()) << " offset "
      << exact(s->offset().value()) << "\n loop " << exact(s->ultimateGainFrontToBack()) << " "
      << exact(s->ultimateGainBackToFront()) << " " << exact(s->ultimatePeriodFrontToBack()) << " "
      << exact(s->ultimatePeriodBackToFront()) << "\n position " << U32(s->position()) << " flags "
      << s->truThermEnable() << s->alertDisabled() << s->ignoreForBoardInitialization() << "\n";
  }
  if (auto const* s = dynamic_cast<RyxTempSensor const*>(&e)) o << " regOffset " << s->regOffset() << "\n";
  if (auto const* b = dynamic_cast<TxEnableBlock const*>(&e)) {
    o << " bit " << b->bit() << "\n";
    for (auto const& l : sortedLines(b->ports(), [](auto const& n) {
           return std::to_string(n.value->id().value()) + " -> " + where(n.value.ptr());
         }))
      o << " port " << l << "\n";
  }
  if (auto const* b = dynamic_cast<RyxInterruptBlockBit const*>(&e)) o << " bitpos " << b->bitpos() << "\n";
  if (auto const* b = dynamic_cast<RyxInterruptBlock const*>(&e)) {
    for (auto const& l :
         sortedLines(b->bits(), [](RyxInterruptBlockBit const& bit) { return std::to_string(bit.bitpos()); }))
      o << " bit " << l << "\n";
  }
  if (auto const* b = dynamic_cast<WatchdogBlock const*>(&e)) o << " interruptBit " << b->interruptBit() << "\n";
  if (auto const* b = dynamic_cast<MicroblazeBlock const*>(&e))
    o << " offsets " << b->controlBitOffset() << " " << b->imemOffset() << " " << b->dmemOffset() << "\n";
  if (auto const* b = dynamic_cast<RyxMdioBusSpeedBits const*>(&e))
    o << " speed " << exact(b->busSpeed().value()) << " pattern " << U32(b->bitPattern()) << "\n";
  if (auto const* b = dynamic_cast<RyxFpgaProgrammingBlock const*>(&e)) {
    for (auto const& l : sortedLines(b->fpgasToBeProgrammed(), [](FpgaToBeProgrammed const& f) {
           return f.name().str() + " " + f.image().str() + " " + std::to_string(f.fpgaSel()) + " parent " +
                  where(f.parent().ptr());
         }))
      o << " fpga " << l << "\n";
  }
  if (auto const* b = dynamic_cast<RyxXcvrControllerBlock const*>(&e)) {
    auto const ctl = b->xcvrController();
    o << " interrupt " << where(b->interruptBit().ptr()) << " reset " << where(b->reset().ptr()) << " portLogic "
      << where(b->portLogicEnable().ptr()) << " controller " << (ctl ? where(ctl.ptr()) : std::string("none")) << "\n";
    for (auto const& l : sortedLines(b->ryxProgrammableGpoPinsMap(),
                                     [](auto const& n) { return n.key.str() + " -> " + where(n.value.ptr()); }))
      o << " pin " << l << "\n";
  }
  if (auto const* b = dynamic_cast<RyxKodmaBlock const*>(&e))
    o << " interrupts " << b->txInterruptBit() << " " << b->rxInterruptBit() << "\n";
  if (auto const* b = dynamic_cast<SatelliteAccess const*>(&e))
    o << " regs " << b->pageReg() << " " << b->pageOffsetReg() << " " << b->mask() << "\n";
  if (auto const* b = dynamic_cast<ModeControlBlock const*>(&e))
    o << " drive " << where(b->driveResetsGpo().ptr()) << " qsfp " << where(b->portLogicQsfpGpo().ptr()) << "\n";
  if (auto const* b = dynamic_cast<VoltageRailBlock const*>(&e))
    o << " rail " << U32(b->controlBitOffset()) << " " << U32(b->voltageMarginBitOffset()) << " "
      << b->voltageMarginValue() << "\n";
  if (auto const* g = dynamic_cast<Gpo const*>(&e)) o << " activeType " << U32(g->activeType()) << "\n";
  if (auto const* p = dynamic_cast<Port const*>(&e)) o << " portId " << p->id().value() << "\n";
  return o.str();
}

/// The texts of `tops`, sorted, so that the order in which they were mounted or received does
/// not count.
inline std::string blocksDump(std::vector<Miv::Ptr<Miv::Entity>> const& tops) {
  std::vector<std::string> texts;
  for (auto const& e : tops) texts.push_back(blockDump(*e));
  std::sort(texts.begin(), texts.end());
  std::string all;
  for (auto const& t : texts) all += t;
  return all;
}

}  // namespace InvRyxTest
