// What the FPGA-side adapters write: each message form's header and payload, the gate, deferral
// into the flow-out record and the drain, collection passes, retries and orphan records.
#include <invryx/attrlog/RecordingOut.h>

#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/attrlog/fpga/InvFpgaBogon.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/SetClearGpo.h>
#include <invryx/attrlog/fpga/SetClearGpoBlock.h>
#include <invryx/attrlog/fpga/UserFpga.h>
#include <invryx/attrlog/fpga/UserFpgaError.h>
#include <invryx/attrlog/fpga/UserFpgaStatusBlock.h>

namespace {

using namespace InvRyxTest;
using Miv::Ptr;
using SaBase = Miv::Entity::MivNboAttrLogSa;
using UserFpgaSa = Inventory::UserFpga::MivNboAttrLogSa;
using UserFpgaRecord = Inventory::UserFpga::MivNboAttrLogSa::FlowOut;
using ScgbSa = Inventory::SetClearGpoBlock::MivNboAttrLogSa;

/// The entity id that `e` has on `link`'s output.
U64 idOn(Link& link, Miv::Entity& e) {
  // The adapter is looked up by output, so one entity can have different ids on different links.
  // An entity without an adapter on this output gives 0, the same number that a null reference
  // carries in its payload.
  Ptr<SaBase> sa = e.mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(link.out));
  return sa ? sa->entityId().value() : 0;
}

// The fixed length and the last field are 0 in all the forms checked through here; the entity,
// attribute id, variable-length flag and word are what tell them apart. A removal shows as a
// negated attribute id, so the sign has to be part of the expected id.
void expectHeader(Msg const& m, U64 entity, Miv::AttributeId aid, U8 variableLength, U32 word) {
  EXPECT_EQ(m.entity(), entity);
  EXPECT_EQ(m.h.attrId, aid);
  EXPECT_EQ(m.h.variableLength, variableLength);
  EXPECT_EQ(m.h.fixedLength, 0u);
  EXPECT_EQ(m.h.word, word);
  EXPECT_EQ(m.h.last, 0);
}

TEST(OutboundEdgeTest, EachMessageFormHasItsHeaderAndPayload) {
  Link link;
  // A register output with an id on the output, as the target of references.
  Ptr<Inventory::RegisterGpoBlock> rgb = new Inventory::RegisterGpoBlock("rg", 0x200);
  Ptr<Inventory::RegisterGpo> target = rgb->bitIs(2);
  link.mount<SaBase>(target);
  U64 const t = idOn(link, *target);
  // Were this id 0, the check of a set reference could not be told from the check of a null one,
  // which expects 0.
  ASSERT_NE(t, 0u);

  Ptr<Inventory::UserFpgaError> err = new Inventory::UserFpgaError("err");
  U64 const e = link.mount<SaBase>(err)->entityId().value();
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  U64 const f = link.mount<SaBase>(fpga)->entityId().value();
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  U64 const s = link.mount<SaBase>(scgb)->entityId().value();
  Ptr<Inventory::UserFpgaStatusBlock> status = new Inventory::UserFpgaStatusBlock("status", 0x50);
  U64 const st = link.mount<SaBase>(status)->entityId().value();
  Ptr<Inventory::SetClearGpo> gpo = new Inventory::SetClearGpo(4);
  U64 const g = link.mount<SaBase>(gpo)->entityId().value();
  // Mounting may write messages of its own; taking them here leaves the recorder empty before the
  // cases start.
  link.out->take();

  struct Case {
    char const* what;
    std::function<void()> change;
    /// Checks the one message the change writes.
    std::function<void(Msg const&)> check;
  };
  // The cases run in this order on shared entities, and some need the state left by an earlier
  // one: the null reference follows the set one, the error block is cleared after it was made, and
  // both removals take away the member that the case before them added. Moving a case on its own
  // can leave it with nothing to change and so with no message.
  Case const cases[] = {
      {"a reference set: the target's id",
       [&] { err->errorResetIs(target); },
       [&](Msg const& m) {
         expectHeader(m, e, 258, 1, 0);
         Payload p = m.read();
         EXPECT_EQ(p.u64(), t);
         EXPECT_TRUE(p.done());
       }},
      {"a reference set to null: 258, flag 1, the id 0",
       [&] { err->errorResetIs(nullptr); },
       [&](Msg const& m) {
         expectHeader(m, e, 258, 1, 0);
         Payload p = m.read();
         EXPECT_EQ(p.u64(), 0u);
         EXPECT_TRUE(p.done());
       }},
      {"a double: 264, flag 1, length 0, then the value",
       [&] { fpga->pollIntervalIs(2.5); },
       [&](Msg const& m) {
         expectHeader(m, f, 264, 1, 0);
         Payload p = m.read();
         EXPECT_EQ(p.f64(), 2.5);
         EXPECT_TRUE(p.done());
       }},
      {"a single child set: its creation record, name and offset then its id",
       [&] { fpga->scratchBlockIs("scratch", 0x40); },
       [&](Msg const& m) {
         expectHeader(m, f, 259, 1, Miv::Wire::Word::childCreation);
         Payload p = m.read();
         EXPECT_EQ(p.str(), "scratch");
         EXPECT_EQ(p.u32(), 0x40u);
         // The change itself gives the child its adapter and id, so the expected id can be looked
         // up only now, in the check, and not before the table is built.
         EXPECT_EQ(p.u64(), idOn(link, *fpga->scratchBlock()));
         EXPECT_TRUE(p.done());
       }},
      {"the error block's creation record carries the name only",
       [&] { fpga->errorBlockIs("err"); },
       [&](Msg const& m) {
         expectHeader(m, f, 258, 1, Miv::Wire::Word::childCreation);
         Payload p = m.read();
         EXPECT_EQ(p.str(), "err");
         EXPECT_EQ(p.u64(), idOn(link, *fpga->errorBlock()));
         EXPECT_TRUE(p.done());
       }},
      {"a single child cleared: -258, flag 0, nothing between the tokens",
       [&] { fpga->errorBlockDel(); },
       [&](Msg const& m) {
         expectHeader(m, f, -258, 0, 0);
         EXPECT_TRUE(m.payload.empty());
       }},
      {"a reference-collection member: the key, then the target's id",
       [&] { status->statusGpoIs("ready", target); },
       [&](Msg const& m) {
         expectHeader(m, st, 386, 1, 0);
         Payload p = m.read();
         EXPECT_EQ(p.str(), "ready");
         EXPECT_EQ(p.u64(), t);
         EXPECT_TRUE(p.done());
       }},
      {"a reference-collection member removed: the negated id and the key alone",
       [&] { status->statusGpoDel("ready"); },
       [&](Msg const& m) {
         expectHeader(m, st, -386, 1, 0);
         Payload p = m.read();
         EXPECT_EQ(p.str(), "ready");
         EXPECT_TRUE(p.done());
       }},
      {"an owned member added: word 151, its bit position, its id",
       [&] { scgb->bitIs(7); },
       [&](Msg const& m) {
         expectHeader(m, s, 386, 1, Miv::Wire::Word::childCreation);
         Payload p = m.read();
         EXPECT_EQ(p.u32(), 7u);
         EXPECT_EQ(p.u64(), idOn(link, *scgb->bit(7)));
         EXPECT_TRUE(p.done());
       }},
      {"an owned member removed: -386 and the key",
       [&] { scgb->bitDel(7); },
       [&](Msg const& m) {
         expectHeader(m, s, -386, 1, 0);
         Payload p = m.read();
         EXPECT_EQ(p.u32(), 7u);
         EXPECT_TRUE(p.done());
       }},
      {"an enumeration: its number",
       [&] { gpo->activeTypeIs(Inventory::ActiveType::activeLow); },
       [&](Msg const& m) {
         expectHeader(m, g, 258, 1, 0);
         Payload p = m.read();
         EXPECT_EQ(p.u32(), 1u);
         EXPECT_TRUE(p.done());
       }},
  };
  // Each round empties the recorder, makes one change and demands exactly one message. The size is
  // an ASSERT because the check reads the first element, which would not exist if nothing had been
  // written.
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    link.out->take();
    c.change();
    auto msgs = link.out->written();
    ASSERT_EQ(msgs.size(), 1u);
    c.check(msgs[0]);
  }
  // What travels in creation records only, or not at all, has no change message.
  link.out->take();
  Ptr<Fru::Gpo> fru = new Fru::Gpo("fru");
  gpo->fruGpoIs(fru);
  EXPECT_TRUE(link.out->written().empty()) << "a reference to an entity that has no attribute log stays local";
}

