/*
 * Checks that TxEnableBlock keeps a set of ports keyed by port id, refers to them without becoming
 * their parent, and refuses null. One table of steps runs in order against a single block, and
 * after each step the set's size, the write counter and the ids told to a recorder are compared
 * with the row. Separate tests cover destruction with ports still held, and the block's bit,
 * offset and attribute names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <invryx/entities/blocks/TxEnableBlock.h>

#include "invryx/entities/blocks/CallLog.h"

namespace {
using namespace Inventory;

// Keeps the id of each callback, since the id is all the callback passes.
struct PortRecorder : TxEnableBlock::NotifieeConst {
  std::vector<U32> ids;
  void onPort(PortId id) override { ids.push_back(id.value()); }
};

struct Step {
  char const* what;
  std::function<void(TxEnableBlock&)> run;
  U32 members;
  U32 writes;             ///< write-counter steps of this call
  std::vector<U32> told;  ///< onPort ids of this call
};

TEST(TxEnableBlock, PortSet) {
  Miv::Ptr<Port> a = new Port("a", 5);
  Miv::Ptr<Port> b = new Port("b", 5);  // another port object with a's id
  Miv::Ptr<Port> c = new Port("c", 6);
  Miv::Ptr<TxEnableBlock> block = new TxEnableBlock("txen", 0x20, 3);
  Miv::Ptr<PortRecorder> r = BlockTest::attach<PortRecorder>(block);
  std::string const nullText = "null _port parameter to mutator for Inventory::TxEnableBlock::port not allowed\"";

  // Each row builds on the set the previous one left. "b replaces a" keeps the size at 1 because
  // both ports have id 5, yet it counts one write and tells 5 once.
  Step const steps[] = {
      {"add a", [&](TxEnableBlock& t) { t.portIs(a); }, 1, 1, {5}},
      {"a again", [&](TxEnableBlock& t) { t.portIs(a); }, 1, 0, {}},
      {"b replaces a",
       [&](TxEnableBlock& t) {
         t.portIs(b);
         EXPECT_EQ(t.port(5), b);
         EXPECT_EQ(a->references(), 1u);  // the block let go of a
       },
       1, 1, {5}},
      {"add c", [&](TxEnableBlock& t) { t.portIs(c); }, 2, 1, {6}},
      {"null refused",
       [&](TxEnableBlock& t) {
         try {
           t.portIs(nullptr);
           // Reached only when portIs returns normally, so a null that is taken quietly fails the
           // step.
           ADD_FAILURE() << "accepted";
         } catch (Miv::RangeException const& e) {
           EXPECT_EQ(e.text(), nullText);
         }
       },
       2, 0, {}},
      {"del absent", [&](TxEnableBlock& t) { EXPECT_EQ(t.portDel(7), nullptr); }, 2, 0, {}},
      {"del 5", [&](TxEnableBlock& t) { EXPECT_EQ(t.portDel(5), b); }, 1, 1, {5}},
      {"add a back", [&](TxEnableBlock& t) { t.portIs(a); }, 2, 1, {5}},
      {"del all", [&](TxEnableBlock& t) { t.portDelAll(); }, 0, 2, {5, 6}},
  };
  for (Step const& s : steps) {
    SCOPED_TRACE(s.what);
    U32 const before = block->writeCounter();
    r->ids.clear();
    s.run(*block);
    EXPECT_EQ(block->ports().members(), s.members);
    EXPECT_EQ(block->writeCounter(), before + s.writes);
    // Sorted because "del all" tells two ids in one call and the test doesn't fix their order;
    // rows list their ids ascending.
    std::sort(r->ids.begin(), r->ids.end());
    EXPECT_EQ(r->ids, s.told);
  }
  // Holds for ports still alive after every add, replacement and removal above.
  for (auto const& p : {a, b, c}) EXPECT_EQ(p->parent(), nullptr);
}

TEST(TxEnableBlock, TeardownDropsPortsSilently) {
  Miv::Ptr<Port> kept = new Port("kept", 1);
  Miv::Ptr<TxEnableBlock> block = new TxEnableBlock("txen", 0, 0);
  block->portIs(kept);
  block->portIs(new Port("other", 2));
  // Attached after both ports were added, so the recorder could hear only what destruction tells.
  Miv::Ptr<PortRecorder> r = BlockTest::attach<PortRecorder>(block);
  // A recorder that held the block would keep it alive past the next line.
  r->isWeakReferenceIs(true);
  block = nullptr;
  EXPECT_TRUE(r->ids.empty());
  // Only the test's own pointer remains, so the block released the port without telling anyone.
  EXPECT_EQ(kept->references(), 1u);
  EXPECT_EQ(kept->id().value(), 1u);
}

TEST(TxEnableBlock, BitAndAttributeNames) {
  Miv::Ptr<TxEnableBlock> block = new TxEnableBlock("txen", 0x20, 3);
  EXPECT_EQ(block->bit(), 3u);
  EXPECT_EQ(block->offset(), 0x20u);
  BlockTest::NameCase const cases[] = {
      {block.ptr(), 258, "offset"}, {block.ptr(), 386, "bit"}, {block.ptr(), 387, "port"}, {block.ptr(), 388, ""}};
  BlockTest::checkNames(cases);
}

}  // namespace
