// What the reader keeps of entities received for references, fed by a real writer over a socket:
// copies that the writer released while the reader still held them (by its application, or by
// its LED block's object when the release comes before the change that cleared it), and a
// released tree whose members leave it as it goes. The reader must not crash, must free every copy that is released
// and unreferenced, and must name in its LED block what the writer's names.
#include <invryx/attrlog/MirrorFixture.h>
#include <invryx/attrlog/WireStreams.h>

#include <algorithm>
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
TEST(ReferencedCopiesTest, CopiesReleasedWhileHeldAndABlockWhoseBitsLeaveAsItGoesAreAllFreed) {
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


/// The frames of `chunk`, a stretch of a stream past its greeting, each whole.
std::vector<Bytes> framesIn(Bytes const& chunk) {
  Bytes const s = Bytes(Miv::Wire::greetingSize, '\0') + chunk;
  std::vector<Bytes> frames;
  std::size_t end = Miv::Wire::greetingSize;
  for (Frame f : framesOf(s)) {
    frames.push_back(s.substr(f.begin, f.end - f.begin));
    end = f.end;
  }
  if (end != s.size()) throw std::runtime_error("a frame cut short");
  return frames;
}

bool isRelease(Bytes const& frame) {
  auto const* b = reinterpret_cast<unsigned char const*>(frame.data() + Miv::Wire::frameLengthSize + 8);
  auto const aid = static_cast<Miv::AttributeId>((U32(b[0]) << 24) | (U32(b[1]) << 16) | (U32(b[2]) << 8) | b[3]);
  return aid == -Miv::Wire::EntityAttr::orphan;
}

// The same, with the reader's LED block itself naming each user FPGA as its release arrives: the
// writer's own frames, with each release moved before the change that cleared the LED block's
// object (a peer may send them so; the reader must cope either way), fed to a reader through a
// socket. Then the register block of 16 bits, in the writer's order.
TEST(ReferencedCopiesTest, CopiesReleasedWhileTheirLedBlockNamesThemAreFreedOnceItNamesNothing) {
  for (U32 bits : {3u, 16u}) {
    SCOPED_TRACE(std::to_string(bits) + " bits in the block");
    Ptr<LedBlock> led = new LedBlock("led", 0x90, Units::Meters(1), Units::Meters(2));
    Tap tap;
    Feeder feeder;
    tap.writer->mount(led);
    feeder.send(tap.sent());
    auto const theirs = Miv::ptr_cast<LedBlock>(feeder.fed.replica->entity("Inventory::LedBlock", "led"));
    ASSERT_TRUE(theirs);
    auto healthy = [&] {
      ASSERT_TRUE(feeder.fed.reader->isOpen()) << feeder.fed.reader->closeReason();
      EXPECT_EQ(feeder.fed.reader->messagesRefused(), 0u) << feeder.fed.reader->lastError();
      EXPECT_EQ(feeder.fed.reader->messagesDropped(), 0u);
    };

    std::vector<Ptr<Entity::NotifieeConst>> copies;
    for (int i = 0; i < 10; ++i) {
      std::string const name = "fpga" + std::to_string(i);
      led->objectIs(Ptr<Entity>(new UserFpga(Miv::Name(name))));
      feeder.send(tap.sent());
      ASSERT_TRUE(theirs->object()) << "the reader's LED block names nothing";
      EXPECT_EQ(theirs->object()->name().str(), name);
      copies.push_back(watch(*theirs->object()));

      led->objectIs(nullptr);
      std::vector<Bytes> frames = framesIn(tap.sent());
      auto const release = std::find_if(frames.begin(), frames.end(), isRelease);
      ASSERT_NE(release, frames.end()) << "the writer sent no release";
      ASSERT_NE(release, frames.begin()) << "the writer sent its release before the change";
      feeder.send(*release);
      healthy();
      EXPECT_TRUE(copies.back()->mivNotifier()) << "the copy went while the LED block named it";
      EXPECT_EQ(theirs->object()->name().str(), name);
      frames.erase(release);
      Bytes rest;
      for (Bytes const& f : frames) rest += f;
      feeder.send(rest);
      EXPECT_FALSE(theirs->object());
    }
    healthy();
    for (auto const& c : copies) EXPECT_FALSE(c->mivNotifier()) << "a released copy outlived its last reference";

    Ptr<RegisterGpoBlock> rgb = new RegisterGpoBlock("rg", 0x200);
    for (U32 b = 0; b < bits; ++b) rgb->bitIs(b);
    led->objectIs(rgb);
    rgb = nullptr;
    feeder.send(tap.sent());
    ASSERT_TRUE(theirs->object());
    Ptr<Entity::NotifieeConst> const blockCopy = watch(*theirs->object());
    EXPECT_EQ(Miv::ptr_cast<RegisterGpoBlock>(theirs->object())->bits().members(), bits);
    led->objectIs(nullptr);
    feeder.send(tap.sent());
    healthy();
    EXPECT_FALSE(theirs->object());
    EXPECT_FALSE(blockCopy->mivNotifier()) << "the released block outlived its last reference";
    for (auto const& c : copies) EXPECT_FALSE(c->mivNotifier());

    led->objectIs(Ptr<Entity>(new UserFpga("fpga-last")));
    feeder.send(tap.sent());
    healthy();
    ASSERT_TRUE(Miv::ptr_cast<UserFpga>(theirs->object()));
    EXPECT_EQ(theirs->object()->name().str(), "fpga-last");
  }
}

}  // namespace