TEST(OutboundEdgeTest, OrphanRecordsNameTheTypesTheParametersAndTheId) {
  Link link;
  Ptr<Inventory::SetClearGpo> gpo = new Inventory::SetClearGpo(5);
  Ptr<SaBase> sa = link.mount<SaBase>(gpo);
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  // The poll interval and the scratch block are set so that their absence from the record means
  // something: the payload must go from the name straight to section 4.
  fpga->pollIntervalIs(3.0);
  fpga->scratchBlockIs("scratch", 0x40);
  Ptr<SaBase> fsa = link.mount<SaBase>(fpga);
  link.out->take();
  sa->doSerializeOrphan();
  fsa->doSerializeOrphan();
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 2u);
  // Both records are addressed to entity 1 with attribute 136, not to the entity they announce;
  // that entity's own id comes at the end of the payload, in section 4. Section 1 lists type
  // names, two for the SetClearGpo (its own, then Inventory::Gpo) and one for the UserFpga, and
  // section 3 holds the construction parameters.
  for (Msg const& m : msgs) expectHeader(m, 1, 136, 1, 0);

  Payload p = msgs[0].read();
  EXPECT_EQ(p.section(), 1);
  EXPECT_EQ(p.typeName(), "Inventory::SetClearGpo");
  EXPECT_EQ(p.typeName(), "Inventory::Gpo");
  EXPECT_EQ(p.section(), 3);
  EXPECT_EQ(p.u32(), 5u);
  EXPECT_EQ(p.section(), 4);
  EXPECT_EQ(p.u64(), sa->entityId().value());
  EXPECT_TRUE(p.done());

  Payload q = msgs[1].read();
  EXPECT_EQ(q.section(), 1);
  EXPECT_EQ(q.typeName(), "Inventory::UserFpga");
  EXPECT_EQ(q.section(), 3);
  EXPECT_EQ(q.str(), "fpga0") << "the name only: no child, no value";
  EXPECT_EQ(q.section(), 4);
  EXPECT_EQ(q.u64(), fsa->entityId().value());
  EXPECT_TRUE(q.done());
}

