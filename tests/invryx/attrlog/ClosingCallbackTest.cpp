// A callback that the reader runs while it applies a message may close the connection: what it
// was applying stops there, and the closed connection keeps no adapter. A writer and a reader
// joined by a socket in this process.
#include <invryx/attrlog/MirrorFixture.h>

#include <functional>

#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/UserFpga.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <miv/attrlog/StreamAdapter.h>

namespace {

using namespace InvRyxTest;
using namespace Inventory;
using Miv::Entity;
using Miv::Ptr;

/// Closes the connection at each bit that leaves the block it watches, and counts them.
struct ClosingOnRemoval : RegisterGpoBlock::NotifieeConst {
  Miv::ByteConnection* connection = nullptr;
  int removals = 0;
  void onBit(U32 bitpos) override {
    if (notifier()->bit(bitpos)) return;
    ++removals;
    connection->close("closed by a reactor");
  }
};

Ptr<ClosingOnRemoval> closeOnRemoval(Ptr<RegisterGpoBlock> const& block, Miv::ByteConnection& c) {
  Ptr<ClosingOnRemoval> r = new ClosingOnRemoval;
  r->connection = &c;
  r->isWeakReferenceIs(true);
  r->notifierIs(block);
  r->isRegisteredNotifieeIs(true);
  return r;
}

// Over a reconnect, the end of the bits' pass deletes the bit the writer removed meanwhile; the
// reactor that hears it closes the connection. The bits still there lost their bindings at the
// close, which does not make them bits that the pass did not carry.
TEST(ClosingCallbackTest, ASweepStopsWhenItsConnectionCloses) {
  Ptr<RegisterGpoBlock> rg = new RegisterGpoBlock("rg", 0x200);
  for (U32 b = 0; b < 8; ++b) rg->bitIs(b);
  Mirror first;
  first.writer->mount(rg);
  first.pump();
  Ptr<RegisterGpoBlock> const copy = first.received<RegisterGpoBlock>("Inventory::RegisterGpoBlock", "rg");
  ASSERT_TRUE(copy);
  first.reader->close();
  first.writer->close();
  rg->bitDel(0);

  Mirror second({}, {}, first.replica);
  Ptr<ClosingOnRemoval> const closing = closeOnRemoval(copy, *second.reader);
  second.writer->mount(rg);
  second.pump();
  EXPECT_EQ(second.reader->closeReason(), "closed by a reactor");
  EXPECT_EQ(closing->removals, 1) << "the writer removed one bit";
  EXPECT_EQ(copy->bits().members(), 7u);
  EXPECT_FALSE(copy->bit(0));
}

// The replica's arrival callback closes the connection that brought the top entity: no adapter is
// made for it on the closed connection, so none writes the copy's later changes into its output.
TEST(ClosingCallbackTest, AnArrivalThatClosesTheConnectionLeavesNoAdapterOnIt) {
  Miv::ConnectionOptions writable;
  writable.writable = true;
  Ptr<UserFpga> fpga = new UserFpga("fpga0");
  Mirror first(writable, writable);
  first.replica->onArrivalIs([&](Ptr<Entity> const&) { first.reader->close("closed on arrival"); });
  first.writer->mount(fpga);
  first.pump();
  Ptr<UserFpga> const copy = first.received<UserFpga>("Inventory::UserFpga", "fpga0");
  ASSERT_TRUE(copy);
  EXPECT_EQ(first.reader->closeReason(), "closed on arrival");
  EXPECT_EQ(first.reader->demuxer()->reactors(), 0u);
  Ptr<Miv::NboAttrLog::Out> const dead = first.reader->out();
  EXPECT_FALSE(copy->mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(dead)));

  first.writer->close();
  first.replica->onArrivalIs(nullptr);
  Mirror second(writable, writable, first.replica);
  second.writer->mount(fpga);
  second.pump();
  fpga->pollIntervalIs(5.0);
  second.pump();
  EXPECT_EQ(copy->pollInterval(), 5.0);
  EXPECT_EQ(dead->queued(), 0u) << "a change went into the closed connection's output";
  EXPECT_EQ(second.reader->messagesRefused(), 0u) << second.reader->lastError();
}

// The writer's block goes while the reader's application holds its copy; the copy lets go of
// its bits, and the reactor that hears the first one leave closes the connection. The copy keeps
// the others: nothing more of the release is applied.
TEST(ClosingCallbackTest, AReleaseStopsLettingGoOfChildrenWhenItsConnectionCloses) {
  Mirror m;
  Ptr<PciRyx> ryx = new PciRyx("ryx0");
  {
    Ptr<RegisterGpoBlock> const rg = ryx->registerGpoBlockIs("rg0", 0x200);
    for (U32 b = 0; b < 4; ++b) rg->bitIs(b);
    ryx->chassisPowerGoodGpoIs(rg->bit(2));
  }
  m.writer->mount(ryx);
  m.pump();
  Ptr<PciRyx> const theirs = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(theirs);
  Ptr<RegisterGpoBlock> const block = theirs->registerGpoBlock("rg0");
  ASSERT_TRUE(block);
  Ptr<ClosingOnRemoval> const closing = closeOnRemoval(block, *m.reader);
  ryx->registerGpoBlockDel("rg0");
  m.pump();
  EXPECT_EQ(m.reader->closeReason(), "closed by a reactor");
  EXPECT_EQ(closing->removals, 1);
  EXPECT_EQ(block->bits().members(), 3u);
}

