// The controller's stream adapter as the runtime drives it: finding and mounting it, a
// construction that fails, its child adapters (made, withdrawn, refused for no child), the
// adapters of children that go, the read-only check by attribute, the replay by number, the
// remount, the child announcements that its type object makes by attribute name, and a single
// child received from the peer.
#include <invryx/attrlog/RecordingOut.h>

#include <pattern/FailingAllocation.h>

#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/attrlog/blocks/RyxMdioBusSpeedBits.h>
#include <invryx/attrlog/blocks/RyxTempSensor.h>
#include <invryx/attrlog/blocks/WatchdogBlock.h>
#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <miv/types/MivAttr.h>
#include <miv/types/MivType.h>
#include <siblings/Fru/attrlog/SlotId.h>
#include <siblings/Inventory/attrlog/SmbusZorlaProxy.h>
#include <siblings/Inventory/attrlog/SpiAccelBlock.h>

namespace {

using namespace InvRyxTest;
using Inventory::PciRyx;
using Miv::Ptr;
using RootSa = PciRyx::MivNboAttrLogSa;
using SaBase = Miv::Entity::MivNboAttrLogSa;
using OutConst = Ptr<Miv::NboAttrLog::Out const>;

// Walks the intrusive list link by link, so it counts whatever reactors are registered, adapters
// or not. An empty list has a null head and gives 0.
std::size_t listed(Miv::Entity const& e) {
  std::size_t n = 0;
  for (auto const* r = e.mivReactors().head; r; r = r->mivNext()) ++n;
  return n;
}

// Mounts two outputs on one controller, looks each adapter up by its output, mounts again, and
// then gives everything back to check that list and reference count return to their start.
TEST(RootAdapterTest, TheAdapterOfAnOutputIsFoundPastAdaptersOfOtherOutputs) {
  Ptr<PciRyx> root = new PciRyx("ryx0");
  // The baseline already includes this test's own pointer, so the later counts are compared with
  // it and not with fixed numbers.
  U32 const refs = root->references();
  // An output without a reverse log (so without a demultiplexer), mounted first: its adapter
  // stands behind the one mounted later on a connection.
  Ptr<Miv::NboAttrLog::Out> bare = new Miv::NboAttrLog::Out;
  Ptr<SaBase> onBare = root->mivNboAttrLogSaIs(Flag::enabled, 1, bare, nullptr);
  Link link;
  Ptr<SaBase> onLink = link.mount<SaBase>(root);
  ASSERT_NE(onBare, onLink);
  EXPECT_EQ(root->mivNboAttrLogSa(OutConst(bare)), onBare);
  // The lookup has to compare outputs, not take the head of the list: one of the two adapters
  // necessarily stands behind the other.
  EXPECT_EQ(root->mivNboAttrLogSa(OutConst(link.out)), onLink);
  EXPECT_EQ(root->mivNboAttrLogSaIs(Flag::enabled, 1, bare, nullptr), onBare) << "mounting again reuses it";
  // Three mount calls on two outputs leave two entries; a third would mean that the repeated call
  // had built a new adapter.
  EXPECT_EQ(listed(*root), 2u) << "one reactor adapter per output";
  // Mounting again with other notification bits takes them; nothing else changes.
  EXPECT_EQ(root->mivNboAttrLogSaIs(Flag::enabled | Flag::readOnlyCheck, 1, link.out, nullptr), onLink);
  EXPECT_TRUE(onLink->flag(Flag::readOnlyCheck));
  try {
    // The refusal comes as an exception and not as a null result, so reaching the next line is
    // itself a failure.
    root->mivNboAttrLogSaIs(Flag::enabled, 1, nullptr, nullptr);
    ADD_FAILURE() << "a null output is refused";
  } catch (Miv::RangeException const& e) {
    EXPECT_STREQ(e.what(), "null ValidPtr");
  }
  // A weak adapter holds no reference on the controller, the strong one holds one.
  Ptr<Miv::NboAttrLog::Out> third = new Miv::NboAttrLog::Out;
  Ptr<SaBase> weak = root->mivNboAttrLogSaIs(Flag::enabled | Flag::weak, 1, third, nullptr);
  // Three adapters are mounted by now: the ones on bare and on the link add one reference each,
  // the weak one adds none, hence refs + 2.
  EXPECT_EQ(root->references(), refs + 2);
  // These two outputs have no demultiplexer that could drop their adapters, so each is taken off
  // by hand; the link's adapter goes through the demultiplexer's clear below.
  onBare->doRemountSelf(nullptr);
  weak->doRemountSelf(nullptr);
  // The local pointers are holds on the adapters too. They must go before the final counts, or an
  // adapter kept alive here could still be counted.
  onBare = nullptr;
  weak = nullptr;
  link.demuxer->clear();
  onLink = nullptr;
  EXPECT_EQ(root->references(), refs) << "every hold given back";
  EXPECT_EQ(listed(*root), 0u);
}

/// A reactor that keeps every entry of the controller's list it meets, as a snapshot would.
struct Keeper : PciRyx::NotifieeConst {
  // Takes a strong reference on each other entry in the list at the moment a card-present entry
  // changes. It skips itself, since a reactor that holds itself would never be released. An entry
  // met in two callbacks is kept twice, which does no harm here.
  void onCardPresentGpo(Fru::SlotId) override {
    for (auto const* r = notifier()->mivReactors().head; r; r = r->mivNext())
      if (r != this) kept.emplace_back(const_cast<Miv::Entity::NotifieeConst*>(r));
  }
  // Narrows the base class's entity pointer to the controller, so that the callback can walk the
  // controller's own list.
  Ptr<PciRyx const> notifier() const { return Miv::ptr_cast<PciRyx const>(Ptr<Miv::Entity const>(mivNotifier())); }
  // Strong holds: they let the test look at a reactor adapter after the construction that made it
  // has been unwound.
  std::vector<Ptr<Miv::Entity::NotifieeConst>> kept;
};

// Repeats the same mount with the first, second, third and later allocation failing, until a round
// gets through without a failure. After a failed round the list must hold the keeper alone, and
// whatever the keeper kept must point at no adapter.
TEST(RootAdapterTest, AConstructionThatFailsLeavesNoReactorAdapterPointingAtIt) {
  // Made while a received change is applied, the adapter ends its collection transactions: the
  // marked reference entries are swept, which a reactor hears, and then an allocation fails.
  Pattern::AttrLog::TypeLog const& log = *RootSa::mivLog();
  // The row of attribute 550 gives access to an entry of the collection by its encoded key, which
  // is how the test sets a deletion mark without receiving a transaction.
  Pattern::AttrLog::Row const& cardPresentGpo = log.rows[Pattern::AttrLog::rowOf(log, 550)];
  {
    // Made outside a received change, it ends no transaction: the marked entry stays.
    Link link;
    Ptr<PciRyx> root = new PciRyx("ryx0");
    root->cardPresentGpoIs(Fru::SlotId(1), new Inventory::RegisterGpo(1));
    cardPresentGpo.entry(*root, Pattern::AttrLog::Codec<Fru::SlotId>::key(Fru::SlotId(1)))
        ->mivMarkedForDeletionIs(true);
    link.mount<SaBase>(root);
    EXPECT_TRUE(root->cardPresentGpo(Fru::SlotId(1)));
  }
  // The second counter covers the failures that came once the sweep had already shown the new
  // adapter's entry to the keeper, the case in which somebody else still holds that entry.
  unsigned long failures = 0, afterTheSweep = 0;
  // Everything is built anew in each round, so allocation k falls at the same step of an identical
  // mount and the rounds do not affect one another.
  for (unsigned long k = 1;; ++k) {
    // An upper bound, so that a mount that fails in each round ends the test and does not loop
    // forever.
    ASSERT_LT(k, 2000u);
    Link link;
    Ptr<PciRyx> root = new PciRyx("ryx0");
    Ptr<Inventory::RegisterGpo> gpo = new Inventory::RegisterGpo(1);
    // Slot 1 is marked below and slot 2 is not. The successful round then shows that the sweep
    // removes marked entries and spares the others.
    for (U32 slot : {1u, 2u}) root->cardPresentGpoIs(Fru::SlotId(slot), gpo);
    root->psuPresentGpoIs(3, gpo);
    root->psuPresentInterruptIs(4, new Inventory::RyxInterruptBlockBit(2));
    cardPresentGpo.entry(*root, Pattern::AttrLog::Codec<Fru::SlotId>::key(Fru::SlotId(1)))
        ->mivMarkedForDeletionIs(true);
    // Registered before the adapter is made, because the sweep runs inside the adapter's
    // construction and a later listener would not hear it.
    Ptr<Keeper> keeper = new Keeper;
    keeper->notifierIs(root);
    keeper->isRegisteredNotifieeIs(true);
    Ptr<SaBase> sa;
    bool threw = false;
    // Armed directly before the mount, so that k counts the mount's allocations and not those of
    // the setup above.
    TestAlloc::failAt(k);
    try {
      // The applyingReceivedChange flag is what makes the construction end its collection
      // transactions; the block above shows that without it the marked entry stays.
      sa = root->mivNboAttrLogSaIs(Flag::enabled | Flag::applyingReceivedChange, 1, link.out, nullptr);
    } catch (std::bad_alloc const&) {
      threw = true;
    }
    // Read before the injection is switched off, and separately from threw: a failure may have
    // been injected without its exception reaching this caller.
    bool const failed = TestAlloc::failed();
    TestAlloc::failAt(0);
    // No allocation failed, so k is past the last one the mount makes. This is the successful
    // mount, and the end of the loop.
    if (!failed) {
      ASSERT_TRUE(sa);
      EXPECT_FALSE(root->cardPresentGpo(Fru::SlotId(1))) << "the marked entry was swept";
      EXPECT_TRUE(root->cardPresentGpo(Fru::SlotId(2)));
      break;
    }
    if (!threw) continue;  // a reactor's allocation failed, which its delivery caught
    ++failures;
    SCOPED_TRACE(k);
    afterTheSweep += !keeper->kept.empty();
    for (auto const& r : keeper->kept) EXPECT_EQ(r->mivRawReactor(), nullptr) << "a kept reactor adapter is detached";
    // The keeper is the one entry that belongs here. The loop stops on any other count, because
    // the change below would be delivered to a reactor whose adapter is gone.
    if (listed(*root) != 1u) {
      ADD_FAILURE() << "a reactor adapter of the failed adapter is still in the list";
      break;
    }
    // A real change sent through the list after the failure. The value differs from round to
    // round.
    root->chipIdIs(static_cast<U32>(k));  // reaches the keeper alone
  }
  // Guards against an empty test: with no failure injected, the checks inside the loop would never
  // have run.
  EXPECT_GT(failures, 0u);
  EXPECT_GT(afterTheSweep, 0u) << "some failures came after the reactor kept the adapter's entry";
}

// The adapter that an entity has on this link's output, or null when it has none.
Ptr<SaBase> adapterOn(Link const& link, Miv::Entity& e) { return e.mivNboAttrLogSa(OutConst(link.out)); }

TEST(RootAdapterTest, AChildAdapterOfAnotherClassIsWithdrawnBeforeTheChildIsAnnounced) {
  Link link;
  Ptr<PciRyx> root = new PciRyx("ryx0");
  Ptr<Inventory::LedBlock> led = root->ledBlockIs("led", 0x40, Units::Meters(1), Units::Meters(2));
  // An adapter of the LED's base class on the same output, known to the demultiplexer.
  Ptr<SaBase> other = new Inventory::FpgaBlock::MivNboAttrLogSa(Flag::enabled, led, 1, link.out, nullptr);
  other->hasNotificationActiveIs(true);
  other->doAssignEntityId();
  Miv::EntityId const otherId = other->entityId();
  ASSERT_EQ(adapterOn(link, *led), other);
  Ptr<RootSa> sa = link.mount<RootSa>(root);
  // Drops what the mount wrote, so that the message count below covers the announcement alone.
  link.out->take();
  sa->onLedBlock("led");
  Ptr<SaBase> own = adapterOn(link, *led);
  // The cast gives null for an adapter of another class, so this checks the type as well as the
  // presence.
  ASSERT_TRUE(Miv::ptr_cast<Inventory::LedBlock::MivNboAttrLogSa>(own));
  EXPECT_FALSE(link.demuxer->reactor(otherId)) << "the other adapter left the demultiplexer";
  auto msgs = link.out->written();
  // One message only: taking the other adapter off writes nothing of its own.
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].h.attrId, 563);
  // A child's creation record ends with its entity id, a 64-bit value, so the last 8 bytes show
  // which adapter the announcement named.
  std::vector<U8> const tail(msgs[0].payload.end() - 8, msgs[0].payload.end());
  EXPECT_EQ(Payload(tail).u64(), own->entityId().value());
  // Once nobody holds the other one, a change of the LED goes out once, through its own adapter.
  other = nullptr;
  link.out->take();
  led->capabilityIs(Inventory::LedCapability(true, 8));
  msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].entity(), own->entityId().value());
}

