#include <invryx/attrlog/blocks/RyxInterruptBlockBit.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(RyxInterruptBlockBit, INVRYX_RYX_INTERRUPT_BLOCK_BIT_ATTRIBUTES, &IntCtrl::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_FRAME(RyxInterruptBlockBit, IntCtrl::MivNboAttrLogSa)

RyxInterruptBlockBit::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RyxInterruptBlockBit> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : IntCtrl::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, IntCtrl::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* RyxInterruptBlockBit::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<RyxInterruptBlockBit::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> RyxInterruptBlockBit::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<RyxInterruptBlockBit> const& entity, Miv::Ptr<RyxInterruptBlockBit::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
