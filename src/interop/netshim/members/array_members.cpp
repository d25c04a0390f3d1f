/*
 * Carries out the members of arrays and offers them in one table. A handler finds its array
 * through ArrayIn, in `self` for instance members and among the arguments for shared ones. Several
 * shared members build a Range, which checks the bounds and copies the elements; Reverse and Clear
 * change that copy and write it back with store. Sort and CopyElements write to the arrays
 * directly. The table bounds the number of arguments, and handlers refuse the counts in between
 * that have no meaning.
 */
#include "interop/netshim/members/invocation.h"

#include <numeric>

namespace {

NetArray& ArrayIn(const NetValue& value) {
    if (value.isNothing()) Throw(ClassId::ArgumentNullException);
    if (!value.is(ClassId::Array)) Throw(Error::TypeMismatch);
    return *value.object<NetArray>();
}

// The elements that the arguments (array, ... [start [, count]]) name; `position` is that of the start.
struct Range {
    Range(const Call& call, std::size_t position) : array(ArrayIn(call[0])), start(call.integer(position, 0)) {
        // The start is checked alone first, so that the default count below can't be negative. A
        // start equal to the size is allowed and gives an empty range.
        CheckRange(start, 0, array.size());
        const int count = call.integer(position + 1, array.size() - start);
        CheckRange(start, count, array.size());
        for (int index = 0; index < count; ++index) values.push_back(array.at(start + index));
    }

    void store() const {
        for (int index = 0; index < std::ssize(values); ++index) array.setAt(start + index, values[index]);
    }