TEST(RootAdapterTest, ChildAdapterOperationsRefuseANullChildAndAnAdapterWithoutOutput) {
  Link link;
  Ptr<PciRyx> root = new PciRyx("ryx0");
  Ptr<RootSa> sa = link.mount<RootSa>(root);
  link.out->take();
  // In these calls the output is valid and the child is null, so it is the missing child that is
  // refused, with a null result and no exception.
  EXPECT_FALSE(sa->watchdogBlockNboAttrLogAdapterIs(Flag::enabled, nullptr, 1, link.out, nullptr));
  EXPECT_FALSE(sa->ledBlockNboAttrLogAdapterIs(Flag::enabled, nullptr, 1, link.out, nullptr));
  EXPECT_FALSE(sa->spiAccelBlockNboAttrLogAdapterIs(Flag::enabled, nullptr, 1, link.out, nullptr));
  EXPECT_FALSE(sa->watchdogBlockNboAttrLogAdapterDel(nullptr));
  EXPECT_FALSE(sa->ledBlockNboAttrLogAdapterDel(nullptr));
  EXPECT_TRUE(link.out->written().empty());
  EXPECT_FALSE(sa->ledBlockNboAttrLogAdapter(Ptr<Inventory::LedBlock const>()));

  Ptr<Inventory::WatchdogBlock> wd = root->watchdogBlockIs("wd", 0x40, 3);
  Ptr<Inventory::LedBlock> led = root->ledBlockIs("led", 0x40, Units::Meters(1), Units::Meters(2));
  EXPECT_FALSE(sa->ledBlockNboAttrLogAdapter(Ptr<Inventory::LedBlock const>(led))) << "null even while it has one";
  // From here on the controller's adapter has no output, while the test still holds the adapter
  // and can call it.
  sa->doRemountSelf(nullptr);
  EXPECT_FALSE(adapterOn(link, *wd)) << "the remount took the children's adapters off too";
  EXPECT_FALSE(adapterOn(link, *led));
  link.out->take();
  // The output passed in is still a good one; the call is refused because the adapter itself no
  // longer has any.
  EXPECT_FALSE(sa->watchdogBlockNboAttrLogAdapterIs(Flag::enabled, wd, 1, link.out, nullptr));
  // The changes, deletions and full passes that follow would each have something to write on a
  // mounted adapter.
  root->chipIdIs(9);
  root->watchdogBlockDel();
  root->ledBlockDel("led");
  sa->mivInstantiateSerialize();
  sa->doSerializeOrphan();
  EXPECT_EQ(sa->handleAttrFlowOut(0), 0);
  EXPECT_TRUE(link.out->written().empty()) << "without an output nothing is written";
}

