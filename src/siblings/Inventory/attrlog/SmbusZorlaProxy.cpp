/*
 * Puts a Smbus::ZorlaProxy on the attribute log, pairing a table fed by one attribute list with
 * the reactor adapter for this level.
 */
#include <siblings/Inventory/attrlog/SmbusZorlaProxy.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(Smbus::ZorlaProxy, SIBLING_SMBUS_ZORLA_PROXY_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(Smbus::ZorlaProxy, Miv::Entity::MivNboAttrLogSa)

Smbus::ZorlaProxy::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<Smbus::ZorlaProxy> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  // Passing the base's adapter next to mivAdapter_ lets construct see both levels; the base
  // qualifier matters, as the plain name means this class's own method.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

// Hands out a plain pointer that is usable only while mivAdapter_ holds the adapter.
Miv::Entity::NotifieeConst* Smbus::ZorlaProxy::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<Smbus::ZorlaProxy::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> Smbus::ZorlaProxy::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<Smbus::ZorlaProxy> const& entity, Miv::Ptr<Smbus::ZorlaProxy::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
