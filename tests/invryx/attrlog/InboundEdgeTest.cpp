// What the FPGA-side adapters do with received messages: values and members applied through the
// entity's own operations with nothing sent back, refusals, bounded reads, collection
// transactions, sync-mode changes, and the type objects' child announcements.
#include <invryx/attrlog/RecordingOut.h>

#include <invryx/attrlog/fpga/InvFpgaBogon.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/SetClearGpo.h>
#include <invryx/attrlog/fpga/SetClearGpoBlock.h>
#include <invryx/attrlog/fpga/UserFpga.h>
#include <invryx/attrlog/fpga/UserFpgaStatusBlock.h>
#include <miv/types/MivAttr.h>
#include <miv/types/MivType.h>

namespace {

using namespace InvRyxTest;
using Miv::Ptr;
using SaBase = Miv::Entity::MivNboAttrLogSa;
using SA = Miv::StreamAdapter;

// Looks up the adapter the entity has for this link's recording output and makes none itself. An
// empty result therefore means the entity has no adapter on that output, which the announcement
// tests below rely on.
Ptr<SaBase> adapterOn(Link& link, Miv::Entity& e) {
  return e.mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(link.out));
}


TEST(InboundEdgeTest, AReceivedValueIsAppliedAndNothingGoesBack) {
  Link link;
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<SaBase> sa = link.adopt<SaBase>(fpga, 5);
  // Entity id 5 selects the adopted adapter and 264 is the poll interval, sent as one f64. The
  // setter's notification reaches the adapter's own hook, and the empty output below shows that
  // the echo mark stopped it from sending 4.5 back.
  link.receive(5, 264, Bytes().f64(4.5));
  EXPECT_EQ(fpga->pollInterval(), 4.5);
  EXPECT_TRUE(link.out->written().empty());
  EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));
  EXPECT_FALSE(sa->flowOut());

  // With an input given, the value read is dropped and the local one is sent instead.
  Ptr<Miv::NboAttrLog::In> given = new Miv::NboAttrLog::In;
  Bytes b;
  b.f64(8.0);
  given->messageIs(b.v.data(), b.v.size());
  // Called directly, not through the link, so that an input can be passed in. The 8.0 is read and
  // dropped, the interval stays 4.5, and the one message written carries that 4.5.
  sa->handleAttrDeserialization(264, 0, 0, given);
  EXPECT_EQ(fpga->pollInterval(), 4.5);
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].read().f64(), 4.5);
}

TEST(InboundEdgeTest, AReceivedMessageCountsTheReadsAndWritesOfTheEntitysOwnOperationsAndHooks) {
  Link link;
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  Ptr<Inventory::RegisterGpoBlock> rgb = new Inventory::RegisterGpoBlock("rg", 0x200);
  // Both bits get their adapters before any message is sent, because the payloads below name them
  // by id: 25 is the target of the reference and 21 that of the "core" entry.
  link.adopt<SaBase>(scgb->bitIs(1), 21);
  link.adopt<SaBase>(rgb->bitIs(2), 25);
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  link.adopt<SaBase>(fpga, 5);
  // The two numbers are the growth of the entity's counters over one message, not totals. A
  // negated attribute id, as in -261, removes the entry and carries its key alone.
  struct Case {
    char const* what;
    Miv::AttributeId aid;
    Bytes payload;
    U32 reads;
    U32 writes;
  };
  // The setter or get-or-create writes once; the adapter's own hook, reached by the notification,
  // reads as it would for a local change before it sees the echo mark.
  Case const cases[] = {
      {"a value: the hook stops before it reads", 264, Bytes().f64(2.5), 0, 1},
      {"a reference: the same", 266, Bytes().u64(25), 0, 1},
      {"a reference entry: the hook's lookup, then the entry's to clear its mark", 261,
       Bytes().str("core").u64(21), 2, 1},
      {"a reference entry removed: the hook's lookup", -261, Bytes().str("core"), 1, 1},
      {"a single child: the hook reads it to give its adapter the peer's id", 263,
       Bytes().str("status").u32(0x50).u64(9), 1, 1},
  };
  // The cases share one entity, so their order matters: the removal of "core" finds an entry only
  // because the case before it put one there.
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    U32 const reads = fpga->readCounter(), writes = fpga->writeCounter();
    link.receive(5, c.aid, c.payload);
    EXPECT_EQ(fpga->readCounter() - reads, c.reads);
    EXPECT_EQ(fpga->writeCounter() - writes, c.writes);
  }
  EXPECT_TRUE(link.out->written().empty());
}

