#pragma once
// Real attribute-log streams and a fresh reader to feed them to.
//
// A Tap is a writer whose peer end is read raw: what the writer's connection puts on the socket
// is kept byte for byte, the greeting first. The recorded streams mount trees of the FPGA-side
// types, the controller blocks and a whole controller and change them, so that between them they
// hold every record kind the writer sends.
// feed() hands bytes to a new reader through a socketpair and the reader's own readStep, the
// path every received byte takes.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <invryx/InvRyx.h>
#include <invryx/attrlog/Dump.h>
#include <siblings/Inventory/Gpo.h>
#include <siblings/Inventory/PciFpga.h>
#include <siblings/Inventory/Port.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Demuxer.h>
#include <miv/attrlog/Out.h>
#include <miv/attrlog/StreamAdapter.h>
#include <miv/attrlog/Wire.h>
#include <siblings/Fru/attrlog/SlotId.h>
#include <siblings/Hardware/attrlog/Ids.h>
#include <siblings/Units/attrlog/Units.h>

namespace InvRyxTest {

using Bytes = std::string;

/// A writer (the connecting side) whose socket's other end is read by hand.
class Tap {
 public:
  explicit Tap(Miv::ConnectionOptions options = {}) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) throw std::runtime_error("socketpair");
    peer_ = fds[1];
    ::fcntl(peer_, F_SETFL, ::fcntl(peer_, F_GETFL, 0) | O_NONBLOCK);
    writer = new Miv::ByteConnection(fds[0], options);
    writer->out()->sideIs(Miv::NboAttrLog::Out::Side::connecting);
  }
  ~Tap() {
    writer = nullptr;
    if (peer_ >= 0) ::close(peer_);
  }
  Tap(Tap const&) = delete;
  Tap& operator=(Tap const&) = delete;

  /// Lets the writer send and drain until it has nothing left, keeping every byte it sent.
  void pump() {
    for (int i = 0; i < 100000; ++i) {
      writer->writeStep();
      bool const took = take();
      if (!took && !writer->wantsWrite() && writer->out()->drained()) return;
    }
    throw std::runtime_error("the writer never settled");
  }
  /// The bytes sent since the last call (all of them, the first time).
  Bytes sent() {
    pump();
    Bytes s = bytes_.substr(mark_);
    mark_ = bytes_.size();
    return s;
  }
  Bytes const& all() const noexcept { return bytes_; }
  /// The peer closes its end, and the writer reads that.
  void closePeer() {
    if (peer_ < 0) return;
    ::close(peer_);
    peer_ = -1;
    while (writer->isOpen() && (writer->readStep(), writer->wantsRead())) {
    }
  }
  /// Sends `bytes` to the writer as its peer would, and lets the writer read them.
  void toWriter(Bytes const& bytes) {
    std::size_t at = 0;
    while (at < bytes.size() && writer->isOpen()) {
      ssize_t const n = ::send(peer_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
      if (n > 0) at += static_cast<std::size_t>(n);
      writer->readStep();
      take();
    }
    while (writer->isOpen() && (writer->readStep(), writer->wantsRead())) take();
    take();
  }

  Miv::Ptr<Miv::ByteConnection> writer;

 private:
  bool take() {
    bool any = false;
    char buf[4096];
    for (;;) {
      ssize_t const n = ::recv(peer_, buf, sizeof buf, 0);
      if (n <= 0) return any;
      bytes_.append(buf, static_cast<std::size_t>(n));
      any = true;
    }
  }
  int peer_ = -1;
  Bytes bytes_;
  std::size_t mark_ = 0;
};

/// The greeting a connection sends first.
inline Bytes greeting() {
  Bytes g(Miv::Wire::magic, sizeof Miv::Wire::magic);
  g += char(Miv::Wire::version >> 8);
  g += char(Miv::Wire::version & 0xff);
  g += Bytes(2, '\0');
  return g;
}

/// A header for entity `id`, attribute `aid`, record kind `word`.
inline Miv::NboAttrLog::MsgHeader header(U64 id, Miv::AttributeId aid, U32 word = Miv::Wire::Word::change) {
  Miv::NboAttrLog::MsgHeader h;
  h.entityIdLow = static_cast<U32>(id);
  h.entityIdHigh = static_cast<U32>(id >> 32);
  h.attrId = aid;
  h.variableLength = 1;
  h.word = word;
  return h;
}

/// One framed message written by the output's own writers: `body(out)` writes the payload.
template <class Body>
Bytes frame(Miv::NboAttrLog::MsgHeader const& h, Body const& body) {
  Miv::NboAttrLog::Out out;
  out.nextHeaderIs(h);
  out.tokenIs(Miv::NboAttrLog::Out::payloadBegin);
  body(out);
  out.tokenIs(Miv::NboAttrLog::Out::payloadEnd);
  return Bytes(out.queuedBytes());
}

/// A GPO holder with both kinds of block, and a user FPGA with every block, reset outputs and
/// references into the holder's bits.
struct FpgaTrees {
  Miv::Ptr<Inventory::InvFpgaBogon> bogon = new Inventory::InvFpgaBogon("bogon");
  Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");

