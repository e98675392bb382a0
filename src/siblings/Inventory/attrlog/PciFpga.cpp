/*
 * Ties a PciFpga to the attribute log, with a table fed by one attribute list and a reactor
 * adapter for this level set up in the constructor.
 */
#include <siblings/Inventory/attrlog/PciFpga.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(PciFpga, SIBLING_PCI_FPGA_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(PciFpga, Miv::Entity::MivNboAttrLogSa)

PciFpga::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<PciFpga> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  // The base part is complete by now, so its level adapter can already be asked for.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

// Ownership stays with mivAdapter_, so the raw pointer must not be kept beyond it.
Miv::Entity::NotifieeConst* PciFpga::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<PciFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> PciFpga::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<PciFpga> const& entity, Miv::Ptr<PciFpga::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
