/*
 * Drives a block's keyed collection of reset reasons through adds, overwrites and deletes. After
 * each call it compares the collection size, the write counter and the cause ids told to an
 * attached reactor with a table row. One block and one reactor serve the whole table, so each row
 * starts from the state the rows above it left. Separate tests cover destroying a block that still
 * holds reasons, and the mapping from attribute ids to names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <invryx/entities/blocks/ExtResetCauseBlock.h>

#include "invryx/entities/blocks/CallLog.h"

namespace {
using namespace Inventory;
using ReloadCause::ExtResetReason;

struct ReasonRecorder : ExtResetCauseBlock::NotifieeConst {
  std::vector<unsigned> ids;
  void onReasons(unsigned char causeId) override { ids.push_back(causeId); }
};

ExtResetReason reason(U8 causeId, char const* name, U32 mask) { return {causeId, name, "a reset", "board", mask}; }

struct Step {
  char const* what;
  std::function<void(ExtResetCauseBlock&)> run;
  // Size of the collection after the call, not a change in size.
  U32 members;
  U32 writes;                  ///< write-counter steps of this call
  // Must be in ascending order, because the recorded ids are sorted before they are compared.
  std::vector<unsigned> told;  ///< onReasons cause ids of this call
};

TEST(ExtResetCauseBlock, ValueCollection) {
  Miv::Ptr<ExtResetCauseBlock> block = new ExtResetCauseBlock("ext", 0x300);
  Miv::Ptr<ReasonRecorder> r = BlockTest::attach<ReasonRecorder>(block);
  // Row order matters. The last row expects two writes and ids 0 and 200 because 3 was deleted
  // earlier, which shows that deleting all counts and reports each removed reason separately.
  Step const steps[] = {
      {"add 3", [](ExtResetCauseBlock& b) { b.reasonsIs(reason(3, "pin", 1)); }, 1, 1, {3}},
      {"equal value", [](ExtResetCauseBlock& b) { b.reasonsIs(reason(3, "pin", 1)); }, 1, 0, {}},
      {"other mask overwrites",
       [](ExtResetCauseBlock& b) {
         b.reasonsIs(reason(3, "pin", 8));
         EXPECT_EQ(b.reasons(3), reason(3, "pin", 8));
       },
       1, 1, {3}},
      {"other text overwrites", [](ExtResetCauseBlock& b) { b.reasonsIs(reason(3, "button", 8)); }, 1, 1, {3}},
      {"add 0", [](ExtResetCauseBlock& b) { b.reasonsIs(reason(0, "power", 2)); }, 2, 1, {0}},
      {"del absent",
       [](ExtResetCauseBlock& b) {
         // An absent key yields a default-constructed reason from both delete and lookup, and the
         // row expects neither a write nor a callback.
         EXPECT_EQ(b.reasonsDel(9), ExtResetReason());
         EXPECT_EQ(b.reasons(9), ExtResetReason());
       },
       2, 0, {}},
      {"del 3", [](ExtResetCauseBlock& b) { EXPECT_EQ(b.reasonsDel(3), reason(3, "button", 8)); }, 1, 1, {3}},
      {"add 200", [](ExtResetCauseBlock& b) { b.reasonsIs(reason(200, "wdt", 4)); }, 2, 1, {200}},
      {"del all", [](ExtResetCauseBlock& b) { b.reasonsDelAll(); }, 0, 2, {0, 200}},
  };
  for (Step const& s : steps) {
    SCOPED_TRACE(s.what);
    U32 const before = block->writeCounter();
    r->ids.clear();
    s.run(*block);
    EXPECT_EQ(block->reasonsMap().members(), s.members);
    EXPECT_EQ(block->writeCounter(), before + s.writes);
    std::sort(r->ids.begin(), r->ids.end());
    EXPECT_EQ(r->ids, s.told);
  }
}

TEST(ExtResetCauseBlock, TeardownDropsReasonsSilently) {
  Miv::Ptr<ExtResetCauseBlock> block = new ExtResetCauseBlock("ext", 0);
  block->reasonsIs(reason(1, "a", 1));
  block->reasonsIs(reason(2, "b", 2));
  Miv::Ptr<ReasonRecorder> r = BlockTest::attach<ReasonRecorder>(block);
  // A weak reactor does not keep its notifier alive, so clearing the last pointer below really
  // destroys the block.
  r->isWeakReferenceIs(true);
  block = nullptr;
  // Destruction drops the reasons without callbacks, whereas reasonsDelAll reports each id.
  EXPECT_TRUE(r->ids.empty());
}

TEST(ExtResetCauseBlock, AttributeNames) {
  Miv::Ptr<ExtResetCauseBlock> block = new ExtResetCauseBlock("ext", 0);
  BlockTest::NameCase const cases[] = {{block.ptr(), 258, "offset"}, {block.ptr(), 386, "reasons"}, {block.ptr(), 387, ""}};
  BlockTest::checkNames(cases);
}

}  // namespace
