/*
 * Checks that asking a block for a bit makes the child once, parented and announced, while a
 * repeat returns the same child, counts another write and notifies nobody.
 */
#include <gtest/gtest.h>

#include <invryx/entities/fpga/SetClearGpoBlock.h>

namespace {
using namespace Inventory;

struct Recorder : SetClearGpoBlock::NotifieeConst {
  std::vector<U32> keys;
  void onBit(U32 b) override { keys.push_back(b); }
};

TEST(SetClearGpoBlock, GetOrCreateCountsAndNotifies) {
  Miv::Ptr<SetClearGpoBlock> block = new SetClearGpoBlock("gpo", 16);
  Miv::Ptr<Recorder> r = new Recorder;
  r->notifierIs(block);
  r->isRegisteredNotifieeIs(true);
  auto m = block->bitIs(3);
  EXPECT_EQ(block->writeCounter(), 1u);
  EXPECT_EQ(r->keys, std::vector<U32>{3});
  EXPECT_EQ(m->parent().ptr(), block.ptr());
  EXPECT_EQ(m->parentAttrId(), 386);
  EXPECT_EQ(block->bitIs(3).ptr(), m.ptr());
  EXPECT_EQ(block->writeCounter(), 2u);
  EXPECT_EQ(r->keys.size(), 1u);
}
}  // namespace

namespace {
TEST(SetClearGpoBlock, AnOwnerNotYetHeldSurvivesMakingItsChild) {
  // No Ptr holds the owner while bitIs makes a child pointing back at it; were the owner destroyed
  // there, the reads below would touch freed memory.
  auto* raw = new Inventory::SetClearGpoBlock("raw", 0);
  raw->bitIs(1);
  EXPECT_EQ(raw->writeCounter(), 1u);
  Miv::Ptr<Inventory::SetClearGpoBlock> held = raw;
  EXPECT_EQ(held->bit(1)->parent().ptr(), raw);
}
}  // namespace
