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

U64 idOn(Link& link, Miv::Entity& e) {
  Ptr<Miv::Entity::MivNboAttrLogSa> sa = e.mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(link.out));
  return sa ? sa->entityId().value() : 0;
}

using Read = std::function<std::string(Payload&)>;
Read const readName = [](Payload& p) { return p.str(); };
Read const readU8 = [](Payload& p) { return std::to_string(p.u8()); };
Read const readU32 = [](Payload& p) { return std::to_string(p.u32()); };
Read const readF64 = [](Payload& p) { return text(Megahertz(p.f64())); };

/// One member of each of the controller's collections: how it is added and removed, and how its
/// key reads back from a message.
struct CollectionCase {
  Miv::AttributeId id;
  std::function<void()> add, del;
  Read key;
  std::string want;
  Miv::Entity* target;  ///< a reference collection's target, else null
};

/// A controller on `link` with a GPO and an interrupt bit known on the output, for the references.
struct RootOnLink {
  explicit RootOnLink(Link& l) : link(l) {
    sa = link.mount<RootSa>(root);
    gpo = root->registerGpoBlockIs("rg", 0x30)->bitIs(4);
    bit = root->interruptBlockIs("irq", 0x10)->bitIs(5);
    link.mount<Miv::Entity::MivNboAttrLogSa>(gpo);
    link.mount<Miv::Entity::MivNboAttrLogSa>(bit);
  }
  std::vector<CollectionCase> cases() {
    PciRyx* r = root.ptr();
    return {
        {544, [=] { r->interruptBlockIs("i", 1); }, [=] { r->interruptBlockDel("i"); }, readName, "i", nullptr},
        {545, [=] { r->setClearGpoBlockIs("sc", 1); }, [=] { r->setClearGpoBlockDel("sc"); }, readName, "sc", nullptr},
        {546, [=] { r->registerGpoBlockIs("r", 1); }, [=] { r->registerGpoBlockDel("r"); }, readName, "r", nullptr},
        {550, [=, this] { r->cardPresentGpoIs(Fru::SlotId(70000), gpo); }, [=] { r->cardPresentGpoDel(Fru::SlotId(70000)); }, readU32, "70000", gpo.ptr()},
        {551, [=, this] { r->cardPresentInterruptIs(Fru::SlotId(0), bit); }, [=] { r->cardPresentInterruptDel(Fru::SlotId(0)); }, readU32, "0", bit.ptr()},
        {552, [=, this] { r->psuPresentGpoIs(255, gpo); }, [=] { r->psuPresentGpoDel(255); }, readU8, "255", gpo.ptr()},
        {553, [=, this] { r->psuPresentInterruptIs(0, bit); }, [=] { r->psuPresentInterruptDel(0); }, readU8, "0", bit.ptr()},
        {556, [=] { r->ryxXcvrControllerIs("x", 1); }, [=] { r->ryxXcvrControllerDel("x"); }, readName, "x", nullptr},
        {558, [=] { r->voltageRailBlockIs("v", 1); }, [=] { r->voltageRailBlockDel("v"); }, readName, "v", nullptr},
        {559, [=] { r->phyTxEnableBlockIs("tx", 1, 2); }, [=] { r->phyTxEnableBlockDel("tx"); }, readName, "tx", nullptr},
        {560, [=] { r->fpgaProgrammingBlockIs("p", 1); }, [=] { r->fpgaProgrammingBlockDel("p"); }, readName, "p", nullptr},
        {561, [=] { r->userFpgaIs("u"); }, [=] { r->userFpgaDel("u"); }, readName, "u", nullptr},
        {562, [=] { r->ledFlashRateBlockIs("f", 1, 2); }, [=] { r->ledFlashRateBlockDel("f"); }, readName, "f", nullptr},
        {563, [=] { r->ledBlockIs("", 1, Meters(1), Meters(2)); }, [=] { r->ledBlockDel(""); }, readName, "", nullptr},
        {564, [=] { r->tempSensorIs(SensorId(3)); }, [=] { r->tempSensorDel(SensorId(3)); }, readU8, "3", nullptr},
        {565, [=] { r->smbusAccelBlockIs(KobusAccelId(0x7f), 1); }, [=] { r->smbusAccelBlockDel(KobusAccelId(0x7f)); }, readU8, "127", nullptr},
        {566, [=] { r->smbusZorlaProxyIs(KobusAccelId(6)); }, [=] { r->smbusZorlaProxyDel(KobusAccelId(6)); }, readU8, "6", nullptr},
        {567, [=] { r->mdioBusSpeedBitsIs(Megahertz(2.5), 3); }, [=] { r->mdioBusSpeedBitsDel(Megahertz(2.5)); }, readF64, "2.5", nullptr},
        {568, [=] { r->mdioAccelBlockIs(KobusAccelId(8), 1, Megahertz(1)); }, [=] { r->mdioAccelBlockDel(KobusAccelId(8)); }, readU8, "8", nullptr},
        {569, [=] { r->spiAccelBlockIs(KobusAccelId(0), 1); }, [=] { r->spiAccelBlockDel(KobusAccelId(0)); }, readU8, "0", nullptr},
        {570, [=] { r->localBusIs("lb"); }, [=] { r->localBusDel("lb"); }, readName, "lb", nullptr},
        {571, [=] { r->kodmaBlockIs("k", 1, 2, 3); }, [=] { r->kodmaBlockDel("k"); }, readName, "k", nullptr},
        {572, [=] { r->satelliteAccessIs("s"); }, [=] { r->satelliteAccessDel("s"); }, readName, "s", nullptr},
    };
  }
  U64 self() const { return sa->entityId().value(); }

