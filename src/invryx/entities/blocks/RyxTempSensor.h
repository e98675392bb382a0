#pragma once
#include <siblings/Inventory/TempSensor.h>

#define INVRYX_RYX_TEMP_SENSOR_ATTRIBUTES(ROW) ROW(386, Value, regOffset, RegOffset, U32, Miv::NoKey)

namespace Inventory {

/// A temperature sensor of the board as the controller sees it: the generic sensor and the
/// offset of its register in the controller. A member of the controller's sensors, keyed by
/// the sensor id.
class RyxTempSensor : public TempSensor {
 public:
  MIV_ENTITY(RyxTempSensor);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_ATTRIBUTES(TempSensor, INVRYX_RYX_TEMP_SENSOR_ATTRIBUTES);

  class NotifieeConst : public TempSensor::NotifieeConst {
   public:
    MIV_NOTIFIEE(RyxTempSensor)
    virtual void onRegOffset() {}
  };
  class Notifiee : public NotifieeConst {};

  explicit RyxTempSensor(Hardware::SensorId sensorId);

  U32 regOffset() const { return Pattern::get(*this, regOffset_); }
  void regOffsetIs(U32 regOffset);

  Miv::ChainLink mivChain_;

 private:
  U32 regOffset_ = 0;
};

}  // namespace Inventory