TEST(OutboundEdgeTest, AnIdThePeerTookIsPassedOverWhenThisSideGivesOneOut) {
  Link link(false);
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<SaBase> sa = link.mount<SaBase>(fpga);
  // The peer, read-only as it is, announces an entity of its own under the id this side would
  // give out next.
  U64 const next = sa->entityId().value() + Miv::Wire::entityIdStep;
  std::string const type = "Inventory::UserFpgaError";
  // The record is put together by hand in the layout that the orphan test above reads: section 1
  // with a length byte and the type name, section 3 with the name, section 4 with the id. The
  // receiving side must accept it and bind the id, which the ASSERT below confirms before the
  // collision is tried.
  Bytes orphan;
  orphan.u8(Miv::Wire::sectionMark).u8(1).u8(static_cast<U8>(type.size()));
  for (char c : type) orphan.u8(static_cast<U8>(c));
  orphan.u8(Miv::Wire::sectionMark).u8(3).str("theirs").u8(Miv::Wire::sectionMark).u8(4).u64(next);
  link.receive(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan, orphan);
  ASSERT_TRUE(link.demuxer->reactor(Miv::EntityId::of(next)));
  link.out->take();

  fpga->errorBlockIs("err");
  auto msgs = withId(link.out->written(), 258);
  ASSERT_EQ(msgs.size(), 1u) << "the child is announced all the same";
  U64 const child = idOn(link, *fpga->errorBlock());
  // If the user FPGA has id n, the peer holds n + step, so the child has to get n + 2 * step. The
  // payload is compared with the same number, as the peer would otherwise bind the child to an id
  // that is already in use.
  EXPECT_EQ(child, next + Miv::Wire::entityIdStep);
  Payload p = msgs[0].read();
  EXPECT_EQ(p.str(), "err");
  EXPECT_EQ(p.u64(), child);
  EXPECT_EQ(sa->mivHookErrors(), 0u);
}

TEST(OutboundEdgeTest, TheGateTestsItsBitsInOrder) {
  // One row is a set of adapter flags plus the state of the connection, followed by what the hook
  // must do with them. A change that is not sent is either dropped or deferred, and recorded tells
  // the two apart.
  struct Case {
    char const* what;
    U32 set;
    bool writable;
    bool room;
    bool sent;
    bool recorded;  ///< a flow-out record was made for the deferral
    bool echoAfter;  ///< flag 0x10 after the hook
  };
  U32 const on = Flag::enabled;
  // Rows that combine flags show which test comes first. The sync-mode row also carries the echo
  // mark and keeps it, so the sync-mode test returns before the mark is looked at; with the echo
  // mark alone the hook clears it. Among the runtimeDecides rows without room, the one that also
  // has handlingScheduledFlowOut sends, and the one without it defers.
  Case const cases[] = {
      {"plain", on, true, true, true, false, false},
      {"sync-mode change: nothing at all, the echo mark untouched", on | Flag::inSyncModeChange | Flag::applyingReceivedChange, true, true, false, false, true},
      {"echo mark: nothing sent, the mark consumed", on | Flag::applyingReceivedChange, true, true, false, false, false},
      {"muted", on | Flag::muted, true, true, false, false, false},
      {"transaction mark", on | Flag::transactionMark, true, true, false, false, false},
      {"not enabled", 0, true, true, false, false, false},
      {"read-only check on a writable connection", on | Flag::readOnlyCheck, true, true, true, false, false},
      {"no room: deferred", on, true, false, false, true, false},
      {"the runtime decides, the drain runs: sent without room", on | Flag::runtimeDecides | Flag::handlingScheduledFlowOut, true, false, true, false, false},
      {"the runtime decides to defer anyway", on | Flag::runtimeDecides | Flag::deferAnyway, true, true, false, true, false},
      {"the runtime decides, no room", on | Flag::runtimeDecides, true, false, false, true, false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Link link(c.writable);
    link.out->room = c.room;
    Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
    Ptr<UserFpgaSa> sa = link.mount<UserFpgaSa>(fpga);
    // Mounting sets flags of its own, so they are all cleared before the row's flags go in.
    // Otherwise the row with no flags would still run with the adapter enabled.
    sa->flagsClear(~0u);
    sa->flagsSet(c.set);
    link.out->take();
    // The hook is called directly instead of through the setter, so it runs exactly once and with
    // exactly the flags set above.
    sa->onPollInterval();
    EXPECT_EQ(withId(link.out->written(), 264).size(), c.sent ? 1u : 0u);
    EXPECT_EQ(bool(sa->flowOut()), c.recorded);
    if (c.recorded) {
      EXPECT_EQ(sa->flowOut()->startId(), 0x7fffffff) << "a record made for a deferral holds nothing else";
      EXPECT_TRUE(sa->flowOut()->hasDirtyAttributes());
    }
    EXPECT_EQ(sa->flag(Flag::applyingReceivedChange), c.echoAfter);
  }
  // A read-only mount refuses a local change before anything is written.
  Link readOnly(false);
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<UserFpgaSa> sa = readOnly.mount<UserFpgaSa>(fpga, Flag::enabled | Flag::readOnlyCheck);
  readOnly.out->take();
  EXPECT_THROW(sa->onPollInterval(), Miv::ReadOnlyException);
  EXPECT_TRUE(readOnly.out->written().empty());
  EXPECT_FALSE(readOnly.out->messageOpen());
}

TEST(OutboundEdgeTest, TheRecordsStartIdSelectsWhatIsPending) {
  Link link;
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<UserFpgaSa> sa = link.mount<UserFpgaSa>(fpga);
  // Makes a record for the given start id and returns its pending bits. The record is not
  // installed in the adapter, which would take mivFlowOutIs(), so the calls below do not affect
  // one another.
  auto word = [&](Miv::AttributeId start) {
    Ptr<UserFpgaRecord> r = Miv::ptr_cast<UserFpgaRecord>(sa->flowOutIs(link.out, Miv::ConnectDesc(), false, start));
    EXPECT_TRUE(r);
    return r ? r->mivDirtyBitSet0().word() : 0u;
  };
  // Bits 1 to 3: the three first blocks; 4: resetGpo has synced; 5 to 8: the rest.
  EXPECT_EQ(word(262), (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8));
  EXPECT_EQ(word(0), (1u << 1) | (1u << 2) | (1u << 3) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8));
  EXPECT_EQ(word(0x7fffffff), 1u << 4);
  // With the highest start id the word is not 0, since bit 4 is set, yet nothing is pending. A
  // test of the word against 0 would give the wrong answer. The pending abort then makes the
  // record dirty without one of the type's own attributes being due.
  Ptr<Miv::NboAttrLog::FlowOut> none = sa->flowOutIs(link.out, Miv::ConnectDesc(), false, 0x7fffffff);
  EXPECT_FALSE(none->hasDirtyAttributes());
  none->pendingAbortIs(261);
  EXPECT_TRUE(none->hasDirtyAttributes()) << "the runtime's part answers too";
}

