#pragma once
// Type objects: the runtime's description of a model type.
//
// A type object names its type (the short name, without namespace), its base type's type object
// and the types derived from it, and holds the type's factories. Type objects are made once,
// marked never to be freed, and live for the whole process.
//
// What the introspection registry is told of a type is kept on its type object too: its size and
// kind, its constructor parameters, its attribute queue (inherited attributes first, then its
// own, one per name) and its attribute scope, which finds an attribute by name. The runtime's
// type registry records type objects as type nodes under their full names.
#include <vector>

#include <miv/entity/Entity.h>
#include <miv/types/MivAttr.h>

namespace Miv {

class GenericIf;
class MivAttr;
namespace NboAttrLog {
class In;
class Out;
}  // namespace NboAttrLog

class MivType : public Entity {
 public:
  struct MivTypeFlags {
    U32 word0 = 0;
    U32 word1 = 0;
  };
  /// The type-flag bit of a type whose values are checked where they are written embedded.
  static constexpr U32 embeddedWriteConstraintsFlag = 0x10;

  MivType(Name name, MivType* scope, MivType* base, MivTypeFlags const& flags);
  ~MivType() override;

  /// The base type's type object, null for a type without one; a getter, so it counts a read.
  MivType* base() const noexcept {
    mivRead();
    return base_;
  }
  MivType* scope() const noexcept { return scope_; }
  MivTypeFlags const& flags() const noexcept { return flags_; }
  MivTypeFlags& flags() noexcept { return flags_; }
  /// Puts the flag record's write constraints into force.
  void typeFlagsDoEmbeddedWriteConstraints();
  bool hasEmbeddedWriteConstraints() const noexcept { return embeddedWriteConstraints_; }

  /// Appends `derived` to this type's list of derived types.
  void derivedTypeQEnq(Ptr<MivType> const& derived);
  std::vector<MivType*> const& derivedTypes() const noexcept { return derived_; }

  /// Makes an entity of this type from a name; null where the type has no such factory.
  virtual Ptr<Entity> newEntity(Name const& name, Dir* dir) const;
  /// Makes an entity of this type, without parent or stream adapter, from the constructor
  /// parameters that `in` holds next (an orphan record's); null where the type has no attribute
  /// log. The bits, word and channel are those of the mount that receives it.
  virtual Ptr<Entity> newEntity(Ptr<NboAttrLog::In> const& in, U32 bits, U32 word, PtrInterface* channel) const;
  /// The constructor parameters of `e`, an entity of this type, as its orphan record carries them
  /// (the bytes newEntity reads); empty where the type has no attribute log.
  virtual std::string mivOrphanParams(Entity const& e) const;
  /// Announces `child`, held by the attribute `attr` of its parent, on `out` through the parent's
  /// stream adapter; a type passes an attribute that is not one of its own child attributes to
  /// its base type. Here, where no type owns the attribute, nothing happens.
  virtual void childAttrLogIs(Ptr<MivAttr const> const& attr, Ptr<PtrInterface> const& child,
                              Ptr<NboAttrLog::Out> const& out) const;
  /// Removes every child and member that `e`, an entity of this type, holds under a child
  /// attribute of its type or of a base type, each as a removal received on the connection of
  /// `out`: under the echo mark of e's adapter there, so that nothing goes back to the peer. The
  /// walk stops when a removal's callbacks closed that connection; without a connection (a null
  /// output, or one whose demultiplexer is gone) nothing is removed. Here, where the type has no
  /// attribute log of its own, its base type does it.
  virtual void mivChildrenDel(Entity& e, Ptr<NboAttrLog::Out> const& out) const;
  /// Removes `child` from `owner`, an entity of this type, as a removal received on the connection
  /// of `out` (as above); nothing when `owner` does not hold it under a child attribute. Here, the
  /// base type does it.
  virtual void mivChildDel(Entity& owner, Entity& child, Ptr<NboAttrLog::Out> const& out) const;

  // The generic interface's factories (<miv/genericif/GenericIf.h>). Here, for a type that does
  // not make its own views: no value wrapper, no list constructor, and the runtime's bare view
  // of an entity.