TEST(InboundEdgeTest, RefusalsLeaveTheEntityAndTheEchoMarkAsTheyWere) {
  // The link starts with an output that is not writable. Together with the readOnlyProxy flag
  // given to the adapter, this is what makes the first two messages fail.
  Link link(false);
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  fpga->pollIntervalIs(1.0);
  Ptr<SaBase> sa = link.adopt<SaBase>(fpga, 5, Flag::enabled | Flag::readOnlyProxy);
  std::string const readOnly = "write-update from readonly proxy: fpga0 peerName: writer";
  EXPECT_EQ(raised([&] { link.receive(5, 264, Bytes().f64(4.5)); }), readOnly);
  EXPECT_EQ(raised([&] { link.marker(5, 261, SA::transactionBegin); }), readOnly)
      << "a transaction marker is an update too";
  // The refusal comes early enough that the demuxer holds no flow-in record for the entity, so a
  // refused update leaves no trace there either.
  EXPECT_FALSE(link.demuxer->flowIn(sa->entityId()));
  EXPECT_EQ(fpga->pollInterval(), 1.0);
  EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));

  // A message that arrives while one is being applied.
  link.out->writableIs(true);
  // The mark is set by hand to imitate a message still being applied. The output is writable by
  // now, so the same message gets past the read-only refusal, although readOnlyProxy was not
  // cleared, and stops at this later check. Without the clear that follows, the truncated messages
  // below would meet this refusal instead of the format check.
  sa->flagsSet(Flag::applyingReceivedChange);
  EXPECT_EQ(raised([&] { link.receive(5, 264, Bytes().f64(4.5)); }), "entity reactor is already active");
  EXPECT_EQ(fpga->pollInterval(), 1.0);
  sa->flagsClear(Flag::applyingReceivedChange);

  // A message that ends early: refused before anything is applied, the echo mark cleared.
  EXPECT_THROW(link.receive(5, 264, Bytes().u32(7)), Miv::AttrLogFormatException);
  // The name and offset are whole, but the id has four of its eight bytes. The adapter has to read
  // all parameters and the id before it creates the child, or a half-described status block would
  // remain.
  EXPECT_THROW(link.receive(5, 263, Bytes().str("status").u32(0x50).u32(9)), Miv::AttrLogFormatException);
  EXPECT_FALSE(fpga->statusBlock()) << "a child whose id is cut short is not made";
  EXPECT_EQ(fpga->pollInterval(), 1.0);
  EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));
  EXPECT_TRUE(link.out->written().empty());
}

TEST(InboundEdgeTest, IdsTheTypeDoesNotReceiveAreRefusedByTheRuntime) {
  Link link;
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<SaBase> sa = link.adopt<SaBase>(fpga, 5);
  // 264 and 266 are received in their positive form, but a plain value and a single reference have
  // no removal, so their negated ids are refused. Compare -261 above, which is accepted because
  // 261 is a collection.
  for (Miv::AttributeId aid : {265, -264, -266, 999}) {
    SCOPED_TRACE(aid);
    EXPECT_EQ(raised([&] { link.receive(5, aid, Bytes().u64(0)); }),
              "attribute " + std::to_string(aid) + " is not received by Inventory::UserFpga");
    EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));
  }
  // A reference-collection entry received with no target removes the entry. Its target's block
  // is mounted and not announced yet, so the local entry waits for its id and sends nothing.
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  // The reference entry needs a live target on this side. The bit is created before its block is
  // mounted and has no id of its own when the entry is set.
  Ptr<Inventory::SetClearGpo> core = scgb->bitIs(1);
  link.mount<SaBase>(scgb);
  fpga->resetGpoIs("core", core);
  // An id of 0 stands for no target. The entry "core" is erased, not kept with an empty reference.
  link.receive(5, 261, Bytes().str("core").u64(0));
  EXPECT_FALSE(fpga->resetGpos().find(Miv::String8("core")));
  EXPECT_TRUE(link.out->written().empty());
}

