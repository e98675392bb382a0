// The controller's 23 collections on the attribute log: each member's message and its deletion,
// the pending keys of a member that cannot go now, and the whole-collection passes with their
// markers and bookmarks, over the controller's own kinds of collection (members held in nodes,
// references to entities owned elsewhere, bus speeds as keys).
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include <invryx/attrlog/MirrorFixture.h>
#include <invryx/attrlog/RecordingOut.h>
#include <invryx/attrlog/root/PciRyx.h>

namespace {

using namespace InvRyxTest;
using Inventory::PciRyx;
using Miv::Ptr;
using RootSa = PciRyx::MivNboAttrLogSa;
using RootRecord = PciRyx::MivNboAttrLogSa::FlowOut;
using SA = Miv::StreamAdapter;
using Hardware::KobusAccelId;
using Hardware::SensorId;
using Units::Megahertz;
using Units::Meters;

/// A controller with `n` members in each collection that takes more than one (the reference
/// collections name bits of its own interrupt and GPO blocks).
Ptr<PciRyx> sample(unsigned n = 3) {
  Ptr<PciRyx> root = new PciRyx(Miv::Name("ryx0"));
  auto irq = root->interruptBlockIs("irq", 0x10);
  auto rg = root->registerGpoBlockIs("rg", 0x30);
  for (U32 b = 0; b < 8; ++b) {
    irq->bitIs(b);
    rg->bitIs(b);
  }
  for (unsigned i = 0; i < n; ++i) {
    std::string const s = std::to_string(i);
    root->interruptBlockIs(Miv::Name("irq" + s), 0x100 + i);
    root->setClearGpoBlockIs(Miv::Name("sc" + s), 0x200 + i);
    root->registerGpoBlockIs(Miv::Name("rg" + s), 0x300 + i);
    root->cardPresentGpoIs(Fru::SlotId(i), rg->bit(i % 8));
    root->cardPresentInterruptIs(Fru::SlotId(100 + i), irq->bit(i % 8));
    root->psuPresentGpoIs(static_cast<U8>(i), rg->bit((i + 1) % 8));
    root->psuPresentInterruptIs(static_cast<U8>(255 - i), irq->bit((i + 2) % 8));
    root->ryxXcvrControllerIs(Miv::Name("x" + s), 0x400 + i);
    root->voltageRailBlockIs(Miv::Name("v" + s), 0x500 + i);
    root->phyTxEnableBlockIs(Miv::Name("tx" + s), 0x600 + i, i);
    root->fpgaProgrammingBlockIs(Miv::Name("p" + s), 0x700 + i);
    root->userFpgaIs(Miv::Name("u" + s));
    root->ledFlashRateBlockIs(Miv::Name("f" + s), 0x800 + i, i);
    root->ledBlockIs(Miv::Name("led" + s), 0x900 + i, Meters(i), Meters(0.5));
    root->tempSensorIs(SensorId(static_cast<U8>(i)));
    root->smbusAccelBlockIs(KobusAccelId(i), 0xa00 + i);
    root->smbusZorlaProxyIs(KobusAccelId(0x10 + i));
    root->mdioBusSpeedBitsIs(Megahertz(2.5 + i), static_cast<U8>(i));
    root->mdioAccelBlockIs(KobusAccelId(0x20 + i), 0xb00 + i, Megahertz(1.0));
    root->spiAccelBlockIs(KobusAccelId(0x30 + i), 0xc00 + i);
    root->localBusIs(Miv::Name("lb" + s));
    root->kodmaBlockIs(Miv::Name("k" + s), 0xd00 + i, 1, 2);
    root->satelliteAccessIs(Miv::Name("s" + s));
  }
  return root;
}

std::string text(Miv::Name const& k) { return k.str(); }
std::string text(Fru::SlotId k) { return std::to_string(k.value()); }
std::string text(U8 k) { return std::to_string(k); }
std::string text(SensorId k) { return std::to_string(k.value()); }
std::string text(KobusAccelId k) { return std::to_string(k.value()); }
std::string text(Megahertz const& k) {
  std::ostringstream o;
  o.precision(17);
  o << k.value();
  return o.str();
}
/// What a reference names: the referenced bit's place.
std::string target(Miv::Entity const* e) {
  if (!e) return "null";
  std::string place = e->name().str() + "@" + std::to_string(e->parentAttrId());
  if (auto const* b = dynamic_cast<Inventory::RyxInterruptBlockBit const*>(e)) place += "#" + std::to_string(b->bitpos());
  if (auto const* g = dynamic_cast<Inventory::RegisterGpo const*>(e)) place += "#" + std::to_string(g->bitpos());
  return place;
}

/// Each collection's keys in order of their text (with the target of a reference).
std::map<std::string, std::set<std::string>> members(PciRyx const& r) {
  std::map<std::string, std::set<std::string>> all;
  auto keys = [&](char const* name, auto const& map) {
    auto& s = all[name];
    for (auto it = map.iteratorConst(); it; ++it) s.insert(text(it->mivKey()));
  };
  auto refs = [&](char const* name, auto const& map) {
    auto& s = all[name];
    for (auto it = map.iteratorConst(); it; ++it) s.insert(text(it->mivKey()) + "->" + target(it->value.ptr()));
  };
  keys("interruptBlock", r.interruptBlocks());
  keys("setClearGpoBlock", r.setClearGpoBlocks());
  keys("registerGpoBlock", r.registerGpoBlocks());
  refs("cardPresentGpo", r.cardPresentGpos());
  refs("cardPresentInterrupt", r.cardPresentInterrupts());
  refs("psuPresentGpo", r.psuPresentGpos());
  refs("psuPresentInterrupt", r.psuPresentInterrupts());
  keys("ryxXcvrController", r.ryxXcvrControllers());
  keys("voltageRailBlock", r.voltageRailBlocks());
  keys("phyTxEnableBlock", r.phyTxEnableBlocks());
  keys("fpgaProgrammingBlock", r.fpgaProgrammingBlocks());
  keys("userFpga", r.userFpgas());
  keys("ledFlashRateBlock", r.ledFlashRateBlocks());
  keys("ledBlock", r.ledBlocks());
  keys("tempSensor", r.tempSensors());
  keys("smbusAccelBlock", r.smbusAccelBlocks());
  keys("smbusZorlaProxy", r.smbusZorlaProxies());
  keys("mdioBusSpeedBits", r.mdioBusSpeedBitsEntries());
  keys("mdioAccelBlock", r.mdioAccelBlocks());
  keys("spiAccelBlock", r.spiAccelBlocks());
  keys("localBus", r.localBuses());
  keys("kodmaBlock", r.kodmaBlocks());
  keys("satelliteAccess", r.satelliteAccesses());
  return all;
}

/// Counts every per-member callback of a controller.
struct HeardMembers : PciRyx::NotifieeConst {
  int calls = 0;
  void onInterruptBlock(Miv::Name) override { ++calls; }
  void onSetClearGpoBlock(Miv::Name) override { ++calls; }
  void onRegisterGpoBlock(Miv::Name) override { ++calls; }
  void onCardPresentGpo(Fru::SlotId) override { ++calls; }
  void onCardPresentInterrupt(Fru::SlotId) override { ++calls; }
  void onPsuPresentGpo(U8) override { ++calls; }
  void onPsuPresentInterrupt(U8) override { ++calls; }
  void onRyxXcvrController(Miv::Name) override { ++calls; }
  void onVoltageRailBlock(Miv::Name) override { ++calls; }
  void onPhyTxEnableBlock(Miv::Name) override { ++calls; }
  void onFpgaProgrammingBlock(Miv::Name) override { ++calls; }
  void onUserFpga(Miv::Name) override { ++calls; }
  void onLedFlashRateBlock(Miv::Name) override { ++calls; }
  void onLedBlock(Miv::Name) override { ++calls; }
  void onTempSensor(SensorId) override { ++calls; }
  void onSmbusAccelBlock(KobusAccelId) override { ++calls; }
  void onSmbusZorlaProxy(KobusAccelId) override { ++calls; }
  void onMdioBusSpeedBits(Megahertz const&) override { ++calls; }
  void onMdioAccelBlock(KobusAccelId) override { ++calls; }
  void onSpiAccelBlock(KobusAccelId) override { ++calls; }
  void onLocalBus(Miv::Name) override { ++calls; }
  void onKodmaBlock(Miv::Name) override { ++calls; }
  void onSatelliteAccess(Miv::Name) override { ++calls; }
};

Ptr<HeardMembers> listen(Ptr<PciRyx> const& root) {
  Ptr<HeardMembers> r = new HeardMembers;
  r->notifierIs(root);
  r->isRegisteredNotifieeIs(true);
  return r;
}

std::size_t count(std::map<std::string, std::set<std::string>> const& all) {
  std::size_t n = 0;
  for (auto const& [name, keys] : all) n += keys.size();
  return n;
}

// A member the output could not take when its pass reached it stays pending and goes before
// the pass's end marker; so the reader's sweep at that marker deletes nothing the writer holds,
// whatever the window, on a first connection as on one that finds the reader's earlier copy.
TEST(RootCollectionsTest, EveryMemberArrivesOnceAndIsNeverSweptWhateverTheWindow) {
  for (U32 window : {64u * 1024, 512u, 64u, 1u}) {
    SCOPED_TRACE(window);
    Ptr<PciRyx> root = sample(6);
    auto const want = members(*root);
    Miv::ConnectionOptions small;
    small.window = window;
    Mirror first(small);
    first.writer->mount(root);
    first.pump(100000);
    ASSERT_EQ(first.reader->messagesRefused(), 0u) << first.reader->lastError();
    auto copy = first.received<PciRyx>("Inventory::PciRyx", "ryx0");
    ASSERT_TRUE(copy);
    EXPECT_EQ(members(*copy), want);
    first.reader->close();
    first.writer->close();

    Mirror second(small, {}, first.replica);
    auto heard = listen(copy);
    second.writer->mount(root);
    second.pump(100000);
    ASSERT_EQ(second.reader->messagesRefused(), 0u) << second.reader->lastError();
    EXPECT_EQ(members(*copy), want);
    EXPECT_EQ(heard->calls, 0) << "a member was swept and made again";
  }
}

// A bus speed is a key of a pending-key set like any other: one that is not a number is one key
// (the speed itself equals nothing), -0.0 and 0.0 are one key, and so a set that took such a key
// gives it back and the record can empty.
TEST(RootCollectionsTest, APendingBusSpeedLeavesItsSetWhateverItsValue) {
  double const nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double first, second;
    bool same;
  };
  Case const cases[] = {{nan, nan, true}, {nan, -nan, true}, {0.0, -0.0, true}, {2.5, 2.5, true},
                        {2.5, 2.25, false}, {nan, 0.0, false}};
  Link link;
  Ptr<PciRyx> root = new PciRyx(Miv::Name("ryx0"));
  Ptr<RootSa> sa = link.mount<RootSa>(root);
  for (Case const& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
    Ptr<RootRecord> r = Miv::ptr_cast<RootRecord>(sa->flowOutIs(link.out, Miv::ConnectDesc(), false, 0x7fffffff));
    ASSERT_TRUE(r);
    r->mivIsMdioBusSpeedBitsDirtyIs(Megahertz(c.first), true);
    r->mivIsMdioBusSpeedBitsDirtyIs(Megahertz(c.second), true);
    EXPECT_TRUE(r->mivIsMdioBusSpeedBitsDirtyDel(Megahertz(c.first)));
    EXPECT_EQ(r->mivIsMdioBusSpeedBitsDirtyDel(Megahertz(c.second)), !c.same);
    EXPECT_FALSE(r->hasDirtyAttributes());
  }

  // A deferred change of a speed that is not a number goes out once, as its key's deletion (no
  // member is found under it), and the record is done.
  link.out->room = false;
  sa->onMdioBusSpeedBits(Megahertz(nan));
  sa->onMdioBusSpeedBits(Megahertz(nan));
  ASSERT_TRUE(sa->flowOut());
  link.out->room = true;
  link.out->take();
  link.out->drain();
  auto msgs = withId(link.out->written(), -567);
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_TRUE(std::isnan(msgs[0].read().f64()));
  EXPECT_FALSE(sa->flowOut()) << "nothing left pending";
}

}  // namespace
