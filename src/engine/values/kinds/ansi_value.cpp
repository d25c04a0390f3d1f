/*
 * Each holder converts its value when it is built and converts the result back into the same value
 * when it is destroyed, so the value must outlive the holder. A conversion back runs only if the
 * one out gave something to convert, and for strings only if write-back was asked for too.
 */
#include "engine/values/kinds/ansi_value.h"

#include "engine/core/errors.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/stack_helpers.h"

#include <new>

// `ansi_` is declared before `writeBack_`, so the conversion is already done when its result is
// tested here.
OV_StrAnsivalue::OV_StrAnsivalue(OV_Value& value, bool writeBack)
    : value_(value), ansi_(OV_AnsiFromText(ValueText(value, StrMode::Plain).view())),
      writeBack_(writeBack && ansi_ && !value.iscodeconstant()) {}

OV_StrAnsivalue::~OV_StrAnsivalue() {
    if (writeBack_) value_.setstrtake(OV_BstrFromAnsi(OV_BstrBytes(ansi_.get())));
}

OV_ArrayAnsivalue::OV_ArrayAnsivalue(OV_Value& value) : value_(value) {
    const ArrayDesc array = value.getarray();
    converted_ = array && OV_ArrayToExternal(array.withslot(&external_), array);
}

OV_ArrayAnsivalue::~OV_ArrayAnsivalue() {
    if (!converted_) return;
    const ArrayDesc array = value_.getarray();
    if (array) OV_ArrayFromExternal(array.withslot(&external_), array);
}

OV_TypeAnsivalue::OV_TypeAnsivalue(OV_Value& value)
    : value_(value), external_(new(std::nothrow) std::byte[value.gettypeid().externalsize()]()) {
    if (external_)
        value.gettypeid().copyconstruct(external_.get(), value.getdataptr());
    else
        OV_RaiseError(Error::OutOfMemory);
}

OV_TypeAnsivalue::~OV_TypeAnsivalue() {
    if (external_) value_.gettypeid().move(external_.get(), value_.getdataptr());
}
