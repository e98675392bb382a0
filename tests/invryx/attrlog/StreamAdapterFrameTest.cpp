// The stream adapters' frame: which reactor adapters stand in the entity's list and where, the
// switches and marks, weak adapters, and the entity's lookups of its adapters.
#include <invryx/attrlog/RecordingOut.h>

#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/SetClearGpo.h>
#include <invryx/attrlog/fpga/SetClearGpoBlock.h>
#include <invryx/attrlog/fpga/UserFpga.h>
#include <invryx/attrlog/fpga/UserFpgaProgrammingBlock.h>
#include <invryx/attrlog/fpga/UserFpgaStatusBlock.h>

namespace {

using namespace InvRyxTest;
using Miv::Ptr;
using SaBase = Miv::Entity::MivNboAttrLogSa;

/// The entries of the entity's reactor list, head first.
std::vector<Miv::Entity::NotifieeConst const*> listOf(Miv::Entity const& e) {
  // A snapshot of raw pointers that holds no counts. It goes stale as soon as a reactor is linked,
  // unlinked or destroyed, so the tests take a new one after each such step.
  std::vector<Miv::Entity::NotifieeConst const*> all;
  for (auto const* r = e.mivReactors().head; r; r = r->mivNext()) all.push_back(r);
  return all;
}

/// The list entries that stand for `sa`.
int entriesOf(Miv::Entity const& e, SaBase const* sa) {
  // Compares mivRawReactor(), not the entry's own address, because what is linked for a stream
  // adapter is its reactor adapter. Each match adds 1, so a double link would show as 2.
  int n = 0;
  for (auto const* r : listOf(e)) n += r->mivRawReactor() == sa;
  return n;
}

/// A reactor of the caller's own: linked at the tail.
struct Plain : Miv::Entity::NotifieeConst {};

// Needs the notifier set and registration switched on before the reactor counts as linked for
// these tests. The caller keeps the returned pointer for as long as it compares against it.
Ptr<Plain> plainOn(Ptr<Miv::Entity> const& e) {
  Ptr<Plain> p = new Plain;
  p->notifierIs(e);
  p->isRegisteredNotifieeIs(true);
  return p;
}

/// For each block type derived from FpgaBlock: its entity, and the base level's reactor adapter.
struct BlockCase {
  char const* name;
  Ptr<Miv::Entity> (*make)();
};

// Returns the block as a plain entity, so that instantiations for different block types fit the
// one function pointer type in BlockCase. B must be constructible from a name and an offset.
template <class B>
Ptr<Miv::Entity> makeBlock() {
  return Ptr<Miv::Entity>(new B(Miv::Name("b"), 0x40));
}

TEST(StreamAdapterFrameTest, OneReactorAdapterPerStreamAdapterIsLinkedTheMostDerivedAtTheHead) {
  BlockCase const cases[] = {
      {"SetClearGpoBlock", &makeBlock<Inventory::SetClearGpoBlock>},
      {"RegisterGpoBlock", &makeBlock<Inventory::RegisterGpoBlock>},
      {"UserFpgaStatusBlock", &makeBlock<Inventory::UserFpgaStatusBlock>},
      {"UserFpgaProgrammingBlock", &makeBlock<Inventory::UserFpgaProgrammingBlock>},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    Link link;
    Ptr<Miv::Entity> e = c.make();
    // Linked before the stream adapter is mounted: an adapter that joined at the tail would then
    // stand behind it, and the order check would fail.
    Ptr<Plain> plain = plainOn(e);
    Ptr<SaBase> sa = link.mount<SaBase>(e);
    // The class-qualified call selects FpgaBlock's own mivLevelAdapter() rather than that of a
    // derived level. This gives the base level's reactor adapter, which must exist yet stay out of
    // the list.
    auto const* base = static_cast<Inventory::FpgaBlock::MivNboAttrLogSa&>(*sa).Inventory::FpgaBlock::MivNboAttrLogSa::mivLevelAdapter();
    ASSERT_NE(base, nullptr);
    // Reads the list afresh at each call, so the same expectations hold for construction, a
    // repeated notifier and a switch off and on: two entries, the stream adapter's first and the
    // plain reactor second.
    auto check = [&](char const* when) {
      SCOPED_TRACE(when);
      auto list = listOf(*e);
      ASSERT_EQ(list.size(), 2u);
      EXPECT_EQ(list[0]->mivRawReactor(), sa.ptr()) << "the stream adapter's reactor adapter stands first";
      EXPECT_NE(list[0], base) << "the linked one is the most derived level's";
      EXPECT_EQ(list[1], plain.ptr());
      EXPECT_FALSE(base->mivLinked());
      EXPECT_FALSE(static_cast<Miv::Entity::NotifieeConst const&>(*sa).mivLinked()) << "the stream adapter itself is never linked";
    };
    check("after construction");
    // Taken after mounting and just before the repeated notifierIs(), so that a count taken twice
    // or dropped on the same entity would show.
    U32 const refs = e->references();
    sa->notifierIs(e);
    EXPECT_EQ(e->references(), refs) << "the same notifier again changes no count";
    check("after notifierIs with the same entity");
    sa->hasNotificationActiveIs(false);
    EXPECT_EQ(entriesOf(*e, sa.ptr()), 0) << "switched off, its reactor adapter leaves the list";
    sa->hasNotificationActiveIs(true);
    check("after switching off and on");
  }
  // The same rule for the types derived from Gpo. No plain reactor is added here, so the list
  // holds a single entry.
  for (bool registerGpo : {false, true}) {
    SCOPED_TRACE(registerGpo ? "RegisterGpo" : "SetClearGpo");
    Link link;
    // Both arms are wrapped in the entity pointer to give the conditional one common type.
    Ptr<Miv::Entity> e = registerGpo ? Ptr<Miv::Entity>(new Inventory::RegisterGpo(3)) : Ptr<Miv::Entity>(new Inventory::SetClearGpo(3));
    Ptr<SaBase> sa = link.mount<SaBase>(e);
    auto const* base = static_cast<Inventory::Gpo::MivNboAttrLogSa&>(*sa).Inventory::Gpo::MivNboAttrLogSa::mivLevelAdapter();
    auto list = listOf(*e);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->mivRawReactor(), sa.ptr());
    EXPECT_NE(list[0], base);
    EXPECT_FALSE(base->mivLinked());
  }
}

