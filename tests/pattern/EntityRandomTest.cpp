// A seeded random driver of the entity layer. A small world of model entities (GPO blocks and
// their bits, holders of blocks, roots with their user FPGAs and SMBus proxies, a user FPGA's
// single children and reset outputs) is changed at random by the driver and by reactors that,
// when told, throw, make the member they were told of again, add or remove members, run other
// operations, move or drop their notifier, unregister, or drop references the driver holds.
// After each step every collection in reach is checked whole; every pass checks that each member
// it meets is found by its key with its parent and attribute id, that none is met twice and that
// every member present throughout is met once; every DelAll, that it ends and that what was
// present at its start is gone. The sanitizers watch the rest.
//
// INVRYX_RANDOM_SEEDS runs other seeds: a count ("5000": seeds 1 to 5000) or a range
// ("700-720"); a failure names its seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <invryx/entities/fpga/InvFpgaBogon.h>
#include <invryx/entities/fpga/UserFpga.h>
#include <invryx/entities/root/PciRyx.h>

namespace {
using namespace Inventory;
using Miv::Entity;
using Miv::Ptr;

class World;

/// Callbacks within one step beyond which the step is taken not to end.
constexpr unsigned long callbackLimit = 50000;
/// Callbacks nested deeper than this only record.
constexpr int actingDepth = 2;

// The collections, each behind one face: its owner and map, how a member's key is read, what a
// lookup by key answers, the owned child a map element stands for, and the operations.

struct Bits {
  using Owner = SetClearGpoBlock;
  using Key = U32;
  static constexpr char const* name = "bit";
  static constexpr Miv::AttributeId id = 386;
  static auto const& map(Owner const& o) { return o.bits(); }
  static Key keyOf(SetClearGpo const& m) { return m.mivKey(); }
  static Miv::PtrInterface* lookup(Owner const& o, Key k) { return o.bit(k).ptr(); }
  static Miv::PtrInterface* valueOf(SetClearGpo& m) { return &m; }
  static Entity* childOf(SetClearGpo& m) { return &m; }
  static Key randomKey(World& w);
  static void add(World&, Owner& o, Key k) { o.bitIs(k); }
  static void del(Owner& o, Key k) { o.bitDel(k); }
  template <class It>
  static void delAt(Owner& o, It& it) {
    o.bitDel(it);
  }
  static void delAll(Owner& o) { o.bitDelAll(); }
};

struct Blocks {
  using Owner = InvFpgaBogon;
  using Key = Miv::Name;
  static constexpr char const* name = "dummySetClearGpoBlock";
  static constexpr Miv::AttributeId id = 258;
  static auto const& map(Owner const& o) { return o.dummySetClearGpoBlocks(); }
  static Key keyOf(SetClearGpoBlock const& m) { return m.mivKey(); }
  static Miv::PtrInterface* lookup(Owner const& o, Key const& k) { return o.dummySetClearGpoBlock(k).ptr(); }
  static Miv::PtrInterface* valueOf(SetClearGpoBlock& m) { return &m; }
  static Entity* childOf(SetClearGpoBlock& m) { return &m; }
  static Key randomKey(World& w);
  static void add(World& w, Owner& o, Key const& k);
  static void del(Owner& o, Key const& k) { o.dummySetClearGpoBlockDel(k); }
  template <class It>
  static void delAt(Owner& o, It& it) {
    o.dummySetClearGpoBlockDel(it);
  }
  static void delAll(Owner& o) { o.dummySetClearGpoBlockDelAll(); }
};

struct Fpgas {
  using Owner = PciRyx;
  using Key = Miv::Name;
  static constexpr char const* name = "userFpga";
  static constexpr Miv::AttributeId id = 561;
  static auto const& map(Owner const& o) { return o.userFpgas(); }
  static Key keyOf(UserFpga const& m) { return m.mivKey(); }
  static Miv::PtrInterface* lookup(Owner const& o, Key const& k) { return o.userFpga(k).ptr(); }
  static Miv::PtrInterface* valueOf(UserFpga& m) { return &m; }
  static Entity* childOf(UserFpga& m) { return &m; }
  static Key randomKey(World& w);
  static void add(World&, Owner& o, Key const& k) { o.userFpgaIs(k); }
  static void del(Owner& o, Key const& k) { o.userFpgaDel(k); }
  template <class It>
  static void delAt(Owner& o, It& it) {
    o.userFpgaDel(it);
  }
  static void delAll(Owner& o) { o.userFpgaDelAll(); }
};

struct Proxies {
  using Owner = PciRyx;
  using Key = Hardware::KobusAccelId;
  static constexpr char const* name = "smbusZorlaProxy";
  static constexpr Miv::AttributeId id = 566;
  static auto const& map(Owner const& o) { return o.smbusZorlaProxies(); }
  static Key keyOf(PciRyx::MivSmbusZorlaProxy const& n) { return n.mivKey(); }
  static Miv::PtrInterface* lookup(Owner const& o, Key k) { return o.smbusZorlaProxy(k).ptr(); }
  static Miv::PtrInterface* valueOf(PciRyx::MivSmbusZorlaProxy& n) { return n.fwkPtr(); }
  static Entity* childOf(PciRyx::MivSmbusZorlaProxy& n) { return n.fwkPtr(); }
  static Key randomKey(World& w);
  static void add(World&, Owner& o, Key k) { o.smbusZorlaProxyIs(k); }
  static void del(Owner& o, Key k) { o.smbusZorlaProxyDel(k); }
  template <class It>
  static void delAt(Owner& o, It& it) {
    o.smbusZorlaProxyDel(it);
  }
  static void delAll(Owner& o) { o.smbusZorlaProxyDelAll(); }
};

struct ResetGpos {
  using Owner = UserFpga;
  using Key = Miv::String8;
  static constexpr char const* name = "resetGpo";
  static constexpr Miv::AttributeId id = 261;
  static auto const& map(Owner const& o) { return o.resetGpos(); }
  static Key keyOf(UserFpga::MivResetGpo const& n) { return n.mivKey(); }
  static Miv::PtrInterface* lookup(Owner const& o, Key const& k) { return o.resetGpo(k).ptr(); }
  static Miv::PtrInterface* valueOf(UserFpga::MivResetGpo& n) { return n.fwkPtr(); }
  static Entity* childOf(UserFpga::MivResetGpo&) { return nullptr; }  // references, not children
  static Key randomKey(World& w);
  static void add(World& w, Owner& o, Key const& k);
  static void del(Owner& o, Key const& k) { o.resetGpoDel(k); }
  template <class It>
  static void delAt(Owner& o, It& it) {
    o.resetGpoDel(it);
  }
  static void delAll(Owner& o) { o.resetGpoDelAll(); }
};

template <class K>
std::string text(K const& k) {
  if constexpr (std::is_integral_v<K>) {
    return std::to_string(k);
  } else if constexpr (std::is_base_of_v<Miv::StringN, K>) {
    return k.str();
  } else {
    return std::to_string(k.value());
  }
}

/// A reactor of the world on an entity of type E.
template <class E>
struct Reactor;

class World {
 public:
  explicit World(U32 seed) : rng_(seed) {}