TEST(OutboundEdgeTest, TheDrainResumesWhereItWasToldAndReturnsWhereToResume) {
  Link link;
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<UserFpgaSa> sa = link.mount<UserFpgaSa>(fpga);
  EXPECT_EQ(sa->handleAttrFlowOut(0), 0) << "no record: nothing to drain";
  EXPECT_EQ(sa->handleAttrFlowOut(264), 0);
  EXPECT_TRUE(link.out->written().empty());

  // flowOutIs() only makes the record; mivFlowOutIs() installs it as the one the drain works on. A
  // start id of 0 makes all the attributes pending, so a drain that wrongly began at the front
  // would write far more than the abort.
  sa->mivFlowOutIs(sa->flowOutIs(link.out, Miv::ConnectDesc(), false, 0));
  sa->flowOut()->pendingAbortIs(261);
  link.out->take();
  for (Miv::AttributeId id : {265, 300}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(sa->handleAttrFlowOut(id), 0) << "an id past the type's own: the aborts only";
  }
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 1u) << "the pending abort goes once";
  EXPECT_TRUE(msgs[0].isMarker());
  EXPECT_EQ(msgs[0].h.attrId, 261);
  EXPECT_EQ(msgs[0].markerType(), Miv::StreamAdapter::transactionAbort);
  EXPECT_EQ(sa->flowOut()->mivDirtyBitSet0().word() & (1u << 7), 1u << 7) << "pollInterval still pending";

  // After a value the next id is returned, pending or not; after the last one, 0.
  link.out->take();
  // Room for one message lets the poll interval out, and the drain answers 266, the id to resume
  // at, as the type has no attribute 265. The call with 266 then returns 0 even without room,
  // because no later attribute is left to name.
  link.out->roomFor(1);
  EXPECT_EQ(sa->handleAttrFlowOut(264), 266);
  EXPECT_EQ(withId(link.out->written(), 264).size(), 1u);
  link.out->room = false;
  EXPECT_EQ(sa->handleAttrFlowOut(266), 0) << "the last attribute returns 0 without asking for room";
  EXPECT_FALSE(sa->flag(Flag::handlingScheduledFlowOut)) << "the drain's bit is put back";

  // A type on FpgaBlock's record: the base drain first; without room, its own first id.
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  Ptr<ScgbSa> bsa = link.mount<ScgbSa>(scgb);
  // The record for this type has two words: the first belongs to the base block's attributes and
  // the second to the bits collection, whose synced flag is checked at the end.
  bsa->mivFlowOutIs(bsa->flowOutIs(link.out, Miv::ConnectDesc(), false, 0));
  link.out->room = false;
  EXPECT_EQ(bsa->handleAttrFlowOut(0), 386);
  link.out->room = true;
  // roomFor(1) above left its limit in roomUntil, so turning room back on is not enough; the
  // largest U64 lifts the limit.
  link.out->roomUntil = ~U64(0);
  link.out->take();
  EXPECT_EQ(bsa->handleAttrFlowOut(0), 0);
  auto markers = link.out->written();
  ASSERT_EQ(markers.size(), 2u) << "an empty collection: begin, then end";
  EXPECT_EQ(markers[0].markerType(), Miv::StreamAdapter::transactionBegin);
  EXPECT_EQ(markers[1].markerType(), Miv::StreamAdapter::transactionEnd);
  for (Msg const& m : markers) {
    EXPECT_EQ(m.h.attrId, 386);
    EXPECT_EQ(m.entity(), bsa->entityId().value());
  }
  // Even an empty collection needs its begin and end to count as synced: without them the peer
  // would not learn that members it may still hold are gone. Once the end is out, the flag is set
  // and the record has nothing pending.
  EXPECT_TRUE(bsa->flowOut()->mivDirtyBitSet1().word() & 1u) << "has synced";
  EXPECT_FALSE(bsa->flowOut()->hasDirtyAttributes());
}

/// The members written as creation records, by key, in order.
std::vector<U32> createdBits(std::vector<Msg> const& msgs) {
  // Reads the key as a U32, so this suits the bits of a GPO block only. The status block also uses
  // 386 but has string keys. The word test leaves out markers, and removals carry -386.
  std::vector<U32> keys;
  for (Msg const& m : msgs)
    if (m.h.attrId == 386 && m.h.word == Miv::Wire::Word::childCreation) keys.push_back(m.read().u32());
  return keys;
}

// Returns the raw type bytes in the order written. Later checks compare them with 0 for a begin
// and 2 for an end.
std::vector<U8> markerTypes(std::vector<Msg> const& msgs) {
  std::vector<U8> types;
  for (Msg const& m : msgs)
    if (m.isMarker()) types.push_back(m.markerType());
  return types;
}

