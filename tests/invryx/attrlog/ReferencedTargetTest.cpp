// A reference whose target no mounted tree holds: the target was removed from its owner, was never
// given one, or sits in a tree that is not mounted. The writer announces the top of the target's
// tree on its own (an orphan record with word 153, held by the references alone), so that the first
// sync ends and the reference travels with an id; the reader keeps that entity out of its top
// entities, lets go of it when the writer's goes, and makes it a top entity when the writer mounts
// it later. Every case runs for each kind of reference the model has.
#include <invryx/attrlog/MirrorFixture.h>
#include <invryx/attrlog/RecordingOut.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <typeindex>

#include <ControllerDump.h>
#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/attrlog/blocks/TxEnableBlock.h>
#include <invryx/attrlog/fpga/InvFpgaBogon.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/UserFpga.h>
#include <invryx/attrlog/fpga/UserFpgaError.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <process/Recorder.h>
#include <siblings/Inventory/Port.h>
#include <siblings/Inventory/attrlog/Port.h>

namespace {

using namespace InvRyxTest;
using namespace Inventory;
using Miv::Entity;
using Miv::Ptr;
using SA = Miv::StreamAdapter;
using SaBase = Entity::MivNboAttrLogSa;


Ptr<SaBase> adapterOn(Entity const& e, Ptr<Miv::NboAttrLog::Out> const& out) {
  return const_cast<Entity&>(e).mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(out));
}

U64 idOn(Entity const& e, Ptr<Miv::NboAttrLog::Out> const& out) {
  Ptr<SaBase> sa = adapterOn(e, out);
  return sa && sa->entityIdInitialized() ? sa->entityId().value() : 0;
}

std::type_index typeOf(Entity const& e) { return typeid(e); }

Ptr<Entity> topOf(Ptr<Entity> e) {
  while (e && e->parent()) e = e->parent();
  return e;
}

/// A kind of reference: the entity that holds it (mounted as a top entity), and its one
/// reference to the target.
struct Kind {
  char const* what;
  char const* holderType;
  Miv::AttributeId row;
  bool port;  ///< the target is a port (no entity owns one); else a register output
  std::function<Ptr<Entity>()> holder;
  std::function<void(Entity&, Ptr<Entity> const&)> set;
  std::function<void(Entity&)> clear;
  std::function<Ptr<Entity>(Entity const&)> get;
};

Fru::SlotId const slot(7);

std::vector<Kind> const kinds = {
    {"a single reference", "Inventory::UserFpga", 266, false, [] { return Ptr<Entity>(new UserFpga("fpga0")); },
     [](Entity& h, Ptr<Entity> const& t) { static_cast<UserFpga&>(h).pcieAccessGpoIs(Miv::ptr_cast<RegisterGpo>(t)); },
     [](Entity& h) { static_cast<UserFpga&>(h).pcieAccessGpoIs(nullptr); },
     [](Entity const& h) { return Ptr<Entity>(static_cast<UserFpga const&>(h).pcieAccessGpo()); }},
    {"a reference-map entry", "Inventory::PciRyx", 550, false, [] { return Ptr<Entity>(new PciRyx("ryx0")); },
     [](Entity& h, Ptr<Entity> const& t) { static_cast<PciRyx&>(h).cardPresentGpoIs(slot, Miv::ptr_cast<RegisterGpo>(t)); },
     [](Entity& h) { static_cast<PciRyx&>(h).cardPresentGpoDel(slot); },
     [](Entity const& h) { return Ptr<Entity>(static_cast<PciRyx const&>(h).cardPresentGpo(slot)); }},
    {"a block's reference set", "Inventory::TxEnableBlock", 387, true,
     [] { return Ptr<Entity>(new TxEnableBlock("tx", 0x70, 2)); },
     [](Entity& h, Ptr<Entity> const& t) { static_cast<TxEnableBlock&>(h).portIs(Miv::ptr_cast<Port>(t)); },
     [](Entity& h) { static_cast<TxEnableBlock&>(h).portDel(PortId(9)); },
     [](Entity const& h) { return Ptr<Entity>(static_cast<TxEnableBlock const&>(h).port(PortId(9))); }},
    {"an LED's object", "Inventory::LedBlock", 388, false,
     [] { return Ptr<Entity>(new LedBlock("led", 0x90, Units::Meters(1), Units::Meters(2))); },
     [](Entity& h, Ptr<Entity> const& t) { static_cast<LedBlock&>(h).objectIs(t); },
     [](Entity& h) { static_cast<LedBlock&>(h).objectIs(nullptr); },
     [](Entity const& h) { return static_cast<LedBlock const&>(h).object(); }},
};

