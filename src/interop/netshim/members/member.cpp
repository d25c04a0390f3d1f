/*
 * Holds the helpers that the tables of several types share: argument unpacking, comparison, Parse
 * and TryParse around a reader function, and the range check.
 */
#include "interop/netshim/members/member.h"

std::vector<NetValue> Call::rest(std::size_t first) const {
    // An array is unpacked just when it is the sole argument left; beside others it stays one
    // element. When `first` equals the count the result is empty, and it must not be larger.
    const auto* array = count() == first + 1 ? arguments[first].object<NetArray>() : nullptr;
    return array ? array->values() : std::vector(arguments.begin() + first, arguments.end());
}

NetValue CompareToArgument(const Call& call) { return CompareValues(call.self, call[0]); }
NetValue CompareArguments(const Call& call) { return CompareValues(call[0], call[1]); }

NetValue ParseWith(TextReader read, const Call& call) {
    if (call[0].isNothing()) Throw(ClassId::ArgumentNullException);
    const std::wstring text = call.text(0);
    NetValue value = read(call.type, text);
    if (value.isNothing())
        Throw(ClassId::FormatException,
              L"'" + text + L"' is not a valid " + std::wstring(call.type.basicName()) + L".");
    return value;
}

bool TryParseWith(TextReader read, const Call& call) {
    NetValue value;
    try {
        value = read(call.type, call.text(0));
    } catch (const Thrown&) {
        // Out of range, which is only another reason to answer False.
    }
    // Assigned after a failure too, when `value` is still Nothing. The answer below tests the
    // unconverted value, as the converted one may no longer show the failure.
    call[1] = Convert(value, call.type);
    return !value.isNothing();
}

void CheckRange(int start, int count, std::size_t size) {
    // Adding from a std::size_t keeps two large ints from overflowing. A start at the very end
    // passes with a count of 0: 5 + 0 in a size of 5 is in range, 5 + 1 is not.
    if (start < 0 || count < 0 || std::size_t{0} + start + count > size)
        Throw(ClassId::ArgumentOutOfRangeException, L"Index or length out of range.");
}