  FpgaTrees() {
    auto sc = bogon->dummySetClearGpoBlockIs("sc", 0x100);
    for (U32 b : {0u, 1u, 5u}) sc->bitIs(b);
    sc->bit(5)->activeTypeIs(Inventory::ActiveType::activeLow);
    auto rg = bogon->dummyRegisterGpoBlockIs("rg", 0x200);
    for (U32 b : {2u, 3u}) rg->bitIs(b);
    fpga->pollIntervalIs(5.5);
    fpga->errorBlockIs("err")->errorResetIs(rg->bit(2));
    fpga->programmingBlockIs("prog", 0x30)->programmingDoneIs(rg->bit(3));
    fpga->statusBlockIs("status", 0x50)->statusGpoIs("ready", rg->bit(3));
    fpga->revisionBlockIs("rev", 0x60);
    fpga->resetGpoIs("core", sc->bit(0));
    fpga->pcieAccessGpoIs(rg->bit(2));
  }

  /// Changes of every kind: values, references set and cleared, members and children made,
  /// replaced and removed, reference-map entries set and removed.
  void change() {
    auto sc = bogon->dummySetClearGpoBlock("sc");
    sc->bitDel(1);
    sc->bitIs(12)->activeTypeIs(Inventory::ActiveType::activeLow);
    sc->bit(0)->activeTypeIs(Inventory::ActiveType::activeLow);
    bogon->dummyRegisterGpoBlockIs("rg2", 0x210)->bitIs(7);
    fpga->pollIntervalIs(2.5);
    fpga->resetGpoDel("core");
    fpga->resetGpoIs("aux", sc->bit(12));
    fpga->pcieAccessGpoIs(bogon->dummyRegisterGpoBlock("rg2")->bit(7));
    fpga->statusBlock()->statusGpoDel("ready");
    fpga->scratchBlockIs("scratch", 0x70);
    fpga->errorBlockIs("err2");
    fpga->revisionBlockDel();
    fpga->pcieAccessGpoIs(nullptr);
    bogon->dummyRegisterGpoBlockDel("rg");
  }
};

/// A reset reason of the reset-cause block.
inline ReloadCause::ExtResetReason resetReason(U8 id, char const* name, U32 mask) {
  ReloadCause::ExtResetReason r;
  r.causeId = id;
  r.name = name;
  r.description = Miv::String8(std::string("reset by ") + name);
  r.source = "cpld";
  r.mask = mask;
  return r;
}

/// The controller blocks that own children or carry long texts, as orphans, and the pins and
/// ports they name: an interrupt block with bits, a reset-cause block with reasons, a transmit
/// enable block with ports, a transceiver controller block with its controller and pins, an
/// FPGA-programming block with FPGAs to program, a voltage rail and a temperature sensor.
struct ControllerBlocks {
  Miv::Ptr<Inventory::Gpo> pinA = new Inventory::Gpo("pinA");
  Miv::Ptr<Inventory::Gpo> pinB = new Inventory::Gpo("pinB");
  Miv::Ptr<Inventory::Port> p3 = new Inventory::Port("p3", Inventory::PortId(3));
  Miv::Ptr<Inventory::Port> p7 = new Inventory::Port("p7", Inventory::PortId(7));
  Miv::Ptr<Inventory::Port> p511 = new Inventory::Port("p511", Inventory::PortId(511));
  Miv::Ptr<Inventory::RyxInterruptBlock> irq = new Inventory::RyxInterruptBlock("irq", 0x80);
  Miv::Ptr<Inventory::ExtResetCauseBlock> resets = new Inventory::ExtResetCauseBlock("resets", 0x60);
  Miv::Ptr<Inventory::TxEnableBlock> tx = new Inventory::TxEnableBlock("tx", 0x70, 2);
  Miv::Ptr<Inventory::RyxXcvrControllerBlock> xcvr = new Inventory::RyxXcvrControllerBlock("xcvr", 0xb0);
  Miv::Ptr<Inventory::RyxFpgaProgrammingBlock> programming = new Inventory::RyxFpgaProgrammingBlock("programming", 0xa0);
  Miv::Ptr<Inventory::VoltageRailBlock> rail = new Inventory::VoltageRailBlock("rail", 0xe0);
  Miv::Ptr<Inventory::RyxTempSensor> sensor = new Inventory::RyxTempSensor(Hardware::SensorId(9));

  /// The blocks first, so that their references to the pins and ports go once those have ids.
  std::vector<Miv::Ptr<Miv::Entity>> all() const {
    return {irq, resets, tx, xcvr, programming, rail, sensor, pinA, pinB, p3, p7, p511};
  }

