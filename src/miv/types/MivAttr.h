#pragma once
// Attribute descriptors: the runtime's description of one attribute of a type.
//
// A descriptor names its attribute, its owning type, its value type and (for a keyed attribute)
// its key type, and carries the attribute's flag words, introspection flags and id. An
// instantiating attribute (a child or a collection whose members the owner makes) also knows
// the key attribute and key name of its members and their constructor parameters.
//
// A descriptor is also an attribute scope: the descriptor that a type object holds as its scope
// finds the type's attributes by name. Whatever a scope ever held stays alive as long as the
// scope, so plain pointers to descriptors taken from a type never dangle.
#include <vector>

#include <miv/core/HashMap.h>
#include <miv/core/String.h>

namespace Miv {

class MivType;

class MivAttr : public PtrInterface {
 public:
  /// The two flag words of an attribute; their bits describe how the attribute is stored,
  /// changed and sent.
  struct AttrFlags {
    U32 word0 = 0;
    U32 word1 = 0;
    friend bool operator==(AttrFlags const&, AttrFlags const&) = default;
  };
  using MivAttrIntrospectionFlags = U8;

  /// A descriptor of attribute `name` owned by `owner`; a type's scope has the type's name.
  MivAttr(Name name, MivType const* owner) noexcept;
  ~MivAttr() override;

  Name const& name() const noexcept { return name_; }
  MivType const* owner() const noexcept { return owner_; }
  MivType const* valueType() const noexcept { return valueType_; }
  MivType const* keyType() const noexcept { return keyType_; }
  MivAttr const* keyAttr() const noexcept { return keyAttr_.ptr(); }
  MivAttr const* secondAttr() const noexcept { return secondAttr_.ptr(); }
  AttrFlags const& flags() const noexcept { return flags_; }
  MivAttrIntrospectionFlags introspectionFlags() const noexcept { return introspectionFlags_; }
  AttributeId id() const noexcept { return id_; }
  String8 const& keyName() const noexcept { return keyName_; }
  U32 auxFlag() const noexcept { return auxFlag_; }
  /// The attribute of a base type that this one was cloned from; null for a type's own.
  MivAttr const* original() const noexcept { return original_.ptr(); }
  /// True for an attribute made by attrIs: its owner makes the members.
  bool isInstantiating() const noexcept { return instantiating_; }
  std::vector<Name> const& constructorArgNames() const noexcept { return argNames_; }
  std::vector<Name> const& constructorArgTypes() const noexcept { return argTypes_; }

  // As a scope.

  /// The attribute of that name in this scope, or null; never throws, never adds an entry.
  Ptr<MivAttr> attr(Name const& name);
  Ptr<MivAttr const> attr(Name const& name) const;
  /// Removes the attribute of that name from the scope and returns it, null when there is none.
  Ptr<MivAttr> attrDel(Name const& name);
  /// Makes an instantiating attribute in this scope, replacing one of the same name.
  Ptr<MivAttr> attrIs(Name name, Ptr<MivType const> const& valueType, Ptr<MivAttr const> const& keyAttr,
                      Ptr<MivAttr const> const& secondAttr, AttrFlags const& flags, AttributeId id);
  /// Makes a plain attribute in this scope, replacing one of the same name.
  Ptr<MivAttr> plainAttrIs(Name name, Ptr<MivType const> const& valueType, Ptr<MivType const> const& keyType,
                           AttrFlags const& flags, MivAttrIntrospectionFlags introspectionFlags, AttributeId id);
  /// Puts `attr` into the scope under its name, replacing another of that name.
  void memberIs(Ptr<MivAttr> const& attr);
  U32 members() const noexcept { return members_.members(); }

  // As an attribute.

  /// A copy of this attribute owned by `owner`.
  Ptr<MivAttr> cloneForOwner(Ptr<MivType const> const& owner) const;
  void keyTypeIs(Ptr<MivType const> const& type);
  void keyNameIs(String8 name);
  void constructorArgNameQEnq(Name name);
  void constructorArgTypeQEnq(Name type);
  void auxFlagIs(U32 flag);
  void introspectionFlagsIs(MivAttrIntrospectionFlags flags);

  ChainLink mivChain_;
  Name const& mivKey() const noexcept { return name_; }

 private:
  MivAttr(MivAttr const& other, MivType const* owner);
  Ptr<MivAttr> put(Ptr<MivAttr> attr);

  Name name_;
  MivType const* owner_;
  MivType const* valueType_ = nullptr;
  MivType const* keyType_ = nullptr;
  Ptr<MivAttr const> keyAttr_;
  Ptr<MivAttr const> secondAttr_;
  Ptr<MivAttr const> original_;
  AttrFlags flags_;
  AttributeId id_ = 0;
  MivAttrIntrospectionFlags introspectionFlags_ = 0;
  bool instantiating_ = false;
  U32 auxFlag_ = 0;
  String8 keyName_;
  std::vector<Name> argNames_;
  std::vector<Name> argTypes_;
  HashMap<MivAttr, Name, MivAttr> members_{8};
  /// Attributes that left the scope; kept so that nobody's plain pointer dangles.
  std::vector<Ptr<MivAttr>> retired_;
};

}  // namespace Miv
