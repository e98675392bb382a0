// A writer that never stops changing one collection of its top entity, faster than a slow reader
// applies: what else the entity holds still reaches the reader, its first sync still ends, the
// releases of the entities that leave it still go (also while the first announcements of new tops
// overlap), and a member that keeps changing still goes before those that changed after it. A
// writer and a reader joined by a socket in this process; small socket buffers, a window of one
// message and a reader that applies a few messages a step make every change wait for room, as a
// slow reader does.
#include <invryx/attrlog/MirrorFixture.h>

#include <sys/socket.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/SetClearGpoBlock.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <miv/attrlog/In.h>
#include <miv/attrlog/StreamAdapter.h>

namespace {

using Miv::Entity;
using Miv::Ptr;
using namespace InvRyxTest;
using namespace Inventory;

constexpr U32 slots = 64;

/// A reader that applies 8 messages a step.
Miv::ConnectionOptions slowReader() {
  Miv::ConnectionOptions o;
  o.messagesPerStep = 8;
  return o;
}

/// A controller whose card-present map names `slots` bits of its block rg0, with an LED after
/// that map in its attribute order.
Ptr<PciRyx> controller() {
  Ptr<PciRyx> ryx = new PciRyx("ryx0");
  Ptr<RegisterGpoBlock> const rg = ryx->registerGpoBlockIs("rg0", 0x200);
  for (U32 b = 0; b < slots; ++b) rg->bitIs(b);
  for (U32 s = 0; s < slots; ++s) ryx->cardPresentGpoIs(s, rg->bit(s));
  ryx->ledBlockIs("led0", 0x90, Units::Meters(1), Units::Meters(2));
  return ryx;
}

/// One step of the load: every slot names another bit than the step before.
void rebindAll(PciRyx& ryx, int step) {
  Ptr<RegisterGpoBlock> const rg = ryx.registerGpoBlock("rg0");
  for (U32 s = 0; s < slots; ++s) ryx.cardPresentGpoIs(s, rg->bit((s + static_cast<U32>(step)) % slots));
}

void step(Mirror& m) {
  m.reader->readStep();
  m.reader->writeStep();
  m.writer->readStep();
  m.writer->writeStep();
}

Miv::EntityId idOn(Entity const& e, Miv::ByteConnection const& c) {
  Ptr<Entity::MivNboAttrLogSa const> const sa = e.mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(c.out()));
  return sa ? sa->entityId() : Miv::EntityId();
}

// The writer rebinds every slot of the card-present map each step while the first announcement
// goes. The map's changes travel as live changes; the rest of the controller (its LED, after the
// map) must still reach the reader, and the first sync end, while the load goes on.
TEST(BusyWriterTest, ATopWhoseCollectionKeepsChangingStillEndsItsFirstSync) {
  Mirror m({}, slowReader());
  throttle(m);
  Ptr<PciRyx> const ryx = controller();
  m.writer->mount(ryx);
  int steps = 0;
  for (; steps < 3000 && !m.writer->isSynced(*ryx); ++steps) {
    rebindAll(*ryx, steps);
    step(m);
  }
  Ptr<PciRyx> const theirs = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(theirs);
  EXPECT_TRUE(m.writer->isSynced(*ryx)) << "not synced after " << steps << " steps of load";
  EXPECT_TRUE(theirs->ledBlock("led0")) << "the LED, after the busy map, never reached the reader";
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();

  // Once the load stops, all of it goes.
  m.pump(20000);
  EXPECT_TRUE(m.writer->isSynced(*ryx));
  EXPECT_TRUE(m.reader->isSynced(*theirs));
  EXPECT_TRUE(theirs->ledBlock("led0"));
}

