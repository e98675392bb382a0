#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>
#include <siblings/Hardware/SensorId.h>
#include <siblings/Hardware/TempSensorPosition.h>
#include <siblings/Units/Units.h>

#define SIBLING_TEMP_SENSOR_ATTRIBUTES(ROW)                                                                   \
  ROW(258, Parameter, sensorId, SensorId, Hardware::SensorId, Miv::NoKey)                                    \
  ROW(259, Value, localId, LocalId, Hardware::SensorId, Miv::NoKey)                                          \
  ROW(260, Text, description, Description, Miv::String8, Miv::NoKey)                                         \
  ROW(261, Text, groupName, GroupName, Miv::String8, Miv::NoKey)                                             \
  ROW(262, Value, overheatThreshold, OverheatThreshold, Units::Celsius, Miv::NoKey)                          \
  ROW(263, Value, criticalThreshold, CriticalThreshold, Units::Celsius, Miv::NoKey)                          \
  ROW(264, Value, targetTemperature, TargetTemperature, Units::Celsius, Miv::NoKey)                          \
  ROW(265, Value, ultimateGainFrontToBack, UltimateGainFrontToBack, double, Miv::NoKey)                      \
  ROW(266, Value, ultimateGainBackToFront, UltimateGainBackToFront, double, Miv::NoKey)                      \
  ROW(267, Value, ultimatePeriodFrontToBack, UltimatePeriodFrontToBack, double, Miv::NoKey)                  \
  ROW(268, Value, ultimatePeriodBackToFront, UltimatePeriodBackToFront, double, Miv::NoKey)                  \
  ROW(269, Value, hystTemp, HystTemp, Units::Celsius, Miv::NoKey)                                            \
  ROW(270, Value, position, Position, Hardware::TempSensorPosition, Miv::NoKey)                              \
  ROW(271, Value, offset, Offset, Units::Celsius, Miv::NoKey)                                                \
  ROW(272, Value, truThermEnable, TruThermEnable, bool, Miv::NoKey)                                          \
  ROW(273, Value, alertDisabled, AlertDisabled, bool, Miv::NoKey)                                            \
  ROW(274, Value, ignoreForBoardInitialization, IgnoreForBoardInitialization, bool, Miv::NoKey)

namespace Inventory {

/// A temperature sensor of the board: its id, its thresholds and the parameters of the fan
/// control loop that it feeds. The base of the model's sensor types, and their reactors' list.
class TempSensor : public Miv::Entity {
 public:
  MIV_ENTITY(TempSensor);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_ATTRIBUTES(Miv::Entity, SIBLING_TEMP_SENSOR_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(TempSensor)
    virtual void onLocalId() {}
    virtual void onDescription() {}
    virtual void onGroupName() {}
    virtual void onOverheatThreshold() {}
    virtual void onCriticalThreshold() {}
    virtual void onTargetTemperature() {}
    virtual void onUltimateGainFrontToBack() {}
    virtual void onUltimateGainBackToFront() {}
    virtual void onUltimatePeriodFrontToBack() {}
    virtual void onUltimatePeriodBackToFront() {}
    virtual void onHystTemp() {}
    virtual void onPosition() {}
    virtual void onOffset() {}
    virtual void onTruThermEnable() {}
    virtual void onAlertDisabled() {}
    virtual void onIgnoreForBoardInitialization() {}
  };
  class Notifiee : public NotifieeConst {};

  /// A sensor named by the text of its id.
  explicit TempSensor(Hardware::SensorId sensorId);

  Hardware::SensorId sensorId() const { return Pattern::get(*this, sensorId_); }
  /// The key in a sensor collection; read through the getter, so every lookup is counted.
  Hardware::SensorId mivKey() const { return sensorId(); }

  /// The id the sensor's own controller knows it by.
  Hardware::SensorId localId() const { return Pattern::get(*this, localId_); }
  virtual void localIdIs(Hardware::SensorId v);
  Miv::String8 description() const { return Pattern::get(*this, description_); }
  virtual void descriptionIs(Miv::String8 v);
  /// The sensors of one group are read as one by the fan control.
  Miv::String8 groupName() const { return Pattern::get(*this, groupName_); }
  virtual void groupNameIs(Miv::String8 v);
  Units::Celsius overheatThreshold() const { return Pattern::get(*this, overheatThreshold_); }
  virtual void overheatThresholdIs(Units::Celsius const& v);
  Units::Celsius criticalThreshold() const { return Pattern::get(*this, criticalThreshold_); }
  virtual void criticalThresholdIs(Units::Celsius const& v);
  Units::Celsius targetTemperature() const { return Pattern::get(*this, targetTemperature_); }
  virtual void targetTemperatureIs(Units::Celsius const& v);
  /// Gain and period of the control loop at its stability limit, per airflow direction.
  double ultimateGainFrontToBack() const { return Pattern::get(*this, ultimateGainFrontToBack_); }
  virtual void ultimateGainFrontToBackIs(double const& v);
  double ultimateGainBackToFront() const { return Pattern::get(*this, ultimateGainBackToFront_); }
  virtual void ultimateGainBackToFrontIs(double const& v);
  double ultimatePeriodFrontToBack() const { return Pattern::get(*this, ultimatePeriodFrontToBack_); }
  virtual void ultimatePeriodFrontToBackIs(double const& v);
  double ultimatePeriodBackToFront() const { return Pattern::get(*this, ultimatePeriodBackToFront_); }
  virtual void ultimatePeriodBackToFrontIs(double const& v);
  /// How far the temperature must fall below a threshold before its alarm clears.
  Units::Celsius hystTemp() const { return Pattern::get(*this, hystTemp_); }
  virtual void hystTempIs(Units::Celsius const& v);
  Hardware::TempSensorPosition position() const { return Pattern::get(*this, position_); }
  virtual void positionIs(Hardware::TempSensorPosition v);
  /// Added to every reading.
  Units::Celsius offset() const { return Pattern::get(*this, offset_); }
  virtual void offsetIs(Units::Celsius const& v);
  bool truThermEnable() const { return Pattern::get(*this, truThermEnable_); }
  virtual void truThermEnableIs(bool v);
  bool alertDisabled() const { return Pattern::get(*this, alertDisabled_); }
  virtual void alertDisabledIs(bool v);
  /// True when the board may come up without this sensor.
  bool ignoreForBoardInitialization() const { return Pattern::get(*this, ignoreForBoardInitialization_); }
  virtual void ignoreForBoardInitializationIs(bool v);

 private:
  Hardware::SensorId sensorId_;
  Hardware::SensorId localId_;
  Miv::String8 description_;
  Miv::String8 groupName_;
  Units::Celsius overheatThreshold_;
  Units::Celsius criticalThreshold_;
  Units::Celsius targetTemperature_;
  double ultimateGainFrontToBack_ = 0.0;
  double ultimateGainBackToFront_ = 0.0;
  double ultimatePeriodFrontToBack_ = 0.0;
  double ultimatePeriodBackToFront_ = 0.0;
  Units::Celsius hystTemp_;
  Hardware::TempSensorPosition position_ = Hardware::TempSensorPosition::unknown;
  Units::Celsius offset_;
  bool truThermEnable_ = false;
  bool alertDisabled_ = false;
  bool ignoreForBoardInitialization_ = false;
};

}  // namespace Inventory