    NetArray& array;
    int start;
    std::vector<NetValue> values;
};

// As an element of that array would be, so that 5 is found among Doubles.
NetValue Sought(const Call& call) {
    const NetClass& element = ArrayIn(call[0]).element();
    return call[1].isNumber() && element.code.isnumber() ? Convert(call[1], element) : call[1];
}

NetValue IndexOf(const Call& call) {
    const Range range(call, 2);
    const NetValue sought = Sought(call);
    for (int index = 0; index < std::ssize(range.values); ++index) {
        // The answer is a position in the array, not in the range.
        if (AreEqual(range.values[index], sought)) return range.start + index;
    }
    return -1;
}

NetValue LastIndexOf(const Call& call) {
    const NetArray& array = ArrayIn(call[0]);
    const NetValue sought = Sought(call);
    // The search runs down from the given index. An empty array starts at -1, skips the loop and
    // answers -1.
    int index = call.integer(2, array.size() - 1);
    while (index >= 0 && !AreEqual(array.at(index), sought)) --index;
    return index;
}

bool Precedes(const NetValue& left, const NetValue& right) { return CompareValues(left, right) < 0; }

// (array [, start, count], value). For a value that is not there, the complement of the place where it would be.
NetValue BinarySearch(const Call& call) {
    // Three arguments would be a start without a count, which this member doesn't take.
    if (call.count() == 3) Throw(Error::AutomationParameterCount);
    const NetValue& sought = call.arguments.back();
    // The value stands last, so it is cut off to let Range read start and count from position 1.
    const Range range({call.type, call.self, call.arguments.first(call.count() - 1)}, 1);
    const auto found = std::ranges::lower_bound(range.values, sought, Precedes);
    const int index = range.start + static_cast<int>(found - range.values.begin());
    // The elements must already be in the order of CompareValues. lower_bound finds the first one
    // not below the value, and that is a match if the value isn't below it either. Looking for 4
    // in 1, 3, 5 stops at index 2 and answers -3.
    return found != range.values.end() && !Precedes(sought, *found) ? index : ~index;
}

// (keys [, items] [, start, count])
NetValue Sort(const Call& call) {
    // Start and count come as a pair, so an even number of arguments means that items were given.
    const bool hasItems = call.count() % 2 == 0;
    const Range keys(call, hasItems ? 2 : 1);
    // Sorts indexes instead of values, so that the same order can be applied to keys and items.
    // Keys 3, 1, 2 give the order 1, 2, 0. Equal keys may change places, as the sort isn't stable.
    std::vector<int> order(keys.values.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, Precedes, [&](int index) -> const NetValue& { return keys.values[index]; });

    for (const NetValue& sorted : call.arguments.first(hasItems ? 2 : 1)) {
        NetArray& array = ArrayIn(sorted);
        // The old values are read from a copy, because the loop below overwrites elements it still
        // needs.
        const std::vector<NetValue> before = array.values();
        CheckRange(keys.start, static_cast<int>(order.size()), before.size());
        for (int index = 0; index < std::ssize(order); ++index)
            array.setAt(keys.start + index, before[keys.start + order[index]]);
    }
    return {};
}

NetValue Reverse(const Call& call) {
    Range range(call, 1);
    std::ranges::reverse(range.values);
    range.store();
    return {};
}

NetValue Clear(const Call& call) {
    Range range(call, 1);
    std::ranges::fill(range.values, NetValue());
    range.store();
    return {};
}

NetValue CopyElements(const NetArray& source, int from, NetArray& target, int to, int count) {
    CheckRange(from, count, source.size());
    CheckRange(to, count, target.size());
    // The two may be one array.
    for (int step = 0; step < count; ++step) {
        // Moving up within one array has to begin at the end, or elements would be overwritten
        // before they are read. Copying three elements of 1, 2, 3, 4 from 0 to 1 gives 1, 1, 2, 3.
        const int index = to > from ? count - 1 - step : step;
        target.setAt(to + index, source.at(from + index));
    }
    return {};
}

// (source, target, count) or (source, start, target, start, count)
NetValue Copy(const Call& call) {
    if (call.count() == 3) return CopyElements(ArrayIn(call[0]), 0, ArrayIn(call[1]), 0, call.integer(2));
    // With four arguments, one of the two starts would be absent.
    if (call.count() == 4) Throw(Error::AutomationParameterCount);
    return CopyElements(ArrayIn(call[0]), call.integer(1), ArrayIn(call[2]), call.integer(3), call.integer(4));
}

NetValue CopyTo(const Call& call) {
    const NetArray& source = ArrayIn(call.self);
    return CopyElements(source, 0, ArrayIn(call[0]), call.integer(1), source.size());
}

NetValue Resize(const Call& call) {
    const LONG length = call.integer(1);
    // Refuses a negative length before an array is made from it.
    CheckRange(0, length, INT_MAX);
    // The result goes back through the first argument, not through the return value. Nothing
    // counts as an array with no type yet and becomes one of Object.
    call[0] = call[0].isNothing() ? NetArray::create(ClassOf(ClassId::Object), {&length, 1})
                                  : ArrayIn(call[0]).resized({&length, 1});
    return {};
}

NetValue Clone(const Call& call) {
    const NetArray& array = ArrayIn(call.self);
    std::vector<LONG> lengths;
    for (int dimension = 0; dimension < array.rank(); ++dimension) lengths.push_back(array.length(dimension));
    // Asking for the lengths the array already has yields the copy, with all its dimensions.
    return array.resized(lengths);
}

// One handler serves three members, as the measuring method is a template argument.
template <int (NetArray::*Measure)(int) const> NetValue OfDimension(const Call& call) {
    return (ArrayIn(call.self).*Measure)(call.integer(0));
}

// The two numbers after a name are the least and the most arguments. GetValue and SetValue hand
// their arguments to InvokeOnValue with an empty name.
constexpr Member kArrayMembers[] = {
    Property(L"Length", [](const Call& call) { return ArrayIn(call.self).size(); }),
    Property(L"LongLength", [](const Call& call) { return std::int64_t{ArrayIn(call.self).size()}; }),
    Property(L"Rank", [](const Call& call) { return ArrayIn(call.self).rank(); }),
    Method(L"Clone", 0, 0, Clone),
    Method(L"CopyTo", 2, 2, CopyTo),
    Method(L"GetLength", 1, 1, OfDimension<&NetArray::length>),
    Method(L"GetLowerBound", 1, 1, OfDimension<&NetArray::lowerBound>),
    Method(L"GetUpperBound", 1, 1, OfDimension<&NetArray::upperBound>),
    Method(L"GetValue", 1, Member::kAny,
           [](const Call& call) { return InvokeOnValue(call.self, {}, Use::Get, call.arguments); }),
    Method(L"SetValue", 2, Member::kAny,
           [](const Call& call) { return InvokeOnValue(call.self, {}, Use::Put, call.arguments); }),

    Shared(L"BinarySearch", 2, 4, BinarySearch),
    Shared(L"Clear", 3, 3, Clear),
    Shared(L"Copy", 3, 5, Copy),
    Shared(L"IndexOf", 2, 4, IndexOf),
    Shared(L"LastIndexOf", 2, 3, LastIndexOf),
    Shared(L"Resize", 2, 2, Resize),
    Shared(L"Reverse", 1, 3, Reverse),
    Shared(L"Sort", 1, 4, Sort),
};

} // namespace

std::span<const Member> ArrayMembers() { return kArrayMembers; }
