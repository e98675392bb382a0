// Every type that the registry declares, walked through its generic interface and held against
// the getters of the attribute lists.
//
// The walk is driven by the registry: one test per declared type, named after it. For each
// entity of the sample controller (examples/SampleController.h) whose type is that type or
// derives from it, the type object makes a read-only and then a writable view; each attribute of
// the type's attribute queue is found by name (attributeId), named back (attributeString) and
// read by number and by the number found. A plain attribute's result is compared with its getter: the same value, or a
// view of the same entity of that entity's own type. A keyed collection is counted and iterated;
// each member met is read again by its key, and the keys and members are compared with the
// collection's map and its getter by key: the same keys, each once, the same members, the same
// number. A value type is walked on the values that the sample's entities hold, an enumeration
// on its one "value" attribute and on the text of each of its values.
//
// The other side, the getters, comes from the attribute lists: the table below names each
// type's list (and the few collections whose public map is not named after them), and each row
// of a list becomes the typed comparison of its kind.
// A declared type that the table lacks fails by name, as does a type whose type object makes no
// view of its own, an attribute that no list holds, and every attribute the view does not answer
// or answers otherwise than the getter. The runtime's bookkeeping attributes, which every entity
// type declares and no view serves, are left out by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <SampleController.h>
#include <invryx/InvRyx.h>
#include <miv/genericif/Builtin.h>
#include <miv/genericif/GenericIf.h>
#include <miv/types/Introspection.h>
#include <siblings/Inventory/ComponentBase.h>
#include <siblings/Inventory/IntCtrl.h>
#include <siblings/Inventory/PciComponent.h>
#include <siblings/Inventory/TempSensor.h>

#include "Views.h"

