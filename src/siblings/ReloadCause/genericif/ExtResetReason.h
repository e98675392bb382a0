#pragma once
#include <pattern/genericif/Values.h>
#include <siblings/ReloadCause/ExtResetReason.h>

namespace ReloadCause {

/// The generic wrapper of an external reset reason: a copy of one reason, whose fields "causeId"
/// (2) to "mask" (6) are read and written by number; its text form is
/// Value('ReloadCause::ExtResetReason', ** {'causeId': 1, 'name': 'pin', ...}).
class ExtResetReasonGenericIf : public Pattern::GenericIf::FieldsValue<ExtResetReason, ExtResetReasonGenericIf> {
 public:
  using FieldsValue::FieldsValue;
  static Pattern::GenericIf::ValueTable const* mivTable();
};

}  // namespace ReloadCause