// The type object reads the constructor parameters from the stream in order, here the name and
// then a u32 offset, and returns an entity with no parent, no members and no adapter.
TEST(InboundEdgeTest, ATypeMakesItsEntityFromTheParametersAnOrphanRecordHolds) {
  Ptr<Miv::NboAttrLog::In> in = new Miv::NboAttrLog::In;
  Bytes b;
  b.str("sc").u32(0x40);
  in->messageIs(b.v.data(), b.v.size());
  Ptr<Miv::Entity> made = Inventory::SetClearGpoBlock::_fwkType()->newEntity(in, Flag::enabled | Flag::readOnlyProxy, 7, nullptr);
  auto block = Miv::ptr_cast<Inventory::SetClearGpoBlock>(made);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->name(), Miv::Name("sc"));
  EXPECT_EQ(block->offset(), 0x40u);
  EXPECT_FALSE(block->parent());
  EXPECT_TRUE(block->bits().empty());
  EXPECT_EQ(block->mivReactors().members, 0u) << "no adapter is made with it";
  // Nothing is left over: the string and the four offset bytes are all that the type reads, so any
  // data after the parameters would still be there for the caller.
  EXPECT_EQ(in->remaining(), 0u);
  // Parameters cut short are refused.
  Bytes cut;
  // The offset has two of its four bytes, so the read fails and no entity is returned.
  cut.str("sc").u16(0x40);
  in->messageIs(cut.v.data(), cut.v.size());
  EXPECT_THROW(Inventory::SetClearGpoBlock::_fwkType()->newEntity(in, 0, 1, nullptr), Miv::AttrLogFormatException);
}

TEST(InboundEdgeTest, AnUnknownEnumerationNumberIsCountedAndAppliedAsRead) {
  Link link;
  Ptr<Inventory::SetClearGpo> gpo = new Inventory::SetClearGpo(4);
  link.adopt<SaBase>(gpo, 5);
  link.receive(5, 258, Bytes().u32(1));
  EXPECT_EQ(gpo->activeType(), Inventory::ActiveType::activeLow);
  EXPECT_EQ(link.demuxer->unknownEnums(), 0u);
  // 7 matches no enumerator. The setter still receives the raw number, which is why the check
  // compares it as a U32, and the demuxer's count goes from 0 to 1. The known value 1 before it
  // left the count at 0.
  link.receive(5, 258, Bytes().u32(7));
  EXPECT_EQ(static_cast<U32>(gpo->activeType()), 7u);
  EXPECT_EQ(link.demuxer->unknownEnums(), 1u);
  EXPECT_TRUE(link.out->written().empty());
}