TEST(RootAdapterTest, TheAdaptersOfChildrenThatGoLeaveTheDemultiplexer) {
  using Hardware::KobusAccelId;
  struct Case {
    char const* what;
    // Returns a bare pointer; the controller owns the new child until remove runs, so the caller
    // must take its own reference before that.
    Miv::Entity* (*make)(PciRyx&);
    void (*remove)(PciRyx&);
  };
  Case const cases[] = {
      {"single child cleared", [](PciRyx& r) -> Miv::Entity* { return r.watchdogBlockIs("wd", 1, 2).ptr(); },
       [](PciRyx& r) { r.watchdogBlockDel(); }},
      {"single child replaced", [](PciRyx& r) -> Miv::Entity* { return r.watchdogBlockIs("wd", 1, 2).ptr(); },
       [](PciRyx& r) { r.watchdogBlockIs("wd2", 1, 2); }},
      {"member by name",
       [](PciRyx& r) -> Miv::Entity* { return r.ledBlockIs("led", 1, Units::Meters(1), Units::Meters(2)).ptr(); },
       [](PciRyx& r) { r.ledBlockDel("led"); }},
      {"member by sensor id", [](PciRyx& r) -> Miv::Entity* { return r.tempSensorIs(Hardware::SensorId(3)).ptr(); },
       [](PciRyx& r) { r.tempSensorDel(Hardware::SensorId(3)); }},
      {"member by bus speed",
       [](PciRyx& r) -> Miv::Entity* { return r.mdioBusSpeedBitsIs(Units::Megahertz(2.5), 1).ptr(); },
       [](PciRyx& r) { r.mdioBusSpeedBitsDel(Units::Megahertz(2.5)); }},
      {"member held in a node",
       [](PciRyx& r) -> Miv::Entity* { return r.spiAccelBlockIs(KobusAccelId(5), 0x80).ptr(); },
       [](PciRyx& r) { r.spiAccelBlockDel(KobusAccelId(5)); }},
      {"proxy held in a node", [](PciRyx& r) -> Miv::Entity* { return r.smbusZorlaProxyIs(KobusAccelId(6)).ptr(); },
       [](PciRyx& r) { r.smbusZorlaProxyDel(KobusAccelId(6)); }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Link link;
    Ptr<PciRyx> root = new PciRyx("ryx0");
    // Mounted before the child is made, so that the child gets its adapter through the
    // controller's announcement.
    link.mount<RootSa>(root);
    // This reference keeps the child alive after its removal, which separates the removal from the
    // child's end.
    Ptr<Miv::Entity> child = c.make(*root);
    Ptr<SaBase> ca = adapterOn(link, *child);
    ASSERT_TRUE(ca);
    Miv::EntityId const id = ca->entityId();
    ASSERT_TRUE(link.demuxer->reactor(id));
    // Given back before the count below, so that the test holds the child and not its adapter.
    ca = nullptr;
    c.remove(*root);
    // The child keeps its id while it lives, held by nothing of the attribute log; when it goes,
    // its id goes and its release follows.
    EXPECT_TRUE(link.demuxer->reactor(id));
    // The one reference left is the test's own pointer.
    EXPECT_EQ(child->references(), 1u) << "nothing of the attribute log keeps it";
    // Discards the messages of the removal; what is written afterwards comes from the end of the
    // child itself.
    link.out->take();
    child = nullptr;
    EXPECT_FALSE(link.demuxer->reactor(id));
    // The release of an id is not written at once but waits for the output to drain. It is a
    // single message with id -136 that names the child's entity.
    link.out->drain();
    ASSERT_EQ(link.out->written().size(), 1u);
    EXPECT_EQ(link.out->written()[0].h.attrId, -136);
    EXPECT_EQ(link.out->written()[0].h.entityId(), id);
  }
}

// Calls hooks directly on a mount with the read-only check and expects an exception that names the
// attribute. The list includes microBlazeBlock and microblazeBlock, two attributes whose names
// differ only in the case of one letter.
TEST(RootAdapterTest, AReadOnlyMountRefusesALocalChangeNamingItsAttribute) {
  struct Case {
    char const* attribute;
    void (*hook)(RootSa&);
  };
  Case const cases[] = {
      {"Inventory::PciRyx.chipId", [](RootSa& sa) { sa.onChipId(); }},
      {"Inventory::PciRyx.nmiHandlerType", [](RootSa& sa) { sa.onNmiHandlerType(); }},
      {"Inventory::PciRyx.pciFpga", [](RootSa& sa) { sa.onPciFpga(); }},
      {"Inventory::PciRyx.chassisPowerGoodGpo", [](RootSa& sa) { sa.onChassisPowerGoodGpo(); }},
      {"Inventory::PciRyx.microBlazeBlock", [](RootSa& sa) { sa.onMicroBlazeBlock(); }},
      {"Inventory::PciRyx.microblazeBlock", [](RootSa& sa) { sa.onMicroblazeBlock(); }},
      {"Inventory::PciRyx.max24305StatusBlock", [](RootSa& sa) { sa.onMax24305StatusBlock(); }},
      {"Inventory::PciRyx.ledBlock", [](RootSa& sa) { sa.onLedBlock("led"); }},
      {"Inventory::PciRyx.psuPresentInterrupt", [](RootSa& sa) { sa.onPsuPresentInterrupt(2); }},
      {"Inventory::PciRyx.satelliteAccess", [](RootSa& sa) { sa.onSatelliteAccess("s"); }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.attribute);
    Link link(false);
    Ptr<PciRyx> root = new PciRyx("ryx0");
    Ptr<RootSa> sa = link.mount<RootSa>(root, Flag::enabled | Flag::readOnlyCheck);
    link.out->take();
    try {
      c.hook(*sa);
      ADD_FAILURE() << "sent on a read-only mount";
    } catch (Miv::ReadOnlyException const& e) {
      EXPECT_EQ(std::string(e.what()), std::string("read-only attribute ") + c.attribute);
    }
    // The refusal must come before a message is opened: a header already begun would leave the
    // output in the middle of a message.
    EXPECT_TRUE(link.out->written().empty());
    EXPECT_FALSE(link.out->messageOpen());
    // The exception path has to leave the adapter's state as it was, with no echo mark and no
    // record of a pending change.
    EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));
    EXPECT_FALSE(sa->flowOut()) << "nothing recorded either";
  }
}