TEST(StreamAdapterFrameTest, TwoOutputsTheLaterAdapterFirstAndSwitchingOnLinksAtTheHeadAgain) {
  Link a, b;
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<Plain> plain = plainOn(fpga);
  Ptr<SaBase> first = a.mount<SaBase>(fpga);
  Ptr<SaBase> second = b.mount<SaBase>(fpga);
  // Maps each list entry to the reactor it stands for. A plain reactor stands for itself, which is
  // why plain.ptr() can be expected directly.
  auto heads = [&] {
    auto list = listOf(*fpga);
    std::vector<Miv::PtrInterface const*> raw;
    for (auto const* r : list) raw.push_back(r->mivRawReactor());
    return raw;
  };
  // The second adapter was mounted later and so stands in front of the first; the plain reactor,
  // though oldest, stays last.
  EXPECT_EQ(heads(), (std::vector<Miv::PtrInterface const*>{second.ptr(), first.ptr(), plain.ptr()}));
  first->hasNotificationActiveIs(false);
  EXPECT_EQ(heads(), (std::vector<Miv::PtrInterface const*>{second.ptr(), plain.ptr()}));
  first->hasNotificationActiveIs(true);
  // Position follows the latest linking, not the order of mounting: off and on again moves the
  // first adapter ahead of the second.
  EXPECT_EQ(heads(), (std::vector<Miv::PtrInterface const*>{first.ptr(), second.ptr(), plain.ptr()}))
      << "linked again at the head, not the tail";

  // Each output gets the change once, from its own adapter.
  fpga->pollIntervalIs(2.0);
  EXPECT_EQ(withId(a.out->written(), 264).size(), 1u);
  EXPECT_EQ(withId(b.out->written(), 264).size(), 1u);
  // Both adapters sit on the same entity, so the lookup has to tell them apart by their output.
  EXPECT_EQ(fpga->mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(a.out)), first);
  EXPECT_EQ(fpga->mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(b.out)), second);
}