/// What the writer holds of one case.
struct Scene {
  Ptr<Entity> target;
  Ptr<Entity> top;      ///< what is announced on its own: the target, or the top of its tree
  Ptr<Entity> mounted;  ///< a tree mounted beside the holder, or null
};

/// Where the target stands when the holder is mounted.
struct Where {
  char const* what;
  bool forPorts;
  bool tree;  ///< the target is a member of the tree announced, not its top
  /// Makes the target, sets the reference with `set`, and returns what the writer holds.
  std::function<void(Scene&, std::function<void(Ptr<Entity> const&)> const& set)> make;
};

std::vector<Where> const wheres = {
    {"removed from its owner", false, false,
     [](Scene& s, auto const& set) {
       Ptr<RegisterGpoBlock> rgb = new RegisterGpoBlock("rg", 0x200);
       s.target = rgb->bitIs(15);
       set(s.target);
       rgb->bitDel(15);
       s.top = s.target;
       s.mounted = rgb;
     }},
    {"never given one", true, false,
     [](Scene& s, auto const& set) {
       s.target = s.top = Ptr<Entity>(new RegisterGpo(15));
       set(s.target);
     }},
    {"in a tree that is not mounted", false, true,
     [](Scene& s, auto const& set) {
       Ptr<InvFpgaBogon> bogon = new InvFpgaBogon("bogon");
       bogon->dummyRegisterGpoBlockIs("rg", 0x200)->bitIs(4);
       s.target = bogon->dummyRegisterGpoBlock(Miv::Name("rg"))->bitIs(15);
       set(s.target);
       s.top = bogon;
     }},
};

/// Mounts what the writer holds on `m`'s writer, the tree beside the holder first, and pumps.
void mountAndPump(Mirror& m, Scene const& s, Ptr<Entity> const& holder) {
  if (s.mounted) m.writer->mount(s.mounted);
  m.writer->mount(holder);
  m.pump();
}

/// Runs `f` for each kind and situation that go together (a port is only ever ownerless), or
/// for those of the situations that `only` takes.
template <class F>
void eachCase(F const& f, bool (*only)(Where const&) = nullptr) {
  for (Kind const& k : kinds)
    for (Where const& w : wheres) {
      if ((k.port && !w.forPorts) || (only && !only(w))) continue;
      SCOPED_TRACE(std::string(k.what) + ", its target " + w.what);
      Scene s;
      Ptr<Entity> holder = k.holder();
      w.make(s, [&](Ptr<Entity> const& t) { k.set(*holder, k.port ? Ptr<Entity>(new Port("p9", PortId(9))) : t); });
      if (k.port) s.target = s.top = k.get(*holder);
      f(k, s, holder);
    }
}