// After the first sync, the writer keeps rebinding the map and removes one block after another
// from the controller; nothing else holds the blocks, so each goes and its release follows. The
// reader's bindings must follow the writer's while the load goes on: each released id is let go
// of there too.
TEST(BusyWriterTest, ReleasesOfBlocksThatLeftABusyOwnerGoUnderLoad) {
  Mirror m({}, slowReader());
  Ptr<PciRyx> const ryx = controller();
  constexpr int blocks = 8;
  for (int k = 1; k <= blocks; ++k) ryx->registerGpoBlockIs(("rgx" + std::to_string(k)).c_str(), 0x300 + k);
  m.writer->mount(ryx);
  m.pump(20000);
  ASSERT_TRUE(m.writer->isSynced(*ryx));
  throttle(m);

  std::vector<Miv::EntityId> ids;
  int s = 0;
  for (int k = 1; k <= blocks; ++k) {
    std::string const name = "rgx" + std::to_string(k);
    ids.push_back(idOn(*ryx->registerGpoBlock(name.c_str()), *m.writer));
    ASSERT_FALSE(ids.back().isNull());
    ryx->registerGpoBlockDel(name.c_str());
    for (int i = 0; i < 50; ++i, ++s) {
      rebindAll(*ryx, s);
      step(m);
    }
  }
  for (int i = 0; i < 500; ++i, ++s) {
    rebindAll(*ryx, s);
    step(m);
  }
  Ptr<Miv::NboAttrLog::Demuxer> const theirs = Miv::NboAttrLog::demuxFor(m.reader->out()->reverseLog());
  ASSERT_TRUE(theirs);
  std::size_t stillBound = 0;
  for (Miv::EntityId const& id : ids) stillBound += theirs->reactor(id) ? 1 : 0;
  EXPECT_EQ(m.writer->out()->releasesPending(), 0u) << "releases held on the writer";
  EXPECT_EQ(stillBound, 0u) << "of " << blocks << " released blocks, the reader still binds that many";
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
}

/// Tells, each time a bit leaves the block it watches, whether the reader's LED still named the
/// block then; weak, so that the block goes as it would without it.
struct BitsLeavingWhileNamed : RegisterGpoBlock::NotifieeConst {
  Ptr<LedBlock> led;
  Entity const* block = nullptr;
  int leftWhileNamed = 0;
  int left = 0;
  void onBit(U32 bitpos) override {
    if (notifier()->bit(bitpos)) return;
    ++left;
    if (led->object().ptr() == block) ++leftWhileNamed;
  }
};

// The LED names a block outside every tree, which its reference alone holds; the writer clears
// the reference while the change waits for room, and the block goes. The release follows the
// change that dropped the last reference, so that the reader's LED lets go of its copy of the
// block before that copy lets go of its bits.
TEST(BusyWriterTest, AReleaseFollowsTheChangeThatDroppedTheLastReference) {
  Mirror m;
  Ptr<LedBlock> const led = new LedBlock("led", 0x90, Units::Meters(1), Units::Meters(2));
  m.writer->mount(led);
  {
    Ptr<RegisterGpoBlock> rg = new RegisterGpoBlock("rg", 0x200);
    for (U32 b = 0; b < 16; ++b) rg->bitIs(b);
    led->objectIs(rg);
  }
  m.pump();
  Ptr<LedBlock> const theirLed = m.received<LedBlock>("Inventory::LedBlock", "led");
  ASSERT_TRUE(theirLed);
  Ptr<RegisterGpoBlock> const theirBlock = Miv::ptr_cast<RegisterGpoBlock>(theirLed->object());
  ASSERT_TRUE(theirBlock);
  ASSERT_EQ(theirBlock->bits().members(), 16u);
  Ptr<BitsLeavingWhileNamed> const r = new BitsLeavingWhileNamed;
  r->led = theirLed;
  r->block = theirBlock.ptr();
  r->isWeakReferenceIs(true);
  r->notifierIs(Ptr<Miv::PtrInterface const>(theirBlock.ptr()));
  r->isRegisteredNotifieeIs(true);

  m.writer->out()->windowIs(0);
  led->objectIs(nullptr);
  for (int i = 0; i < 5; ++i) step(m);
  m.writer->out()->windowIs(Miv::Wire::defaultWindow);
  m.pump();

  EXPECT_FALSE(theirLed->object());
  EXPECT_EQ(r->left, 16);
  EXPECT_EQ(r->leftWhileNamed, 0) << "bits left the reader's copy while its LED still named it";
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
}

