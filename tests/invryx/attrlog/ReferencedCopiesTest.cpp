// What the reader keeps of entities received for references, fed by a real writer over a socket:
// copies that the writer released while the reader still held them, and a released tree whose
// members leave it as it goes. The reader must not crash, must free every copy that is released
// and unreferenced, and must name in its LED block what the writer's names.
#include <invryx/attrlog/MirrorFixture.h>

#include <string>
#include <vector>

#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/fpga/UserFpga.h>

namespace {

using namespace InvRyxTest;
using namespace Inventory;
using Miv::Entity;
using Miv::Ptr;

/// A weak reactor: it tells whether its entity still lives, and holds no reference on it.
Ptr<Entity::NotifieeConst> watch(Entity const& e) {
  Ptr<Entity::NotifieeConst> w = new Entity::NotifieeConst;
  w->isWeakReferenceIs(true);
  w->notifierIs(Ptr<Miv::PtrInterface const>(&e));
  w->isRegisteredNotifieeIs(true);
  return w;
}

/// A writer's LED block mounted on its own, and the reader's copy of it.
struct Scene {
  Mirror m;
  Ptr<LedBlock> led = new LedBlock("led", 0x90, Units::Meters(1), Units::Meters(2));
  Ptr<LedBlock> theirs;

  Scene() {
    m.writer->mount(led);
    m.pump();
    theirs = m.received<LedBlock>("Inventory::LedBlock", "led");
  }
  /// The writer's LED block names `target`, held by that reference alone; the reader's copy of
  /// the target is returned.
  Ptr<Entity> name(Ptr<Entity> target) {
    led->objectIs(target);
    target = nullptr;
    m.pump();
    return theirs ? theirs->object() : nullptr;
  }
  /// The writer's LED block names nothing: its target goes, and its release follows.
  void clear() {
    led->objectIs(nullptr);
    m.pump();
  }
  void requireHealthy() const {
    ASSERT_TRUE(m.writer->isOpen()) << m.writer->closeReason();
    ASSERT_TRUE(m.reader->isOpen()) << m.reader->closeReason();
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
    EXPECT_EQ(m.reader->messagesDropped(), 0u);
  }
};

// Ten user FPGAs, each named by the LED block, reach the reader with word 153; its application
// holds each copy when the writer lets go (-136), then drops it, so that only what the reader
// kept for references holds them. A register block of 16 bits is then named, dropped and
// released: as the reader's copy of the block goes, its bits leave it one by one, and what the
// reader keeps of those must not disturb its letting go of the block and of the copies before.
// Few bits or many, the outcome is the same.
TEST(ReferencedCopiesTest, DISABLED_CopiesReleasedWhileHeldAndABlockWhoseBitsLeaveAsItGoesAreAllFreed) {
  for (U32 bits : {3u, 16u}) {
    SCOPED_TRACE(std::to_string(bits) + " bits in the block");
    Scene s;
    ASSERT_TRUE(s.theirs);
    std::vector<Ptr<Entity::NotifieeConst>> copies;
    for (int i = 0; i < 10; ++i) {
      std::string const name = "fpga" + std::to_string(i);
      Ptr<Entity> held = s.name(Ptr<Entity>(new UserFpga(Miv::Name(name))));
      ASSERT_TRUE(held) << "the reader's LED block names nothing";
      auto const fpga = Miv::ptr_cast<UserFpga>(held);
      ASSERT_TRUE(fpga);
      EXPECT_EQ(fpga->name().str(), name);
      EXPECT_FALSE(fpga->parent());
      copies.push_back(watch(*held));
      s.clear();  // the reader's application still holds the copy as the release arrives
      EXPECT_FALSE(s.theirs->object()) << "the writer's LED block names nothing";
      EXPECT_TRUE(copies.back()->mivNotifier()) << "the copy went while the reader held it";
      held = nullptr;
    }
    s.requireHealthy();
    for (auto const& c : copies) EXPECT_FALSE(c->mivNotifier()) << "a released copy outlived its last holder";

    Ptr<RegisterGpoBlock> rgb = new RegisterGpoBlock("rg", 0x200);
    for (U32 b = 0; b < bits; ++b) rgb->bitIs(b);
    Ptr<Entity> block = s.name(rgb);
    rgb = nullptr;
    ASSERT_TRUE(block);
    Ptr<Entity::NotifieeConst> const blockCopy = watch(*block);
    std::vector<Ptr<Entity::NotifieeConst>> bitCopies;
    {
      auto const theirBlock = Miv::ptr_cast<RegisterGpoBlock>(block);
      ASSERT_TRUE(theirBlock);
      EXPECT_EQ(theirBlock->bits().members(), bits);
      for (U32 b = 0; b < bits; ++b) {
        Ptr<RegisterGpo> const bit = theirBlock->bit(b);
        ASSERT_TRUE(bit);
        bitCopies.push_back(watch(*bit));
      }
    }
    block = nullptr;
    s.clear();
    s.requireHealthy();
    EXPECT_FALSE(s.theirs->object());
    EXPECT_FALSE(blockCopy->mivNotifier()) << "the released block outlived its last reference";
    for (auto const& c : bitCopies) EXPECT_FALSE(c->mivNotifier()) << "a bit outlived its released block";
    for (auto const& c : copies) EXPECT_FALSE(c->mivNotifier());

    // The reader goes on naming what the writer names.
    Ptr<Entity> const last = s.name(Ptr<Entity>(new UserFpga("fpga-last")));
    s.requireHealthy();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name().str(), "fpga-last");
    EXPECT_TRUE(Miv::ptr_cast<UserFpga>(last));
  }
}

}  // namespace