TEST(ReferencedTargetTest, TheTopOfTheTargetsTreeIsAnnouncedOnItsOwnBeforeTheReferenceAndNothingWaits) {
  eachCase([](Kind const& k, Scene& s, Ptr<Entity> const& holder) {
    Link link;
    if (s.mounted) link.out->topIs(*s.mounted, Flag::enabled, false);
    link.out->topIs(*holder, Flag::enabled, false);
    link.out->drain();
    EXPECT_EQ(link.out->waiting(), 0u);
    EXPECT_TRUE(link.out->drained());
    U64 const top = idOn(*s.top, link.out);
    U64 const target = idOn(*s.target, link.out);
    U64 const h = idOn(*holder, link.out);
    ASSERT_NE(top, 0u);
    ASSERT_NE(target, 0u);
    Ptr<SaBase> topSa = adapterOn(*s.top, link.out);
    EXPECT_TRUE(topSa->mivReferenced());
    EXPECT_FALSE(adapterOn(*holder, link.out)->mivReferenced());

    auto const msgs = link.out->written();
    std::ptrdiff_t orphan = -1, reference = -1, firstPass = -1;
    for (std::size_t i = 0; i < msgs.size(); ++i) {
      Msg const& m = msgs[i];
      if (m.entity() == Miv::Wire::orphanRecordId && m.h.attrId == Miv::Wire::EntityAttr::orphan &&
          m.h.word == Miv::Wire::Word::referenced) {
        EXPECT_EQ(orphan, -1) << "one orphan record for the target's tree";
        Payload p = m.read();
        while (p.left() > 8) p.u8();
        EXPECT_EQ(p.u64(), top) << "the record carries the top's id";
        orphan = std::ptrdiff_t(i);
      }
      if (m.entity() == top && m.h.attrId == Miv::Wire::EntityAttr::syncMode && m.read().u32() == SA::syncFirstPass)
        firstPass = std::ptrdiff_t(i);
      if (m.entity() == h && m.h.attrId == k.row && !m.isMarker()) {
        Payload p = m.read();
        while (p.left() > 8) p.u8();
        EXPECT_EQ(p.u64(), target) << "the reference names the target by its id";
        reference = std::ptrdiff_t(i);
      }
    }
    ASSERT_NE(orphan, -1) << "no orphan record with word 153";
    EXPECT_EQ(firstPass, orphan + 1) << "sync mode 2 follows the record";
    ASSERT_NE(reference, -1);
    EXPECT_LT(orphan, reference);
    std::size_t mounts = 0;
    for (Msg const& m : msgs)
      if (m.entity() == Miv::Wire::orphanRecordId && m.h.word == Miv::Wire::Word::change) ++mounts;
    EXPECT_EQ(mounts, s.mounted ? 2u : 1u) << "the mounts' records keep word 0";

    // Live mode for the holder and for the target's top, once all of it went.
    link.out->take();
    link.out->finishFirstPasses();
    EXPECT_EQ(link.out->firstPasses(), 0u);
    std::set<U64> live;
    for (Msg const& m : link.out->written())
      if (m.h.attrId == Miv::Wire::EntityAttr::syncMode && m.read().u32() == SA::syncLive) live.insert(m.entity());
    EXPECT_TRUE(live.count(h));
    EXPECT_TRUE(live.count(top));

    // The writer lets go of the target: the referenced top's adapter tells the peer and leaves.
    link.out->take();
    Ptr<Entity::NotifieeConst> alive = watch(*s.top);
    k.clear(*holder);
    s = Scene();
    EXPECT_FALSE(alive->mivNotifier()) << "the adapter held the target without a reference";
    EXPECT_TRUE(withId(link.out->written(), -Miv::Wire::EntityAttr::orphan).empty()) << "the drain sends the release";
    link.out->drain();
    // The top's release first; each entity of its tree keeps its id until it goes in turn, and
    // sends its own.
    auto const release = withId(link.out->written(), -Miv::Wire::EntityAttr::orphan);
    ASSERT_FALSE(release.empty());
    EXPECT_EQ(release[0].entity(), top);
    std::set<U64> released;
    for (Msg const& r : release) {
      released.insert(r.entity());
      EXPECT_TRUE(r.payload.empty());
    }
    EXPECT_EQ(released.size(), release.size()) << "one release per entity";
    EXPECT_TRUE(released.count(target));
  });
}