  Link& link;
  Ptr<PciRyx> root = new PciRyx(Miv::Name("ryx0"));
  Ptr<RootSa> sa;
  Ptr<Inventory::RegisterGpo> gpo;
  Ptr<Inventory::RyxInterruptBlockBit> bit;
};

/// Checks a member's message: its header and its key (and a reference's target id) in order.
void expectMember(Msg const& m, RootOnLink& r, CollectionCase const& c) {
  EXPECT_EQ(m.entity(), r.self());
  EXPECT_EQ(m.h.attrId, c.id);
  EXPECT_EQ(m.h.variableLength, 1);
  EXPECT_EQ(m.h.fixedLength, 0u);
  EXPECT_EQ(m.h.word, c.target ? Miv::Wire::Word::change : Miv::Wire::Word::childCreation);
  Payload p = m.read();
  EXPECT_EQ(c.key(p), c.want);
  if (c.target) {
    EXPECT_EQ(p.u64(), idOn(r.link, *c.target));
    EXPECT_TRUE(p.done());
  }
}

/// Checks a removal: the negated id and the key alone.
void expectRemoval(Msg const& m, RootOnLink& r, CollectionCase const& c) {
  EXPECT_EQ(m.entity(), r.self());
  EXPECT_EQ(m.h.attrId, -c.id);
  EXPECT_EQ(m.h.variableLength, 1);
  EXPECT_EQ(m.h.fixedLength, 0u);
  EXPECT_EQ(m.h.word, Miv::Wire::Word::change);
  EXPECT_EQ(m.h.last, 0);
  Payload p = m.read();
  EXPECT_EQ(c.key(p), c.want);
  EXPECT_TRUE(p.done()) << "the key alone";
}

