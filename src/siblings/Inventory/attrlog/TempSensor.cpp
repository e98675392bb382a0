/*
 * Carries changes of a TempSensor towards the attribute log. The entity notifies the reactor
 * adapter, which forwards to the stream adapter's hook of the same name, and the hook passes the
 * attribute's table position to the shared onChange. The pending-bit setters start from the same
 * positions to find a row and its bit. One attribute list feeds both the positions and the table,
 * which keeps them in step. An attribute handled here has a hook, a forwarder and a setter, so a
 * new one needs all three besides its list entry.
 */
#include <siblings/Inventory/attrlog/TempSensor.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
// The ix positions and the table's rows must come from the same list: row() does no range check of
// its own, and a position from another list would pick the wrong attribute's row.
MIV_LOG_INDEXES(SIBLING_TEMP_SENSOR_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return TempSensor::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

// row() can call mivLog() ahead of this line because the class declares it in the header.
MIV_LOG_TABLE(TempSensor, SIBLING_TEMP_SENSOR_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(TempSensor, Miv::Entity::MivNboAttrLogSa)

TempSensor::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<TempSensor> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  // The base qualifier picks the adapter of the level below; the plain name would return
  // mivAdapter_, the very member handed over beside it.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

// Returns the adapter without giving up ownership, so the pointer is good only as long as
// mivAdapter_ holds it.
Miv::Entity::NotifieeConst* TempSensor::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

// The new value is not passed on: onChange gets the stream adapter, the table and a position,
// which is enough to tell which attribute changed.
void TempSensor::MivNboAttrLogSa::onLocalId() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::localId); }
void TempSensor::MivNboAttrLogSa::onDescription() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::description); }
void TempSensor::MivNboAttrLogSa::onGroupName() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::groupName); }
void TempSensor::MivNboAttrLogSa::onOverheatThreshold() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::overheatThreshold); }
void TempSensor::MivNboAttrLogSa::onCriticalThreshold() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::criticalThreshold); }
void TempSensor::MivNboAttrLogSa::onTargetTemperature() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::targetTemperature); }
// Gain and period have one attribute per direction, each with its own position, so a changed
// front-to-back gain is not reported as a back-to-front one.
void TempSensor::MivNboAttrLogSa::onUltimateGainFrontToBack() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::ultimateGainFrontToBack); }
void TempSensor::MivNboAttrLogSa::onUltimateGainBackToFront() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::ultimateGainBackToFront); }
void TempSensor::MivNboAttrLogSa::onUltimatePeriodFrontToBack() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::ultimatePeriodFrontToBack); }
void TempSensor::MivNboAttrLogSa::onUltimatePeriodBackToFront() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::ultimatePeriodBackToFront); }
void TempSensor::MivNboAttrLogSa::onHystTemp() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::hystTemp); }
void TempSensor::MivNboAttrLogSa::onPosition() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::position); }
void TempSensor::MivNboAttrLogSa::onOffset() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::offset); }
void TempSensor::MivNboAttrLogSa::onTruThermEnable() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::truThermEnable); }
// Flags take the same route as texts and numbers; the hooks make no difference between kinds of
// value.
void TempSensor::MivNboAttrLogSa::onAlertDisabled() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::alertDisabled); }
void TempSensor::MivNboAttrLogSa::onIgnoreForBoardInitialization() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::ignoreForBoardInitialization); }

Miv::Ptr<TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<TempSensor> const& entity, Miv::Ptr<TempSensor::MivNboAttrLogSa> const& sa) {
  // The adapter is built with a raw pointer to the stream adapter, and its forwarders reach that
  // object through live().
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onLocalId() {
  // live() can give null, and then the change is dropped here without an error. The pointer is
  // fetched anew on each notification instead of being kept.
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onLocalId();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onDescription() {
  // Naming the class switches off virtual dispatch, so this level's own hook runs even if a
  // derived stream adapter overrides onDescription.
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onDescription();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onGroupName() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onGroupName();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onOverheatThreshold() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onOverheatThreshold();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onCriticalThreshold() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onCriticalThreshold();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onTargetTemperature() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onTargetTemperature();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUltimateGainFrontToBack() {
  // The forwarder, the hook and the position must all name the same direction; a mix-up would
  // still compile and report the wrong attribute.
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onUltimateGainFrontToBack();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUltimateGainBackToFront() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onUltimateGainBackToFront();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUltimatePeriodFrontToBack() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onUltimatePeriodFrontToBack();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onUltimatePeriodBackToFront() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onUltimatePeriodBackToFront();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onHystTemp() {
  // For a changed hystTemp the path is: the entity calls this forwarder, live() gives the stream
  // adapter, and its onHystTemp calls onChange with ix::hystTemp.
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onHystTemp();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPosition() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onPosition();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onOffset() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onOffset();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onTruThermEnable() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onTruThermEnable();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onAlertDisabled() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onAlertDisabled();
}
void TempSensor::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onIgnoreForBoardInitialization() {
  if (auto* sa = live()) sa->TempSensor::MivNboAttrLogSa::onIgnoreForBoardInitialization();
}

// Goes from position to row to bit, and dirty gives the bit's new state. level_ refers to the
// FlowOut record's own Level, so the change outlasts the small object it is made through.
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsLocalIdDirtyIs(bool dirty) { level_.bitIs(row(ix::localId).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsDescriptionDirtyIs(bool dirty) { level_.bitIs(row(ix::description).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsGroupNameDirtyIs(bool dirty) { level_.bitIs(row(ix::groupName).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsOverheatThresholdDirtyIs(bool dirty) { level_.bitIs(row(ix::overheatThreshold).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsCriticalThresholdDirtyIs(bool dirty) { level_.bitIs(row(ix::criticalThreshold).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsTargetTemperatureDirtyIs(bool dirty) { level_.bitIs(row(ix::targetTemperature).bit, dirty); }
// The bit number is read from the row and not taken to equal the position, so the table alone
// decides where a pending bit lives.
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsUltimateGainFrontToBackDirtyIs(bool dirty) { level_.bitIs(row(ix::ultimateGainFrontToBack).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsUltimateGainBackToFrontDirtyIs(bool dirty) { level_.bitIs(row(ix::ultimateGainBackToFront).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsUltimatePeriodFrontToBackDirtyIs(bool dirty) { level_.bitIs(row(ix::ultimatePeriodFrontToBack).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsUltimatePeriodBackToFrontDirtyIs(bool dirty) { level_.bitIs(row(ix::ultimatePeriodBackToFront).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsHystTempDirtyIs(bool dirty) { level_.bitIs(row(ix::hystTemp).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsPositionDirtyIs(bool dirty) { level_.bitIs(row(ix::position).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsOffsetDirtyIs(bool dirty) { level_.bitIs(row(ix::offset).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsTruThermEnableDirtyIs(bool dirty) { level_.bitIs(row(ix::truThermEnable).bit, dirty); }
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsAlertDisabledDirtyIs(bool dirty) { level_.bitIs(row(ix::alertDisabled).bit, dirty); }
// Each setter addresses one bit; marking several attributes takes one call for each.
void TempSensor::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsIgnoreForBoardInitializationDirtyIs(bool dirty) { level_.bitIs(row(ix::ignoreForBoardInitialization).bit, dirty); }

}  // namespace Inventory