TEST(ReferencedTargetTest, TheReaderHoldsAnEqualEntityOutsideItsTopsAndLetsItGoWithTheWriters) {
  eachCase([](Kind const& k, Scene& s, Ptr<Entity> const& holder) {
    Mirror m;
    mountAndPump(m, s, holder);
    ASSERT_TRUE(m.writer->isOpen()) << m.writer->closeReason();
    ASSERT_TRUE(m.reader->isOpen()) << m.reader->closeReason();
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
    EXPECT_EQ(m.writer->out()->waiting(), 0u);
    EXPECT_EQ(m.writer->out()->firstPasses(), 0u) << "live mode went";

    Ptr<Entity> theirs = m.replica->entity(Miv::String8(k.holderType), Miv::String8(holder->name()));
    ASSERT_TRUE(theirs);
    Ptr<Entity> copy = k.get(*theirs);
    ASSERT_TRUE(copy) << "the reader's reference names nothing";
    EXPECT_NE(copy, s.target);
    EXPECT_EQ(typeOf(*copy), typeOf(*s.target));
    EXPECT_EQ(InvRyxDump::place(copy.ptr()), InvRyxDump::place(s.target.ptr()));
    Ptr<Entity> copyTop = topOf(copy);
    EXPECT_EQ(typeOf(*copyTop), typeOf(*s.top));
    EXPECT_EQ(InvRyxDump::place(copyTop.ptr()), InvRyxDump::place(s.top.ptr()));
    for (auto const& e : m.replica->entities()) EXPECT_NE(e, copyTop) << "no top entity of the replica";
    EXPECT_EQ(m.replica->entities().size(), s.mounted ? 2u : 1u);
    Ptr<SaBase> mine = adapterOn(*copyTop, m.reader->out());
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->mivReferenced());
    EXPECT_EQ(mine->entityId(), adapterOn(*s.top, m.writer->out())->entityId());
    EXPECT_EQ(adapterOn(*theirs, m.reader->out())->syncMode(), SA::syncLive);
    EXPECT_EQ(mine->syncMode(), SA::syncLive);

    // The writer lets go: its target dies, the reader's connection lets go of the copy, and the
    // copy goes once the reader's reference is gone too.
    Miv::EntityId const id = mine->entityId();
    Ptr<Entity::NotifieeConst> writers = watch(*s.top), readers = watch(*copyTop);
    mine = nullptr;
    copy = copyTop = nullptr;
    k.clear(*holder);
    s = Scene();
    m.pump();
    EXPECT_FALSE(writers->mivNotifier());
    EXPECT_FALSE(m.reader->demuxer()->reactor(id));
    EXPECT_FALSE(k.get(*theirs));
    EXPECT_FALSE(readers->mivNotifier()) << "the reader's copy outlived its last reference";
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  });
}

// The writer's reference alone holds the target, and its setter drops it: the target goes before
// the reference change is told, yet the release must reach the reader after that change, or the
// reader's reference still holds the copy when the connection lets go of it.
TEST(ReferencedTargetTest, TheReadersCopyGoesWhenTheWritersSetterDropsTheLastReference) {
  eachCase([](Kind const& k, Scene& s, Ptr<Entity> const& holder) {
    Mirror m;
    if (s.mounted) m.writer->mount(s.mounted);
    m.writer->mount(holder);
    s = Scene();  // a tree's top goes here: its member, still named, is announced on its own
    m.pump();
    Ptr<Entity> theirs = m.replica->entity(Miv::String8(k.holderType), Miv::String8(holder->name()));
    ASSERT_TRUE(theirs);
    ASSERT_TRUE(k.get(*theirs));
    Ptr<Entity::NotifieeConst> readers = watch(*topOf(k.get(*theirs)));
    k.clear(*holder);
    m.pump();
    EXPECT_FALSE(k.get(*theirs));
    EXPECT_FALSE(readers->mivNotifier()) << "the reader's copy outlived the writer's";
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  });
}