/// Closes the connection at each change of a user FPGA's scratch block, or of a controller's
/// register blocks, and counts them.
struct ClosingOnScratch : UserFpga::NotifieeConst {
  Miv::ByteConnection* connection = nullptr;
  int* calls = nullptr;
  void onScratchBlock() override {
    ++*calls;
    connection->close("closed by a reactor");
  }
};
struct ClosingOnBlock : PciRyx::NotifieeConst {
  Miv::ByteConnection* connection = nullptr;
  int* calls = nullptr;
  void onRegisterGpoBlock(Miv::Name) override {
    ++*calls;
    connection->close("closed by a reactor");
  }
};

template <class R, class E>
Ptr<R> closeOnChange(E& e, Miv::ByteConnection& c, int& calls) {
  Ptr<R> r = new R;
  r->connection = &c;
  r->calls = &calls;
  r->isWeakReferenceIs(true);
  r->notifierIs(Ptr<E>(&e));
  r->isRegisteredNotifieeIs(true);
  return r;
}

// The writer makes a child again, equal to the one it replaces, while the window is full: one
// creation record reaches the reader, whose copy of the old child is still bound under the old
// id. The reader removes that copy to make the new one, and the reactor that hears the removal
// closes the connection: the new child is not made.
TEST(ClosingCallbackTest, AChildMadeAgainIsNotMadeOnceTheRemovalBeforeItClosedTheConnection) {
  struct Case {
    char const* what;
    char const* type;
    std::function<Ptr<Entity>()> make;
    /// Deletes the owner's child and makes an equal one; the old child is returned.
    std::function<Ptr<Entity>(Entity&)> remake;
    std::function<Ptr<Entity>(Entity const&)> child;
    std::function<Ptr<Entity::NotifieeConst>(Entity&, Miv::ByteConnection&, int&)> closing;
  };
  Case const cases[] = {
      {"a single child", "Inventory::UserFpga",
       [] {
         Ptr<UserFpga> f = new UserFpga("fpga0");
         f->scratchBlockIs("scratch", 0x10);
         return Ptr<Entity>(f);
       },
       [](Entity& o) {
         auto& f = static_cast<UserFpga&>(o);
         Ptr<Entity> old = f.scratchBlockDel();
         f.scratchBlockIs("scratch", 0x10);
         return old;
       },
       [](Entity const& o) { return Ptr<Entity>(static_cast<UserFpga const&>(o).scratchBlock()); },
       [](Entity& o, Miv::ByteConnection& c, int& calls) {
         return Ptr<Entity::NotifieeConst>(closeOnChange<ClosingOnScratch>(static_cast<UserFpga&>(o), c, calls));
       }},
      {"a collection member", "Inventory::PciRyx",
       [] {
         Ptr<PciRyx> r = new PciRyx("ryx0");
         r->registerGpoBlockIs("rg0", 0x200);
         return Ptr<Entity>(r);
       },
       [](Entity& o) {
         auto& r = static_cast<PciRyx&>(o);
         Ptr<Entity> old = r.registerGpoBlockDel("rg0");
         r.registerGpoBlockIs("rg0", 0x200);
         return old;
       },
       [](Entity const& o) { return Ptr<Entity>(static_cast<PciRyx const&>(o).registerGpoBlock("rg0")); },
       [](Entity& o, Miv::ByteConnection& c, int& calls) {
         return Ptr<Entity::NotifieeConst>(closeOnChange<ClosingOnBlock>(static_cast<PciRyx&>(o), c, calls));
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Mirror m;
    Ptr<Entity> const owner = c.make();
    m.writer->mount(owner);
    m.pump();
    Ptr<Entity> const theirs = m.replica->entity(Miv::String8(c.type), Miv::String8(owner->name()));
    ASSERT_TRUE(theirs && c.child(*theirs));
    int calls = 0;
    Ptr<Entity::NotifieeConst> const closing = c.closing(*theirs, *m.reader, calls);
    m.writer->out()->windowIs(0);
    Ptr<Entity> const old = c.remake(*owner);  // held: the writer sends no release for it
    m.writer->out()->windowIs(Miv::Wire::defaultWindow);
    m.pump();
    EXPECT_EQ(m.reader->closeReason(), "closed by a reactor");
    EXPECT_EQ(calls, 1) << "only the removal was heard";
    EXPECT_FALSE(c.child(*theirs)) << "a child was made after the connection closed";
  }
}

}  // namespace