TEST(StreamAdapterFrameTest, ZombieMarksSwitchTheReactorAdapterOffAndBackOn) {
  Link link;
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<SaBase> sa = link.mount<SaBase>(fpga);
  // The mark and the notification switch go together: marking also turns hasNotificationActive()
  // off and unlinks the reactor adapter.
  sa->mivDoZombieReactors(true);
  EXPECT_TRUE(sa->mivZombie());
  EXPECT_FALSE(sa->hasNotificationActive());
  EXPECT_EQ(entriesOf(*fpga, sa.ptr()), 0);
  fpga->pollIntervalIs(3.0);
  EXPECT_TRUE(withId(link.out->written(), 264).empty()) << "a marked adapter hears nothing";
  sa->mivDoZombieReactors(true);  // the state that holds: nothing
  EXPECT_EQ(entriesOf(*fpga, sa.ptr()), 0);

  sa->mivDoZombieReactors(false);
  EXPECT_FALSE(sa->mivZombie());
  EXPECT_EQ(entriesOf(*fpga, sa.ptr()), 1) << "unmarked, the reactor adapter is linked again";
  EXPECT_EQ(listOf(*fpga).front()->mivRawReactor(), sa.ptr());
  fpga->pollIntervalIs(4.0);
  // Just one message, for 4.0. The 3.0 set while the adapter was marked is not sent afterwards.
  EXPECT_EQ(withId(link.out->written(), 264).size(), 1u);
}

TEST(StreamAdapterFrameTest, AWeakAdapterLetsItsEntityGoAndThenDoesNothing) {
  for (bool weak : {false, true}) {
    SCOPED_TRACE(weak ? "weak" : "strong");
    Link link;
    Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
    Ptr<Inventory::UserFpga::MivNboAttrLogSa> sa =
        link.mount<Inventory::UserFpga::MivNboAttrLogSa>(fpga, Flag::enabled | (weak ? Flag::weak : 0));
    ASSERT_TRUE(sa);
    // Kept as a plain number while the entity is alive, for addressing a message to the adapter
    // later.
    U64 const id = sa->entityId().value();
    // Drops the test's own reference. The strong adapter still keeps the entity, so
    // mivNotifierEntity() is non-null for it and null for the weak one.
    fpga = nullptr;
    EXPECT_EQ(sa->mivNotifierEntity() == nullptr, weak);
    if (!weak) continue;
    // Whatever reaches the adapter of a dead entity returns at once.
    link.out->take();
    // The hooks are called directly, since a dead entity notifies nobody. The output was taken
    // just before, so the check for emptiness at the end speaks of these calls alone.
    sa->onPollInterval();
    sa->onResetGpo(Miv::String8("x"));
    EXPECT_TRUE(sa->mivHandleResetGpoSerializeColl());
    sa->mivOnInit();
    EXPECT_EQ(sa->handleAttrFlowOut(0), 0);
    sa->doSerializeOrphan();
    sa->mivInstantiateSerialize();
    // A received value for the dead entity must neither throw nor write, and must not leave
    // applyingReceivedChange set behind it.
    EXPECT_NO_THROW(link.receive(id, 264, Bytes().f64(1.0)));
    EXPECT_TRUE(link.out->written().empty());
    EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));
  }
}

TEST(StreamAdapterFrameTest, AnAdapterThatLosesItsLastReferenceInsideItsHookFinishesSafely) {
  Link link;
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<SaBase> sa = link.mount<SaBase>(fpga);
  // Copied now because the callback needs it while `sa` is being let go.
  Miv::EntityId const id = sa->entityId();
  // Once the message is out, the demultiplexer lets the adapter go and so does the test: the
  // hook that wrote holds the only count left.
  link.out->onClosed = [&] {
    // Later closings find `sa` already null and must not withdraw the adapter again.
    if (!sa) return;
    link.demuxer->reactorDel(id);
    sa = nullptr;
  };
  fpga->pollIntervalIs(9.0);
  // Proves that the callback ran inside the hook; otherwise the test would pass without having
  // tried the case.
  ASSERT_FALSE(sa);
  // The callback refers to locals of this test by reference, so it is removed before they go out
  // of scope.
  link.out->onClosed = nullptr;
  EXPECT_EQ(withId(link.out->written(), 264).size(), 1u);
  fpga->pollIntervalIs(10.0);
  // The output keeps what was written earlier, so a count still at 1 means that 10.0 produced no
  // message.
  EXPECT_EQ(withId(link.out->written(), 264).size(), 1u) << "the adapter is gone with its reactor adapter";
}

