#include <invryx/attrlog/fpga/RegisterGpo.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_REGISTER_GPO_ATTRIBUTES)
[[maybe_unused]] Pattern::AttrLog::Row const& row(std::size_t i) { return RegisterGpo::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(RegisterGpo, INVRYX_REGISTER_GPO_ATTRIBUTES, &Gpo::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(RegisterGpo, Gpo::MivNboAttrLogSa)

RegisterGpo::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RegisterGpo> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Gpo::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Gpo::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* RegisterGpo::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<RegisterGpo::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> RegisterGpo::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<RegisterGpo> const& entity, Miv::Ptr<RegisterGpo::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void RegisterGpo::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onActiveType() {
  if (auto* sa = live()) sa->Gpo::MivNboAttrLogSa::onActiveType();
}


}  // namespace Inventory
