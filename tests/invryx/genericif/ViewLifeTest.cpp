// A view's life beside its entity's: where its adapter stands, who keeps whom alive, moving to
// another entity, and the base part's adapter of a derived view.
#include <gtest/gtest.h>

#include <invryx/InvRyx.h>
#include <invryx/genericif/fpga/SetClearGpoBlock.h>
#include <miv/genericif/Reference.h>

#include "Views.h"

namespace {
using namespace GenericIfTest;
using Inventory::FpgaBlock;
using Inventory::SetClearGpoBlock;

/// Knows when its block is gone.
struct Tracked : SetClearGpoBlock {
  // Written through in the destructor, so the flag must outlive the block.
  bool* gone;
  Tracked(bool* g) : SetClearGpoBlock("gpo", 0), gone(g) {}
  ~Tracked() override { *gone = true; }
};

// Every view here is asked of SetClearGpoBlock's type object, whatever `e` really is.
Ptr<GenericIf> viewOf(Miv::PtrInterface* e, bool isConst = false) {
  return SetClearGpoBlock::_fwkType()->genericIf_(e, isConst);
}

// Three reactors are expected: the notifiee registered by hand and one adapter for each of the two
// views. The list keeps its order, so the hand-made one stays at the head and the adapter of the
// newest view, `b`, is the tail.
TEST(ViewLife, OneAdapterAtTheTailOfTheListPerView) {
  Ptr<SetClearGpoBlock> block = new SetClearGpoBlock("gpo", 0);
  Ptr<SetClearGpoBlock::Notifiee> first = new SetClearGpoBlock::Notifiee;
  first->notifierIs(block);
  first->isRegisteredNotifieeIs(true);
  Ptr<GenericIf> a = viewOf(block.ptr()), b = viewOf(block.ptr(), true);
  EXPECT_EQ(reactors(*block), 3u);
  EXPECT_EQ(block->mivReactors().head, first.ptr());
  EXPECT_EQ(block->mivReactors().tail->mivReactor(), b.ptr());
  // The views themselves are not list members; what the list links is the adapter, which leads to
  // its view through mivReactor().
  for (auto* r = block->mivReactors().head; r; r = r->mivNext()) EXPECT_NE(r, static_cast<void const*>(a.ptr()));
  b = nullptr;
  EXPECT_EQ(reactors(*block), 2u);
  // Counted again by way of the surviving notifiee, whose back pointer must still lead to the same
  // block.
  EXPECT_EQ(reactors(*block->mivReactors().head->mivNotifier()), 2u);
}

TEST(ViewLife, TheViewKeepsItsEntityAliveTheAdapterDoesNot) {
  // Declared before `view`, so that it is still there if the view releases the block only at the
  // end of the test.
  bool gone = false;
  Ptr<GenericIf> view;
  {
    // Made and viewed before any other reference: a count taken and dropped while the view is
    // built must free nothing.
    view = viewOf(new Tracked(&gone));
    EXPECT_FALSE(gone);
  }
  // A count of 2 would mean that the adapter holds one as well; the block would then not go when
  // the view does.
  EXPECT_EQ(static_cast<Miv::GenericIfEntity&>(*view).mivEntity()->references(), 1u) << "the view's count alone";
  view = nullptr;
  EXPECT_TRUE(gone);
}

// One view is moved through all the cases in turn, so each case starts from where the one before
// left it, and the order of the rows matters.
TEST(ViewLife, MovingToAnotherEntityOrToNone) {
  Ptr<SetClearGpoBlock> a = new SetClearGpoBlock("a", 0), b = new SetClearGpoBlock("b", 0);
  Ptr<FpgaBlock> plain = new FpgaBlock("plain", 0);
  Ptr<GenericIf> view = viewOf(a.ptr());
  auto& entityView = static_cast<Miv::GenericIfEntity&>(*view);
  struct Case {
    char const* name;
    Miv::PtrInterface const* to;
    // What the view must serve afterwards; null when the target does not fit the view's type.
    Miv::Entity const* served;
    U32 onA, onB;
  } const cases[] = {
      {"the same entity", a.ptr(), a.ptr(), 1, 0},
      {"another block", b.ptr(), b.ptr(), 0, 1},
      {"an entity of another type: none", plain.ptr(), nullptr, 0, 0},
      {"back", a.ptr(), a.ptr(), 1, 0},
      {"none", nullptr, nullptr, 0, 0},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    view->notifierIs(Ptr<Miv::PtrInterface const>(c.to));
    EXPECT_EQ(entityView.mivEntity(), c.served);
    EXPECT_EQ(reactors(*a), c.onA);
    EXPECT_EQ(reactors(*b), c.onB);
    // A plain FpgaBlock is only the base of what this view serves, so it is refused and never gets
    // an adapter.
    EXPECT_EQ(reactors(*plain), 0u);
  }
}

TEST(ViewLife, TheBasePartsAdapterFollowsAndNeverTouchesADeadEntity) {
  // The base part's adapter stands in no list, but is given each new entity, so that nothing of
  // the view points at an entity that died after the view left it.
  Ptr<SetClearGpoBlock> a = new SetClearGpoBlock("a", 0), b = new SetClearGpoBlock("b", 0);
  Ptr<GenericIf> view = viewOf(a.ptr());
  // The move must give up the view's count on `a`, or the next line would not be dropping the last
  // one.
  view->notifierIs(b);
  a = nullptr;  // gone, while the view serves b
  // Each switch makes the view and its adapters act on their entity, which would reach `a` if a
  // pointer to it had been left behind. After all of them `b` must hold one adapter, not one per
  // switch.
  view->hasNotificationActiveIs(false);
  view->hasNotificationActiveIs(true);
  view->mivDoZombieReactors(true);
  view->mivDoZombieReactors(false);
  view->hasNotificationActiveIs(true);
  EXPECT_EQ(reactors(*b), 1u);
  view = nullptr;
  EXPECT_EQ(reactors(*b), 0u);
}

TEST(ViewLife, NotificationAndZombieStatesOfViewAndAdapter) {
  Ptr<SetClearGpoBlock> block = new SetClearGpoBlock("gpo", 0);
  Ptr<GenericIf> view = viewOf(block.ptr());
  Ptr<Recorder> heard = new Recorder;
  view->observerIs(heard);
  view->hasNotificationActiveIs(false);
  EXPECT_EQ(reactors(*block), 0u);
  // Added while the adapter is out of the list, so it goes unheard and is not made up for later.
  block->bitIs(1);
  view->hasNotificationActiveIs(true);
  EXPECT_EQ(reactors(*block), 1u);
  view->mivDoZombieReactors(true);
  EXPECT_EQ(reactors(*block), 0u);
  EXPECT_FALSE(view->mivNotificationActive());
  view->mivDoZombieReactors(false);
  EXPECT_EQ(reactors(*block), 1u) << "the adapter is linked again";
  EXPECT_FALSE(view->mivNotificationActive()) << "the view stays off until switched on";
  block->bitIs(2);
  // Only bit 2 is reported, under the id of "bit". It is heard although the view's own flag is
  // still off: the adapter being linked is enough.
  EXPECT_EQ(heard->reports, (std::vector<Report>{{386, "2"}}));
}

TEST(ViewLife, IdentityNamesAndClones) {
  Ptr<SetClearGpoBlock> block = new SetClearGpoBlock("gpo", 0);
  Ptr<GenericIf> view = viewOf(block.ptr(), true);
  EXPECT_EQ(view->type(), SetClearGpoBlock::_fwkType());
  // Each type from the block's own up to the root must give the same address, that of the
  // PtrInterface part.
  for (Miv::MivType const* t : std::initializer_list<Miv::MivType const*>{
           SetClearGpoBlock::_fwkType(), FpgaBlock::_fwkType(), Miv::Entity::_fwkType(), Miv::PtrInterface::_fwkType()})
    EXPECT_EQ(view->voidPtrIs(t), static_cast<Miv::PtrInterface*>(block.ptr())) << t->mivName().str();
  // Gpo is not among the block's bases, so the cast is refused, and the error names the view's
  // type rather than the one asked for.
  EXPECT_EQ(errorOf([&] { view->voidPtrIs(Inventory::Gpo::_fwkType()); }), "type:SetClearGpoBlock");
  EXPECT_EQ(view->attributeId("bit"), 386);
  EXPECT_EQ(view->attributeId("offset"), 258);
  EXPECT_EQ(view->attributeId("name"), 130);
  EXPECT_EQ(errorOf([&] { view->attributeId("nothing"); }), "unknownAttr:nothing");
  // The const clone is a view in its own right with an adapter of its own, hence two reactors
  // until it is dropped.
  Ptr<GenericIf const> copy = std::as_const(*view).clone();
  EXPECT_TRUE(copy->isConst());
  EXPECT_EQ(reactors(*block), 2u);
  copy = nullptr;
  block->bitIs(1);
  EXPECT_EQ(reactors(*block), 1u);
  // The text of a reference, resolved in the process's directory of named entities.
  Miv::Dir::process().entityIs(block);
  Ptr<GenericIf> named = SetClearGpoBlock::_fwkType()->genericIf(Miv::String8("'gpo'"), false);
  EXPECT_EQ(named->voidPtrIs(Miv::Entity::_fwkType()), static_cast<Miv::PtrInterface*>(block.ptr()));
  // The quoted name fills columns 0 to 4, so the stray x stands at column 5, counted from zero.
  EXPECT_EQ(errorOf([&] { SetClearGpoBlock::_fwkType()->genericIf(Miv::String8("'gpo'x"), false); }),
            "other:junk at column 5 deserializing 'gpo'x");
  // A base type's object accepts a reference to an entity of a derived type.
  EXPECT_EQ(errorOf([&] { FpgaBlock::_fwkType()->genericIf(Miv::String8("'gpo'"), false); }), "none");
  // The directory belongs to the whole process, so an entry left here would be seen by tests that
  // run later.
  Miv::Dir::process().entityDel("gpo");
}

}  // namespace
