#pragma once
// The operations every stream adapter defines alike, pasted by name: each is one line into the
// engine (Engine.h). A type's header declares its adapter, reactor adapter and record by hand;
// its source writes its own hooks and then:
//
//   MIV_LOG_TABLE(UserFpga, INVRYX_USER_FPGA_ATTRIBUTES, nullptr, 0, Inventory::AttrLogParams)
//   MIV_STREAM_ADAPTER_COMMON(UserFpga, Miv::Entity::MivNboAttrLogSa)
//
// A type that logs nothing of its own on a base that has a record uses its base's record:
// MIV_STREAM_ADAPTER_FRAME in place of MIV_STREAM_ADAPTER_COMMON, and no FlowOut in its header.
#include <pattern/attrlog/Engine.h>

/// The row indexes of list `LIST`, as enumerators named after the attributes (in namespace ix).
#define MIV_LOG_IX(id, kind, name, Name, Value, Key) name,
#define MIV_LOG_INDEXES(LIST) \
  namespace ix {              \
  enum : std::size_t { LIST(MIV_LOG_IX) };  \
  }

/// The frame, the record and the engine calls of X's adapter over `Base` (the base type's
/// adapter, or the runtime's Miv::Entity::MivNboAttrLogSa).
#define MIV_STREAM_ADAPTER_COMMON(X, Base) MIV_STREAM_ADAPTER_FRAME(X, Base) MIV_STREAM_ADAPTER_RECORD(X, Base)

/// The frame and the engine calls of X's adapter alone: a type without a record of its own, whose
/// adapter makes and reads its base's record.
#define MIV_STREAM_ADAPTER_FRAME(X, Base)                                                                               \
  ::Miv::ValidPtr<::Miv::Entity::MivNboAttrLogSa> X::mivNboAttrLogSaIs(                                                 \
      U32 bits, U32 word, ::Miv::Ptr<::Miv::NboAttrLog::Out> const& out, ::Miv::PtrInterface* channel) {                \
    return ::Pattern::AttrLog::adapterIs(*this, *X::MivNboAttrLogSa::mivLog(), bits, word, out, channel);              \
  }                                                                                                                     \
  X::MivNboAttrLogSa::~MivNboAttrLogSa() { ::Pattern::AttrLog::release(mivAdapter_); }                                 \
  ::Miv::Ptr<X> X::MivNboAttrLogSa::notifier() const { return dynamic_cast<X*>(mivEntity().ptr()); }                \
  void X::MivNboAttrLogSa::notifierIs(::Miv::Ptr<::Miv::PtrInterface const> const& n) {                                \
    ::Pattern::AttrLog::notifierIs(*this, mivAdapter_.ptr(), Base::mivLevelAdapter(), n);                               \
  }                                                                                                                     \
  void X::MivNboAttrLogSa::hasNotificationActiveIs(bool on) {                                                          \
    ::Pattern::AttrLog::switchNotification(*this, mivAdapter_, on, [&] { Base::hasNotificationActiveIs(on); });         \
  }                                                                                                                     \
  void X::MivNboAttrLogSa::mivDoZombieReactors(bool mark) { ::Pattern::AttrLog::zombie(*this, mivAdapter_, mark); }    \
  ::Miv::AttributeId X::MivNboAttrLogSa::handleAttrFlowOut(::Miv::AttributeId resume) {                                \
    return ::Pattern::AttrLog::drain(*this, *mivLog(), resume,                                                          \
                                     [this](::Miv::AttributeId r) { return Base::handleAttrFlowOut(r); });             \
  }                                                                                                                     \
  void X::MivNboAttrLogSa::freeResyncState(::Miv::Ptr<::Miv::NboAttrLog::FlowOut> const& record) {                     \
    ::Pattern::AttrLog::freeResyncState(*mivLog(), record, [&] { Base::freeResyncState(record); });                     \
  }                                                                                                                     \
  void X::MivNboAttrLogSa::doNotification(::Miv::AttributeId id, void* key) {                                          \
    ::Pattern::AttrLog::doNotification(*this, *mivLog(), id, key);                                                      \
  }                                                                                                                     \
  void X::MivNboAttrLogSa::mivInstantiateSerialize() {                                                                 \
    ::Pattern::AttrLog::instantiateSerialize(*this, *mivLog(), [this] { Base::mivInstantiateSerialize(); });           \
  }                                                                                                                     \
  void X::MivNboAttrLogSa::doSerializeOrphan() { ::Pattern::AttrLog::serializeOrphan(*this, *mivLog()); }              \
  void X::MivNboAttrLogSa::doRemountSelf(::Miv::Ptr<::Miv::NboAttrLog::Out> const& out) {                              \
    ::Pattern::AttrLog::remount(*this, *mivLog(), out,                                                                  \
                                [this](::Miv::Ptr<::Miv::NboAttrLog::Out> const& o) { Base::doRemountSelf(o); });      \
  }                                                                                                                     \
  void X::MivNboAttrLogSa::handleAttrDeserialization(::Miv::AttributeId aid, DeserializationOptions options,           \
                                                     unsigned value, ::Miv::Ptr<::Miv::NboAttrLog::In> const& in) {    \
    ::Pattern::AttrLog::deserialize(*this, *mivLog(), aid, options, value, in);                                        \
  }                                                                                                                     \
  void X::MivNboAttrLogSa::handleAttrTransaction(::Miv::AttributeId aid, AttrTransactionType type, unsigned value) {  \
    ::Pattern::AttrLog::transaction(*this, *mivLog(), aid, type, value,                                                 \
                                    [&] { Base::handleAttrTransaction(aid, type, value); });                            \
  }                                                                                                                     \
  void X::MivNboAttrLogSa::syncModeIs(SyncMode mode) {                                                                 \
    ::Pattern::AttrLog::syncModeIs(*this, *mivLog(), mode, [&] { Base::syncModeIs(mode); });                            \
  }

/// X's own record, on `Base`'s record (the one `Base`'s adapter makes), and the adapter's access to it.
#define MIV_STREAM_ADAPTER_RECORD(X, Base)                                                                              \
  ::Miv::Ptr<X::MivNboAttrLogSa::FlowOut> X::MivNboAttrLogSa::flowOut() const {                                        \
    return ::Pattern::AttrLog::flowOutAs<FlowOut>(*this);                                                               \
  }                                                                                                                     \
  ::Miv::Ptr<::Miv::NboAttrLog::FlowOut> X::MivNboAttrLogSa::flowOutIs(::Miv::Ptr<::Miv::NboAttrLog::Out> const& out,  \
                                                                       ::Miv::ConnectDesc const& desc, bool flag,       \
                                                                       ::Miv::AttributeId start) {                      \
    return new FlowOut(out, this, desc, flag, start);                                                                   \
  }                                                                                                                     \
  X::MivNboAttrLogSa::FlowOut::FlowOut(::Miv::Ptr<::Miv::NboAttrLog::Out> const& out,                                  \
                                       ::Miv::Ptr<::Miv::Entity::MivNboAttrLogSa> const& sa,                           \
                                       ::Miv::ConnectDesc const& desc, bool flag, ::Miv::AttributeId start)            \
      : Base::FlowOut(out, sa, desc, flag, start), level_(*mivLog(), start) {}                                         \
  bool X::MivNboAttrLogSa::FlowOut::hasDirtyAttributes() const {                                                       \
    return ::Pattern::AttrLog::hasDirtyAttributes(level_, Base::FlowOut::hasDirtyAttributes());                        \
  }
