// How an entity announced for a reference fares when its announcement meets a full output: a
// mount that announces it again while its adapter still has work queued, its tree going while a
// reference waits for a member's id, and a first announcement that lost a message as too large.
// Each runs a writer and a reader joined by a socket in this process; small socket buffers and a
// window of one message stop the drain part-way, as a slow reader does.
#include <invryx/attrlog/MirrorFixture.h>

#include <sys/socket.h>

#include <functional>
#include <set>
#include <string>

#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/attrlog/fpga/InvFpgaBogon.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/UserFpga.h>
#include <invryx/attrlog/fpga/UserFpgaStatusBlock.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <invryx/attrlog/fpga/SetClearGpoBlock.h>

namespace {

using Miv::Entity;
using Miv::Ptr;
using namespace InvRyxTest;
using namespace Inventory;

bool hasId(Entity const& e, Miv::ByteConnection const& c) {
  Ptr<Entity::MivNboAttrLogSa> sa = adapterOn(e, c);
  return sa && sa->entityIdInitialized();
}

/// Messages of at most 200 bytes from the writer: a long name or key does not travel.
Miv::ConnectionOptions smallMessages() {
  Miv::ConnectionOptions o;
  o.maxMessageSize = 200;
  return o;
}

// A block outside every tree, named by an LED's reference, is announced for it; the writer then
// mounts the block while its adapter still has a record: a change that waits for room, or its
// first announcement part-way. The mount's sync mode 2 marks every bit on the reader, so the pass
// after it must carry every bit again, between its markers, or live mode sweeps what it missed.
TEST(ReferencedAnnouncementTest, AMountWhileTheAnnouncementHasWorkQueuedCarriesTheEntityWhole) {
  struct Case {
    char const* what;
    U32 bits;
    /// Brings the writer to the moment of the mount.
    std::function<void(Mirror&, RegisterGpoBlock&)> before;
  };
  Case const cases[] = {
      {"a change waiting for room", 4,
       [](Mirror& m, RegisterGpoBlock& rg) {
         m.pump();
         ASSERT_EQ(adapterOn(rg, *m.writer)->syncMode(), Miv::StreamAdapter::syncLive);
         ASSERT_FALSE(m.writer->isSynced(rg)) << "announced for a reference, the block is no top entity";
         m.writer->out()->windowIs(0);
         rg.bitIs(7);
         ASSERT_TRUE(adapterOn(rg, *m.writer)->flowOut()) << "the new bit waits for room";
         m.writer->out()->windowIs(Miv::Wire::defaultWindow);
       }},
      {"its first announcement part-way", 32,
       [](Mirror& m, RegisterGpoBlock& rg) {
         ASSERT_TRUE(stepUntil(m, [&] {
           Ptr<Entity::MivNboAttrLogSa> sa = adapterOn(rg, *m.writer);
           return sa && sa->flowOut() && rg.bit(0) && hasId(*rg.bit(0), *m.writer);
         })) << "the block's pass never stood part-way";
         m.writer->out()->windowIs(Miv::Wire::defaultWindow);
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Mirror m;
    throttle(m);
    Ptr<RegisterGpoBlock> rg = new RegisterGpoBlock("rg", 0x200);
    for (U32 b = 0; b < c.bits; ++b) rg->bitIs(b);
    Ptr<LedBlock> led = new LedBlock("led", 0x90, Units::Meters(1), Units::Meters(2));
    led->objectIs(rg);
    m.writer->mount(led);
    c.before(m, *rg);
    if (::testing::Test::HasFatalFailure()) return;
    m.writer->mount(rg);
    m.pump();

    Ptr<RegisterGpoBlock> theirs = m.received<RegisterGpoBlock>("Inventory::RegisterGpoBlock", "rg");
    ASSERT_TRUE(theirs) << "the mounted block is a top entity of the reader";
    EXPECT_EQ(bitsOf(*theirs), bitsOf(*rg));
    EXPECT_TRUE(m.writer->isSynced(*rg));
    EXPECT_TRUE(m.reader->isSynced(*theirs));
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
    EXPECT_EQ(m.reader->messagesDropped(), 0u);
  }
}

// A reference waits for the id of a bit whose tree is being announced for it, and the tree's top
// goes before its pass reached the bit: the reference alone holds the bit now. The release
// withdraws the tree; the reference must not wait for an id that nothing will give any more.
TEST(ReferencedAnnouncementTest, AReferenceThatWaitsForAMemberOfAWithdrawnTreeAnnouncesItAfresh) {
  Mirror m;
  throttle(m);
  Ptr<InvFpgaBogon> bogon = new InvFpgaBogon("bogon");
  Ptr<RegisterGpoBlock> rg = bogon->dummyRegisterGpoBlockIs("rg", 0x200);
  for (U32 b = 0; b < 32; ++b) rg->bitIs(b);
  Ptr<RegisterGpo> const bit = rg->bit(15);
  Ptr<UserFpga> holder = new UserFpga("fpga0");
  holder->pcieAccessGpoIs(bit);
  m.writer->mount(holder);
  ASSERT_TRUE(stepUntil(m, [&] { return m.writer->out()->waiting() > 0 && !hasId(*bit, *m.writer); }))
      << "the reference never waited for the bit's id";

  rg = nullptr;
  bogon = nullptr;  // the writer's weak adapter held the tree alone
  ASSERT_FALSE(bit->parent());
  m.writer->out()->windowIs(Miv::Wire::defaultWindow);
  m.pump();

  EXPECT_EQ(m.writer->out()->waiting(), 0u);
  EXPECT_EQ(m.writer->out()->firstPasses(), 0u);
  EXPECT_TRUE(hasId(*bit, *m.writer)) << "the bit is announced on its own";
  EXPECT_TRUE(m.writer->isSynced(*holder));
  Ptr<UserFpga> theirs = m.received<UserFpga>("Inventory::UserFpga", "fpga0");
  ASSERT_TRUE(theirs);
  EXPECT_TRUE(m.reader->isSynced(*theirs));
  ASSERT_TRUE(theirs->pcieAccessGpo()) << "the reader's reference names nothing";
  EXPECT_EQ(theirs->pcieAccessGpo()->bitpos(), 15u);
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
}

// A first announcement that lost a message as too large never reached the reader whole: it does
// not go live, and the error says why. The lost message is the top's orphan record, or a message
// of an entity of its tree.
TEST(ReferencedAnnouncementTest, AFirstAnnouncementThatLostAMessageAsTooLargeDoesNotGoLive) {
  std::string const longName(300, 'n');
  struct Case {
    char const* what;
    std::function<Ptr<UserFpga>()> make;
  };
  std::vector<Ptr<Entity>> kept;
  Case const cases[] = {
      {"its orphan record", [&] { return Ptr<UserFpga>(new UserFpga(Miv::Name(longName))); }},
      {"a child's message",
       [&] {
         Ptr<UserFpga> f = new UserFpga("fpga0");
         f->statusBlockIs("status", 0x40)->statusGpoIs(Miv::String8(longName), new RegisterGpo(3));
         return f;
       }},
      // The holder's own messages go whole, but the one that announced the tree of the bit it
      // names did not: the reader binds no id for the bit, and its reference would stay null.
      {"the announcement of what it names",
       [&] {
         Ptr<RegisterGpoBlock> rg = new RegisterGpoBlock(Miv::Name(longName), 0x200);
         kept.push_back(rg);
         Ptr<UserFpga> f = new UserFpga("fpga0");
         f->pcieAccessGpoIs(rg->bitIs(15));
         return f;
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Mirror m(smallMessages());
    Ptr<UserFpga> whole = new UserFpga("whole");
    Ptr<UserFpga> lossy = c.make();
    m.writer->mount(whole);
    m.writer->mount(lossy);
    m.pump();
    EXPECT_EQ(m.writer->messagesTooLarge(), 1u);
    EXPECT_NE(m.writer->lastError().find("exceeds the maximum of 200"), std::string::npos) << m.writer->lastError();
    EXPECT_FALSE(m.writer->isSynced(*lossy));
    EXPECT_NE(adapterOn(*lossy, *m.writer)->syncMode(), Miv::StreamAdapter::syncLive);
    EXPECT_TRUE(m.writer->isSynced(*whole)) << "the other top went whole";
    EXPECT_EQ(m.writer->out()->firstPasses(), 0u) << "nothing more is going";
    if (Ptr<UserFpga> theirs = m.received<UserFpga>("Inventory::UserFpga", lossy->name().str().c_str())) {
      EXPECT_FALSE(m.reader->isSynced(*theirs));
    }
    Ptr<UserFpga> other = m.received<UserFpga>("Inventory::UserFpga", "whole");
    ASSERT_TRUE(other);
    EXPECT_TRUE(m.reader->isSynced(*other));
  }
}

}  // namespace

namespace {

// A top announced again (a mount again, or the mount of an entity announced for a reference)
// makes the reader mark its whole tree again, so its pass carries the whole tree again: a child's
// message that a first pass lost as too large goes once there is room for it.
TEST(ReferencedAnnouncementTest, ATopAnnouncedAgainCarriesItsWholeTreeAgain) {
  std::string const longName(300, 'n');
  struct Case {
    char const* what;
    bool referenced;  ///< first announced for an LED's reference, then mounted
  };
  Case const cases[] = {{"a mount again", false}, {"a referenced entity mounted later", true}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Mirror m(smallMessages());
    Ptr<UserFpga> fpga = new UserFpga("fpga0");
    fpga->statusBlockIs("status", 0x40)->statusGpoIs(Miv::String8(longName), new RegisterGpo(3));
    Ptr<LedBlock> led = new LedBlock("led", 0x90, Units::Meters(1), Units::Meters(2));
    if (c.referenced) {
      led->objectIs(fpga);
      m.writer->mount(led);
    } else {
      m.writer->mount(fpga);
    }
    m.pump();
    ASSERT_EQ(m.writer->messagesTooLarge(), 1u);
    ASSERT_FALSE(m.writer->isSynced(*fpga));

    m.writer->out()->maxMessageSizeIs(Miv::Wire::defaultMaxMessageSize);
    m.writer->mount(fpga);
    m.pump();
    EXPECT_EQ(m.writer->messagesTooLarge(), 1u) << "nothing more was lost";
    EXPECT_TRUE(m.writer->isSynced(*fpga));
    Ptr<UserFpga> theirs = m.received<UserFpga>("Inventory::UserFpga", "fpga0");
    ASSERT_TRUE(theirs);
    EXPECT_TRUE(m.reader->isSynced(*theirs));
    ASSERT_TRUE(theirs->statusBlock());
    EXPECT_TRUE(theirs->statusBlock()->statusGpo(Miv::String8(longName))) << "the entry the first pass lost";
    if (c.referenced) {
      EXPECT_EQ(Ptr<Entity>(theirs), m.received<LedBlock>("Inventory::LedBlock", "led")->object());
    }
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  }
}

// A reference that waits for a bit's id is taken up again by what happens to the bit or to the
// owners between it and the adapter that was to announce it, and by nothing else: here the bit
// leaves that tree before any adapter gave it an id, so that nothing would give it one. Either
// the holder's first pass waits for a bit of a mounted block whose pass has not reached it (the
// bits without an id then leave the block), or a live holder names a bit of a block inside a
// controller announced for the reference (the block, still without an id, leaves the controller
// and is let go). The bit is announced on its own, the reference travels, and nothing waits.
TEST(ReferencedAnnouncementTest, AReferenceThatWaitsForABitThatLeavesItsTreeBeforeItsIdEndsItsWait) {
  struct Case {
    char const* what;
    /// Sets the holder's reference to a bit that waits for its id, and returns the bit.
    std::function<Ptr<Entity>(Mirror&, UserFpga&)> wait;
    /// Whether the bit's owner has no id either when the reference waits.
    bool ownerWithoutId;
    /// Takes the bit out of the tree that was to announce it.
    std::function<void(Mirror&)> leave;
    std::function<Ptr<Entity>(UserFpga const&)> named;
  };
  Ptr<RegisterGpoBlock> rg;
  Ptr<PciRyx> ryx;
  Case const cases[] = {
      {"a first pass, the bits without an id taken out of their mounted block",
       [&](Mirror& m, UserFpga& holder) {
         rg = new RegisterGpoBlock("rg", 0x200);
         for (U32 b = 0; b < 32; ++b) rg->bitIs(b);
         holder.pcieAccessGpoIs(rg->bit(31));
         m.writer->mount(rg);
         m.writer->mount(&holder);
         return Ptr<Entity>(rg->bit(31));
       },
       false,
       [&](Mirror& m) {
         std::vector<U32> without;
         for (auto it = rg->bits().iteratorConst(); it; ++it)
           if (!hasId(*it, *m.writer)) without.push_back(it->bitpos());
         for (U32 b : without) rg->bitDel(b);
       },
       [](UserFpga const& h) { return Ptr<Entity>(h.pcieAccessGpo()); }},
      {"live, the block taken out of the controller announced for the reference and let go",
       [&](Mirror& m, UserFpga& holder) {
         ryx = new PciRyx("ryx0");
         Ptr<Entity> const bit = ryx->setClearGpoBlockIs("sc", 0x100)->bitIs(2);
         m.writer->mount(&holder);
         m.pump();
         holder.resetGpoIs("rst1", Miv::ptr_cast<SetClearGpo>(bit));
         return bit;
       },
       true,
       [&](Mirror&) { ryx->setClearGpoBlockDel("sc"); },
       [](UserFpga const& h) { return Ptr<Entity>(h.resetGpo("rst1")); }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Mirror m;
    throttle(m);
    Ptr<UserFpga> holder = new UserFpga("fpga0");
    Ptr<Entity> const bit = c.wait(m, *holder);
    ASSERT_TRUE(stepUntil(m, [&] { return m.writer->out()->waiting() > 0; })) << "the reference never waited";
    ASSERT_FALSE(hasId(*bit, *m.writer));
    ASSERT_TRUE(bit->parent());
    ASSERT_EQ(hasId(*bit->parent(), *m.writer), !c.ownerWithoutId);
    c.leave(m);
    m.writer->out()->windowIs(Miv::Wire::defaultWindow);
    m.pump();

    EXPECT_EQ(m.writer->out()->waiting(), 0u);
    EXPECT_EQ(m.writer->out()->firstPasses(), 0u);
    EXPECT_TRUE(hasId(*bit, *m.writer));
    EXPECT_TRUE(m.writer->isSynced(*holder));
    Ptr<UserFpga> theirs = m.received<UserFpga>("Inventory::UserFpga", "fpga0");
    ASSERT_TRUE(theirs);
    EXPECT_TRUE(m.reader->isSynced(*theirs));
    Ptr<Entity> const copy = c.named(*theirs);
    EXPECT_TRUE(copy) << "the reader's reference names nothing";
    if (copy) {
      EXPECT_EQ(copy->name(), bit->name());
      EXPECT_FALSE(copy->parent()) << "the reader's bit is ownerless, as the writer's";
    }
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  }
}

}  // namespace

namespace {

// A bit whose block's creation record was lost as too large was never bound by the reader, and
// leaving the block does not bind it: a holder mounted later that names it is not whole on the
// reader either, and does not go live.
TEST(ReferencedAnnouncementTest, AHolderNamingAChildThatLeftAnOwnerThePeerNeverBoundDoesNotGoLive) {
  std::string const longName(300, 'n');
  Mirror m(smallMessages());
  Ptr<PciRyx> ryx = new PciRyx("ryx0");
  Ptr<RegisterGpoBlock> const rg = ryx->registerGpoBlockIs(Miv::Name(longName), 0x200);
  Ptr<RegisterGpo> const bit = rg->bitIs(15);
  m.writer->mount(ryx);
  m.pump();
  ASSERT_EQ(m.writer->messagesTooLarge(), 1u);
  ASSERT_TRUE(hasId(*bit, *m.writer));
  rg->bitDel(15);
  m.pump();

  Ptr<UserFpga> holder = new UserFpga("fpga0");
  holder->pcieAccessGpoIs(bit);
  m.writer->mount(holder);
  m.pump();
  EXPECT_EQ(m.writer->out()->firstPasses(), 0u);
  Ptr<UserFpga> theirs = m.received<UserFpga>("Inventory::UserFpga", "fpga0");
  ASSERT_TRUE(theirs);
  EXPECT_FALSE(m.writer->isSynced(*holder) && !theirs->pcieAccessGpo())
      << "the writer says synced while the reader's reference names nothing";
  EXPECT_EQ(m.writer->isSynced(*holder), m.reader->isSynced(*theirs));
}

}  // namespace

namespace {

// Many holders wait on one block whose pass gives its bits their ids one by one: each holder
// waits on its bit and on the block, and leaves the block's watch as its bit gets an id, so
// that the watch drops the places of those that left while the others still wait on it.
TEST(ReferencedAnnouncementTest, ManyReferencesWaitingOnOneBlockEachTravelOnceItsBitHasAnId) {
  Mirror m;
  throttle(m);
  U32 const bits = 64;
  Ptr<RegisterGpoBlock> rg = new RegisterGpoBlock("rg", 0x200);
  std::vector<Ptr<UserFpga>> holders;
  for (U32 b = 0; b < bits; ++b) {
    holders.push_back(new UserFpga(Miv::Name("fpga" + std::to_string(b))));
    holders.back()->pcieAccessGpoIs(rg->bitIs(b));
  }
  m.writer->mount(rg);
  for (auto const& h : holders) m.writer->mount(h);
  ASSERT_TRUE(stepUntil(m, [&] { return m.writer->out()->waiting() > bits / 2; })) << "the references never waited";
  m.writer->out()->windowIs(Miv::Wire::defaultWindow);
  m.pump();

  EXPECT_EQ(m.writer->out()->waiting(), 0u);
  for (auto const& h : holders) {
    Ptr<UserFpga> theirs = m.received<UserFpga>("Inventory::UserFpga", h->name().str().c_str());
    ASSERT_TRUE(theirs) << h->name().str();
    EXPECT_TRUE(m.reader->isSynced(*theirs)) << h->name().str();
    ASSERT_TRUE(theirs->pcieAccessGpo()) << h->name().str();
    EXPECT_EQ(theirs->pcieAccessGpo()->bitpos(), h->pcieAccessGpo()->bitpos());
  }
}

}  // namespace