namespace {

using Miv::GenericIf;
using Miv::Ptr;
using Op = Miv::GenericIf::AttributeOp;
using Pattern::Kind;

// The getters' side.

/// What a view gave for one member of a collection: its key and member from the iteration, the
/// member read again by that key, and whether the key was reported present.
struct Met {
  Ptr<GenericIf const> key;
  Ptr<GenericIf const> obj;
  Ptr<GenericIf const> read;
  bool present = false;
};
struct Members {
  U32 count = 0;  ///< what the count operation gave
  std::vector<Met> met;
};

/// One row of an attribute list, as the getters answer it. `self` is the entity (as a
/// Miv::Entity const*) or the address of the value; each comparison gives "" when the view
/// agrees with the getter, and what differs otherwise.
struct DirectRow {
  /// 0 for the runtime's own "name", whose id the runtime gives.
  Miv::AttributeId id = 0;
  char const* name = nullptr;
  Kind kind{};
  /// Plain kinds: the result of a read against the getter.
  std::string (*same)(void const* self, GenericIf const* got) = nullptr;
  /// Keyed kinds: what the view counted and met against the map and the getter by key.
  std::string (*members)(void const* self, Members const& got) = nullptr;
  /// Owned kinds: the children, to find every entity of the sample.
  void (*children)(void const* self, std::vector<Miv::Entity*>& out) = nullptr;
  /// Values and enumerators: the value's type object and a copy of it.
  Miv::MivType* (*valueType)() = nullptr;
  std::shared_ptr<void const> (*copy)(void const* self) = nullptr;
};

bool keyed(Kind k) {
  return k == Kind::ownedCollection || k == Kind::referenceMap || k == Kind::referenceSet || k == Kind::valueCollection;
}

template <class Self>
Self const& selfOf(void const* p) {
  if constexpr (std::is_base_of_v<Miv::Entity, Self>) {
    return *dynamic_cast<Self const*>(static_cast<Miv::Entity const*>(p));
  } else {
    return *static_cast<Self const*>(p);
  }
}

std::string nameOf(Miv::MivType const* t) { return t ? t->fullTypeName().str() : "no type"; }
std::string textOf(GenericIf const* v) { return v ? v->strRep().str() : "nothing"; }

/// The text of a value as the model writes it, where it has one.
template <class V>
std::string textOfValue(V const& v) {
  if constexpr (std::is_arithmetic_v<V>) {
    return Miv::strepOf(v).str();
  } else if constexpr (requires { valueToStrep(v); }) {
    return valueToStrep(v).str();
  } else {
    return "a " + nameOf(Pattern::typeObjectOf<V>()) + " without a text form";
  }
}

/// A read of a value against the getter's value: a wrapper of the value's own type holding it.
template <class V>
std::string sameValue(GenericIf const* got, V const& direct) {
  Miv::MivType const* const type = Pattern::typeObjectOf<V>();
  if (!got) return "gave nothing; the getter gives " + textOfValue(direct);
  if (got->type() != type) return "gave a " + nameOf(got->type()) + ", not a " + nameOf(type);
  V const& v = Miv::unwrap<V>(*got, type);
  if (!(v == direct)) return "gave " + textOf(got) + "; the getter gives " + textOfValue(direct);
  return "";
}

/// A read of a reference or a child against the getter's entity: a view of that entity, of its own type.
template <class T>
std::string sameEntity(GenericIf const* got, T* direct) {
  auto const* e = static_cast<Miv::Entity const*>(direct);
  if (!e) return got ? "gave " + textOf(got) + "; the getter gives nothing" : "";
  if (!got) return "gave nothing; the getter gives " + e->fullName().str();
  auto const* viewed = static_cast<Miv::PtrInterface const*>(got->voidPtrIs(Miv::PtrInterface::_fwkType()));
  if (viewed != static_cast<Miv::PtrInterface const*>(e))
    return "gave a view of " + textOf(got) + "; the getter gives " + e->fullName().str();
  if (got->type() != e->fwkType())
    return "gave a view as " + nameOf(got->type()) + " of an entity of type " + nameOf(e->fwkType());
  return "";
}

template <class M>
std::string sameMember(GenericIf const* got, M const& direct) {
  if constexpr (requires { direct.ptr(); }) {
    return sameEntity(got, direct.ptr());
  } else {
    return sameValue(got, direct);
  }
}

/// What a view counted and met of a collection against its map (`map`) and its getter by key.
template <class K, class Map, class Get>
std::string sameMembers(Members const& got, Map const& map, Get const& get) {
  std::string faults;
  auto fault = [&](std::string const& f) { faults += (faults.empty() ? "" : "; ") + f; };
  if (got.count != map.members())
    fault("the count is " + std::to_string(got.count) + ", the map holds " + std::to_string(map.members()));
  std::vector<K> keys;
  for (auto it = map.iteratorConst(); it; ++it) keys.push_back(it->mivKey());
  std::vector<bool> seen(keys.size());
  for (Met const& m : got.met) {
    if (!m.key) {
      fault("a member met without a key");
      continue;
    }
    K const k = Miv::unwrap<K>(*m.key, Pattern::typeObjectOf<K>());
    std::string const key = textOfValue(k);
    auto const at = std::find(keys.begin(), keys.end(), k);
    if (at == keys.end()) {
      fault("met key " + key + ", which the map does not hold");
      continue;
    }
    if (seen[at - keys.begin()]) fault("met key " + key + " twice");
    seen[at - keys.begin()] = true;
    auto const member = get(k);
    if (std::string f = sameMember(m.obj.ptr(), member); !f.empty()) fault("the member met at " + key + " " + f);
    if (std::string f = sameMember(m.read.ptr(), member); !f.empty()) fault("the read of key " + key + " " + f);
    if (!m.present) fault("key " + key + " is not reported present");
  }
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!seen[i]) fault("the iteration missed key " + textOfValue(keys[i]));
  return faults;
}

/// The public map of a collection whose getter is not the attribute's name and an "s".
template <class X, Miv::AttributeId Id>
struct NamedMap {
  static constexpr bool named = false;
};
#define WALK_NAMED_MAP(X, NAME, GETTER)                      \
  template <>                                                \
  struct NamedMap<X, X::MivAttr::NAME> {                     \
    static constexpr bool named = true;                      \
    static auto const& of(X const& x) { return x.GETTER(); } \
  };
WALK_NAMED_MAP(Inventory::ExtResetCauseBlock, reasons, reasonsMap)
WALK_NAMED_MAP(Inventory::RyxXcvrControllerBlock, ryxProgrammableGpoPins, ryxProgrammableGpoPinsMap)
WALK_NAMED_MAP(Inventory::RyxFpgaProgrammingBlock, fpgaToBeProgrammed, fpgasToBeProgrammed)
WALK_NAMED_MAP(Inventory::PciRyx, smbusZorlaProxy, smbusZorlaProxies)
WALK_NAMED_MAP(Inventory::PciRyx, mdioBusSpeedBits, mdioBusSpeedBitsEntries)
WALK_NAMED_MAP(Inventory::PciRyx, localBus, localBuses)
WALK_NAMED_MAP(Inventory::PciRyx, satelliteAccess, satelliteAccesses)
#undef WALK_NAMED_MAP

