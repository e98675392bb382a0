// Describes one controller from start to end: every block it owns, a few register changes, a
// refused request, a removal and the teardown, with a reactor on the controller that prints
// every change it is told of.
#include <invryx/InvRyx.h>

#include <cstdio>
#include <string>

namespace {

using Inventory::PciRyx;
using Units::Megahertz;
using Units::Meters;

// ---- Texts of the values and keys the reactor prints. ----

/// Small numbers in decimal; offsets and register values in hex.
std::string text(U32 value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, value < 0x100 ? "%u" : "0x%x", value);
  return buffer;
}
std::string text(U8 key) { return std::to_string(key); }
std::string text(bool value) { return value ? "true" : "false"; }
std::string text(Inventory::NmiHandlerType value) { return Inventory::stringValue(value).str(); }
std::string text(Miv::Name const& name) { return Miv::valueToStrep(name).str(); }
template <class T>
std::string text(Miv::Ptr<T> const& entity) {
  return entity ? text(entity->name()) : "none";
}
/// Interrupt bits and GPO bits have no name: their position and their block tell them apart.
template <class T>
requires requires(T const& bit) { bit.bitpos(); }
std::string text(Miv::Ptr<T> const& bit) {
  return bit ? "bit " + text(bit->bitpos()) + " of " + text(bit->parent()) : "none";
}
/// The keys of the sibling types (slots, sensors, accelerators, bus speeds) give their own text.
template <class K>
std::string text(K const& key) {
  return valueToStrep(key).str();
}

/// Whether a collection still holds the member it was asked for.
template <class T>
std::string presence(Miv::Ptr<T> const& member) {
  return member ? "present" : "gone";
}

/// The key type of a collection, as the collection's callback and its notify operation take it.
template <class F>
struct KeyParameter;
template <class C, class K>
struct KeyParameter<void (C::*)(K)> {
  using Type = K;
};
template <auto notify>
using KeyOf = typename KeyParameter<decltype(notify)>::Type;

// ---- The reactor: one line per callback. ----

// One override per attribute of the controller, pasted from its attribute list. A single-valued
// attribute is read back through its getter. A keyed callback names only the key: an owned
// member is looked up to tell whether it is there now, a reference map tells what it points at.
#define DEMO_TELL(id, kind, name, Name, Value, Key) DEMO_TELL_##kind(id, name, Name)
#define DEMO_TELL_SINGLE(id, name, Name) \
  void on##Name() override { single(id, text(notifier()->name())); }
#define DEMO_TELL_MEMBER(id, name, Name) \
  void on##Name(KeyOf<&PciRyx::name##Notify> key) override { keyed(id, text(key), presence(notifier()->name(key))); }
#define DEMO_TELL_TARGET(id, name, Name) \
  void on##Name(KeyOf<&PciRyx::name##Notify> key) override { keyed(id, text(key), text(notifier()->name(key))); }
#define DEMO_TELL_Value DEMO_TELL_SINGLE
#define DEMO_TELL_Reference DEMO_TELL_SINGLE
#define DEMO_TELL_LocalRef DEMO_TELL_SINGLE
#define DEMO_TELL_Child DEMO_TELL_SINGLE
#define DEMO_TELL_Collection DEMO_TELL_MEMBER
#define DEMO_TELL_NodeCollection DEMO_TELL_MEMBER
#define DEMO_TELL_RefMap DEMO_TELL_TARGET

/// Prints every change of the controller it watches. A weak reactor: it does not keep the
/// controller alive, so it is still there to tell of the teardown.
class Narrator : public PciRyx::Notifiee {
 public:
  INVRYX_PCI_RYX_ATTRIBUTES(DEMO_TELL)

 private:
  void single(Miv::AttributeId id, std::string const& now) const {
    std::printf("    %s: %s\n", notifier()->attributeString(id).c_str(), now.c_str());
  }
  void keyed(Miv::AttributeId id, std::string const& key, std::string const& now) const {
    std::printf("    %s[%s]: %s\n", notifier()->attributeString(id).c_str(), key.c_str(), now.c_str());
  }
};

void section(char const* title) { std::printf("\n%s\n", title); }

// ---- The controller. ----

/// Every single block of the controller, each once.
void describeBlocks(PciRyx& ryx) {
  section("The register blocks, the watchdog, the soft processor and the clocks:");
  ryx.writeProtectBlockIs("write-protect", 0x0100);
  ryx.redundancyBlockIs("redundancy", 0x0140);
  ryx.systemResetBlockIs("system-reset", 0x0180);
  ryx.resetCauseBlockIs("reset-cause", 0x01c0);
  ryx.scratchBlockIs("scratch", 0x0200);
  ryx.testFeaturesBlockIs("test-features", 0x0240);
  ryx.voniErrorBlockIs("voni-error", 0x0280);
  ryx.microBlazeBlockIs("microblaze-regs", 0x02c0);
  ryx.extResetCauseBlockIs("ext-reset-cause", 0x0300);
  ryx.watchdogBlockIs("watchdog", 0x0340, 7);
  ryx.microblazeBlockIs("microblaze", 0x0380, 0x10000, 0x20000);
  ryx.modeControlBlockIs("mode-control", 0x03c0);
  ryx.ptpTimeSyncBlockIs("ptp-time-sync", 0x0400);
  ryx.pellowyBlockIs("pellowy", 0x0440);
  ryx.max24305ConfigBlockIs("clock-config", 0x0480);
  ryx.max24305StatusBlockIs("clock-status", 0x04c0);
}

