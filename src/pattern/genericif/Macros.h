/*
 * Pastes the member functions that views and type objects share, so that a class supplies only its
 * table and its own hooks. Control starts in a type object: its pasted factories turn an object,
 * an address or a text into a new view or wrapper. Calls on a view then go through the pasted
 * members, which hand the view and the result of `mivTable()` to the engine. The first two macros
 * define members outside the class, so `X::GenericIf_` must already declare them along with
 * `mivTable()`. The factory macros contain overrides and belong inside the type object's class
 * body. Value factories all end in `wrapValue`, which copies what it is given.
 */
#pragma once
// The operations every view defines alike, pasted by name: each is one line into the engine
// (Engine.h). A type's header declares its view and adapter by hand; its source writes its
// constructor, destructor, notifierIs, hasNotificationActiveIs, report functions and adapter
// callbacks (one line each), and then:
//
//   MIV_GENERIC_TABLE(Inventory::FpgaBlock, INVRYX_FPGA_BLOCK_ATTRIBUTES, nullptr, entity)
//   MIV_GENERIC_IF_COMMON(Inventory::FpgaBlock)
//
// and, for a type with a keyed collection, MIV_GENERIC_IF_ITERATION(X).
#include <pattern/genericif/Rows.h>
#include <pattern/genericif/Values.h>

/// The identity, names, attribute operations, deferred delivery, clone and entity of X's view.
#define MIV_GENERIC_IF_COMMON(X)                                                                                 \
  ::Miv::MivType const* X::GenericIf_::type() const { return X::_fwkType(); }                                   \
  void* X::GenericIf_::voidPtrIs(::Miv::Ptr<::Miv::MivType const> const& t) const {                            \
    return ::Pattern::GenericIf::voidPtrIs(*this, *mivTable(), t.ptr());                                        \
  }                                                                                                             \
  ::Miv::String8 X::GenericIf_::attributeString(::Miv::AttributeId id) const {                                 \
    return ::Pattern::GenericIf::attributeString(*this, *mivTable(), id);                                       \
  }                                                                                                             \
  ::Miv::AttributeId X::GenericIf_::attributeId(::Miv::String8 name) const {                                   \
    return ::Pattern::GenericIf::attributeId(*this, *mivTable(), name);                                         \
  }                                                                                                             \
  ::Miv::Ptr<::Miv::GenericIf> X::GenericIf_::attributeOp(AttributeOp const& op,                               \
                                                          ::Miv::Ptr<::Miv::GenericIf const> const& index,     \
                                                          ::Miv::Ptr<::Miv::GenericIf> const& value) {         \
    return ::Pattern::GenericIf::attributeOp(*this, *mivTable(), op, index, value);                             \
  }                                                                                                             \
  void X::GenericIf_::handleNotification(::Miv::ActivityConfig* config) {                                      \
    ::Pattern::GenericIf::handleNotification(*this, *mivTable(), config);                                       \
  }                                                                                                             \
  ::Miv::Ptr<::Miv::GenericIf> X::GenericIf_::clone() { return ::Pattern::GenericIf::clone<X>(*this); }        \
  ::Miv::PtrInterface const* X::GenericIf_::obj() const { return mivEntity(); }                                 \
  ::Miv::PtrInterface* X::GenericIf_::obj() { return mivEntity(); }

/// The nine iteration operations of X's view.
#define MIV_GENERIC_IF_ITERATION(X)                                                                              \
  X::GenericIf_::AttributeIteratorConst X::GenericIf_::attributeIteratorConst(::Miv::AttributeId id) const {    \
    return ::Pattern::GenericIf::iteratorConst(*this, *mivTable(), id);                                         \
  }                                                                                                             \
  X::GenericIf_::AttributeIteratorConst X::GenericIf_::attributeIteratorKeyConst(                               \
      ::Miv::AttributeId id, ::Miv::Ptr<::Miv::GenericIf const> const& key) const {                            \
    return ::Pattern::GenericIf::iteratorKeyConst(*this, *mivTable(), id, key);                                 \
  }                                                                                                             \
  ::Miv::Ptr<::Miv::GenericIf> X::GenericIf_::attributeIterator_iterObj(AttributeIteratorConst const& it) {    \
    return ::Pattern::GenericIf::iterObj(*this, *mivTable(), it);                                               \
  }                                                                                                             \
  ::Miv::Ptr<::Miv::GenericIf const> X::GenericIf_::attributeIterator_iterObj(AttributeIteratorConst const& it) \
      const {                                                                                                   \
    return const_cast<X::GenericIf_*>(this)->attributeIterator_iterObj(it);                                     \
  }                                                                                                             \
  X::GenericIf_::IterResult X::GenericIf_::attributeIterator_iterInc(AttributeIteratorConst const& it) const {  \
    return ::Pattern::GenericIf::iterInc(*this, *mivTable(), it);                                               \
  }                                                                                                             \
  ::Miv::Ptr<::Miv::GenericIf const> X::GenericIf_::attributeIterator_iterKey(AttributeIteratorConst const& it) \
      const {                                                                                                   \
    return ::Pattern::GenericIf::iterKey(*this, *mivTable(), it);                                               \
  }                                                                                                             \
  X::GenericIf_::IterResult X::GenericIf_::attributeIterator_iterClone(AttributeIteratorConst const& it) const { \
    return ::Pattern::GenericIf::iterClone(*this, *mivTable(), it);                                             \
  }                                                                                                             \
  bool X::GenericIf_::attributeIterator_nonNull(AttributeIteratorConst const& it) const {                       \
    return ::Pattern::GenericIf::nonNull(*this, *mivTable(), it);                                               \
  }                                                                                                             \
  X::GenericIf_::IterResult X::GenericIf_::attributeIterator_iterDel(AttributeIteratorConst const& it) const {  \
    return ::Pattern::GenericIf::iterDel(*this, *mivTable(), it);                                               \
  }