TEST(InboundEdgeTest, AMemberReceivedAgainIsKeptOrReplacedAsItsParametersAndIdSay) {
  Link link;
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  // Made before the block has an adapter, so this bit has no id yet. Holding it in a Ptr also
  // keeps the object alive after it is replaced, so the later inequality cannot be upset by a new
  // object at the same address.
  Ptr<Inventory::SetClearGpo> local = scgb->bitIs(5);
  link.adopt<SaBase>(scgb, 5);

  // The member this side holds, received for the first time: kept, and it takes the peer's id.
  link.receive(5, 386, Bytes().u32(5).u64(9));
  EXPECT_EQ(scgb->bit(5), local);
  Ptr<SaBase> member = adapterOn(link, *local);
  ASSERT_TRUE(member);
  EXPECT_EQ(member->entityId().value(), 9u);
  // The id must lead to the adapter from the demuxer's side as well, since later messages for
  // entity 9 are routed through that lookup.
  EXPECT_EQ(link.demuxer->reactor(Miv::EntityId::of(9)), Ptr<SA>(member.ptr()));

  // Received again under the same id: still the same member.
  link.receive(5, 386, Bytes().u32(5).u64(9));
  EXPECT_EQ(scgb->bit(5), local);

  // Received under another id: the peer made it anew, so a new member takes its place.
  EXPECT_NO_THROW(link.receive(5, 386, Bytes().u32(5).u64(13)));
  ASSERT_TRUE(scgb->bit(5));
  EXPECT_NE(scgb->bit(5), local);
  EXPECT_EQ(adapterOn(link, *scgb->bit(5))->entityId().value(), 13u);

  // A member whose parameters differ is replaced, and no error leaves the call.
  Ptr<Inventory::InvFpgaBogon> bogon = new Inventory::InvFpgaBogon("bogon");
  Ptr<Inventory::RegisterGpoBlock> old = bogon->dummyRegisterGpoBlockIs("rg", 0x200);
  link.adopt<SaBase>(bogon, 17);
  // The key "rg" matches but the offset is 0x210 where the local block has 0x200. The offset is a
  // constructor parameter here, so the block is made again and takes id 21.
  EXPECT_NO_THROW(link.receive(17, 259, Bytes().str("rg").u32(0x210).u64(21)));
  Ptr<Inventory::RegisterGpoBlock> now = bogon->dummyRegisterGpoBlock("rg");
  ASSERT_TRUE(now);
  EXPECT_NE(now, old);
  EXPECT_EQ(now->offset(), 0x210u);
  EXPECT_EQ(adapterOn(link, *now)->entityId().value(), 21u);

  // A single child: kept under the same id, made again under another.
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  link.adopt<SaBase>(fpga, 25);
  // Attribute ids belong to a type: 259 is the scratch block on this entity, while on the bogon
  // above it was a collection of blocks. The parameters stay the same in all three messages, so
  // only the id, 29 or 33, decides between keeping and replacing.
  link.receive(25, 259, Bytes().str("scratch").u32(0x40).u64(29));
  Ptr<Inventory::FpgaBlock> scratch = fpga->scratchBlock();
  ASSERT_TRUE(scratch);
  link.receive(25, 259, Bytes().str("scratch").u32(0x40).u64(29));
  EXPECT_EQ(fpga->scratchBlock(), scratch);
  link.receive(25, 259, Bytes().str("scratch").u32(0x40).u64(33));
  ASSERT_TRUE(fpga->scratchBlock());
  EXPECT_NE(fpga->scratchBlock(), scratch);
  EXPECT_EQ(adapterOn(link, *fpga->scratchBlock())->entityId().value(), 33u);
  EXPECT_TRUE(link.out->written().empty()) << "nothing of it goes back";
}

TEST(InboundEdgeTest, ACollectionTransactionDeletesWhatItDidNotCarry) {
  Link link;
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  Ptr<SaBase> sa = link.adopt<SaBase>(scgb, 5);
  // The id follows from the key, so key 1 gives 13, 2 gives 17 and 3 gives 21. A member sent twice
  // thus has the same id both times and is kept; a changing id would have it replaced and break
  // the identity checks below.
  auto member = [&](U32 key) { link.receive(5, 386, Bytes().u32(key).u64(4 * key + 9)); };
  auto bits = [&] {
    std::vector<U32> keys;
    for (auto it = scgb->bits().iteratorConst(); it; ++it) keys.push_back(it->bitpos());
    // Sorted so that the comparisons do not depend on the order in which the collection is walked.
    std::sort(keys.begin(), keys.end());
    return keys;
  };
  for (U32 k : {1u, 2u, 3u}) member(k);
  Ptr<Inventory::SetClearGpo> one = scgb->bit(1), three = scgb->bit(3);

  // An end without a begin sweeps nothing, not even a member this side made itself.
  sa->flagsSet(Flag::muted);
  // The adapter is muted around this call, so the new bit is not announced and the output stays
  // empty for the checks that follow.
  scgb->bitIs(20);  // never announced on this connection
  sa->flagsClear(Flag::muted);
  link.marker(5, 386, SA::transactionEnd);
  EXPECT_EQ(bits(), (std::vector<U32>{1, 2, 3, 20}));

  link.marker(5, 386, SA::transactionBegin);
  member(1);
  member(3);
  link.marker(5, 386, SA::transactionEnd);
  EXPECT_EQ(bits(), (std::vector<U32>{1, 3})) << "2 was not carried, 20 was never the peer's";
  EXPECT_EQ(scgb->bit(1), one);
  EXPECT_EQ(scgb->bit(3), three);
  EXPECT_TRUE(link.out->written().empty()) << "no deletion is sent back";
  EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));

  // A begin that no end closed is closed by the next pass: only what that pass carried stays.
  link.marker(5, 386, SA::transactionBegin);
  // Both members are carried in the first pass and only 1 in the second. Had the second begin kept
  // what the first pass received, 3 would survive the end.
  member(1);
  member(3);
  link.marker(5, 386, SA::transactionBegin);
  member(1);
  link.marker(5, 386, SA::transactionEnd);
  EXPECT_EQ(bits(), (std::vector<U32>{1}));

  EXPECT_TRUE(link.out->written().empty());
}