// A release goes only once every message that ends the reader's last hold on its entity was
// written: the removal of a block that left its owner, the change of the reference that named it,
// the new pass of an entity mounted again. The reader of the fixture checks each release it
// applies; here each of those messages waits, for room or for an id, while the release is due.
TEST(BusyWriterTest, AReleaseWaitsForWhatEndsTheReadersLastHold) {
  struct Scene {
    Mirror m{{}, slowReader()};
    Ptr<PciRyx> ryx = controller();
    Ptr<LedBlock> led = new LedBlock("led", 0x90, Units::Meters(1), Units::Meters(2));
    /// A block of `bits` bits made under the controller while nothing can be sent: it has no id.
    Ptr<RegisterGpoBlock> unannounced(U32 bits) {
      m.writer->out()->windowIs(0);
      Ptr<RegisterGpoBlock> const b = ryx->registerGpoBlockIs("rgnew", 0x400);
      for (U32 i = 0; i < bits; ++i) b->bitIs(i);
      return b;
    }
    /// A second LED names the LED's target; its change to a block without an id is put off as the
    /// LED drops the target, the last reference; with `again`, the second LED is mounted again.
    void otherPutOff(bool again) {
      Ptr<LedBlock> const other = new LedBlock("led2", 0x91, Units::Meters(1), Units::Meters(2));
      other->objectIs(led->object());
      m.writer->mount(other);
      m.pump(20000);
      Ptr<RegisterGpoBlock> const b = unannounced(4);
      throttle(m);
      other->objectIs(b->bit(0));
      led->objectIs(nullptr);
      if (again) m.writer->mount(other);
    }
    /// A bit leaves the LED's target and goes while its removal waits for room behind the
    /// target's new bits; then, after a step that holds its release in the target's record with
    /// `drained`, the target goes.
    void bitLeftThenBlockGoes(bool drained) {
      m.writer->out()->windowIs(0);
      {
        Ptr<RegisterGpoBlock> const named = Miv::ptr_cast<RegisterGpoBlock>(led->object());
        for (U32 i = 4; i < 40; ++i) named->bitIs(i);
        Ptr<RegisterGpo> const kept = named->bit(0);
        named->bitDel(0);
      }
      throttle(m);
      if (drained) step(m);
      led->objectIs(nullptr);
    }
  };
  struct Case {
    char const* what;
    std::function<void(Scene&)> letGo;
  };
  Case const cases[] = {
      {"removals that wait as keys of their owner's collection",
       [](Scene& s) {
         s.m.writer->out()->windowIs(0);
         for (int k = 1; k <= 8; ++k) s.ryx->registerGpoBlockDel(("rgx" + std::to_string(k)).c_str());
         throttle(s.m);
       }},
      {"a reference sent at once to a target without an id",
       [](Scene& s) {
         Ptr<RegisterGpoBlock> const b = s.unannounced(4);
         throttle(s.m);
         s.led->objectIs(b->bit(0));
       }},
      {"a reference deferred for room to a target without an id",
       [](Scene& s) {
         Ptr<RegisterGpoBlock> const b = s.unannounced(4);
         s.led->objectIs(b->bit(0));
         throttle(s.m);
       }},
      {"a reference whose entity is mounted again while its change waits",
       [](Scene& s) {
         s.m.writer->out()->windowIs(0);
         s.led->objectIs(nullptr);
         s.m.writer->mount(s.led);
         s.m.writer->out()->windowIs(Miv::Wire::defaultWindow);
       }},
      {"a reference of another record put off for an id while the last one goes",
       [](Scene& s) { s.otherPutOff(false); }},
      {"a reference of another record put off for an id as the last one goes, its entity mounted again",
       [](Scene& s) { s.otherPutOff(true); }},
      {"keys of a reference map of another record that wait for room while the last one goes",
       [](Scene& s) {
         {
           Ptr<RegisterGpo> const x = new RegisterGpo(7);
           s.ryx->cardPresentGpoIs(0, x);
           s.led->objectIs(x);
         }
         s.m.pump(20000);
         s.m.writer->out()->windowIs(0);
         rebindAll(*s.ryx, 1);
         throttle(s.m);
         s.led->objectIs(nullptr);
       }},
      {"a bit that left its block and went, the block going before the removal was sent",
       [](Scene& s) { s.bitLeftThenBlockGoes(false); }},
      {"a bit that left its block and went, its release held by the block's record as the block goes",
       [](Scene& s) { s.bitLeftThenBlockGoes(true); }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    for (int k = 1; k <= 8; ++k) {
      Ptr<RegisterGpoBlock> const b = s.ryx->registerGpoBlockIs(("rgx" + std::to_string(k)).c_str(), 0x300 + k);
      for (U32 i = 0; i < 4; ++i) b->bitIs(i);
    }
    s.m.writer->mount(s.ryx);
    s.m.writer->mount(s.led);
    {
      Ptr<RegisterGpoBlock> named = new RegisterGpoBlock("named", 0x500);
      for (U32 i = 0; i < 4; ++i) named->bitIs(i);
      s.led->objectIs(named);
    }
    s.m.pump(20000);
    ASSERT_TRUE(s.m.writer->isSynced(*s.ryx));
    ASSERT_TRUE(s.m.writer->isSynced(*s.led));
    c.letGo(s);
    for (int i = 0; i < 400; ++i) step(s.m);
    s.m.pump(20000);
    Ptr<LedBlock> const theirs = s.m.received<LedBlock>("Inventory::LedBlock", "led");
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->object() ? theirs->object()->fullName().str() : "null",
              s.led->object() ? s.led->object()->fullName().str() : "null");
    EXPECT_EQ(s.m.writer->out()->releasesPending(), 0u);
    EXPECT_EQ(s.m.reader->messagesRefused(), 0u) << s.m.reader->lastError();
  }
}