// A member added travels as its creation record (an entry of a reference collection as its key
// and its target's entity id), its removal as the negated id and the key alone, each key with its
// own writer.
TEST(RootCollectionsTest, EachCollectionsMemberTravelsAsItsRecordAndItsRemovalAsItsKeyAlone) {
  Link link;
  RootOnLink r(link);
  for (CollectionCase const& c : r.cases()) {
    SCOPED_TRACE(c.id);
    link.out->take();
    c.add();
    auto added = withId(link.out->written(), c.id);
    ASSERT_EQ(added.size(), 1u);
    expectMember(added[0], r, c);
    link.out->take();
    c.del();
    auto msgs = link.out->written();
    ASSERT_EQ(msgs.size(), 1u);
    expectRemoval(msgs[0], r, c);
  }
  EXPECT_FALSE(r.sa->flowOut()) << "nothing was deferred";

  // An entry that names another entity has the form of an addition.
  Ptr<Inventory::RegisterGpo> other = r.root->registerGpoBlock("rg")->bitIs(6);
  link.mount<Miv::Entity::MivNboAttrLogSa>(other);
  r.root->cardPresentGpoIs(Fru::SlotId(1), r.gpo);
  link.out->take();
  r.root->cardPresentGpoIs(Fru::SlotId(1), other);
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].h.attrId, 550);
  Payload p = msgs[0].read();
  EXPECT_EQ(p.u32(), 1u);
  EXPECT_EQ(p.u64(), idOn(link, *other));
}

// A member that the output cannot take now waits as its key; the drain sends what the key holds
// then: the member's record, or its removal once it is gone, found through the controller's own
// lookup (for the node-held members, the member the node holds).
TEST(RootCollectionsTest, APendingKeyIsSentAsWhatItHoldsWhenTheDrainComes) {
  Link link;
  RootOnLink r(link);
  for (CollectionCase const& c : r.cases()) {
    SCOPED_TRACE(c.id);
    for (bool removed : {false, true}) {
      link.out->take();
      link.out->room = false;
      c.add();
      if (removed) c.del();
      EXPECT_TRUE(link.out->written().empty());
      ASSERT_TRUE(r.sa->flowOut());
      EXPECT_TRUE(r.sa->flowOut()->hasDirtyAttributes());
      link.out->room = true;
      link.out->drain();
      std::vector<Msg> mine;
      for (Msg const& m : link.out->written())
        if (m.entity() == r.self()) mine.push_back(m);
      ASSERT_EQ(mine.size(), 1u);
      if (removed) {
        expectRemoval(mine[0], r, c);
      } else {
        expectMember(mine[0], r, c);
      }
      EXPECT_FALSE(r.sa->flowOut()) << "the key left its set";
    }
    link.out->take();
    c.del();
  }
}

/// The key texts of a map in its iteration order.
template <class Map>
std::vector<std::string> order(Map const& map) {
  std::vector<std::string> keys;
  for (auto it = map.iteratorConst(); it; ++it) keys.push_back(text(it->mivKey()));
  return keys;
}