  U32 below(U32 n) { return n ? U32(rng_() % n) : 0; }
  bool chance(U32 percent) { return below(100) < percent; }

  /// The first broken rule, or empty.
  std::string const& failure() const { return failure_; }
  void fail(std::string what) {
    if (failure_.empty()) failure_ = std::move(what);
  }

  /// Every entity in reach: the driver's, those reactors serve, and the members of their owned
  /// collections that are owners themselves. Each appears once, held.
  std::vector<Ptr<Entity>> reachable() const {
    std::vector<Ptr<Entity>> out;
    auto add = [&out](Entity* e) {
      if (e && std::find(out.begin(), out.end(), Ptr<Entity>(e)) == out.end()) out.push_back(e);
    };
    for (auto const& e : held_) add(e.ptr());
    for (auto const& r : reactors_) add(const_cast<Entity*>(r->mivNotifier()));
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (auto* root = dynamic_cast<PciRyx*>(out[i].ptr())) {
        for (auto it = root->userFpgas().iterator(); it; ++it) add(it.ptr());
      } else if (auto* bogon = dynamic_cast<InvFpgaBogon*>(out[i].ptr())) {
        for (auto it = bogon->dummySetClearGpoBlocks().iterator(); it; ++it) add(it.ptr());
      }
    }
    return out;
  }