// A reader connects, drops the connection and connects again with the replica it kept; the
// writer changed nothing meanwhile. The close let go of the copy announced for the reference (its
// binding held it); the new connection announces the writer's entity again, as a new copy, and
// the reader's reference moves to it once: nothing is matched by type or parameters.
TEST(ReferencedTargetTest, AReconnectingReadersReferenceMovesOnceToANewCopyOfTheWritersEntity) {
  eachCase([](Kind const& k, Scene& s, Ptr<Entity> const& holder) {
    Mirror first;
    mountAndPump(first, s, holder);
    Ptr<Entity> theirs = first.replica->entity(Miv::String8(k.holderType), Miv::String8(holder->name()));
    ASSERT_TRUE(theirs);
    Ptr<Entity> const copy = k.get(*theirs);
    ASSERT_TRUE(copy);
    std::string const place = InvRyxDump::place(copy.ptr());
    Recorder heard;
    heard.watch(theirs.ptr());
    first.reader->close("dropped");
    first.writer->close("dropped");

    Mirror second({}, {}, first.replica);
    mountAndPump(second, s, holder);
    EXPECT_EQ(second.reader->messagesRefused(), 0u) << second.reader->lastError();
    EXPECT_EQ(second.writer->out()->waiting(), 0u);
    EXPECT_EQ(second.writer->out()->firstPasses(), 0u);
    EXPECT_EQ(second.replica->entity(Miv::String8(k.holderType), Miv::String8(holder->name())), theirs);
    Ptr<Entity> const now = k.get(*theirs);
    ASSERT_TRUE(now);
    EXPECT_NE(now, copy) << "a new copy";
    EXPECT_EQ(InvRyxDump::place(now.ptr()), place);
    EXPECT_EQ(heard.take().size(), 1u) << "the reference moves once";
    EXPECT_EQ(copy->references(), 1u) << "nothing of the reader but this test holds the old copy";
    Ptr<SaBase> mine = adapterOn(*topOf(now), second.reader->out());
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->mivReferenced());
    EXPECT_EQ(mine->entityId(), adapterOn(*s.top, second.writer->out())->entityId());
    for (auto const& e : second.replica->entities()) EXPECT_NE(e, topOf(now));
  });
}

TEST(ReferencedTargetTest, AMountLaterMakesTheReadersEntityATopEntityUnderTheSameId) {
  eachCase([](Kind const& k, Scene& s, Ptr<Entity> const& holder) {
    Mirror m;
    std::map<Entity const*, int> arrivals;
    m.replica->onArrivalIs([&](Ptr<Entity> const& e) { ++arrivals[e.ptr()]; });
    mountAndPump(m, s, holder);
    Ptr<Entity> theirs = m.replica->entity(Miv::String8(k.holderType), Miv::String8(holder->name()));
    ASSERT_TRUE(theirs);
    Ptr<Entity> const copyTop = topOf(k.get(*theirs));
    ASSERT_TRUE(copyTop);
    Miv::EntityId const id = adapterOn(*s.top, m.writer->out())->entityId();
    EXPECT_EQ(arrivals[copyTop.ptr()], 0);

    m.writer->mount(s.top);
    m.pump();
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
    EXPECT_EQ(m.writer->out()->firstPasses(), 0u);
    Ptr<SaBase> writers = adapterOn(*s.top, m.writer->out());
    EXPECT_EQ(writers->entityId(), id) << "the mount keeps the adapter and its id";
    EXPECT_FALSE(writers->mivReferenced());
    Ptr<SaBase> readers = adapterOn(*copyTop, m.reader->out());
    ASSERT_TRUE(readers);
    EXPECT_EQ(readers->entityId(), id);
    EXPECT_FALSE(readers->mivReferenced());
    auto const tops = m.replica->entities();
    EXPECT_EQ(std::count(tops.begin(), tops.end(), copyTop), 1) << "the replica lists it now";
    EXPECT_EQ(arrivals[copyTop.ptr()], 1) << "its arrival is told once";
    EXPECT_EQ(topOf(k.get(*theirs)), copyTop);

    // Now the mount holds it: the reference may go, and the writer's entity stays.
    Ptr<Entity::NotifieeConst> alive = watch(*s.top);
    k.clear(*holder);
    s = Scene();
    m.pump();
    EXPECT_TRUE(alive->mivNotifier()) << "a mounted entity went with its last reference";
    EXPECT_EQ(m.reader->demuxer()->reactor(id), Ptr<SA>(readers.ptr()));
    EXPECT_EQ(arrivals[copyTop.ptr()], 1);
  });
}

