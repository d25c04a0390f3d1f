/*
 * Turns a target type known only at run time into the matching `ReadNumber` instantiation, keeping
 * its error.
 */
#include "engine/values/pure/number_conversion.h"

Checked<VARIANT> ConvertNumber(const VARIANT& number, VARTYPE to) {
    return VisitNumberType(to, [&]<VARTYPE To>() {
        const Checked<NumberOf<To>> converted = ReadNumber<To>(number);
        return Checked<VARIANT>(NumberVariant<To>(converted.value), converted.error);
    });
}