TEST(OutboundEdgeTest, APausedPassResumesAtItsBookmarkWithoutASecondBegin) {
  for (bool removeNext : {false, true}) {
    SCOPED_TRACE(removeNext ? "the bookmarked member removed meanwhile" : "unchanged");
    Link link;
    Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
    for (U32 b = 0; b < 8; ++b) scgb->bitIs(b);
    Ptr<ScgbSa> sa = link.mount<ScgbSa>(scgb);
    sa->mivFlowOutIs(sa->flowOutIs(link.out, Miv::ConnectDesc(), false, 0));
    link.out->take();
    link.out->roomFor(3);  // the begin marker and two members
    // The call returns the collection's own id instead of the next one, so the following drain
    // enters the same collection again and finds the bookmark there.
    EXPECT_EQ(sa->handleAttrFlowOut(386), 386) << "an unfinished collection resumes at itself";
    auto first = link.out->written();
    EXPECT_EQ(markerTypes(first), std::vector<U8>{Miv::StreamAdapter::transactionBegin});
    std::vector<U32> sent = createdBits(first);
    ASSERT_EQ(sent.size(), 2u);
    auto* mark = sa->flowOut()->bookmark();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->collection, 386) << "the bookmark names its collection";

    // The order is read from the collection itself, so the test does not assume that bits are
    // walked by position. Two members have gone out, which makes order[2] the one the bookmark
    // stands at. The list is taken before the removal, while that member is still in it.
    std::vector<U32> order;  // the walk order
    for (auto it = scgb->bits().iteratorConst(); it; ++it) order.push_back(it->bitpos());
    U32 const next = order[2];
    link.out->take();
    link.out->roomUntil = ~U64(0);
    if (removeNext) {
      // The removal is written at once, although the member was never announced to the peer. The
      // bookmark stood at this member, so the pass must be able to go on from the one after it.
      scgb->bitDel(next);
      auto del = link.out->written();
      ASSERT_EQ(del.size(), 1u);
      EXPECT_EQ(del[0].h.attrId, -386);
      link.out->take();
    }
    EXPECT_EQ(sa->handleAttrFlowOut(386), 0);
    auto rest = link.out->written();
    EXPECT_EQ(markerTypes(rest), std::vector<U8>{Miv::StreamAdapter::transactionEnd}) << "no second begin";
    // Of eight members two are sent, so six are left, or five when the bookmarked one was removed.
    // The exact list catches both a member sent twice and one skipped over the pause.
    std::vector<U32> expected(order.begin() + 2, order.end());
    if (removeNext) expected.erase(expected.begin());
    EXPECT_EQ(createdBits(rest), expected);
    EXPECT_EQ(sa->flowOut()->bookmark(), nullptr);
  }
}

TEST(OutboundEdgeTest, ABookmarkIsFreedWithItsRecordAndIsNoOtherCollectionsBookmark) {
  Link link;
  Ptr<Inventory::InvFpgaBogon> bogon = new Inventory::InvFpgaBogon("bogon");
  for (char c : std::string("abcd")) bogon->dummySetClearGpoBlockIs(Miv::Name(std::string(1, c)), 0x10);
  bogon->dummyRegisterGpoBlockIs("r", 0x20);
  using BogonSa = Inventory::InvFpgaBogon::MivNboAttrLogSa;
  Ptr<BogonSa> sa = link.mount<BogonSa>(bogon);
  sa->mivFlowOutIs(sa->flowOutIs(link.out, Miv::ConnectDesc(), false, 0));
  link.out->take();
  // Two messages cannot hold a begin, four blocks and an end, so the pass over 258 has to stop
  // part-way and leave a bookmark.
  link.out->roomFor(2);
  EXPECT_EQ(sa->handleAttrFlowOut(258), 258);
  ASSERT_NE(sa->flowOut()->bookmark(), nullptr);
  EXPECT_EQ(sa->flowOut()->bookmark()->collection, 258);

  // The other collection's pass starts over with its own begin, freeing the stranger's mark.
  link.out->take();
  link.out->roomUntil = ~U64(0);
  // The record has room for one bookmark, so this pass finds the one left by 258. Were it taken as
  // its own, the pass would start without a begin, or at a position in the wrong collection.
  EXPECT_EQ(sa->handleAttrFlowOut(259), 0);
  auto msgs = link.out->written();
  ASSERT_FALSE(msgs.empty());
  EXPECT_EQ(msgs[0].h.attrId, 259);
  EXPECT_EQ(msgs[0].markerType(), Miv::StreamAdapter::transactionBegin);

  // A record given up while paused frees its bookmark.
  link.out->take();
  link.out->roomFor(2);
  // The test keeps its own reference to the record, so the record outlives mivFlowOutDone() and
  // its bookmark can still be examined after the adapter has let go of it.
  Ptr<Miv::NboAttrLog::FlowOut> record = sa->flowOut();
  record->attrIdIs(0);
  EXPECT_EQ(sa->handleAttrFlowOut(258), 258);
  ASSERT_NE(record->bookmark(), nullptr);
  sa->mivFlowOutDone();
  EXPECT_FALSE(sa->flowOut());
  EXPECT_EQ(record->bookmark(), nullptr);
  sa->freeResyncState(record);  // nothing left to free
  EXPECT_EQ(record->bookmark(), nullptr);
}

