// What the reader's copy does when the writer's entity leaves its owner, whatever the order in
// which the news arrives: a release lets go of the copy's children as the writer's entity let go
// of its own, and a mount of an entity the reader still holds as a child moves the copy out of
// its owner's copy and makes it a top entity. A writer and a reader joined by a socket in this
// process.
#include <invryx/attrlog/MirrorFixture.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <ControllerDump.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/UserFpga.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <miv/attrlog/StreamAdapter.h>
#include <process/Recorder.h>

namespace {

using namespace InvRyxTest;
using namespace Inventory;
using Miv::Entity;
using Miv::Ptr;

/// Counts the bits that leave the block it watches; weak, so that the block goes as it would
/// without it.
struct BitsLeaving : RegisterGpoBlock::NotifieeConst {
  int removals = 0;
  void onBit(U32 bitpos) override {
    if (!notifier()->bit(bitpos)) ++removals;
  }
};

Ptr<BitsLeaving> countBitsLeaving(RegisterGpoBlock const& block) {
  Ptr<BitsLeaving> r = new BitsLeaving;
  r->isWeakReferenceIs(true);
  r->notifierIs(Ptr<Miv::PtrInterface const>(&block));
  r->isRegisteredNotifieeIs(true);
  return r;
}

bool isTop(Mirror const& m, Entity const& e) {
  auto const tops = m.replica->entities();
  return std::count(tops.begin(), tops.end(), Ptr<Entity>(const_cast<Entity*>(&e))) == 1;
}

// The controller names bit 3 of its block rg0; the writer removes the block and lets it go, and
// the reference alone holds the bit. The reader's copy of the block lets go of its bits when the
// release arrives, held by its application or not, and under the echo mark: on a writable
// connection nothing travels back. Its bit 3 lives on ownerless, bound to its id, as the writer's.
TEST(LeftOwnerTest, AReleasedCopyLetsGoOfItsChildrenAsTheWritersEntityDid) {
  struct Case {
    char const* what;
    bool held;
    bool writable;
  };
  Case const cases[] = {
      {"the reader holds the block's copy", true, false},
      {"the reader holds the block's copy, writable", true, true},
      {"the reader holds nothing", false, true},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Miv::ConnectionOptions options;
    options.writable = c.writable;
    Mirror m(options, options);
    Ptr<PciRyx> ryx = new PciRyx("ryx0");
    {
      Ptr<RegisterGpoBlock> const rg = ryx->registerGpoBlockIs("rg0", 0x200);
      rg->bitIs(5);
      ryx->chassisPowerGoodGpoIs(rg->bitIs(3));
    }
    m.writer->mount(ryx);
    m.pump();
    Ptr<PciRyx> const theirs = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
    ASSERT_TRUE(theirs);
    Ptr<RegisterGpoBlock> block = theirs->registerGpoBlock("rg0");
    ASSERT_TRUE(block);
    Ptr<BitsLeaving> const leaving = countBitsLeaving(*block);
    if (!c.held) block = nullptr;
    U64 const writerApplied = m.writer->messagesApplied();

    ryx->registerGpoBlockDel("rg0");
    m.pump();
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
    EXPECT_EQ(m.reader->messagesDropped(), 0u);
    EXPECT_EQ(m.writer->messagesApplied(), writerApplied) << "the copy's removals travelled back";
    EXPECT_EQ(m.writer->messagesDropped(), 0u) << "the copy's removals travelled back";
    ASSERT_FALSE(ryx->chassisPowerGoodGpo()->parent());
    Ptr<RegisterGpo> const bit = theirs->chassisPowerGoodGpo();
    ASSERT_TRUE(bit);
    EXPECT_EQ(bit->bitpos(), 3u);
    EXPECT_FALSE(bit->parent()) << "the reader's bit 3 stays in " << InvRyxDump::place(bit->parent().ptr());
    if (c.held) {
      EXPECT_EQ(block->bits().members(), 0u);
      EXPECT_EQ(leaving->removals, 2) << "the held copy let go of its two bits";
    }
    EXPECT_TRUE(m.writer->isSynced(*ryx));
    EXPECT_TRUE(m.reader->isSynced(*theirs));
    EXPECT_EQ(InvRyxDump::dump(*theirs), InvRyxDump::dump(*ryx));

    // The bit follows the writer's under its id, and a mount makes it a top entity.
    ryx->chassisPowerGoodGpo()->activeTypeIs(ActiveType::activeLow);
    m.writer->mount(ryx->chassisPowerGoodGpo());
    m.pump();
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
    EXPECT_EQ(bit->activeType(), ActiveType::activeLow);
    EXPECT_TRUE(isTop(m, *bit));
    EXPECT_TRUE(m.reader->isSynced(*bit));
    EXPECT_EQ(theirs->chassisPowerGoodGpo(), bit);
  }
}

/// An owner of a child that the writer removes and then mounts.
struct Owner {
  char const* what;
  char const* type;  ///< the owner's type
  char const* childType;
  /// The line the owner's copy hears for the child's removal, without its state.
  char const* heard;
  std::function<Ptr<Entity>()> make;
  std::function<Ptr<Entity>(Entity const&)> child;
  std::function<void(Entity&)> remove;
};

Hardware::KobusAccelId const accel(2);

std::vector<Owner> const owners = {
    {"a user FPGA's single child", "Inventory::UserFpga", "Inventory::FpgaBlock", "'fpga0' scratchBlock",
     [] {
       Ptr<UserFpga> f = new UserFpga("fpga0");
       f->scratchBlockIs("scratch", 0x10);
       return Ptr<Entity>(f);
     },
     [](Entity const& o) { return Ptr<Entity>(static_cast<UserFpga const&>(o).scratchBlock()); },
     [](Entity& o) { static_cast<UserFpga&>(o).scratchBlockDel(); }},
    {"the controller's single child", "Inventory::PciRyx", "Inventory::FpgaBlock", "'ryx0' scratchBlock",
     [] {
       Ptr<PciRyx> r = new PciRyx("ryx0");
       r->scratchBlockIs("scratch", 0x10);
       return Ptr<Entity>(r);
     },
     [](Entity const& o) { return Ptr<Entity>(static_cast<PciRyx const&>(o).scratchBlock()); },
     [](Entity& o) { static_cast<PciRyx&>(o).scratchBlockDel(); }},
    {"a member of the controller's collection", "Inventory::PciRyx", "Inventory::RegisterGpoBlock",
     "'ryx0' registerGpoBlock['rg0']",
     [] {
       Ptr<PciRyx> r = new PciRyx("ryx0");
       r->registerGpoBlockIs("rg0", 0x200)->bitIs(1);
       return Ptr<Entity>(r);
     },
     [](Entity const& o) { return Ptr<Entity>(static_cast<PciRyx const&>(o).registerGpoBlock("rg0")); },
     [](Entity& o) { static_cast<PciRyx&>(o).registerGpoBlockDel("rg0"); }},
    {"a node-held member of the controller", "Inventory::PciRyx", "Inventory::Spi::AccelBlock",
     "'ryx0' spiAccelBlock[2]",
     [] {
       Ptr<PciRyx> r = new PciRyx("ryx0");
       r->spiAccelBlockIs(accel, 16);
       return Ptr<Entity>(r);
     },
     [](Entity const& o) { return Ptr<Entity>(static_cast<PciRyx const&>(o).spiAccelBlock(accel)); },
     [](Entity& o) { static_cast<PciRyx&>(o).spiAccelBlockDel(accel); }},
};

// The writer removes a child from its owner and mounts it. With room in the window the removal
// goes first; with the window full it waits in the owner's record, and the mount's orphan record
// reaches the reader while its copy is still the owner's child. Either way the copy leaves its
// owner's copy once (the later removal finds nothing to remove), becomes a top entity served by
// this connection, and its arrival is told once, with the copy already out of its owner's copy:
// the callback finds it without an owner, and the owner's copy no longer returns it.
TEST(LeftOwnerTest, AMountOfAChildThatLeftItsOwnerMovesTheCopyOutOfItsOwnersCopy) {
  for (Owner const& o : owners) {
    for (bool full : {false, true}) {
      SCOPED_TRACE(std::string(o.what) + (full ? ", the removal waiting for room" : ", the removal first"));
      Mirror m;
      std::vector<Entity const*> arrived;
      Ptr<Entity> theirOwner;
      m.replica->onArrivalIs([&](Ptr<Entity> const& e) {
        arrived.push_back(e.ptr());
        if (!theirOwner || e == theirOwner) return;
        EXPECT_FALSE(e->parent()) << "the copy arrived as a child of " << InvRyxDump::place(e->parent().ptr());
        EXPECT_NE(o.child(*theirOwner).ptr(), e.ptr()) << "the copy arrived while its owner's copy still returns it";
      });
      Ptr<Entity> const owner = o.make();
      m.writer->mount(owner);
      m.pump();
      theirOwner = m.replica->entity(Miv::String8(o.type), Miv::String8(owner->name()));
      ASSERT_TRUE(theirOwner);
      Ptr<Entity> const copy = o.child(*theirOwner);
      ASSERT_TRUE(copy);
      Recorder heard;
      heard.watch(theirOwner.ptr());
      arrived.clear();

      Ptr<Entity> const child = o.child(*owner);
      if (full) m.writer->out()->windowIs(0);
      o.remove(*owner);
      m.writer->mount(child);
      m.writer->out()->windowIs(Miv::Wire::defaultWindow);
      m.pump();

      EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
      EXPECT_EQ(m.reader->messagesDropped(), 0u);
      EXPECT_EQ(m.replica->entity(Miv::String8(o.childType), Miv::String8(child->name())), copy);
      EXPECT_FALSE(copy->parent());
      EXPECT_FALSE(o.child(*theirOwner));
      EXPECT_EQ(arrived, std::vector<Entity const*>{copy.ptr()});
      std::vector<std::string> lines;
      for (std::string const& l : heard.take()) lines.push_back(Recorder::key(l));
      EXPECT_EQ(lines, std::vector<std::string>{o.heard});
      EXPECT_TRUE(m.writer->isSynced(*child));
      EXPECT_TRUE(m.reader->isSynced(*copy));
      EXPECT_TRUE(m.reader->isSynced(*theirOwner));
      EXPECT_EQ(InvRyxDump::dump(*theirOwner), InvRyxDump::dump(*owner));
      EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*child));
    }
  }
}

// A child still in its owner travels with its owner's tree: a mount of its own is refused by
// name, and nothing of it is written.
TEST(LeftOwnerTest, AMountOfAChildStillInItsOwnerIsRefused) {
  for (Owner const& o : owners) {
    SCOPED_TRACE(o.what);
    Mirror m;
    Ptr<Entity> const owner = o.make();
    m.writer->mount(owner);
    m.pump();
    U64 const written = m.writer->out()->messages();
    Ptr<Entity> const child = o.child(*owner);
    try {
      m.writer->mount(child);
      ADD_FAILURE() << "the mount was taken";
    } catch (Miv::RangeException const& e) {
      EXPECT_NE(std::string(e.what()).find("it has an owner"), std::string::npos) << e.what();
    }
    EXPECT_EQ(m.writer->out()->messages(), written);
    EXPECT_FALSE(m.writer->isSynced(*child));
  }
}

}  // namespace