TEST(StreamAdapterFrameTest, AnAdapterMadeWhileAReceivedChangeIsAppliedEndsItsTransactionsAndLives) {
  Link link;
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  // Both entries below refer to this one gpo, so they differ only in name and in the mark.
  Ptr<Inventory::SetClearGpo> gpo = scgb->bitIs(0);
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  fpga->resetGpoIs("kept", gpo);
  fpga->resetGpoIs("gone", gpo);
  // Sets the mark on the entry itself, without deleting it through the entity, so that the entry
  // is still in the collection when the adapter is constructed.
  fpga->resetGpos().find(Miv::String8("gone"))->mivMarkedForDeletionIs(true);
  // Its constructor ends a transaction on each child attribute: the marked entry is swept, and
  // the deletion reaches the new adapter's own hook, which holds and lets go of a count on it.
  Ptr<SaBase> sa = fpga->mivNboAttrLogSaIs(Flag::enabled | Flag::applyingReceivedChange, 1, link.out, nullptr);
  ASSERT_TRUE(sa);
  // Checks the balance of the hook's hold and release during construction: a count left behind
  // would read 2 here.
  EXPECT_EQ(sa->references(), 1u) << "only the caller holds it";
  EXPECT_FALSE(fpga->resetGpo("gone"));
  EXPECT_EQ(fpga->resetGpo("kept"), gpo);
  EXPECT_EQ(entriesOf(*fpga, sa.ptr()), 1);
  EXPECT_TRUE(link.out->written().empty()) << "nothing of the sweep is sent";
  // The adapter was made directly on the entity and not through mount(), so the test assigns its
  // entity id before expecting a message.
  sa->doAssignEntityId();
  fpga->pollIntervalIs(4.0);
  EXPECT_EQ(withId(link.out->written(), 264).size(), 1u);
}