TEST(OutboundEdgeTest, AReferenceWithoutATargetIdWaitsWhileEverythingElseGoesOut) {
  Link link;
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  Ptr<Inventory::SetClearGpo> known = scgb->bitIs(0);
  Ptr<Inventory::SetClearGpo> unknown = scgb->bitIs(1);  // no adapter on the output yet
  link.mount<SaBase>(known);
  Ptr<Inventory::RegisterGpoBlock> rgb = new Inventory::RegisterGpoBlock("rg", 0x200);
  Ptr<Inventory::RegisterGpo> pcie = rgb->bitIs(3);
  // The targets' blocks are mounted and their passes have not gone: their bits are being
  // announced, so what names them waits.
  link.mount<SaBase>(scgb);
  link.mount<SaBase>(rgb);
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  // The user FPGA has two members in one collection, a child, a plain value and a single
  // reference. Two of these name bits without an id, "later" and pcieAccess, and they must hold up
  // nothing but themselves and the end of the collection.
  fpga->resetGpoIs("later", unknown);
  fpga->resetGpoIs("now", known);
  fpga->revisionBlockIs("rev", 0x60);
  fpga->pollIntervalIs(2.0);
  fpga->pcieAccessGpoIs(pcie);
  Ptr<UserFpgaSa> sa = link.mount<UserFpgaSa>(fpga);
  sa->mivOnInit();
  link.out->take();
  link.out->drain();
  auto first = link.out->written();
  // What can be sent is sent: the begin, "now", the revision block, the poll interval. The end
  // waits for "later": the peer would delete at the end what the pass did not carry.
  std::vector<std::string> keys;
  // Markers share the collection's id but carry no key, so they are skipped before the payload is
  // read as a string.
  for (Msg const& m : withId(first, 261))
    if (!m.isMarker()) keys.push_back(m.read().str());
  EXPECT_EQ(keys, std::vector<std::string>{"now"});
  EXPECT_EQ(markerTypes(withId(first, 261)), (std::vector<U8>{0}));
  EXPECT_EQ(withId(first, 262).size(), 1u);
  EXPECT_EQ(withId(first, 264).size(), 1u);
  EXPECT_TRUE(withId(first, 266).empty());
  ASSERT_TRUE(sa->flowOut());
  EXPECT_TRUE(sa->flowOut()->hasDirtyAttributes()) << "the stuck key and reference stay pending";
  // The output keeps two groups apart: adapters that can go on once there is room, and adapters
  // that wait for an id. This one has moved to the second, so drained() holds although the record
  // is still dirty; a loop that runs until drained() would otherwise never end here.
  EXPECT_TRUE(link.out->drained()) << "the adapter waits for an id, not for room";
  EXPECT_EQ(link.out->waiting(), 1u);
  EXPECT_EQ(link.out->firstPasses(), 0u) << "nothing is announced on its own";

  // Announcing the targets lets the rest go.
  link.out->take();
  // Giving the two bits an adapter and an id is all that the waiting adapter needs. What these
  // mounts write is taken away, so the next drain shows only what had been held back.
  link.mount<SaBase>(unknown);
  link.mount<SaBase>(pcie);
  link.out->take();
  link.out->drain();
  auto second = link.out->written();
  auto later = withId(second, 261);
  // No second begin is expected: the pass opened in the first drain is still open and closes here
  // with its end.
  ASSERT_EQ(later.size(), 2u) << "the key, then the end";
  Payload p = later[0].read();
  EXPECT_EQ(p.str(), "later");
  EXPECT_EQ(p.u64(), idOn(link, *unknown));
  EXPECT_EQ(markerTypes(later), (std::vector<U8>{2}));
  auto ref = withId(second, 266);
  ASSERT_EQ(ref.size(), 1u);
  EXPECT_EQ(ref[0].read().u64(), idOn(link, *pcie));
  EXPECT_FALSE(sa->flowOut()) << "nothing left: the record is done";
}

TEST(OutboundEdgeTest, AnAdapterWaitingForAnIdStillSendsWhatWaitsOnlyForRoom) {
  // The poll interval deferred for room after the adapter began to wait for its reference's
  // target (a bit of a block mounted but not announced yet): it goes out as soon as there is
  // room, not when some entity is announced.
  Link link;
  Ptr<Inventory::RegisterGpoBlock> rgb = new Inventory::RegisterGpoBlock("rg", 0x200);
  Ptr<Inventory::RegisterGpo> pcie = rgb->bitIs(3);
  link.mount<SaBase>(rgb);
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<UserFpgaSa> sa = link.mount<UserFpgaSa>(fpga);
  link.out->take();
  fpga->pcieAccessGpoIs(pcie);
  // The drain finds no id for the reference and moves the adapter to the waiting group. The poll
  // interval is deferred only after that, so the new deferral has to bring the adapter back among
  // those that go on when there is room.
  link.out->drain();
  EXPECT_TRUE(link.out->written().empty());
  ASSERT_EQ(link.out->waiting(), 1u);
  // Room is taken away just for the setter, so the value is deferred and not sent at once; it is
  // back before the drain.
  link.out->room = false;
  fpga->pollIntervalIs(5.0);
  link.out->room = true;
  link.out->drain();
  auto msgs = withId(link.out->written(), 264);
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].read().f64(), 5.0);

  // The same when the deferral comes while a drain is part-way through the record.
  Link other;
  other.mount<SaBase>(rgb);
  Ptr<Inventory::UserFpga> second = new Inventory::UserFpga("fpga1");
  second->pollIntervalIs(2.0);
  second->pcieAccessGpoIs(pcie);
  Ptr<UserFpgaSa> ssa = other.mount<UserFpgaSa>(second);
  ssa->mivOnInit();
  other.out->take();
  // The absent children's clear messages, the reset outputs' markers, then the poll interval.
  other.out->roomFor(8);
  other.out->drain();
  ASSERT_EQ(withId(other.out->written(), 264).size(), 1u);
  EXPECT_EQ(ssa->flowOut()->resumeId(), 266) << "the drain stopped after the poll interval";
  // The revision block is 262, which lies before the resume id 266. Going on from 266 alone would
  // miss it, so the deferral must make the drain return to an earlier attribute.
  second->revisionBlockIs("rev", 0x60);  // no room: deferred
  EXPECT_TRUE(withId(other.out->written(), 262).empty());
  other.out->roomUntil = ~U64(0);
  other.out->drain();
  auto rev = withId(other.out->written(), 262);
  ASSERT_EQ(rev.size(), 1u);
  EXPECT_EQ(rev[0].h.word, Miv::Wire::Word::childCreation);
  EXPECT_TRUE(withId(other.out->written(), 266).empty()) << "the reference still waits";
  EXPECT_EQ(other.out->waiting(), 1u);
}

