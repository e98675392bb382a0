#pragma once
// Type objects: the runtime's description of a model type.
//
// A type object names its type (the short name, without namespace), its base type's type object
// and the types derived from it, and holds the type's factories. Type objects are made once,
// marked never to be freed, and live for the whole process.
#include <vector>

#include <miv/entity/Entity.h>

namespace Miv {

class GenericIf;

class MivType : public Entity {
 public:
  struct MivTypeFlags {
    U32 word0 = 0;
    U32 word1 = 0;
  };

  MivType(Name name, MivType* scope, MivType* base, MivTypeFlags const& flags);

  /// The base type's type object, null for a type without one; a getter, so it counts a read.
  MivType* base() const noexcept {
    mivRead();
    return base_;
  }
  MivType* scope() const noexcept { return scope_; }
  MivTypeFlags const& flags() const noexcept { return flags_; }

  /// Appends `derived` to this type's list of derived types.
  void derivedTypeQEnq(Ptr<MivType> const& derived);
  std::vector<MivType*> const& derivedTypes() const noexcept { return derived_; }

  /// Makes an entity of this type from a name; null where the type has no such factory.
  virtual Ptr<Entity> newEntity(Name const& name, Dir* dir) const;

 private:
  MivType* scope_;
  MivType* base_;
  MivTypeFlags flags_;
  std::vector<MivType*> derived_;
};

}  // namespace Miv