TEST(RootAdapterTest, AReplayByNumberRunsTheHookOfThatAttributeAndNothingForOtherNumbers) {
  Link link;
  Ptr<PciRyx> root = new PciRyx("ryx0");
  root->chipIdIs(7);
  root->descriptionIs(Miv::String8("main"));
  root->ledBlockIs("led", 1, Units::Meters(1), Units::Meters(2));
  root->mdioBusSpeedBitsIs(Units::Megahertz(2.5), 1);
  Ptr<RootSa> sa = link.mount<RootSa>(root);
  Miv::Name led("led");
  Units::Megahertz speed(2.5);
  // No member has this speed, so its replay goes out as a removal, -567.
  Units::Megahertz gone(4);
  // No SPI block is made in this test, so this key too stands for a member that is not there.
  Hardware::KobusAccelId spi(5);
  struct Case {
    Miv::AttributeId id;
    // Untyped: it must point at the key type of the collection that the number names, a name for
    // 563 and a speed for 567.
    void* key;
    std::vector<Miv::AttributeId> sent;
  };
  // What the controller holds decides the sign sent, not the sign asked for: -563 with "led"
  // present sends 563, and 547 with no watchdog sends -547. Unknown numbers send nothing, and
  // neither does the smallest id, which has no positive counterpart in its type.
  Case const cases[] = {
      {520, nullptr, {520}},
      {258, nullptr, {258}},
      {547, nullptr, {-547}},
      {563, &led, {563}},
      {-563, &led, {563}},
      {567, &speed, {567}},
      {567, &gone, {-567}},
      {-569, &spi, {-569}},
      {563, nullptr, {}},  // a collection without its key
      {-515, nullptr, {}},
      {577, nullptr, {}},
      {0, nullptr, {}},
      {389, nullptr, {}},
      {std::numeric_limits<Miv::AttributeId>::min(), &led, {}},
      {std::numeric_limits<Miv::AttributeId>::max(), nullptr, {}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.id);
    link.out->take();
    sa->doNotification(c.id, c.key);
    std::vector<Miv::AttributeId> ids;
    for (Msg const& m : link.out->written()) ids.push_back(m.h.attrId);
    EXPECT_EQ(ids, c.sent);
  }
}