template <class X, Miv::AttributeId Id, class Plural>
auto const& mapOf(X const& x, Plural const& plural) {
  if constexpr (NamedMap<X, Id>::named) {
    return NamedMap<X, Id>::of(x);
  } else {
    return plural(x);
  }
}

// One row of a list per kind; `Self` is the type whose list is expanded.
#define WALK_ROW(ID, KIND, NAME, CAP, VALUE, KEY) out.push_back(WALK_ROW_##KIND(ID, NAME, VALUE, KEY));
#define WALK_MAP(ID, NAME) \
  mapOf<Self, ID>(         \
      s, [](auto const& x) -> auto const& { return x.NAME##s(); })
#define WALK_VALUE(ID, NAME, KIND, VALUE)                                                                  \
  DirectRow {                                                                                              \
    .id = ID, .name = #NAME, .kind = Kind::KIND,                                                           \
    .same = [](void const* p, GenericIf const* g) { return sameValue(g, selfOf<Self>(p).NAME()); },        \
    .valueType = &Pattern::typeObjectOf<VALUE>, .copy = [](void const* p) -> std::shared_ptr<void const> { \
      return std::make_shared<VALUE>(selfOf<Self>(p).NAME());                                              \
    }                                                                                                      \
  }
#define WALK_ROW_Parameter(ID, NAME, VALUE, KEY) WALK_VALUE(ID, NAME, parameter, VALUE)
#define WALK_ROW_Constant(ID, NAME, VALUE, KEY) WALK_VALUE(ID, NAME, constant, VALUE)
#define WALK_ROW_Value(ID, NAME, VALUE, KEY) WALK_VALUE(ID, NAME, value, VALUE)
#define WALK_ROW_Text(ID, NAME, VALUE, KEY) WALK_VALUE(ID, NAME, value, VALUE)
#define WALK_ROW_Field(ID, NAME, VALUE, KEY) WALK_VALUE(ID, NAME, field, VALUE)
#define WALK_REFERENCE(ID, NAME, KIND)                                                                    \
  DirectRow {                                                                                             \
    .id = ID, .name = #NAME, .kind = Kind::KIND,                                                          \
    .same = [](void const* p, GenericIf const* g) { return sameEntity(g, selfOf<Self>(p).NAME().ptr()); } \
  }
#define WALK_ROW_Reference(ID, NAME, VALUE, KEY) WALK_REFERENCE(ID, NAME, reference)
#define WALK_ROW_LocalRef(ID, NAME, VALUE, KEY) WALK_REFERENCE(ID, NAME, localReference)
#define WALK_ROW_VirtualLocalRef(ID, NAME, VALUE, KEY) WALK_REFERENCE(ID, NAME, virtualLocalReference)
#define WALK_ROW_Child(ID, NAME, VALUE, KEY)                                                               \
  DirectRow {                                                                                              \
    .id = ID, .name = #NAME, .kind = Kind::singleChild,                                                    \
    .same = [](void const* p, GenericIf const* g) { return sameEntity(g, selfOf<Self>(p).NAME().ptr()); }, \
    .children = [](void const* p, std::vector<Miv::Entity*>& out) {                                        \
      if (auto c = selfOf<Self>(p).NAME()) out.push_back(c.ptr());                                         \
    }                                                                                                      \
  }
#define WALK_KEYED(ID, NAME, KIND, KEY)                                                             \
  DirectRow {                                                                                       \
    .id = ID, .name = #NAME, .kind = Kind::KIND, .members = [](void const* p, Members const& got) { \
      auto const& s = selfOf<Self>(p);                                                              \
      return sameMembers<KEY>(got, WALK_MAP(ID, NAME), [&](KEY const& k) { return s.NAME(k); });    \
    }                                                                                               \
  }
#define WALK_ROW_Collection(ID, NAME, VALUE, KEY)                    \
  [] {                                                               \
    DirectRow r = WALK_KEYED(ID, NAME, ownedCollection, KEY);        \
    r.children = [](void const* p, std::vector<Miv::Entity*>& out) { \
      auto const& s = selfOf<Self>(p);                               \
      for (auto it = WALK_MAP(ID, NAME).iteratorConst(); it; ++it)   \
        if (auto c = s.NAME(it->mivKey())) out.push_back(c.ptr());   \
    };                                                               \
    return r;                                                        \
  }()
#define WALK_ROW_NodeCollection(ID, NAME, VALUE, KEY) WALK_ROW_Collection(ID, NAME, VALUE, KEY)
#define WALK_ROW_RefMap(ID, NAME, VALUE, KEY) WALK_KEYED(ID, NAME, referenceMap, KEY)
#define WALK_ROW_RefSet(ID, NAME, VALUE, KEY) WALK_KEYED(ID, NAME, referenceSet, KEY)
#define WALK_ROW_Values(ID, NAME, VALUE, KEY) WALK_KEYED(ID, NAME, valueCollection, KEY)
#define WALK_ROW_EnumValue(ID, NAME, VALUE, KEY)                                                            \
  DirectRow {                                                                                               \
    .id = ID, .name = #NAME, .kind = Kind::enumValue, .valueType = &Pattern::typeObjectOf<VALUE>,           \
    .copy = [](void const*) -> std::shared_ptr<void const> { return std::make_shared<VALUE>(VALUE::NAME); } \
  }

/// The rows of X's own list.
template <class X>
struct Listed;
template <>
struct Listed<Miv::Entity> {
  static void rows(std::vector<DirectRow>& out) {
    out.push_back({.id = 0, .name = "name", .kind = Kind::parameter, .same = [](void const* p, GenericIf const* g) {
                     return sameValue(g, selfOf<Miv::Entity>(p).name());
                   }});
  }
};
#define WALK_LISTED(X, LIST)                                         \
  template <>                                                        \
  struct Listed<X> {                                                 \
    static void rows([[maybe_unused]] std::vector<DirectRow>& out) { \
      using Self [[maybe_unused]] = X;                               \
      LIST(WALK_ROW)                                                 \
    }                                                                \
  };

/// The rows of X's list and of its bases' lists, bases first.
template <class X>
void rowsOf(std::vector<DirectRow>& out) {
  if constexpr (requires { typename X::MivBase; }) rowsOf<typename X::MivBase>(out);
  Listed<X>::rows(out);
}

/// A type of the model with the rows of its lists; a value type with its comparison.
struct Known {
  Miv::MivType* type;
  std::vector<DirectRow> rows;
  bool (*equal)(void const* a, void const* b) = nullptr;

  DirectRow const* row(std::string const& name) const {
    for (DirectRow const& r : rows)
      if (name == r.name) return &r;
    return nullptr;
  }
};
template <class X>
Known known() {
  Known k{Pattern::typeObjectOf<X>(), {}};
  rowsOf<X>(k.rows);
  if constexpr (!std::is_base_of_v<Miv::Entity, X>)
    k.equal = [](void const* a, void const* b) { return *static_cast<X const*>(a) == *static_cast<X const*>(b); };
  return k;
}

// The lists: the bases from the sibling libraries, then each type of the model.
#define WALK_BASES(T)                                            \
  T(Inventory::Gpo, SIBLING_GPO_ATTRIBUTES)                      \
  T(Inventory::IntCtrl, SIBLING_INT_CTRL_ATTRIBUTES)             \
  T(Inventory::TempSensor, SIBLING_TEMP_SENSOR_ATTRIBUTES)       \
  T(Inventory::ComponentBase, SIBLING_COMPONENT_BASE_ATTRIBUTES) \
  T(Inventory::PciComponent, SIBLING_PCI_COMPONENT_ATTRIBUTES)
#define WALK_TYPES(T)                                                                   \
  T(Inventory::FpgaBlock, INVRYX_FPGA_BLOCK_ATTRIBUTES)                                 \
  T(Inventory::SetClearGpo, INVRYX_SET_CLEAR_GPO_ATTRIBUTES)                            \
  T(Inventory::SetClearGpoBlock, INVRYX_SET_CLEAR_GPO_BLOCK_ATTRIBUTES)                 \
  T(Inventory::RegisterGpo, INVRYX_REGISTER_GPO_ATTRIBUTES)                             \
  T(Inventory::RegisterGpoBlock, INVRYX_REGISTER_GPO_BLOCK_ATTRIBUTES)                  \
  T(Inventory::UserFpgaStatusBlock, INVRYX_USER_FPGA_STATUS_BLOCK_ATTRIBUTES)           \
  T(Inventory::UserFpgaProgrammingBlock, INVRYX_USER_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES) \
  T(Inventory::InvFpgaBogon, INVRYX_INV_FPGA_BOGON_ATTRIBUTES)                          \
  T(Inventory::LedFlashBlock, INVRYX_LED_FLASH_BLOCK_ATTRIBUTES)                        \
  T(Inventory::LedCapability, INVRYX_LED_CAPABILITY_FIELDS)                             \
  T(Inventory::LedBlock, INVRYX_LED_BLOCK_ATTRIBUTES)                                   \
  T(Inventory::PtpTimeSyncBlock, INVRYX_PTP_TIME_SYNC_BLOCK_ATTRIBUTES)                 \
  T(Inventory::PellowyBlock, INVRYX_PELLOWY_BLOCK_ATTRIBUTES)                           \
  T(Inventory::Max24305Block, INVRYX_MAX24305_BLOCK_ATTRIBUTES)                         \
  T(Inventory::Max24305ConfigBlock, INVRYX_MAX24305_CONFIG_BLOCK_ATTRIBUTES)            \
  T(Inventory::Max24305StatusBlock, INVRYX_MAX24305_STATUS_BLOCK_ATTRIBUTES)            \
  T(Inventory::ExtResetCauseBlock, INVRYX_EXT_RESET_CAUSE_BLOCK_ATTRIBUTES)             \
  T(Inventory::RyxTempSensor, INVRYX_RYX_TEMP_SENSOR_ATTRIBUTES)                        \
  T(Inventory::TxEnableBlock, INVRYX_TX_ENABLE_BLOCK_ATTRIBUTES)                        \
  T(Inventory::RyxInterruptBlockBit, INVRYX_RYX_INTERRUPT_BLOCK_BIT_ATTRIBUTES)         \
  T(Inventory::RyxInterruptBlock, INVRYX_RYX_INTERRUPT_BLOCK_ATTRIBUTES)                \
  T(Inventory::WatchdogBlock, INVRYX_WATCHDOG_BLOCK_ATTRIBUTES)                         \
  T(Inventory::MicroblazeBlock, INVRYX_MICROBLAZE_BLOCK_ATTRIBUTES)                     \
  T(Inventory::RyxMdioBusSpeedBits, INVRYX_RYX_MDIO_BUS_SPEED_BITS_ATTRIBUTES)          \
  T(Inventory::RyxFpgaProgrammingBlock, INVRYX_RYX_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES)   \
  T(Inventory::UserFpgaError, INVRYX_USER_FPGA_ERROR_ATTRIBUTES)                        \
  T(Inventory::UserFpga, INVRYX_USER_FPGA_ATTRIBUTES)                                   \
  T(Inventory::RyxXcvrControllerBlock, INVRYX_RYX_XCVR_CONTROLLER_BLOCK_ATTRIBUTES)     \
  T(Inventory::RyxKodmaBlock, INVRYX_RYX_KODMA_BLOCK_ATTRIBUTES)                        \
  T(Inventory::SatelliteAccess, INVRYX_SATELLITE_ACCESS_ATTRIBUTES)                     \
  T(Inventory::ModeControlBlock, INVRYX_MODE_CONTROL_BLOCK_ATTRIBUTES)                  \
  T(Inventory::VoltageRailBlock, INVRYX_VOLTAGE_RAIL_BLOCK_ATTRIBUTES)                  \
  T(Inventory::NmiHandlerType, INVRYX_NMI_HANDLER_TYPE_VALUES)                          \
  T(Inventory::PciRyx, INVRYX_PCI_RYX_ATTRIBUTES)

WALK_BASES(WALK_LISTED)
WALK_TYPES(WALK_LISTED)

#define WALK_KNOWN(X, LIST) known<X>(),
std::vector<Known> const& knownTypes() {
  static std::vector<Known> const all{WALK_TYPES(WALK_KNOWN)};
  return all;
}
#undef WALK_KNOWN

Known const* knownOf(Miv::MivType const* type) {
  for (Known const& k : knownTypes())
    if (k.type == type) return &k;
  return nullptr;
}

// The sample.

/// The sample controller with what it refers to and the holder beside it, and every entity they
/// own, found through the getters.
struct Entities {
  InvRyxSample::Sample sample;
  std::vector<Miv::Entity*> all;

  Entities() {
    std::vector<Miv::Entity*> next;
    for (auto const& top : sample.tops()) next.push_back(top.ptr());
    next.push_back(sample.bogon.ptr());
    while (!next.empty()) {
      Miv::Entity* e = next.back();
      next.pop_back();
      all.push_back(e);
      Known const* k = knownOf(e->fwkType());
      if (!k) continue;  // a type of a sibling library: the model gives it no children
      std::vector<Miv::Entity*> children;
      for (DirectRow const& r : k->rows)
        if (r.children) r.children(static_cast<Miv::Entity const*>(e), children);
      next.insert(next.end(), children.rbegin(), children.rend());
    }
  }
};

Entities const& entities() {
  static Entities const e;
  return e;
}

bool isA(Miv::Entity const* e, Miv::MivType const* type) {
  for (Miv::MivType const* t = e->fwkType(); t; t = t->base())
    if (t == type) return true;
  return false;
}

/// The attributes every entity type declares for the runtime's own use; no view serves them.
bool bookkeeping(Miv::MivAttr const& a) {
  for (char const* n : {"mivNboAttrLogSaForMsgChannel", "mivHasAttrLogInterface", "fwkKey"})
    if (a.name().view() == n) return true;
  return false;
}

// The generic side.

/// The faults of one walk, each naming the type, the view and the attribute.
class Faults {
 public:
  explicit Faults(std::string where) : where_(std::move(where)) {}
  void add(std::string const& attribute, std::string const& what) {
    list_.push_back(where_ + (attribute.empty() ? "" : "." + attribute) + ": " + what);
  }
  /// Runs `f`; an error it raises is a fault of `attribute`, and false.
  bool guard(std::string const& attribute, char const* doing, std::function<void()> const& f) {
    std::string const error = GenericIfTest::errorOf(f);
    if (error == "none") return true;
    add(attribute, std::string(doing) + " raised " + error);
    return false;
  }
  std::vector<std::string> const& list() const { return list_; }

 private:
  std::string where_;
  std::vector<std::string> list_;
};

/// Reads, counts and iterates attribute `a` of `view` and compares the results with `row`.
void walkAttribute(GenericIf& view, Miv::MivAttr const& a, DirectRow const& row, void const* self, Faults& f) {
  std::string const name = a.name().str();
  if (row.id != 0 && row.id != a.id())
    f.add(name, "the registry gives id " + std::to_string(a.id()) + ", the list " + std::to_string(row.id));
  Miv::AttributeId byName = 0;
  if (!f.guard(name, "attributeId", [&] { byName = view.attributeId(a.name()); })) return;
  if (byName != a.id())
    f.add(name, "attributeId gives " + std::to_string(byName) + ", the registry " + std::to_string(a.id()));
  if (view.attributeString(a.id()).view() != a.name().view())
    f.add(name, "attributeString gives \"" + view.attributeString(a.id()).str() + "\"");
  if ((a.keyType() != nullptr) != keyed(row.kind))
    f.add(name, "the registry and the list disagree on whether it is keyed");

  if (!keyed(row.kind)) {
    for (auto const& [by, how] : {std::pair{a.id(), "the read by number"}, std::pair{byName, "the read by name"}}) {
      Miv::AttributeId const id = by;
      Ptr<GenericIf> got;
      if (!f.guard(name, how, [&] { got = view.attributeOp({id, Op::read}, nullptr, nullptr); })) continue;
      if (view.isConst() && got && !got->isConst())
        f.add(name, std::string(how) + " gave a writable result on a read-only view");
      std::string diff;
      if (f.guard(name, how, [&] { diff = row.same(self, got.ptr()); }) && !diff.empty())
        f.add(name, std::string(how) + " " + diff);
    }
    return;
  }

  Members got;
  f.guard(name, "the count", [&] {
    Ptr<GenericIf> n = view.attributeOp({byName, Op::count}, nullptr, nullptr);
    if (!n) throw Miv::Exception("nothing");
    got.count = Miv::unwrap<U32>(*n, Miv::Builtin<U32>::_fwkType());
  });
  bool const walked = f.guard(name, "the iteration", [&] {
    // More steps than the count would be a walk that does not end: it stops a little after.
    for (auto it = view.attributeIteratorConst(a.id()); it.nonNull() && got.met.size() <= got.count + 4; it.inc()) {
      Met m{it.key(), it.obj(), nullptr};
      if (m.key && !m.key->isConst()) f.add(name, "a key met is writable");
      if (view.isConst() && m.obj && !m.obj->isConst()) f.add(name, "a member met is writable on a read-only view");
      m.read = view.attributeOp({a.id(), Op::read}, m.key, nullptr);
      Ptr<GenericIf> present = view.attributeOp({a.id(), Op::keyPresent}, m.key, nullptr);
      m.present = present && Miv::unwrap<bool>(*present, Miv::Builtin<bool>::_fwkType());
      got.met.push_back(std::move(m));
    }
  });
  std::string diff;
  if (walked && f.guard(name, "the comparison", [&] { diff = row.members(self, got); }) && !diff.empty())
    f.add(name, diff);
}

/// Walks every attribute that the registry declares for `type` on `view`.
void walkAttributes(GenericIf& view, Miv::MivType const& type, Known const& k, void const* self, Faults& f) {
  for (Ptr<Miv::MivAttr> const& a : type.attributes()) {
    if (bookkeeping(*a)) continue;
    DirectRow const* row = k.row(a->name().str());
    if (!row) {
      f.add(a->name().str(), "the registry declares it, but no attribute list holds it");
      continue;
    }
    walkAttribute(view, *a, *row, self, f);
  }
  for (DirectRow const& r : k.rows) {
    bool declared = false;
    for (Ptr<Miv::MivAttr> const& a : type.attributes()) declared |= a->name().view() == r.name;
    if (!declared) f.add(r.name, "its list holds it, but the registry does not declare it");
  }
}

void walkEntity(Miv::MivType const& type, Known const& k, Miv::Entity* e, bool isConst, Faults& f) {
  Ptr<GenericIf> view = type.genericIf_(e, isConst);
  GenericIf const* const made = view.ptr();
  if (!made || typeid(*made) == typeid(Miv::GenericIfEntity)) {
    f.add("", "its type object makes no view of its own: the type has no generic interface");
    return;
  }
  if (view->type() != &type) f.add("", "the view's type is " + nameOf(view->type()));
  if (view->isConst() != isConst) f.add("", "the view's const flag is not the one asked for");
  f.guard("", "voidPtrIs", [&] {
    if (view->voidPtrIs(&type) != static_cast<Miv::PtrInterface*>(e)) f.add("", "voidPtrIs does not give the entity");
  });
  if (e->fwkType() == &type) {
    Ptr<GenericIf> own = Miv::MivType::genericIf(static_cast<Miv::PtrInterface*>(e), isConst);
    if (!own || own->type() != &type)
      f.add("", "the view of the entity's own type is of type " + nameOf(own ? own->type() : nullptr));
  }
  walkAttributes(*view, type, k, static_cast<Miv::Entity const*>(e), f);
}

void walkValue(Miv::MivType const& type, Known const& k, void const* value, bool isConst, Faults& f) {
  Ptr<GenericIf> view = type.genericIf(value, isConst);
  if (!view) {
    f.add("", "its type object wraps no value: the type has no generic interface");
    return;
  }
  if (view->type() != &type) f.add("", "the wrapper's type is " + nameOf(view->type()));
  if (view->isConst() != isConst) f.add("", "the wrapper's const flag is not the one asked for");
  f.guard("", "voidPtrIs", [&] {
    if (!k.equal(view->voidPtrIs(&type), value)) f.add("", "voidPtrIs does not give the value wrapped");
  });
  bool const enumeration = !k.rows.empty() && k.rows.front().kind == Kind::enumValue;
  if (!enumeration) {
    walkAttributes(*view, type, k, value, f);
    return;
  }
  // An enumeration's attributes are its values: the wrapper answers "value", and names each.
  f.guard("value", "the read", [&] {
    Miv::AttributeId const id = view->attributeId(Miv::String8("value"));
    if (view->attributeString(id).view() != "value")
      f.add("value", "attributeString gives \"" + view->attributeString(id).str() + "\"");
    Ptr<GenericIf> got = view->attributeOp({id, Op::read}, nullptr, nullptr);
    if (!got || got->type() != &type || !k.equal(got->voidPtrIs(&type), value))
      f.add("value", "gave " + textOf(got.ptr()));
  });
  for (Ptr<Miv::MivAttr> const& a : type.attributes()) {
    DirectRow const* row = k.row(a->name().str());
    if (!row || row->kind != Kind::enumValue || row->id != a->id()) {
      f.add(a->name().str(), "the registry declares it, but the list holds no such value");
      continue;
    }
    std::shared_ptr<void const> v = row->copy(nullptr);
    Ptr<GenericIf> w = type.genericIf(v.get(), true);
    std::string const text = "'" + a->name().str() + "'";
    if (!w || w->strRep().view() != text) f.add(a->name().str(), "the wrapper of its value reads " + textOf(w.ptr()));
  }
}

// The tests.

std::vector<Miv::MivType const*> declaredTypes() {
  Inventory::PciRyx::_fwkType();
  Miv::IntrospectionRegistry const* registry = Miv::IntrospectionReactor::global()->target();
  return registry ? registry->types() : std::vector<Miv::MivType const*>{};
}

/// A declared type as a test's parameter, shown by its full name.
struct Declared {
  Miv::MivType const* type;
  friend void PrintTo(Declared const& d, std::ostream* out) { *out << nameOf(d.type); }
};
std::vector<Declared> declared() {
  std::vector<Declared> all;
  for (Miv::MivType const* t : declaredTypes()) all.push_back({t});
  return all;
}

class RegistryWalk : public testing::TestWithParam<Declared> {};

TEST_P(RegistryWalk, EveryAttributeAnswersAsItsGetter) {
  Miv::MivType const& type = *GetParam().type;
  ASSERT_EQ(Miv::MivType::typeNode(type.fullTypeName()), &type)
      << "the type registry holds another type under its name";
  Known const* k = knownOf(&type);
  ASSERT_TRUE(k) << nameOf(&type) << ": the walk knows no attribute list of this type";
  std::size_t instances = 0;
  auto report = [&](Faults const& f) {
    for (std::string const& fault : f.list()) ADD_FAILURE() << fault;
    return !f.list().empty();
  };
  if (type.isEntity()) {
    for (Miv::Entity* e : entities().all) {
      if (!isA(e, &type)) continue;
      ++instances;
      bool failed = false;
      for (bool isConst : {true, false}) {
        Faults f(nameOf(&type) + (isConst ? " read-only" : " writable") + " view of " + e->fullName().str());
        walkEntity(type, *k, e, isConst, f);
        failed |= report(f);
      }
      if (failed) break;  // one entity's faults tell; the others would repeat them
    }
  } else {
    // The values of this type that the sample's entities hold.
    for (Miv::Entity* e : entities().all) {
      Known const* owner = knownOf(e->fwkType());
      if (!owner) continue;
      for (DirectRow const& r : owner->rows) {
        if (!r.valueType || r.valueType() != &type || r.kind == Kind::enumValue) continue;
        ++instances;
        std::shared_ptr<void const> v = r.copy(static_cast<Miv::Entity const*>(e));
        bool failed = false;
        for (bool isConst : {true, false}) {
          Faults f(nameOf(&type) + (isConst ? " read-only" : " writable") + " wrapper of " + e->fullName().str() + "." +
                   r.name);
          walkValue(type, *k, v.get(), isConst, f);
          failed |= report(f);
        }
        if (failed) return;
      }
    }
  }
  EXPECT_GT(instances, 0u) << nameOf(&type) << ": the sample holds no entity or value of this type";
}

INSTANTIATE_TEST_SUITE_P(Declared, RegistryWalk, testing::ValuesIn(declared()),
                         [](testing::TestParamInfo<Declared> const& info) { return info.param.type->mivName().str(); });

TEST(RegistryWalkTable, NamesTheDeclaredTypesAndNoOthers) {
  std::vector<Miv::MivType const*> const declared = declaredTypes();
  ASSERT_FALSE(declared.empty()) << "no registry attached, or it declares nothing";
  for (Known const& k : knownTypes())
    EXPECT_NE(std::find(declared.begin(), declared.end(), k.type), declared.end())
        << nameOf(k.type) << " is in the walk's table but the registry does not declare it";
}

}  // namespace
