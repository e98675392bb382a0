#include <siblings/Inventory/attrlog/FpgaToBeProgrammed.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(FpgaToBeProgrammed, SIBLING_FPGA_TO_BE_PROGRAMMED_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(FpgaToBeProgrammed, Miv::Entity::MivNboAttrLogSa)

FpgaToBeProgrammed::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<FpgaToBeProgrammed> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* FpgaToBeProgrammed::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<FpgaToBeProgrammed::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> FpgaToBeProgrammed::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<FpgaToBeProgrammed> const& entity, Miv::Ptr<FpgaToBeProgrammed::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
