/*
 * Expands the field list of ExtResetReason into the value table used by its generic wrapper.
 */
#include <siblings/ReloadCause/genericif/ExtResetReason.h>

#include <pattern/genericif/Rows.h>

namespace ReloadCause {

MIV_GENERIC_VALUE_TABLE_OF(ExtResetReasonGenericIf, ReloadCause::ExtResetReason, SIBLING_EXT_RESET_REASON_FIELDS,
                           MIV_GENERIC_MEMBER_FIELD)

}  // namespace ReloadCause