  ControllerBlocks() {
    for (U32 b : {0u, 4u, 31u}) irq->bitIs(b);
    for (auto const& r : {resetReason(1, "power", 0x1), resetReason(2, "watchdog", 0x2)}) resets->reasonsIs(r);
    tx->portIs(p3);
    tx->portIs(p7);
    programming->fpgaToBeProgrammedIs("fpga0", "image0.bit", 1);
    xcvr->interruptBitIs(irq->bit(4));
    xcvr->resetIs(pinA);
    xcvr->ryxProgrammableGpoPinsIs("a", pinA);
    xcvr->ryxProgrammableGpoPinsIs("b", pinB);
    xcvr->xcvrControllerIs("ctl");
    rail->descriptionIs("core 0.9 V");
    rail->voltageMarginValueIs(0x1234);
    sensor->regOffsetIs(0x44);
    sensor->descriptionIs("inlet air");
    sensor->criticalThresholdIs(Units::Celsius(85.5));
  }

  /// Values changed, a text long enough for several pieces; members replaced; collections
  /// emptied and a single child removed; then all of them filled again under their old keys.
  void change() {
    rail->descriptionIs(Miv::String8(std::string(150, 'v') + "|" + std::string(149, 'w')));
    rail->voltageMarginValueIs(0xbeef);
    sensor->regOffsetIs(0x48);
    sensor->positionIs(static_cast<Hardware::TempSensorPosition>(77));  // a number that names no position
    resets->reasonsDel(2);
    resets->reasonsIs(resetReason(1, "power-cycle", 0x81));
    tx->portDel(Inventory::PortId(3));
    tx->portIs(p511);
    irq->bitDel(0);
    irq->bitIs(12);
    programming->fpgaToBeProgrammedDel("fpga0");
    programming->fpgaToBeProgrammedIs("fpga1", "image1.bit", 2);
    xcvr->ryxProgrammableGpoPinsDel("a");
    xcvr->ryxProgrammableGpoPinsIs("b", pinA);
    xcvr->interruptBitIs(irq->bit(12));
    irq->bitDel(4);
    xcvr->xcvrControllerDel();
    resets->reasonsDel(1);
    tx->portDel(Inventory::PortId(7));
    tx->portDel(Inventory::PortId(511));
    programming->fpgaToBeProgrammedDel("fpga1");
    xcvr->ryxProgrammableGpoPinsDel("b");
    resets->reasonsIs(resetReason(2, "watchdog-again", 0x22));
    tx->portIs(p3);
    irq->bitIs(0);
    xcvr->interruptBitIs(irq->bitIs(4));
    programming->fpgaToBeProgrammedIs("fpga0", "image2.bit", 3);
    xcvr->xcvrControllerIs("ctl");
    xcvr->ryxProgrammableGpoPinsIs("a", pinB);
  }
};

/// A controller with every kind of attribute filled: its bases' texts, values and connection,
/// its register values, a member in each of its 23 collections (by name, sensor id, accelerator
/// id, bus speed, slot and 8-bit number; the SMBus proxies and SPI accelerators held in nodes),
/// every single child, and references into its own blocks' bits and to a PCI FPGA and a port
/// mounted beside it.
struct RootTree {
  Miv::Ptr<Inventory::PciRyx> root = new Inventory::PciRyx("ryx0");
  Miv::Ptr<Inventory::PciFpga> pciFpga = new Inventory::PciFpga("pci0");
  Miv::Ptr<Inventory::Port> port = new Inventory::Port("p5", Inventory::PortId(5));

  /// The root first (its id is the connection's first), then what it names from outside.
  std::vector<Miv::Ptr<Miv::Entity>> all() const { return {root, pciFpga, port}; }

