/*
 * Moves data between script values and the encoders of the automation library. Input is brought to
 * a byte string, passed through a coder or cipher, and stored as text or into a Byte array. The
 * Base64 side is text in every routine, so Form varies on the plain side alone.
 */
#include "builtins/routines/encoder_routines.h"

#include "engine/core/errors.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/stack_helpers.h"
#include "ovb/automation/encoding.h"

namespace {

// The encoders work on byte strings: a text in the ANSI code page, or the content of a Byte array.
enum class Form { Text, ByteArray };

Bstr BytesOf(OV_Value& value, Form form) {
    return form == Form::Text ? OV_AnsiFromText(ValueText(value, StrMode::Plain).view())
                              : OV_ArrayToText(value.getarray());
}

void StoreBytes(const Bstr& bytes, Form form, OV_Value& result) {
    if (form == Form::Text) return result.setstrtake(OV_BstrFromAnsi(OV_BstrBytes(bytes.get())));
    // Fills the array that `result` gives access to, rather than setting a new value.
    OV_ArrayFromText(result.getarray(), bytes.get());
}

void Recode(BSTR (*coder)(BSTR), OV_Value& argument, Form from, OV_Value& result, Form to) {
    // The coder's string is adopted, so it is freed once stored.
    StoreBytes(Bstr::adopt(coder(BytesOf(argument, from).get())), to, result);
}

// (data [, password])
void Crypt(BuiltinCall& call, int (*cipher)(const char*, BSTR, BSTR*), Form from, Form to) {
    // A named variable, because the cipher gets a pointer into it. A password left out is passed
    // as null, which differs from an empty one.
    const std::string password = call.given(1) ? OV_ValueToAscii(call[1]) : std::string();
    Bstr output;
    // Zero means failure; the result is then left as it was.
    if (!cipher(call.given(1) ? password.c_str() : nullptr, BytesOf(call[0], from).get(), output.put()))
        return OV_RaiseError(Error::FunctionTerminated);
    StoreBytes(output, to, call.result());
}

} // namespace

void OV_BuiltinDecode64(OV_CodeImp&, OV_Value* argument, OV_Value& result) {
    Recode(OA_Decode64, *argument, Form::Text, result, Form::Text);
}

void OV_BuiltinDecode64B(OV_CodeImp&, OV_Value* argument, OV_Value& result) {
    Recode(OA_Decode64, *argument, Form::Text, result, Form::ByteArray);
}

void OV_BuiltinEncode64(OV_CodeImp&, OV_Value* argument, OV_Value& result) {
    Recode(OA_Encode64, *argument, Form::Text, result, Form::Text);
}

void OV_BuiltinEncode64B(OV_CodeImp&, OV_Value* argument, OV_Value& result) {
    Recode(OA_Encode64, *argument, Form::ByteArray, result, Form::Text);
}

void OV_BuiltinDecrypt64(BuiltinCall& call) {
    // Two built-ins share this routine, and the token of the entry tells which was called.
    Crypt(call, OA_Decrypt64, Form::Text, call.entry.token == Token::Decrypt64B ? Form::ByteArray : Form::Text);
}

void OV_BuiltinEncrypt64(BuiltinCall& call) {
    // Here the choice falls on the input, since that is the plain side when encrypting.
    Crypt(call, OA_Encrypt64, call.entry.token == Token::Encrypt64B ? Form::ByteArray : Form::Text, Form::Text);
}