TEST(OutboundEdgeTest, ADeferredReferenceMakesItsRecordAndTheDrainSendsItOnceTheTargetIsKnown) {
  Link link;
  Ptr<Inventory::RegisterGpoBlock> rgb = new Inventory::RegisterGpoBlock("rg", 0x200);
  Ptr<Inventory::RegisterGpo> target = rgb->bitIs(2);
  link.mount<SaBase>(rgb);  // the target is being announced by its block
  Ptr<Inventory::UserFpgaError> err = new Inventory::UserFpgaError("err");
  using ErrSa = Inventory::UserFpgaError::MivNboAttrLogSa;
  Ptr<ErrSa> sa = link.mount<ErrSa>(err);
  link.out->take();
  // There is room here, unlike in the gate's deferrals; what is lacking is the target's id. The
  // record starts past all attributes, so only bit 1, the one for errorReset, is pending, and
  // putOff is set in the record's data bits.
  err->errorResetIs(target);
  EXPECT_TRUE(link.out->written().empty());
  ASSERT_TRUE(sa->flowOut());
  EXPECT_EQ(sa->flowOut()->startId(), 0x7fffffff);
  EXPECT_EQ(sa->flowOut()->mivDirtyBitSet0().word(), 1u << 1);
  EXPECT_TRUE(sa->flowOut()->mivDataBits() & Miv::NboAttrLog::FlowOut::DataBit::putOff);
  // Once the target is mounted it has an id, and the same record can be drained. The reference is
  // written once, with the id that the target has now.
  link.mount<SaBase>(target);
  link.out->take();
  link.out->drain();
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].h.attrId, 258);
  EXPECT_EQ(msgs[0].read().u64(), idOn(link, *target));
}

TEST(OutboundEdgeTest, ARefusedRecordIsWrittenAgainFromItsHeaderAtMostThreeTimes) {
  struct Case {
    char const* what;
    int failures;
    int refused;
    bool written;
  };
  // A count of 1 refuses the first attempt, so the second one is written and one refusal is
  // counted. With -1 the refusals do not run out: three attempts are made, nothing is written, and
  // the failure counts as one hook error.
  Case const cases[] = {{"once, then written", 1, 1, true}, {"always: given up after three", -1, 3, false}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Link link;
    Ptr<Inventory::RegisterGpoBlock> rgb = new Inventory::RegisterGpoBlock("rg", 0x200);
    Ptr<Inventory::RegisterGpo> target = rgb->bitIs(2);
    link.mount<SaBase>(target);
    Ptr<Inventory::UserFpgaError> err = new Inventory::UserFpgaError("err");
    Ptr<SaBase> esa = link.mount<SaBase>(err);
    Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
    Ptr<SaBase> fsa = link.mount<SaBase>(fpga);
    link.out->take();

    // A reference.
    link.out->refused = 0;
    link.out->recordFailures = c.failures;
    err->errorResetIs(target);
    EXPECT_EQ(link.out->refused, c.refused);
    EXPECT_EQ(withId(link.out->written(), 258).size(), c.written ? 1u : 0u);
    EXPECT_EQ(esa->mivHookErrors(), c.written ? 0u : 1u) << "the last failure reaches the notification";
    // A refused attempt must not leave its header behind as an open message, or the next message
    // would be written into it.
    EXPECT_FALSE(link.out->messageOpen());

    // A child's creation record.
    link.out->take();
    link.out->refused = 0;
    link.out->recordFailures = c.failures;
    fpga->statusBlockIs("status", 0x50);
    EXPECT_EQ(link.out->refused, c.refused);
    EXPECT_EQ(withId(link.out->written(), 263).size(), c.written ? 1u : 0u);
    EXPECT_FALSE(link.out->messageOpen());
    link.out->recordFailures = 0;

    // The output is clean for the next message.
    link.out->take();
    // An ordinary value after the failures shows that no part of a refused record was left in the
    // output: there is exactly one message, and its payload reads back whole.
    fpga->pollIntervalIs(1.5);
    auto msgs = link.out->written();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].h.attrId, 264);
    EXPECT_EQ(msgs[0].read().f64(), 1.5);
  }
}