  template <class T>
  Ptr<T> pick() {
    std::vector<Ptr<T>> of;
    for (auto const& e : reachable()) {
      if (auto* t = dynamic_cast<T*>(e.ptr())) of.push_back(t);
    }
    return of.empty() ? nullptr : of[below(U32(of.size()))];
  }

  /// Some gpo in reach, or a new one.
  Ptr<SetClearGpo> someGpo() {
    if (chance(30)) return new SetClearGpo(below(4));
    Ptr<SetClearGpoBlock> block = pick<SetClearGpoBlock>();
    if (!block || block->bits().empty()) return new SetClearGpo(below(4));
    U32 skip = below(block->bits().members());
    auto it = block->bits().iterator();
    while (skip--) ++it;
    return it.ptr();
  }

  // Callbacks.

  template <class A, class R>
  void told(R& reactor, typename A::Key const& key) {
    if (++callbacks_ > callbackLimit) {
      fail(std::string("a step does not end (callbacks of ") + A::name + ")");
      return;
    }
    if (depth_ >= actingDepth || !failure_.empty()) return;
    ++depth_;
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{depth_};
    auto* owner = dynamic_cast<typename A::Owner*>(const_cast<Entity*>(reactor.mivNotifier()));
    switch (below(14)) {
      case 0:
        throw std::runtime_error("a reactor throws");
      case 1:
      case 2:  // the member told of, made again when it is gone
        if (owner && !A::lookup(*owner, key)) guarded([&] { A::add(*this, *owner, key); });
        break;
      case 3:
        if (owner) guarded([&] { A::del(*owner, A::randomKey(*this)); });
        break;
      case 4:
        if (owner) guarded([&] { A::add(*this, *owner, A::randomKey(*this)); });
        break;
      case 5:
        operation();
        break;
      case 6:
        reactor.notifierIs(pick<typename R::Served>());
        break;
      case 7:
        if (chance(30)) reactor.notifierIs(nullptr);
        break;
      case 8:
        if (chance(30)) reactor.isRegisteredNotifieeIs(false);
        break;
      case 9:
        dropHeld();
        break;
      case 10:
        dropReactor();
        break;
      default:
        break;
    }
  }

  template <class R>
  void toldChild(R&) {
    if (++callbacks_ > callbackLimit) {
      fail("a step does not end (callbacks of single children)");
      return;
    }
    if (depth_ >= actingDepth || !failure_.empty()) return;
    ++depth_;
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{depth_};
    switch (below(6)) {
      case 0:
        throw std::runtime_error("a reactor throws");
      case 1:
        operation();
        break;
      case 2:
        dropHeld();
        break;
      default:
        break;
    }
  }

  // Steps.

  void step() {
    callbacks_ = 0;
    if (!pickOwner<InvFpgaBogon>() || chance(1)) held_.push_back(new InvFpgaBogon("bogon"));
    if (!pickOwner<PciRyx>() || chance(1)) held_.push_back(new PciRyx("root"));
    U32 const kind = below(100);
    if (kind < 45) {
      for (U32 n = 1 + below(4); n; --n) operation();
    } else if (kind < 60) {
      anyCollection([this]<class A>() { pass<A>(); });
    } else if (kind < 68) {
      anyCollection([this]<class A>() { delAll<A>(); });
    } else if (kind < 72) {
      dropHeld();
    } else if (kind < 76) {
      dropReactor();
    } else if (kind < 82) {
      if (auto e = pick<Entity>()) held_.push_back(e);
    } else {
      attachReactor();
    }
    checkWorld();
  }

  /// Drops the world: the driver's references first, then the reactors.
  void end() {
    callbacks_ = 0;
    while (!held_.empty()) dropHeld();
    while (!reactors_.empty()) dropReactor();
  }

 private:
  template <class R>
  friend struct Reactor;

  template <class F>
  void guarded(F const& f) {
    try {
      f();
    } catch (Miv::Exception const&) {
      // A refused request (another offset under a name in use, a null target) changes nothing.
    }
  }

  /// An owner in reach whose collection A has members, when there is one.
  template <class A>
  Ptr<typename A::Owner> pickFull() {
    std::vector<Ptr<typename A::Owner>> of;
    for (auto const& e : reachable()) {
      auto* o = dynamic_cast<typename A::Owner*>(e.ptr());
      if (o && !A::map(*o).empty()) of.push_back(o);
    }
    return of.empty() ? pick<typename A::Owner>() : of[below(U32(of.size()))];
  }