  RootTree() {
    using namespace Inventory;
    using Hardware::KobusAccelId;
    using Hardware::SensorId;
    PciRyx& r = *root;
    r.descriptionIs("main controller of the test board");
    r.modelNameIs("ryx-2");
    r.serialNumIs("SN-0042");
    r.requirementIs(Requirement::required);
    r.uNumIs(3);
    r.addressIs(PciAddress{0x10, 3, 0, 1});
    r.pciIdIs(PciId{0x1d0f, 0xa0b1, 0x1d0f, 2});
    r.connectionIs(2);
    r.romOffsetIs(0x40);
    r.chipIdIs(7);
    r.interruptIrqConfiguredIs(true);
    r.interruptIrqIs(17);
    r.nmiHandlerConfiguredIs(true);
    r.nmiHandlerTypeIs(NmiHandlerType::sb800Gpio);
    r.msiRearmOffsetIs(0x1c);
    r.writeProtectBlockIs("wp", 0x10);
    r.redundancyBlockIs("red", 0x14);
    r.systemResetBlockIs("sysreset", 0x18);
    r.resetCauseBlockIs("cause", 0x1c);
    r.scratchBlockIs("scratch", 0x20);
    r.testFeaturesBlockIs("test", 0x24);
    r.voniErrorBlockIs("voni", 0x28);
    r.microBlazeBlockIs("mbregs", 0x2c);
    r.extResetCauseBlockIs("extreset", 0x30)->reasonsIs(resetReason(1, "power", 0x1));
    r.watchdogBlockIs("wd", 0x40, 3);
    r.microblazeBlockIs("mb", 1, 0x1000, 0x2000);
    r.modeControlBlockIs("mode", 0x50);
    r.ptpTimeSyncBlockIs("ptp", 0x60)->bypassRevCheckIs(true);
    r.pellowyBlockIs("pellowy", 0x64);
    r.max24305ConfigBlockIs("clkcfg", 0x68)->spiResetSupportedIs(true);
    r.max24305StatusBlockIs("clkstatus", 0x6c);
    auto irq = r.interruptBlockIs("irq", 0x80);
    for (U32 b : {0u, 3u, 9u}) irq->bitIs(b);
    r.interruptBlockIs("irq2", 0x84)->bitIs(1);
    auto sc = r.setClearGpoBlockIs("sc", 0x90);
    for (U32 b : {0u, 1u}) sc->bitIs(b);
    auto rg = r.registerGpoBlockIs("rg", 0xa0);
    for (U32 b : {0u, 1u, 2u, 3u}) rg->bitIs(b);
    r.registerGpoBlockIs("rg2", 0xa4);
    auto xcvr = r.ryxXcvrControllerIs("xcvr", 0xb0);
    xcvr->interruptBitIs(irq->bit(3));
    xcvr->resetIs(rg->bit(0));
    xcvr->ryxProgrammableGpoPinsIs("a", rg->bit(1));
    xcvr->xcvrControllerIs("ctl");
    r.voltageRailBlockIs("rail", 0xc0)->descriptionIs("core 0.9 V");
    r.voltageRailBlockIs("rail2", 0xc2);
    r.phyTxEnableBlockIs("tx", 0xc4, 1)->portIs(port);
    r.fpgaProgrammingBlockIs("prog", 0xc8)->fpgaToBeProgrammedIs("fpga0", "image0.bit", 1);
    auto fpga = r.userFpgaIs("fpga0");
    fpga->pollIntervalIs(5.5);
    fpga->resetGpoIs("core", sc->bit(0));
    fpga->pcieAccessGpoIs(rg->bit(2));
    r.ledFlashRateBlockIs("flash", 0xd0, 2);
    r.ledBlockIs("led1", 0xd4, Units::Meters(1.5), Units::Meters(2))->objectIs(fpga);
    auto sensor = r.tempSensorIs(SensorId(3));
    sensor->descriptionIs("inlet air");
    sensor->criticalThresholdIs(Units::Celsius(85.5));
    r.smbusAccelBlockIs(KobusAccelId(4), 0xe0);
    r.smbusZorlaProxyIs(KobusAccelId(6));
    r.mdioBusSpeedBitsIs(Units::Megahertz(2.5), 3);
    r.mdioAccelBlockIs(KobusAccelId(7), 0xe4, Units::Megahertz(2.5));
    r.spiAccelBlockIs(KobusAccelId(5), 0xe8);
    r.localBusIs("lb0");
    r.kodmaBlockIs("dma0", 0xf0, 4, 5);
    r.satelliteAccessIs("sat0")->maskIs(0xff);
    r.pciFpgaIs(pciFpga);
    r.acLossInterruptBitIs(irq->bit(0));
    r.chassisPowerGoodInterruptIs(irq->bit(9));
    r.chassisPowerGoodGpoIs(rg->bit(3));
    r.cardPresentGpoIs(Fru::SlotId(1), rg->bit(1));
    r.cardPresentInterruptIs(Fru::SlotId(2), irq->bit(3));
    r.psuPresentGpoIs(0, rg->bit(2));
    r.psuPresentInterruptIs(1, irq->bit(9));
  }

