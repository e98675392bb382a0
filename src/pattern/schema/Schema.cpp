#include <pattern/schema/Schema.h>

#include <utility>

namespace Pattern::Schema {

namespace {

using Miv::MivAttr;
using Miv::MivType;
using Miv::Name;
using Miv::Ptr;

/// How an attribute of a kind is declared: its flag words and introspection flags, and, for an
/// instantiating one, which of the key steps it takes.
struct Shape {
  MivAttr::AttrFlags flags;
  MivAttr::MivAttrIntrospectionFlags introspection;
  bool instantiating;
  bool keyed;    ///< looks up a key attribute and names key type and key name
  bool auxFlag;  ///< a keyed collection of owned entities: auxFlagIs(0)
};

constexpr Shape shapeOf(Kind kind) noexcept {
  switch (kind) {
    case Kind::parameter:
      return {{0x220109, 0x40000400}, 2, false, false, false};
    case Kind::constant:
      return {{0x220001, 0x40000410}, 0, false, false, false};
    case Kind::value:
      return {{0x220143, 0x1000400}, 2, false, false, false};
    case Kind::reference:
      return {{0x8220143, 0x1000400}, 2, false, false, false};
    case Kind::localReference:
      return {{0x8220143, 0x400}, 2, false, false, false};
    case Kind::virtualLocalReference:
      return {{0x8222143, 0x400}, 2, false, false, false};
    case Kind::referenceMap:
      return {{0x9a20143, 0x1000400}, 2, false, false, false};
    case Kind::field:
      return {{0x220107, 0x400}, 2, false, false, false};
    case Kind::enumValue:
      return {{0x20001, 0x40200400}, 0, false, false, false};
    case Kind::singleChild:
      return {{0x8220143, 0x11000400}, 2, true, false, false};
    case Kind::ownedCollection:
      return {{0x9a20143, 0x11000400}, 0x22, true, true, true};
    case Kind::referenceSet:
      return {{0x9a20143, 0x1000400}, 0x22, true, true, false};
    case Kind::valueCollection:
      return {{0x1a20143, 0x1000400}, 0x22, true, true, false};
  }
  return {};
}

constexpr MivAttr::AttrFlags attrLogFlags{0x22001, 0x400};
constexpr MivAttr::AttrFlags keyFlags{0x200001, 0x400};
constexpr Miv::AttributeId attrLogId = 154;

char const* const msgChannelName = "mivNboAttrLogSaForMsgChannel";
char const* const attrLogName = "mivHasAttrLogInterface";
char const* const fwkKeyName = "fwkKey";

/// A plain attribute: through the reactor, which reports it, or straight into the type.
void plain(Miv::IntrospectionReactor* reactor, Ptr<MivType> const& owner, char const* name,
           Ptr<MivType const> const& valueType, Ptr<MivType const> const& keyType, MivAttr::AttrFlags const& flags,
           MivAttr::MivAttrIntrospectionFlags introspection, Miv::AttributeId id) {
  if (reactor) {
    reactor->defNoninstantiatingAttr(owner, Name(name), valueType, keyType, flags, introspection, id);
  } else {
    owner->plainAttrIs(Name(name), valueType, keyType, flags, introspection, id);
  }
}

/// Appends `attr` to `owner` and reports it.
void enqueue(Miv::IntrospectionReactor* reactor, MivType& owner, Ptr<MivAttr> const& attr) {
  owner.attributeQEnq(attr);
  if (reactor) {
    reactor->handleAttr(attr);
    reactor->handleAttrContextExit();
  }
}

void instantiating(Miv::IntrospectionReactor* reactor, MivType& owner, AttrRow const& row, Shape const& shape) {
  MivAttr& scope = owner.attributeScope();
  scope.attrDel(Name(row.name));
  Ptr<MivAttr> attr;
  {
    Ptr<MivAttr const> keyAttr;
    if (shape.keyed) keyAttr = scope.attr(Name(row.keyName));
    attr = scope.attrIs(Name(row.name), row.valueType(), keyAttr, nullptr, shape.flags, row.id);
  }
  if (shape.keyed) attr->keyTypeIs(row.keyType());
  for (CtorArg const& arg : row.memberArgs) {
    attr->constructorArgNameQEnq(Name(arg.name));
    attr->constructorArgTypeQEnq(Name(arg.type));
  }
  if (shape.keyed) attr->keyNameIs(Miv::String8(row.keyName));
  if (shape.auxFlag) attr->auxFlagIs(0);
  attr->introspectionFlagsIs(shape.introspection);
  enqueue(reactor, owner, attr);
}

void declareRow(Miv::IntrospectionReactor* reactor, Ptr<MivType> const& owner, AttrRow const& row) {
  Shape const shape = shapeOf(row.kind);
  if (shape.instantiating) {
    instantiating(reactor, *owner, row, shape);
  } else {
    Ptr<MivType const> valueType = row.valueType();
    Ptr<MivType const> keyType = row.keyType ? row.keyType() : nullptr;
    plain(reactor, owner, row.name, valueType, keyType, shape.flags, shape.introspection, row.id);
  }
}

/// Clones every attribute of the base's queue, in its order, for `type`.
void inherit(Miv::IntrospectionReactor* reactor, MivType& type, MivType const& base) {
  auto const& queue = base.attributes();
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Ptr<MivAttr> copy = queue[i]->cloneForOwner(&type);
    enqueue(reactor, type, copy);
  }
}

}  // namespace

