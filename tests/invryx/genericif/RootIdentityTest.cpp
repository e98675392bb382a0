// Where the controller's views come from and what they are: the type object's factories and its
// list constructor, names, types, clones, and a view's life beside its controller's.
#include <gtest/gtest.h>

#include <miv/genericif/Reference.h>

#include "RootView.h"

namespace {
using namespace GenericIfTest;
using M = PciRyx::MivAttr;

// The cast picks the overload that takes a list of arguments rather than the one that takes text,
// and it lets a null argument through as a typed pointer.
Ptr<GenericIf> fromList(Ptr<GenericIf> const& arguments, bool isConst) {
  return PciRyx::_fwkType()->genericIf(static_cast<GenericIf const*>(arguments.ptr()), isConst);
}

// The list must hold exactly one entry, a name. The controller is created by the call itself, so
// the view is writable even when `isConst` is true.
TEST(RootIdentity, TheListConstructorMakesAControllerFromItsName) {
  for (bool isConst : {false, true}) {
    Ptr<GenericIf> made = fromList(Miv::GenericIf::List_::of({name("ryx1")}), isConst);
    EXPECT_FALSE(made->isConst()) << "writable, whatever the route asked";
    auto* root = static_cast<PciRyx*>(made->voidPtrIs(PciRyx::_fwkType()));
    EXPECT_EQ(root->name().str(), "ryx1");
    // `root` is a raw pointer and adds no count, so the single reference is the view's: the
    // controller lives only as long as `made` holds it.
    EXPECT_EQ(root->references(), 1u) << "the view holds the new controller alone";
  }
  // The error tells which check failed: a missing or null entry names the parameter, a wrong one
  // the type that was passed, a surplus one the type being made, and an argument that is no list
  // the list type.
  struct Case {
    char const* name;
    Ptr<GenericIf> arguments;
    std::string error;
  } const cases[] = {
      {"an empty list", Miv::GenericIf::List_::of({}), "type:name"},
      {"a null first entry", Miv::GenericIf::List_::of({nullptr}), "type:name"},
      {"a number for a name", Miv::GenericIf::List_::of({boxed(U32(1))}), "type:Builtin<unsigned int>"},
      {"two names", Miv::GenericIf::List_::of({name("a"), name("b")}), "unknownArg:PciRyx"},
      {"no list", boxed(U32(1)), "type:Miv::GenericIf::List_"},
      {"nothing", nullptr, "type:Miv::GenericIf::List_"},
  };
  for (Case const& c : cases) EXPECT_EQ(errorOf([&] { fromList(c.arguments, false); }), c.error) << c.name;
  // A list its caller holds without a count (here on the stack) is read, and left as it was.
  Miv::GenericIf::List_ const onStack{Miv::GenericIf::List{name("ryx2")}};
  Ptr<GenericIf> const made = PciRyx::_fwkType()->genericIf(static_cast<GenericIf const*>(&onStack), false);
  EXPECT_EQ(static_cast<PciRyx*>(made->voidPtrIs(PciRyx::_fwkType()))->name().str(), "ryx2");
  // A count still at zero shows that the factory kept no reference to an object whose lifetime the
  // stack decides.
  EXPECT_EQ(onStack.references(), 0u);
}

// A null or an entity of another type does not make the factory throw. It yields a view on
// nothing, and the error comes when an attribute is used.
TEST(RootIdentity, FactoriesOfAnEntityOrOfATextForm) {
  Controller k;
  Ptr<Inventory::LedBlock> const led = k.root->ledBlock("led1");
  // The baseline to compare with: a view refused this entity must not leave an adapter on it.
  U32 const onLed = reactors(*led);
  // Both casts are needed for the braced list to have one element type.
  for (Miv::PtrInterface* object : {static_cast<Miv::PtrInterface*>(nullptr), static_cast<Miv::PtrInterface*>(led.ptr())}) {
    Ptr<GenericIf> v = PciRyx::_fwkType()->genericIf_(object, false);
    auto const& entityView = static_cast<Miv::GenericIfPtrInterface const&>(*v);
    EXPECT_EQ(entityView.obj(), nullptr) << "none, or an entity of another type: no entity";
    EXPECT_EQ(reactors(*led), onLed);
    EXPECT_EQ(errorOf([&] { v->attributeOp({M::romOffset, Op::read}, nullptr, nullptr); }), "type:PciRyx");
    // An attribute inherited from a base fails with the view's own type too, not with the base's.
    EXPECT_EQ(errorOf([&] { v->attributeOp({Inventory::ComponentBase::MivAttr::description, Op::read}, nullptr, nullptr); }),
              "type:PciRyx");
    EXPECT_EQ(errorOf([&] { v->attributeIteratorConst(M::ledBlock); }), "type:PciRyx");
  }
  // Text is resolved through the process directory, so the controller has to be entered before its
  // name is parsed.
  Miv::Dir::process().entityIs(k.root);
  Ptr<GenericIf> named = PciRyx::_fwkType()->genericIf(Miv::String8("'ryx'"), true);
  EXPECT_TRUE(named->isConst());
  EXPECT_EQ(named->voidPtrIs(Miv::Entity::_fwkType()), static_cast<Miv::PtrInterface*>(k.root.ptr()));
  // Columns count from zero: the quoted name fills 0 to 4, the space is 5, and the first junk
  // character is 6.
  EXPECT_EQ(errorOf([&] { PciRyx::_fwkType()->genericIf(Miv::String8("'ryx' %n"), false); }),
            "other:junk at column 6 deserializing 'ryx' %n");
  // The block is entered so that its name resolves and the failure is the conversion, not the
  // lookup.
  Miv::Dir::process().entityIs(led);
  std::string const ledText = "'" + led->fullName().str() + "'";
  EXPECT_EQ(errorOf([&] { PciRyx::_fwkType()->genericIf(Miv::String8(ledText), false); }),
            "other:cannot convert " + ledText + " to Inventory::PciRyx");
  EXPECT_EQ(static_cast<Miv::GenericIfPtrInterface&>(*PciRyx::_fwkType()->genericIf(Miv::String8("None"), false)).obj(),
            nullptr);
  // The directory outlives this test, so both entries are taken out again.
  Miv::Dir::process().entityDel(led->fullName());
  Miv::Dir::process().entityDel("ryx");
}

TEST(RootIdentity, TypesNamesAndClones) {
  Controller k;
  Ptr<GenericIf> view = k.view(true);
  EXPECT_EQ(view->type(), PciRyx::_fwkType());
  for (Miv::MivType const* t :
       std::initializer_list<Miv::MivType const*>{PciRyx::_fwkType(), Inventory::PciComponent::_fwkType(),
                                                  Inventory::ComponentBase::_fwkType(), Miv::Entity::_fwkType(),
                                                  Miv::PtrInterface::_fwkType()})
    EXPECT_EQ(view->voidPtrIs(t), static_cast<Miv::PtrInterface*>(k.root.ptr())) << t->mivName().str();
  EXPECT_EQ(errorOf([&] { view->voidPtrIs(Inventory::LedBlock::_fwkType()); }), "type:PciRyx");
  struct Name {
    char const* name;
    Miv::AttributeId id;
  } const names[] = {{"romOffset", 515},    {"microBlazeBlock", 539}, {"microblazeBlock", 548}, {"ham", 577},
                     {"description", 258}, {"connection", 388},      {"name", 130}};
  // Lookup is checked in both directions. It is case-sensitive: `microBlazeBlock` is 539 and
  // `microblazeBlock` is 548.
  for (Name const& n : names) {
    EXPECT_EQ(view->attributeId(n.name), n.id) << n.name;
    EXPECT_EQ(view->attributeString(n.id).str(), n.name);
  }
  EXPECT_EQ(errorOf([&] { view->attributeId("nothing"); }), "unknownAttr:nothing");

  Ptr<Recorder> a = new Recorder, b = new Recorder;
  view->observerIs(a);
  // Cloned after `a` was attached, yet `a` hears the change below once: the copy starts without
  // the original's observers.
  Ptr<GenericIf> copy = view->clone();
  EXPECT_TRUE(copy->isConst());
  copy->observerIs(b);
  EXPECT_EQ(reactors(*k.root), 3u) << "the direct reactor and each view's adapter";
  k.root->chipIdIs(4);
  EXPECT_EQ(a->reports, (std::vector<Report>{{M::chipId, ""}}));
  EXPECT_EQ(b->reports, a->reports);
}

TEST(RootIdentity, AViewsLifeBesideItsController) {
  Controller k;
  Ptr<GenericIf> view = k.view(false);
  Ptr<Recorder> heard = new Recorder;
  view->observerIs(heard);
  EXPECT_EQ(k.root->mivReactors().tail->mivReactor(), view.ptr()) << "its adapter hears last";
  EXPECT_EQ(k.root->mivReactors().head, k.calls.ptr());

  // Switching off unlinks the adapter, leaving only the direct reactor, so the change to 1 below
  // goes unheard.
  view->hasNotificationActiveIs(false);
  EXPECT_EQ(reactors(*k.root), 1u);
  k.root->chipIdIs(1);
  view->hasNotificationActiveIs(true);
  EXPECT_EQ(k.root->mivReactors().tail->mivReactor(), view.ptr());
  view->mivDoZombieReactors(true);
  EXPECT_EQ(reactors(*k.root), 1u);
  view->mivDoZombieReactors(false);
  EXPECT_EQ(reactors(*k.root), 2u) << "the adapter is linked again";
  EXPECT_FALSE(view->mivNotificationActive()) << "the view stays off until switched on";
  view->hasNotificationActiveIs(true);
  k.root->chipIdIs(2);
  // One report for two changes: the one made while the view was off is not made up for later.
  EXPECT_EQ(heard->reports, (std::vector<Report>{{M::chipId, ""}}));

  // Moving: to a block (no entity), to another controller, and the view's end.
  Controller other;
  // A block is no controller, so the view ends up on nothing and its adapter leaves the old
  // controller.
  view->notifierIs(k.root->ledBlock("led1"));
  EXPECT_EQ(static_cast<Miv::GenericIfPtrInterface&>(*view).obj(), nullptr);
  EXPECT_EQ(reactors(*k.root), 1u);
  view->notifierIs(other.root);
  EXPECT_EQ(reactors(*other.root), 2u);
  // This was the last reference to the view. Its adapter goes with it, which leaves the other
  // controller's direct reactor, and the change to 3 adds no report.
  view = nullptr;
  EXPECT_EQ(reactors(*other.root), 1u);
  other.root->chipIdIs(3);
  EXPECT_EQ(heard->reports.size(), 1u);
}

}  // namespace