  template <class T>
  Ptr<T> pickOwner() {
    for (auto const& e : held_) {
      if (dynamic_cast<T*>(e.ptr())) return Miv::ptr_cast<T>(e);
    }
    return nullptr;
  }

  template <class F>
  void anyCollection(F const& f) {
    switch (below(5)) {
      case 0:
        f.template operator()<Bits>();
        break;
      case 1:
        f.template operator()<Blocks>();
        break;
      case 2:
        f.template operator()<Fpgas>();
        break;
      case 3:
        f.template operator()<Proxies>();
        break;
      default:
        f.template operator()<ResetGpos>();
        break;
    }
  }

  // A reference leaves its list before it is dropped: the release may run callbacks that
  // change the list.
  template <class T>
  void dropOne(std::vector<Ptr<T>>& from) {
    if (from.empty()) return;
    auto at = from.begin() + below(U32(from.size()));
    Ptr<T> gone = std::move(*at);
    from.erase(at);
  }
  void dropHeld() { dropOne(held_); }
  void dropReactor() { dropOne(reactors_); }

  void attachReactor();

  /// One operation that is not a pass, somewhere in reach.
  void operation() {
    switch (below(7)) {
      case 0:
      case 1:
      case 2:
        anyCollection([this]<class A>() {
          if (auto o = pick<typename A::Owner>()) {
            for (U32 n = 1 + below(6); n; --n) guarded([&] { A::add(*this, *o, A::randomKey(*this)); });
          }
        });
        break;
      case 3:
        anyCollection([this]<class A>() {
          if (auto o = pick<typename A::Owner>()) guarded([&] { A::del(*o, A::randomKey(*this)); });
        });
        break;
      default:
        if (auto f = pick<UserFpga>()) singleChild(*f);
        break;
    }
  }

  void singleChild(UserFpga& f) {
    Miv::Name const name = below(2) ? Miv::Name("a") : Miv::Name("b");
    U32 const offset = 16 * below(2);
    switch (below(8)) {
      case 0:
        f.errorBlockIs(name);
        break;
      case 1:
        f.scratchBlockIs(name, offset);
        break;
      case 2:
        f.programmingBlockIs(name, offset);
        break;
      case 3:
        f.revisionBlockIs(name, offset);
        break;
      case 4:
        f.statusBlockIs(name, offset);
        break;
      case 5:
        f.errorBlockDel();
        break;
      case 6:
        f.scratchBlockDel();
        break;
      default:
        f.statusBlockDel();
        break;
    }
  }

  /// The members of a map, held, so that no address is reused while they are compared.
  template <class A>
  std::vector<Ptr<Miv::PtrInterface>> elements(typename A::Owner const& o) {
    std::vector<Ptr<Miv::PtrInterface>> out;
    for (auto it = A::map(o).iterator(); it; ++it) out.push_back(it.ptr());
    return out;
  }

  /// What a pass meets: a member of the map, found by its key, with its owner as parent and
  /// the collection's attribute id, met for the first time.
  template <class A, class Element>
  void meets(typename A::Owner const& o, Element& e, std::vector<Ptr<Miv::PtrInterface>>& met, char const* pass) {
    auto broken = [&](std::string const& what) {
      fail(std::string(pass) + " of " + A::name + ", key " + text(A::keyOf(e)) + ": " + what);
    };
    if (!A::map(o).core().isMember(&e)) broken("met a member that is not in the map");
    if (A::lookup(o, A::keyOf(e)) != A::valueOf(e)) broken("its key finds something else");
    if (Entity* child = A::childOf(e)) {
      if (child->parent().ptr() != &o) broken("its parent is not the owner");
      if (child->parentAttrId() != A::id) broken("its attribute id is " + std::to_string(child->parentAttrId()));
    }
    if (std::find(met.begin(), met.end(), Ptr<Miv::PtrInterface>(&e)) != met.end()) broken("met twice");
    met.push_back(&e);
  }