  /// Values and references changed and cleared; single children replaced, then every one
  /// cleared and some set again; in every collection a member removed and another made (SPI accelerators and SMBus proxies
  /// through their nodes too); the controller's description and a block's text long enough for
  /// several pieces.
  void change() {
    using namespace Inventory;
    using Hardware::KobusAccelId;
    using Hardware::SensorId;
    PciRyx& r = *root;
    auto irq = r.interruptBlock("irq");
    auto rg = r.registerGpoBlock("rg");
    r.descriptionIs(Miv::String8("main controller, changed: " + std::string(300, 'd')));
    r.uNumIs(4);
    r.pciIdIs(PciId{0x1d0f, 0xa0b2, 0x1d0f, 3});
    r.connectionIs(5);
    r.stateRegisterIs(0x114);
    r.crcErrorInterruptPanicIs(true);
    r.ptpLowOffsetIs(0x300);
    r.nmiHandlerTypeIs(static_cast<NmiHandlerType>(9));  // a number that names no handler type
    r.setIntrPollIs(true);
    r.voltageRailBlock("rail")->descriptionIs(Miv::String8(std::string(200, 'v') + "|" + std::string(199, 'w')));
    r.scratchBlockIs("scratch2", 0x22);
    r.watchdogBlockIs("wd", 0x40, 4);
    r.extResetCauseBlock()->reasonsIs(resetReason(2, "watchdog", 0x2));
    r.connectionDel();
    r.writeProtectBlockDel();
    r.redundancyBlockDel();
    r.systemResetBlockDel();
    r.resetCauseBlockDel();
    r.scratchBlockDel();
    r.testFeaturesBlockDel();
    r.voniErrorBlockDel();
    r.microBlazeBlockDel();
    r.extResetCauseBlockDel();
    r.watchdogBlockDel();
    r.microblazeBlockDel();
    r.modeControlBlockDel();
    r.ptpTimeSyncBlockDel();
    r.pellowyBlockDel();
    r.max24305ConfigBlockDel();
    r.max24305StatusBlockDel();
    r.connectionIs(6);
    r.redundancyBlockIs("red2", 0x15);
    r.modeControlBlockIs("mode2", 0x52)->driveResetsGpoIs(rg->bit(0));
    r.max24305StatusBlockIs("clkstatus2", 0x6e);
    r.pciFpgaIs(nullptr);
    r.acLossInterruptBitIs(nullptr);
    r.acLossInterruptBitIs(irq->bitIs(12));
    r.chassisPowerGoodInterruptIs(irq->bit(0));
    r.chassisPowerGoodInterruptIs(nullptr);
    r.chassisPowerGoodGpoIs(nullptr);
    r.cardPresentGpoIs(Fru::SlotId(7), rg->bit(0));
    r.cardPresentGpoDel(Fru::SlotId(1));
    r.cardPresentInterruptIs(Fru::SlotId(2), irq->bit(0));
    r.cardPresentInterruptIs(Fru::SlotId(3), irq->bit(12));
    r.cardPresentInterruptDel(Fru::SlotId(2));
    r.psuPresentGpoIs(255, rg->bit(3));
    r.psuPresentGpoDel(0);
    r.psuPresentInterruptIs(1, nullptr);
    r.psuPresentInterruptIs(2, irq->bit(0));
    r.interruptBlockDel("irq2");
    r.interruptBlockIs("irq3", 0x88)->bitIs(1);
    r.setClearGpoBlockIs("sc2", 0x94)->bitIs(4);
    r.registerGpoBlockDel("rg2");
    r.registerGpoBlockIs("rg3", 0xa8)->bitIs(5);
    r.ryxXcvrControllerIs("xcvr2", 0xb4)->ryxProgrammableGpoPinsIs("b", rg->bit(3));
    r.ryxXcvrControllerDel("xcvr");
    r.voltageRailBlockDel("rail2");
    r.voltageRailBlockIs("rail3", 0xc3);
    r.phyTxEnableBlockDel("tx");
    r.phyTxEnableBlockIs("tx2", 0xc6, 3);
    r.fpgaProgrammingBlockIs("prog2", 0xca)->fpgaToBeProgrammedIs("fpga1", "image1.bit", 2);
    r.fpgaProgrammingBlockDel("prog");
    r.userFpgaIs("fpga1")->scratchBlockIs("s", 0x40);
    r.ledFlashRateBlockDel("flash");
    r.ledFlashRateBlockIs("flash2", 0xd2, 3);
    r.ledBlockIs("led2", 0xd8, Units::Meters(0.25), Units::Meters(-1))->objectIs(irq);
    r.ledBlockDel("led1");
    r.tempSensorIs(SensorId(200))->groupNameIs("outlet");
    r.tempSensorDel(SensorId(3));
    r.smbusAccelBlockIs(KobusAccelId(8), 0xe2);
    r.smbusAccelBlockDel(KobusAccelId(4));
    r.smbusZorlaProxyIs(KobusAccelId(9));
    r.smbusZorlaProxyDel(KobusAccelId(6));
    r.mdioBusSpeedBitsIs(Units::Megahertz(12.5), 5);
    r.mdioBusSpeedBitsDel(Units::Megahertz(2.5));
    r.mdioAccelBlockIs(KobusAccelId(10), 0xe6, Units::Megahertz(12.5));
    r.mdioAccelBlockDel(KobusAccelId(7));
    r.spiAccelBlockIs(KobusAccelId(11), 0xea);
    r.spiAccelBlockDel(KobusAccelId(5));
    r.localBusIs("lb1");
    r.localBusDel("lb0");
    r.kodmaBlockIs("dma1", 0xf4, 6, 7);
    r.kodmaBlockDel("dma0");
    r.satelliteAccessIs("sat1")->pageRegIs(0x10);
    r.satelliteAccessDel("sat0");
    r.userFpgaDel("fpga0");
    r.setClearGpoBlockDel("sc");
  }
};

/// A recorded stream and what it is.
struct Recorded {
  std::string name;
  Bytes bytes;
  /// The entity ids the writer gave: "fpga0", "bogon", "sc" and "sc/0" (bit 0 of block sc).
  std::map<std::string, U64> ids = {};
  /// Frames for an entity id a fresh reader does not hold: it drops them (messagesDropped).
  std::size_t dropped = 0;
};

/// The writer's entity id of `e`, 0 when it has none.
inline U64 idOn(Tap const& tap, Miv::Entity const& e) {
  auto sa = e.mivNboAttrLogSa(Miv::Ptr<Miv::NboAttrLog::Out const>(tap.writer->out()));
  return sa ? sa->entityId().value() : 0;
}