TEST(RootAdapterTest, TheRemountTakesTheChildrensAdaptersOffAndLeavesTheReferencesTargets) {
  Link link;
  Ptr<PciRyx> root = new PciRyx("ryx0");
  Ptr<Inventory::RegisterGpo> gpo = new Inventory::RegisterGpo(1);
  // The GPO gets an adapter of its own on the same output, independent of the controller's, which
  // merely refers to it. That is why the remount must leave it alone.
  Ptr<SaBase> target = link.mount<SaBase>(gpo);
  root->chassisPowerGoodGpoIs(gpo);
  root->cardPresentGpoIs(Fru::SlotId(1), gpo);
  Ptr<RootSa> sa = link.mount<RootSa>(root);
  Ptr<Miv::Entity> wd = root->watchdogBlockIs("wd", 1, 2);
  // One single child, three named members and one member held in a node, so that each way of
  // holding a child is covered.
  std::vector<Ptr<Miv::Entity>> children = {wd};
  for (char const* n : {"a", "b", "c"})
    children.emplace_back(root->ledBlockIs(n, 1, Units::Meters(1), Units::Meters(2)));
  children.emplace_back(root->spiAccelBlockIs(Hardware::KobusAccelId(5), 0x80));
  for (auto const& c : children) ASSERT_TRUE(adapterOn(link, *c));
  // Taken after the setup, so that the difference below counts the reads of the remount alone: 16
  // + 4 + 1 = 21. The card-present reference adds none, although it is a collection entry.
  U32 const reads = root->readCounter();
  sa->doRemountSelf(nullptr);
  EXPECT_FALSE(sa->nboAttrLogOut());
  for (auto const& c : children) EXPECT_FALSE(adapterOn(link, *c)) << c->name().str();
  EXPECT_EQ(adapterOn(link, *gpo), target) << "a reference's target keeps its adapter";
  EXPECT_EQ(target->nboAttrLogOut(), link.out);
  // Each child is read through the controller's getters: its 16 single children, its 4
  // members, and the PCI connection of its base.
  EXPECT_EQ(root->readCounter() - reads, 21u);
}