  template <class A>
  void pass() {
    Ptr<typename A::Owner> o = pickFull<A>();
    if (!o) return;
    auto const start = elements<A>(*o);
    std::vector<Ptr<Miv::PtrInterface>> met;
    for (auto it = A::map(*o).iterator(); it && failure_.empty(); ++it) {
      if (met.size() > 100000) fail(std::string("a pass of ") + A::name + " does not end");
      meets<A>(*o, *it, met, "a pass");
      switch (below(4)) {
        case 0:
          A::delAt(*o, it);
          break;
        case 1:
          operation();
          break;
        default:
          break;
      }
    }
    for (auto const& s : start) {
      bool const throughout = A::map(*o).core().isMember(s.ptr());
      if (throughout && std::count(met.begin(), met.end(), s) != 1) {
        fail(std::string("a pass of ") + A::name + " did not meet a member present throughout");
      }
    }
  }

  /// A reactor that only tells whether its notifier still lives.
  template <class E>
  struct Probe : E::NotifieeConst {};

  template <class A>
  void delAll() {
    using Owner = typename A::Owner;
    Ptr<Owner> o = pickFull<A>();
    if (!o) return;
    auto start = elements<A>(*o);
    std::vector<Ptr<Entity>> children;
    for (auto const& s : start) {
      using Element = std::remove_pointer_t<decltype(A::map(*o).iterator().ptr())>;
      if (Entity* c = A::childOf(static_cast<Element&>(*s))) children.push_back(c);
    }
    Ptr<Probe<Owner>> probe = new Probe<Owner>;
    probe->isWeakReferenceIs(true);
    probe->notifierIs(o);
    probe->isRegisteredNotifieeIs(true);
    Owner* const raw = o.ptr();
    // Half the time the pass runs on an owner the driver does not hold, which a reactor may
    // release meanwhile.
    if (chance(50)) o = nullptr;
    A::delAll(*raw);
    bool const alive = probe->mivNotifier() != nullptr;
    if (alive) {
      for (auto const& s : start) {
        if (A::map(*raw).core().isMember(s.ptr())) fail(std::string("DelAll of ") + A::name + " left a member");
      }
    }
    for (auto const& c : children) {
      if (c->parent()) fail(std::string("DelAll of ") + A::name + " left a member with its parent");
    }
  }

  template <class A>
  void checkMap(typename A::Owner const& o) {
    std::vector<Ptr<Miv::PtrInterface>> met;
    for (auto it = A::map(o).iterator(); it; ++it) meets<A>(o, *it, met, "the check");
    if (met.size() != A::map(o).members()) fail(std::string("the members of ") + A::name + " miscounted");
  }

  template <class C>
  void checkChild(UserFpga const& f, C* child, Miv::AttributeId id) {
    if (!child) return;
    if (child->parent().ptr() != &f) fail("a single child's parent is not the owner");
    if (child->parentAttrId() != id) fail("a single child's attribute id is " + std::to_string(child->parentAttrId()));
  }

  void checkWorld() {
    for (auto const& e : reachable()) {
      if (auto* block = dynamic_cast<SetClearGpoBlock*>(e.ptr())) checkMap<Bits>(*block);
      if (auto* bogon = dynamic_cast<InvFpgaBogon*>(e.ptr())) checkMap<Blocks>(*bogon);
      if (auto* root = dynamic_cast<PciRyx*>(e.ptr())) {
        checkMap<Fpgas>(*root);
        checkMap<Proxies>(*root);
      }
      if (auto* f = dynamic_cast<UserFpga*>(e.ptr())) {
        checkMap<ResetGpos>(*f);
        checkChild(*f, f->errorBlock().ptr(), 258);
        checkChild(*f, f->scratchBlock().ptr(), 259);
        checkChild(*f, f->programmingBlock().ptr(), 260);
        checkChild(*f, f->revisionBlock().ptr(), 262);
        checkChild(*f, f->statusBlock().ptr(), 263);
      }
    }
  }

  std::mt19937 rng_;
  std::vector<Ptr<Entity>> held_;
  std::vector<Ptr<Entity::NotifieeConst>> reactors_;
  int depth_ = 0;
  unsigned long callbacks_ = 0;
  std::string failure_;
};

// Keys from small sets, so that members are made again, chains are shared and tables grow.

