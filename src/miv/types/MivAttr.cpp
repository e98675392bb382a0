/*
 * Builds attribute descriptors and keeps them by name in a scope, which is itself a descriptor.
 * attrIs and plainAttrIs fill in a new descriptor and hand it to put, the one place where a member
 * enters the map. Whatever put or attrDel takes out moves to retired_ and lives on with the scope.
 * The setters change a descriptor after it is made and report themselves to the trace first.
 */
#include <miv/types/Introspection.h>

namespace Miv {

using introspection::call;
using introspection::describe;
using introspection::traceIf;

MivAttr::MivAttr(Name name, MivType const* owner) noexcept : name_(std::move(name)), owner_(owner) {}

// Copies the description but neither members_ nor retired_, so the copy starts as an empty scope.
// original_ is the direct source: a copy of a copy leads to the middle one, not to the first.
MivAttr::MivAttr(MivAttr const& o, MivType const* owner)
    : name_(o.name_),
      owner_(owner),
      valueType_(o.valueType_),
      keyType_(o.keyType_),
      keyAttr_(o.keyAttr_),
      secondAttr_(o.secondAttr_),
      original_(&o),
      flags_(o.flags_),
      id_(o.id_),
      introspectionFlags_(o.introspectionFlags_),
      instantiating_(o.instantiating_),
      auxFlag_(o.auxFlag_),
      keyName_(o.keyName_),
      argNames_(o.argNames_),
      argTypes_(o.argTypes_) {}

MivAttr::~MivAttr() { members_.deleteAll(); }

Ptr<MivAttr> MivAttr::attr(Name const& name) {
  traceIf([&] { return call("attr", describe(owner_), name.str()); });
  return members_.find(name);
}

Ptr<MivAttr const> MivAttr::attr(Name const& name) const {
  traceIf([&] { return call("attr", describe(owner_), name.str()); });
  return members_.find(name);
}

Ptr<MivAttr> MivAttr::attrDel(Name const& name) {
  traceIf([&] { return call("attrDel", describe(owner_), name.str()); });
  MivAttr* found = members_.find(name);
  if (!found) return nullptr;
  Ptr<MivAttr> removed = members_.deleteMember(found);
  retired_.push_back(removed);
  return removed;
}

// Putting in the object that already holds the name changes nothing; without that test it would be
// retired and inserted again. A different holder of the name leaves the map before the new one
// enters, so a name stays unique in the scope.
Ptr<MivAttr> MivAttr::put(Ptr<MivAttr> attr) {
  if (MivAttr* old = members_.find(attr->name_)) {
    if (old == attr.ptr()) return attr;
    retired_.push_back(members_.deleteMember(old));
  }
  members_.newMember(attr.ptr());
  return attr;
}

void MivAttr::memberIs(Ptr<MivAttr> const& attr) {
  if (attr) put(attr);
}

Ptr<MivAttr> MivAttr::attrIs(Name name, Ptr<MivType const> const& valueType, Ptr<MivAttr const> const& keyAttr,
                             Ptr<MivAttr const> const& secondAttr, AttrFlags const& flags, AttributeId id) {
  // Must come before name is moved from below, because the lambda reads it by reference.
  traceIf([&] {
    return call("attrIs", describe(owner_), name.str(), describe(valueType.ptr()), describe(keyAttr.ptr()),
                describe(secondAttr.ptr()), introspection::hex(flags.word0), introspection::hex(flags.word1),
                std::to_string(id));
  });
  // keyType_ is not set on this path and stays null until keyTypeIs is called.
  Ptr<MivAttr> a(new MivAttr(std::move(name), owner_));
  a->valueType_ = valueType.ptr();
  a->keyAttr_ = keyAttr;
  a->secondAttr_ = secondAttr;
  a->flags_ = flags;
  a->id_ = id;
  a->instantiating_ = true;
  return put(std::move(a));
}

// Reports nothing to the trace, unlike attrIs; IntrospectionReactor::defNoninstantiatingAttr tells
// the registry about the result instead.
Ptr<MivAttr> MivAttr::plainAttrIs(Name name, Ptr<MivType const> const& valueType, Ptr<MivType const> const& keyType,
                                  AttrFlags const& flags, MivAttrIntrospectionFlags introspectionFlags,
                                  AttributeId id) {
  Ptr<MivAttr> a(new MivAttr(std::move(name), owner_));
  a->valueType_ = valueType.ptr();
  a->keyType_ = keyType.ptr();
  a->flags_ = flags;
  a->introspectionFlags_ = introspectionFlags;
  a->id_ = id;
  return put(std::move(a));
}

// The copy is in no scope yet. MivType::attributeQEnq enters it into a type's scope and queue.
Ptr<MivAttr> MivAttr::cloneForOwner(Ptr<MivType const> const& owner) const {
  traceIf([&] { return call("cloneForOwner", describe(this), describe(owner.ptr())); });
  return Ptr<MivAttr>(new MivAttr(*this, owner.ptr()));
}

void MivAttr::keyTypeIs(Ptr<MivType const> const& type) {
  traceIf([&] { return call("keyTypeIs", describe(this), describe(type.ptr())); });
  keyType_ = type.ptr();
}

void MivAttr::keyNameIs(String8 name) {
  traceIf([&] { return call("keyNameIs", describe(this), name.str()); });
  keyName_ = std::move(name);
}

void MivAttr::constructorArgNameQEnq(Name name) {
  traceIf([&] { return call("constructorArgNameQEnq", describe(this), name.str()); });
  argNames_.push_back(std::move(name));
}

void MivAttr::constructorArgTypeQEnq(Name type) {
  traceIf([&] { return call("constructorArgTypeQEnq", describe(this), type.str()); });
  argTypes_.push_back(std::move(type));
}

void MivAttr::auxFlagIs(U32 flag) {
  traceIf([&] { return call("auxFlagIs", describe(this), std::to_string(flag)); });
  auxFlag_ = flag;
}

// Traced in hexadecimal, while auxFlagIs traces in decimal: the value 16 shows as 0x10 here and as
// 16 there.
void MivAttr::introspectionFlagsIs(MivAttrIntrospectionFlags flags) {
  traceIf([&] { return call("introspectionFlagsIs", describe(this), introspection::hex(flags)); });
  introspectionFlags_ = flags;
}

}  // namespace Miv
