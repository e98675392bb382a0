#include <invryx/attrlog/fpga/FpgaBlock.h>

#include <siblings/AttrLogParams.h>
#include <pattern/attrlog/Macros.h>

namespace Inventory {

MIV_LOG_TABLE(FpgaBlock, INVRYX_FPGA_BLOCK_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(FpgaBlock, Miv::Entity::MivNboAttrLogSa)

FpgaBlock::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<FpgaBlock> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, nullptr, *mivLog());
}

Miv::Entity::NotifieeConst* FpgaBlock::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

Miv::Ptr<FpgaBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_>
FpgaBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<FpgaBlock> const& entity, Miv::Ptr<FpgaBlock::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}

}  // namespace Inventory
