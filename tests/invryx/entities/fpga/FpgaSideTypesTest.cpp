// What the FPGA-side and user FPGA types have of their own beyond the shared engines: names of
// attributes, type objects, constants and plain references.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <invryx/entities/fpga/InvFpgaBogon.h>
#include <invryx/entities/fpga/UserFpga.h>

namespace {
using namespace Inventory;

// Builds one object of each type and checks two tables against them: attribute names by id, then
// type objects and their place in the type hierarchy.
TEST(FpgaSideTypes, AttributeNamesAndTypeObjects) {
  Miv::Ptr<RegisterGpo> gpo = new RegisterGpo(3);
  Miv::Ptr<RegisterGpoBlock> gpoBlock = new RegisterGpoBlock("g", 0);
  Miv::Ptr<UserFpgaStatusBlock> status = new UserFpgaStatusBlock("s", 0);
  Miv::Ptr<UserFpgaProgrammingBlock> programming = new UserFpgaProgrammingBlock("p", 0);
  Miv::Ptr<InvFpgaBogon> bogon = new InvFpgaBogon("b");
  Miv::Ptr<UserFpga> fpga = new UserFpga("f");
  Miv::Ptr<UserFpgaError> error = new UserFpgaError("e");
  // An id has meaning only together with its entity: 258 names a different attribute on different
  // types here.
  struct NameCase {
    Miv::Entity const* entity;
    Miv::AttributeId id;
    char const* name;
  } const names[] = {
      {gpo.ptr(), 386, "bitpos"},
      {gpo.ptr(), 258, "activeType"},
      {gpoBlock.ptr(), 386, "bit"},
      {gpoBlock.ptr(), 258, "offset"},
      {status.ptr(), 386, "statusGpo"},
      {programming.ptr(), 386, "ctrlOffset"},
      {programming.ptr(), 387, "statusOffset"},
      {programming.ptr(), 388, "programmingDone"},
      {bogon.ptr(), 258, "dummySetClearGpoBlock"},
      {bogon.ptr(), 259, "dummyRegisterGpoBlock"},
      {bogon.ptr(), 386, ""},
      {fpga.ptr(), 258, "errorBlock"},
      {fpga.ptr(), 261, "resetGpo"},
      {fpga.ptr(), 265, "defaultPollInterval"},
      {fpga.ptr(), 266, "pcieAccessGpo"},
      {error.ptr(), 258, "errorReset"},
      {error.ptr(), 154, "mivHasAttrLogInterface"},
  };
  for (NameCase const& c : names) {
    EXPECT_EQ(c.entity->attributeString(c.id).str(), c.name) << c.entity->name().str() << " " << c.id;
  }
  // This output is constructed from a bit position alone, and its name stays empty.
  EXPECT_TRUE(gpo->name().empty());

  // Pairs an entity with the type object its class hands out and the one expected as base.
  struct TypeCase {
    Miv::Entity const* entity;
    Miv::MivType* type;
    char const* name;
    Miv::MivType* base;
  } const types[] = {
      {gpo.ptr(), RegisterGpo::_fwkType(), "RegisterGpo", Gpo::_fwkType()},
      {gpoBlock.ptr(), RegisterGpoBlock::_fwkType(), "RegisterGpoBlock", FpgaBlock::_fwkType()},
      {status.ptr(), UserFpgaStatusBlock::_fwkType(), "UserFpgaStatusBlock", FpgaBlock::_fwkType()},
      {programming.ptr(), UserFpgaProgrammingBlock::_fwkType(), "UserFpgaProgrammingBlock", FpgaBlock::_fwkType()},
      {bogon.ptr(), InvFpgaBogon::_fwkType(), "InvFpgaBogon", Miv::Entity::_fwkType()},
      {fpga.ptr(), UserFpga::_fwkType(), "UserFpga", Miv::Entity::_fwkType()},
      {error.ptr(), UserFpgaError::_fwkType(), "UserFpgaError", Miv::Entity::_fwkType()},
  };
  for (TypeCase const& c : types) {
    SCOPED_TRACE(c.name);
    // Stops the test on a null type, since the lines below dereference it.
    ASSERT_TRUE(c.type);
    // Goes through an Entity pointer, so it checks that the object reports its own class and not
    // the base.
    EXPECT_EQ(c.entity->fwkType(), c.type);
    EXPECT_EQ(c.type->name().str(), c.name);
    EXPECT_EQ(c.type->base(), c.base);
    auto const& derived = c.base->derivedTypes();
    // The base must list the type exactly once; a count of 0 would mean it never registered, 2
    // that it did so twice.
    EXPECT_EQ(std::count(derived.begin(), derived.end(), c.type), 1);
  }
}

TEST(FpgaSideTypes, ProgrammingBlockConstantsAreFixedAndCountedReads) {
  Miv::Ptr<UserFpgaProgrammingBlock> block = new UserFpgaProgrammingBlock("p", 0x400);
  EXPECT_EQ(block->ctrlOffset(), 0u);
  EXPECT_EQ(block->statusOffset(), 16u);
  EXPECT_EQ(block->offset(), 0x400u);
  // The three getters above count one read each, so the total depends on reading each value
  // exactly once here.
  EXPECT_EQ(block->readCounter(), 3u);
}

// A register output that says when it is freed.
struct Tracked : RegisterGpo {
  Tracked(U32 bitpos, bool& gone) : RegisterGpo(bitpos), gone(gone) {}
  // Writes through a reference, so the flag must outlive the object.
  ~Tracked() override { gone = true; }
  bool& gone;
};

TEST(FpgaSideTypes, ReferenceSettersReleaseTheOldTargetBeforeTelling) {
  // Both reactors run a replaceable function in their callback, so the test can first record a
  // flag and later throw through the same objects.
  struct ProgrammingReactor : UserFpgaProgrammingBlock::NotifieeConst {
    std::function<void()> seen;
    std::vector<Miv::AttributeId> exceptions;
    void onProgrammingDone() override { seen(); }
    void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
  };
  struct ErrorReactor : UserFpgaError::NotifieeConst {
    std::function<void()> seen;
    std::vector<Miv::AttributeId> exceptions;
    void onErrorReset() override { seen(); }
    void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
  };
  // Shared by the tracked target, which sets it when freed, and by the callback, which copies its
  // current value; the copies show whether the release came before the callback.
  bool oldGone = false;
  std::vector<bool> goneWhenTold;
  auto seen = [&] { goneWhenTold.push_back(oldGone); };

  Miv::Ptr<UserFpgaProgrammingBlock> programming = new UserFpgaProgrammingBlock("p", 0);
  Miv::Ptr<ProgrammingReactor> pr = new ProgrammingReactor;
  pr->seen = seen;
  // The reactor is given its notifier first and registered afterwards.
  pr->notifierIs(programming);
  pr->isRegisteredNotifieeIs(true);
  Miv::Ptr<UserFpgaError> error = new UserFpgaError("e");
  Miv::Ptr<ErrorReactor> er = new ErrorReactor;
  er->seen = seen;
  er->notifierIs(error);
  er->isRegisteredNotifieeIs(true);

  // Owners are passed as plain entities so that both types fit one table. The static_cast in a row
  // is valid only for the owner named in that same row.
  struct Setter {
    char const* what;
    Miv::Entity* owner;
    void (*set)(Miv::Entity&, Miv::Ptr<RegisterGpo> const&);
    Miv::Ptr<RegisterGpo> (*get)(Miv::Entity const&);
  } const setters[] = {
      {"programmingDone", programming.ptr(),
       [](Miv::Entity& e, Miv::Ptr<RegisterGpo> const& g) {
         static_cast<UserFpgaProgrammingBlock&>(e).programmingDoneIs(g);
       },
       [](Miv::Entity const& e) { return static_cast<UserFpgaProgrammingBlock const&>(e).programmingDone(); }},
      {"errorReset", error.ptr(),
       [](Miv::Entity& e, Miv::Ptr<RegisterGpo> const& g) { static_cast<UserFpgaError&>(e).errorResetIs(g); },
       [](Miv::Entity const& e) { return static_cast<UserFpgaError const&>(e).errorReset(); }},
  };
  for (Setter const& s : setters) {
    SCOPED_TRACE(s.what);
    // Reset per row, because the first row's target has set the flag by the time the second row
    // starts.
    oldGone = false;
    goneWhenTold.clear();
    // The test keeps no pointer to this target, so the owner holds the only lasting reference and
    // replacing it frees the target.
    s.set(*s.owner, new Tracked(1, oldGone));
    // get returns a counted pointer that lives only until the end of this statement, so it doesn't
    // keep the target alive at the next replacement.
    s.set(*s.owner, s.get(*s.owner));  // the target it holds: nothing
    Miv::Ptr<RegisterGpo> other = new RegisterGpo(2);
    s.set(*s.owner, other);
    // The first callback comes while the target is alive, the second after it was freed. Setting
    // the same target again would have added a third entry.
    EXPECT_EQ(goneWhenTold, (std::vector<bool>{false, true}));
    // Three calls but two writes, since setting the held target again doesn't count.
    EXPECT_EQ(s.owner->writeCounter(), 2u);
    EXPECT_EQ(s.get(*s.owner), other);
    // The owner refers to the output without becoming its parent.
    EXPECT_FALSE(other->parent());
    s.set(*s.owner, nullptr);
    EXPECT_EQ(s.owner->writeCounter(), 3u);
    // Clearing released the last target, leaving only the test's pointer.
    EXPECT_EQ(other->references(), 1u);
  }

  // A throwing callback is reported with the attribute's id; the change stands.
  pr->seen = er->seen = [] { throw 1; };
  programming->programmingDoneIs(new RegisterGpo(5));
  error->errorResetIs(new RegisterGpo(6));
  // Each reactor gets one report, carrying the id of its own attribute.
  EXPECT_EQ(pr->exceptions, std::vector<Miv::AttributeId>{388});
  EXPECT_EQ(er->exceptions, std::vector<Miv::AttributeId>{258});
  EXPECT_TRUE(programming->programmingDone());
}

// Attaches a reactor for the block's own type and one for its base type to the same block, then
// creates and removes a bit.
TEST(FpgaSideTypes, RegisterGpoBlockOwnsItsBitsAndPlainBlockReactorsHearNothing) {
  Miv::Ptr<RegisterGpoBlock> block = new RegisterGpoBlock("g", 8);
  struct Bits : RegisterGpoBlock::NotifieeConst {
    std::vector<U32> keys;
    void onBit(U32 b) override { keys.push_back(b); }
  };
  // Knows only the base type's callbacks, so the bit changes must pass it by without even an
  // exception report.
  struct Plain : FpgaBlock::NotifieeConst {
    int exceptions = 0;
    void onNotificationException(Miv::AttributeId) override { ++exceptions; }
  };
  Miv::Ptr<Bits> bits = new Bits;
  Miv::Ptr<Plain> plain = new Plain;
  // Both reactors are held as base pointers so that one loop can attach them.
  for (Miv::Ptr<Miv::Entity::NotifieeConst> r :
       {Miv::Ptr<Miv::Entity::NotifieeConst>(bits), Miv::Ptr<Miv::Entity::NotifieeConst>(plain)}) {
    r->notifierIs(block);
    r->isRegisteredNotifieeIs(true);
  }
  Miv::Ptr<RegisterGpo> bit = block->bitIs(7);
  // Asking for an existing bit returns the same object and counts a write but tells nobody.
  EXPECT_EQ(block->bitIs(7), bit);
  EXPECT_EQ(bit->parent().ptr(), block.ptr());
  EXPECT_EQ(bit->parentAttrId(), 386);
  EXPECT_EQ(block->bitDel(7), bit);
  EXPECT_FALSE(block->bitDel(7));
  // One entry for the creation and one for the removal; the repeated request and the removal of an
  // absent key add none.
  EXPECT_EQ(bits->keys, (std::vector<U32>{7, 7}));
  // Creation, repeated request and removal count one each; removing the absent bit counts nothing.
  EXPECT_EQ(block->writeCounter(), 3u);
  EXPECT_FALSE(bit->parent());
  EXPECT_EQ(plain->exceptions, 0);
}

}  // namespace