TEST(InboundEdgeTest, ASweepEndsWhileAReactorChangesTheCollectionItSweeps) {
  Link link;
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  link.adopt<SaBase>(scgb, 5);
  auto member = [&](U32 key) { link.receive(5, 386, Bytes().u32(key).u64(4 * key + 9)); };
  for (U32 k : {1u, 2u, 3u, 4u}) member(k);
  // Told of a removal, it makes the removed member again: a member that the peer never carried,
  // which every repeated walk finds once more.
  struct Meddler : Inventory::SetClearGpoBlock::NotifieeConst {
    // A plain pointer that holds no reference; the block is kept alive by the test's own Ptr.
    Inventory::SetClearGpoBlock* block = nullptr;
    int told = 0;
    // The call brings only the key, so the lookup is what tells a removal from an addition. The
    // check also stops the recursion: when the hook is told of the bit it has just made, it finds
    // it and does nothing.
    void onBit(U32 key) override {
      ++told;
      if (!block->bit(key)) block->bitIs(key);
    }
  };
  Ptr<Meddler> m = new Meddler;
  // Set before the registration, because the hook uses the pointer without testing it.
  m->block = scgb.ptr();
  m->notifierIs(scgb);
  m->isRegisteredNotifieeIs(true);

  // Only member 1 is carried, so 2, 3 and 4 are swept and the reactor puts each one back. A sweep
  // that repeated until nothing was left to delete would not end.
  link.marker(5, 386, SA::transactionBegin);
  member(1);
  link.marker(5, 386, SA::transactionEnd);
  EXPECT_TRUE(scgb->bit(1)) << "the member the pass carried stays";
  EXPECT_GT(m->told, 3) << "the walk was made again after it deleted";
  EXPECT_LT(m->told, 100) << "the repeated walks are bounded";
  EXPECT_TRUE(link.out->written().empty());
}

TEST(InboundEdgeTest, AReferenceCollectionTransactionSweepsMarkedEntries) {
  Link link;
  Ptr<Inventory::RegisterGpoBlock> rgb = new Inventory::RegisterGpoBlock("rg", 0x200);
  Ptr<Inventory::RegisterGpo> target = rgb->bitIs(1);
  link.adopt<SaBase>(target, 9);
  Ptr<Inventory::UserFpgaStatusBlock> status = new Inventory::UserFpgaStatusBlock("status", 0x50);
  // Both entries name the same target, so only the key can tell them apart in the sweep.
  status->statusGpoIs("a", target);
  status->statusGpoIs("b", target);
  link.adopt<SaBase>(status, 5);
  // Finds the entry itself, which bears the deletion mark, and not its target. It is looked up
  // anew each time because the sweep may have erased it.
  auto entry = [&](char const* k) { return status->statusGpos().find(Miv::String8(k)); };

  // Begin then abort: nothing deleted, the marks stay.
  link.marker(5, 386, SA::transactionBegin);
  link.marker(5, 386, SA::transactionAbort);
  ASSERT_TRUE(entry("a") && entry("b"));
  EXPECT_TRUE(entry("a")->mivMarkedForDeletion());
  // The entry received again loses its mark; the end deletes the other.
  link.receive(5, 386, Bytes().str("a").u64(9));
  EXPECT_FALSE(entry("a")->mivMarkedForDeletion());
  // Closes the transaction that the abort left open in effect: "b" still has its mark from the
  // begin and goes, while "a" lost its mark when it was received again.
  link.marker(5, 386, SA::transactionEnd);
  EXPECT_TRUE(entry("a"));
  EXPECT_FALSE(entry("b"));
  EXPECT_EQ(status->statusGpo("a"), target);
  EXPECT_TRUE(link.out->written().empty());
}

