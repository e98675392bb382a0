/*
 * Covers a block that owns named FPGA entries, created on request and fixed in their parameters
 * from then on. Asking again with the same parameters returns the present entry, while different
 * ones throw and leave everything as it was. A recorder attached to the block collects the name
 * from each callback, which shows when the collection really changed. The teardown test keeps its
 * own pointer to one entry, to look at that entry after its parent is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <invryx/entities/blocks/RyxFpgaProgrammingBlock.h>

#include "invryx/entities/blocks/CallLog.h"

namespace {
using namespace Inventory;

struct FpgaRecorder : RyxFpgaProgrammingBlock::NotifieeConst {
  std::vector<std::string> names;
  void onFpgaToBeProgrammed(Miv::Name name) override { names.push_back(name.str()); }
};

TEST(RyxFpgaProgrammingBlock, GetOrCreateKeepsAnEqualEntry) {
  Miv::Ptr<RyxFpgaProgrammingBlock> block = new RyxFpgaProgrammingBlock("prog", 0x400);
  Miv::Ptr<FpgaRecorder> r = BlockTest::attach<FpgaRecorder>(block);
  Miv::Ptr<FpgaToBeProgrammed> fpga = block->fpgaToBeProgrammedIs("fpga0", "a.bit", 1);
  EXPECT_EQ(block->writeCounter(), 1u);
  EXPECT_EQ(r->names, std::vector<std::string>{"fpga0"});
  EXPECT_EQ(fpga->parent().ptr(), block.ptr());
  // The entry remembers the id of the collection that holds it; 386 is fpgaToBeProgrammed on the
  // block.
  EXPECT_EQ(fpga->parentAttrId(), 386);
  EXPECT_EQ(fpga->image().view(), "a.bit");
  EXPECT_EQ(fpga->fpgaSel(), 1u);

  EXPECT_EQ(block->fpgaToBeProgrammedIs("fpga0", "a.bit", 1).ptr(), fpga.ptr());
  // The repeated call counts as a write, from 1 to 2, although nothing was created. Reactors are
  // told of real changes only, so the name list below still has one element.
  EXPECT_EQ(block->writeCounter(), 2u);
  EXPECT_EQ(r->names.size(), 1u);
  EXPECT_EQ(block->fpgaToBeProgrammed("fpga0").ptr(), fpga.ptr());
  EXPECT_EQ(block->fpgaToBeProgrammed("fpga9"), nullptr);
}

TEST(RyxFpgaProgrammingBlock, ReinstantiationNamesTheFirstDifferingParameter) {
  // The last row differs in both parameters but names just _image, so the image is compared before
  // the FPGA selector. The text quotes image values and prints the selector as a number, not as a
  // character.
  struct Case {
    char const* image;
    U8 fpgaSel;
    char const* text;
  } const cases[] = {
      {"b.bit", 1,
       "Reinstantiating the entity with name 'fpga0' where constructor parameter attribute _image has a different "
       "value of 'b.bit' than the current value of 'a.bit' not allowed"},
      {"a.bit", 2,
       "Reinstantiating the entity with name 'fpga0' where constructor parameter attribute _fpgaSel has a different "
       "value of 2 than the current value of 1 not allowed"},
      {"b.bit", 2,
       "Reinstantiating the entity with name 'fpga0' where constructor parameter attribute _image has a different "
       "value of 'b.bit' than the current value of 'a.bit' not allowed"},
  };
  Miv::Ptr<RyxFpgaProgrammingBlock> block = new RyxFpgaProgrammingBlock("prog", 0);
  Miv::Ptr<FpgaToBeProgrammed> fpga = block->fpgaToBeProgrammedIs("fpga0", "a.bit", 1);
  // Attached after the entry was created, so the list stays empty unless a rejected call notifies.
  Miv::Ptr<FpgaRecorder> r = BlockTest::attach<FpgaRecorder>(block);
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    U32 const before = block->writeCounter();
    try {
      block->fpgaToBeProgrammedIs("fpga0", c.image, c.fpgaSel);
      // Reached only if the call returns normally; the state checks after the catch still run.
      ADD_FAILURE() << "accepted";
    } catch (Miv::NameInUseException const& e) {
      EXPECT_EQ(e.text(), c.text);
    }
    // A rejected call does not count as a write, unlike a repeated call with equal parameters.
    EXPECT_EQ(block->writeCounter(), before);
    EXPECT_TRUE(r->names.empty());
    EXPECT_EQ(block->fpgaToBeProgrammed("fpga0").ptr(), fpga.ptr());
    EXPECT_EQ(fpga->image().view(), "a.bit");
  }
}

TEST(RyxFpgaProgrammingBlock, RemovalAndTeardown) {
  Miv::Ptr<RyxFpgaProgrammingBlock> block = new RyxFpgaProgrammingBlock("prog", 0);
  // This extra reference lets the entry outlive the block, so its state can be read at the end.
  Miv::Ptr<FpgaToBeProgrammed> held = block->fpgaToBeProgrammedIs("fpga0", "a.bit", 0);
  block->fpgaToBeProgrammedIs("fpga1", "b.bit", 1);
  Miv::Ptr<FpgaRecorder> r = BlockTest::attach<FpgaRecorder>(block);
  U32 const before = block->writeCounter();
  EXPECT_EQ(block->fpgaToBeProgrammedDel("fpga9"), nullptr);
  EXPECT_EQ(block->writeCounter(), before);
  EXPECT_TRUE(r->names.empty());

  // With a strong reference the reactor would keep the block alive and the teardown would not
  // happen here.
  r->isWeakReferenceIs(true);
  block = nullptr;
  // The order in which entries are removed is not part of the contract, so the names are sorted
  // first.
  std::sort(r->names.begin(), r->names.end());
  EXPECT_EQ(r->names, (std::vector<std::string>{"fpga0", "fpga1"}));
  // Teardown clears the parent of a surviving entry but leaves the attribute id at its last value.
  EXPECT_EQ(held->parent(), nullptr);
  EXPECT_EQ(held->parentAttrId(), 386);
}

TEST(RyxFpgaProgrammingBlock, AttributeNames) {
  Miv::Ptr<RyxFpgaProgrammingBlock> block = new RyxFpgaProgrammingBlock("prog", 0);
  BlockTest::NameCase const cases[] = {
      {block.ptr(), 258, "offset"}, {block.ptr(), 386, "fpgaToBeProgrammed"}, {block.ptr(), 387, ""}};
  BlockTest::checkNames(cases);
}

}  // namespace