/// An orphan record as a writer sends it: the type names, the parameters, the id.
Bytes orphanRecord(std::vector<std::string> const& types, Bytes const& parameters, U64 id) {
  Bytes b;
  b.u8(Miv::Wire::sectionMark).u8(1);
  for (auto const& t : types) {
    b.u8(static_cast<U8>(t.size()));
    for (char c : t) b.u8(static_cast<U8>(c));
  }
  b.u8(Miv::Wire::sectionMark).u8(3);
  b.v.insert(b.v.end(), parameters.v.begin(), parameters.v.end());
  b.u8(Miv::Wire::sectionMark).u8(4).u64(id);
  return b;
}

TEST(ReferencedTargetTest, TheReaderRefusesAReleaseOrARecordThatDoesNotFitWhatWasAnnounced) {
  U64 const mounted = 6, referenced = 10, child = 14;
  std::vector<std::string> const error = {"Inventory::UserFpgaError"}, fpga = {"Inventory::UserFpga"},
                                 block = {"Inventory::FpgaBlock"};
  auto announce = [&](Link& link) {
    link.receive(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan, orphanRecord(fpga, Bytes().str("fpga0"), mounted));
    link.receive(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan, orphanRecord(error, Bytes().str("err"), referenced),
                 Miv::Wire::Word::referenced);
    link.receive(mounted, 259, Bytes().str("scratch").u32(0x10).u64(child));  // the user FPGA's scratch block
  };
  struct Case {
    char const* what;
    std::function<void(Link&)> receive;
    std::string refusal;
  };
  Case const cases[] = {
      {"a release of a mounted entity", [&](Link& l) { l.receive(mounted, -Miv::Wire::EntityAttr::orphan, Bytes()); },
       "entity id 6 is mounted by the peer"},
      {"a release with a payload", [&](Link& l) { l.receive(referenced, -Miv::Wire::EntityAttr::orphan, Bytes().u8(0)); },
       "attribute-log message for attribute -136 holds 1 byte after its record"},
      {"the referenced id announced again under another name",
       [&](Link& l) {
         l.receive(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan, orphanRecord(error, Bytes().str("other"), referenced),
                   Miv::Wire::Word::referenced);
       },
       "is bound to another entity"},
      {"the referenced id mounted under another name",
       [&](Link& l) {
         l.receive(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan, orphanRecord(error, Bytes().str("other"), referenced));
       },
       "is bound to another entity"},
      {"the referenced id mounted as another type",
       [&](Link& l) {
         l.receive(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan, orphanRecord(fpga, Bytes().str("err"), referenced));
       },
       "is bound to another entity"},
      {"the mounted id announced for a reference",
       [&](Link& l) {
         l.receive(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan, orphanRecord(fpga, Bytes().str("fpga0"), mounted),
                   Miv::Wire::Word::referenced);
       },
       "is bound to another entity"},
      {"a child's id mounted under another name",
       [&](Link& l) {
         l.receive(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan, orphanRecord(block, Bytes().str("other").u32(0x10), child));
       },
       "is bound to another entity"},
      {"a child's id mounted as another type",
       [&](Link& l) {
         l.receive(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan, orphanRecord(error, Bytes().str("scratch"), child));
       },
       "is bound to another entity"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Link link;
    announce(link);
    Ptr<SA> const before = link.demuxer->reactor(Miv::EntityId::of(referenced));
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->mivReferenced());
    Entity* const held = before->mivNotifierEntity();
    std::string const what = raised([&] { c.receive(link); });
    EXPECT_NE(what.find(c.refusal), std::string::npos) << what;
    EXPECT_EQ(link.demuxer->reactor(Miv::EntityId::of(referenced)), before) << "the referenced entity stays bound";
    EXPECT_EQ(before->mivNotifierEntity(), held);
    EXPECT_TRUE(link.demuxer->reactor(Miv::EntityId::of(mounted)));
    Ptr<SA> const scratch = link.demuxer->reactor(Miv::EntityId::of(child));
    ASSERT_TRUE(scratch);
    EXPECT_TRUE(scratch->mivNotifierEntity()->parent()) << "the child left its owner";
    EXPECT_TRUE(link.out->written().empty());
  }

  // What fits: a release without a payload lets go; a mount of the same type and name keeps the
  // entity the references name.
  Link link;
  announce(link);
  Ptr<SA> const sa = link.demuxer->reactor(Miv::EntityId::of(referenced));
  Ptr<Entity> const held = sa->mivNotifierEntity();
  link.receive(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan, orphanRecord(error, Bytes().str("err"), referenced));
  EXPECT_EQ(link.demuxer->reactor(Miv::EntityId::of(referenced)), sa);
  EXPECT_EQ(sa->mivNotifierEntity(), held.ptr());
  EXPECT_FALSE(sa->mivReferenced());
  Link other;
  announce(other);
  other.receive(referenced, -Miv::Wire::EntityAttr::orphan, Bytes());
  EXPECT_FALSE(other.demuxer->reactor(Miv::EntityId::of(referenced)));
  EXPECT_TRUE(other.demuxer->reactor(Miv::EntityId::of(mounted)));
}

