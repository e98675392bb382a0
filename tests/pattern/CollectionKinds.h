#pragma once
// The entity layer's keyed collection kinds behind one face, for tests that hold the same
// behaviour against each: an owned map keyed by position and one keyed by name, a reference map
// and a collection held through nodes. Members are numbered; a kind turns a number into its key.
#include <functional>
#include <string>

#include <invryx/entities/fpga/InvFpgaBogon.h>
#include <invryx/entities/fpga/UserFpga.h>
#include <invryx/entities/root/PciRyx.h>

namespace CollectionTest {

/// Told the number of the member a collection's callback names.
using Told = std::function<void(int)>;

/// A reactor on an owner of type E that hands each callback of the collection under test to `told`.
template <class E>
struct Reactor;

template <>
struct Reactor<Inventory::SetClearGpoBlock> : Inventory::SetClearGpoBlock::NotifieeConst {
  Told told;
  void onBit(U32 b) override { told(int(b)); }
};
template <>
struct Reactor<Inventory::InvFpgaBogon> : Inventory::InvFpgaBogon::NotifieeConst {
  Told told;
  void onDummySetClearGpoBlock(Miv::Name n) override { told(std::stoi(n.str().substr(1))); }
};
template <>
struct Reactor<Inventory::UserFpga> : Inventory::UserFpga::NotifieeConst {
  Told told;
  void onResetGpo(Miv::String8 n) override { told(std::stoi(n.str().substr(1))); }
};
template <>
struct Reactor<Inventory::PciRyx> : Inventory::PciRyx::NotifieeConst {
  Told told;
  void onSmbusZorlaProxy(Hardware::KobusAccelId id) override { told(int(id.value())); }
};

/// Registers a reactor on `owner`, which no reference need hold yet.
template <class E>
Miv::Ptr<Miv::Entity::NotifieeConst> reactorOn(Miv::Entity& owner, Told told, bool weak) {
  Miv::Ptr<Reactor<E>> r = new Reactor<E>;
  r->told = std::move(told);
  r->isWeakReferenceIs(weak);
  auto notifier = Miv::Ptr<Miv::PtrInterface const>::adopt(&owner);  // lent, not counted
  r->notifierIs(notifier);
  notifier.release();
  r->isRegisteredNotifieeIs(true);
  return r;
}

struct Kind {
  char const* name;
  bool owned;  ///< the members are the owner's children, removed with a callback by its teardown
  /// A new owner, held by no reference.
  Miv::Entity* (*make)();
  void (*add)(Miv::Entity&, int);
  void (*del)(Miv::Entity&, int);
  bool (*has)(Miv::Entity const&, int);
  U32 (*members)(Miv::Entity const&);
  void (*delAll)(Miv::Entity&);
  /// The hash of member n's key.
  U32 (*hash)(int);
  /// One pass over the collection: `visit` is told each member met and answers whether to
  /// remove it at the iterator.
  void (*pass)(Miv::Entity&, std::function<bool(int)> const& visit);
  Miv::Ptr<Miv::Entity::NotifieeConst> (*reactor)(Miv::Entity&, Told, bool weak);
};

inline Miv::Name nameOf(char prefix, int n) { return Miv::Name((prefix + std::to_string(n)).c_str()); }
inline int numberOf(Miv::StringN const& s) { return std::stoi(s.str().substr(1)); }

template <class E>
E& as(Miv::Entity& e) {
  return static_cast<E&>(e);
}
template <class E>
E const& as(Miv::Entity const& e) {
  return static_cast<E const&>(e);
}

inline Kind const kinds[] = {
    {"owned map by position", true, []() -> Miv::Entity* { return new Inventory::SetClearGpoBlock("block", 16); },
     [](Miv::Entity& e, int n) { as<Inventory::SetClearGpoBlock>(e).bitIs(U32(n)); },
     [](Miv::Entity& e, int n) { as<Inventory::SetClearGpoBlock>(e).bitDel(U32(n)); },
     [](Miv::Entity const& e, int n) { return as<Inventory::SetClearGpoBlock>(e).bit(U32(n)) != nullptr; },
     [](Miv::Entity const& e) { return as<Inventory::SetClearGpoBlock>(e).bits().members(); },
     [](Miv::Entity& e) { as<Inventory::SetClearGpoBlock>(e).bitDelAll(); }, [](int n) { return U32(n); },
     [](Miv::Entity& e, std::function<bool(int)> const& visit) {
       auto& block = as<Inventory::SetClearGpoBlock>(e);
       for (auto it = block.bits().iterator(); it; ++it) {
         if (visit(int(it->mivKey()))) block.bitDel(it);
       }
     },
     &reactorOn<Inventory::SetClearGpoBlock>},
    {"owned map by name", true, []() -> Miv::Entity* { return new Inventory::InvFpgaBogon("bogon"); },
     [](Miv::Entity& e, int n) { as<Inventory::InvFpgaBogon>(e).dummySetClearGpoBlockIs(nameOf('b', n), 16); },
     [](Miv::Entity& e, int n) { as<Inventory::InvFpgaBogon>(e).dummySetClearGpoBlockDel(nameOf('b', n)); },
     [](Miv::Entity const& e, int n) {
       return as<Inventory::InvFpgaBogon>(e).dummySetClearGpoBlock(nameOf('b', n)) != nullptr;
     },
     [](Miv::Entity const& e) { return as<Inventory::InvFpgaBogon>(e).dummySetClearGpoBlocks().members(); },
     [](Miv::Entity& e) { as<Inventory::InvFpgaBogon>(e).dummySetClearGpoBlockDelAll(); },
     [](int n) { return nameOf('b', n).hash(); },
     [](Miv::Entity& e, std::function<bool(int)> const& visit) {
       auto& bogon = as<Inventory::InvFpgaBogon>(e);
       for (auto it = bogon.dummySetClearGpoBlocks().iterator(); it; ++it) {
         if (visit(numberOf(it->mivKey()))) bogon.dummySetClearGpoBlockDel(it);
       }
     },
     &reactorOn<Inventory::InvFpgaBogon>},
    {"reference map", false, []() -> Miv::Entity* { return new Inventory::UserFpga("fpga"); },
     [](Miv::Entity& e, int n) {
       as<Inventory::UserFpga>(e).resetGpoIs(Miv::String8(nameOf('r', n)), new Inventory::SetClearGpo(U32(n)));
     },
     [](Miv::Entity& e, int n) { as<Inventory::UserFpga>(e).resetGpoDel(Miv::String8(nameOf('r', n))); },
     [](Miv::Entity const& e, int n) {
       return as<Inventory::UserFpga>(e).resetGpo(Miv::String8(nameOf('r', n))) != nullptr;
     },
     [](Miv::Entity const& e) { return as<Inventory::UserFpga>(e).resetGpos().members(); },
     [](Miv::Entity& e) { as<Inventory::UserFpga>(e).resetGpoDelAll(); },
     [](int n) { return Miv::String8(nameOf('r', n)).hash(); },
     [](Miv::Entity& e, std::function<bool(int)> const& visit) {
       auto& fpga = as<Inventory::UserFpga>(e);
       for (auto it = fpga.resetGpos().iterator(); it; ++it) {
         if (visit(numberOf(it->mivKey()))) fpga.resetGpoDel(it);
       }
     },
     &reactorOn<Inventory::UserFpga>},
    {"collection through nodes", true, []() -> Miv::Entity* { return new Inventory::PciRyx("root"); },
     [](Miv::Entity& e, int n) { as<Inventory::PciRyx>(e).smbusZorlaProxyIs(U32(n)); },
     [](Miv::Entity& e, int n) { as<Inventory::PciRyx>(e).smbusZorlaProxyDel(U32(n)); },
     [](Miv::Entity const& e, int n) { return as<Inventory::PciRyx>(e).smbusZorlaProxy(U32(n)) != nullptr; },
     [](Miv::Entity const& e) { return as<Inventory::PciRyx>(e).smbusZorlaProxies().members(); },
     [](Miv::Entity& e) { as<Inventory::PciRyx>(e).smbusZorlaProxyDelAll(); }, [](int n) { return U32(n); },
     [](Miv::Entity& e, std::function<bool(int)> const& visit) {
       auto& root = as<Inventory::PciRyx>(e);
       for (auto it = root.smbusZorlaProxies().iterator(); it; ++it) {
         if (visit(int(it->mivKey().value()))) root.smbusZorlaProxyDel(it);
       }
     },
     &reactorOn<Inventory::PciRyx>},
};

}  // namespace CollectionTest
