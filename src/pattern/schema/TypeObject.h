#pragma once
// Type-object accessors: X::_fwkType() of every type is one call of typeObject.
//
// The slot is a namespace-scope pointer, constant-initialised to null: the accessor is
// re-entered while its own source unit registers its schema, so no function-local static.
#include <miv/types/MivType.h>

namespace Pattern {

/// What one type's accessor needs: its slot, its unit's registration procedure, its factory.
struct TypeObjectSpec {
  Miv::MivType** slot;
  void (*registration)();
  Miv::MivType* (*make)();
  bool isEntity;  ///< entity types enqueue themselves in their base's derived types
  /// For a type of another library: records and fills the new type object; null for the model's.
  void (*describe)();
};

/// Steps after an empty slot: registration, second look, creation, leak mark, enqueue.
Miv::MivType* createTypeObject(TypeObjectSpec const& spec);

inline Miv::MivType* typeObject(TypeObjectSpec const& spec) {
  if (Miv::MivType* t = *spec.slot) return t;
  return createTypeObject(spec);
}

}  // namespace Pattern

/// Defines X::_Type (short name `Short`, base type object from `BASE_ACCESSOR`, or nullptr for a
/// value type) and X::_fwkType(), registering through `REGISTRATION`.
#define MIV_TYPE_OBJECT(X, Short, BASE_ACCESSOR, REGISTRATION, IS_ENTITY) \
  MIV_TYPE_OBJECT_DESCRIBED(X, Short, BASE_ACCESSOR, REGISTRATION, IS_ENTITY, nullptr)

/// The same, with `DESCRIBE` run on the new type object.
#define MIV_TYPE_OBJECT_DESCRIBED(X, Short, BASE_ACCESSOR, REGISTRATION, IS_ENTITY, DESCRIBE) \
  MIV_TYPE_OBJECT_WITH(X, Short, BASE_ACCESSOR, REGISTRATION, IS_ENTITY, DESCRIBE, )

/// The same, with `MEMBERS` in the type object's class (a later layer's factories).
#define MIV_TYPE_OBJECT_WITH(X, Short, BASE_ACCESSOR, REGISTRATION, IS_ENTITY, DESCRIBE, MEMBERS) \
  class X::_Type : public ::Miv::MivType {                                                    \
   public:                                                                                    \
    _Type() : _Type(BASE_ACCESSOR) {}                                                         \
    ~_Type() override = default;                                                              \
    static inline ::Miv::MivType* slot = nullptr;                                             \
    MEMBERS                                                                                   \
                                                                                              \
   private:                                                                                   \
    explicit _Type(::Miv::MivType* base) : ::Miv::MivType(::Miv::Name(Short), nullptr, base, {}) {} \
  };                                                                                          \
  ::Miv::MivType* X::_fwkType() {                                                             \
    static constexpr ::Pattern::TypeObjectSpec spec{                                          \
        &X::_Type::slot, &REGISTRATION, [] { return static_cast<::Miv::MivType*>(new X::_Type); }, IS_ENTITY, \
        DESCRIBE};                                                                            \
    return ::Pattern::typeObject(spec);                                                       \
  }

/// Defines X::_Type and X::_fwkType() as MIV_TYPE_OBJECT does, for an entity type with an
/// attribute log: its type object also makes an X from an attribute-log input, announces the
/// children of X's child attributes and removes them as received removals (the definitions are the
/// attribute log's, <pattern/attrlog/Engine.h>).
#define MIV_TYPE_OBJECT_LOGGED(X, Short, BASE_ACCESSOR, REGISTRATION, DESCRIBE) \
  MIV_TYPE_OBJECT_LOGGED_WITH(X, Short, BASE_ACCESSOR, REGISTRATION, DESCRIBE, )

/// The same, with `MEMBERS` in the type object's class (a later layer's factories).
#define MIV_TYPE_OBJECT_LOGGED_WITH(X, Short, BASE_ACCESSOR, REGISTRATION, DESCRIBE, MEMBERS)                      \
  class X::_Type : public ::Miv::MivType {                                                                          \
   public:                                                                                                          \
    _Type() : _Type(BASE_ACCESSOR) {}                                                                               \
    ~_Type() override = default;                                                                                    \
    static inline ::Miv::MivType* slot = nullptr;                                                                   \
    MEMBERS                                                                                                         \
    using ::Miv::MivType::newEntity;                                                                                \
    ::Miv::Ptr<::Miv::Entity> newEntity(::Miv::Ptr<::Miv::NboAttrLog::In> const& in, U32, U32,                     \
                                        ::Miv::PtrInterface*) const override {                                      \
      return ::Pattern::AttrLog::newEntity(*X::MivNboAttrLogSa::mivLog(), in);                                     \
    }                                                                                                               \
    std::string mivOrphanParams(::Miv::Entity const& e) const override {                                            \
      return ::Pattern::AttrLog::orphanParams(*X::MivNboAttrLogSa::mivLog(), e);                                   \
    }                                                                                                               \
    void childAttrLogIs(::Miv::Ptr<::Miv::MivAttr const> const& attr, ::Miv::Ptr<::Miv::PtrInterface> const& child, \
                        ::Miv::Ptr<::Miv::NboAttrLog::Out> const& out) const override {                             \
      ::Pattern::AttrLog::childAttrLogIs(*X::MivNboAttrLogSa::mivLog(), attr, child, out, base());                \
    }                                                                                                               \
    void mivChildrenDel(::Miv::Entity& e, ::Miv::Ptr<::Miv::NboAttrLog::Out> const& out) const override {           \
      ::Pattern::AttrLog::childrenDel(*X::MivNboAttrLogSa::mivLog(), e, out);                                       \
    }                                                                                                               \
    void mivChildDel(::Miv::Entity& owner, ::Miv::Entity& child, ::Miv::Ptr<::Miv::NboAttrLog::Out> const& out)     \
        const override {                                                                                            \
      ::Pattern::AttrLog::childDel(*X::MivNboAttrLogSa::mivLog(), owner, child, out);                               \
    }                                                                                                               \
                                                                                                                    \
   private:                                                                                                         \
    explicit _Type(::Miv::MivType* base) : ::Miv::MivType(::Miv::Name(Short), nullptr, base, {}) {}                 \
  };                                                                                                                \
  ::Miv::MivType* X::_fwkType() {                                                                                   \
    static constexpr ::Pattern::TypeObjectSpec spec{                                                                \
        &X::_Type::slot, &REGISTRATION, [] { return static_cast<::Miv::MivType*>(new X::_Type); }, true, DESCRIBE}; \
    return ::Pattern::typeObject(spec);                                                                             \
  }
