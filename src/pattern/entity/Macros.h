#pragma once
// The declarations every entity class and reactor interface repeats, pasted by name.
#include <miv/types/MivType.h>
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Members.h>

/// In an entity class: its type object, and the runtime operations every type overrides.
#define MIV_ENTITY(X)                                            \
  class _Type;                                                   \
  class MivNboAttrLogSa;                                         \
  class GenericIf_;                                              \
  static ::Miv::MivType* _fwkType();                             \
  ::Miv::MivType* fwkType() const override;                      \
  ::Miv::String8 attributeString(::Miv::AttributeId id) const override; \
  /** The attribute table and the descriptor-cache slots. */     \
  static ::Pattern::TypeAttributes mivAttributes() noexcept;     \
  ~X() override

/// In an entity class whose type has an attribute log: the hook that makes its stream adapter, and
/// the answer that it has one (an entity without travels on no connection).
#define MIV_STREAM_ADAPTED()                                                                   \
  bool mivHasAttrLogInterface() const override { return true; }                                \
  ::Miv::ValidPtr<::Miv::Entity::MivNboAttrLogSa> mivNboAttrLogSaIs(                           \
      U32 bits, U32 word, ::Miv::Ptr<::Miv::NboAttrLog::Out> const& out, ::Miv::PtrInterface* channel) override

/// In a reactor interface: the notifier, typed.
#define MIV_NOTIFIEE(X) \
  ::Miv::Ptr<X const> notifier() const { return dynamic_cast<X const*>(mivNotifier()); }

/// In a hierarchy root's reactor interface: only entities of the root's type are notifiers (the
/// notifier it holds already passed that test).
#define MIV_NOTIFIEE_ROOT(X)                                                  \
  MIV_NOTIFIEE(X)                                                             \
  void notifierIs(::Miv::Ptr<::Miv::PtrInterface const> const& n) override { \
    if (n.ptr() == static_cast<::Miv::PtrInterface const*>(mivNotifier()))   \
      return;                                                                 \
    mivNotifierIs(dynamic_cast<X const*>(n.ptr()));                           \
  }

/// In a type's source: fwkType and attributeString, answered from the table and by `Base`, the
/// base that the class names where it expands its list.
#define MIV_ENTITY_COMMON(X, Base)                                                         \
  static_assert(std::is_same_v<Base, X::MivBase> && std::is_base_of_v<Base, X>,           \
                #X " expands its list under another base than " #Base);                   \
  ::Miv::MivType* X::fwkType() const { return X::_fwkType(); }                             \
  ::Pattern::TypeAttributes X::mivAttributes() noexcept { return {mivAttrTable, mivDescriptorSlots}; } \
  ::Miv::String8 X::attributeString(::Miv::AttributeId id) const {                         \
    return ::Pattern::attributeName<Base>(mivAttrTable, id, *this);                        \
  }