TEST(InboundEdgeTest, AMarkedObjectIsFreedAsAnyOther) {
  // Static because a local class cannot use the automatic variables of the function around it.
  static int freed = 0;
  struct Counted : Miv::PtrInterface {
    ~Counted() override { ++freed; }
  };
  Ptr<Counted> c = new Counted;
  c->mivMarkedForDeletionIs(true);
  EXPECT_EQ(c->references(), 1u) << "the mark is no reference";
  c = nullptr;
  EXPECT_EQ(freed, 1);
}

TEST(InboundEdgeTest, ASyncModeMessageBeginsAndEndsTheChildAttributesTransactions) {
  Link link;
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  Ptr<Inventory::SetClearGpo> gpo = scgb->bitIs(0);
  link.adopt<SaBase>(gpo, 21);
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  fpga->resetGpoIs("core", gpo);
  Ptr<SaBase> sa = link.adopt<SaBase>(fpga, 5);
  link.receive(5, 263, Bytes().str("status").u32(0x50).u64(9));
  ASSERT_TRUE(fpga->statusBlock());
  Ptr<SaBase> child = adapterOn(link, *fpga->statusBlock());
  ASSERT_TRUE(child);
  EXPECT_FALSE(child->flag(Flag::transactionMark));

  // Attribute 135 carries the sync mode: 2 starts the first pass and acts as a begin for the child
  // attributes. The mark sits in two places: on the entry for a reference collection, and on the
  // child's adapter for a single child.
  link.receive(5, 135, Bytes().u32(2));
  EXPECT_EQ(sa->syncMode(), SA::syncFirstPass);
  EXPECT_TRUE(child->flag(Flag::transactionMark)) << "the single child is marked";
  ASSERT_TRUE(fpga->resetGpos().find(Miv::String8("core")));
  EXPECT_TRUE(fpga->resetGpos().find(Miv::String8("core"))->mivMarkedForDeletion());
  EXPECT_FALSE(link.demuxer->flowIn(sa->entityId())) << "no flow-in record for a sync-mode change";
  EXPECT_FALSE(sa->flag(Flag::inSyncModeChange));
  EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));

  // The single child received again loses its mark; mode 1 ends: the unreceived entry goes.
  link.receive(5, 263, Bytes().str("status").u32(0x50).u64(9));
  EXPECT_FALSE(child->flag(Flag::transactionMark));
  // Mode 1 acts as the end. "core" was not received since the begin and is deleted, although its
  // target remains alive in the local block.
  link.receive(5, 135, Bytes().u32(1));
  EXPECT_EQ(sa->syncMode(), SA::syncLive);
  EXPECT_FALSE(fpga->resetGpos().find(Miv::String8("core")));
  EXPECT_TRUE(fpga->statusBlock()) << "an end leaves a single child in place";
  EXPECT_TRUE(link.out->written().empty());

  // An adapter whose id was not given by an announcing side takes no sync mode.
  Ptr<Inventory::UserFpga> other = new Inventory::UserFpga("fpga1");
  // The message is the one that entity 5 obeyed; only the id differs, 6 instead of 5, and the mode
  // stays at syncNone without an error.
  Ptr<SaBase> even = link.adopt<SaBase>(other, 6);
  link.receive(6, 135, Bytes().u32(2));
  EXPECT_EQ(even->syncMode(), SA::syncNone);
}

