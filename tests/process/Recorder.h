#pragma once
// What the reactors of an FPGA-side tree hear: one line per callback, naming the entity, the
// attribute, the member's key and what the getter gives during the callback. The reactors follow
// the tree: a block or a bit that appears is watched from its parent's callback on, so that on a
// mirrored tree they also hear the state that arrives after the member itself.
//
// The same recorder runs on a writer's tree and on a reader's replica, so that the two can be
// compared callback for callback.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <invryx/InvRyx.h>
#include <invryx/attrlog/Dump.h>

namespace InvRyxTest {

class Recorder {
 public:
  /// Watches `e` and everything below it that has callbacks. Watching an entity twice is harmless.
  void watch(Miv::Entity const* e);
  /// The lines heard since the last call.
  std::vector<std::string> take() { return std::exchange(heard_, {}); }
  void hit(Miv::Entity const* e, std::string const& what) { heard_.push_back(ref(e) + " " + what); }

 private:
  template <class R>
  bool attach(Miv::Entity const* e);

  std::map<Miv::Entity const*, Miv::Ptr<Miv::Entity::NotifieeConst>> reactors_;
  std::vector<std::string> heard_;
};

namespace recorder {

inline std::string number(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}
template <class T>
std::string child(Miv::Ptr<T> const& c) {
  return c ? c->name().str() : std::string("none");
}

/// The reactors hold their entity weakly: a removed member dies as it would without them.
template <class E, class Base = typename E::NotifieeConst>
struct Reactor : Base {
  using Watched = E;
  explicit Reactor(Recorder& r) : rec(r) {}
  Recorder& rec;
  void hit(std::string const& what) { rec.hit(this->notifier().ptr(), what); }
};

struct UserFpga : Reactor<Inventory::UserFpga> {
  using Reactor::Reactor;
  template <class T>
  void single(char const* what, Miv::Ptr<T> const& c) {
    hit(std::string(what) + " " + child(c));
    rec.watch(c.ptr());
  }
  void onErrorBlock() override { single("errorBlock", notifier()->errorBlock()); }
  void onScratchBlock() override { single("scratchBlock", notifier()->scratchBlock()); }
  void onProgrammingBlock() override { single("programmingBlock", notifier()->programmingBlock()); }
  void onRevisionBlock() override { single("revisionBlock", notifier()->revisionBlock()); }
  void onStatusBlock() override { single("statusBlock", notifier()->statusBlock()); }
  void onResetGpo(Miv::String8 k) override {
    hit("resetGpo " + k.str() + " -> " + ref(notifier()->resetGpo(k).ptr()));
  }
  void onPollInterval() override { hit("pollInterval " + number(notifier()->pollInterval())); }
  void onPcieAccessGpo() override { hit("pcieAccessGpo " + ref(notifier()->pcieAccessGpo().ptr())); }
};

struct UserFpgaError : Reactor<Inventory::UserFpgaError> {
  using Reactor::Reactor;
  void onErrorReset() override { hit("errorReset " + ref(notifier()->errorReset().ptr())); }
};

struct ProgrammingBlock : Reactor<Inventory::UserFpgaProgrammingBlock> {
  using Reactor::Reactor;
  void onProgrammingDone() override { hit("programmingDone " + ref(notifier()->programmingDone().ptr())); }
};

struct StatusBlock : Reactor<Inventory::UserFpgaStatusBlock> {
  using Reactor::Reactor;
  void onStatusGpo(Miv::String8 k) override {
    hit("statusGpo " + k.str() + " -> " + ref(notifier()->statusGpo(k).ptr()));
  }
};

template <class Block>
struct GpoBlock : Reactor<Block> {
  using Reactor<Block>::Reactor;
  void onBit(U32 k) override {
    auto bit = this->notifier()->bit(k);
    this->hit("bit " + std::to_string(k) + (bit ? " present" : " gone"));
    this->rec.watch(bit.ptr());
  }
};

struct Gpo : Reactor<Inventory::Gpo> {
  using Reactor::Reactor;
  void onActiveType() override { hit("activeType " + std::to_string(U32(notifier()->activeType()))); }
  void onFruGpo() override { hit("fruGpo " + ref(notifier()->fruGpo().ptr())); }
};

struct Bogon : Reactor<Inventory::InvFpgaBogon> {
  using Reactor::Reactor;
  void onDummySetClearGpoBlock(Miv::Name k) override {
    auto b = notifier()->dummySetClearGpoBlock(k);
    hit("dummySetClearGpoBlock " + k.str() + (b ? " present" : " gone"));
    rec.watch(b.ptr());
  }
  void onDummyRegisterGpoBlock(Miv::Name k) override {
    auto b = notifier()->dummyRegisterGpoBlock(k);
    hit("dummyRegisterGpoBlock " + k.str() + (b ? " present" : " gone"));
    rec.watch(b.ptr());
  }
};

}  // namespace recorder

template <class R>
bool Recorder::attach(Miv::Entity const* e) {
  if (!dynamic_cast<typename R::Watched const*>(e)) return false;
  auto& slot = reactors_[e];
  // A reactor whose entity died leaves its slot to whatever is made at the same address.
  if (slot && slot->mivNotifier() == e) return true;
  Miv::Ptr<R> r = new R(*this);
  r->isWeakReferenceIs(true);
  r->notifierIs(Miv::Ptr<Miv::PtrInterface const>(e));
  r->isRegisteredNotifieeIs(true);
  slot = r;
  return true;
}

inline void Recorder::watch(Miv::Entity const* e) {
  if (!e) return;
  using namespace recorder;
  if (attach<recorder::UserFpga>(e)) {
    auto const* f = static_cast<Inventory::UserFpga const*>(e);
    watch(f->errorBlock().ptr());
    watch(f->programmingBlock().ptr());
    watch(f->statusBlock().ptr());
  } else if (attach<recorder::Bogon>(e)) {
    auto const* b = static_cast<Inventory::InvFpgaBogon const*>(e);
    for (auto it = b->dummySetClearGpoBlocks().iteratorConst(); it; ++it) watch(&*it);
    for (auto it = b->dummyRegisterGpoBlocks().iteratorConst(); it; ++it) watch(&*it);
  } else if (attach<GpoBlock<Inventory::SetClearGpoBlock>>(e)) {
    auto const* b = static_cast<Inventory::SetClearGpoBlock const*>(e);
    for (auto it = b->bits().iteratorConst(); it; ++it) watch(&*it);
  } else if (attach<GpoBlock<Inventory::RegisterGpoBlock>>(e)) {
    auto const* b = static_cast<Inventory::RegisterGpoBlock const*>(e);
    for (auto it = b->bits().iteratorConst(); it; ++it) watch(&*it);
  } else {
    attach<recorder::UserFpgaError>(e) || attach<ProgrammingBlock>(e) || attach<StatusBlock>(e) ||
        attach<recorder::Gpo>(e);
  }
}

}  // namespace InvRyxTest