  /// A wrapper holding a copy of the value at `value` (the type's default value for null).
  virtual Ptr<GenericIf> genericIf(void const* value, bool isConst) const;
  /// A new object of the type from the argument list `args` (a GenericIf::List_).
  virtual Ptr<GenericIf> genericIf(GenericIf const* args, bool isConst) const;
  /// A view of the entity, or a wrapper of the value, that `text` names in its text form.
  virtual Ptr<GenericIf> genericIf(String8 const& text, bool isConst) const;
  /// A view of `object`, which must be of this type (another object, or null, gives a view of
  /// no entity).
  virtual Ptr<GenericIf> genericIf_(PtrInterface* object, bool isConst) const;
  /// The view of `object` of the object's own type; null for null.
  static Ptr<GenericIf> genericIf(PtrInterface* object, bool isConst);
  /// The same for an object held read-only: a read-only view.
  static Ptr<GenericIf const> genericIf(PtrInterface const* object);

  // What the registry is told of the type.

  void sizeIs(unsigned size);
  unsigned size() const noexcept { return size_; }
  void isEntityIs(bool is);
  bool isEntity() const noexcept { return isEntity_; }
  void isValueIs(bool is);
  bool isValue() const noexcept { return isValue_; }
  void hasGenericIfSupportIs(bool has);
  bool hasGenericIfSupport() const noexcept { return genericIfSupport_; }
  void constructorArgNameQEnq(Name name);
  void constructorArgTypeQEnq(Name type);
  std::vector<Name> const& constructorArgNames() const noexcept { return argNames_; }
  std::vector<Name> const& constructorArgTypes() const noexcept { return argTypes_; }

  /// Appends `attr` to the attribute queue and puts it into the scope; an attribute of the same
  /// name already queued leaves the queue, so the queue holds one attribute per name.
  void attributeQEnq(Ptr<MivAttr> const& attr);
  /// The attribute queue, first to last.
  std::vector<Ptr<MivAttr>> const& attributes() const noexcept { return queue_; }
  /// Makes a plain attribute of this type, in its scope and at the end of its queue.
  Ptr<MivAttr> plainAttrIs(Name name, Ptr<MivType const> const& valueType, Ptr<MivType const> const& keyType,
                           MivAttr::AttrFlags const& flags, MivAttr::MivAttrIntrospectionFlags introspectionFlags,
                           AttributeId id);
  /// The scope in which the type's attributes are found by name.
  MivAttr& attributeScope() noexcept { return *attrScope_; }
  MivAttr const& attributeScope() const noexcept { return *attrScope_; }

  /// The enumeration's attribute that stands for its value; null until set.
  void valAttrIs(MivAttr* attr);
  MivAttr const* valAttr() const noexcept { return valAttr_.ptr(); }

  // The type registry.

  /// Records `type` as a type node under `fullName`; a name recorded before now names `type`.
  static Ptr<MivType const> typeNodeIs(MivType const* type, Name const& fullName);
  /// The type node recorded under `fullName`, or null; never throws, never adds a node.
  static MivType const* typeNode(Name const& fullName) noexcept;
  /// The name of the type's type node, or its short name when it has none.
  Name fullTypeName() const;

 private:
  /// attributeQEnq's work, without its trace.
  void enqueue(Ptr<MivAttr> const& attr);

  MivType* scope_;
  MivType* base_;
  MivTypeFlags flags_;
  std::vector<MivType*> derived_;
  unsigned size_ = 0;
  bool isEntity_ = false;
  bool isValue_ = false;
  bool genericIfSupport_ = false;
  bool embeddedWriteConstraints_ = false;
  std::vector<Name> argNames_;
  std::vector<Name> argTypes_;
  std::vector<Ptr<MivAttr>> queue_;
  std::vector<Ptr<MivAttr>> dequeued_;  ///< left the queue; kept alive with the type
  Ptr<MivAttr> attrScope_;
  Ptr<MivAttr> valAttr_;
  mutable Name nodeName_;
};

}  // namespace Miv