/// The ids of the trees' tops, of block "sc" and of its bit 0.
inline std::map<std::string, U64> idsOf(Tap const& tap, FpgaTrees const& t) {
  auto sc = t.bogon->dummySetClearGpoBlock("sc");
  return {{"fpga0", idOn(tap, *t.fpga)}, {"bogon", idOn(tap, *t.bogon)}, {"sc", idOn(tap, *sc)},
          {"sc/0", idOn(tap, *sc->bit(0))}};
}

/// The both-trees stream, and after it what no writer here sends but a reader takes: a batch
/// prologue that makes a child and one that deletes one, an abort marker, a message for an id the
/// reader does not hold and an enumeration number that names no value.
inline Recorded withHandmadeFrames(Recorded const& both) {
  Recorded r{both.name + "+handmade", both.bytes, both.ids, 1};
  U64 const fpga = both.ids.at("fpga0");
  r.bytes += frame(header(fpga, 144), [](Miv::NboAttrLog::Out& o) {
    Miv::NboAttrLog::write(o, U16(12));
    Miv::NboAttrLog::write(o, U16(0));
    Miv::NboAttrLog::write(o, S32(999));
    Miv::NboAttrLog::write(o, S32(262));
    Miv::NboAttrLog::write(o, U32(0));
    Miv::NboAttrLog::write(o, Miv::StringN("rev"));
    Miv::NboAttrLog::write(o, U32(0x60));
    Miv::NboAttrLog::write(o, Miv::EntityId::of(0x1001));
  });
  r.bytes += frame(header(fpga, -144), [](Miv::NboAttrLog::Out& o) {
    Miv::NboAttrLog::write(o, U16(8));
    Miv::NboAttrLog::write(o, U16(0));
    Miv::NboAttrLog::write(o, S32(-258));
  });
  r.bytes += frame(header(fpga, 261, Miv::Wire::Word::transaction), [](Miv::NboAttrLog::Out& o) {
    Miv::NboAttrLog::write(o, U8(1));
    Miv::NboAttrLog::write(o, U32(0));
  });
  r.bytes += frame(header(1001, 258), [](Miv::NboAttrLog::Out& o) { Miv::NboAttrLog::write(o, U32(1)); });
  r.bytes += frame(header(both.ids.at("sc/0"), 258), [](Miv::NboAttrLog::Out& o) { Miv::NboAttrLog::write(o, U32(7)); });
  return r;
}

/// The root's stream, and after it what no writer here sends but a reader takes, each written by
/// the codecs of its types: batch prologues that make a named member (the chosen id after one the
/// root does not know), one whose skip offset passes over bytes before the entity id, one that
/// makes an SPI accelerator in its node, and deletions by name and by sensor id; an abort marker
/// and a marker of no known type; then the peer's sync mode 2 and 1 on the root, which sweep what
/// was not announced again in between: all but the LED block announced there.
inline Recorded withRootHandmadeFrames(Recorded const& root) {
  namespace NA = Miv::NboAttrLog;
  using Pattern::AttrLog::Codec;
  Recorded r{root.name + "+handmade", root.bytes, root.ids};
  U64 const ryx = root.ids.at("ryx0");
  U64 const fresh = root.ids.at("fresh");  // ids the writer has not given out
  auto const led = Inventory::PciRyx::MivAttr::ledBlock;
  auto const kodma = Inventory::PciRyx::MivAttr::kodmaBlock;
  auto const spi = Inventory::PciRyx::MivAttr::spiAccelBlock;
  auto const sensor = Inventory::PciRyx::MivAttr::tempSensor;
  auto const ledCreation = [&](char const* name, U64 id) {
    return [=](NA::Out& o) {
      NA::write(o, U16(12));
      NA::write(o, U16(0));
      NA::write(o, S32(999));
      NA::write(o, S32(led));
      NA::write(o, U32(0));
      Codec<Miv::Name>::write(o, Miv::Name(name));
      Codec<U32>::write(o, 0xdc);
      Codec<Units::Meters>::write(o, Units::Meters(3));
      Codec<Units::Meters>::write(o, Units::Meters(4.5));
      NA::write(o, Miv::EntityId::of(id));
    };
  };
  r.bytes += frame(header(ryx, Miv::Wire::EntityAttr::batch), ledCreation("led9", fresh));
  r.bytes += frame(header(ryx, Miv::Wire::EntityAttr::batch), [&](NA::Out& o) {
    // The prologue (8), the skipped word (4), the name (8) and three offsets (12); then 4 bytes
    // that the skip offset passes over to the entity id at 36.
    NA::write(o, U16(8));
    NA::write(o, U16(36));
    NA::write(o, S32(kodma));
    NA::write(o, U32(0));
    Codec<Miv::Name>::write(o, Miv::Name("dma9"));
    for (U32 v : {0xf8u, 8u, 9u, 0xdeadbeefu}) Codec<U32>::write(o, v);
    NA::write(o, Miv::EntityId::of(fresh + Miv::Wire::entityIdStep));
  });
  r.bytes += frame(header(ryx, Miv::Wire::EntityAttr::batch), [&](NA::Out& o) {
    NA::write(o, U16(8));
    NA::write(o, U16(0));
    NA::write(o, S32(spi));
    NA::write(o, U32(0));
    Codec<Hardware::KobusAccelId>::write(o, Hardware::KobusAccelId(12));
    Codec<U32>::write(o, 0xec);
    NA::write(o, Miv::EntityId::of(fresh + 2 * Miv::Wire::entityIdStep));
  });
  r.bytes += frame(header(ryx, -Miv::Wire::EntityAttr::batch), [&](NA::Out& o) {
    NA::write(o, U16(8));
    NA::write(o, U16(0));
    NA::write(o, S32(-led));
    Codec<Miv::Name>::write(o, Miv::Name("led2"));
  });
  r.bytes += frame(header(ryx, -Miv::Wire::EntityAttr::batch), [&](NA::Out& o) {
    NA::write(o, U16(8));
    NA::write(o, U16(0));
    NA::write(o, S32(-sensor));
    Codec<Hardware::SensorId>::write(o, Hardware::SensorId(200));
  });
  for (U8 type : {U8(1), U8(9)})
    r.bytes += frame(header(ryx, led, Miv::Wire::Word::transaction), [&](NA::Out& o) {
      NA::write(o, type);
      NA::write(o, U32(0));
    });
  auto const syncMode = [&](U32 mode) {
    return frame(header(ryx, Miv::Wire::EntityAttr::syncMode), [&](NA::Out& o) { NA::write(o, mode); });
  };
  r.bytes += syncMode(2);
  r.bytes += frame(header(ryx, led, Miv::Wire::Word::childCreation), [&](NA::Out& o) {
    Codec<Miv::Name>::write(o, Miv::Name("led9"));
    Codec<U32>::write(o, 0xdc);
    Codec<Units::Meters>::write(o, Units::Meters(3));
    Codec<Units::Meters>::write(o, Units::Meters(4.5));
    NA::write(o, Miv::EntityId::of(fresh));
  });
  r.bytes += syncMode(1);
  return r;
}