TEST(RootAdapterTest, TheTypeObjectAnnouncesAChildByItsAttributesExactName) {
  Miv::MivType const* type = PciRyx::_fwkType();
  Link link;
  Ptr<PciRyx> root = new PciRyx("ryx0");
  Ptr<RootSa> sa = link.mount<RootSa>(root);
  Ptr<Miv::Entity> led = root->ledBlockIs("led", 1, Units::Meters(1), Units::Meters(2));
  Ptr<Miv::Entity> fpgaBlock = root->microBlazeBlockIs("mB", 1);
  Ptr<Miv::Entity> mb = root->microblazeBlockIs("mb", 1, 2, 3);
  // Empties the output, looks the attribute up by name in the type's scope, announces the child
  // through the type object, and returns the ids of the messages that this wrote.
  auto announce = [&](char const* name, Ptr<Miv::Entity> const& child) {
    link.out->take();
    type->childAttrLogIs(Ptr<Miv::MivAttr const>(type->attributeScope().attr(Miv::Name(name))),
                         Ptr<Miv::PtrInterface>(child.ptr()), link.out);
    std::vector<Miv::AttributeId> ids;
    for (Msg const& m : link.out->written()) ids.push_back(m.h.attrId);
    return ids;
  };
  Ptr<SaBase> ledSa = adapterOn(link, *led);
  EXPECT_EQ(announce("ledBlock", led), std::vector<Miv::AttributeId>{563});
  EXPECT_EQ(adapterOn(link, *led), ledSa) << "the child's adapter is reused";
  EXPECT_EQ(announce("microBlazeBlock", fpgaBlock), std::vector<Miv::AttributeId>{539});
  EXPECT_EQ(announce("microblazeBlock", mb), std::vector<Miv::AttributeId>{548});
  // The entity is a child of this controller, but under microBlazeBlock. The announcement compares
  // it with what the named attribute holds and stays silent.
  EXPECT_TRUE(announce("microblazeBlock", fpgaBlock).empty()) << "a child the attribute does not hold";
  // A collection of references and, below, an attribute that is no child at all: neither has a
  // child to announce.
  EXPECT_TRUE(announce("cardPresentGpo", led).empty());
  EXPECT_TRUE(announce("romOffset", led).empty());
  // No gate: a mute for a sync-mode change or the echo mark does not stop it.
  sa->flagsSet(Flag::inSyncModeChange | Flag::applyingReceivedChange);
  EXPECT_EQ(announce("ledBlock", led), std::vector<Miv::AttributeId>{563});
  sa->flagsClear(Flag::inSyncModeChange | Flag::applyingReceivedChange);
}

