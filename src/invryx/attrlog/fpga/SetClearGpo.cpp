#include <invryx/attrlog/fpga/SetClearGpo.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_SET_CLEAR_GPO_ATTRIBUTES)
[[maybe_unused]] Pattern::AttrLog::Row const& row(std::size_t i) { return SetClearGpo::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(SetClearGpo, INVRYX_SET_CLEAR_GPO_ATTRIBUTES, &Gpo::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(SetClearGpo, Gpo::MivNboAttrLogSa)

SetClearGpo::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<SetClearGpo> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Gpo::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Gpo::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* SetClearGpo::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<SetClearGpo::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> SetClearGpo::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<SetClearGpo> const& entity, Miv::Ptr<SetClearGpo::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void SetClearGpo::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onActiveType() {
  if (auto* sa = live()) sa->Gpo::MivNboAttrLogSa::onActiveType();
}


}  // namespace Inventory