TEST(InboundEdgeTest, ABatchPrologueIsCheckedAgainstTheMessageBeforeAnythingIsApplied) {
  /// A prologue (length, skip offset, ids), its word, then a status block's insert.
  auto batch = [](U16 length, U16 skip, std::vector<S32> ids) {
    Bytes b;
    // The length counts the prologue itself: two u16 fields make 4 bytes and each id adds 4, so
    // two ids give 12 and one gives 8. A length of 6 leaves half an id, and a skip of 2 points
    // back into the 8 bytes.
    b.u16(length).u16(skip);
    for (S32 id : ids) b.u32(static_cast<U32>(id));
    b.u32(0).str("status").u32(0x50).u64(9);
    return b;
  };
  struct Case {
    char const* what;
    Bytes payload;
    bool applied;
  };
  Case const cases[] = {
      {"261 is not accepted, 263 is", batch(12, 0, {261, 263}), true},
      {"the length runs past the message", batch(200, 0, {263}), false},
      {"a length that is not a list of ids", batch(6, 0, {263}), false},
      {"a skip offset inside the prologue", batch(8, 2, {263}), false},
      {"a skip offset past the message", batch(8, 500, {263}), false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh link and entity for each case, so that a status block made by the accepted batch
    // cannot be mistaken for one made by a refused batch.
    Link link;
    Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
    Ptr<SaBase> sa = link.adopt<SaBase>(fpga, 5);
    if (c.applied) {
      EXPECT_NO_THROW(link.receive(5, 144, c.payload));
    } else {
      EXPECT_THROW(link.receive(5, 144, c.payload), Miv::AttrLogFormatException);
    }
    ASSERT_EQ(bool(fpga->statusBlock()), c.applied);
    if (c.applied) {
      EXPECT_EQ(fpga->statusBlock()->name(), Miv::Name("status"));
      EXPECT_EQ(adapterOn(link, *fpga->statusBlock())->entityId().value(), 9u);
    }
    EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));
  }
}

TEST(InboundEdgeTest, AChildReceivedByAnUnannouncedParentRewritesOnlyTheIdInsideTheMessage) {
  Link link;
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  link.adopt<SaBase>(fpga, 6);  // an id no announcing side gives out
  link.receive(6, 263, Bytes().str("status").u32(0x50).u64(9));
  ASSERT_TRUE(fpga->statusBlock());
  EXPECT_EQ(adapterOn(link, *fpga->statusBlock())->entityId().value(), 9u) << "the child takes the id it was sent";
  std::vector<U8> const& m = link.buffer;
  // Guards the subtraction below, which would wrap around on a shorter buffer because the size is
  // unsigned.
  ASSERT_GE(m.size(), 9u);
  EXPECT_EQ(m.back(), Miv::Wire::Token::payloadEnd) << "the closing token is out of the rewrite's reach";
  U64 rewritten = 0;
  // The id fills the eight bytes before the one-byte closing token, highest byte first. Seven zero
  // bytes and a 6 therefore add up to 6, where the message was sent with 9.
  for (std::size_t i = m.size() - 9; i < m.size() - 1; ++i) rewritten = (rewritten << 8) | m[i];
  EXPECT_EQ(rewritten, 6u) << "the message now names the parent's own id in the child's place";
}