// Over a writable connection the reader's own LED names the reader's copy of a block that only
// references hold on the writer. The reader removes its LED, whose release reaches the writer, and
// the writer's LED lets go of the block: nothing on either side names it now, so its release goes
// and the reader lets go of its copy.
TEST(BusyWriterTest, APeersOwnEntityThatWentNamesNothing) {
  Miv::ConnectionOptions writable;
  writable.writable = true;
  Mirror m(writable, writable);
  Ptr<PciRyx> const ryx = new PciRyx("ryx0");
  Ptr<LedBlock> const led = new LedBlock("led", 0x90, Units::Meters(1), Units::Meters(2));
  m.writer->mount(ryx);
  m.writer->mount(led);
  led->objectIs(Ptr<RegisterGpoBlock>(new RegisterGpoBlock("x", 0x500)));
  m.pump();
  Ptr<PciRyx> const theirs = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
  Ptr<LedBlock> const theirLed = m.received<LedBlock>("Inventory::LedBlock", "led");
  ASSERT_TRUE(theirs && theirLed && theirLed->object());
  std::size_t const bound = m.reader->demuxer()->reactors();
  theirs->ledBlockIs("mine", 0x222, Units::Meters(1), Units::Meters(2))->objectIs(theirLed->object());
  m.pump();
  theirs->ledBlockDel("mine");
  m.pump();
  led->objectIs(nullptr);
  m.pump();
  EXPECT_EQ(m.writer->out()->releasesPending(), 0u) << "the block's release waits for the reader's LED that went";
  EXPECT_EQ(m.reader->demuxer()->reactors(), bound - 1) << "the reader still binds its copy of the block";
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  EXPECT_EQ(m.writer->messagesRefused(), 0u) << m.writer->lastError();
}

// One slot of the card-present map changes every round while two new slots are made, as many
// as a reader that applies two messages a step takes. The slot's key stays pending from its first
// change on, however often it changes, and goes before the keys pended after it: its change
// reaches the reader once what was ahead of it went, and does not wait behind every new slot.
TEST(BusyWriterTest, AKeyThatKeepsChangingGoesBeforeTheKeysPendedAfterIt) {
  constexpr U32 perStep = 2;
  constexpr int rounds = 400;
  Miv::ConnectionOptions slow;
  slow.messagesPerStep = perStep;
  Mirror m({}, slow);
  Ptr<PciRyx> const ryx = controller();
  Ptr<RegisterGpoBlock> const rg = ryx->registerGpoBlock("rg0");
  for (U32 b = slots; b <= slots + rounds; ++b) rg->bitIs(b);  // a bit for each round's change
  m.writer->mount(ryx);
  m.pump(20000);
  ASSERT_TRUE(m.writer->isSynced(*ryx));
  Ptr<PciRyx> const theirs = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(theirs);
  throttle(m);
  U32 made = slots;
  auto const newSlots = [&](U32 n) {
    for (U32 k = 0; k < n; ++k, ++made) ryx->cardPresentGpoIs(made, rg->bit(made % slots));
  };
  // New slots faster than the reader takes them, until the writer's socket takes no more: from
  // then on the drain goes at the reader's pace.
  for (int i = 0; i < 1000 && m.writer->out()->queued() == 0; ++i) {
    newSlots(perStep + 1);
    step(m);
  }
  ASSERT_GT(m.writer->out()->queued(), 0u) << "the socket took every new slot";
  // Ahead of the slot's first change: the members the reader does not hold yet, and the round's
  // new slots. The change may take the rounds in which the reader applies those and the change at
  // its pace, and two more (measured: 11 messages ahead, the change at round 7 of 8 allowed).
  std::size_t const ahead = ryx->cardPresentGpos().members() - theirs->cardPresentGpos().members() + perStep;
  int const bound = static_cast<int>((ahead + perStep) / perStep) + 2;
  int reached = 0;
  for (int round = 1; round <= rounds && !reached; ++round) {
    newSlots(perStep);
    ryx->cardPresentGpoIs(0, rg->bit(slots + static_cast<U32>(round)));
    step(m);
    if (theirs->cardPresentGpo(0)->bitpos() != 0) reached = round;  // it named bit 0 before
  }
  EXPECT_TRUE(reached && reached <= bound)
      << "the slot's change reached the reader at "
      << (reached ? "round " + std::to_string(reached) : "no round of " + std::to_string(rounds)) << ", allowed "
      << bound << " (" << ahead << " messages ahead of it)";
  m.pump(20000);
  EXPECT_EQ(theirs->cardPresentGpos().members(), ryx->cardPresentGpos().members());
  EXPECT_EQ(theirs->cardPresentGpo(0)->bitpos(), ryx->cardPresentGpo(0)->bitpos());
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
}

