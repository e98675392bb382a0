#include <invryx/attrlog/blocks/RyxTempSensor.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_RYX_TEMP_SENSOR_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return RyxTempSensor::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(RyxTempSensor, INVRYX_RYX_TEMP_SENSOR_ATTRIBUTES, &TempSensor::MivNboAttrLogSa::mivLog, 1, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(RyxTempSensor, TempSensor::MivNboAttrLogSa)

RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<RyxTempSensor> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : TempSensor::MivNboAttrLogSa(bits, entity, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, TempSensor::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* RyxTempSensor::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void RyxTempSensor::MivNboAttrLogSa::onRegOffset() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::regOffset); }

Miv::Ptr<RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<RyxTempSensor> const& entity, Miv::Ptr<RyxTempSensor::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onLocalId() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onLocalId();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onDescription() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onDescription();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onGroupName() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onGroupName();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onOverheatThreshold() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onOverheatThreshold();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onCriticalThreshold() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onCriticalThreshold();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onTargetTemperature() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onTargetTemperature();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUltimateGainFrontToBack() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onUltimateGainFrontToBack();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUltimateGainBackToFront() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onUltimateGainBackToFront();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUltimatePeriodFrontToBack() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onUltimatePeriodFrontToBack();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUltimatePeriodBackToFront() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onUltimatePeriodBackToFront();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onHystTemp() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onHystTemp();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPosition() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onPosition();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onOffset() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onOffset();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onTruThermEnable() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onTruThermEnable();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onAlertDisabled() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onAlertDisabled();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onIgnoreForBoardInitialization() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onIgnoreForBoardInitialization();
}
void RyxTempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onRegOffset() {
  if (auto* sa = live()) sa->RyxTempSensor::MivNboAttrLogSa::onRegOffset();
}

void RyxTempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet1::mivIsRegOffsetDirtyIs(bool dirty) { level_.bitIs(row(ix::regOffset).bit, dirty); }

}  // namespace Inventory
