#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <invryx/InvRyx.h>

namespace Inventory {
namespace {

// A reactor's exception handler (onNotificationException) that throws, on every path that
// notifies. With no watch on the thread (no connection applies received messages) the handler's
// exception leaves the operation, whose change is stored and counted, and the reactors after it
// are not told. Under a watch it is taken as a reactor that throws: the next reactor is told,
// nothing leaves the operation, and the innermost watch hears the error, named. Where nothing may
// leave (the release of the last reference, an owner's destructor) it is so taken with or
// without a watch.

std::vector<std::string> told;

// "r1" throws the int 42 from its callback, then `handlerThrows` from its handler; "r2" throws
// nothing.
template <class I>
struct Told : I {
  Told(std::string tag, std::function<void()> handlerThrows) : tag(std::move(tag)), handlerThrows(std::move(handlerThrows)) {}
  void heard() {
    told.push_back(tag);
    if (handlerThrows) throw 42;
  }
  void onNotificationException(Miv::AttributeId id) override {
    told.push_back(tag + "!" + std::to_string(id));
    if (handlerThrows) handlerThrows();
  }
  std::string tag;
  std::function<void()> handlerThrows;
};
struct SatelliteTold : Told<SatelliteAccess::NotifieeConst> {
  using Told::Told;
  void onMask() override { heard(); }
};
struct BitTold : Told<SetClearGpoBlock::NotifieeConst> {
  using Told::Told;
  void onBit(U32) override { heard(); }
};
struct UserFpgaTold : Told<UserFpga::NotifieeConst> {
  using Told::Told;
  void onScratchBlock() override { heard(); }
};
struct GpoTold : Told<SetClearGpo::NotifieeConst> {
  using Told::Told;
  void onZeroReferences() override { heard(); }
};

/// One path: the entity, made with its reactors r1 and r2 registered in that order, the operation
/// that notifies, and whether its change is stored.
struct Path {
  Miv::Ptr<Miv::Entity> entity;
  std::function<void()> notify;
  std::function<bool()> stored;
};

/// Weak reactors hold no reference on the entity, which can then go with its last handle.
template <class R>
void attach(Miv::Ptr<Miv::Entity> const& e, std::function<void()> const& handlerThrows,
            std::vector<Miv::Ptr<Miv::Entity::NotifieeConst>>& reactors, bool weak = false) {
  for (bool first : {true, false}) {
    Miv::Ptr<R> r = new R(first ? "r1" : "r2", first ? handlerThrows : nullptr);
    r->isWeakReferenceIs(weak);
    r->notifierIs(e);
    r->isRegisteredNotifieeIs(true);
    reactors.push_back(r);
  }
}

TEST(ThrowingHandlerTest, LeavesTheOperationUnlessAWatchHearsIt) {
  using Make = std::function<Path(std::function<void()> const&, std::vector<Miv::Ptr<Miv::Entity::NotifieeConst>>&)>;
  struct Row {
    char const* path;
    Make make;
    Miv::AttributeId id;
    char const* named;  // how the watch names the reactor's entity and attribute
    bool leaves = true;  // whether, with no watch, the handler's exception leaves the operation
  };
  Row const rows[] = {
      {"an attribute", [](auto const& h, auto& rs) {
         Miv::Ptr<SatelliteAccess> sa = new SatelliteAccess("sa");
         attach<SatelliteTold>(sa, h, rs);
         return Path{sa, [sa] { sa->maskIs(7); }, [sa] { return sa->mask() == 7 && sa->writeCounter() == 1; }};
       },
       260, "sa (mask)"},
      {"a collection member by key", [](auto const& h, auto& rs) {
         Miv::Ptr<SetClearGpoBlock> b = new SetClearGpoBlock("b", 0);
         attach<BitTold>(b, h, rs);
         return Path{b, [b] { b->bitIs(4); }, [b] { return b->bit(4) && b->writeCounter() == 1; }};
       },
       386, "b (bit)"},
      {"a single child", [](auto const& h, auto& rs) {
         Miv::Ptr<UserFpga> u = new UserFpga("u");
         attach<UserFpgaTold>(u, h, rs);
         return Path{u, [u] { u->scratchBlockIs("s", 8); }, [u] { return u->scratchBlock() && u->writeCounter() == 1; }};
       },
       259, "u (scratchBlock)"},
      {"a removal", [](auto const& h, auto& rs) {
         Miv::Ptr<SetClearGpoBlock> b = new SetClearGpoBlock("b", 0);
         Miv::Ptr<SetClearGpo> const bit = b->bitIs(4);
         attach<BitTold>(b, h, rs);
         return Path{b, [b] { b->bitDel(4); }, [b, bit] { return !b->bit(4) && !bit->parent() && b->writeCounter() == 2; }};
       },
       386, "b (bit)"},
      // An entity without a name is named by its type.
      {"zeroReferencesIs", [](auto const& h, auto& rs) {
         Miv::Ptr<SetClearGpo> g = new SetClearGpo(3);
         attach<GpoTold>(g, h, rs);
         return Path{g, [g] { g->zeroReferencesIs(true); }, [] { return true; }};
       },
       5, "an unnamed Inventory::SetClearGpo (zeroReferences)"},
      {"the release of the last reference", [](auto const& h, auto& rs) {
         auto held = std::make_shared<Miv::Ptr<SetClearGpo>>(new SetClearGpo(3));
         attach<GpoTold>(*held, h, rs, true);
         return Path{nullptr, [held] { *held = nullptr; }, [] { return true; }};
       },
       5, "an unnamed Inventory::SetClearGpo (zeroReferences)", false},
      {"an owner's destruction", [](auto const& h, auto& rs) {
         auto held = std::make_shared<Miv::Ptr<SetClearGpoBlock>>(new SetClearGpoBlock("b", 0));
         Miv::Ptr<SetClearGpo> const bit = (*held)->bitIs(4);
         attach<BitTold>(*held, h, rs, true);
         return Path{nullptr, [held] { *held = nullptr; }, [bit] { return !bit->parent(); }};
       },
       386, "b (bit)", false},
  };
  struct Thrown {
    char const* what;
    std::function<void()> handlerThrows;
    char const* text;  // what the watch adds to the name of the reactor
  };
  Thrown const thrown[] = {
      {"a std::logic_error", [] { throw std::logic_error("x"); }, " threw: x"},
      {"an int", [] { throw 7; }, " threw"},
  };
  for (Row const& row : rows) {
    for (Thrown const& t : thrown) {
      for (bool watched : {false, true}) {
        SCOPED_TRACE(std::string(row.path) + ", the handler throwing " + t.what + (watched ? ", watched" : ""));
        told.clear();
        std::vector<Miv::Ptr<Miv::Entity::NotifieeConst>> reactors;
        Path const p = row.make(t.handlerThrows, reactors);
        std::string const r1 = "r1!" + std::to_string(row.id);
        if (!watched && row.leaves) {
          bool left = false;
          try {
            p.notify();
          } catch (std::logic_error const& e) {
            left = std::string(e.what()) == "x";
          } catch (int v) {
            left = v == 7;
          }
          EXPECT_TRUE(left) << "the handler's exception leaves the operation";
          EXPECT_EQ(told, (std::vector<std::string>{"r1", r1})) << "r2 is not told";
        } else if (!watched) {
          EXPECT_NO_THROW(p.notify());
          EXPECT_EQ(told, (std::vector<std::string>{"r1", r1, "r2"}));
        } else {
          std::vector<std::string> heard;
          {
            Miv::Entity::HandlerErrorWatch const outer(
                [](void*, std::string) { ADD_FAILURE() << "an outer watch heard the error"; }, nullptr);
            Miv::Entity::HandlerErrorWatch const watch(
                [](void* c, std::string error) { static_cast<std::vector<std::string>*>(c)->push_back(error); }, &heard);
            EXPECT_NO_THROW(p.notify());
          }
          EXPECT_EQ(told, (std::vector<std::string>{"r1", r1, "r2"}));
          EXPECT_EQ(heard, std::vector<std::string>{std::string("the exception handler of a reactor of ") + row.named + t.text});
        }
        EXPECT_TRUE(p.stored()) << "the change is stored and counted";
        for (auto const& r : reactors) r->isRegisteredNotifieeIs(false);
      }
    }
  }
}

}  // namespace
}  // namespace Inventory