// A member removed under a key that its collection takes for the one it was made with (a quantity
// of -0 for +0) is the same member: its release goes, and the reader binds its copy no more.
TEST(BusyWriterTest, AMemberRemovedUnderAnEqualKeyIsReleased) {
  for (double const removed : {0.0, -0.0}) {
    SCOPED_TRACE(removed);
    Mirror m;
    Ptr<PciRyx> const ryx = new PciRyx("ryx0");
    m.writer->mount(ryx);
    m.pump();
    std::size_t const bound = m.reader->demuxer()->reactors();
    ryx->mdioBusSpeedBitsIs(Units::Megahertz(0.0), 3);
    m.pump();
    ASSERT_TRUE(ryx->mdioBusSpeedBitsDel(Units::Megahertz(removed)));
    m.pump();
    EXPECT_EQ(m.writer->out()->releasesPending(), 0u) << "the member's release waits for a slot of another key";
    EXPECT_EQ(m.reader->demuxer()->reactors(), bound) << "the reader still binds its copy of the member";
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  }
}

// A member made under a bus speed that is not a number equals no key, so no message can name it:
// the reader refuses the one its making sends, and the members beside it travel as ever.
TEST(BusyWriterTest, AMemberUnderAKeyThatIsNotANumberIsRefusedByTheReader) {
  Mirror m;
  Ptr<PciRyx> const ryx = new PciRyx("ryx0");
  m.writer->mount(ryx);
  m.pump();
  ryx->mdioBusSpeedBitsIs(Units::Megahertz(std::nan("")), 3);
  ryx->mdioBusSpeedBitsIs(Units::Megahertz(5.0), 3);
  m.pump();
  Ptr<PciRyx> const copy = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->mdioBusSpeedBitsEntries().members(), 1u);
  EXPECT_TRUE(copy->mdioBusSpeedBits(Units::Megahertz(5.0)));
  EXPECT_EQ(m.reader->messagesRefused(), 1u);
  EXPECT_EQ(m.reader->lastError(), "Units::Megahertz key is not a number");
  EXPECT_TRUE(m.writer->isSynced(*ryx));
}

// Only the side that announced an entity releases it, so each side keeps what the peer's copies
// hold and name of its own entities alone: a reader that mounts nothing keeps nothing, however
// much its copies hold; a writable reader keeps that the writer's copy of the controller holds
// its LED and that the LED names its block, until they let go of them.
TEST(BusyWriterTest, EachSideKeepsWhatTheCopiesHoldOfItsOwnEntitiesAlone) {
  Miv::ConnectionOptions writable;
  writable.writable = true;
  Mirror m(writable, writable);
  Ptr<PciRyx> const ryx = controller();
  ryx->ledBlock("led0")->objectIs(ryx->registerGpoBlock("rg0"));
  ryx->ledBlockIs("led1", 0x94, Units::Meters(1), Units::Meters(2))
      ->objectIs(Ptr<RegisterGpoBlock>(new RegisterGpoBlock("outside", 0x500)));
  m.writer->mount(ryx);
  m.pump();
  Ptr<PciRyx> const theirs = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(theirs && m.writer->isSynced(*ryx));
  EXPECT_GT(m.writer->out()->namesKept(), std::size_t(2 * slots)) << "the writer keeps too little to release by";
  EXPECT_EQ(m.reader->out()->namesKept(), 0u) << "a reader that mounts nothing keeps what names the writer's entities";

  Ptr<LedBlock> const mine = theirs->ledBlockIs("mine", 0x222, Units::Meters(1), Units::Meters(2));
  mine->objectIs(Ptr<RegisterGpoBlock>(new RegisterGpoBlock("readers", 0x600)));
  m.pump();
  EXPECT_EQ(m.reader->out()->namesKept(), 2u) << "the reader's LED, and the reader's block it names";
  mine->objectIs(theirs->registerGpoBlock("rg0"));
  m.pump();
  EXPECT_EQ(m.reader->out()->namesKept(), 1u) << "the LED names the writer's block now";
  theirs->ledBlockDel("mine");
  m.pump();
  EXPECT_EQ(m.reader->out()->namesKept(), 0u) << "the writer's copy of the controller holds the reader's LED";
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  EXPECT_EQ(m.writer->messagesRefused(), 0u) << m.writer->lastError();
}