TEST(ReferencedTargetTest, AChildMadeInsideACopyAnnouncedForAReferenceCannotTakeTheCopysId) {
  // A peer that names a kept copy's id for another entity lets go of the copy, but not for an
  // entity made inside that very copy.
  U64 const block = 10;
  Link link;
  link.receive(Miv::Wire::orphanRecordId, Miv::Wire::EntityAttr::orphan,
               orphanRecord({"Inventory::RegisterGpoBlock"}, Bytes().str("rg").u32(0x200), block),
               Miv::Wire::Word::referenced);
  Ptr<SA> const sa = link.demuxer->reactor(Miv::EntityId::of(block));
  ASSERT_TRUE(sa && sa->mivReferenced());
  std::string const what = raised([&] { link.receive(block, 386, Bytes().u32(2).u64(block)); });
  EXPECT_NE(what.find("entity id 10"), std::string::npos) << what;
  EXPECT_EQ(link.demuxer->reactor(Miv::EntityId::of(block)), sa) << "the copy keeps its id";
  // Another id is taken as usual.
  link.receive(block, 386, Bytes().u32(3).u64(14));
  EXPECT_TRUE(link.demuxer->reactor(Miv::EntityId::of(14)));
}

TEST(ReferencedTargetTest, TheWriterRefusesAReleaseOfTheEntityItAnnouncedForAReference) {
  // Only the announcing side lets go: a peer (read-only or writable) that sends -136 for the
  // writer's own referenced entity must not unbind it, or the writer's later changes of the entity
  // would stop travelling while its references still name it.
  for (bool writable : {false, true}) {
    SCOPED_TRACE(writable ? "writable" : "read-only");
    Link link(writable);
    Ptr<UserFpga> holder = new UserFpga("fpga0");
    Ptr<RegisterGpo> const target = new RegisterGpo(15);
    holder->pcieAccessGpoIs(target);
    link.out->topIs(*holder, Flag::enabled, false);
    link.out->drain();
    Ptr<SaBase> const sa = adapterOn(*target, link.out);
    ASSERT_TRUE(sa && sa->mivReferenced());
    U64 const id = sa->entityId().value();
    std::string const what = raised([&] { link.receive(id, -Miv::Wire::EntityAttr::orphan, Bytes()); });
    EXPECT_NE(what.find("was not announced by the peer"), std::string::npos) << what;
    EXPECT_EQ(link.demuxer->reactor(Miv::EntityId::of(id)), Ptr<SA>(sa.ptr()));
    EXPECT_EQ(sa->nboAttrLogOut(), link.out);
  }
}

}  // namespace