TEST(RootAdapterTest, AReceivedSingleChildTakesThePeersIdOrIsRefused) {
  struct Case {
    U64 id;
    char const* error;  ///< the start of the refusal's text; empty: taken
    bool made;
  };
  // The controller has id 5 from the peer, its LED block "led" id 9.
  for (Case c : {Case{0x101, "", true}, Case{0, "entity id 0 names no entity", false},
                 Case{5, "entity id 5 is not taken by", true}, Case{9, "entity id 9 is not taken by", true}}) {
    SCOPED_TRACE(c.id);
    Link link;
    Ptr<PciRyx> root = new PciRyx("ryx0");
    // The adapter takes the peer's id 5, under which the messages below address the controller.
    Ptr<RootSa> sa = link.adopt<RootSa>(root, 5);
    // Received in the order of a creation record: name, the block's three values, then the id, 9,
    // that the peer gave the child.
    link.receive(5, 563, Bytes().str("led").u32(0x40).f64(1).f64(2).u64(9), Miv::Wire::Word::childCreation);
    ASSERT_TRUE(root->ledBlock("led"));
    link.out->take();
    std::string error;
    try {
      // The same kind of record for the watchdog, with the case's id in last place; the id is the
      // one part that differs between the cases.
      link.receive(5, 547, Bytes().str("wd").u32(0x40).u32(3).u64(c.id), Miv::Wire::Word::childCreation);
    } catch (Miv::Exception const& e) {
      error = e.what();
    }
    // Compares only as much text as the case gives. For an empty expectation this is "" against ""
    // and passes whatever came, so the next check is what proves that no error occurred.
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
    EXPECT_EQ(*c.error == 0, error.empty()) << error;
    // Id 0 is refused before the child is made. Ids 5 and 9 are refused when the child asks for
    // them, so the watchdog exists by then and stays.
    ASSERT_EQ(bool(root->watchdogBlock()), c.made);
    EXPECT_TRUE(link.out->written().empty()) << "nothing goes back";
    // The echo mark must be cleared on the refused paths as well, or the next local change would
    // be taken for an echo and not sent.
    EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));
    EXPECT_EQ(link.demuxer->reactor(Miv::EntityId::of(9)).ptr(), adapterOn(link, *root->ledBlock("led")).ptr())
        << "the id still names the entity that had it";
    // A refused child has no adapter under the peer's id, so the rest applies to the accepted case
    // alone.
    if (*c.error) continue;
    Ptr<SaBase> wd = adapterOn(link, *root->watchdogBlock());
    ASSERT_TRUE(wd);
    EXPECT_EQ(wd->entityId().value(), c.id);
    EXPECT_TRUE(wd->hasUnifiedEntityId());
    // Received again within a transaction of its attribute: kept, and its mark cleared.
    link.marker(5, 547, Miv::StreamAdapter::transactionBegin);
    // The begin marker has marked the child for the sweep at the transaction's end; receiving it
    // again is what clears the mark.
    EXPECT_TRUE(wd->flag(Flag::transactionMark));
    link.receive(5, 547, Bytes().str("wd").u32(0x40).u32(3).u64(c.id), Miv::Wire::Word::childCreation);
    // The repeated record names the same child and the same id, so the existing adapter is kept
    // and no second one is made.
    EXPECT_EQ(adapterOn(link, *root->watchdogBlock()), wd);
    EXPECT_FALSE(wd->flag(Flag::transactionMark));
    EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));
  }
}

}  // namespace
