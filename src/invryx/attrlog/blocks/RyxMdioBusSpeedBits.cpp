#include <invryx/attrlog/blocks/RyxMdioBusSpeedBits.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(RyxMdioBusSpeedBits, INVRYX_RYX_MDIO_BUS_SPEED_BITS_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(RyxMdioBusSpeedBits, Miv::Entity::MivNboAttrLogSa)

RyxMdioBusSpeedBits::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RyxMdioBusSpeedBits> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* RyxMdioBusSpeedBits::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<RyxMdioBusSpeedBits::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> RyxMdioBusSpeedBits::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<RyxMdioBusSpeedBits> const& entity, Miv::Ptr<RyxMdioBusSpeedBits::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