// A pass that the output stops resumes at its bookmark with no second begin, and each member
// goes once, in the walk's order: a member the output could not take is where the pass resumes,
// and when the bookmarked member has gone meanwhile the pass goes on with the member after it,
// sending none of those before it again (bus speeds of one integer part share their hash). So
// for every kind of key, node-held members and references.
TEST(RootCollectionsTest, APausedPassResumesAfterItsBookmarkAndSendsEachMemberOnce) {
  struct Case {
    Miv::AttributeId id;
    std::function<void(RootOnLink&)> fill;
    std::function<std::vector<std::string>(PciRyx const&)> order;
    std::function<void(PciRyx&, std::string const&)> del;
    Read key;
  };
  unsigned const n = 40;
  Case const cases[] = {
      {563,
       [&](RootOnLink& r) {
         for (unsigned i = 0; i < n; ++i) r.root->ledBlockIs(Miv::Name("led" + std::to_string(i)), i, Meters(0), Meters(0));
       },
       [](PciRyx const& r) { return order(r.ledBlocks()); },
       [](PciRyx& r, std::string const& k) { r.ledBlockDel(Miv::Name(k)); }, readName},
      {569,
       [&](RootOnLink& r) {
         for (unsigned i = 0; i < n; ++i) r.root->spiAccelBlockIs(KobusAccelId(i * 3), i);
       },
       [](PciRyx const& r) { return order(r.spiAccelBlocks()); },
       [](PciRyx& r, std::string const& k) { r.spiAccelBlockDel(KobusAccelId(std::stoi(k))); }, readU8},
      {567,
       [&](RootOnLink& r) {
         for (unsigned i = 0; i < n; ++i) r.root->mdioBusSpeedBitsIs(Megahertz(0.25 * i), static_cast<U8>(i));
       },
       [](PciRyx const& r) { return order(r.mdioBusSpeedBitsEntries()); },
       [](PciRyx& r, std::string const& k) { r.mdioBusSpeedBitsDel(Megahertz(std::stod(k))); }, readF64},
      {550,
       [&](RootOnLink& r) {
         for (unsigned i = 0; i < n; ++i) r.root->cardPresentGpoIs(Fru::SlotId(i * 7), r.gpo);
       },
       [](PciRyx const& r) { return order(r.cardPresentGpos()); },
       [](PciRyx& r, std::string const& k) { r.cardPresentGpoDel(Fru::SlotId(std::stoul(k))); }, readU32},
  };
  for (Case const& c : cases) {
    for (unsigned stop : {1u, 5u, 13u}) {
      for (bool removeNext : {false, true}) {
        SCOPED_TRACE(std::to_string(c.id) + " stop " + std::to_string(stop) + (removeNext ? " removed" : ""));
        Link link;
        RootOnLink r(link);
        c.fill(r);
        std::vector<std::string> const walk = c.order(*r.root);
        ASSERT_EQ(walk.size(), n);
        r.sa->mivFlowOutIs(r.sa->flowOutIs(link.out, Miv::ConnectDesc(), false, c.id));
        link.out->take();
        link.out->roomFor(1 + stop);  // the begin marker, then `stop` members
        EXPECT_EQ(r.sa->handleAttrFlowOut(c.id), c.id) << "paused at its own id";
        std::vector<std::string> removed;
        if (removeNext) {
          removed.push_back(walk[stop]);
          c.del(*r.root, walk[stop]);  // the bookmarked member
        }
        // The first call finds no room: the member it reaches is deferred, and bookmarked.
        for (int calls = 0; r.sa->handleAttrFlowOut(c.id) == c.id; ++calls) {
          ASSERT_LT(calls, 100);
          link.out->roomFor(3);
        }
        std::vector<std::string> sent, gone;
        std::vector<U8> markers;
        for (Msg const& m : link.out->written()) {
          if (m.h.attrId != c.id && m.h.attrId != -c.id) continue;
          if (m.isMarker()) {
            markers.push_back(m.markerType());
            continue;
          }
          Payload p = m.read();
          (m.h.attrId > 0 ? sent : gone).push_back(c.key(p));
        }
        std::vector<std::string> want;
        for (std::string const& k : walk)
          if (removed.empty() || k != removed[0]) want.push_back(k);
        EXPECT_EQ(sent, want) << "each member once, in the walk's order";
        EXPECT_EQ(gone, removed);
        EXPECT_EQ(markers, (std::vector<U8>{SA::transactionBegin, SA::transactionEnd}));
        EXPECT_EQ(r.sa->flowOut()->bookmark(), nullptr);
      }
    }
  }
}