/// A member of every collection; the board's signals are bits of the controller's own interrupt
/// and GPO blocks.
void describeCollections(PciRyx& ryx) {
  section("The keyed blocks, a member of each:");
  Miv::Ptr<Inventory::RyxInterruptBlock> const interrupts = ryx.interruptBlockIs("irq-main", 0x1000);
  ryx.setClearGpoBlockIs("gpo-set-clear", 0x1040);
  Miv::Ptr<Inventory::RegisterGpoBlock> const inputs = ryx.registerGpoBlockIs("gpo-register", 0x1080);
  ryx.ryxXcvrControllerIs("xcvr-0", 0x10c0);
  ryx.voltageRailBlockIs("rail-vcc-int", 0x1100);
  ryx.phyTxEnableBlockIs("phy-tx-enable", 0x1140, 2);
  ryx.fpgaProgrammingBlockIs("fpga-programming", 0x1180);
  ryx.userFpgaIs("user-fpga-0");
  ryx.ledFlashRateBlockIs("led-flash-rate", 0x11c0, 1);
  ryx.ledBlockIs("led-status", 0x1200, Meters(0.010), Meters(0.004));
  ryx.ledBlockIs("led-fault", 0x1204, Meters(0.016), Meters(0.004));
  ryx.tempSensorIs(Hardware::SensorId(1));
  ryx.smbusAccelBlockIs(Hardware::KobusAccelId(1), 0x1240);
  ryx.smbusZorlaProxyIs(Hardware::KobusAccelId(2));
  ryx.mdioBusSpeedBitsIs(Megahertz(2.5), 0x3);
  ryx.mdioAccelBlockIs(Hardware::KobusAccelId(3), 0x1280, Megahertz(2.5));
  ryx.spiAccelBlockIs(Hardware::KobusAccelId(4), 0x12c0);
  ryx.localBusIs("local-bus");
  ryx.kodmaBlockIs("dma-0", 0x1300, 5, 6);
  ryx.satelliteAccessIs("satellite");

  section("The board's signals, held by reference:");
  ryx.cardPresentGpoIs(Fru::SlotId(1), inputs->bitIs(0));
  ryx.cardPresentInterruptIs(Fru::SlotId(1), interrupts->bitIs(4));
  ryx.psuPresentGpoIs(0, inputs->bitIs(1));
  ryx.psuPresentInterruptIs(0, interrupts->bitIs(5));
  ryx.acLossInterruptBitIs(interrupts->bitIs(3));
  ryx.chassisPowerGoodInterruptIs(interrupts->bitIs(6));
  ryx.chassisPowerGoodGpoIs(inputs->bitIs(2));
  ryx.pciFpgaIs(new Inventory::PciFpga("pci-fpga"));
  ryx.hamIs(new Fru::Ham("clock-access"));
}

void changeRegisters(PciRyx& ryx) {
  section("Register changes (the second romOffset is the same value and tells nothing):");
  ryx.romOffsetIs(0x40000);
  ryx.romOffsetIs(0x40000);
  ryx.chipIdIs(0x2a);
  ryx.interruptIrqConfiguredIs(true);
  ryx.interruptIrqIs(17);
  ryx.nmiHandlerConfiguredIs(true);
  ryx.nmiHandlerTypeIs(Inventory::NmiHandlerType::kabiniGpio);
}

void askAgainDifferently(PciRyx& ryx) {
  section("Asking for led-status again at another offset:");
  try {
    ryx.ledBlockIs("led-status", 0x1208, Meters(0.010), Meters(0.004));
    std::printf("    accepted, which it should not have been\n");
  } catch (Miv::NameInUseException const& refused) {
    std::printf("    refused: %s\n", refused.what());
  }
  std::printf("    led-status is still at %s\n", text(ryx.ledBlock("led-status")->offset()).c_str());
}

}  // namespace

int main() {
  Miv::Ptr<PciRyx> ryx = Inventory::pciRyxFactory("ryx-0");
  std::printf("Controller %s, revision register at %s\n", text(ryx->name()).c_str(),
              text(ryx->revisionRegister()).c_str());

  Miv::Ptr<Narrator> const narrator = new Narrator;
  narrator->isWeakReferenceIs(true);
  narrator->notifierIs(ryx);
  narrator->isRegisteredNotifieeIs(true);

  describeBlocks(*ryx);
  describeCollections(*ryx);
  changeRegisters(*ryx);
  askAgainDifferently(*ryx);

  section("Removing led-fault:");
  ryx->ledBlockDel("led-fault");

  std::printf("\n%s owns %u LED, %u interrupt block and %u user FPGA.\n", text(ryx->name()).c_str(),
              ryx->ledBlocks().members(), ryx->interruptBlocks().members(), ryx->userFpgas().members());

  section(
      "Dropping the last reference: the owned blocks go in attribute order, each told of;\n"
      "the references and the signals are let go without a word:");
  ryx = nullptr;
  std::printf("\nThe reactor now watches %s.\n", narrator->notifier() ? "a controller" : "nothing");
  return 0;
}