TEST(InboundEdgeTest, ATypesChildAnnouncementDoesNothingWithoutAChildAParentOrItsAdapter) {
  Link link;
  Miv::MivType* type = Inventory::SetClearGpoBlock::_fwkType();
  Ptr<Miv::MivAttr const> bit = Miv::Ptr<Miv::MivAttr const>(type->attributeScope().attr(Miv::Name("bit")));
  Ptr<Miv::MivAttr const> offset = Miv::Ptr<Miv::MivAttr const>(type->attributeScope().attr(Miv::Name("offset")));
  ASSERT_TRUE(bit);
  Ptr<Inventory::SetClearGpoBlock> unmounted = new Inventory::SetClearGpoBlock("u", 0x10);
  Ptr<Inventory::SetClearGpo> ofUnmounted = unmounted->bitIs(1);
  Ptr<Inventory::SetClearGpo> orphan = new Inventory::SetClearGpo(2);
  Ptr<Inventory::RegisterGpo> wrongType = new Inventory::RegisterGpo(3);
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  Ptr<Inventory::SetClearGpo> member = scgb->bitIs(4);
  Ptr<SaBase> parent = link.mount<SaBase>(scgb);
  // Empties the record, so that whatever the mount wrote is not counted as an announcement.
  link.out->take();

  struct Case {
    char const* what;
    Ptr<Miv::MivAttr const> attr;
    Ptr<Miv::PtrInterface> child;
  };
  // Each row lacks one condition for an announcement, and the call must return without throwing or
  // writing.
  Case const nothing[] = {
      {"no child", bit, nullptr},
      {"a child of another type", bit, wrongType},
      {"a child without a parent", bit, orphan},
      {"a parent without an adapter on the output", bit, ofUnmounted},
      {"no attribute", nullptr, member},
      {"an attribute that is no child attribute", offset, member},
  };
  for (Case const& c : nothing) {
    SCOPED_TRACE(c.what);
    EXPECT_NO_THROW(type->childAttrLogIs(c.attr, c.child, link.out));
    EXPECT_TRUE(link.out->written().empty());
  }
  // The refused calls must not leave an adapter behind, since an adapter would make the child look
  // announced. The member gets one only from the valid call that follows.
  EXPECT_FALSE(adapterOn(link, *member));
  EXPECT_FALSE(adapterOn(link, *ofUnmounted));

  type->childAttrLogIs(bit, member, link.out);
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].h.attrId, 386);
  EXPECT_EQ(msgs[0].h.word, Miv::Wire::Word::childCreation);
  EXPECT_EQ(msgs[0].entity(), parent->entityId().value());
  Payload p = msgs[0].read();
  // The payload is the member's key, 4, followed by the id of the adapter that the announcement
  // has just given it.
  EXPECT_EQ(p.u32(), 4u);
  EXPECT_EQ(p.u64(), adapterOn(link, *member)->entityId().value());
}

TEST(InboundEdgeTest, ATypesChildAnnouncementTakesOnlyAChildThatTheAttributeHolds) {
  Link link;
  Miv::MivType* type = Inventory::UserFpga::_fwkType();
  auto attr = [&](char const* name) {
    return Ptr<Miv::MivAttr const>(type->attributeScope().attr(Miv::Name(name)));
  };
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  // Both blocks fit the type of the scratchBlock attribute, so a check of the type alone would let
  // the revision block pass as the scratch block. The type object has to compare the child with
  // what the attribute holds.
  fpga->scratchBlockIs("scratch", 0x40);
  fpga->revisionBlockIs("revision", 0x80);
  Ptr<SaBase> sa = link.mount<SaBase>(fpga);
  link.out->take();

  struct Case {
    char const* what;
    char const* attr;
    Ptr<Miv::PtrInterface> child;
  };
  Case const nothing[] = {
      {"a child of another type, held under another attribute", "errorBlock", fpga->scratchBlock()},
      {"a child of the attribute's type, held under another attribute", "scratchBlock", fpga->revisionBlock()},
  };
  for (Case const& c : nothing) {
    SCOPED_TRACE(c.what);
    EXPECT_NO_THROW(type->childAttrLogIs(attr(c.attr), c.child, link.out));
    EXPECT_TRUE(link.out->written().empty());
  }
  EXPECT_FALSE(adapterOn(link, *fpga->scratchBlock())) << "no adapter is made for a child it does not hold";
  EXPECT_FALSE(adapterOn(link, *fpga->revisionBlock()));

  // The same child that was refused under scratchBlock is accepted under the attribute that holds
  // it, which shows that the pairing was refused and not the block.
  type->childAttrLogIs(attr("revisionBlock"), fpga->revisionBlock(), link.out);
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].h.attrId, 262);
  EXPECT_EQ(msgs[0].entity(), sa->entityId().value());
  EXPECT_EQ(msgs[0].read().str(), "revision");
}

}  // namespace