// A pass run without a flow-out record (as the first full announcement may run it) hands every
// member to its serialiser and returns true: no marker, no bookmark. A record that a deferral
// makes on the way changes nothing of that walk; the members deferred wait as keys, and the drain
// sends them as single changes.
TEST(RootCollectionsTest, APassBegunWithoutARecordWalksEveryMemberEvenWhenOneIsMadeOnTheWay) {
  struct Case {
    Miv::AttributeId id;
    std::function<void(RootOnLink&)> fill;
    std::function<bool(RootSa&)> pass;
  };
  Case const cases[] = {
      {563, [](RootOnLink& r) { for (unsigned i = 0; i < 6; ++i) r.root->ledBlockIs(Miv::Name("l" + std::to_string(i)), i, Meters(0), Meters(0)); },
       [](RootSa& sa) { return sa.mivHandleLedBlockSerializeColl(); }},
      {569, [](RootOnLink& r) { for (unsigned i = 0; i < 6; ++i) r.root->spiAccelBlockIs(KobusAccelId(i), i); },
       [](RootSa& sa) { return sa.mivHandleSpiAccelBlockSerializeColl(); }},
      {552, [](RootOnLink& r) { for (unsigned i = 0; i < 6; ++i) r.root->psuPresentGpoIs(static_cast<U8>(i), r.gpo); },
       [](RootSa& sa) { return sa.mivHandlePsuPresentGpoSerializeColl(); }},
  };
  for (U32 mode : {0u, U32(Flag::runtimeDecides)}) {
    for (Case const& c : cases) {
      SCOPED_TRACE(std::to_string(c.id) + (mode ? " the runtime decides" : ""));
      Link link;
      RootOnLink r(link);
      c.fill(r);
      r.sa->flagsSet(mode);
      ASSERT_FALSE(r.sa->flowOut());
      link.out->take();
      link.out->roomFor(2);
      EXPECT_TRUE(c.pass(*r.sa));
      ASSERT_TRUE(r.sa->flowOut()) << "made by the first deferral";
      EXPECT_EQ(r.sa->flowOut()->bookmark(), nullptr);
      EXPECT_EQ(withId(link.out->written(), c.id).size(), 2u);
      link.out->roomUntil = ~U64(0);
      link.out->drain();
      std::size_t markers = 0, members = 0;
      for (Msg const& m : withId(link.out->written(), c.id)) (m.isMarker() ? markers : members) += 1;
      EXPECT_EQ(markers, 0u);
      EXPECT_EQ(members, 6u) << "each member once";
      EXPECT_FALSE(r.sa->flowOut());
    }
  }
}

/// What a reader that held `before` holds of collection `id` after the messages `msgs`, as its
/// transactions apply them: a begin marks every member, a member received is kept (and loses its
/// mark), a removal removes, an end removes what is still marked.
std::set<std::string> replay(std::vector<std::string> const& before, std::vector<Msg> const& msgs,
                             Miv::AttributeId id, Read const& key) {
  std::map<std::string, bool> held;  // key -> marked
  for (std::string const& k : before) held[k] = false;
  for (Msg const& m : msgs) {
    if (m.h.attrId != id && m.h.attrId != -id) continue;
    if (m.isMarker()) {
      if (m.markerType() == SA::transactionBegin)
        for (auto& [k, marked] : held) marked = true;
      if (m.markerType() == SA::transactionEnd)
        std::erase_if(held, [](auto const& kv) { return kv.second; });
      continue;
    }
    Payload p = m.read();
    std::string const k = key(p);
    if (m.h.attrId > 0) {
      held[k] = false;
    } else {
      held.erase(k);
    }
  }
  std::set<std::string> keys;
  for (auto const& kv : held) keys.insert(kv.first);
  return keys;
}