Bits::Key Bits::randomKey(World& w) {
  static U32 const keys[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 32, 64, 128, 256, 1024};
  return keys[w.below(std::size(keys))];
}
Blocks::Key Blocks::randomKey(World& w) { return Miv::Name(("b" + std::to_string(w.below(6))).c_str()); }
Fpgas::Key Fpgas::randomKey(World& w) { return Miv::Name(("u" + std::to_string(w.below(4))).c_str()); }
Proxies::Key Proxies::randomKey(World& w) {
  static U32 const ids[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 32};
  return ids[w.below(std::size(ids))];
}
ResetGpos::Key ResetGpos::randomKey(World& w) { return Miv::String8(("r" + std::to_string(w.below(6))).c_str()); }

void Blocks::add(World& w, Owner& o, Key const& k) {
  o.dummySetClearGpoBlockIs(k, w.chance(90) ? 16 : 32);  // another offset is refused
}
void ResetGpos::add(World& w, Owner& o, Key const& k) { o.resetGpoIs(k, w.chance(85) ? w.someGpo() : nullptr); }

template <>
struct Reactor<SetClearGpoBlock> : SetClearGpoBlock::NotifieeConst {
  using Served = SetClearGpoBlock;
  World* world;
  void onBit(U32 b) override { world->told<Bits>(*this, b); }
};
template <>
struct Reactor<InvFpgaBogon> : InvFpgaBogon::NotifieeConst {
  using Served = InvFpgaBogon;
  World* world;
  void onDummySetClearGpoBlock(Miv::Name n) override { world->told<Blocks>(*this, n); }
};
template <>
struct Reactor<PciRyx> : PciRyx::NotifieeConst {
  using Served = PciRyx;
  World* world;
  void onUserFpga(Miv::Name n) override { world->told<Fpgas>(*this, n); }
  void onSmbusZorlaProxy(Hardware::KobusAccelId id) override { world->told<Proxies>(*this, id); }
};
template <>
struct Reactor<UserFpga> : UserFpga::NotifieeConst {
  using Served = UserFpga;
  World* world;
  void onResetGpo(Miv::String8 n) override { world->told<ResetGpos>(*this, n); }
  void onErrorBlock() override { world->toldChild(*this); }
  void onScratchBlock() override { world->toldChild(*this); }
  void onProgrammingBlock() override { world->toldChild(*this); }
  void onRevisionBlock() override { world->toldChild(*this); }
  void onStatusBlock() override { world->toldChild(*this); }
};

void World::attachReactor() {
  Ptr<Entity> e = pick<Entity>();
  if (!e) return;
  Ptr<Entity::NotifieeConst> r;
  auto make = [&]<class E>(E*) {
    Ptr<Reactor<E>> made = new Reactor<E>;
    made->world = this;
    r = made;
  };
  if (dynamic_cast<SetClearGpoBlock*>(e.ptr())) {
    make(static_cast<SetClearGpoBlock*>(nullptr));
  } else if (dynamic_cast<InvFpgaBogon*>(e.ptr())) {
    make(static_cast<InvFpgaBogon*>(nullptr));
  } else if (dynamic_cast<PciRyx*>(e.ptr())) {
    make(static_cast<PciRyx*>(nullptr));
  } else if (dynamic_cast<UserFpga*>(e.ptr())) {
    make(static_cast<UserFpga*>(nullptr));
  } else {
    return;
  }
  r->isWeakReferenceIs(chance(50));
  r->notifierIs(e);
  r->isRegisteredNotifieeIs(true);
  reactors_.push_back(r);
}

/// The seeds to run: 1 to 300, or what INVRYX_RANDOM_SEEDS names.
std::pair<U32, U32> seeds() {
  char const* env = std::getenv("INVRYX_RANDOM_SEEDS");
  if (!env || !*env) return {1, 300};
  std::string const s(env);
  auto const dash = s.find('-');
  if (dash == std::string::npos) return {1, U32(std::stoul(s))};
  return {U32(std::stoul(s.substr(0, dash))), U32(std::stoul(s.substr(dash + 1)))};
}

TEST(EntityRandom, ChangesUnderRandomSchedulesKeepEveryCollectionWhole) {
  constexpr int steps = 60;
  auto const [first, last] = seeds();
  for (U32 seed = first; seed <= last; ++seed) {
    World world(seed);
    int step = 0;
    for (; step < steps && world.failure().empty(); ++step) world.step();
    world.end();  // once a rule is broken, the reactors only record
    ASSERT_TRUE(world.failure().empty()) << "seed " << seed << ", step " << step << ": " << world.failure();
  }
}

}  // namespace
