/*
 * Binds a PciConnection to the attribute log: one attribute list feeds its table, and the
 * constructor hands that table, the entity and the base level's adapter to the shared construct
 * step.
 */
#include <siblings/Inventory/attrlog/PciConnection.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(PciConnection, SIBLING_PCI_CONNECTION_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(PciConnection, Miv::Entity::MivNboAttrLogSa)

PciConnection::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<PciConnection> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  // The call is qualified to get the base level's adapter; unqualified, it would return this
  // class's own mivAdapter_, which goes into the same call.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* PciConnection::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<PciConnection::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> PciConnection::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<PciConnection> const& entity, Miv::Ptr<PciConnection::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