namespace {

// A bit leaves its block while a reader is connected and a reference still names it; a second
// reference then names it too. The writer holds one entity, so the reader's two references must
// name one copy, and that copy must follow the bit's changes: the bit kept its id on both sides.
TEST(ReferencedTargetTest, ABitThatLeftItsBlockWhileConnectedStaysOneEntityOnTheReader) {
  Mirror m;
  Ptr<RegisterGpoBlock> rgb = new RegisterGpoBlock("rg", 0x200);
  Ptr<RegisterGpo> bit = rgb->bitIs(15);
  Ptr<UserFpga> first = new UserFpga("fpga0"), second = new UserFpga("fpga1");
  first->pcieAccessGpoIs(bit);
  m.writer->mount(rgb);
  m.writer->mount(first);
  m.writer->mount(second);
  m.pump();
  rgb->bitDel(15);
  m.pump();
  second->pcieAccessGpoIs(bit);
  bit->activeTypeIs(ActiveType::activeLow);
  m.pump();
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  auto theirs = [&](char const* name) {
    return m.received<UserFpga>("Inventory::UserFpga", name)->pcieAccessGpo();
  };
  ASSERT_TRUE(theirs("fpga0"));
  ASSERT_TRUE(theirs("fpga1"));
  EXPECT_EQ(theirs("fpga0"), theirs("fpga1"));
  EXPECT_EQ(theirs("fpga0")->activeType(), ActiveType::activeLow);
}

}  // namespace

namespace {

// A block leaves its tree while a reader is connected and a reference still names one of its
// bits; both sides keep the block alive. The bit then leaves that block: the block kept its id
// when it left, so its removal of the bit reaches the reader.
TEST(ReferencedTargetTest, ABitThatLeavesABlockOutsideEveryTreeLeavesTheReadersCopyToo) {
  Mirror m;
  Ptr<InvFpgaBogon> bogon = new InvFpgaBogon("bogon");
  Ptr<RegisterGpoBlock> rgb = bogon->dummyRegisterGpoBlockIs(Miv::Name("rg"), 0x200);
  Ptr<RegisterGpo> bit = rgb->bitIs(15);
  Ptr<UserFpga> holder = new UserFpga("fpga0");
  holder->pcieAccessGpoIs(bit);
  m.writer->mount(bogon);
  m.writer->mount(holder);
  m.pump();
  auto theirs = [&] { return m.received<UserFpga>("Inventory::UserFpga", "fpga0")->pcieAccessGpo(); };
  ASSERT_TRUE(theirs());
  Ptr<Entity> const theirBlock = theirs()->parent();  // the reader keeps its copy of the block too
  ASSERT_TRUE(theirBlock);

  bogon->dummyRegisterGpoBlockDel(Miv::Name("rg"));
  m.pump();
  ASSERT_EQ(InvRyxDump::place(theirs().ptr()), InvRyxDump::place(bit.ptr()));

  rgb->bitDel(15);
  m.pump();
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  EXPECT_FALSE(bit->parent());
  EXPECT_FALSE(theirs()->parent()) << "the reader's bit stays in " << InvRyxDump::place(theirBlock.ptr());
}

}  // namespace
