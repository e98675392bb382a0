#pragma once
// What the tests of the controller's view share: a controller with a member of each kind, a
// reactor that records its callbacks, and generic keys and argument lists.
#include <string>
#include <vector>

#include <invryx/InvRyx.h>
#include <invryx/genericif/root/PciRyx.h>
#include <pattern/genericif/Values.h>

#include "Views.h"

namespace GenericIfTest {

using Inventory::PciRyx;

/// Records the controller's callbacks as "attribute" or "attribute key", as a direct reactor
/// hears them.
struct RootCalls : PciRyx::NotifieeConst {
  std::vector<std::string> log;
  void hit(std::string what) { log.push_back(std::move(what)); }
  void onDescription() override { hit("description"); }
  void onAddress() override { hit("address"); }
  void onConnection() override { hit("connection"); }
  void onPciFpga() override { hit("pciFpga"); }
  void onRomOffset() override { hit("romOffset"); }
  void onChipId() override { hit("chipId"); }
  void onCrcErrorInterruptPanic() override { hit("crcErrorInterruptPanic"); }
  void onNmiHandlerType() override { hit("nmiHandlerType"); }
  void onWatchdogBlock() override { hit("watchdogBlock"); }
  void onMicroBlazeBlock() override { hit("microBlazeBlock"); }
  void onMicroblazeBlock() override { hit("microblazeBlock"); }
  void onHam() override { hit("ham"); }
  void onLedBlock(Miv::Name n) override { hit("ledBlock " + n.str()); }
  void onTempSensor(Hardware::SensorId s) override { hit("tempSensor " + std::to_string(s.value())); }
  void onMdioBusSpeedBits(Units::Megahertz const& s) override { hit("mdioBusSpeedBits " + s.mivStrep().str()); }
  void onSmbusZorlaProxy(Hardware::KobusAccelId id) override { hit("smbusZorlaProxy " + std::to_string(id.value())); }
  void onSpiAccelBlock(Hardware::KobusAccelId id) override { hit("spiAccelBlock " + std::to_string(id.value())); }
  void onCardPresentGpo(Fru::SlotId s) override { hit("cardPresentGpo " + std::to_string(s.value())); }
  void onPsuPresentGpo(unsigned char p) override { hit("psuPresentGpo " + std::to_string(p)); }
};

/// A generic value of a sibling or model value type.
template <class V>
Ptr<GenericIf> boxed(V const& v, bool isConst = false) {
  return Pattern::typeObjectOf<V>()->genericIf(static_cast<void const*>(&v), isConst);
}
inline Ptr<GenericIf> name(char const* n) { return boxed(Miv::Name(n)); }

/// A controller with one member of each kind, and its recorded callbacks.
struct Controller {
  Ptr<PciRyx> root = Inventory::pciRyxFactory("ryx");
  Ptr<Inventory::RegisterGpo> gpo = new Inventory::RegisterGpo(3);
  Ptr<Inventory::RyxInterruptBlockBit> bit = new Inventory::RyxInterruptBlockBit(4);
  Ptr<Inventory::PciFpga> fpga = new Inventory::PciFpga("fpga");
  Ptr<RootCalls> calls = new RootCalls;

  Controller() {
    root->descriptionIs("board");
    root->pciFpgaIs(fpga);
    root->romOffsetIs(5);
    root->nmiHandlerTypeIs(Inventory::NmiHandlerType::kabiniGpio);
    root->watchdogBlockIs("wd", 64, 3);
    root->ledBlockIs("led1", 1, Units::Meters(0.5), Units::Meters(1.5));
    root->tempSensorIs(3);
    root->smbusZorlaProxyIs(2);
    root->spiAccelBlockIs(4, 16);
    root->mdioBusSpeedBitsIs(Units::Megahertz(2.5), 9);
    root->cardPresentGpoIs(7, gpo);
    root->psuPresentGpoIs(1, gpo);
    calls->notifierIs(root);
    calls->isRegisteredNotifieeIs(true);
  }
  Ptr<GenericIf> view(bool isConst) const { return PciRyx::_fwkType()->genericIf_(root.ptr(), isConst); }
};

/// A result as text: null, a wrapped value's text form, or "view:<type>:ro|rw" for an entity view.
inline std::string describe(Ptr<GenericIf const> const& r) {
  if (!r) return "null";
  if (auto const* e = dynamic_cast<Miv::GenericIfEntity const*>(r.ptr()))
    return "view:" + e->type()->mivName().str() + (r->isConst() ? ":ro" : ":rw");
  return r->strRep().str();
}

}  // namespace GenericIfTest