// Members removed and added while a pass walks them (here from inside the output, after each
// message it closes) break neither the walk nor its pending keys: a reader that held the
// collection as it was (one that connects again) and applies what was written holds what the
// writer holds, with members in nodes as with members of their own.
TEST(RootCollectionsTest, ACollectionChangedWhileItsPassWalksItEndsAsTheWriterHoldsIt) {
  struct Case {
    Miv::AttributeId id;
    std::function<void(PciRyx&, unsigned)> add;
    std::function<void(PciRyx&, std::string const&)> del;
    std::function<std::vector<std::string>(PciRyx const&)> order;
    Read key;
  };
  Case const cases[] = {
      {563, [](PciRyx& r, unsigned i) { r.ledBlockIs(Miv::Name("l" + std::to_string(i)), i, Meters(0), Meters(0)); },
       [](PciRyx& r, std::string const& k) { r.ledBlockDel(Miv::Name(k)); },
       [](PciRyx const& r) { return order(r.ledBlocks()); }, readName},
      {569, [](PciRyx& r, unsigned i) { r.spiAccelBlockIs(KobusAccelId(i), i); },
       [](PciRyx& r, std::string const& k) { r.spiAccelBlockDel(KobusAccelId(std::stoi(k))); },
       [](PciRyx const& r) { return order(r.spiAccelBlocks()); }, readU8},
  };
  for (Case const& c : cases) {
    for (unsigned every : {1u, 2u, 5u}) {
      SCOPED_TRACE(std::to_string(c.id) + " every " + std::to_string(every));
      Link link;
      RootOnLink r(link);
      for (unsigned i = 0; i < 20; ++i) c.add(*r.root, i);
      std::vector<std::string> const before = c.order(*r.root);
      r.sa->mivFlowOutIs(r.sa->flowOutIs(link.out, Miv::ConnectDesc(), false, c.id));
      link.out->take();
      unsigned closed = 0, next = 100;
      bool busy = false;
      link.out->onClosed = [&] {
        if (busy || ++closed % every != 0 || next > 160) return;
        busy = true;  // the changes' own messages change nothing more
        std::vector<std::string> now = c.order(*r.root);
        if (!now.empty()) c.del(*r.root, now[(closed * 7) % now.size()]);
        c.add(*r.root, next++);
        busy = false;
      };
      for (int calls = 0; r.sa->handleAttrFlowOut(c.id) == c.id; ++calls) {
        ASSERT_LT(calls, 1000);
        link.out->roomFor(4);
      }
      link.out->onClosed = nullptr;
      link.out->roomUntil = ~U64(0);
      link.out->drain();
      std::vector<std::string> const want = c.order(*r.root);
      EXPECT_EQ(replay(before, link.out->written(), c.id, c.key), std::set<std::string>(want.begin(), want.end()));
    }
  }
}

