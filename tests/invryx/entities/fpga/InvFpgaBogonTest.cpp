/*
 * Checks the two block collections of InvFpgaBogon, which create named blocks at an offset, own
 * them and tell reactors of changes. Reactors on the owner and on single blocks write to one
 * shared event list, so the order of callbacks across objects can be compared. The tests cover
 * repeated creation, destruction order, blocks that outlive their owner, stale and foreign
 * iterators, and throwing reactors. The fixture empties the list and makes a fresh owner for each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <invryx/entities/fpga/InvFpgaBogon.h>

namespace {
using namespace Inventory;

// Global because reactors on different objects append to it; a list per reactor would lose the
// order between them.
std::vector<std::string> events;

struct BogonReactor : InvFpgaBogon::NotifieeConst {
  bool throws = false;
  std::vector<Miv::AttributeId> exceptions;
  void onDummySetClearGpoBlock(Miv::Name n) override { hit("setClear " + n.str()); }
  void onDummyRegisterGpoBlock(Miv::Name n) override { hit("register " + n.str()); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
  // Logs before it throws, so a throwing reactor still leaves its event.
  void hit(std::string what) {
    events.push_back(std::move(what));
    if (throws) throw 1;
  }
};

// Works for both block types, since each has a NotifieeConst with the same onBit callback.
template <class Block>
struct BitReactor : Block::NotifieeConst {
  void onBit(U32 b) override { events.push_back("bit " + std::to_string(b)); }
};

// By default the reactor keeps its notifier alive. Weakness is set before the notifier is given,
// so a weak reactor never starts out holding it.
template <class R, class E>
Miv::Ptr<R> attach(Miv::Ptr<E> const& e, bool weak = false) {
  Miv::Ptr<R> r = new R;
  r->isWeakReferenceIs(weak);
  r->notifierIs(e);
  r->isRegisteredNotifieeIs(true);
  return r;
}

// The two collections, side by side: same operations, own ids and callbacks.
struct Collection {
  char const* tag;
  Miv::AttributeId id;
  // Returns the common base pointer, so blocks of both types can go through the same table and
  // checks.
  Miv::Ptr<FpgaBlock> (*is)(InvFpgaBogon&, Miv::Name, U32);
  Miv::Ptr<FpgaBlock> (*get)(InvFpgaBogon const&, Miv::Name);
};
Collection const collections[] = {
    {"setClear", 258,
     [](InvFpgaBogon& b, Miv::Name n, U32 o) -> Miv::Ptr<FpgaBlock> { return b.dummySetClearGpoBlockIs(n, o); },
     [](InvFpgaBogon const& b, Miv::Name n) -> Miv::Ptr<FpgaBlock> { return b.dummySetClearGpoBlock(n); }},
    {"register", 259,
     [](InvFpgaBogon& b, Miv::Name n, U32 o) -> Miv::Ptr<FpgaBlock> { return b.dummyRegisterGpoBlockIs(n, o); },
     [](InvFpgaBogon const& b, Miv::Name n) -> Miv::Ptr<FpgaBlock> { return b.dummyRegisterGpoBlock(n); }},
};

class InvFpgaBogonTest : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  Miv::Ptr<InvFpgaBogon> bogon = new InvFpgaBogon("bogon");
};

// Runs the same steps on both collections. The name "n" can be used in each, since creating it in
// one leaves it free in the other.
TEST_F(InvFpgaBogonTest, GetOrCreateKeepsEqualOffsetsAndRefusesOthers) {
  auto r = attach<BogonReactor>(bogon);
  for (Collection const& c : collections) {
    SCOPED_TRACE(c.tag);
    events.clear();
    // Both collections share the owner's counter, so the second pass starts where the first ended
    // and needs its own baseline.
    U32 const w = bogon->writeCounter();
    Miv::Ptr<FpgaBlock> made = c.is(*bogon, "n", 16);
    EXPECT_EQ(bogon->writeCounter(), w + 1);
    EXPECT_EQ(events, std::vector<std::string>{std::string(c.tag) + " n"});
    EXPECT_EQ(made->parent().ptr(), bogon.ptr());
    EXPECT_EQ(made->parentAttrId(), c.id);
    EXPECT_EQ(made->readCounter(), 0u);

    EXPECT_EQ(c.is(*bogon, "n", 16).ptr(), made.ptr());
    EXPECT_EQ(bogon->writeCounter(), w + 2);
    // The repeated request reads the block's offset once, to compare it with the 16 asked for, and
    // counts a write on the owner even though it creates nothing.
    EXPECT_EQ(made->readCounter(), 1u);

    try {
      c.is(*bogon, "n", 32);
      ADD_FAILURE() << "re-instantiation with another offset accepted";
    } catch (Miv::NameInUseException const& e) {
      EXPECT_EQ(
          e.text(),
          "Reinstantiating the entity with name 'n' where constructor parameter attribute _offset has a different "
          "value of 32 than the current value of 16 not allowed");
    }
    // A refused request counts no write.
    EXPECT_EQ(bogon->writeCounter(), w + 2);
    // The refused request adds two reads to the one before.
    EXPECT_EQ(made->readCounter(), 3u);
    EXPECT_EQ(c.get(*bogon, "n").ptr(), made.ptr());
    // Comes after the read counter checks because offset() counts a read itself.
    EXPECT_EQ(made->offset(), 16u);
    EXPECT_EQ(events.size(), 1u);
  }
}

TEST_F(InvFpgaBogonTest, TeardownRemovesSetClearBlocksFirstAndEachBlockItsBits) {
  // The register block is created first and yet is expected to go second, so the order can't
  // simply follow creation.
  bogon->dummyRegisterGpoBlockIs("r", 8)->bitIs(2);
  bogon->dummySetClearGpoBlockIs("s", 4)->bitIs(1);
  // Weak reactors hear the removals without keeping anything alive.
  auto r = attach<BogonReactor>(bogon, true);
  auto s = attach<BitReactor<SetClearGpoBlock>>(bogon->dummySetClearGpoBlock("s"), true);
  auto g = attach<BitReactor<RegisterGpoBlock>>(bogon->dummyRegisterGpoBlock("r"), true);
  bogon = nullptr;
  // The owner tells of a block's removal before that block tells of its bits, and one collection
  // is finished before the other starts.
  EXPECT_EQ(events, (std::vector<std::string>{"setClear s", "bit 1", "register r", "bit 2"}));
  // Weak reactors lose their notifier when it is destroyed.
  EXPECT_FALSE(s->notifier());
  EXPECT_FALSE(r->notifier());
}

TEST_F(InvFpgaBogonTest, ReactorHoldingABlockKeepsItAliveAndWorkingAfterItsOwner) {
  Miv::Ptr<SetClearGpoBlock> block = bogon->dummySetClearGpoBlockIs("s", 4);
  block->bitIs(5);
  // Attached strongly, so this reactor alone holds the block once the two pointers below are
  // dropped.
  auto watcher = attach<BitReactor<SetClearGpoBlock>>(block);
  block = nullptr;
  bogon = nullptr;
  Miv::Ptr<SetClearGpoBlock const> kept = watcher->notifier();
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->parent());
  // Like other removed members, the block has no parent but still knows the id it was held under.
  EXPECT_EQ(kept->parentAttrId(), 258);
  EXPECT_TRUE(kept->bit(5));
  events.clear();
  // The notifier comes back as const. The block was created non-const, so casting that away to
  // write to it is well defined.
  const_cast<SetClearGpoBlock&>(*kept).bitIs(6);
  EXPECT_EQ(events, std::vector<std::string>{"bit 6"});
}

// Both owners hold a member with the same name, so a removal that went by the iterator's key
// instead of its position would wrongly succeed.
TEST_F(InvFpgaBogonTest, RemovalAtAnIteratorOfAnotherMapChangesNothing) {
  Miv::Ptr<InvFpgaBogon> other = new InvFpgaBogon("other");
  other->dummySetClearGpoBlockIs("x", 1);
  bogon->dummySetClearGpoBlockIs("x", 1);
  auto r = attach<BogonReactor>(bogon);
  U32 const w = bogon->writeCounter();

  auto foreign = other->dummySetClearGpoBlocks().iterator();
  EXPECT_FALSE(bogon->dummySetClearGpoBlockDel(foreign));
  // An iterator whose member has already gone is on no member either.
  auto own = bogon->dummySetClearGpoBlocks().iterator();
  Miv::Ptr<SetClearGpoBlock> gone = bogon->dummySetClearGpoBlockDel("x");
  // Drops the event of the removal by name, so any event left at the end would come from the stale
  // iterator.
  events.clear();
  EXPECT_FALSE(bogon->dummySetClearGpoBlockDel(own));

  // The single write belongs to the removal by name; neither iterator call counts.
  EXPECT_EQ(bogon->writeCounter(), w + 1);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(other->dummySetClearGpoBlock("x"));
  EXPECT_EQ(gone->parentAttrId(), 258);
  EXPECT_FALSE(gone->parent());
}

TEST_F(InvFpgaBogonTest, ThrowingReactorGetsTheCollectionIdAndTheNextOneIsStillCalled) {
  auto thrower = attach<BogonReactor>(bogon);
  thrower->throws = true;
  auto quiet = attach<BogonReactor>(bogon);
  bogon->dummySetClearGpoBlockIs("a", 1);
  bogon->dummyRegisterGpoBlockIs("b", 2);
  EXPECT_EQ(thrower->exceptions, (std::vector<Miv::AttributeId>{258, 259}));
  EXPECT_TRUE(quiet->exceptions.empty());
  // Each change is logged twice, once by each reactor, so the first one's exception didn't stop
  // the second.
  EXPECT_EQ(events, (std::vector<std::string>{"setClear a", "setClear a", "register b", "register b"}));
}

}  // namespace