TEST(OutboundEdgeTest, AnnouncingAChildAgainReusesItsAdapter) {
  Link link;
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  Ptr<ScgbSa> sa = link.mount<ScgbSa>(scgb);
  // The block is already mounted, so adding the bit announces it at once and gives it an adapter.
  // That adapter's id is the one that the repeated announcement has to carry.
  Ptr<Inventory::SetClearGpo> bit = scgb->bitIs(7);
  Ptr<SaBase> child = bit->mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(link.out));
  ASSERT_TRUE(child);
  U64 const id = child->entityId().value();
  auto announce = [&] {
    link.out->take();
    sa->mivHandleBitSerializeSing(7, bit);
    return link.out->written();
  };
  auto again = announce();
  ASSERT_EQ(again.size(), 1u) << "the creation record is written again";
  EXPECT_EQ(again[0].h.word, Miv::Wire::Word::childCreation);
  Payload p = again[0].read();
  EXPECT_EQ(p.u32(), 7u);
  EXPECT_EQ(p.u64(), id) << "by the same adapter";
  EXPECT_EQ(bit->mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(link.out)), child);
  int adapters = 0;
  // Counts a reactor that is a stream adapter itself and also one that stands for another object,
  // which shows as a raw reactor different from itself. A second adapter made by the repeated
  // announcement would raise the count to 2.
  for (auto const* r = bit->mivReactors().head; r; r = r->mivNext()) adapters += r->isStreamAdapter() || r->mivRawReactor() != r;
  EXPECT_EQ(adapters, 1);
  // A parent whose bits carry the mark of a reused child writes nothing for it.
  sa->flagsSet(Flag::noCreationRecord);
  EXPECT_TRUE(announce().empty());
  EXPECT_TRUE(child->flag(Flag::noCreationRecord));
}

TEST(OutboundEdgeTest, WithoutAnOutputOrADemultiplexerWhatNeedsThemIsSkipped) {
  // An output without an input: no demultiplexer, so ids and records are this side's alone.
  Ptr<RecordingOut> bare = new RecordingOut;
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  // The adapter is made directly, with a null input, where the other tests use Link's mount. That
  // is also why the id has to be assigned by hand in the next step.
  Ptr<UserFpgaSa> sa = Miv::ptr_cast<UserFpgaSa>(fpga->mivNboAttrLogSaIs(Flag::enabled, 1, bare, nullptr));
  sa->doAssignEntityId();
  ASSERT_TRUE(sa->entityIdInitialized());
  fpga->errorBlockIs("err");
  EXPECT_EQ(withId(bare->written(), 258).size(), 1u);
  bare->room = false;
  fpga->pollIntervalIs(2.0);
  ASSERT_TRUE(sa->flowOut()) << "a deferral makes a record without a demultiplexer too";
  bare->room = true;
  bare->drain();
  EXPECT_EQ(withId(bare->written(), 264).size(), 1u);
  EXPECT_NO_THROW(sa->handleAttrDeserialization(264, 0, 0, nullptr)) << "no input to read from";

  // No output at all: every hook returns.
  sa->doRemountSelf(nullptr);
  bare->take();
  fpga->pollIntervalIs(3.0);
  fpga->scratchBlockIs("scratch", 0x40);
  fpga->errorBlockDel();
  sa->mivOnInit();
  EXPECT_EQ(sa->handleAttrFlowOut(0), 0);
  sa->doSerializeOrphan();
  sa->mivInstantiateSerialize();
  sa->sendTransactionMarker(261, Miv::StreamAdapter::transactionBegin, 0);
  EXPECT_FALSE(sa->flowOut());
  EXPECT_TRUE(bare->written().empty());
  EXPECT_FALSE(fpga->scratchBlock()->mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(bare)));
  bare->mivClear();
}

TEST(OutboundEdgeTest, AReplayedNotificationSendsWhatTheChangeWould) {
  Link link;
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  fpga->pollIntervalIs(6.0);
  Ptr<UserFpgaSa> sa = link.mount<UserFpgaSa>(fpga);
  Ptr<Inventory::SetClearGpoBlock> scgb = new Inventory::SetClearGpoBlock("sc", 0x100);
  scgb->bitIs(3);
  Ptr<ScgbSa> bsa = link.mount<ScgbSa>(scgb);
  link.out->take();
  // Negated ids of attributes that are not collections, and ids that the type does not have, are
  // passed over without a message or an exception.
  for (Miv::AttributeId id : {-258, -264, 265, 300}) sa->doNotification(id, nullptr);
  bsa->doNotification(386, nullptr);  // a collection without its key
  EXPECT_TRUE(link.out->written().empty());
  sa->doNotification(264, nullptr);
  U32 key = 3;
  // The replay goes by the present state and not by the sign of the id. Member 3 is still in the
  // block, so -386 with key 3 writes a creation record under 386 and no removal.
  bsa->doNotification(-386, &key);
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0].h.attrId, 264);
  EXPECT_EQ(msgs[0].read().f64(), 6.0);
  EXPECT_EQ(msgs[1].h.attrId, 386) << "the member is there: its creation record";
  EXPECT_EQ(msgs[1].read().u32(), 3u);
}

TEST(OutboundEdgeTest, TheDrainsBitIsPutBackWhenAHookThrows) {
  Link link(false);
  Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Ptr<UserFpgaSa> sa = link.mount<UserFpgaSa>(fpga, Flag::enabled | Flag::readOnlyCheck);
  // The record starts at 264, so the poll interval is pending and the drain runs its hook. On this
  // read-only link the hook throws, and the exception leaves through the drain while its bit is
  // set.
  sa->mivFlowOutIs(sa->flowOutIs(link.out, Miv::ConnectDesc(), false, 264));
  EXPECT_THROW(sa->handleAttrFlowOut(264), Miv::ReadOnlyException);
  EXPECT_FALSE(sa->flag(Flag::handlingScheduledFlowOut));
  // In the second round the bit is already set when the drain starts. Clearing it on the way out
  // would take the mark from an outer caller, so the former value has to be restored.
  sa->flagsSet(Flag::handlingScheduledFlowOut);
  EXPECT_THROW(sa->handleAttrFlowOut(264), Miv::ReadOnlyException);
  EXPECT_TRUE(sa->flag(Flag::handlingScheduledFlowOut)) << "put back as it was, not cleared";
}

}  // namespace