// The member serialisers' gate, in order, for a member of its own and for a reference entry:
// what is sent, what is deferred (into a record made for it, the key pending under the
// collection's id), and what becomes of the echo mark.
TEST(RootCollectionsTest, TheMemberSerialisersGateTestsItsBitsInOrder) {
  struct Case {
    char const* what;
    U32 set;
    bool room;
    bool transactionOpen;  ///< a received transaction of the collection is open
    bool sent;
    bool deferred;
    bool echoAfter;
  };
  U32 const on = Flag::enabled;
  Case const cases[] = {
      {"plain", on, true, false, true, false, false},
      {"sync-mode change: nothing, the echo mark untouched", on | Flag::inSyncModeChange | Flag::applyingReceivedChange, true, false, false, false, true},
      {"a received transaction of the collection: nothing, the mark untouched", on, true, true, false, false, false},
      {"muted", on | Flag::muted, true, false, false, false, false},
      {"transaction mark", on | Flag::transactionMark, true, false, false, false, false},
      {"not enabled", 0, true, false, false, false, false},
      {"no room", on, false, false, false, true, false},
      {"the runtime decides, the drain runs: sent without room", on | Flag::runtimeDecides | Flag::handlingScheduledFlowOut, false, false, true, false, false},
      {"the runtime decides to defer with room", on | Flag::runtimeDecides | Flag::deferAnyway, true, false, false, true, false},
      {"the runtime decides, no room", on | Flag::runtimeDecides, false, false, false, true, false},
  };
  for (bool reference : {false, true}) {
    for (Case const& c : cases) {
      SCOPED_TRACE(std::string(reference ? "reference: " : "member: ") + c.what);
      Link link;
      RootOnLink r(link);
      Miv::AttributeId const id = reference ? 550 : 563;
      if (reference) {
        r.root->cardPresentGpoIs(Fru::SlotId(9), r.gpo);
      } else {
        r.root->ledBlockIs("led", 1, Meters(0), Meters(0));
      }
      link.out->take();
      r.sa->flagsClear(~0u);
      r.sa->flagsSet(c.set);
      link.out->room = c.room;
      if (c.transactionOpen) link.demuxer->flowInIs(r.sa->entityId())->aidIs(id);
      if (reference) {
        r.sa->onCardPresentGpo(Fru::SlotId(9));
      } else {
        r.sa->onLedBlock("led");
      }
      EXPECT_EQ(withId(link.out->written(), id).size(), c.sent ? 1u : 0u);
      EXPECT_EQ(r.sa->flag(Flag::applyingReceivedChange), c.echoAfter);
      Ptr<RootRecord> record = r.sa->flowOut();
      ASSERT_EQ(bool(record), c.deferred);
      if (!record) continue;
      EXPECT_EQ(record->startId(), 0x7fffffff);
      EXPECT_EQ(record->attrId(), id);
      EXPECT_TRUE(reference ? record->mivIsCardPresentGpoDirtyDel(Fru::SlotId(9)) : record->mivIsLedBlockDirtyDel("led"));
      EXPECT_FALSE(record->hasDirtyAttributes()) << "the key alone was pending";
    }
  }

  // While a received change is applied, a reference entry is neither sent nor recorded.
  Link link;
  RootOnLink r(link);
  r.root->cardPresentGpoIs(Fru::SlotId(9), r.gpo);
  link.out->take();
  r.sa->flagsSet(Flag::applyingReceivedChange);
  r.sa->onCardPresentGpo(Fru::SlotId(9));
  EXPECT_TRUE(link.out->written().empty());
  EXPECT_FALSE(r.sa->flowOut());
  EXPECT_FALSE(r.sa->flag(Flag::applyingReceivedChange));

  // A read-only mount refuses a local change before anything is written, the echo mark cleared.
  Link readOnly(false);
  RootOnLink ro(readOnly);
  ro.root->ledBlockIs("led", 1, Meters(0), Meters(0));
  ro.root->cardPresentGpoIs(Fru::SlotId(9), ro.gpo);
  readOnly.out->take();
  ro.sa->flagsSet(Flag::readOnlyCheck);
  EXPECT_THROW(ro.sa->onLedBlock("led"), Miv::ReadOnlyException);
  EXPECT_THROW(ro.sa->onCardPresentGpo(Fru::SlotId(9)), Miv::ReadOnlyException);
  EXPECT_THROW(ro.sa->mivHandleLedBlockSerializeColl(), Miv::ReadOnlyException);
  EXPECT_TRUE(readOnly.out->written().empty());
  EXPECT_FALSE(ro.sa->flag(Flag::applyingReceivedChange));
}

