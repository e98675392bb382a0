#include <invryx/attrlog/fpga/UserFpgaError.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_USER_FPGA_ERROR_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return UserFpgaError::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(UserFpgaError, INVRYX_USER_FPGA_ERROR_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(UserFpgaError, Miv::Entity::MivNboAttrLogSa)

UserFpgaError::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<UserFpgaError> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* UserFpgaError::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void UserFpgaError::MivNboAttrLogSa::onErrorReset() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::errorReset); }

Miv::Ptr<UserFpgaError::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> UserFpgaError::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<UserFpgaError> const& entity, Miv::Ptr<UserFpgaError::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void UserFpgaError::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onErrorReset() {
  if (auto* sa = live()) sa->UserFpgaError::MivNboAttrLogSa::onErrorReset();
}

void UserFpgaError::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsErrorResetDirtyIs(bool dirty) { level_.bitIs(row(ix::errorReset).bit, dirty); }

}  // namespace Inventory