/// In a type object of entity type X: the two factories of its views.
#define MIV_GENERIC_IF_FACTORIES(X)                                                                          \
  using ::Miv::MivType::genericIf;                                                                          \
  ::Miv::Ptr<::Miv::GenericIf> genericIf_(::Miv::PtrInterface* object, bool isConst) const override {      \
    return ::Pattern::GenericIf::viewOf<X>(object, isConst);                                                \
  }                                                                                                         \
  ::Miv::Ptr<::Miv::GenericIf> genericIf(::Miv::String8 const& text, bool isConst) const override {        \
    return ::Pattern::GenericIf::viewOfText<X>(text, isConst);                                              \
  }

/// In a type object of value type V: its wrappers W of a value given by address or by text.
#define MIV_GENERIC_VALUE_FACTORIES(V, W)                                                                  \
  using ::Miv::MivType::genericIf;                                                                          \
  ::Miv::Ptr<::Miv::GenericIf> genericIf(void const* value, bool isConst) const override {                 \
    return ::Pattern::GenericIf::wrapValue<W>(value, isConst);                                              \
  }                                                                                                         \
  ::Miv::Ptr<::Miv::GenericIf> genericIf(::Miv::String8 const& text, bool isConst) const override {        \
    V const value = ::Miv::strepToValue<V>(text);                                                           \
    return ::Pattern::GenericIf::wrapValue<W>(&value, isConst);                                             \
  }

/// In a type object of value type V: the wrappers of the one template for value types.
#define MIV_GENERIC_WRAPPED_VALUE_FACTORIES(V)                                                         \
  using ::Miv::MivType::genericIf;                                                                      \
  ::Miv::Ptr<::Miv::GenericIf> genericIf(void const* value, bool isConst) const override {             \
    return ::Pattern::GenericIf::wrapValue<::Pattern::GenericIf::ValueWrapper<V>>(value, isConst);     \
  }                                                                                                     \
  ::Miv::Ptr<::Miv::GenericIf> genericIf(::Miv::String8 const& text, bool isConst) const override {    \
    V const value = ::Pattern::GenericIf::valueOfText<V>(text);                                         \
    return ::Pattern::GenericIf::wrapValue<::Pattern::GenericIf::ValueWrapper<V>>(&value, isConst);    \
  }

/// In a type object of a value type: the wrappers W of a value given by address or by text, which
/// W reads itself (W::parse).
#define MIV_GENERIC_WRAPPER_FACTORIES(W)                                                                  \
  using ::Miv::MivType::genericIf;                                                                          \
  ::Miv::Ptr<::Miv::GenericIf> genericIf(void const* value, bool isConst) const override {                 \
    return ::Pattern::GenericIf::wrapValue<W>(value, isConst);                                              \
  }                                                                                                         \
  ::Miv::Ptr<::Miv::GenericIf> genericIf(::Miv::String8 const& text, bool isConst) const override {        \
    typename W::Value const value = W::parse(text);                                                         \
    return ::Pattern::GenericIf::wrapValue<W>(&value, isConst);                                             \
  }

namespace Pattern::GenericIf {

/// A new wrapper W holding a copy of the value at `value` (the default value for null).
template <class W>
Ptr<View> wrapValue(void const* value, bool isConst) {
  using V = typename W::Value;
  // The conditional builds a new V in both cases, so the wrapper is constructed from a separate
  // value and not from the caller's storage. The text factories depend on this: they parse into a
  // local `value`, pass its address and return, which ends the local's life while the wrapper
  // lives on. A key is treated alike: if a collection's pending key is 7 when it is wrapped and 9
  // later, the wrapper made here was still built from 7. The cast is unchecked, so `value` must be
  // null or the address of an actual W::Value, not of a related or narrower type. Null requires V
  // to be default constructible, as does the template itself.
  Ptr<View> w = new W(value ? *static_cast<V const*>(value) : V(), isConst);
  // Notification is switched on only after `w` owns the wrapper, so the object is already counted
  // while the call runs, and it is released if the call throws. `viewOf` and `listConstruct` in
  // the engine do the same two steps in the same order, which leaves a wrapper in the same state
  // whether it came from an address, a text or an argument list. A new factory that constructs a W
  // directly has to make this call too, or its wrappers would differ from the others in this
  // respect.
  w->hasNotificationActiveIs(true);
  // The static type is the plain View for read-only wrappers as well: the `isConst` passed to the
  // constructor is the only thing here that marks them, so a caller must not take the non-const
  // pointer as leave to write. Where the reader should see it in the type, the result is
  // converted, as `wrapKey` does by returning a pointer to a const View. Since the wrapper was
  // built from a copy, a change made through it does not reach the value at the original address;
  // a caller who wants that value changed has to store the wrapper's value back, for instance as
  // the `value` argument of an attribute operation.
  return w;
}

}  // namespace Pattern::GenericIf