void declareType(TypeDecl const& decl, Miv::IntrospectionReactor* reactor) {
  Ptr<MivType> type = decl.type();
  Ptr<MivType> base = decl.base ? decl.base() : nullptr;
  if (reactor) reactor->handleType(type, base);
  type->sizeIs(decl.size);
  if (decl.isEntity()) {
    type->isEntityIs(true);
  } else {
    type->isValueIs(true);
  }
  if (decl.enumeration && !(type->flags().word0 & MivType::embeddedWriteConstraintsFlag)) {
    type->flags().word0 |= MivType::embeddedWriteConstraintsFlag;
    type->typeFlagsDoEmbeddedWriteConstraints();
  }
  type->hasGenericIfSupportIs(true);
  for (CtorArg const& arg : decl.ctorArgs) {
    type->constructorArgNameQEnq(Name(arg.name));
    type->constructorArgTypeQEnq(Name(arg.type));
  }
  AttrTable rows = decl.valueRows;
  if (decl.isEntity()) {
    inherit(reactor, *type, *base);
    if (decl.declaresAttrLog) {
      plain(reactor, type, attrLogName, Miv::Builtin<bool>::_fwkType(), nullptr, attrLogFlags, 8, attrLogId);
    }
    rows = decl.attributes().rows;
  }
  for (AttrRow const& row : rows) declareRow(reactor, type, row);
  if (decl.fwkKey) plain(reactor, type, fwkKeyName, decl.fwkKey(), nullptr, keyFlags, 0, 0);
  if (decl.enumeration) {
    Ptr<MivAttr> valueAttr = type->attributeScope().attr(Name("value"));
    type->valAttrIs(valueAttr.ptr());
  }
  if (reactor) reactor->handleScopeExit();
}

void declareUnit(Unit const& unit) {
  if (*unit.declared) return;
  Ptr<Miv::IntrospectionReactor> reactor = Miv::IntrospectionReactor::global();
  Miv::IntrospectionRegistry* target = reactor->target();
  if (!target || !target->enabled) return;
  *unit.declared = 1;
  for (Force force : unit.forcing) force();
  reactor->handleNameSpace("Inventory");
  for (TypeDecl const& type : unit.types) declareType(type, reactor.ptr());
  reactor->handleScopeExit();
}

void initialiseUnit(std::span<TypeDecl const> types, void (*registration)()) {
  for (TypeDecl const& decl : types) {
    {
      Name fullName(decl.fullName);
      MivType::typeNodeIs(decl.type(), fullName);
    }
    if (!decl.isEntity()) continue;
    TypeAttributes attrs = decl.attributes();
    std::size_t slot = 0;
    auto fill = [&](char const* name) {
      Name n(name);
      Ptr<MivAttr const> found = std::as_const(*decl.type()).attributeScope().attr(n);
      attrs.slots_[slot++] = found.ptr();
    };
    fill(msgChannelName);
    fill(attrLogName);
    for (AttrRow const& row : attrs.rows) fill(row.name);
    if (decl.fwkKey) fill(fwkKeyName);
  }
  registration();
}

void describeQuietly(TypeDecl const& decl) {
  Miv::IntrospectionReactor::Quiet quiet;
  MivType::typeNodeIs(decl.type(), Name(decl.fullName));
  declareType(decl, nullptr);
}

}  // namespace Pattern::Schema