/// The largest message of the blocks' writer: a rail's longer description goes in pieces.
inline constexpr U32 blocksMaxMessage = 160;

/// The root's writer sends small messages: a rail's longer description goes in pieces.
inline Miv::ConnectionOptions rootOptions() {
  Miv::ConnectionOptions small;
  small.maxMessageSize = 200;
  return small;
}

/// The writer's ids of the root and of its interrupt block "irq", and the first of the ids its
/// connection has not given out (the writer sends nothing more).
inline std::map<std::string, U64> rootIds(Tap const& tap, RootTree const& t) {
  return {{"ryx0", idOn(tap, *t.root)},
          {"irq", idOn(tap, *t.root->interruptBlock("irq"))},
          {"fresh", tap.writer->out()->newEntityId().value()}};
}

/// The writer's bytes of six connections: a user FPGA alone, a GPO holder alone, and both
/// trees (the FPGA's references point into the holder), each mounted, announced, changed; the
/// last with the handmade frames after it; the controller blocks, and the root with the PCI FPGA
/// and the port it names, each mounted, announced and changed under small messages, the root
/// also with its handmade frames after it. The same trees give the same bytes every time.
inline std::vector<Recorded> recordedStreams() {
  std::vector<Recorded> streams;
  {
    FpgaTrees t;
    Tap tap;
    tap.writer->mount(t.fpga);
    tap.pump();
    t.fpga->pollIntervalIs(7.25);
    t.fpga->resetGpoIs("io", nullptr);
    t.fpga->scratchBlockIs("scratch", 0x40);
    t.fpga->statusBlockDel();
    t.fpga->errorBlockDel();
    streams.push_back({"user-fpga", tap.sent(), idsOf(tap, t)});
  }
  {
    FpgaTrees t;
    Tap tap;
    tap.writer->mount(t.bogon);
    tap.pump();
    t.change();
    streams.push_back({"gpo-holder", tap.sent(), idsOf(tap, t)});
  }
  {
    FpgaTrees t;
    Tap tap;
    tap.writer->mount(t.bogon);
    tap.writer->mount(t.fpga);
    tap.pump();
    t.change();
    streams.push_back({"both-trees", tap.sent(), idsOf(tap, t)});
  }
  streams.push_back(withHandmadeFrames(streams.back()));
  {
    ControllerBlocks b;
    Miv::ConnectionOptions small;
    small.maxMessageSize = blocksMaxMessage;
    Tap tap(small);
    for (auto const& e : b.all()) tap.writer->mount(e);
    tap.pump();
    b.change();
    streams.push_back({"controller-blocks", tap.sent()});
  }
  {
    RootTree t;
    Tap tap(rootOptions());
    for (auto const& e : t.all()) tap.writer->mount(e);
    tap.pump();
    t.change();
    Bytes bytes = tap.sent();
    streams.push_back({"controller-root", std::move(bytes), rootIds(tap, t)});
  }
  streams.push_back(withRootHandmadeFrames(streams.back()));
  return streams;
}