// A controller of 8 blocks of 32 bits is mounted every 150 rounds, and under the load its first
// announcement takes longer than that, so that one is always going; each round the reset output
// "cold" of a user FPGA moves to a bit made that round in a block that goes at once, and the bit it
// named before goes. The reader applies 4 messages a step through the smallest socket buffers, with
// a window of 4 KiB. A release waits only for the announcements that were going when its entity
// went, and those end one after the other: releases keep reaching the reader through the run, and
// the writer holds few. Measured: 89 arrived from round 1,200 to 4,000, and 19 wait at round 4,000
// (24 at most); a release that waited for every announcement going, whenever it began, reached the
// reader at none of those rounds, and 129 waited. The reader of the fixture checks each release it
// applies.
TEST(BusyWriterTest, ReleasesKeepGoingWhileTheAnnouncementsOfNewTopsOverlap) {
  constexpr int rounds = 4000, mountEvery = 150, sampled = 1200;
  constexpr U64 arrivingAtLeast = 50;
  constexpr std::size_t pendingAtMost = 50;
  // The tops synced on both sides by the last round: they sync one after the other, 23 of 27
  // measured; the last mounted may still be going, and three fewer are allowed.
  constexpr int syncedAtLeast = 20;
  Miv::ConnectionOptions slow;
  slow.messagesPerStep = 4;
  Mirror m({}, slow);
  throttle(m);
  m.writer->out()->windowIs(4096);
  Ptr<UserFpga> const churn = new UserFpga("churn");
  m.writer->mount(churn);
  std::vector<Ptr<PciRyx>> tops;
  U64 arrivedAtSample = 0;
  for (int round = 1; round <= rounds; ++round) {
    if (round % mountEvery == 1) {
      Ptr<PciRyx> const ryx = new PciRyx(("ryx" + std::to_string(tops.size())).c_str());
      for (U32 k = 0; k < 8; ++k) {
        Ptr<RegisterGpoBlock> const b = ryx->registerGpoBlockIs(("rg" + std::to_string(k)).c_str(), 0x100 * k);
        for (U32 i = 0; i < 32; ++i) b->bitIs(i);
      }
      m.writer->mount(ryx);
      tops.push_back(ryx);
    }
    churn->resetGpoIs("cold", Ptr<SetClearGpoBlock>(new SetClearGpoBlock("cold", 0x1000 + U32(round)))->bitIs(0));
    step(m);
    if (round == sampled) arrivedAtSample = m.reader->bindingsLetGo();
  }
  U64 const arrived = m.reader->bindingsLetGo() - arrivedAtSample;
  std::size_t const pending = m.writer->out()->releasesPending();
  auto const synced = [&](PciRyx const& top) {
    Ptr<PciRyx> const copy = m.received<PciRyx>("Inventory::PciRyx", top.name().str().c_str());
    return m.writer->isSynced(top) && copy && m.reader->isSynced(*copy);
  };
  int const syncedTops =
      static_cast<int>(std::count_if(tops.begin(), tops.end(), [&](auto const& t) { return synced(*t); }));
  EXPECT_GE(arrived, arrivingAtLeast) << arrived << " releases reached the reader from round " << sampled << " to "
                                      << rounds << ", " << arrivedAtSample << " before";
  EXPECT_LE(pending, pendingAtMost) << "releases waiting at round " << rounds;
  EXPECT_GE(syncedTops, syncedAtLeast) << "tops synced at round " << rounds << " of " << tops.size();

  // Once the load stops, every top syncs, and the reader binds what the writer binds.
  m.pump(20000);
  for (auto const& t : tops) EXPECT_TRUE(synced(*t)) << t->name().str();
  EXPECT_EQ(m.writer->out()->releasesPending(), 0u);
  EXPECT_EQ(m.reader->demuxer()->reactors(), m.writer->demuxer()->reactors());
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
}

}  // namespace
