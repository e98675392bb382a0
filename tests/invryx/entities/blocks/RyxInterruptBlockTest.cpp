/*
 * Covers an interrupt block that owns bit entities keyed by position, with creation on request,
 * removal of one or all, and destruction. The recorder keeps both the position and the callback
 * name, and can be made to throw. The write counter and the recorded positions are checked side by
 * side, because a request for a present bit moves the first and not the second. Pointers held by
 * the tests keep removed bits alive for inspection.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <invryx/entities/blocks/RyxInterruptBlock.h>

#include "invryx/entities/blocks/CallLog.h"

namespace {
using namespace Inventory;

struct BitRecorder : RyxInterruptBlock::NotifieeConst, BlockTest::CallLog {
  std::vector<U32> keys;
  void onBit(U32 bitpos) override {
    // Recorded before hit, which may throw, so the position is kept even when the callback fails.
    keys.push_back(bitpos);
    hit("bit");
  }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};

TEST(RyxInterruptBlock, GetOrCreateKeepsPresentBits) {
  Miv::Ptr<RyxInterruptBlock> block = new RyxInterruptBlock("irq", 0x100);
  Miv::Ptr<BitRecorder> r = BlockTest::attach<BitRecorder>(block);
  Miv::Ptr<RyxInterruptBlockBit> bit = block->bitIs(3);
  EXPECT_EQ(block->bitIs(3).ptr(), bit.ptr());
  // Both calls count as writes, but only the first creates a bit, so a single callback is
  // recorded.
  EXPECT_EQ(block->writeCounter(), 2u);
  EXPECT_EQ(r->keys, std::vector<U32>{3});
  EXPECT_EQ(bit->parent().ptr(), block.ptr());
  EXPECT_EQ(bit->parentAttrId(), 386);
  EXPECT_TRUE(bit->name().empty());
  EXPECT_EQ(bit->bitpos(), 3u);
  U32 const reads = block->readCounter();
  EXPECT_EQ(block->bit(3).ptr(), bit.ptr());
  EXPECT_EQ(block->bit(9), nullptr);
  // A lookup counts as a read whether or not it finds a bit.
  EXPECT_EQ(block->readCounter(), reads + 2);
}

TEST(RyxInterruptBlock, RemovalUnparentsAndNotifies) {
  Miv::Ptr<RyxInterruptBlock> block = new RyxInterruptBlock("irq", 0);
  Miv::Ptr<RyxInterruptBlockBit> kept = block->bitIs(7);
  block->bitIs(8);
  block->bitIs(9);
  Miv::Ptr<BitRecorder> r = BlockTest::attach<BitRecorder>(block);
  U32 const before = block->writeCounter();

  EXPECT_EQ(block->bitDel(1), nullptr);
  EXPECT_EQ(block->writeCounter(), before);
  EXPECT_TRUE(r->keys.empty());

  EXPECT_EQ(block->bitDel(7).ptr(), kept.ptr());
  EXPECT_EQ(kept->parent(), nullptr);
  // Removal clears the parent but not the attribute id, so the id alone does not tell whether a
  // bit is still owned.
  EXPECT_EQ(kept->parentAttrId(), 386);
  EXPECT_EQ(r->keys, std::vector<U32>{7});
  EXPECT_EQ(block->writeCounter(), before + 1);

  block->bitDelAll();
  // One write for bit 7 plus one each for the remaining bits 8 and 9 gives 3, matching the three
  // callbacks.
  EXPECT_EQ(block->writeCounter(), before + 3);
  EXPECT_EQ(r->keys.size(), 3u);
  EXPECT_TRUE(block->bits().empty());
}

TEST(RyxInterruptBlock, TeardownRemovesEveryBitWithItsCallback) {
  Miv::Ptr<RyxInterruptBlock> block = new RyxInterruptBlock("irq", 0);
  Miv::Ptr<RyxInterruptBlockBit> held = block->bitIs(1);
  block->bitIs(2);
  block->bitIs(3);
  Miv::Ptr<BitRecorder> r = BlockTest::attach<BitRecorder>(block);
  r->isWeakReferenceIs(true);
  r->throws = true;  // a throwing reactor does not stop the teardown
  block = nullptr;
  std::sort(r->keys.begin(), r->keys.end());
  EXPECT_EQ(r->keys, (std::vector<U32>{1, 2, 3}));
  // Each removal's exception is caught and reported on its own under the id of the bit collection,
  // so the loop reaches all three bits.
  EXPECT_EQ(r->exceptions, (std::vector<Miv::AttributeId>{386, 386, 386}));
  EXPECT_EQ(held->parent(), nullptr);
  EXPECT_EQ(held->bitpos(), 1u);
}

TEST(RyxInterruptBlock, AttributeNames) {
  Miv::Ptr<RyxInterruptBlock> block = new RyxInterruptBlock("irq", 0);
  Miv::Ptr<RyxInterruptBlockBit> bit = block->bitIs(0);
  BlockTest::NameCase const cases[] = {
      {block.ptr(), 258, "offset"},   {block.ptr(), 386, "bit"},   {block.ptr(), 387, ""},
      {bit.ptr(), 258, "fruIntCtrl"}, {bit.ptr(), 386, "bitpos"}, {bit.ptr(), 387, ""},
  };
  BlockTest::checkNames(cases);
}

}  // namespace