// Each collection's pass frames it between its own begin and end markers and sets its own
// has-synced bit, bit (id - 514) of the controller's 64; a pass that is not the drain's
// (the record is at another attribute) sends its members as single changes, without markers, and
// leaves the bit; one the runtime tells to skip its walk sends only the end (and what is pending).
TEST(RootCollectionsTest, EachPassFramesItsCollectionAndSetsItsOwnHasSyncedBit) {
  std::map<Miv::AttributeId, bool (RootSa::*)()> const passes = {
      {544, &RootSa::mivHandleInterruptBlockSerializeColl}, {545, &RootSa::mivHandleSetClearGpoBlockSerializeColl},
      {546, &RootSa::mivHandleRegisterGpoBlockSerializeColl}, {550, &RootSa::mivHandleCardPresentGpoSerializeColl},
      {551, &RootSa::mivHandleCardPresentInterruptSerializeColl}, {552, &RootSa::mivHandlePsuPresentGpoSerializeColl},
      {553, &RootSa::mivHandlePsuPresentInterruptSerializeColl}, {556, &RootSa::mivHandleRyxXcvrControllerSerializeColl},
      {558, &RootSa::mivHandleVoltageRailBlockSerializeColl}, {559, &RootSa::mivHandlePhyTxEnableBlockSerializeColl},
      {560, &RootSa::mivHandleFpgaProgrammingBlockSerializeColl}, {561, &RootSa::mivHandleUserFpgaSerializeColl},
      {562, &RootSa::mivHandleLedFlashRateBlockSerializeColl}, {563, &RootSa::mivHandleLedBlockSerializeColl},
      {564, &RootSa::mivHandleTempSensorSerializeColl}, {565, &RootSa::mivHandleSmbusAccelBlockSerializeColl},
      {566, &RootSa::mivHandleSmbusZorlaProxySerializeColl}, {567, &RootSa::mivHandleMdioBusSpeedBitsSerializeColl},
      {568, &RootSa::mivHandleMdioAccelBlockSerializeColl}, {569, &RootSa::mivHandleSpiAccelBlockSerializeColl},
      {570, &RootSa::mivHandleLocalBusSerializeColl}, {571, &RootSa::mivHandleKodmaBlockSerializeColl},
      {572, &RootSa::mivHandleSatelliteAccessSerializeColl},
  };
  Link scratch;
  RootOnLink probe(scratch);
  ASSERT_EQ(probe.cases().size(), passes.size());
  for (std::size_t n = 0; n < passes.size(); ++n) {
    Link link;
    RootOnLink r(link);
    CollectionCase const c = r.cases()[n];
    SCOPED_TRACE(c.id);
    bool (RootSa::*pass)() = passes.at(c.id);
    unsigned const bit = static_cast<unsigned>(c.id - 514);
    auto synced = [&] { return (Ptr<RootRecord>(r.sa->flowOut())->mivLevel().word(bit / 32) >> (bit % 32)) & 1u; };
    auto framing = [&] {
      std::vector<U8> markers;
      std::size_t members = 0;
      for (Msg const& m : withId(link.out->written(), c.id)) m.isMarker() ? markers.push_back(m.markerType()) : void(++members);
      return std::make_pair(markers, members);
    };
    r.sa->mivFlowOutIs(r.sa->flowOutIs(link.out, Miv::ConnectDesc(), false, 0));
    link.out->take();

    // The interrupt and GPO blocks that the references name are members of 544 and 546.
    std::size_t const held = c.id == 544 || c.id == 546 ? 1 : 0;

    // At another attribute: the members as single changes; at its own: begin, the members and
    // end, the bit set.
    r.sa->flowOut()->attrIdIs(c.id == 544 ? 545 : 544);
    EXPECT_TRUE(((*r.sa).*pass)());
    EXPECT_EQ(framing(), std::make_pair(std::vector<U8>{}, held));
    EXPECT_FALSE(synced());
    link.out->take();
    r.sa->flowOut()->attrIdIs(c.id);
    EXPECT_TRUE(((*r.sa).*pass)());
    EXPECT_EQ(framing(), std::make_pair(std::vector<U8>{SA::transactionBegin, SA::transactionEnd}, held));
    EXPECT_TRUE(synced());

    // A member added, the pass not the drain's: the members as single changes.
    link.out->room = false;
    c.add();  // deferred: its key waits
    link.out->room = true;
    link.out->take();
    r.sa->flowOut()->attrIdIs(c.id == 544 ? 545 : 544);
    EXPECT_TRUE(((*r.sa).*pass)());
    EXPECT_EQ(framing(), std::make_pair(std::vector<U8>{}, held + 1));

    // Told to skip the walk while not synced: the end alone, then the pending key.
    Ptr<RootRecord> fresh = Miv::ptr_cast<RootRecord>(r.sa->flowOutIs(link.out, Miv::ConnectDesc(), false, 0));
    r.sa->mivFlowOutIs(fresh);
    fresh->attrIdIs(c.id);
    fresh->mivDataBitsIs(Miv::NboAttrLog::FlowOut::DataBit::skipWalk);
    link.out->room = false;
    c.del();
    c.add();  // pending again
    link.out->room = true;
    link.out->take();
    EXPECT_TRUE(((*r.sa).*pass)());
    auto msgs = withId(link.out->written(), c.id);
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_FALSE(msgs[0].isMarker()) << "the pending member, before the end";
    EXPECT_TRUE(msgs[1].isMarker());
    EXPECT_EQ(msgs[1].markerType(), SA::transactionEnd);
    EXPECT_TRUE(synced());
  }
}

}  // namespace