TEST(StreamAdapterFrameTest, TheEntityLooksUpMakesAndWithdrawsItsAdapters) {
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<Plain> plain = plainOn(fpga);
  Link link;
  Ptr<Miv::NboAttrLog::Out const> out(link.out);
  // The list is not empty here, so the lookup has to pass over an entry that is not a stream
  // adapter.
  EXPECT_FALSE(fpga->mivNboAttrLogSa(out)) << "a plain reactor is no stream adapter";
  EXPECT_FALSE(fpga->mivNboAttrLogSa(nullptr));
  EXPECT_FALSE(fpga->mivNboAttrLogSaForMsgChannel(nullptr));

  // Written out as a try block because the text of the exception is checked along with its type.
  try {
    fpga->mivNboAttrLogSaIs(Flag::enabled, 1, nullptr, nullptr);
    ADD_FAILURE() << "a null output is refused";
  } catch (Miv::RangeException const& e) {
    EXPECT_STREQ(e.what(), "null ValidPtr");
  }

  Ptr<SaBase> sa = fpga->mivNboAttrLogSaIs(Flag::enabled, 1, link.out, nullptr);
  EXPECT_EQ(fpga->mivNboAttrLogSa(out), sa);
  EXPECT_EQ(Ptr<SaBase const>(fpga->mivNboAttrLogSa(out)).ptr(), sa.ptr()) << "the const lookup gives the same";
  // Again with the same output: the same adapter; other bits replace its notification flags.
  sa->flagsSet(Flag::applyingReceivedChange);
  Ptr<Miv::MsgChannel::Constrainer::MivEntry> channel = new Miv::MsgChannel::Constrainer::MivEntry;
  // Asks again for the same output with other flags and a channel. The existing adapter comes
  // back, linked once: it takes over readOnlyCheck, keeps the bit set just before, and still has
  // no channel.
  Ptr<SaBase> again = fpga->mivNboAttrLogSaIs(Flag::enabled | Flag::readOnlyCheck, 7, link.out, channel.ptr());
  EXPECT_EQ(again, sa);
  EXPECT_EQ(entriesOf(*fpga, sa.ptr()), 1);
  EXPECT_TRUE(sa->flag(Flag::readOnlyCheck));
  EXPECT_TRUE(sa->flag(Flag::applyingReceivedChange)) << "a transient bit outside the mask stays";
  EXPECT_EQ(sa->msgChannel(), nullptr) << "the channel of a second call is ignored";
  sa->flagsClear(Flag::applyingReceivedChange);

  // A lookup with a null output gives an adapter that has none.
  Link other;
  Ptr<SaBase> second = other.mount<SaBase>(fpga);
  // Takes the output away from this adapter. The lookup with null, which found nothing at the
  // start of the test, now matches it.
  second->doRemountSelf(nullptr);
  EXPECT_EQ(fpga->mivNboAttrLogSa(nullptr), second);

  // Withdrawing through an output without a demultiplexer gives null and leaves the adapter.
  Ptr<Miv::NboAttrLog::Out> bare = new Miv::NboAttrLog::Out;
  // A directly created output has no demultiplexer, unlike the one in Link. The lookup after the
  // failed withdrawal shows that the adapter is still there.
  Ptr<SaBase> onBare = fpga->mivNboAttrLogSaIs(Flag::enabled, 1, bare, nullptr);
  EXPECT_FALSE(fpga->mivNboAttrLogSaDel(Ptr<Miv::NboAttrLog::Out const>(bare)));
  EXPECT_EQ(fpga->mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(bare)), onBare);

  // Withdrawing through the linked output takes the adapter out of the demultiplexer.
  sa->doAssignEntityId();
  Miv::EntityId const id = sa->entityId();
  // Makes sure the adapter is registered under its id first, so that finding nothing after the
  // withdrawal really means it was removed.
  ASSERT_EQ(link.demuxer->reactor(id), Ptr<Miv::StreamAdapter>(sa.ptr()));
  EXPECT_EQ(fpga->mivNboAttrLogSaDel(out), sa);
  EXPECT_FALSE(link.demuxer->reactor(id));
  onBare->doRemountSelf(nullptr);
}

TEST(StreamAdapterFrameTest, AnotherAdapterOnTheSameMessageChannelIsTheLaterOneAndNeverTheOneGiven) {
  Ptr<Miv::MsgChannel::Constrainer::MivEntry> channel = new Miv::MsgChannel::Constrainer::MivEntry;
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Link a, b, c;
  // Makes an adapter for the given output and channel and assigns its entity id. A null channel is
  // allowed and is used below for the adapter that belongs to none.
  auto on = [&](Link& l, Miv::PtrInterface* ch) {
    Ptr<SaBase> sa = fpga->mivNboAttrLogSaIs(Flag::enabled, 1, l.out, ch);
    sa->doAssignEntityId();
    return sa;
  };
  Ptr<SaBase> sa = on(a, channel.ptr());
  EXPECT_FALSE(fpga->mivNboAttrLogSaForMsgChannel(sa)) << "alone on its channel";
  Ptr<SaBase> sb = on(b, channel.ptr());
  Ptr<SaBase> sc = on(c, channel.ptr());
  // Later adapters are linked nearer the head, so the order is sc, sb, sa. The answer is the first
  // other adapter on the channel: sc when asked for sa, and sb when asked for sc, which passes
  // over itself.
  EXPECT_EQ(fpga->mivNboAttrLogSaForMsgChannel(sa), sc);
  EXPECT_EQ(fpga->mivNboAttrLogSaForMsgChannel(sc), sb);
  Link d;
  Ptr<SaBase> elsewhere = on(d, nullptr);
  // The newest adapter now stands at the head but has a null channel, so the search goes past it
  // and still ends at sc.
  EXPECT_EQ(fpga->mivNboAttrLogSaForMsgChannel(sa), sc) << "an adapter of another channel does not count";
}

}  // namespace