/// The frames of a stream that starts with the greeting: where each begins (at its length
/// field) and ends. Stops at the first frame the bytes do not hold whole.
struct Frame {
  std::size_t begin;
  std::size_t end;
};
inline std::vector<Frame> framesOf(Bytes const& s) {
  std::vector<Frame> frames;
  std::size_t at = Miv::Wire::greetingSize;
  while (s.size() >= at + Miv::Wire::frameLengthSize) {
    auto const* b = reinterpret_cast<unsigned char const*>(s.data() + at);
    std::size_t const length = (std::size_t(b[0]) << 24) | (std::size_t(b[1]) << 16) | (std::size_t(b[2]) << 8) | b[3];
    std::size_t const end = at + Miv::Wire::frameLengthSize + length;
    if (end > s.size()) break;
    frames.push_back({at, end});
    at = end;
  }
  return frames;
}

/// How bytes reach the reader: all at once or in pieces of `chunk` bytes (each piece read by a
/// readStep of its own), and whether the writing end closes afterwards.
struct Feeding {
  std::size_t chunk = 0;  ///< 0: as much as the socket takes
  bool thenClose = false;
  Miv::ConnectionOptions options = {};
};

/// A fresh reader (the accepting side, read-only, a replica of its own).
struct Fed {
  Miv::Ptr<Miv::NboAttrLog::Replica> replica = new Miv::NboAttrLog::Replica;
  Miv::Ptr<Miv::ByteConnection> reader;
};

/// A fresh reader fed through a socketpair and its own readStep, as often as bytes come.
class Feeder {
 public:
  explicit Feeder(Miv::ConnectionOptions const& options = {}) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) throw std::runtime_error("socketpair");
    peer_ = fds[0];
    fed.reader = new Miv::ByteConnection(fds[1], options, fed.replica);
    fed.reader->out()->sideIs(Miv::NboAttrLog::Out::Side::accepting);
    ::fcntl(peer_, F_SETFL, ::fcntl(peer_, F_GETFL, 0) | O_NONBLOCK);
  }
  ~Feeder() {
    if (peer_ >= 0) ::close(peer_);
  }
  Feeder(Feeder const&) = delete;
  Feeder& operator=(Feeder const&) = delete;

  /// Sends `bytes`, all at once or in pieces of `chunk` bytes (each read by a readStep of its
  /// own), while the reader is open, and lets the reader apply what it holds; what the reader
  /// sends back is dropped.
  void send(Bytes const& bytes, std::size_t chunk = 0) {
    std::size_t at = 0;
    char sink[4096];
    while (at < bytes.size() && fed.reader->isOpen()) {
      std::size_t const piece = chunk ? std::min(chunk, bytes.size() - at) : bytes.size() - at;
      ssize_t const n = ::send(peer_, bytes.data() + at, piece, MSG_NOSIGNAL);
      if (n > 0) at += static_cast<std::size_t>(n);
      fed.reader->readStep();
      while (::recv(peer_, sink, sizeof sink, 0) > 0) {
      }
    }
    settle();
  }
  /// The writing end closes, and the reader reads what is left and the close.
  void closePeer() {
    // What the reader sent is taken first: a socket closed with bytes unread resets the reader's.
    char sink[4096];
    while (peer_ >= 0 && ::recv(peer_, sink, sizeof sink, 0) > 0) {
    }
    if (peer_ >= 0) ::close(peer_);
    peer_ = -1;
    settle();
  }
  /// The reader reads what is left: one step applies a bounded part of what arrived, the rest
  /// waits for the next.
  void settle() {
    while (fed.reader->isOpen() && (fed.reader->readStep(), fed.reader->wantsRead())) {
    }
  }

  Fed fed;

 private:
  int peer_ = -1;
};

/// A fresh reader that received `bytes` through a socketpair and its own readStep.
inline Fed feed(Bytes const& bytes, Feeding const& how = {}) {
  Feeder f(how.options);
  f.send(bytes, how.chunk);
  if (how.thenClose) {
    f.closePeer();
  } else {
    f.settle();
  }
  return f.fed;
}

/// A writer that mounted both trees and announced them, as a read-only connection's peer meets
/// it; whatever the peer sends, the trees must stay as they are.
struct MountedWriter {
  FpgaTrees trees;
  Tap tap;
  MountedWriter() {
    tap.writer->mount(trees.bogon);
    tap.writer->mount(trees.fpga);
    tap.sent();
  }
  std::string state() const { return dump(*trees.bogon) + dump(*trees.fpga); }
};

/// A writer that mounted the root's tree as the root's recorded stream did, so that the stream's
/// ids name its entities; whatever its read-only peer sends, the controller must stay as it is.
struct MountedRoot {
  RootTree tree;
  Tap tap{rootOptions()};
  MountedRoot() {
    for (auto const& e : tree.all()) tap.writer->mount(e);
    tap.sent();
  }
  std::string state() const {
    return InvRyxDump::dump(*tree.root) + InvRyxDump::dump(*tree.pciFpga) + InvRyxDump::dump(*tree.port);
  }
};

/// The demultiplexers alive in the process: each connection has one while it lives.
inline std::size_t liveDemuxers() {
  return Miv::NboAttrLog::globalNboAttrLogDemuxerManager().nboDemuxerIterator().size();
}

}  // namespace InvRyxTest
